// Builds a vocabulary file of any size through the program's own code: the file
// is made by NewDatabase, categories by NewTable, the entries are written in one
// transaction and the file options saved with the entry count.
//
//   make_vocfile <path.vt2> <entries> [--chapters N] [--numbers N] [--ranges N]
//                [--keywords N] [--lektion] [--personal P --user NAME] [--prg folder]
//
// Categories of the four kinds, each filled with N list rows and the entries spread
// over them:
//   --chapters N  link category "Kapitel" (list table with chapter names),
//   --numbers N   number category "Stufe" (list rows with "Min" and "Max", each row
//                 covering ten values; the entries hold 1 .. 10 N),
//   --ranges N    text-range category "Bereich" (list rows with a text range
//                 "aN" - "aNzz"; the entries hold such texts),
//   --keywords N  keyword category "Stichwort" (list rows with an "Alias").
// --lektion adds a link category named "Lektion" with three rows, so that the file
// holds a table of that name. --personal P gives the signed-in user NAME (--user,
// default "test") personal values for P percent of the entries: a value, every
// fourth of them a bookmark and a last-learn day. Personal files are written into
// the user's folders of the program folder, so --personal needs --prg.
// The styles come from Data/Def/Styles.dat of the program folder (--prg, by default
// the shipped data folder of the source tree). The language folder is the name of
// the file's folder.
#include "vocdb/OpenVocFile.h"
#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocList.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

bool gFailed = false;

int Usage() {
    std::fprintf(stderr,
                 "usage: make_vocfile <path.vt2> <entries> [--chapters N] [--numbers N] [--ranges N] [--keywords N]\n"
                 "                    [--lektion] [--personal P [--user NAME]] [--prg folder]\n"
                 "       --personal writes into the user's folders and needs --prg\n");
    return 2;
}

struct Counts {
    int chapters = 0, numbers = 0, ranges = 0, keywords = 0;
};

// The stored value of one language half: key text, line break, markup.
QString Half(const QString& word) { return word + "\r\n<ent><wrd><lin>" + word + "</lin></wrd></ent>"; }

// Fills a list table with count rows named prefix and their number; the kind's own
// columns get the row's range or alias.
void FillList(const QString& table, const QString& prefix, int count, int16_t kind) {
    DbRecordset rs = CurrentVocFile().Db.OpenTable(table);
    for (int i = 1; i <= count; ++i) {
        rs.AddNew();
        rs.SetValue(table, DbValue(QStringLiteral("%1 %2").arg(prefix).arg(i)));
        if (kind == kKindNumber) {
            rs.SetValue(QStringLiteral("Min"), DbValue(double(10 * (i - 1) + 1)));
            rs.SetValue(QStringLiteral("Max"), DbValue(double(10 * i)));
        } else if (kind == kKindRange) {
            rs.SetValue(QStringLiteral("Min"), DbValue(QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0'))));
            rs.SetValue(QStringLiteral("Max"), DbValue(QStringLiteral("a%1zz").arg(i, 3, 10, QLatin1Char('0'))));
        } else if (kind == kKindKeyword) {
            rs.SetValue(QStringLiteral("Alias"), DbValue(QStringLiteral("\"%1%2\"").arg(prefix.left(1)).arg(i)));
        }
        rs.Update();
    }
    rs.Close();
}

void AddEntries(int count, const Counts& c) {
    const QStringList cols = CurrentVocFile().Db.FieldNames(QStringLiteral("Voc"));
    const double now = NowDayNumber();
    CurrentVocFile().Db.BeginTrans();
    DbRecordset rs = CurrentVocFile().Db.OpenTable(QStringLiteral("Voc"));
    for (int i = 1; i <= count; ++i) {
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(Half(QStringLiteral("verbum%1").arg(i))));
        rs.SetValue(cols[1], DbValue(Half(QStringLiteral("Wort%1").arg(i))));
        rs.SetValue(QStringLiteral("Sort"), DbValue(i));
        rs.SetValue(QStringLiteral("Edited"), DbValue(now));
        if (c.chapters > 0) rs.SetValue(QStringLiteral("Kapitel_Nr"), DbValue(1 + (i - 1) % c.chapters));
        if (c.numbers > 0) rs.SetValue(QStringLiteral("Stufe"), DbValue(double(1 + (i - 1) % (10 * c.numbers))));
        if (c.ranges > 0)
            rs.SetValue(QStringLiteral("Bereich"),
                        DbValue(QStringLiteral("a%1m").arg(1 + (i - 1) % c.ranges, 3, 10, QLatin1Char('0'))));
        if (c.keywords > 0)
            rs.SetValue(QStringLiteral("Stichwort"), DbValue(QStringLiteral("\"S%1\"").arg(1 + (i - 1) % c.keywords)));
        rs.Update();
    }
    rs.Close();
    CurrentVocFile().Db.CommitTrans();
}

// Gives percent of the entries (spread evenly) a value, every fourth of them a
// bookmark, and a last-learn day between today and 99 days ago.
void AddPersonalValues(int count, int percent) {
    const int32_t today = int32_t(TodayDayNumber());
    int given = 0;
    for (int n = 1; n <= count; ++n) {
        if ((int64_t(n) * percent) / 100 == (int64_t(n - 1) * percent) / 100) continue;
        ++given;
        CurrentVocFile().List.SetValue(n, 1 + (n * 37) % 100);
        CurrentVocFile().List.SetLastLearn(n, (today - n % 100) * 8640);
        if (given % 4 == 0) CurrentVocFile().List.SetBook(n, 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Messages go to the terminal; any message means the file is not as asked.
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler([](const ShownDialog& d) {
        std::fprintf(stderr, "%s\n", qPrintable(d.text));
        gFailed = true;
    });

    QStringList args = app.arguments().mid(1);
    Counts c;
    int personal = -1;
    bool lektion = false, prgGiven = false;
    QString prg = QStringLiteral(GLOSSA_DATA_DIR);
    QString user = QStringLiteral("test");
    QStringList plain;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool takesValue = a == "--chapters" || a == "--numbers" || a == "--ranges" || a == "--keywords" ||
                                a == "--personal" || a == "--user" || a == "--prg";
        if (takesValue && i + 1 < args.size()) {
            const QString v = args[++i];
            if (a == "--prg") {
                prg = v.endsWith('/') ? v : v + "/";
                prgGiven = true;
            } else if (a == "--user") {
                user = v;
            } else {
                bool ok = false;
                const int n = v.toInt(&ok);
                if (!ok || n < 0) return Usage();
                if (a == "--chapters") c.chapters = n;
                else if (a == "--numbers") c.numbers = n;
                else if (a == "--ranges") c.ranges = n;
                else if (a == "--keywords") c.keywords = n;
                else personal = n;
            }
        } else if (a == "--lektion") {
            lektion = true;
        } else {
            plain << a;
        }
    }
    bool ok = false;
    const int count = plain.size() == 2 ? plain[1].toInt(&ok) : 0;
    if (!ok || count < 0 || !plain[0].endsWith(".vt2")) return Usage();
    if (personal > 100 || (personal >= 0 && (!prgGiven || user.isEmpty()))) return Usage();

    SetProgramFolder(prg);
    // Each file starts from empty options of the file and of the user.
    CurrentVocFile().Opts().Clear();
    CurrentSession().Opts.Clear();
    LoadStylesDat(false, ProgramStyles());
    const QFileInfo target(QDir::current().absoluteFilePath(plain[0]));
    const QString folder = target.absolutePath() + "/";
    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, target.fileName(),
                target.dir().dirName(), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    if (gFailed) return 1;
    if (OpenVocDB(CurrentVocFile(), target.absoluteFilePath(), true, CurrentSelection()) != kOpenOk) return 1;
    CurrentVocFile().File.Folder = folder;
    CurrentVocFile().File.Name = target.completeBaseName();
    try {
        struct Cat {
            QString name;
            int16_t kind;
            int rows;
        };
        const Cat cats[] = {{QStringLiteral("Kapitel"), kKindLink, c.chapters},
                            {QStringLiteral("Stufe"), kKindNumber, c.numbers},
                            {QStringLiteral("Bereich"), kKindRange, c.ranges},
                            {QStringLiteral("Stichwort"), kKindKeyword, c.keywords},
                            {QStringLiteral("Lektion"), kKindLink, lektion ? 3 : 0}};
        for (const Cat& cat : cats) {
            if (cat.rows <= 0) continue;
            NewTable(CurrentVocFile(), cat.name, cat.kind, 2, 2, false);
            FillList(cat.name, cat.name, cat.rows, cat.kind);
        }
        AddEntries(count, c);
        SavePropCount(CurrentVocFile());
    } catch (const RunTimeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        gFailed = true;
    }
    CloseVocDB(true, CurrentVocFile());
    if (gFailed) return 1;
    if (personal >= 0) {
        // The first load as the user makes the personal list; closing writes it.
        CurrentSession().User = gUserTemplate;
        CurrentSession().User.ShortName = user;
        SetUserFolders(CurrentSession().User);
        if (!LoadFile(folder, target.fileName(), false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
                      ProgramStyles()))
            return 1;
        AddPersonalValues(count, personal);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
    std::printf("%s: %d entries\n", qPrintable(target.absoluteFilePath()), count);
    return 0;
}
