// Builds a vocabulary file of any size through the program's own code: the file
// is made by NewDatabase, categories by NewTable, the entries are written in one
// transaction and the file options saved with the entry count.
//
//   make_vocfile <path.vt2> <entries> [--chapters N] [--keywords N] [--prg folder]
//
// --chapters N adds the link category "Kapitel" with N chapters, the entries spread
// over them; --keywords N adds the keyword category "Stichwort" with N keywords,
// each entry naming one. The styles come from Data/Def/Styles.dat of the program
// folder (--prg, by default the shipped data folder of the source tree). The
// language folder is the name of the file's folder.
#include "core/NumberRules.h"
#include "core/OptStore.h"
#include "mainwin/StartPaths.h"
#include "platform/db/DbDatabase.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "render/StyleFiles.h"
#include "vocdb/FileOptions.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

bool gFailed = false;

int Usage() {
    std::fprintf(stderr, "usage: make_vocfile <path.vt2> <entries> [--chapters N] [--keywords N] [--prg folder]\n");
    return 2;
}

// The stored value of one language half: key text, line break, markup.
QString Half(const QString& word) {
    return word + "\r\n<ent><wrd><lin>" + word + "</lin></wrd></ent>";
}

// Fills a list table with count rows named prefix and their number.
void FillList(const QString& table, const QString& prefix, int count, bool alias) {
    DbRecordset rs = gVocDb.OpenTable(table);
    for (int i = 1; i <= count; ++i) {
        rs.AddNew();
        rs.SetValue(table, DbValue(QStringLiteral("%1 %2").arg(prefix).arg(i)));
        if (alias) rs.SetValue(QStringLiteral("Alias"), DbValue(QStringLiteral("\"%1%2\"").arg(prefix.left(1)).arg(i)));
        rs.Update();
    }
    rs.Close();
}

void AddEntries(int count, int chapters, int keywords) {
    const QStringList cols = gVocDb.FieldNames(QStringLiteral("Voc"));
    const double now = NowDayNumber();
    gVocDb.BeginTrans();
    DbRecordset rs = gVocDb.OpenTable(QStringLiteral("Voc"));
    for (int i = 1; i <= count; ++i) {
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(Half(QStringLiteral("verbum%1").arg(i))));
        rs.SetValue(cols[1], DbValue(Half(QStringLiteral("Wort%1").arg(i))));
        rs.SetValue(QStringLiteral("Sort"), DbValue(i));
        rs.SetValue(QStringLiteral("Edited"), DbValue(now));
        if (chapters > 0) rs.SetValue(QStringLiteral("Kapitel_Nr"), DbValue(1 + (i - 1) % chapters));
        if (keywords > 0) rs.SetValue(QStringLiteral("Stichwort"), DbValue(QStringLiteral("\"S%1\"").arg(1 + (i - 1) % keywords)));
        rs.Update();
    }
    rs.Close();
    gVocDb.CommitTrans();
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
    int chapters = 0, keywords = 0;
    QString prg = QStringLiteral(GLOSSA_DATA_DIR);
    QStringList plain;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if ((a == "--chapters" || a == "--keywords" || a == "--prg") && i + 1 < args.size()) {
            const QString v = args[++i];
            if (a == "--prg") prg = v;
            else (a == "--chapters" ? chapters : keywords) = v.toInt();
        } else {
            plain << a;
        }
    }
    bool ok = false;
    const int count = plain.size() == 2 ? plain[1].toInt(&ok) : 0;
    if (!ok || count < 0 || chapters < 0 || keywords < 0 || !plain[0].endsWith(".vt2")) return Usage();

    InitFolderGlobals(prg);
    OptStore();
    LoadStylesDat(false);
    const QFileInfo target(QDir::current().absoluteFilePath(plain[0]));
    const QString folder = target.absolutePath() + "/";
    NewDatabase(folder, target.fileName(), target.dir().dirName(), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    if (gFailed) return 1;
    if (OpenVocDB(gVocDb, target.absoluteFilePath(), true) != kOpenOk) return 1;
    gOpenFile.Folder = folder;
    gOpenFile.Name = target.completeBaseName();
    try {
        if (chapters > 0) {
            NewTable(gVocDb, QStringLiteral("Kapitel"), kKindLink, 2, 2, false);
            FillList(QStringLiteral("Kapitel"), QStringLiteral("Kapitel"), chapters, false);
        }
        if (keywords > 0) {
            NewTable(gVocDb, QStringLiteral("Stichwort"), kKindKeyword, 1, 2, false);
            FillList(QStringLiteral("Stichwort"), QStringLiteral("Stichwort"), keywords, true);
        }
        AddEntries(count, chapters, keywords);
        SavePropCount();
    } catch (const RunTimeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        gFailed = true;
    }
    CloseVocDB(true);
    if (gFailed) return 1;
    std::printf("%s: %d entries\n", qPrintable(target.absoluteFilePath()), count);
    return 0;
}
