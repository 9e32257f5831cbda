// "Alle übernehmen" over a text of English words against the shipped dictionaries,
// into an English-German vocabulary file: the real window, its text source filled
// by the paste button, the run started by a click and its question and result
// answered. The baseline does the same work in a plain loop: each different word
// of the text searched once with SearchDictFile in the English-German dictionary
// and, when found, its entry cut into suggestions, the preselected ones made into
// entries and written with EnterToVoc, by the take-over options the window reads.
// So both sides write the same rows, the dictionary's own texts; a check run
// before the timing compares them. Both sides start each run from an empty file.
// The words are headwords of the dictionary, each four times in the text; two of
// the 500 sample headwords give an entry with one side equal to an earlier one's,
// which the twin check of both sides counts as there already.
//
// The window searches the dictionaries selected on its tab "Wörterbücher"; the user
// selects the English-German one only, so both sides search the same dictionary
// (--all-dicts keeps every dictionary of the folder selected: the window then also
// searches the German-English one for each word, which the loop does not, and the
// rows are not compared).
//
// Both with the file open for writing and open read-only, as the main window keeps
// it: then the window opens it for writing for the run and read-only again at its
// end, and so does the loop around its words. Emptying the file before each run
// opens it for writing the same way on both sides.
//
// By default the 2,000-word text; --words=400 for a shorter run.
#include "RatioReporter.h"
#include "VocBenchFile.h"

#include "core/hooks/MainState.h"
#include "core/settings/OptKeys.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "dict/ChoiceList.h"
#include "dict/ChoiceSgml.h"
#include "dict/DictEntities.h"
#include "dict/DictFileSearch.h"
#include "dict/DictOptions.h"
#include "dict/EntryKeys.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/TakeOverWrite.h"
#include "dict/WritableVocFile.h"
#include "dict/frmDict.h"
#include "platform/Win1252.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocSchema.h"
#include "BuildPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <cstring>

namespace {

const QString kDicFile = QStringLiteral("trans-en-de.sgml");

// Headwords of plain lower-case letters, evenly spread over the dictionary.
QStringList SampleHeadwords(const QString& path, int count) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString text = DecodeCp1252(f.readAll());
    const DictEntryTags tags = DictTagsOf(0);
    QStringList all;
    for (qsizetype at = text.indexOf(tags.LemmaStart); at >= 0; at = text.indexOf(tags.EntryStart, at)) {
        const qsizetype ls = text.indexOf(tags.LemmaStart, at);
        const qsizetype gt = text.indexOf(QLatin1Char('>'), ls);
        const qsizetype le = text.indexOf(tags.LemmaEnd, gt);
        if (ls < 0 || gt < 0 || le < 0) break;
        const QString h = SgmlHeadword(text.mid(gt + 1, le - gt - 1));
        bool plain = h.size() >= 3;
        for (QChar c : h) plain = plain && c >= u'a' && c <= u'z';
        if (plain && (all.isEmpty() || all.last() != h)) all << h;
        at = le;
    }
    QStringList out;
    const qsizetype step = std::max<qsizetype>(1, all.size() / count);
    for (qsizetype i = 0; i < all.size() && out.size() < count; i += step) out << all[i];
    return out;
}

int WordCount(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--words=", 8) == 0) return std::max(4, std::atoi(argv[i] + 8));
    return 2000;
}

bool HasFlag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return true;
    return false;
}

int RowCount() {
    return CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc")).Value(0).asInteger();
}

// The texts of both languages of every row, in the order of their numbers.
QStringList RowTexts() {
    QStringList out;
    CurrentVocFile().Db.ReadRows(QStringLiteral("SELECT \"%1\", \"%2\" FROM %3 ORDER BY %4")
                                     .arg(CurrentVocFile().Opts().Str(Opt_LangName1),
                                          CurrentVocFile().Opts().Str(Opt_LangName2), kVocTable, gKeyField),
                                 {}, [&](const std::vector<DbValue>& row) {
                                     for (const DbValue& v : row) out << (v.isNull() ? QString() : v.asText());
                                 });
    return out;
}

// The suggestions preselected and the take-over options, as the window's
// option page reads them from the options.
ChoicePreselect PreselectOptions() {
    ChoicePreselect p;
    for (int k = 0; k < 2; ++k) {
        p.MeanSent[k] = CurrentSession().Opts.Bool(Opt_DictMeanSent0 + k);
        p.Group[k] = std::max(0, int(CurrentSession().Opts.Int(Opt_DictGroup0 + k)));
        p.Max[k] = std::max(0, int(CurrentSession().Opts.Int(Opt_DictMax0 + k)));
        p.Total[k] = QString::number(CurrentSession().Opts.Int(Opt_DictTotal0 + k));
    }
    return p;
}

TakeOverOptions TakeOptions() {
    TakeOverOptions o;
    o.PhraseSingle = CurrentSession().Opts.Bool(Opt_DictPhraseSingle);
    o.EnterAdd = CurrentSession().Opts.Bool(Opt_DictEnterAdd);
    o.EnterMedRef = CurrentSession().Opts.Bool(Opt_DictEnterMedRef);
    o.EnterMedFile = o.EnterMedRef && CurrentSession().Opts.Bool(Opt_DictEnterMedFileKey);
    return o;
}

// Each run starts from an empty file.
void EmptyFile() {
    const WritableVocFile writable(CurrentVocFile(), CurrentSelection());
    if (!writable.Writable()) bench::Fail("open for writing");
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc"), {});
    LoadMaxVocNr(CurrentVocFile());
}

// The file open for writing (mode 2) or read-only (mode 1).
void Reopen(OpenVocFile& file, const QString& path, int16_t mode) {
    CloseVocDB(false, file);
    if (OpenVocDB(file, path, mode == 2, CurrentSelection()) != kOpenOk) bench::Fail("open");
    file.Mode = mode;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("TakeAllBench");
    const int words = WordCount(argc, argv);
    const QString dic = QStringLiteral(GLOSSA_BUILT_DIC_DIR);
    const QStringList pool = SampleHeadwords(dic + kDicFile, words / 4);
    if (pool.size() < words / 4) {
        std::fprintf(stderr, "%s: no dictionary (build the target shipped_dicts)\n", qPrintable(dic + kDicFile));
        return 1;
    }
    QStringList textWords;
    for (int i = 0; i < words; ++i) textWords << pool[(i * 7) % pool.size()];

    // A program folder of its own with the shipped catalogue and an empty English-German file.
    QTemporaryDir dir;
    const QString prg = dir.path() + "/";
    bench::InitProgramFolder(prg);
    QDir().mkpath(Program().Paths.Cfg);
    if (!QFile::copy(dic + "../Cfg/DicNames.dat", Program().Paths.Cfg + "DicNames.dat")) bench::Fail("catalogue");
    AmendProgramData([&](ProgramData& d) { d.Paths.Dic = dic; });
    const QString folder = prg + "Vokabeln/Englisch/";
    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, QStringLiteral("Englisch.vt2"),
                QStringLiteral("Englisch"), QStringLiteral("Englisch"), QStringLiteral("Deutsch"));
    // The program's open file, as the file menu would hold it.
    OpenVocFile& file = CurrentVocFile();
    if (OpenVocDB(file, folder + "Englisch.vt2", true, CurrentSelection()) != kOpenOk) bench::Fail("open");
    file.Mode = 2;
    file.File.Folder = folder;
    file.File.Name = QStringLiteral("Englisch");
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Englisch"));
    CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
    CurrentSession().Opts.SetBool(Opt_DictShowEnterToVoc, true);
    CurrentSession().Opts.SetBool(81094, true);  // keywords preselected
    CurrentSession().Opts.SetInt(82044, 1);      // at most one per half
    CurrentSession().Opts.SetBool(81097, true);  // no entry twice

    frmDict& w = frmDict::Default();
    w.show();
    QApplication::setActiveWindow(&w);
    if (!HasFlag(argc, argv, "--all-dicts")) {
        // A click on each other selected dictionary takes it out of the search.
        w.tabDict->setCurrentIndex(1);
        QApplication::processEvents();
        for (int i = 0; i < w.lstDict->count(); ++i) {
            QListWidgetItem* item = w.lstDict->item(i);
            if (!item->isSelected() || item->text().contains(QStringLiteral("Englisch -> Deutsch"))) continue;
            w.lstDict->scrollToItem(item);
            QTest::mouseClick(w.lstDict->viewport(), Qt::LeftButton, {}, w.lstDict->visualItemRect(item).center());
        }
    }
    QStringList searched;
    for (int i = 0; i < w.lstDict->count(); ++i)
        if (w.lstDict->item(i)->isSelected()) searched << w.lstDict->item(i)->text().trimmed();
    std::printf("dictionaries searched by the window: %s\n", qPrintable(searched.join(QStringLiteral(", "))));
    w.tabDict->setCurrentIndex(2);
    QTest::mouseClick(w.chkTextSource, Qt::LeftButton, {}, QPoint(6, 11));
    QGuiApplication::clipboard()->setText(textWords.join(QStringLiteral(", ")) + ".");
    QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
    QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
    if (w.TextSourceWords().size() != words) bench::Fail("the text source does not hold the text");

    int windowRows = 0, loopRows = 0;
    auto window = [&] {
        EmptyFile();
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbYes);
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.TakeOver->cmdEnterToVocAll, Qt::LeftButton);
        if (DialogSeam::Shown().size() != 2) bench::Fail("the run did not end with its result");
        windowRows = RowCount();
        if (windowRows == 0) bench::Fail(qPrintable(DialogSeam::Shown()[1].text));
    };
    EnterToVocContext ctx;
    ctx.DictLang[0] = QStringLiteral("Englisch");
    ctx.DictLang[1] = QStringLiteral("Deutsch");
    ctx.NoTwins = CurrentSession().Opts.Bool(Opt_DictNoTwins);
    ctx.UserShortName = CurrentSession().User.ShortName;
    const ChoicePreselect preselect = PreselectOptions();
    const TakeOverOptions takeOptions = TakeOptions();
    // One set for all runs, as the window keeps its own: the separator the
    // dissection carries goes on from one entry to the next.
    ChoiceSet set;
    auto loop = [&] {
        EmptyFile();
        // Read-only: opened for writing once for the words, and read-only again after them.
        const WritableVocFile writable(CurrentVocFile(), CurrentSelection());
        QSet<QString> seen;
        for (const QString& word : textWords) {
            if (seen.contains(word)) continue;
            seen.insert(word);
            bool found = false;
            QString list, entry;
            int32_t pos = 0;
            SearchDictFile(dic, kDicFile, QString(), 0, true, word, false, found, 0, list, entry, pos);
            if (!found) continue;
            set.ClearEntry();
            ExtractSgmlChoices(set, DropFinalPeriod(entry, kDicFile), kDicFile);
            // The headword parts, a separator line, then the suggestions.
            const std::vector<bool> ticks = ChoiceTicks(set, 0, preselect);
            const auto heads = std::ptrdiff_t(set.HeadList.size());
            const std::vector<bool> headTicks(ticks.begin(), ticks.begin() + heads);
            const std::vector<bool> choiceTicks(ticks.begin() + heads + 1, ticks.end());
            for (int32_t g = 0; g < std::max(1, set.GroupCount); ++g)
                for (TakeText& t : EnterChoiceToVoc(set, headTicks, choiceTicks, g, takeOptions))
                    EnterToVoc(CurrentVocFile(), t, ctx);
        }
        loopRows = RowCount();
    };
    const QString path = folder + "Englisch.vt2";
    const bool sameDicts = !HasFlag(argc, argv, "--all-dicts");
    for (const int16_t mode : {int16_t(2), int16_t(1)}) {
        Reopen(file, path, mode);
        if (sameDicts) {
            // A check run of each side, untimed: both write the same rows.
            window();
            const QStringList windowTexts = RowTexts();
            loop();
            if (RowTexts() != windowTexts) bench::Fail("the loop does not write the rows the window writes");
        }
        const bench::RatioResult r = bench::Interleave(window, loop, 9, 0.05);
        if (CurrentVocFile().Mode != mode) bench::Fail("the file did not end in its mode");
        std::printf("%s: %d words, %lld different; rows written: window %d, loop %d\n",
                    mode == 2 ? "file writable" : "file read-only", words, qlonglong(pool.size()), windowRows,
                    loopRows);
        bench::PrintRatio(mode == 2 ? "Alle übernehmen (window)" : "Alle übernehmen (read-only)",
                          "search+EnterToVoc loop", words, "words", "word", r);
    }
    delete &w;
    CloseVocDB(true, CurrentVocFile());
    return 0;
}
