// The media slots over the edit model: links read into layers, typed values stored
// back into the owner's media text, the base names for new files and the slot that
// a click plays.
#include "EditorModelFixture.h"

#include "editor/model/MedSlots.h"

class MedSlotsTest : public EditorModelFixture {
protected:
    int16_t LinkOf(int16_t part, int32_t kind, int32_t index, int32_t resultKind = 0, int32_t number = 0) {
        for (int16_t n = 1; n <= MedLinkCount(view.Parsed, part); ++n) {
            const MediaLink& l = MedLinkAt(view.Parsed, part, n);
            if (l.PartKind == kind && l.Index == index && l.ResultKind == resultKind && l.Number == number) return n;
        }
        return 0;
    }
};

TEST_F(MedSlotsTest, LayersOfALineAreReadAndStoredBackWithEmptyLayersKept) {
    // Two layers: one at the mark behind "Haus", one at the end of the line.
    Load(Column({QStringLiteral("Haus<med><aud>h.wav</aud><pic>h.jpg</pic></med> klein<med><txt>h.rtf</txt></med>")}),
         Column({QStringLiteral("house")}));
    const int16_t n = LinkOf(1, 0, 1);
    ASSERT_GT(n, 0);
    view.ShownMedLink[1] = n;
    ReadMedLink(view.Boxes, view.Parsed, 1, n, false, nullptr);
    ASSERT_EQ(MedLayerCount(view.Boxes, 1), 2);
    EXPECT_EQ(S(MedSlot(view.Boxes, 1, 0, 1)), "h.wav");
    EXPECT_EQ(S(MedSlot(view.Boxes, 1, 1, 1)), "h.jpg");
    EXPECT_EQ(S(MedSlot(view.Boxes, 1, 3, 2)), "h.rtf");
    // Emptying the first layer keeps it as an empty layer.
    MedSlot(view.Boxes, 1, 0, 1).clear();
    MedSlot(view.Boxes, 1, 1, 1).clear();
    MedSlot(view.Boxes, 1, 4, 2) = TypedSlotValue(QStringLiteral("  ab  cd  "), 4);
    StoreMedRefs(view, 1);
    EXPECT_EQ(S(Slot(1).Lines[1].MediaText), "<med></med><med><txt>h.rtf</txt><pho>ab--cd.pho</pho></med>");
    EXPECT_EQ(MedLayerCount(view.Boxes, 1), 2);
    EXPECT_EQ(S(MakeVocText(view, 1)),
              S(Column({QStringLiteral("Haus<med></med> klein<med><txt>h.rtf</txt><pho>ab--cd.pho</pho></med>")})));
}

TEST_F(MedSlotsTest, ANewLinkTakesItsFirstSlotAndIsFoundAmongTheLinks) {
    // Every line with text carries an empty layer; the empty line 2 carries none.
    Load(Column({QStringLiteral("Haus"), QString()}), Column({QStringLiteral("house")}));
    ResetMedLinks(view);
    ASSERT_EQ(MedLinkCount(view.Parsed, 1), 1);
    // Link 0 describes line 2, which has no media yet.
    MedLinkAt(view.Parsed, 1, 0) = MediaLink{0, 2, 0, 0};
    view.ShownMedLink[1] = 0;
    ReadMedLink(view.Boxes, view.Parsed, 1, 0, false, nullptr);
    MedSlot(view.Boxes, 1, 0, 1) = QStringLiteral("000001a.wav");
    StoreMedRefs(view, 1);
    const int16_t n = FindNewMedLink(view.Parsed, 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(S(Slot(1).Lines[2].MediaText), "<med><aud>000001a.wav</aud></med>");
    // A link without owner stores nothing and keeps one layer.
    MedLinkAt(view.Parsed, 1, 0) = NoMedLink();
    view.ShownMedLink[1] = 0;
    MedSlot(view.Boxes, 1, 1, 1) = QStringLiteral("x.jpg");
    StoreMedRefs(view, 1);
    EXPECT_EQ(MedLayerCount(view.Boxes, 1), 1);
    EXPECT_EQ(FindNewMedLink(view.Parsed, 1), 0);
    EXPECT_EQ(S(Slot(1).Lines[1].MediaText), "<med></med>");
    // No link shown (right after loading): nothing is stored.
    ResetMedLinks(view);
    StoreMedRefs(view, 1);
    EXPECT_EQ(S(Slot(1).Lines[2].MediaText), "<med><aud>000001a.wav</aud></med>");
}

TEST_F(MedSlotsTest, PagesOfAdditionalInformationAndGapsKeepTheirMedia) {
    Load(Column({QStringLiteral("Haus<add><inf>Info</inf></add>")}, {QStringLiteral("Ein <gap>Satz</gap>.")}),
         Column({QStringLiteral("house")}));
    const ParsedSlot& slot = Slot(1);
    const int32_t own = slot.Lines[1].OwnGap;
    ASSERT_GT(own, 0);
    // The info page of the word line: a new link for it.
    MedLinkAt(view.Parsed, 1, 0) = MediaLink{1, own, 3, 1};
    view.ShownMedLink[1] = 0;
    ReadMedLink(view.Boxes, view.Parsed, 1, 0, false, nullptr);
    MedSlot(view.Boxes, 1, 1, 1) = QStringLiteral("i.jpg");
    StoreMedRefs(view, 1);
    EXPECT_GT(FindNewMedLink(view.Parsed, 1), 0);
    EXPECT_NE(S(MakeVocText(view, 1)).find("<inf>Info<med><pic>i.jpg</pic></med></inf>"), std::string::npos)
        << S(MakeVocText(view, 1));
    // The gap of the sentence line.
    MedLinkAt(view.Parsed, 1, 0) = MediaLink{2, 1, 0, 0};
    view.ShownMedLink[1] = 0;
    ReadMedLink(view.Boxes, view.Parsed, 1, 0, false, nullptr);
    MedSlot(view.Boxes, 1, 0, 1) = QStringLiteral("g.wav");
    StoreMedRefs(view, 1);
    EXPECT_GT(FindNewMedLink(view.Parsed, 1), 0);
    EXPECT_NE(S(MakeVocText(view, 1)).find("<gap>Satz<med><aud>g.wav</aud></med></gap>"), std::string::npos)
        << S(MakeVocText(view, 1));
}

TEST_F(MedSlotsTest, BaseNamesNameTheOwner) {
    Load(Column({QStringLiteral("Haus<add><inf>Info</inf></add>")}, {QStringLiteral("Ein <gap>Satz</gap>.")}),
         Column({QStringLiteral("house")}, {QStringLiteral("A <gap>b</gap>.")}));
    const int32_t own = Slot(1).Lines[1].OwnGap;
    const int32_t gap2 = view.Parsed.GapCounter;  // the gap of part 2's sentence line is numbered last
    struct Case {
        int16_t part;
        MediaLink link;
        int32_t nr;
        const char* base;
    };
    const Case cases[] = {
        {1, {0, 1, 0, 0}, 1, "000001a"},       // word line
        {1, {1, own, 3, 1}, 1, "000001b"},     // its info page
        {1, {0, 2, 0, 0}, 1, "000001e"},       // sentence line
        {1, {2, 1, 0, 0}, 1, "000001g"},       // gap in a sentence line
        {2, {2, gap2, 0, 0}, 12, "000012t"},   // part 2: gap in a sentence line
        {1, NoMedLink(), 1234567, "234567`"},  // no owner: code 96, last six digits
        {2, NoMedLink(), 5, "000005m"},        // no owner in part 2: code 109
    };
    for (const Case& c : cases) {
        MedLinkAt(view.Parsed, c.part, 0) = c.link;
        view.ShownMedLink[size_t(c.part)] = 0;
        EXPECT_EQ(S(MedBaseNameOfLink(view, c.part, c.nr)), c.base);
    }
}

TEST_F(MedSlotsTest, TheSlotToPlay) {
    Load(Column({QStringLiteral("Haus<med><pic>h.jpg</pic><txt>h.rtf</txt></med>")}), Column({}));
    view.ShownMedLink[1] = 1;
    ReadMedLink(view.Boxes, view.Parsed, 1, 1, false, nullptr);
    view.ShownMedLayer[1] = 0;
    EXPECT_EQ(MedSlotToPlay(view, 1, 0, -1), -1);  // no layer shown yet
    view.ShownMedLayer[1] = 1;
    EXPECT_EQ(MedSlotToPlay(view, 1, 0, -1), 1);   // from a text box: the first filled slot
    EXPECT_EQ(MedSlotToPlay(view, 1, 3, 0), 0);    // a slot box: its own slot, empty or not
    EXPECT_EQ(MedSlotToPlay(view, 1, 3, -1), -1);  // a bar had the focus
    view.ShownMedLayer[1] = 2;
    EXPECT_EQ(MedSlotToPlay(view, 1, 0, -1), -1);  // beyond the layers
}
