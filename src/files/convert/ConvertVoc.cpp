#include "files/convert/ConvertVoc.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/InputKeys.h"
#include "files/FileInfoRules.h"
#include "core/files/FileNameRule.h"
#include "files/NewVocFile.h"
#include "files/convert/V1VocFile.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbWorkFiles.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

constexpr int32_t Opt_ViewOption = 32007;
constexpr int32_t Opt_ScriptBase = 32001;   // 32001 .. 32003 for columns 0 .. 2
constexpr int32_t Opt_CharsetBase = 32004;  // 32004 .. 32006
constexpr int32_t Opt_PatternFolder = 35025;
constexpr int32_t Opt_ChapterChoice = 15016;  // 15016 .. 15019
constexpr int32_t Opt_LearnedRating = 82095;
constexpr int kLearnedValue = 80;

// Hands a percentage on to the window only when it changed: the window draws its
// bar and lets events in at most once per percent, not once per entry.
class Progress {
public:
    explicit Progress(const std::function<void(int)>& show) : show_(show) {}
    void Show(int percent) {
        if (!show_ || percent == last_) return;
        last_ = percent;
        show_(percent);
    }

private:
    const std::function<void(int)>& show_;
    int last_ = -1;
};

// The update notice that version 1 wrote into the comment of files it saved.
QString UpdateNotice() {
    return QStringLiteral("\r\n") +
           LocText(QStringLiteral("HINWEIS: Diese Vokabeln können nur mit der Version 1.1 des Glossamarunders oder "
                                  "einer höheren Version richtig angezeigt werden.§cv1022§")) +
           QLatin1Char(' ') +
           LocText(QStringLiteral("Ein kostenloses Update erhalten Sie auf der Internetseite des Programms.§cv1023§"));
}

// The special characters of the first language-information row naming the language.
QString LangInfoSpecials(const QString& lang) {
    const QString key = QLatin1Char('/') + lang + QLatin1Char('/');
    for (int32_t i = 1; i <= Program().Tables.Langs.Count && size_t(i) < Program().Tables.Langs.Rows.size(); ++i)
        if (Program().Tables.Langs.Rows[size_t(i)].Names.contains(key))
            return Program().Tables.Langs.Rows[size_t(i)].SpecialChars;
    return QString();
}

// The file's styles become the style table: relative sizes from the base style's
// place in the size list, then the user's personal styles behind them.
void TakeStyles(StyleTable& styles, const V1VocFile& f) {
    const int32_t n = int32_t(f.Styles.size()) - 1;
    styles.Grow(n);
    for (int32_t i = 1; i <= n; ++i) styles.Styles[size_t(i)] = f.Styles[size_t(i)];
    styles.Count = n;
    styles.Add1 = f.StyAdd1;
    for (size_t i = 1; i < styles.ParaFact.size(); ++i) styles.ParaFact[i] = 1.0f;
    styles.Styles[1].Shortcut = QStringLiteral("0");
    float base = styles.Styles[1].Size;
    const int16_t basePlace = GetFontSizeIndex(base);
    styles.Styles[1].Size = base;
    for (int32_t i = 2; i <= n; ++i) {
        float size = styles.Styles[size_t(i)].Size;
        styles.Styles[size_t(i)].Size = float(GetFontSizeIndex(size) - basePlace);
    }
    LoadStyAdd(styles);
    styles.Shortcuts = GetStyShortcuts(styles);
    CheckStyleFonts(styles);
}

// The row of the conversion table that names this file, else nullptr.
const ConvertRec* FindConvertRow(const QString& fileName, const V1VocFile& f) {
    for (int32_t i = 1; i <= Program().Tables.Convert.Count && size_t(i) < Program().Tables.Convert.Rows.size(); ++i) {
        const ConvertRec& r = Program().Tables.Convert.Rows[size_t(i)];
        if (f.EntryRecords == r.EntryCount + 1 && f.ChapterRecords == r.RangeCount + 1 &&
            fileName.compare(r.OldFileName, Qt::CaseInsensitive) == 0 &&
            f.Lang1.compare(r.Lang1, Qt::CaseInsensitive) == 0 && f.Lang2.compare(r.Lang2, Qt::CaseInsensitive) == 0)
            return &r;
    }
    return nullptr;
}

// Asks what to do about an existing target: true and the (new) name to go on, false
// when the user cancels. replace tells whether the old file is to be replaced.
bool AskTarget(const QString& folder, QString& name, bool& replace) {
    const QString target = ToFsPath(folder + name + kVocExt);
    replace = false;
    if (!QFileInfo::exists(target)) return true;
    int answer = MsgBox(FormatMsg(LocText(QStringLiteral("Die Vokabeldatei ~1 existiert bereits. Soll sie "
                                                         "überschrieben werden?§cv101C§")),
                                  {name + kVocExt}),
                        vbYesNoCancel | vbQuestion | vbDefaultButton2,
                        LocText(QStringLiteral("Vokabeldatei überschreiben?§cv101D§")));
    QString prefix;
    if (answer == vbYes) {
        // The old file is replaced only when the new one is complete; whether that
        // will be allowed is checked now, so the user can still choose a new name.
        const QFileInfo old(target), dir(ToFsPath(folder));
        if (old.isFile() && old.isWritable() && dir.isWritable()) {
            replace = true;
            return true;
        }
        prefix = FormatMsg(LocText(QStringLiteral("Die Vokabeldatei ~1 kann nicht gelöscht werden.§cv101E§")),
                           {folder + name + kVocExt}) +
                 QLatin1Char(' ') +
                 LocText(QStringLiteral("Sie ist bereits von einer anderen Anwendung oder einem anderen Anwender "
                                        "geöffnet, ist schreibgeschützt oder befindet sich in einem Verzeichnis, auf "
                                        "das Sie keinen Schreibzugriff haben.§cv101F§")) +
                 QStringLiteral("\n\n");
        answer = vbNo;
    }
    if (answer != vbNo) return false;
    QString other;
    for (int n = 2; n < 100000; ++n) {
        other = name + QLatin1Char('_') + QString::number(n);
        if (!QFileInfo::exists(ToFsPath(folder + other + kVocExt))) break;
    }
    answer = MsgBox(prefix + FormatMsg(LocText(QStringLiteral("Möchten Sie die Vokabeldatei unter dem Namen '~1' "
                                                              "speichern?§cv1020§")),
                                       {other}),
                    vbYesNoCancel | vbQuestion, LocText(QStringLiteral("Vokabeldatei umbenennen?§cv1021§")));
    if (answer != vbYes) return false;
    name = other;
    return true;
}

// Writes the options, the categories, the chapters and the entries into the new
// file, open for writing in file.
void FillNewFile(OpenVocFile& file, const V1VocFile& f, const std::vector<std::pair<QByteArray, QByteArray>>& halves,
                 const FileContentFlags& content, bool hasSound, const QString& langFolder, double today,
                 Progress& progress) {
    QString comment = f.Comment;
    comment.remove(UpdateNotice());
    file.Opts().SetStr(Opt_Comment, comment);
    file.Opts().SetStr(Opt_HAPILang1, QString());
    file.Opts().SetStr(Opt_HAPILang2, QString());
    file.Opts().SetStr(Opt_StandardFolder, langFolder);
    file.Opts().SetInt(Opt_FileFormat, int16_t(kFileFormat));
    file.Opts().SetLong(Opt_SavedVersion, kFileVersion);
    file.Opts().SetStr(Opt_MedFolder0, f.SoundFolder);
    file.Opts().SetStr(Opt_PatternFolder, f.PatternFolder);
    file.Opts().SetStr(Opt_MedFolder0 + 1, f.PictureFolder);
    file.Opts().SetStr(Opt_MedFolder0 + 2, f.VideoFolder);
    file.Opts().SetInt(Opt_ViewOption, f.ViewOption);
    file.Opts().SetStr(Opt_SpecialChars1, f.Special1.isEmpty() ? LangInfoSpecials(f.Lang1) : f.Special1);
    file.Opts().SetStr(Opt_SpecialChars2, f.Special2.isEmpty() ? LangInfoSpecials(f.Lang2) : f.Special2);
    for (int m = 0; m < 3; ++m) {
        file.Opts().SetInt(Opt_ScriptBase + m, 1);
        file.Opts().SetInt(Opt_CharsetBase + m, f.Charset[size_t(m)]);
        file.Opts().SetBool(Opt_IMESupport0 + m, false);
        file.Opts().SetBool(Opt_AlignMirror0 + m, false);
    }
    file.Opts().SetBool(Opt_EnterAuthor, false);
    file.Opts().SetInt(Opt_FilterSort, 0);
    std::array<bool, 9> types{};
    types.fill(true);
    if (!hasSound) types[4] = false;
    file.Opts().SetStr(Opt_TrainTypes, TrainTypesText(types));
    std::array<int, 8> cont{};
    for (int k = 0; k < 8; ++k) cont[size_t(k)] = content.Suggested(k);
    file.Opts().SetStr(Opt_TrainCont, TrainContText(cont));

    const int a = f.EntryRecords;
    bool attributes = false;
    for (int i = 0; i + 1 < a; ++i) attributes = attributes || !f.Entries[size_t(i)].Attribute.isEmpty();
    NewTable(file, QStringLiteral("Kapitel"), kKindLink, 2, 2, false);
    if (attributes) NewTable(file, QStringLiteral("Attribut"), kKindKeyword, 1, 2, false);
    if (!file.Db.TableExists(QStringLiteral("Kapitel")) ||
        (attributes && !file.Db.FieldNames(kVocTable).contains(QStringLiteral("Attribut"))))
        RaiseError(errPathFileAccess, QStringLiteral("categories"));

    // All entries in one transaction.
    file.Db.BeginTrans();
    try {
        DbCommand chapter = file.Db.Prepare(QStringLiteral("INSERT INTO Kapitel (Kapitel) VALUES (?)"));
        for (int i = 0; i + 1 < f.ChapterRecords; ++i) {
            const QString name = f.Chapters[i].left(255);
            chapter.Run({name.isEmpty() ? QStringLiteral(" ") : name});
        }
        const bool withAttribute = attributes && f.AttributeFlag > 0;
        const QString sql =
            QStringLiteral(
                "INSERT INTO Voc (%1, %2, Kapitel_Nr, Edited, Filter, Sort%3) VALUES "
                "(?, ?, ?, ?, ?, ?%4)")
                .arg(DbQuoteName(file.Opts().Str(Opt_LangName1)), DbQuoteName(file.Opts().Str(Opt_LangName2)),
                     withAttribute ? QStringLiteral(", Attribut") : QString(),
                     withAttribute ? QStringLiteral(", ?") : QString());
        DbCommand entry = file.Db.Prepare(sql);
        // The halves go in as the UTF-8 they were kept in (the engine would otherwise
        // translate each text character by character); one row serves every entry.
        std::vector<DbValue> row(withAttribute ? 7 : 6);
        QByteArray attribute;
        std::vector<const QByteArray*> utf8(row.size(), nullptr);
        if (withAttribute) utf8[6] = &attribute;
        row[3] = today;
        row[4] = 1;
        for (int i = 0; i + 1 < a; ++i) {
            const V1Entry& e = f.Entries[size_t(i)];
            utf8[0] = &halves[size_t(i)].first;
            utf8[1] = &halves[size_t(i)].second;
            row[2] = int(e.Chapter);
            row[5] = i + 1;
            if (withAttribute) attribute = e.Attribute.toUtf8();
            entry.Run(row, utf8);
            progress.Show(40 + std::clamp(int(double(i + 1) / a * 60 + 0.5), 0, 60));
        }
        file.Db.CommitTrans();
    } catch (...) {
        file.Db.Rollback();
        throw;
    }
    SetFiChangeTime(file.Opts());
    file.Opts().SetLong(Opt_EntryCount, a - 1);
    CountVocs(file);
    SavePropCount(file);
}

// The user's learning state of the entries, in the user's personal files of the new
// file; userOpts are the user's settings, which give the rating of a learned entry.
void WriteResults(OpenVocFile& file, Selection& selection, const OptTable& userOpts, const V1VocFile& f, double today) {
    CountVocs(file);
    LoadMaxVocNr(file);
    LoadOrCreateFi(file, selection, userOpts);
    for (int i = 0; i + 1 < f.EntryRecords; ++i) {
        const V1Entry& e = f.Entries[size_t(i)];
        const int32_t n = i + 1;
        if (e.Learned) {
            file.List.SetValue(n, kLearnedValue);
            file.List.SetRateCount(n, 1);
            file.List.SetRating(n, std::clamp<int32_t>(userOpts.Int(Opt_LearnedRating), 0, 255));
            file.List.SetLastLearn(n, int32_t(today) * 8640);
        }
        file.List.SetSel(n, e.Selected ? 1 : 0);
    }
    for (int k = 0; k < 4; ++k) file.Opts().SetStr(Opt_ChapterChoice + k, f.ChapterChoice[size_t(k)]);
    SaveFi(file);
}

}  // namespace

QString V1LangFolder(const QString& lang1, const QString& lang2) {
    if (!lang2.contains(LocText(QStringLiteral("deutsch§cv101B§"))) &&
        lang1.contains(LocText(QStringLiteral("deutsch§cv101A§"))))
        return lang2;
    return lang1;
}

V1ConvertOutcome ConvertVoc(OpenVocFile& file, Session& session, Selection& selection, MainState& main,
                            StyleTable& styles, const V1ConvertRequest& r, const std::function<void(int)>& progress,
                            V1ConvertResult* result) {
    const double today = TodayDayNumber();
    QString folder = r.SourceFolder;
    AddBackslash(folder);
    // The name as listed when it ends in ".voc" in any case: on this file system the
    // case is part of the name.
    const QString vocName = r.FileName.endsWith(QStringLiteral(".voc"), Qt::CaseInsensitive)
                                ? r.FileName
                                : r.FileName + QStringLiteral(".voc");
    const QString source = JoinPath(folder, GetPathFileName(vocName));
    QString targetFolder, target, work;
    auto fail = [&](int32_t number) {
        CloseVocDB(true, file);
        if (!work.isEmpty()) DbRemoveWorkFile(work);
        ClearFileRec(file);
        ReportError(0, number, QStringLiteral("frmConvert.ConvertVoc"),
                    FormatMsg(LocText(QStringLiteral("~1 oder ~2§cv1024§")), {source, target}));
        return V1ConvertOutcome::Failed;
    };
    Progress shown(progress);
    shown.Show(0);

    V1VocFile f;
    // The converted halves, kept as UTF-8: half the memory of the texts, and the form
    // they are stored in.
    std::vector<std::pair<QByteArray, QByteArray>> halves;
    FileContentFlags content;
    bool hasSound = false;
    try {
        SeqReader in;
        in.Open(ToFsPath(source));
        ReadV1VocHead(in, f);
        if (f.Version < kV1MinVersion) {
            MsgBox(FormatMsg(LocText(QStringLiteral("Die Vokabeldatei ~1 ist mit einer alten Version des Programms "
                                                    "erstellt worden.§cv1018§")),
                             {GetPathFileName(vocName)}) +
                   QLatin1Char(' ') +
                   LocText(QStringLiteral("Bevor Sie sie in die neue Version importieren können, müssen Sie sie "
                                          "aktualisieren, indem Sie sie mit Version 1 des Glossamarunders laden und "
                                          "abspeichern.§cv1019§")));
            ClearFileRec(file);
            return V1ConvertOutcome::Failed;
        }
        ReadV1VocBody(in, f);
        if (f.Styles.size() < 2) RaiseError(errInputPastEnd, QStringLiteral("no styles"));

        V1EntryText conv;
        conv.Options = r.Text;
        conv.SetFile(f.CodeChar, f.SortMarker);
        conv.SetStyles(f.Styles);
        const int a = f.EntryRecords;
        halves.resize(size_t(a));
        for (int i = 0; i + 1 < a; ++i) {
            const V1Entry& e = f.Entries[size_t(i)];
            // A sound name is text before the first "$" of a media list.
            hasSound = hasSound || (!e.Media1.isEmpty() && e.Media1.front() != u'$') ||
                       (!e.Media2.isEmpty() && e.Media2.front() != u'$');
            const QString text1 = conv.ConvertEntryText(e.Text1, e.Media1, f.Charset[1], 1, f.Charset[0]);
            const QString text2 = conv.ConvertEntryText(e.Text2, e.Media2, f.Charset[2], 2, f.Charset[0]);
            ScanEntryCont(content, text1, text2);
            halves[size_t(i)] = {text1.toUtf8(), text2.toUtf8()};
            shown.Show(std::clamp(int(double(i + 1) / a * 40), 0, 40));
        }
        shown.Show(40);
    } catch (const RunTimeError& e) {
        ClearFileRec(file);
        MsgBox(FormatMsg(
                   LocText(QStringLiteral("Die Datei ~1 kann nicht gelesen werden: Sie ist unvollständig, beschädigt "
                                          "oder keine Vokabeldatei der Version 1. Es wurde nichts übertragen.")),
                   {source}) +
                   QStringLiteral("\n\n") + ErrorMessageText(e.number(), QString(), QString()),
               vbExclamation);
        return V1ConvertOutcome::Failed;
    }

    // Target folder and name.
    QString langFolder, name = r.TargetName;
    if (const ConvertRec* row = FindConvertRow(GetPathFileName(vocName), f)) {
        langFolder = row->LangFolder;
        name = row->NewFileName;
    } else {
        langFolder = V1LangFolder(f.Lang1, f.Lang2);
    }
    // Names from the file stay one element inside the vocabulary root.
    langFolder = CleanNewName(langFolder);
    // A file straight in the vocabulary root is in no language folder, so no list
    // shows it: a language name that cleans to nothing gives a named folder.
    if (langFolder.isEmpty()) langFolder = LocText(QStringLiteral("Sonstige Sprachen"));
    name = CleanNewName(StripSuffix(name, kVocExt));
    if (name.isEmpty()) name = CleanNewName(GetPathFileName(vocName).chopped(4));
    if (name.isEmpty()) name = QStringLiteral("Vokabeln");
    targetFolder = JoinPath(r.TargetRoot, langFolder);
    if (!targetFolder.endsWith(QLatin1Char('\\')) && !targetFolder.endsWith(QLatin1Char('/')))
        AddBackslash(targetFolder);
    CreateFolderPath(targetFolder, false);
    bool replace = false;
    if (!AskTarget(targetFolder, name, replace)) return V1ConvertOutcome::Cancelled;
    target = ToFsPath(targetFolder + name + kVocExt);

    bool compact = true;
    try {
        TakeStyles(styles, f);
        ClearStaleNewFileWork(target);
        work = DbWorkFileName(target, QStringLiteral("new"));
        NewDatabase(file.Opts(), main, styles, targetFolder, QFileInfo(work).fileName(), langFolder, f.Lang1, f.Lang2);
        if (!QFileInfo::exists(work)) {
            work.clear();
            return fail(errPathFileAccess);
        }
        // The identity names the user's files of this file: made from its own name.
        file.Opts().SetStr(Opt_FileId, MakeFileId(langFolder, name + kVocExt, double(file.Opts().Long(Opt_CreateDate)),
                                                  file.Opts().Long(Opt_CreateTime) / 100));
        SetTrainFileNames(session.User, file.Opts().Str(Opt_FileId), file.FiPath, file.VocListPath);
        file.File.Name = name;
        file.File.Folder = targetFolder;
        file.File.LangFolder = langFolder;
        file.File.Private = r.Private;
        const int16_t opened = OpenVocDB(file, work, true, selection);
        if (opened != kOpenOk) return fail(errPathFileAccess);
        // Nobody sees the work file before it is complete and written through to the
        // disk: it is filled without a log on disk and without waiting for the disk.
        // Where that cannot be set, each page is still written once, into the file.
        if (!file.Db.SetWorkFileWrites()) file.Db.SetDirectWrites(true);
        FillNewFile(file, f, halves, content, hasSound, langFolder, today, shown);
        bool anyState = false;
        for (int i = 0; i + 1 < f.EntryRecords; ++i)
            anyState = anyState || f.Entries[size_t(i)].Learned || f.Entries[size_t(i)].Selected;
        if (r.Results && anyState) WriteResults(file, selection, session.Opts, f, today);
        // The file was filled in one pass: it normally holds no unused page, and its
        // compacted copy would be the same pages written once more. It is compacted
        // when it does hold some.
        compact = file.Db.FreePages() > 0;
        CloseVocDB(true, file);
        const int moved = DbMoveWorkFileIntoPlace(work, target, replace);
        if (moved != 0) return fail(moved == EEXIST ? errFileAlreadyExists : errPathFileAccess);
        work.clear();
    } catch (const RunTimeError& e) {
        return fail(e.number());
    }
    if (compact) CompactDB(targetFolder, name, nullptr);
    AddRecentFile(session.User, r.Private, langFolder, name + kVocExt);
    ClearFileRec(file);
    if (result) *result = {targetFolder, langFolder, name + kVocExt};
    shown.Show(100);
    return V1ConvertOutcome::Converted;
}
