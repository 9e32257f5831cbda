#include "users/UserFile.h"

#include "core/settings/Session.h"
#include "media/Music.h"

#include "core/files/Housekeeping.h"
#include "core/files/NewVocFiles.h"
#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/files/UsersFolderGuard.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/RecentMenu.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/TemplateTable.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "users/Digest.h"
#include "users/UserFileFormat.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kUserFileName = "User.dat";
const QString kAnonym = "anonym";

// The short name of the user whose settings files are in the option store and
// the other settings tables. Only that user's save writes the window options, so
// a co-player loaded without settings never gets the main player's options.
QString gSettingsUser;

QString UserFilePath(const UserRec& rec) { return rec.DataPath + kUserFileName; }

// Folders directly inside the users folder that are users by their names.
QStringList UserFolderNames(int limit) {
    QStringList names;
    const QDir root(Program().Paths.UserRoot);
    if (!root.exists()) return names;
    const QStringList entries = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : entries) {
        if (!IsSafeShortName(name) || !IsUserFolderInside(name)) continue;
        names << name;
        if (names.size() >= limit) break;
    }
    return names;
}

// Creates the user's folder (owner only, where the users folder is the running
// person's) and its Data folder.
void CreateUserFolders(const UserRec& rec) {
    // A Data folder there means the user's folder is there too: one look is enough.
    if (QFileInfo(rec.DataPath).isDir()) return;
    const QString userFolder = Program().Paths.UserRoot + rec.ShortName;
    if (!QFileInfo(userFolder).isDir()) {
        CreateFolderPath(Program().Paths.UserRoot, false);
        struct stat rootInfo {};
        const bool ownRoot = ::stat(QFile::encodeName(Program().Paths.UserRoot).constData(), &rootInfo) == 0 &&
                             rootInfo.st_uid == ::geteuid();
        ::mkdir(QFile::encodeName(userFolder).constData(), ownRoot ? 0700 : 0777);
    }
    CreateFolderPath(rec.DataPath, false);
}

// Keeps a user file that was not read whole beside itself before it is replaced;
// a backup copy already there is never overwritten.
void KeepBackupCopy(const QString& path) {
    if (!QFileInfo(path).isFile()) return;
    const QString folder = QFileInfo(path).path() + '/';
    QString backup = folder + "User.bak";
    for (int n = 2; QFileInfo::exists(backup); ++n) backup = folder + QString("User-%1.bak").arg(n);
    if (!QFile::copy(path, backup)) RaiseError(errPathFileAccess, backup);
}

void LoadUserSettings(const UserSettingsTarget& target) {
    Session& session = target.session;
    LoadOptTrain(session.Opts, session.Systems.Change, true);
    LoadOptWin(session.Opts, true);
    LoadPrinter(session.Printer, true);
    LoadTemplates(session.Templates, session.User.HiddenTemplates, true);
    LoadSys(session.Systems, true, 0);
    LoadSys(session.Systems, true, 1);
    if (target.file.File.Name.isEmpty()) LoadStylesDat(true, target.styles);
    // The music list depends on the user's folder and the tracks deselected in the training options.
    LoadMusic(session.User, session.Opts);
}

void ResetScores(UserRec& rec) {
    rec.Sessions = 0;
    for (auto* stat : {&rec.StatLessons, &rec.StatTime, &rec.StatEntries, &rec.StatRating, &rec.StatPoints})
        stat->fill(0);
    rec.LearnedCount = 0;
    rec.EnteredCount = 0;
    rec.EntryBonus = 0;
}

// The first of the user's folders (his own folder first) that a link carries out of
// his own folder, into another user's folder or out of the users folder; empty when
// each of them resolves inside it.
QString FolderLeadingOut(const UserRec& rec) {
    for (const QString& folder :
         {Program().Paths.UserRoot + rec.ShortName + '/', rec.DataPath, rec.DefPath, rec.StyPath, rec.PicPath,
          rec.PrcPath, rec.PrlPath, rec.TxlPath, rec.TxsPath, rec.TempPath, rec.MidPath, rec.IdxPath, rec.TrainingPath,
          rec.VocPath, rec.MediaPath, rec.TextsPath})
        if (!WriteStaysInUsersFolder(folder)) return folder;
    return QString();
}

// Tells that the user cannot be signed in while one of his folders leads elsewhere.
void ReportFolderLeadingOut(const QString& folder) {
    MsgBox(FormatMsg(LocText(QStringLiteral("Der Ordner \"~1\" ist eine Verknüpfung, die aus dem Ordner dieses "
                                            "Anwenders hinausführt. Der Anwender kann so nicht angemeldet werden: "
                                            "Aus dem Ordner wird nichts gelesen und in ihn wird nichts gespeichert.")),
                     {folder}),
           vbExclamation);
}

void ReadInto(UserLoad& load, const QString& shortName) {
    load = UserLoad{};
    UserRec& rec = load.rec;
    if (!IsSafeShortName(shortName) || !IsUserFolderInside(shortName)) {
        ReportError(0, errBadFileNameOrNumber, "modMain.LoadUser", shortName);
        return;
    }
    rec.ShortName = shortName;
    SetUserFolders(rec);
    // A folder of his that leads into another user's folder would show that user's
    // settings and take his saves: nothing is read before every folder is his own.
    if (const QString out = FolderLeadingOut(rec); !out.isEmpty()) {
        ReportFolderLeadingOut(out);
        load = UserLoad{};
        return;
    }
    const QString path = UserFilePath(rec);
    try {
        ReadUserFile(rec, path, load.scoreDigest);
        load.whole = true;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), "modMain.LoadUser", path);
        if (QFileInfo(path).isFile()) {
            rec.LoadedPartly = true;
            MsgBox(LocText(QStringLiteral("Die Anwenderdatei konnte nicht vollständig gelesen werden. Geladen ist, "
                                          "was gelesen werden konnte; die bisherige Datei bleibt beim nächsten "
                                          "Speichern als Sicherungskopie im selben Ordner erhalten.§xm2602§")),
                   vbExclamation);
        }
    }
}

}  // namespace

QStringList ListUserFolders() { return UserFolderNames(INT32_MAX); }

UserLoad ReadUserRec(const QString& shortName) {
    UserLoad load;
    ReadInto(load, shortName);
    return load;
}

void TakeUserRec(UserRec& rec, UserLoad&& load, bool checkScores, const UserSettingsTarget* settingsOf) {
    rec = std::move(load.rec);
    if (rec.ShortName.isEmpty()) return;
    // Only now, with the password passed, the user's folder is touched.
    ClearStaleWorkFiles(Program().Paths.UserRoot + rec.ShortName);
    // His folder is held while he is signed in here: another instance's clean-up
    // leaves the Temp files of this session.
    HoldUserFolder(rec);
    AdoptNewVocFiles(rec.VocPath);
    if (settingsOf) {
        LoadUserSettings(*settingsOf);
        gSettingsUser = rec.ShortName;
        // The main window shows the user's panels, program level and status line.
        RunMainCommand(QStringLiteral("OptionsSet"));
    }
    if (checkScores && load.whole && MakeScoreDigest(rec) != load.scoreDigest) {
        MsgBox(LocText(QStringLiteral("Die Daten dieses Anwenders wurden durch einen unerlaubten Eingriff "
                                      "verändert. Sie werden auf 0 zurückgesetzt.§xm2601§")),
               vbExclamation);
        ResetScores(rec);
        SaveUser(rec, settingsOf ? &settingsOf->session : nullptr);
    }
}

void LoadUser(UserRec& rec, const QString& shortName, bool checkScores, const UserSettingsTarget* settingsOf) {
    if (shortName.isEmpty()) return;
    const QString name = shortName == "*" ? GetAutoUser() : shortName;
    TakeUserRec(rec, ReadUserRec(name), checkScores, settingsOf);
}

void RollDayHistory(UserRec& rec, int32_t day) {
    if (rec.DayIndex < 1 || rec.DayIndex > kDaySlots) {
        rec.DayIndex = 1;
    } else if (rec.DayDate[rec.DayIndex] != day && rec.DayDate[rec.DayIndex] != 0) {
        rec.DayIndex = static_cast<int16_t>(rec.DayIndex % kDaySlots + 1);
    }
    const int k = rec.DayIndex;
    auto to16 = [](int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767)); };
    rec.DayDate[k] = day;
    rec.DaySessions[k] = to16(rec.Sessions);
    rec.DayLessons[k] = to16(rec.StatLessons[0]);
    rec.DayTime[k] = rec.StatTime[0];
    rec.DayEntries[k] = rec.StatEntries[0];
    rec.DayLearned[k] = rec.LearnedCount;
    rec.DayRating[k] = rec.StatRating[0];
    rec.DayPoints[k] = rec.StatPoints[0];
    rec.DayEntered[k] = rec.EnteredCount;
    rec.DayBonus[k] = rec.EntryBonus;
}

void SaveUser(UserRec& rec, Session* settingsOf) {
    // A guest co-player has a short name but no folder; an empty short name is no user.
    if (rec.ShortName.isEmpty() || rec.DataPath.isEmpty()) return;
    QString path;
    try {
        if (!IsUserFolderInside(rec.ShortName)) RaiseError(errBadFileNameOrNumber, rec.ShortName);
        // A Data folder or user file that is a link out of the users folder is not written through.
        path = UserFilePath(rec);
        if (!WriteStaysInUsersFolder(path)) RaiseError(errPermissionDenied, path);
        // The user's folder first, so that it is made with the rights of a user folder.
        CreateUserFolders(rec);
        if (settingsOf && &rec == &settingsOf->User && rec.ShortName == gSettingsUser) {
            // The main window's own settings go into the window options first.
            RunMainCommand(QStringLiteral("OptionsGet"));
            SaveOptWin(settingsOf->Opts, true);
        }
        RollDayHistory(rec, static_cast<int32_t>(TodayDayNumber()));
        if (rec.LoadedPartly) KeepBackupCopy(path);
        // Asked above for this save: making the folders and the backup copy plants no link.
        WriteUserFile(rec, path, nullptr, SeqWriter::UsersFolderCheck::DoneByCaller);
        rec.LoadedPartly = false;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), "modMain.SaveUser", path);
    }
}

void MakeUserRec(UserRec& rec, const QString& shortName, const QString& fullName, const QString& password,
                 Session* settingsOf) {
    if (settingsOf) {
        ResetUserDefaults(rec, settingsOf->StartCount, settingsOf->Opts, settingsOf->Systems.Change);
        // The default options just loaded are this user's settings now.
        gSettingsUser = shortName;
    } else {
        // The new record alone; the option store and the session count stay.
        rec = gUserTemplate;
        rec.DayIndex = 1;
        rec.CreatedAt = NowDayNumber();
    }
    rec.UserId = MakeRandomId();
    rec.ShortName = shortName;
    rec.StoredShortName = shortName;
    rec.FullName = fullName;
    rec.PasswordDigest = MakePasswordDigest(password);
    SetUserFolders(rec);
}

QString GetAutoUser() {
    const QStringList names = UserFolderNames(3);
    if (names.isEmpty()) return QString();
    if (names.size() == 1) return names[0];
    if (names.size() == 2) {
        if (names[0].compare(kAnonym, Qt::CaseInsensitive) == 0) return names[1];
        if (names[1].compare(kAnonym, Qt::CaseInsensitive) == 0) return names[0];
    }
    return kAnonym;
}

void StartUserSession(Session& session) {
    session.StartCount = session.User.Sessions;
    ShowLoadLastMenu();
    session.User.LoginAt = NowDayNumber();
    session.FirstPrintCard = true;
    session.FirstPrintList = true;
    session.FirstTextSave = true;
}

QString FindUserFolder(const QString& shortName) {
    if (!IsSafeShortName(shortName)) return QString();
    if (QFileInfo(Program().Paths.UserRoot + shortName).isDir())
        return IsUserFolderInside(shortName) ? shortName : QString();
    QString found;
    for (const QString& name : UserFolderNames(INT_MAX)) {
        if (name.compare(shortName, Qt::CaseInsensitive) != 0) continue;
        if (!found.isEmpty()) return QString();  // two folders differ in case only: none is meant
        found = name;
    }
    return found;
}

bool UserFileExists(const QString& shortName) {
    const QString folder = FindUserFolder(shortName);
    return !folder.isEmpty() && QFileInfo(Program().Paths.UserRoot + folder + "/Data/" + kUserFileName).isFile();
}

void StoreFailedLogin(const QString& shortName, double when) {
    UserLoad load;
    // Read quietly into a record of its own: the sign-in has reported any failure.
    if (!IsSafeShortName(shortName) || !IsUserFolderInside(shortName)) return;
    load.rec.ShortName = shortName;
    SetUserFolders(load.rec);
    if (!FolderLeadingOut(load.rec).isEmpty()) return;
    const QString path = UserFilePath(load.rec);
    try {
        ReadUserFile(load.rec, path, load.scoreDigest);
        load.rec.FailedLoginAt = when;
        WriteUserFile(load.rec, path, &load.scoreDigest);
    } catch (const RunTimeError&) {
        // A file that cannot be read whole is left alone.
    }
}
