// The index of a vocabulary file: the bytes of a small index, the keys taken from
// an entry, the sort network, the check of an existing index, stopping a build, and
// indexes that come from outside (damaged files, unsafe file ids).
#include "dict/DictIndexFixture.h"
#include "dict/IndexFile.h"
#include "dict/IndexSearch.h"

#include "core/settings/ProgramData.h"
#include "core/text/TextHelpers.h"
#include "platform/Win1252.h"
#include "support/HostileFiles.h"
#include "render/RtfWriter.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QWidget>

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <random>

namespace {

QByteArray Le(std::initializer_list<int> bytes) {
    QByteArray out;
    for (int b : bytes) out += char(b);
    return out;
}

TEST_F(DictIndexFixture, OneEntryHausGivesTheDocumentedBytes) {
    MakeDictFile({{"Haus"}}, "Haus-Test");
    ASSERT_EQ(Index(), kIdxOk);
    EXPECT_TRUE(info_.IdxPath.endsWith("Data/Idx/Haus-Test.idx"));
    const QByteArray expected =
        LongToStr4(20000) + LongToStr4(20033) + LongToStr4(39000) + LongToStr4(3600) + QByteArray(16, '\0') +
        // part 1: widths 1/1/1, one record, keys at 81, records at 85, character set 0
        Le({1, 1, 1}) + LongToStr4(1) + LongToStr4(81) + LongToStr4(85) + Le({0}) + QByteArray(8, '\0') +
        // part 2: the key "x" at 91, records at 92
        Le({1, 1, 1}) + LongToStr4(1) + LongToStr4(91) + LongToStr4(92) + Le({0}) + QByteArray(8, '\0') + "Haus" +
        Le({0, 0, 0}) + Le({0, 4, 1}) + "x" + Le({0, 0, 0}) + Le({0, 1, 1});
    EXPECT_EQ(IndexBytes().toHex(' '), expected.toHex(' '));
}

TEST_F(DictIndexFixture, KeysOfAnEntry) {
    struct Case {
        QString markup;
        QStringList keys;  // in the order taken
        QString keyArea;
    };
    const Case cases[] = {
        // word and form lines give keys; remark lines and phrases none
        {"<ent><wrd><lin>Haus</lin><lin.f><sep>, </sep>Hause</lin><lin.c>Anm</lin></wrd>"
         "<phr><lin>das Haus</lin></phr></ent>",
         {"Haus", "Hause"},
         "HausHause"},
        // a second identical key of the entry is dropped
        {"<ent><wrd><lin>Tor</lin><lin>Tor</lin></wrd></ent>", {"Tor"}, "Tor"},
        // a key inside bytes the entry wrote points there; the other order writes both
        {"<ent><wrd><lin>Hausboot</lin><lin>Haus</lin></wrd></ent>", {"Hausboot", "Haus"}, "Hausboot"},
        {"<ent><wrd><lin>Haus</lin><lin>Hausboot</lin></wrd></ent>", {"Haus", "Hausboot"}, "HausHausboot"},
        // media parts go; right answers of the extra part are keys, not those marked with "~"
        {"<ent><wrd><lin>amo<med><aud>a.wav</aud></med><add><rig>amare</rig><rig><sep>~</sep>x</rig>"
         "<puz>AMO</puz></add></lin></wrd></ent>",
         {"amo", "amare", "AMO"},
         "amoamareAMO"},
        // a key of 200 characters is cut to 127
        {"<ent><wrd><lin>" + QString(200, 'k') + "</lin></wrd></ent>", {QString(127, 'k')}, QString(127, 'k')},
    };
    for (const Case& c : cases) {
        IdxPartBuild build;
        build.StartRow();
        IndexEntryKeys(c.markup, 0, 7, 1, build);
        QStringList keys;
        for (size_t i = 1; i < build.Keys.size(); ++i) {
            const IdxKeyRec& k = build.Keys[i];
            EXPECT_EQ(k.EntryNr, 7);
            keys << DecodeCp1252(build.KeyArea.mid(k.KeyOffset, k.KeyLen));
        }
        EXPECT_EQ(keys, c.keys) << c.markup.toStdString();
        EXPECT_EQ(DecodeCp1252(build.KeyArea), c.keyArea) << c.markup.toStdString();
    }
}

TEST(BlockExchangeSort, StepCountsAndOrderMatchAStableSort) {
    const std::pair<int, int64_t> steps[] = {{0, 0}, {1, 0}, {2, 1}, {3, 4}, {8, 31}, {100, 2122}};
    for (auto [n, count] : steps) EXPECT_EQ(BlockSortSteps(n), count) << n;

    std::mt19937 gen(7);
    const char* words[] = {"Baum", "baum", "Apfel", "apfel", "Äpfel", "Zug", "zug", "Ölung", "a", "ab", "B"};
    for (int n : {0, 1, 2, 3, 7, 8, 9, 100, 1000}) {
        std::vector<IdxKeyRec> keys(1);
        QByteArray area;
        for (int i = 1; i <= n; ++i) {
            const QByteArray w = EncodeCp1252(QString::fromUtf8(words[gen() % 11]));
            keys.push_back({int32_t(gen() % 50), int32_t(area.size()), uint8_t(w.size()), 0});
            area += w;
        }
        ASSERT_TRUE(BlockExchangeSort(keys, n, area, kCompareNoCase));
        std::vector<int32_t> expected(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) expected[size_t(i)] = i + 1;
        auto key = [&](int32_t k) { return area.mid(keys[size_t(k)].KeyOffset, keys[size_t(k)].KeyLen); };
        std::stable_sort(expected.begin(), expected.end(), [&](int32_t a, int32_t b) {
            const int c = IndexKeyCompare(key(a), key(b), kCompareNoCase);
            return c < 0 || (c == 0 && keys[size_t(a)].EntryNr < keys[size_t(b)].EntryNr);
        });
        for (int j = 1; j <= n; ++j) {
            const int32_t got = keys[size_t(j)].Link, want = expected[size_t(j - 1)];
            EXPECT_EQ(IndexKeyFold(key(got)), IndexKeyFold(key(want))) << n << " at " << j;
            EXPECT_EQ(keys[size_t(got)].EntryNr, keys[size_t(want)].EntryNr) << n << " at " << j;
        }
    }
}

TEST_F(DictIndexFixture, CheckFollowsTheChangeStampAndTheVersion) {
    MakeDictFile({{"Haus"}, {"Baum"}});
    ASSERT_EQ(Index(), kIdxOk);
    EXPECT_EQ(Index(), kIdxOk);  // current: only checked
    CurrentVocFile().Opts().SetLong(Opt_ChangeTime, 3601);
    SaveProp(CurrentVocFile());
    EXPECT_EQ(Index(false, false), kIdxOutOfDate);
    EXPECT_FALSE(info_.Damaged);  // older, not damaged: the learner is asked
    CurrentVocFile().Opts().SetLong(Opt_ChangeTime, 3600);
    SaveProp(CurrentVocFile());
    EXPECT_EQ(Index(false, false), kIdxOk);
    // an index of an old build
    QByteArray bytes = IndexBytes();
    bytes.replace(4, 4, LongToStr4(20027));
    QFile f(info_.IdxPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_EQ(Index(false, false), kIdxOutOfDate);
    EXPECT_EQ(Index(true), kIdxOk);
    EXPECT_EQ(Index(false, false), kIdxOk);
    // no index and no wish to create one
    QFile::remove(info_.IdxPath);
    EXPECT_EQ(Index(false, false), kIdxMissing);
    EXPECT_FALSE(QFile::exists(info_.IdxPath));
}

TEST_F(DictIndexFixture, StopLeavesNoIndexAndTheStylesAsTheyWere) {
    std::vector<QStringList> rows;
    for (int i = 0; i < 250; ++i) rows.push_back({QString("wort%1").arg(i)});
    MakeDictFile(rows);
    const QString styleName = keptStyles_->Styles[1].StyleName;
    const int32_t count = keptStyles_->Count;
    keptStyles_[1].StyleName = "vor dem Bau";
    const int32_t rc = IndexCreate(CurrentVocFile().Db, Program().Paths.Idx, true, false, nullptr, info_, &indexStop_,
                                   [this] { indexStop_ = true; });
    EXPECT_EQ(rc, kIdxStopped);
    EXPECT_FALSE(QFile::exists(info_.IdxPath));
    EXPECT_TRUE(QDir(Program().Paths.Idx).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(keptStyles_->Styles[1].StyleName, "vor dem Bau");
    EXPECT_EQ(keptStyles_->Count, count);
    keptStyles_[1].StyleName = styleName;
}

TEST_F(DictIndexFixture, DamagedIndexIsOutOfDateAndSearchedWithoutACrash) {
    MakeDictFile({{"Apfel"}, {"Baum"}, {"Dach"}}, "Planted");
    ASSERT_EQ(Index(), kIdxOk);
    const QByteArray good = IndexBytes();
    struct Damage {
        const char* what;
        std::function<void(QByteArray&)> apply;
    };
    const Damage damages[] = {
        {"key offsets past the end",
         [](QByteArray& b) {
             const int recPos = BytesToLong(b.constData() + 32 + 11, 4);
             for (int j = 1; j <= 3; ++j) b[recPos - 1 + j * 3] = char(0xF0);
         }},
        {"a record count past the end", [](QByteArray& b) { b.replace(32 + 3, 4, LongToStr4(0x7FFFFFF0)); }},
        {"widths of 9 bytes", [](QByteArray& b) { b[32] = char(9); }},
        {"a key area before the head", [](QByteArray& b) { b.replace(32 + 7, 4, LongToStr4(-5)); }},
        {"cut short", [](QByteArray& b) { b.truncate(60); }},
        {"keys out of order",
         [](QByteArray& b) {
             // records 1 and 3 of part 1 change places: "Dach" before "Apfel"
             const int recPos = BytesToLong(b.constData() + 32 + 11, 4);
             const QByteArray first = b.mid(recPos - 1 + 3, 3);
             b.replace(recPos - 1 + 3, 3, b.mid(recPos - 1 + 9, 3));
             b.replace(recPos - 1 + 9, 3, first);
         }},
    };
    for (const Damage& d : damages) {
        QByteArray bad = good;
        d.apply(bad);
        QFile f(info_.IdxPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bad);
        f.close();
        for (const char* term : {"Apfel", "Baum", "Zebra", ""}) IndexSearch(info_.IdxPath, 1, term, false);
        // A damaged index, heads or records, is out of date and said to be damaged.
        EXPECT_EQ(Index(false, false), kIdxOutOfDate) << d.what;
        EXPECT_TRUE(info_.Damaged) << d.what;
    }
    EXPECT_EQ(Index(true), kIdxOk);
    EXPECT_EQ(IndexSearch(info_.IdxPath, 1, "Baum", false), QString("=1/2/2/Baum") + QChar(0));
}

// Things planted in the index's place: a pipe is never waited on, a link to an
// endless device is never read, a link to a file is neither read nor written
// through; each counts as out of date, and a build puts a real index in its place.
TEST_F(DictIndexFixture, APipeOrALinkInTheIndexsPlaceIsNeverReadOrWrittenThrough) {
    MakeDictFile({{"Haus"}, {"Baum"}}, "Planted");
    ASSERT_EQ(Index(), kIdxOk);
    const QByteArray good = IndexBytes();
    const QString outside = prg_.file("outside.dat");
    struct Plant {
        const char* what;
        std::function<bool(const QString&)> make;
    };
    const Plant plants[] = {
        {"a pipe", [](const QString& p) { return MakePipe(p); }},
        {"a link to an endless device", [](const QString& p) { return QFile::link("/dev/zero", p); }},
        {"a link to a file",
         [&](const QString& p) {
             QFile f(outside);
             return f.open(QIODevice::WriteOnly) && f.write("other") == 5 && (f.close(), QFile::link(outside, p));
         }},
        {"a dangling link", [&](const QString& p) { return QFile::link(outside, p); }},
    };
    for (const Plant& plant : plants) {
        SCOPED_TRACE(plant.what);
        QFile::remove(outside);
        QFile::remove(info_.IdxPath);
        ASSERT_TRUE(plant.make(info_.IdxPath));
        int32_t rc = kIdxOk;
        EXPECT_TRUE(FinishesWithoutWaitingOn(info_.IdxPath, [&] { rc = Index(false, false); }));
        EXPECT_EQ(rc, kIdxOutOfDate);
        EXPECT_EQ(IndexSearch(info_.IdxPath, 1, "Baum", false), "");
        ASSERT_EQ(Index(true), kIdxOk);
        EXPECT_FALSE(QFileInfo(info_.IdxPath).isSymLink());
        EXPECT_TRUE(QFileInfo(info_.IdxPath).isFile());
        EXPECT_EQ(IndexBytes(), good);
        QFile o(outside);
        if (QString(plant.what) == "a dangling link") {
            EXPECT_FALSE(o.exists());
        } else if (o.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(o.readAll(), "other");
        }
    }
}

TEST_F(DictIndexFixture, FileIdThatIsNoPlainNameGivesAHashedNameInTheIndexFolder) {
    int n = 0;
    for (const QString id : {"../../evil", "a/b", "..", "C:x", ""}) {
        MakeDictFile({{"Haus"}}, id, QString("Datei%1.vt2").arg(++n));
        ASSERT_EQ(Index(true), kIdxOk) << id.toStdString();
        EXPECT_EQ(QFileInfo(info_.IdxPath).absolutePath(), QFileInfo(Program().Paths.Idx).absolutePath())
            << id.toStdString();
        EXPECT_TRUE(QFileInfo(info_.IdxPath).fileName().startsWith("H")) << id.toStdString();
        EXPECT_TRUE(IndexSearch(info_.IdxPath, 1, "Haus", false).startsWith("=1/1/1/Haus"));
        CloseVocDB(true, CurrentVocFile());
    }
    EXPECT_FALSE(QFile::exists(prg_.file("evil.idx")));
    EXPECT_FALSE(QFile::exists(prg_.file("Data/evil.idx")));
    EXPECT_EQ(QDir(Program().Paths.Idx).entryList(QDir::Files).size(), 5);
}

}  // namespace

namespace {

// A window that draws an entry of the learner's file whenever it is painted.
class LearnerEntryView : public QWidget {
public:
    QStringList Drawn;
    bool Recording = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QString sep;
        if (Recording)
            Drawn << MarkupToRtf(QStringLiteral("amo <sty x>amas"), 0, 0, false, 0, false, sep, ProgramStyles());
    }
};

}  // namespace

// The index of another file is built with that file's styles while the windows
// repaint: a window painted meanwhile still draws the learner's file in its own
// styles, and the program's style table is the learner's after the build.
TEST_F(DictIndexFixture, AWindowRepaintedDuringABuildDrawsTheLearnersStyles) {
    // the file indexed has the default styles; the learner's own differ
    std::vector<QStringList> halves;
    for (int i = 0; i < 150; ++i) halves.push_back({QStringLiteral("verbum%1").arg(i)});
    MakeDictFile(halves);
    // The fixture puts the program's style table back.
    StyleTable& styles = ProgramStyles();
    styles.Grow(3);
    styles.Styles[1].FontName = QStringLiteral("Courier New");
    styles.Styles[2] = styles.Styles[1];
    styles.Styles[2].Shortcut = QStringLiteral("x");
    styles.Styles[2].FontName = QStringLiteral("Liberation Serif");
    styles.Styles[2].Bold = true;
    styles.Count = std::max(styles.Count, 2);
    styles.Add1 = std::max<int16_t>(styles.Add1, 3);
    const std::vector<StyleRec> learner = ProgramStyles().Styles;
    QString sep;
    const QString expected =
        MarkupToRtf(QStringLiteral("amo <sty x>amas"), 0, 0, false, 0, false, sep, ProgramStyles());
    ASSERT_TRUE(expected.contains("Liberation Serif")) << expected.toStdString();

    LearnerEntryView view;
    view.resize(200, 100);
    view.show();
    QApplication::processEvents();
    view.Recording = true;
    const int32_t rc = IndexCreate(CurrentVocFile().Db, Program().Paths.Idx, true, true, nullptr, info_, nullptr,
                                   [&view] { view.update(); });
    ASSERT_EQ(rc, kIdxOk);
    // painted while the build ran, in the learner's styles
    ASSERT_FALSE(view.Drawn.isEmpty());
    for (const QString& rtf : view.Drawn) EXPECT_EQ(rtf, expected);
    ASSERT_EQ(ProgramStyles().Styles.size(), learner.size());
    for (size_t i = 1; i < learner.size(); ++i) EXPECT_EQ(ProgramStyles().Styles[i].FontName, learner[i].FontName) << i;
}
