// Print items: the stored fields, the layout template and the summary line.
#include "core/files/SeqFile.h"
#include "render/presets/PrintItems.h"
#include "support/KeptValue.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

PrintItemRec Item(bool words, int16_t maxWords, bool sents, int16_t maxSents, int16_t gapCont, int16_t gapStyle,
                  bool media, int16_t medStyle, std::array<bool, 4> add) {
    PrintItemRec p;
    p.ShowMean = words ? -1 : 0;
    p.MaxMean = maxWords;
    p.ShowSent = sents ? -1 : 0;
    p.MaxSent = maxSents;
    p.GapCont = gapCont;
    p.GapStyle = gapStyle;
    p.ShowMed = media ? -1 : 0;
    p.MedStyle = medStyle;
    for (int i = 0; i < 4; ++i) p.ShowAdd[size_t(i)] = add[size_t(i)] ? -1 : 0;
    return p;
}

// The program's print items as the test found them, put back when it ends.
class PrintItems : public testing::Test {
protected:
    KeptValue<std::vector<PrintItemRec>> items_{gPrintItems};
};

}  // namespace

TEST_F(PrintItems, GrowKeepsItems) {
    items_->assign(1, {});
    (*items_)[0].MaxMean = 7;
    GrowPrintItems(4);
    ASSERT_EQ(items_->size(), 5u);
    EXPECT_EQ((*items_)[0].MaxMean, 7);
    GrowPrintItems(2);
    EXPECT_EQ(items_->size(), 5u);
}

TEST_F(PrintItems, TemplatesFollowTheChosenParts) {
    const QString addSection = "<+><a> (<b>; <c>)<p>01<a>= <=><b><=><c><e><rig>1-999<p>01<a><=><b><=><c><e><inf>1-999";
    struct Case {
        PrintItemRec item;
        QString want;
    };
    const Case cases[] = {
        {Item(true, 0, true, 2, 0, 1, false, 0, {true, true, false, true}),
         "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999<p>01<a><=><b><=><c><e><phr>1-2" + addSection + addSection +
             addSection + "<+><+>1101<a><b><+>010110"},
        {Item(false, 0, false, 0, 2, 3, true, 2, {true, true, true, true}), ""},
        {Item(true, 3, false, 0, 2, 3, true, 1, {false, true, false, false}),
         "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-3<+><+><+>"
         "<+><a><b><c> <p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt><p>01<a><c><e><pho><p>01<a><c><e><aud>"
         "<+>1123<a><b><+>111110"},
        {Item(true, 0, false, 0, 7, -1, true, 4, {true, false, true, false}),
         "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999" +
             QString("<+><a> (<b>; <c>)<p>01<a>nicht: <=><b><=><c><e><wro>1-999").repeated(3) +
             "<+><a> [<b>; <c>]<p>01<a><b>, <c><e><pic><p>01<a><b>, <c><e><vid><p>01<a><b>, <c><e><txt>"
             "<p>01<a><b>, <c><e><pho><p>01<a><b>, <c><e><aud><+>11<a><b><+>114110"},
    };
    items_->assign(1, {});
    for (const Case& c : cases) {
        (*items_)[0] = c.item;
        EXPECT_EQ(MakePrintItemTemplate(0), c.want);
    }
}

TEST_F(PrintItems, SummaryNamesTheChosenParts) {
    struct Case {
        PrintItemRec item;
        QString want;
    };
    const Case cases[] = {
        {Item(true, 0, true, 3, 0, 0, true, 1, {true, true, false, true}),
         "Alle Stichwörter, maximal 3 Sätze; Lücken unmarkiert zum Ausfüllen. Media-Verweise als Symbole; "
         "Zusatzinformationen: richtige Alternativen, Info-Texte. "},
        {Item(false, 0, false, 0, 0, 0, false, 0, {}), "Lücken unmarkiert zum Ausfüllen. "},
        {Item(true, 2, false, 0, 2, 3, false, 0, {}),
         "Maximal 2 Stichwörter; Lücken als graue Blöcke mit eingetragenem Text. "},
        {Item(true, 1, true, 1, 1, 1, true, 0, {true, false, false, false}),
         "Maximal 1 Stichwort, maximal 1 Satz; Lücken als Unterstriche mit Vorgabetext. Media-Verweise als kleine "
         "Symbole"},
        {Item(false, 0, true, 0, 9, 9, false, 0, {false, true, true, true}), "Alle Sätze; Lücken . "},
    };
    items_->assign(1, {});
    for (const Case& c : cases) {
        (*items_)[0] = c.item;
        CalcOutSimpleCapt(0);
        EXPECT_EQ((*items_)[0].Capt, c.want);
    }
}

TEST_F(PrintItems, WrittenItemsReadBackAndKeepTheAdditionalSwitch) {
    QTemporaryDir dir;
    const QString path = dir.filePath("karten.prc");
    items_->assign(3, {});
    (*items_)[1] = Item(true, 4, false, 2, 2, 3, true, 3, {true, false, true, true});
    {
        SeqWriter out;
        out.Open(path);
        WritePrintItem(out, 1);
        out.Close();
    }
    (*items_)[2].ShowAdd[0] = 0;
    SeqReader in;
    in.Open(path);
    ReadPrintItem(in, 2);
    const PrintItemRec& r = (*items_)[2];
    EXPECT_EQ(r.ShowMean, -1);
    EXPECT_EQ(r.MaxMean, 4);
    EXPECT_EQ(r.ShowSent, 0);
    EXPECT_EQ(r.MaxSent, 2);
    EXPECT_EQ(r.GapCont, 2);
    EXPECT_EQ(r.GapStyle, 3);
    EXPECT_EQ(r.ShowMed, -1);
    EXPECT_EQ(r.MedStyle, 3);
    EXPECT_EQ(r.ShowAdd, (std::array<int16_t, 4>{0, 0, -1, -1}));
    EXPECT_FALSE(r.Capt.isEmpty());
    // A file that ends early keeps what was read and leaves the summary alone.
    SeqReader shortFile;
    shortFile.OpenBytes("0\r\n5\r\n");
    (*items_)[2].Capt = "alt";
    ReadPrintItem(shortFile, 2);
    EXPECT_EQ((*items_)[2].ShowMean, 0);
    EXPECT_EQ((*items_)[2].MaxMean, 5);
    EXPECT_EQ((*items_)[2].ShowSent, 0);
    EXPECT_EQ((*items_)[2].Capt, "alt");
}
