#include "files/convert/V1UserData.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/PrinterMargins.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "editor/model/EditOptKeys.h"
#include "lesson/SysChart.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "training/evaluate/EvalValues.h"
#include "training/query/QueryLessonOptions.h"
#include "training/query/QueryOptions.h"
#include "training/query/RelaxBreak.h"
#include "training/services/TrainCaption.h"
#include "users/UserFile.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace {

constexpr int32_t kMinUserFormat = 30;
// More users or systems than any version-1 installation held: the file is broken.
constexpr int32_t kMaxUsers = 10000;
constexpr int32_t kMaxSystems = 1000;
// Item 9 of an option block: version 1 wrote ten Longs there. Both readers read
// this one length, so a file reads the same whichever users it holds.
constexpr int kItem9Longs = 10;
// The number of values of an option block, for the count checks.
constexpr int kBlockValues = 3 + 4 + 2 + 16 + 73 + 5 + 5 + 13 + kItem9Longs + 15;

int32_t Sum(int32_t a, int64_t b) { return int32_t(std::clamp<int64_t>(int64_t(a) + b, INT32_MIN, INT32_MAX)); }
int32_t Clamp32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

void CheckCount(const SeqReader& in, int64_t count, int64_t valuesEach, int64_t cap) {
    if (count < 0 || count > cap || count * valuesEach * 2 > in.BytesLeft() + 2)
        RaiseError(errInputPastEnd, QStringLiteral("count %1").arg(count));
}

// The version-1 option values of item 5 and 7 put into the user's settings (userOpts).
void ApplyOptions(OptTable& userOpts, const std::array<int16_t, 73>& v, const std::array<float, 5>& f) {
    auto B = [&](int i) { return v[size_t(i)] != 0; };
    userOpts.SetBool(Opt_ShowBox, B(2));
    userOpts.SetBool(Opt_ShowStat, B(4) || B(3));
    userOpts.SetInt(Opt_StyleQuestionAbf, B(6) ? 2 : 1);
    userOpts.SetInt(72012, B(6) ? 2 : 1);
    userOpts.SetInt(Opt_StyleAnswerAbf, B(7) ? 2 : 1);
    userOpts.SetInt(72013, B(7) ? 2 : 1);
    userOpts.SetInt(Opt_PosQA, B(19) ? (B(8) ? 3 : 2) : (B(8) ? 1 : 0));
    userOpts.SetBool(71046, B(21));
    userOpts.SetBool(71045, B(9));
    userOpts.SetBool(71042, B(10));
    userOpts.SetInt(Opt_SysChangeGoal, std::clamp<int16_t>(v[20], 10, 90));
    userOpts.SetBool(71044, B(11));
    userOpts.SetBool(Opt_BreakOn, B(12));
    userOpts.SetSng(Opt_BreakMin, std::clamp(f[1], 1.0f, 999.0f));
    userOpts.SetSng(Opt_BreakSec, std::clamp(f[2], 1.0f, 999.0f));
    userOpts.SetBool(Opt_BoxAnim, B(22));
    userOpts.SetSng(Opt_BoxAnimLen, float(v[23]));
    userOpts.SetBool(Opt_SysChangeShow, B(24));
    userOpts.SetInt(Opt_DispInfoAbf, B(26) ? (B(27) ? 1 : 2) : 3);
    userOpts.SetBool(Opt_EdInsertFont, B(30));
    userOpts.SetBool(Opt_EdCorrectSGreek, B(31));
    userOpts.SetBool(Opt_InputOn, B(48));
    userOpts.SetBool(Opt_InputMarkPerm, B(49));
    userOpts.SetBool(Opt_InputMarkShEnter, B(50));
    userOpts.SetBool(Opt_ShowSpecialChar, B(51));
    userOpts.SetInt(Opt_RateStyle, std::clamp<int16_t>(v[52], 0, 3));
    userOpts.SetBool(Opt_RateCapitals, B(53));
    userOpts.SetBool(Opt_RateLimitUse, B(54));
    userOpts.SetInt(Opt_RateLimit, std::clamp<int16_t>(v[55], 0, 100));
    userOpts.SetBool(71026, B(56));
    userOpts.SetInt(72150, std::clamp<int16_t>(v[57], 0, 2));
    const int a = v[59] == 0 ? 0 : v[59] == 1 ? 6 : 3;
    const int b = v[58] == 0 ? 0 : v[58] == 1 ? 2 : 1;
    userOpts.SetInt(Opt_AlignQuestionAbf, int16_t(a + b));
    userOpts.SetInt(Opt_AlignAnswerAbf, int16_t(a + b));
    userOpts.SetInt(Opt_PlayMode0, B(60) ? 1 : 0);
    userOpts.SetInt(72110, B(61) ? 2 : 1);
    userOpts.SetInt(72109, B(62) ? 2 : 1);
    userOpts.SetBool(71031, B(63));
    userOpts.SetBool(Opt_SolveOmit, B(64));
    userOpts.SetBool(Opt_ControlsBackFwd, B(65));
    userOpts.SetBool(Opt_AlignSent, B(67));
    userOpts.SetBool(71049, B(68));
    userOpts.SetBool(Opt_ShowChapter, B(72));
}

// Reads one option block; takes it over into *user and its settings *userOpts when
// they are given, the statistics only with addStatistics.
void ReadBlock(SeqReader& in, UserRec* user, OptTable* userOpts, bool addStatistics) {
    const bool apply = user != nullptr;
    const int32_t s1 = in.Long(), s2 = in.Long(), s3 = in.Long();
    const int32_t s4 = in.Long(), s5 = in.Long(), s6 = in.Long();
    in.Long();
    const int32_t e1 = in.Long(), e2 = in.Long();
    if (apply && addStatistics) {
        user->Sessions = Sum(user->Sessions, s1);
        const int32_t values = Clamp32(int64_t(s5) * 80);
        AddTrainStats(*user, s2, s3, s4, values, s6, true, false, false, false, false, 0);
        AddTrainStats(*user, s2, s3, s4, values, s6, false, false, false, false, false, 3);
        user->EnteredCount = Sum(user->EnteredCount, e1);
        user->EntryBonus = Sum(user->EntryBonus, e2);
    }
    for (int i = 0; i < 16; ++i) in.Str();
    std::array<int16_t, 73> v{};
    for (int16_t& x : v) x = in.Int();
    for (int i = 0; i < 5; ++i) in.Str();
    std::array<float, 5> f{};
    for (float& x : f) x = in.Sng();
    if (apply) ApplyOptions(*userOpts, v, f);
    for (int i = 0; i < 13; ++i) in.Str();
    for (int i = 0; i < kItem9Longs; ++i) in.Long();
    for (int i = 0; i < 3; ++i) {
        in.Str();
        in.Sng();
        in.Int();
        in.Int();
        in.Int();
    }
}

// Size and SHA-256 of a file, as the text that marks a taken-over "Users.dat".
// Only a regular file within the bound of a settings file is read: a link, a pipe
// or a device gives no mark, and the reader after it refuses it with a message.
QString FileMark(const QString& path) {
    QByteArray bytes;
    if (!ReadPlainFile(ToFsPath(path), kMaxSettingsFileSize, bytes)) return QString();
    return QString::number(bytes.size()) + QLatin1Char(':') +
           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString MarkFilePath(const UserRec& user) { return user.DefPath + QStringLiteral("V1Users.dat"); }

// The marks of the user files already taken over, from the user's V1Users.dat read
// whole. False when a file stands there that cannot be read whole: it is named once
// and kept as it is, and whether a file was taken over cannot be told.
bool ReadTakenOver(const UserRec& user, QStringList& marks) {
    marks.clear();
    if (user.DefPath.isEmpty()) return true;
    const QString path = MarkFilePath(user);
    return ReadUsersFileWhole(path,
                              [&](const QByteArray& bytes, const QString&) {
                                  SeqReader in;
                                  in.OpenBytes(bytes);
                                  QStringList read;
                                  while (!in.AtWholeEnd()) read << in.Str();
                                  marks = read;
                              }) ||
           !IsKeptUnreadUsersFile(path);
}

void RememberTakenOver(const UserRec& user, const QString& mark) {
    if (mark.isEmpty() || user.DefPath.isEmpty()) return;
    QStringList marks;
    if (!ReadTakenOver(user, marks)) return;  // the damaged file was named and stays as it is
    try {
        SeqWriter out;
        out.Open(ToFsPath(MarkFilePath(user)));
        for (const QString& m : marks) {
            out.Str(m);
            out.EndRecord();
        }
        out.Str(mark);
        out.EndRecord();
        out.Close();
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("frmConvert.ConvertUser"), MarkFilePath(user));
    }
}

}  // namespace

void ReadUserOptions(SeqReader& in, UserRec& user, OptTable& userOpts, bool addStatistics) {
    ReadBlock(in, &user, &userOpts, addStatistics);
}
void SkipUserOptions(SeqReader& in) { ReadBlock(in, nullptr, nullptr, false); }

bool ConvertUser(Session& session, const QString& folder) {
    UserRec& user = session.User;
    bool& takenOver = session.V1UserTakenOver;
    const QString path = JoinPath(folder, QStringLiteral("Users.dat"));
    const QString mark = FileMark(path);
    QStringList taken;
    if (!ReadTakenOver(user, taken)) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Ob die Anwenderdaten aus ~1 schon übertragen wurden, lässt sich nicht "
                                                "feststellen, weil die Datei ~2 nicht gelesen werden kann. Damit sie "
                                                "nicht ein zweites Mal übernommen werden, werden sie jetzt nicht "
                                                "übertragen.")),
                         {path, MarkFilePath(user)}));
        return false;
    }
    if (!mark.isEmpty() && taken.contains(mark)) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Die Anwenderdaten aus ~1 wurden bereits übertragen. Sie werden nicht "
                                                "ein zweites Mal übernommen.")),
                         {path}));
        return false;
    }
    bool found = false;
    try {
        SeqReader in;
        in.Open(ToFsPath(path));
        const int32_t format = in.Long();
        if (format < kMinUserFormat) {
            MsgBox(FormatMsg(LocText(QStringLiteral("Die Datei ~1 wurde von einer zu alten Programmversion erstellt "
                                                    "und kann nicht geladen werden.§cv1025§")),
                             {path}));
            return false;
        }
        const int16_t count = in.Int();
        CheckCount(in, count, 3 + kBlockValues, kMaxUsers);
        // The whole file is read before anything is taken over, so a broken file
        // changes nothing: the matching block is read twice.
        int matchAt = -1;
        for (int u = 0; u < count; ++u) {
            in.Long();
            const QString shortName = in.Str();
            in.Str();
            if (matchAt < 0 && shortName.compare(user.ShortName, Qt::CaseInsensitive) == 0) matchAt = u;
            SkipUserOptions(in);
        }
        if (matchAt >= 0) {
            SeqReader again;
            again.Open(ToFsPath(path));
            again.Long();
            again.Int();
            for (int u = 0; u < matchAt; ++u) {
                again.Long();
                again.Str();
                again.Str();
                SkipUserOptions(again);
            }
            again.Long();
            again.Str();
            again.Str();
            ReadUserOptions(again, user, session.Opts, !takenOver);
            takenOver = true;
            found = true;
            SaveUser(user, &session);
            SaveOptTrain(session.Opts, true);
            LoadOptTrain(session.Opts, session.Systems.Change, true);
            RememberTakenOver(user, mark);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmConvert.ConvertUser"), path);
        return false;
    }
    if (!found)
        MsgBox(FormatMsg(LocText(QStringLiteral("Ein Anwender mit dem Kürzel '~1' konnte in Version 1 nicht gefunden "
                                                "werden! Es konnten keine Anwenderdaten übertragen werden.§cv1026§")),
                         {user.ShortName}));
    return found;
}

bool ConvertLearn(SysTables& systems, const QString& path, bool given, bool own) {
    constexpr int kind = 0;
    try {
        LoadSys(systems, true, kind);
        SeqReader in;
        in.Open(ToFsPath(path));
        in.Long();  // the format number; nothing of the reading depends on it
        const int32_t n = in.Long();
        CheckCount(in, n, 11, kMaxSystems);
        // Everything is read first, so that a broken file changes nothing.
        std::vector<SysRec> read(size_t(n) + 1);
        for (int32_t c = 1; c <= n; ++c) {
            SysRec& sys = read[size_t(c)];
            sys.Name = in.Str();
            sys.BoxCount = std::clamp<int32_t>(in.Long(), 1, 8);
            in.Int();
            for (int a = 1; a <= 8; ++a) sys.RightDelay[size_t(a)] = in.Sng();
            ConvertOldSysDelays(sys, kind, true);
            NormalizeSys(sys, kind);
        }
        int32_t g = systems.BuiltinCount[kind];
        int32_t& count = systems.Count[kind];
        if (given && g != 10) {
            // The user's own systems move so that they begin at 11.
            const int32_t ownCount = std::max(0, count - g);
            GrowSysTable(systems, 10 + ownCount);
            std::vector<SysRec> mine(systems.Rows[kind].begin() + g + 1, systems.Rows[kind].begin() + g + 1 + ownCount);
            for (int32_t i = 0; i < ownCount; ++i) systems.Rows[kind][size_t(11 + i)] = mine[size_t(i)];
            count = 10 + ownCount;
            g = 10;
        }
        for (int32_t c = 1; c <= n; ++c) {
            int32_t target = 0;
            if (c <= 10 && given) target = c;
            else if (c > 10 && own) target = c - 10 + g;
            if (target == 0) continue;
            GrowSysTable(systems, target);
            systems.Rows[kind][size_t(target)] = read[size_t(c)];
        }
        if (given) systems.BuiltinCount[kind] = int16_t(g);
        if (own) count = std::max(n - 10 + g, g);
        else if (given) count = std::max(count, std::min<int32_t>(n, 10));
        SaveSys(systems, true, kind);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmConvert.ConvertLearn"), path);
        LoadSys(systems, true, kind);
        return false;
    }
    return true;
}

bool ConvertPrinter(const QString& path, PrinterSettings& printer) {
    try {
        LoadPrinter(printer, true);
        SeqReader in;
        in.Open(ToFsPath(path));
        in.Int();
        const float l = in.Sng(), r = in.Sng(), t = in.Sng(), b = in.Sng();
        in.Int();
        in.Int();
        // Within what the printer window lets the user type (0 to 5 cm): a margin
        // beyond it, or no number at all, would overflow the printing. The one
        // check of the printer settings' margins keeps them there.
        printer.Margins = {l, r, t, b};
        KeepPrnMarginsInRange(printer.Margins);
        SavePrinter(printer, true);
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("frmConvert.ConvertPrinter"), path);
        LoadPrinter(printer, true);
        return false;
    }
    return true;
}
