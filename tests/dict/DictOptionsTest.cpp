// The texts the dictionary window keeps per language folder: order and selection
// of its list, and the search font.
#include "dict/DictOptions.h"

#include <gtest/gtest.h>

namespace {

const QString R(QChar(1)), I(QChar(0));

TEST(DictOptions, FolderRecordsAreReplacedNotGrown) {
    QString text;
    text = SaveFolderRecord(text, "Latein", {"A", "B"});
    EXPECT_EQ(text, R + "LATEIN" + I + "A" + I + "B" + I + R);
    text = SaveFolderRecord(text, "", {"X"});
    EXPECT_EQ(ReadFolderRecord(text, "latein"), QStringList({"A", "B"}));
    EXPECT_EQ(ReadFolderRecord(text, ""), QStringList({"X"}));
    const QString once = text;
    for (int i = 0; i < 3; ++i) text = SaveFolderRecord(text, "Latein", {"A", "B"});
    // Saving the same lists again keeps the text's length; the folder moves to the end.
    EXPECT_EQ(text.size(), once.size());
    EXPECT_EQ(text, R + I + "X" + I + R + "LATEIN" + I + "A" + I + "B" + I + R);
    text = SaveFolderRecord(text, "Latein", {});
    EXPECT_TRUE(ReadFolderRecord(text, "Latein").isEmpty());
    EXPECT_EQ(ReadFolderRecord(text, ""), QStringList({"X"}));
    EXPECT_TRUE(ReadFolderRecord(text, "Griechisch").isEmpty());
    // A folder whose name ends another's keeps its own record.
    text = SaveFolderRecord(text, "Altlatein", {"C"});
    EXPECT_EQ(ReadFolderRecord(text, "Latein"), QStringList());
    EXPECT_EQ(ReadFolderRecord(text, "Altlatein"), QStringList({"C"}));
}

TEST(DictOptions, FolderFontGetKeepsOneEntryPerFolderAtTheEnd) {
    struct Case {
        QString before, folder;
        FolderFont font;
        QString after;
    };
    const Case cases[] = {
        {"", "Latein", {"Times New Roman", 0, false}, "/Latein:Times New Roman:0:0/"},
        {"/Latein:Arial:0:1/Griechisch:Bwgrkl:0:1/",
         "Latein",
         {"Times New Roman", 0, false},
         "/Griechisch:Bwgrkl:0:1/Latein:Times New Roman:0:0/"},
        {"/Griechisch:Bwgrkl:0:1/Latein:Arial:0:1",
         "Latein",
         {"Times New Roman", 0, false},
         "/Griechisch:Bwgrkl:0:1/Latein:Times New Roman:0:0/"},
        {"/Altgriechisch:Bwgrkl:0:1/",
         "Griechisch",
         {"Bwgrkl", 161, true},
         "/Altgriechisch:Bwgrkl:0:1/Griechisch:Bwgrkl:161:1/"},
    };
    for (const Case& c : cases) EXPECT_EQ(FolderFontGet(c.before, c.folder, c.font), c.after) << c.before.toStdString();

    FolderFont f;
    const QString list = "/Altgriechisch:Bwgrkl:0:1/Griechisch:Arial:161:0/";
    ASSERT_TRUE(ReadFolderFont(list, "Griechisch", f));
    EXPECT_EQ(f.Font, "Arial");
    EXPECT_EQ(f.CharSet, 161);
    EXPECT_FALSE(f.RtfSearch);
    EXPECT_FALSE(ReadFolderFont(list, "griechisch", f));
    EXPECT_EQ(DefaultFolderFont("Hebräisch", 0).Font, "Bwhebb");
    EXPECT_EQ(DefaultFolderFont("Griechisch", 0).Font, "Bwgrkl");
    EXPECT_FALSE(DefaultFolderFont("Latein", 0).RtfSearch);
}

TEST(DictOptions, ListOrderSavedFirstThenGermanWithoutCase) {
    const QChar nb(160);
    const QStringList present = {nb + QString("zebra"), nb + QString("Äpfel"), nb + QString("apfel"),
                                 nb + QString("Birne"), nb + QString("Zug")};
    EXPECT_EQ(OrderDictList(present, {}),
              QStringList({nb + QString("apfel"), nb + QString("Äpfel"), nb + QString("Birne"), nb + QString("zebra"),
                           nb + QString("Zug")}));
    EXPECT_EQ(OrderDictList(present, {nb + QString("Zug"), nb + QString("weg"), nb + QString("Birne")}),
              QStringList({nb + QString("Zug"), nb + QString("Birne"), nb + QString("apfel"), nb + QString("Äpfel"),
                           nb + QString("zebra")}));
}

}  // namespace
