// Card and list layout files: written and read back byte for byte, old and
// out-of-range files refused with nothing taken over, names cleaned on save and
// looked up personal folder first.
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "platform/FsPath.h"
#include "core/settings/SettingsFileLoaders.h"
#include "print/ListLimits.h"
#include "print/PrcFile.h"
#include "print/PrlFile.h"
#include "render/presets/PresetLists.h"
#include "render/presets/PrintItems.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class PrintFileTest : public testing::Test {
protected:
    void SetUp() override {
        session_.User().PrcPath = prg_.file("Anwender/Test/Data/Prc/");
        session_.User().PrlPath = prg_.file("Anwender/Test/Data/Prl/");
    }
    TempProgramFolder prg_{false};
    TestSession session_;  // a user with the print folders of prg_, put back after the test
};

TEST_F(PrintFileTest, PrcRoundTripsByteForByte) {
    CardPrintSettings s;
    SetCardDefaults(s);
    s.FileDescription = QStringLiteral("Drei mal acht, \"klein\"");
    s.XDiv = QStringLiteral("3");
    s.YDiv = QStringLiteral("8");
    s.XBorder = QStringLiteral("5%");
    s.ExpMin = QStringLiteral("7 ");
    s.OnlyPrintable = false;
    s.LeaveBlankBox = true;
    s.UpsideDown = true;
    s.BackLine = 2;
    s.Formats[1].GapCont = 0;
    s.Formats[1].ShowSent = -1;
    const QString a = prg_.file("a.prc"), b = prg_.file("b.prc");
    WritePrcFile(a, s);
    CardPrintSettings r;
    QString problem;
    ASSERT_EQ(ReadPrcFile(a, r, problem), PresetLoad::Loaded) << problem.toStdString();
    EXPECT_EQ(r.YDiv, QStringLiteral("8"));
    EXPECT_TRUE(r.UpsideDown);
    EXPECT_TRUE(r.LeaveBlank());
    EXPECT_EQ(r.Formats[1].GapCont, 0);
    EXPECT_EQ(r.Formats[1].ShowSent, -1);
    WritePrcFile(b, r);
    EXPECT_EQ(Bytes(a), Bytes(b));
}

TEST_F(PrintFileTest, PrcRefusalsLeaveEverythingAsItWas) {
    CardPrintSettings good;
    SetCardDefaults(good);
    const QString path = prg_.file("x.prc");
    WritePrcFile(path, good);
    const QByteArray valid = Bytes(path);
    struct Case {
        const char* name;
        QByteArray bytes;
        PresetLoad expected;
    };
    QByteArray wideDiv = valid;
    wideDiv.replace("\"2\",\"4\"", "\"9\",\"4\"");
    QByteArray wideBorder = valid;
    wideBorder.replace("\"10%\",\"10%\"", "\"10%\",\"45%\"");
    const Case cases[] = {
        {"old header", QByteArray("43,20033\r\n") + valid.mid(valid.indexOf('\n') + 1), PresetLoad::OldFormat},
        {"nine columns", wideDiv, PresetLoad::Refused},
        {"border 45%", wideBorder, PresetLoad::Refused},
        {"short file", valid.left(valid.size() / 2), PresetLoad::Failed},
    };
    for (const Case& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        CardPrintSettings s;
        s.XDiv = QStringLiteral("5");
        s.Formats[0].MaxMean = 7;
        QString problem;
        EXPECT_EQ(ReadPrcFile(path, s, problem), c.expected) << c.name;
        EXPECT_EQ(s.XDiv, QStringLiteral("5")) << c.name;
        EXPECT_EQ(s.Formats[0].MaxMean, 7) << c.name;
    }
}

TEST_F(PrintFileTest, PrcOfVersion20018HasNoUpsideDownRecord) {
    CardPrintSettings s;
    SetCardDefaults(s);
    s.UpsideDown = true;
    const QString path = prg_.file("old.prc");
    WritePrcFile(path, s);
    QByteArray bytes = Bytes(path);
    bytes.replace("20000,20033", "20000,20018");
    bytes.chop(3);  // the last record "1\r\n"
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    CardPrintSettings r;
    r.UpsideDown = true;
    QString problem;
    ASSERT_EQ(ReadPrcFile(path, r, problem), PresetLoad::Loaded) << problem.toStdString();
    EXPECT_FALSE(r.UpsideDown);
}

TEST_F(PrintFileTest, PrlRoundTripsAndKeepsTheRow) {
    ListPrintSettings s;
    SetListDefaults(s, 1.2f);
    s.Cols = 2;
    s.Line = true;
    s.Between = QStringLiteral(".3 cm ");
    s.Row[2].OutSimple.GapCont = 1;
    s.Row[3].Cont = QStringLiteral("Nr. [Num]: [Sort]");
    const QString a = prg_.file("a.prl"), b = prg_.file("b.prl");
    WritePrlFile(a, s);
    ListPrintSettings r;
    SetListDefaults(r, 1);
    QString problem;
    ASSERT_EQ(ReadPrlFile(a, r, problem), PresetLoad::Loaded) << problem.toStdString();
    ASSERT_EQ(r.ElemCount(), 3);
    EXPECT_EQ(r.Cols, 2);
    EXPECT_TRUE(r.Line);
    EXPECT_FLOAT_EQ(r.Row[2].Border, 0.55f);
    EXPECT_EQ(r.Row[2].OutSimple.GapCont, 1);
    EXPECT_EQ(r.Row[3].Cont, QStringLiteral("Nr. [Num]: [Sort]"));
    EXPECT_EQ(r.ParaFact, QStringLiteral("1.2"));
    WritePrlFile(b, r);
    EXPECT_EQ(Bytes(a), Bytes(b));
}

TEST_F(PrintFileTest, PrlRefusals) {
    ListPrintSettings good;
    SetListDefaults(good, 1);
    const auto mutate = [&](auto change) {
        ListPrintSettings s = good;
        change(s);
        return s;
    };
    struct Case {
        const char* name;
        ListPrintSettings s;
        PresetLoad expected;
    };
    const Case cases[] = {
        {"no columns", mutate([](ListPrintSettings& s) { s.Cols = 0; }), PresetLoad::Refused},
        {"four columns", mutate([](ListPrintSettings& s) { s.Cols = 4; }), PresetLoad::Refused},
        {"falling borders", mutate([](ListPrintSettings& s) { s.Row[2].Border = 0.05f; }), PresetLoad::Refused},
        {"font size 2", mutate([](ListPrintSettings& s) { s.FontSize = QStringLiteral("2"); }), PresetLoad::Refused},
        {"21 elements", mutate([](ListPrintSettings& s) {
             s.Row.resize(22);
             for (int k = 1; k <= 21; ++k) s.Row[size_t(k)].Border = float(k) / 21;
         }),
         PresetLoad::Refused},
    };
    const QString path = prg_.file("bad.prl");
    for (const Case& c : cases) {
        WritePrlFile(path, c.s);
        ListPrintSettings r;
        SetListDefaults(r, 1);
        r.Between = QStringLiteral("0.7 cm");
        QString problem;
        EXPECT_EQ(ReadPrlFile(path, r, problem), c.expected) << c.name;
        EXPECT_FALSE(problem.isEmpty()) << c.name;
        EXPECT_EQ(r.Between, QStringLiteral("0.7 cm")) << c.name;
        EXPECT_EQ(r.ElemCount(), 3) << c.name;
    }
    QByteArray old = Bytes(path);
    old.replace("20000,20033", "40,20033");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(old);
    f.close();
    ListPrintSettings r;
    QString problem;
    EXPECT_EQ(ReadPrlFile(path, r, problem), PresetLoad::OldFormat);
}

// Whatever the windows let the learner set and save loads back: a smallest card
// size above the largest, list borders and distances up to what an A4 page leaves.
TEST_F(PrintFileTest, WhatTheWindowsSaveLoadsBack) {
    CardPrintSettings card;
    SetCardDefaults(card);
    card.ExpMin = QStringLiteral("20 ");
    card.ExpMax = QStringLiteral("10 ");
    WritePrcFile(prg_.file("gross.prc"), card);
    CardPrintSettings readCard;
    QString problem;
    EXPECT_EQ(ReadPrcFile(prg_.file("gross.prc"), readCard, problem), PresetLoad::Loaded) << problem.toStdString();
    EXPECT_EQ(readCard.ExpMin, QStringLiteral("20 "));

    const PageMetrics a4;  // no margins
    ListPrintSettings list;
    SetListDefaults(list, 1);
    list.Cols = 2;
    list.BrdLeft = list.BrdRight = QStringLiteral("1 cm ");
    list.BrdUp = QStringLiteral("27.7 cm ");
    list.BrdDown = QStringLiteral("0 cm ");
    const ListLimits l = ListBoxLimits(list, a4);
    EXPECT_NEAR(l.BrdUp.Hi, 27.7, 0.02);
    EXPECT_NEAR(l.Distance.Hi, 17.9, 0.05);  // 19 cm less half a cm for each column
    list.Distance = QStringLiteral("15 cm ");
    ListPrintSettings kept = list;
    EXPECT_FALSE(KeepListInLimits(kept, a4)) << "already inside the window's limits";
    WritePrlFile(prg_.file("weit.prl"), list);
    ListPrintSettings readList;
    EXPECT_EQ(ReadPrlFile(prg_.file("weit.prl"), readList, problem), PresetLoad::Loaded) << problem.toStdString();
    EXPECT_EQ(readList.BrdUp, QStringLiteral("27.7 cm "));
    EXPECT_EQ(CheckListRanges(readList), QString());

    // Read for a page or margins that leave less room, the values are kept in
    // the limits there, as leaving the boxes would.
    PageMetrics leftMargin = a4;
    leftMargin.Margins.Left = 1;
    ListPrintSettings narrow = readList;
    narrow.BrdLeft = QStringLiteral("0.5 cm ");
    narrow.BrdRight = QStringLiteral("19.5 cm ");
    EXPECT_TRUE(KeepListInLimits(narrow, leftMargin));
    EXPECT_EQ(narrow.BrdLeft, QStringLiteral("1 cm "));
    EXPECT_NEAR(BoxCm(narrow.BrdRight), 21.0 - 2 - 1, 0.11);
    EXPECT_EQ(narrow.BrdUp, QStringLiteral("27.7 cm "));
}

TEST_F(PrintFileTest, NamesAreCleanedAndLookedUpPersonalFirst) {
    EXPECT_EQ(PresetSaveName(QStringLiteral("Test.PRL"), QStringLiteral(".prl")), QStringLiteral("Test"));
    EXPECT_EQ(PresetSaveName(QStringLiteral("a:b*c"), QStringLiteral(".prc")), QStringLiteral("a b c"));
    EXPECT_EQ(PresetSaveName(QStringLiteral("???"), QStringLiteral(".prc")), QString());
    EXPECT_EQ(PresetSaveName(QString(50, 'n'), QStringLiteral(".prc")).size(), 40);
    EXPECT_EQ(PresetSaveName(QStringLiteral("../../etc/x"), QStringLiteral(".prc")), QStringLiteral("..-..-etc-x"));

    prg_.write("Data/Prc/Gemeinsam.prc", "shared");
    EXPECT_EQ(PresetReadPath(session_.User(), 1, QStringLiteral("Gemeinsam")), prg_.file("Data/Prc/Gemeinsam.prc"));
    prg_.write("Anwender/Test/Data/Prc/Gemeinsam.prc", "mine");
    EXPECT_EQ(
        PresetReadPath(session_.User(), 1, QStringLiteral("Gemeinsam") + QChar(160) + QStringLiteral("(Standard)")),
        session_.User().PrcPath + QStringLiteral("Gemeinsam.prc"));
    EXPECT_EQ(PresetReadPath(session_.User(), 1, QStringLiteral("../Prc/Gemeinsam")), QString());
    EXPECT_EQ(PresetReadPath(session_.User(), 1, QStringLiteral("Fehlt")), QString());
}

TEST_F(PrintFileTest, ShippedPresetsLoad) {
    const QDir prc(ShippedDataDir() + "Data/Prc"), prl(ShippedDataDir() + "Data/Prl");
    const QStringList cards = prc.entryList({QStringLiteral("*.prc")}),
                      lists = prl.entryList({QStringLiteral("*.prl")});
    EXPECT_GE(cards.size(), 2);
    EXPECT_GE(lists.size(), 2);
    for (const QString& name : cards) {
        CardPrintSettings s;
        QString problem;
        EXPECT_EQ(ReadPrcFile(prc.filePath(name), s, problem), PresetLoad::Loaded)
            << name.toStdString() << problem.toStdString();
        EXPECT_FALSE(s.FileDescription.isEmpty()) << name.toStdString();
        // Written again, the file is the same.
        WritePrcFile(prg_.file("again.prc"), s);
        EXPECT_EQ(Bytes(prg_.file("again.prc")), Bytes(prc.filePath(name))) << name.toStdString();
    }
    for (const QString& name : lists) {
        ListPrintSettings s;
        SetListDefaults(s, 1);
        QString problem;
        EXPECT_EQ(ReadPrlFile(prl.filePath(name), s, problem), PresetLoad::Loaded)
            << name.toStdString() << problem.toStdString();
        WritePrlFile(prg_.file("again.prl"), s);
        EXPECT_EQ(Bytes(prg_.file("again.prl")), Bytes(prl.filePath(name))) << name.toStdString();
    }
}

}  // namespace
