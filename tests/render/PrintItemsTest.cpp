// Print items: the stored fields, the layout template and the summary line.
#include "core/files/SeqFile.h"
#include "render/presets/PrintItems.h"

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

}  // namespace

TEST(PrintItems, TemplatesFollowTheChosenParts) {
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
    for (const Case& c : cases) EXPECT_EQ(MakePrintItemTemplate(c.item), c.want);
}

TEST(PrintItems, SummaryNamesTheChosenParts) {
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
    for (const Case& c : cases) {
        PrintItemRec item = c.item;
        CalcOutSimpleCapt(item);
        EXPECT_EQ(item.Capt, c.want);
    }
}

TEST(PrintItems, WrittenItemsReadBackAndKeepTheAdditionalSwitch) {
    QTemporaryDir dir;
    const QString path = dir.filePath("karten.prc");
    {
        SeqWriter out;
        out.Open(path);
        WritePrintItem(out, Item(true, 4, false, 2, 2, 3, true, 3, {true, false, true, true}));
        out.Close();
    }
    PrintItemRec r;
    r.ShowAdd[0] = 0;
    SeqReader in;
    in.Open(path);
    ReadPrintItem(in, r);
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
    r.Capt = "alt";
    ReadPrintItem(shortFile, r);
    EXPECT_EQ(r.ShowMean, 0);
    EXPECT_EQ(r.MaxMean, 5);
    EXPECT_EQ(r.ShowSent, 0);
    EXPECT_EQ(r.Capt, "alt");
}
