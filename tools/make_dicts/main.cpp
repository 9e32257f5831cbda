// Makes the shipped dictionaries from installed Debian packages:
//
//   make_dicts --out <program folder>
//
// writes Data/Dic/ (two SGML dictionaries German-English and English-German, one
// LFG dictionary Latin-German, their abbreviation lists and the sources'
// copyright files) and the catalogue Data/Cfg/DicNames.dat, then reads every
// dictionary back and checks its order and code page; and the Greek-English,
// Hebrew-English and Latin-German vocabulary files of Vokabeln/ used as
// dictionaries (the program folder's default styles must be there). Any failure stops with a
// message and a non-zero exit.
#include "DictBuild.h"
#include "DictSources.h"
#include "LexiconFiles.h"

#include "core/settings/ProgramData.h"
#include "dict/DictCatalogue.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <thread>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "make_dicts: %s\n", qPrintable(message));
    return 1;
}

bool CopyOver(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::copy(from, to);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool failed = false;
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler([&failed](const ShownDialog& d) {
        std::fprintf(stderr, "%s\n", qPrintable(d.text));
        failed = true;
    });
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args[0] != "--out") return Fail("usage: make_dicts --out <program folder>");
    const QString missing = MissingDictPackage();
    if (!missing.isEmpty()) return Fail(missing);
    const QString prg = QDir(args[1]).absolutePath() + "/";
    const QString dic = prg + "Data/Dic/", cfg = prg + "Data/Cfg/";
    if (!QDir().mkpath(dic) || !QDir().mkpath(cfg)) return Fail("cannot make " + dic);
    QElapsedTimer clock;
    clock.start();
    QString error;

    struct Made {
        QString file;
        int kind;
        std::vector<BuiltEntry> entries;
    };
    std::vector<Made> made(3);
    made[0].file = "trans-de-en.sgml";
    made[0].kind = 0;
    made[1].file = "trans-en-de.sgml";
    made[1].kind = 0;
    made[2].file = "freedict-la-de.lfg";
    made[2].kind = 1;
    // The two directions are read and sorted side by side.
    QString error1;
    bool ok1 = true;
    std::thread second([&] {
        ok1 = ReadTransList("/usr/share/trans/de-en", false, made[1].entries, error1);
        if (ok1) SortEntries(made[1].entries);
    });
    const bool ok0 = ReadTransList("/usr/share/trans/de-en", true, made[0].entries, error);
    if (ok0) SortEntries(made[0].entries);
    second.join();
    if (!ok0) return Fail(error);
    if (!ok1) return Fail(error1);
    std::printf("read and sorted trans-de-en: %.1f s\n", clock.elapsed() / 1000.0);
    std::vector<LatinArticle> latin;
    if (!ReadFreedictLatin("/usr/share/dictd/freedict-lat-deu.dict.dz", "/usr/share/dictd/freedict-lat-deu.index",
                           latin, error))
        return Fail(error);
    made[2].entries = LatinLfgEntries(latin);
    SortEntries(made[2].entries);
    for (Made& m : made) {
        if (!WriteDictFile(dic + m.file, m.entries, error)) return Fail(error);
        int count = 0;
        if (!CheckDictFile(dic + m.file, m.kind, count, error)) return Fail(error);
        std::printf("%s: %d entries, sorted, code page 1252 (%.1f s)\n", qPrintable(m.file), count,
                    clock.elapsed() / 1000.0);
        m.entries.clear();
    }

    // Abbreviation lists (authored) and the licences of the sources.
    const QString here = QStringLiteral(MAKE_DICTS_DIR "/abbrev/");
    for (const QString& f : QDir(here).entryList({"*.rtf"}, QDir::Files))
        if (!CopyOver(here + f, dic + f)) return Fail("cannot copy " + f);
    for (const DictSource& s : DictSources())
        if (!CopyOver(s.Copyright, dic + s.Package + ".copyright")) return Fail("cannot copy " + s.Copyright);

    std::vector<DictCatRec> rows = {
        {"trans-de-en.sgml", "trans-abk.rtf", QString::fromUtf8("Wörterbuch Deutsch -> Englisch"), "Deutsch",
         "Englisch", 0},
        {"trans-en-de.sgml", "trans-abk.rtf", QString::fromUtf8("Wörterbuch Englisch -> Deutsch"), "Englisch",
         "Deutsch", 0},
        {"freedict-la-de.lfg", "freedict-la-abk.rtf", QString::fromUtf8("Wörterbuch Latein -> Deutsch"), "Latein",
         "Deutsch", 1},
    };
    WriteDictCatalogue(cfg + "DicNames.dat", rows);

    // The vocabulary files used as dictionaries, made by the sample-file code.
    SetProgramFolder(prg);
    if (!BuildLexiconFiles(prg, latin, error) || failed) return Fail(error.isEmpty() ? "a lexicon failed" : error);
    std::printf("made in %.1f s\n", clock.elapsed() / 1000.0);
    return 0;
}
