#include "vocdb/ResultParts.h"

#include "core/settings/OptKeys.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/TestStyles.h"

#include <QLabel>

namespace {

class ResultParts : public EntryModelTest {
protected:
    QList<int32_t> Counts(int box) const {
        const ResultBox& b = boxes.Results[box];
        return QList<int32_t>(b.Count.begin(), b.Count.end());
    }
    QStringList Files(int box, int layer) const {
        QStringList out;
        for (int k = 0; k < kMediaKinds; ++k) out << boxes.Media[box].File[k][layer];
        return out;
    }
    PartBoxes boxes;  // the boxes the test splits into
};

TEST_F(ResultParts, SplitAndAddEmptyParts) {
    TestStyleTable styles({{"0", "Arial"}, {"x", "Arial"}, {"h", "bwhebb"}});
    CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, 3);
    CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, 177);
    ParseVocText(parsed, 1,
                 "<ent><wrd><lin>a<add><rig>Heim</rig>x<rig><sep>/</sep>Zuhause</rig>"
                 "<inf>alt</inf><wro>open</add></lin></wrd></ent>",
                 false, "");
    ParseGapResults(boxes, parsed, 1, 1, 1, false);
    EXPECT_EQ(Counts(1), QList<int32_t>({0, 2, 0, 1, 0}));
    EXPECT_EQ(boxes.Results[1].Total, 3);
    EXPECT_EQ(boxes.Results[1].Parts[1][2].Text, "<sep>/</sep>Zuhause");
    EXPECT_EQ(boxes.Results[1].Parts[1][1].MediaText, "<med></med>");

    ParseGapResults(boxes, parsed, 1, 1, 1, true);
    const ResultBox& b = boxes.Results[1];
    EXPECT_EQ(Counts(1), QList<int32_t>({1, 3, 1, 2, 1}));
    EXPECT_EQ(b.Total, 8);
    EXPECT_EQ(b.Parts[1][3].Text, "<sep>/</sep>");
    EXPECT_EQ(b.Parts[3][2].Text, "<sep>; </sep>");
    EXPECT_EQ(b.Parts[0][1].Text, "<sep></sep><sty h-177>");
    EXPECT_EQ(b.Parts[2][1].Text, "<sep></sep><sty h-177>");

    // A given part is never doubled; a new part keeps the last style of the one before.
    ParseVocText(parsed, 1, "<ent><wrd><lin>a<add><giv>g</giv><rig><sty x>r</rig></add></lin></wrd></ent>", false, "");
    ParseGapResults(boxes, parsed, 1, 1, 1, true);
    EXPECT_EQ(Counts(1), QList<int32_t>({1, 2, 1, 1, 1}));
    EXPECT_EQ(boxes.Results[1].Parts[1][2].Text, "<sep>, </sep><sty x>");
}

TEST_F(ResultParts, ManyPartsGrowTheTables) {
    QString add;
    for (int i = 1; i <= 25; ++i) add += "<wro>w" + QString::number(i) + "</wro>";
    ParseVocText(parsed, 0, "<ent><lin>a<add>" + add + "</add></lin></ent>", false, "");
    ParseGapResults(boxes, parsed, 0, 0, 1, true);
    EXPECT_EQ(boxes.Results[0].Count[2], 26);
    EXPECT_EQ(boxes.Results[0].Parts[2][25].Text, "w25");
    EXPECT_EQ(boxes.Results[0].Parts[2][26].Text, "");  // the 25th part has no separator to copy
    EXPECT_GE(boxes.PartCapacity, 26);
}

TEST_F(ResultParts, OwnersKeepTheirBoxesApart) {
    // One window splits a place into box 1 of its boxes; another window's box 1
    // stays as it was, with the room every new set starts with.
    ParseVocText(parsed, 1, "<ent><lin>a<add><rig>r<med><aud>r.wav</aud></med></rig></add></lin></ent>", false, "");
    PartBoxes other;
    ParseGapResults(boxes, parsed, 1, 1, 1, false);
    ReadPartMedia(boxes, parsed, 1, 1, 1, 1, 1, 1, false, nullptr);
    ASSERT_EQ(Counts(1), QList<int32_t>({0, 1, 0, 0, 0}));
    ASSERT_EQ(Files(1, 1), QStringList({"r.wav", "", "", "", ""}));
    EXPECT_EQ(other.Results[1].Total, 0);
    EXPECT_EQ(other.Results[1].Count[1], 0);
    EXPECT_EQ(other.Media[1].LayerCount, 0);
    EXPECT_EQ(other.Results[1].Parts[1].size(), size_t(other.PartCapacity) + 1);
    EXPECT_EQ(other.Media[1].File[0].size(), size_t(other.LayerCapacity) + 1);
    EXPECT_EQ(other.PartCapacity, 10);
    EXPECT_EQ(other.LayerCapacity, 5);
}

TEST_F(ResultParts, MediaLayers) {
    ParseVocText(parsed, 1,
                 "<ent><wrd><lin>a<med><aud>a.wav</aud><pic>b.bmp</pic><aud>c.wav</aud></med>"
                 "b<med><vid>v.avi</vid></med></lin><lin>x<gap>g</gap></lin></wrd></ent>",
                 false, "");
    ReadPartMedia(boxes, parsed, 1, 1, 0, 1, 0, 0, false, nullptr);
    ASSERT_EQ(boxes.Media[1].LayerCount, 2);
    EXPECT_EQ(Files(1, 1), QStringList({"c.wav", "b.bmp", "", "", ""}));  // a later one wins
    EXPECT_EQ(Files(1, 2), QStringList({"", "", "v.avi", "", ""}));

    ReadPartMedia(boxes, parsed, 1, 1, 0, 2, 0, 0, false, nullptr);  // "<med></med>": one empty layer
    EXPECT_EQ(boxes.Media[1].LayerCount, 1);
    EXPECT_EQ(Files(1, 1), QStringList({"", "", "", "", ""}));

    ReadPartMedia(boxes, parsed, 1, 1, -1, 0, 0, 0, false, nullptr);
    EXPECT_EQ(boxes.Media[1].LayerCount, 1);

    // Two blocks at the end of a line: one layer each.
    ParseVocText(parsed, 1,
                 "<ent><lin>x<med><aud>a.wav</aud><pic>b.bmp</pic></med>"
                 "<med><aud>c.wav</aud></med></lin></ent>",
                 false, "");
    EXPECT_EQ(parsed[1].Lines[1].MediaText, "<med><aud>a.wav</aud><pic>b.bmp</pic></med><med><aud>c.wav</aud></med>");
    ReadPartMedia(boxes, parsed, 1, 1, 0, 1, 0, 0, false, nullptr);
    ASSERT_EQ(boxes.Media[1].LayerCount, 2);
    EXPECT_EQ(Files(1, 1), QStringList({"a.wav", "b.bmp", "", "", ""}));
    EXPECT_EQ(Files(1, 2), QStringList({"c.wav", "", "", "", ""}));

    QString many;
    for (int i = 0; i < 12; ++i) many += "<med><txt>t" + QString::number(i) + ".txt</txt></med>";
    ParseVocText(parsed, 2, "<ent><lin>" + many + "</lin></ent>", false, "");
    ReadPartMedia(boxes, parsed, 2, 2, 0, 1, 0, 0, false, nullptr);
    EXPECT_EQ(boxes.Media[2].LayerCount, 12);
    EXPECT_EQ(boxes.Media[2].File[3][12], "t11.txt");
}

TEST_F(ResultParts, CaptionNamesThePlace) {
    CurrentVocFile().Opts().SetStr(Opt_LangName1, "Deutsch");
    CurrentVocFile().Opts().SetStr(Opt_LangName2, "Hebräisch");
    ParseVocText(parsed, 1,
                 "<ent><wrd><lin>w</lin></wrd><phr><lin>s1</lin><lin>s<gap>a</gap><gap>b<add>"
                 "<wro>x</wro><wro>y<med><aud>y.wav</aud></med></wro></add></gap></lin>"
                 "<lin.c>c</lin><lin.f>f</lin></phr></ent>",
                 false, "");
    QLabel label;
    ReadPartMedia(boxes, parsed, 1, 1, 0, 4, 0, 0, true, &label, &CurrentVocFile().Opts());
    EXPECT_EQ(label.text(), "Media: S-Anm 2 (Deutsch)");
    ReadPartMedia(boxes, parsed, 1, 1, 0, 5, 0, 0, true, &label, &CurrentVocFile().Opts());
    EXPECT_EQ(label.text(), "Media: Übung (Deutsch)");
    ReadPartMedia(boxes, parsed, 1, 1, 2, 1, 0, 0, true, &label, &CurrentVocFile().Opts());
    EXPECT_EQ(label.text(), "Media: Satz 2, Lücke 1 (Deutsch)");

    ParseGapResults(boxes, parsed, 1, 1, 4, false);  // gap index 4: the second gap of line 3
    ReadPartMedia(boxes, parsed, 1, 1, 1, 4, 2, 2, true, &label, &CurrentVocFile().Opts());
    EXPECT_EQ(label.text(), "Media: Satz 2, Lücke 2: Falsch 2 (Deutsch)");
    EXPECT_EQ(boxes.Media[1].LayerCount, 1);
    EXPECT_EQ(boxes.Media[1].File[0][1], "y.wav");

    ReadPartMedia(boxes, parsed, 1, 1, -1, 0, 0, 0, true, &label, &CurrentVocFile().Opts());
    EXPECT_EQ(label.text(), "Media");
    ParseVocText(parsed, 2, "<ent><wrd><lin>w</lin></wrd></ent>", false, "");
    ReadPartMedia(boxes, parsed, 2, 2, 0, 1, 0, 0, true, &label, &CurrentVocFile().Opts());
    EXPECT_EQ(label.text(), "Media: Wort 1 (Hebräisch)");
}

TEST_F(ResultParts, ResultSeparators) {
    const struct {
        int kind, n;
        QString sep;
    } cases[] = {{0, 1, "<sep></sep>"},   {0, 2, "<sep></sep>"},   {1, 2, "<sep>, </sep>"},
                 {2, 2, "<sep>, </sep>"}, {3, 2, "<sep>; </sep>"}, {4, 2, "<sep>, </sep>"}};
    for (const auto& c : cases) EXPECT_EQ(GetResultSep(boxes, 0, c.kind, c.n), c.sep) << c.kind << c.n;
    EXPECT_EQ(GetResultSep(boxes, 0, 1, 3), "");  // no part 2 in the box
}

}  // namespace
