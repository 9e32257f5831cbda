// The media panels and the category rows of the editor's input page, and the
// editor's deactivation, driven by real key and mouse events, offscreen; the file
// is read back with plain SQL.
#include "EditInputPageFixture.h"

#include "core/settings/Session.h"
#include "editor/EditCatRows.h"
#include "editor/EditInputPage.h"
#include "editor/EditMedPanel.h"
#include "editor/EditMedia.h"
#include "editor/EntryListQuery.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/MedSlots.h"
#include "media/frmMedShow.h"
#include "media/medlink/MedLink.h"
#include "media/medlink/frmMedia.h"
#include "core/window/ShortInfo.h"
#include "core/text/Units.h"
#include "editor/model/EditView.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocList.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include "support/UserInput.h"
#include "support/KeptValue.h"
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <array>

// The input page with room for the media panels.
class EditMediaTest : public EditInputPageTest {
protected:
    KeptValue<bool> skipActivate_{gSkipEditActivate};
    frmDBEdit& Open() { return EditInputPageTest::Open(QSize(1000, 900)); }
    // Ticks display switches of the input page and presses "OK", as a user does.
    static void ShowPanels(frmDBEdit& w, std::initializer_list<QCheckBox*> switches) {
        for (QCheckBox* c : switches) {
            ASSERT_FALSE(c->isChecked());
            ClickCheck(c, true);
        }
        ClickVisible(Page(w).cmdShow);
    }
    // Both media panels: panel 1 serves part 1, panel 2 part 2.
    // Selects "Dach" in the line "Haus Dach Hof" by keys and makes it a gap with
    // the page's button, as the learner does.
    static void MakeGapOfDach(frmDBEdit& w, RichTextBox* box) {
        ClickInto(box->viewport());
        PressKey(Qt::Key_Home);
        for (int i = 0; i < 5; ++i) PressKey(Qt::Key_Right);
        for (int i = 0; i < 4; ++i) PressKey(Qt::Key_Right, Qt::ShiftModifier);
        ClickVisible(Page(w).cmdAddGap);
        ASSERT_EQ(box->Text(), QStringLiteral("Haus [Dach] Hof"));
    }
    static void ShowMedia(frmDBEdit& w) { ShowPanels(w, {Page(w).chkMed1, Page(w).chkMed2}); }
    static EditMedPanel& Med(int panel) { return *frmDBEdit::Default().Media()->panels[size_t(panel)]; }
};

TEST_F(EditMediaTest, SlotsTypedForALineAreStoredAndEnterStepsToTheNextLink) {
    const int32_t nr = Add(Column({QStringLiteral("Haus"), QStringLiteral("Heim")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ASSERT_NE(w.Media(), nullptr);
    ShowMedia(w);
    // "OK" made line 1 of part 1 current; a new window size loads the entry again and
    // leaves no current part.
    w.resize(1000, 880);
    QApplication::processEvents();
    // Right after loading no link is shown: the menu buttons are off.
    EXPECT_FALSE(Med(1).cmdMed->isEnabled());
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    EXPECT_TRUE(Med(1).cmdMed->isEnabled());
    // Every line with text carries an (empty) media layer: two links.
    EXPECT_EQ(Med(1).hsbMed->value(), 1);
    EXPECT_EQ(Med(1).lblMedNum->text(), QStringLiteral("1 /2"));
    QLineEdit* audio = Med(1).txtMed[0];
    ClickInto(audio);
    TypeKeys(QStringLiteral("000001a.wav"));
    PressKey(Qt::Key_Return);
    EXPECT_EQ(S(Cell(nr, "L1")),
              S(DbValue(Column({QStringLiteral("Haus<med><aud>000001a.wav</aud></med>"), QStringLiteral("Heim")}))));
    // Enter stored the slot and went on to the next link, the focus stays in the box.
    EXPECT_EQ(Med(1).hsbMed->value(), 2);
    EXPECT_EQ(Med(1).lblMedNum->text(), QStringLiteral("2 /2"));
    EXPECT_EQ(audio->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), audio);
    // Enter on the last link does nothing (and is consumed).
    PressKey(Qt::Key_Return);
    EXPECT_EQ(Med(1).hsbMed->value(), 2);
    // The transcription: trimmed, blanks as hyphens, ".pho" added; shown without it.
    QLineEdit* pho = Med(1).txtMed[4];
    ClickInto(pho);
    TypeKeys(QStringLiteral("  ab  cd  "));
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haus<med><aud>000001a.wav</aud></med>"),
                                                   QStringLiteral("Heim<med><pho>ab--cd.pho</pho></med>")}))));
    QTest::mouseClick(Line(w, 1, 2)->viewport(), Qt::LeftButton);
    EXPECT_EQ(Med(1).hsbMed->value(), 2);
    EXPECT_EQ(pho->text(), QStringLiteral("ab--cd"));
    // Focusing a slot box selects the file-name part.
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    audio->setFocus();
    EXPECT_EQ(audio->selectedText(), QStringLiteral("000001a"));
}

// The bar moved to "Neu" by hand offers a link of no owner: what is typed there is
// stored nowhere, also after the caret stood in a new gap, whose new link has one.
TEST_F(EditMediaTest, TheLinkBarMovedToNewByHandStoresNothing) {
    const int32_t nr =
        Add(Column({QStringLiteral("Haus Dach Hof<med><pic>h.jpg</pic></med>")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ShowMedia(w);
    RichTextBox* box = Line(w, 1, 1);
    auto clickAt = [box](int pos) {
        QTextCursor at(box->document());
        at.setPosition(pos);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(at).center());
        ASSERT_EQ(box->SelStart(), pos);
    };
    // "Dach" made a gap with the page's button: it has no media, the new link is its.
    ASSERT_NO_FATAL_FAILURE(MakeGapOfDach(w, box));
    clickAt(8);
    EXPECT_EQ(Med(1).hsbMed->value(), 0);
    // The line's own link.
    clickAt(1);
    EXPECT_EQ(Med(1).hsbMed->value(), 1);
    EXPECT_EQ(Med(1).txtMed[1]->text(), QStringLiteral("h.jpg"));
    // Up and Down at the only layer and Shift+Enter on link 1 do nothing, and are consumed.
    ClickInto(Med(1).txtMed[1]);
    QTest::keyClick(Med(1).txtMed[1], Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Med(1).hsbMed->value(), 1);
    ClickScrollBarTo(Med(1).hsbMed, 0);
    EXPECT_EQ(Med(1).txtMed[1]->text(), QString());
    QLineEdit* text = Med(1).txtMed[3];
    ClickInto(text);
    TypeKeys(QStringLiteral("x.rtf"));
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(text->text(), QString());
    EXPECT_EQ(S(Cell(nr, "L1")),
              S(DbValue(Column({QStringLiteral("Haus <gap>Dach</gap> Hof<med><pic>h.jpg</pic></med>")}))));
}

// The menu buttons serve the text part the learner chose: with none chosen (the
// entry just loaded) a click on either opens nothing and asks nothing; once a line
// of a part has the caret, the button opens the media dialog for it.
TEST_F(EditMediaTest, TheMenuButtonsServeOnlyAChosenTextPart) {
    Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ShowMedia(w);
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(QDir().mkpath(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, k)));
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    w.resize(1000, 880);  // the entry loaded anew: no part chosen
    QApplication::processEvents();
    DialogSeam::Clear();
    bool opened = false;
    // Clicks a menu button; the media dialog, when it opens, is cancelled.
    auto clickMenu = [&](int panel) {
        opened = false;
        QTimer::singleShot(0, [&] {
            if (!frmMedia::Exists() || !frmMedia::Default().isVisible()) return;
            opened = true;
            QTest::mouseClick(frmMedia::Default().cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(Med(panel).cmdMed, Qt::LeftButton);
        QApplication::processEvents();
    };
    for (int panel = 1; panel <= 2; ++panel) {
        SCOPED_TRACE(testing::Message() << "no part chosen, the button of panel " << panel);
        clickMenu(panel);
        EXPECT_FALSE(opened) << "the media dialog opened";
        EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown()[0].text.toStdString();
    }
    for (int part = 1; part <= 2; ++part) {
        SCOPED_TRACE(testing::Message() << "the caret in a line of part " << part);
        QTest::mouseClick(Line(w, part, 1)->viewport(), Qt::LeftButton);
        clickMenu(part);
        EXPECT_TRUE(opened) << "the media dialog did not open";
        EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown()[0].text.toStdString();
    }
}

TEST_F(EditMediaTest, DeactivationStoresWhatWasTypedAndAQuietReturnSavesAgain) {
    const int32_t nr = Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    ClickInto(box->viewport());
    PressKey(Qt::Key_End);
    TypeKeys(QStringLiteral("tor"));
    w.Form_Deactivate();
    EXPECT_EQ(w.CurVocNr, -1);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haustor")}))));
    // Back from the media display (which changes nothing in the file): saved again.
    *skipActivate_ = true;
    w.Form_Activate();
    EXPECT_EQ(w.CurVocNr, nr);
}

TEST_F(EditMediaTest, CategoryRowsShowAndStoreTheRowNumber) {
    NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 0, 1, false);
    for (const auto& [n, t] : std::vector<std::pair<int, const char*>>{{2, "Zwei"}, {7, "Sieben"}})
        CurrentVocFile().Db.Execute("INSERT INTO \"Kapitel\" (\"Nr\", \"Kapitel\") VALUES (?, ?)",
                                    {DbValue(n), DbValue(t)});
    const int32_t nr = Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    CurrentVocFile().Db.Execute("UPDATE \"Voc\" SET \"Kapitel_Nr\" = 2 WHERE \"Nr\" = ?", {DbValue(nr)});
    // The option names the category as the column chooser writes it.
    CurrentVocFile().Opts().SetStr(Opt_FiViewCols3, QStringLiteral("{Voc.[Kapitel_Nr]}{Kapitel.[Kapitel]}"));
    frmDBEdit& w = Open();
    EditCatRows* rows = w.CatRows();
    ASSERT_NE(rows, nullptr);
    ShowPanels(w, {Page(w).chkTab});
    EXPECT_EQ(rows->cboATab[0]->currentText(), QStringLiteral("Kapitel"));
    EXPECT_TRUE(rows->cboBTab[0]->isVisibleTo(&w));
    EXPECT_FALSE(rows->cboBTab[1]->isVisibleTo(&w));
    EXPECT_EQ(rows->cboBTab[0]->currentText(), QStringLiteral("Zwei"));
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiViewCols3), QStringLiteral("{Kapitel.[Kapitel]}"));
    // A value typed in another letter case is the row's number, not its position.
    TypeOver(rows->cboBTab[0], QStringLiteral("sieben"));
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(Cell(nr, "Kapitel_Nr").asInteger(), 7);
    // A text no row has keeps the link, and the user is told.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    TypeOver(rows->cboBTab[0], QStringLiteral("Acht"));
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(Cell(nr, "Kapitel_Nr").asInteger(), 7);
    ASSERT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("'Acht' ist kein Eintrag")));
    EXPECT_EQ(rows->cboBTab[0]->currentText(), QStringLiteral("Sieben"));
    // Emptying the box removes the link.
    TypeOver(rows->cboBTab[0], QString());
    PressKey(Qt::Key_Delete);
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(Cell(nr, "Kapitel_Nr").asInteger(), 0);
}

TEST_F(EditMediaTest, WithRefreshAfterEveryKeyEachKeyStoresTheSlot) {
    const int32_t nr = Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    CurrentSession().Opts.SetBool(Opt_EdViewRefreshPerm, true);  // "Nach jedem Tastendruck aktualisieren"
    frmDBEdit& w = Open();
    ShowMedia(w);
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    QLineEdit* picture = Med(1).txtMed[1];
    ClickInto(picture);
    TypeKeys(QStringLiteral("h.jpg"));
    // Stored while the box still has the focus.
    EXPECT_EQ(QApplication::focusWidget(), picture);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haus<med><pic>h.jpg</pic></med>")}))));
}

TEST_F(EditMediaTest, TheArrangementFitsTheMediaSlotsAndCategoryLinesToThePanelWidth) {
    Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ShowPanels(w, {Page(w).chkMed1, Page(w).chkMed2, Page(w).chkTab});
    EditInputPage& page = Page(w);
    EXPECT_EQ(Page(w).View().MedPanelCount, 2);
    ASSERT_TRUE(Med(1).isVisibleTo(&w));
    auto tw = [](const QWidget* c) {
        return std::array<int32_t, 3>{PixToTwipsX(c->x()), PixToTwipsY(c->y()), PixToTwipsX(c->width())};
    };
    // Panel 1, 4980 twips wide: columns of 2265, the right one at 2325 (symbol) and
    // 2685 (box), boxes 1815 wide, the transcription box 4080; the frame keeps 1755.
    int32_t left = 0, top = 0, width = 4980, height = 1755;
    page.ArrangeInput(page.MedPanel(1), left, top, width, height);
    EXPECT_EQ(tw(Med(1).picMed[2]), (std::array<int32_t, 3>{2325, 300, 240}));
    EXPECT_EQ(tw(Med(1).txtMed[3]), (std::array<int32_t, 3>{2685, 600, 1815}));
    EXPECT_EQ(tw(Med(1).txtMed[0]), (std::array<int32_t, 3>{420, 300, 1815}));
    EXPECT_EQ(tw(Med(1).txtMed[4]), (std::array<int32_t, 3>{420, 900, 4080}));
    EXPECT_EQ(PixToTwipsY(page.MedPanel(1)->height()), 1755);
    // Panel 2 halves the width less 32 pixels, its symbols 8 pixels right of the column.
    page.ArrangeInput(page.MedPanel(2), left, top, width, height);
    EXPECT_EQ(tw(Med(2).picMed[3])[0], 2250 + 120);
    // Category lines, 9930 wide: names 1500, values from 1635, 7950 wide, a pitch of
    // 360; more lines are made where they fit, and only the lines that fit are shown.
    EditCatRows* rows = w.CatRows();
    ASSERT_NE(rows, nullptr);
    int32_t cl = 0, ct = 0, cw = 9930, ch = 270 + 2 * 360 + 315 + 60 + 1;
    page.ArrangeInput(page.TabPanel(), cl, ct, cw, ch);
    EXPECT_EQ(tw(rows->cboATab[0]), (std::array<int32_t, 3>{120, 270, 1500}));
    EXPECT_EQ(tw(rows->cboBTab[0]), (std::array<int32_t, 3>{1635, 270, 7950}));
    EXPECT_EQ(page.ShownCat, 3);
    EXPECT_EQ(tw(rows->cboATab[2])[1], 270 + 2 * 360);
    ct = 0, ch = 270 + 315 + 60 + 1;
    page.ArrangeInput(page.TabPanel(), cl, ct, cw, ch);
    EXPECT_EQ(page.ShownCat, 1);
    EXPECT_GE(page.LoadedCat, 3);
    EXPECT_TRUE(rows->cboATab[0]->isVisibleTo(page.TabPanel()));
    EXPECT_FALSE(rows->cboATab[1]->isVisibleTo(page.TabPanel()));
}

TEST_F(EditMediaTest, TheMenuMakesANewLayerForAGapAndThePanelShowsIt) {
    const int32_t nr = Add(Column({QStringLiteral("Haus Dach Hof")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ShowMedia(w);
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE(QDir().mkpath(MedKindFolder(CurrentVocFile(), CurrentSession().User.MediaPath, k)));
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    RichTextBox* box = Line(w, 1, 1);
    ASSERT_NO_FATAL_FAILURE(MakeGapOfDach(w, box));
    auto clickIntoGap = [box] {
        QTextCursor at(box->document());
        at.setPosition(8);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->cursorRect(at).center());
        ASSERT_EQ(box->SelStart(), 8);
    };
    clickIntoGap();
    // The new gap has no media yet: the new link, owned by the gap.
    EXPECT_EQ(Med(1).hsbMed->value(), 0);
    EXPECT_EQ(Med(1).lblMedNum->text(), QStringLiteral("Neu"));
    // The dialog: a text typed on its text page, OK.
    bool seen = false;
    QTimer::singleShot(0, [&] {
        frmMedia& dlg = frmMedia::Default();
        seen = dlg.isVisible();
        QTabBar* tabs = dlg.tabMedia->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
        ClickInto(dlg.rtfInput->viewport());
        TypeKeys(QStringLiteral("Ziegel"));
        QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(Med(1).cmdMed, Qt::LeftButton);
    ASSERT_TRUE(seen);
    const QString made = frmMedia::Default().Link().Result[3];
    ASSERT_FALSE(made.isEmpty());
    EXPECT_TRUE(QFile::exists(MedFilePath(CurrentVocFile(), CurrentSession().User.MediaPath, made, 3)));
    // The panel shows the gap's new link (the line's own is link 1), with the file.
    EXPECT_EQ(Med(1).hsbMed->value(), 2);
    EXPECT_EQ(Med(1).lblMedNum->text(), QStringLiteral("2 /2"));
    EXPECT_EQ(Med(1).txtMed[3]->text(), made);
    EXPECT_EQ(S(Cell(nr, "L1")),
              S(DbValue(Column({QStringLiteral("Haus <gap>Dach<med><txt>%1</txt></med></gap> Hof").arg(made)}))));
    // The focus is back in the line box (the window's focus, active again), the
    // gap's text selected as the owner of the link shown.
    EXPECT_EQ(w.focusWidget(), box);
    EXPECT_EQ(box->SelStart(), 6);
    EXPECT_EQ(box->SelLength(), 4);
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), box);
    // A click into the gap shows its link again.
    clickIntoGap();
    EXPECT_EQ(Med(1).hsbMed->value(), 2);
    EXPECT_EQ(Med(1).txtMed[3]->text(), made);
}

TEST_F(EditMediaTest, ASingleMediaPanelSwitchesOverToThePartBeingEdited) {
    const int32_t nr = Add(Column({QStringLiteral("Haus<med><pic>h.jpg</pic></med>")}),
                           Column({QStringLiteral("house<med><pic>p.jpg</pic></med>"), QStringLiteral("home")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    ShowPanels(w, {page.chkMed2});
    ASSERT_EQ(Page(w).View().MedPanelCount, 1);
    const int arranged = page.ArrangeCount;
    struct Case {
        int panel, row;  // the line box clicked
        bool med1;       // the switch of part 1 is on afterwards
        const char* picture;
        const char* number;
    };
    const Case cases[] = {{1, 1, true, "h.jpg", "1 /1"},
                          {2, 1, false, "p.jpg", "1 /2"},
                          {2, 2, false, "", "2 /2"},
                          {1, 1, true, "h.jpg", "1 /1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line box " << c.panel << "/" << c.row);
        QTest::mouseClick(Line(w, c.panel, c.row)->viewport(), Qt::LeftButton);
        EXPECT_EQ(page.chkMed1->isChecked(), c.med1);
        EXPECT_EQ(page.chkMed2->isChecked(), !c.med1);
        EXPECT_EQ(Med(1).txtMed[1]->text(), QString::fromUtf8(c.picture));
        EXPECT_EQ(Med(1).lblMedNum->text(), QString::fromUtf8(c.number));
    }
    // The switches changed quietly: no new arrangement, still one panel.
    EXPECT_EQ(page.ArrangeCount, arranged);
    EXPECT_EQ(Page(w).View().MedPanelCount, 1);
    // What is typed in the panel goes to the part it serves now.
    QTest::mouseClick(Line(w, 2, 2)->viewport(), Qt::LeftButton);
    QLineEdit* audio = Med(1).txtMed[0];
    ClickInto(audio);
    TypeKeys(QStringLiteral("home.wav"));
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L2")), S(DbValue(Column({QStringLiteral("house<med><pic>p.jpg</pic></med>"),
                                                   QStringLiteral("home<med><aud>home.wav</aud></med>")}))));
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haus<med><pic>h.jpg</pic></med>")}))));
    // "OK" keeps the panel on the part the switches name now.
    QTest::mouseClick(page.cmdShow, Qt::LeftButton);
    EXPECT_EQ(Page(w).View().MedPanelCount, 1);
    EXPECT_TRUE(page.chkMed1->isChecked());
}

// A link owned by a page of an info entry: moving the bar to it shows that entry in
// the info panel with the page selected.
TEST_F(EditMediaTest, MovingTheLinkBarToAnInfoPageSelectsThePage) {
    Add(Column({QStringLiteral("Haus<med><pic>h.jpg</pic></med><add><inf>eins</inf><inf>zwei<med><pic>z.jpg</pic></med>"
                               "</inf></add>")}),
        Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ShowMedia(w);
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    RichTextBox* page = nullptr;
    for (int link = 1; link <= Med(1).hsbMed->maximum() && !page; ++link) {
        ClickScrollBarTo(Med(1).hsbMed, link);
        if (Med(1).txtMed[1]->text() != QStringLiteral("z.jpg")) continue;
        for (RichTextBox* box : Page(w).panels[1].rtfAdd)
            if (box->isVisible() && box->toPlainText() == QStringLiteral("zwei")) page = box;
    }
    ASSERT_NE(page, nullptr) << "the link of the second info page";
    EXPECT_EQ(page->SelStart(), 0);
    EXPECT_EQ(page->SelLength(), 4);
}

TEST_F(EditMediaTest, MovingTheLinkBarToAnOwnerInAnotherBoxKeepsTheLinkAndSelectsTheOwner) {
    Add(Column({QStringLiteral("Haus <gap>Dach<med><pic>d.jpg</pic></med><add><rig>roof</rig></add></gap> "
                               "Hof<med><pic>h.jpg</pic></med><add><inf>Info</inf></add>")}),
        Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    ShowMedia(w);
    RichTextBox* box = Line(w, 1, 1);
    struct Case {
        int link;
        const char* picture;
        int selStart, selLength;  // the owner selected in its line
        const char* info;         // and its info entry shown
    };
    // Link 1 is the line's, link 2 the gap's.
    const char* line = "Zusatz zu Wort 1 (L1)";
    const char* gap = "Zusatz zu Wort 1, Lücke 1 (L1)";
    for (const Case& c : {Case{2, "d.jpg", 6, 4, gap}, Case{1, "h.jpg", 0, 15, line}, Case{2, "d.jpg", 6, 4, gap}}) {
        SCOPED_TRACE(c.link);
        // The focus in part 2; the bar of part 1's panel moved as the user does.
        QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
        ClickScrollBarTo(Med(1).hsbMed, c.link);
        EXPECT_EQ(Med(1).hsbMed->value(), c.link);
        EXPECT_EQ(Med(1).txtMed[1]->text(), QString::fromUtf8(c.picture));
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->SelStart(), c.selStart);
        EXPECT_EQ(box->SelLength(), c.selLength);
        EXPECT_EQ(Page(w).panels[1].lblAddCapt->text(), QString::fromUtf8(c.info));
    }
}

// "Media-Ebene" splits the segment under the caret: the text before the mark keeps
// its layer and media, the text behind it gets a new empty layer.
TEST_F(EditMediaTest, AMediaLayerMarkSplitsTheSegmentAndTheNewLayerTakesItsOwnMedia) {
    const int32_t nr =
        Add(Column({QStringLiteral("Haus<med><pic>h.jpg</pic></med>")}), Column({QStringLiteral("house")}));
    Add(Column({QStringLiteral("Ende")}), Column({QStringLiteral("end")}));
    frmDBEdit& w = Open();
    ShowMedia(w);
    RichTextBox* box = Line(w, 1, 1);
    ClickInto(box->viewport());
    PressKey(Qt::Key_Home);
    for (int i = 0; i < 3; ++i) PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Left);
    ASSERT_EQ(Med(1).txtMed[1]->text(), QStringLiteral("h.jpg"));
    QTest::mouseClick(Page(w).cmdAddMed, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->Text(), QStringLiteral("Ha") + Chr(149) + QStringLiteral("us"));
    EXPECT_EQ(box->SelStart(), 3);
    // The caret in the second segment: its layer is the new, empty one.
    QTest::keyClick(box, Qt::Key_Right);
    EXPECT_EQ(Med(1).txtMed[1]->text(), QString());
    QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
    QTest::qWait(250);
    // The picture stays with "Ha"; the empty layer at the end is left out.
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Ha<med><pic>h.jpg</pic></med>us")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

// At 800x600 (the editor 629 x 516 pixels) the caption above a media panel shows
// whole, also the long one of a right answer of a gap in a sentence.
TEST_F(EditMediaTest, TheMediaCaptionShowsWholeAt800x600) {
    Add(Column({QStringLiteral("domus")}, {QStringLiteral("<sep><par></sep>Domus <gap>magna<add><rig>ingens<med><aud>"
                                                          "a.wav</aud></med></rig></add></gap> est.")}),
        Column({QStringLiteral("Haus")}));
    frmDBEdit& w = EditInputPageTest::Open(QSize(629, 516));
    EditInputPage& page = Page(w);
    for (QCheckBox* c : {page.chkAdd1, page.chkAdd2}) ClickCheck(c, false);
    TypeOver(page.txtVokLines, QStringLiteral("3"));
    ShowMedia(w);
    QApplication::processEvents();
    const auto& labels = page.panels[1].lblVok;
    const auto sentence = std::find_if(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Satz 1"; });
    ASSERT_NE(sentence, labels.end());
    QTest::mouseClick(Line(w, 1, int(sentence - labels.begin()) + 1)->viewport(), Qt::LeftButton);
    // The caption names the language as the file's settings do; the entry is loaded,
    // so the fixture's column "L1" may now take a long language name.
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Griechisch"));
    QLabel* caption = Med(1).lblMedCapt;
    ASSERT_TRUE(caption->isVisible());
    QStringList seen, cut;
    for (int v = Med(1).hsbMed->minimum(); v <= Med(1).hsbMed->maximum(); ++v) {
        ClickScrollBarTo(Med(1).hsbMed, v);
        QApplication::processEvents();
        seen << caption->text();
        if (caption->fontMetrics().horizontalAdvance(caption->text()) > caption->contentsRect().width())
            cut << caption->text() + " " + QString::number(caption->width());
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("Media: Satz 1, Lücke 1: Richtig 1 (Griechisch)")))
        << seen.join(", ").toStdString();
    EXPECT_EQ(cut.join(", ").toStdString(), "");
}
