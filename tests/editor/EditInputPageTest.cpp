// The editor's input page driven by real key and mouse events, offscreen; the file
// is read back with plain SQL.
#include "EditInputPageFixture.h"
#include "support/UserInput.h"

TEST_F(EditInputPageTest, NewEntryTypedInInputModeIsStoredOnOk) {
    Add(QStringLiteral("amicus"), QStringLiteral("Freund"));
    frmDBEdit& w = Open();
    ASSERT_NE(dynamic_cast<EditInputPage*>(w.InputPage()), nullptr);
    w.chkEmpty->setChecked(true);
    QTest::mouseClick(w.cmdAddEntry, Qt::LeftButton);
    const int32_t added = w.CurVocNr;
    Line(w, 1, 1)->setFocus();
    // A new entry: its blank word line, the empty word line and the empty phrase line.
    ASSERT_EQ(LineCount(Page(w).View().Parsed, 1), 3);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Haus"));
    EXPECT_EQ(LineCount(Page(w).View().Parsed, 1), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter went to the word line of part 2.
    EXPECT_EQ(QApplication::focusWidget(), Line(w, 2, 1));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("house"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Back in part 1 on the empty word line; its first character adds the next one.
    EXPECT_EQ(QApplication::focusWidget(), Line(w, 1, 2));
    EXPECT_EQ(S(Cell(added, "L1")), S(DbValue(Column({QStringLiteral("Haus")}))));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("H"));
    EXPECT_EQ(LineCount(Page(w).View().Parsed, 1), 4);
    EXPECT_EQ(WordLineCount(Page(w).View().Parsed, 1), 3);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("eim"));
    // Leaving by Shift+Tab stores what was typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(S(Cell(added, "L1")), S(DbValue(Column({QStringLiteral("Haus"), QStringLiteral("<sep>, </sep>Heim")}))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(S(Cell(added, "L2")), S(DbValue(Column({QStringLiteral("house")}))));
}

TEST_F(EditInputPageTest, GapMadeFromSelectionAndRemovedAtItsCaret) {
    const int32_t nr = Add(Column({QStringLiteral("Haus Dach Hof")}), Column({QStringLiteral("house")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->setSelStart(5);
    box->setSelLength(4);
    QTest::mouseClick(page.cmdAddGap, Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haus <gap>Dach</gap> Hof")}))));
    EXPECT_EQ(box->Text(), QStringLiteral("Haus [Dach] Hof"));

    struct Case {
        int caret;
        bool removes;
    };
    // After the closing bracket there is no gap to remove; inside it there is.
    for (const Case c : {Case{11, false}, Case{7, true}}) {
        SCOPED_TRACE(c.caret);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        box->setSelStart(c.caret);
        box->setSelLength(0);
        QTest::mouseClick(page.cmdRemoveGap, Qt::LeftButton);
        if (c.removes) {
            EXPECT_TRUE(DialogSeam::Shown().empty());
            EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haus Dach Hof")}))));
        } else {
            ASSERT_EQ(DialogSeam::Shown().size(), 1u);
            EXPECT_EQ(DialogSeam::Shown()[0].text,
                      QStringLiteral("Bitte setzen Sie den Cursor in die Lücke, die Sie löschen möchten, und klicken "
                                     "Sie erneut auf 'Lücke löschen'!"));
        }
    }
    // No gap number is left above 253 (254 and 255 are the sort and media marks):
    // the error sound, and nothing is inserted.
    SoundSeam::SetTestMode(true);
    SoundSeam::Clear();
    const int32_t keptCounter = page.View().Parsed.GapCounter;
    page.View().Parsed.GapCounter = kMaxGapNumber;
    box->setSelStart(0);
    box->setSelLength(4);
    QTest::mouseClick(page.cmdAddGap, Qt::LeftButton);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>{1});
    EXPECT_EQ(box->Text(), QStringLiteral("Haus Dach Hof"));
    page.View().Parsed.GapCounter = keptCounter;
    SoundSeam::SetTestMode(false);
    // No gap in an info box (input mode shows the empty pages).
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    ASSERT_TRUE(page.panels[1].rtfAdd[0]->isEnabled());
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(page.panels[1].rtfAdd[0]->viewport(), Qt::LeftButton);
    QTest::mouseClick(page.cmdAddGap, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("Lücken können nur in den Hauptteil")));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haus Dach Hof")}))));
    EXPECT_EQ(S(Cell(nr, "L2")), S(DbValue(Column({QStringLiteral("house")}))));
}

TEST_F(EditInputPageTest, LinesInsertedAndRemovedButNotTheInputLines) {
    const int32_t nr =
        Add(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>b")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    QTest::mouseClick(Line(w, 1, 2)->viewport(), Qt::LeftButton);
    // A new line takes the place of line 2 and is typed into.
    // Through the menu item that forwards to the line button.
    QAction* addLine = nullptr;
    for (QAction* a : w.mnuEdit->actions())
        if (a->text() == QStringLiteral("&Zeile einfügen")) addLine = a;
    ASSERT_NE(addLine, nullptr);
    addLine->trigger();
    EXPECT_EQ(LineCount(Page(w).View().Parsed, 1), 3);
    ASSERT_EQ(QApplication::focusWidget(), Line(w, 1, 2));
    QTest::keyClicks(Line(w, 1, 2), QStringLiteral("c"));
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(
        S(Cell(nr, "L1")),
        S(DbValue(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>c"), QStringLiteral("<sep>, </sep>b")}))));
    // Line 3 removed.
    QTest::mouseClick(Line(w, 1, 3)->viewport(), Qt::LeftButton);
    QTest::mouseClick(page.cmdRemoveLine, Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>c")}))));
    // In input mode the empty input lines stay, with the message.
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    ASSERT_TRUE(Page(w).View().chkEmpty);
    const int16_t last = LineCount(Page(w).View().Parsed, 1);
    page.FocusLine(1, last);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(page.cmdRemoveLine, Qt::LeftButton);
    ASSERT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.startsWith(QStringLiteral("Diese Zeile kann nicht gelöscht werden")));
    EXPECT_EQ(LineCount(Page(w).View().Parsed, 1), last);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditInputPageTest, RemovedRowAtTheEndLeavesTheCaretOnTheRowThatMovedDown) {
    // Eight lines in five boxes; the first line's info entry has twelve pages.
    QString pages;
    for (int i = 1; i <= 12; ++i) pages += QStringLiteral("<rig>R%1</rig>").arg(i);
    QStringList words{QStringLiteral("w1<add>") + pages + QStringLiteral("</add>")};
    for (int i = 2; i <= 8; ++i) words << QStringLiteral("<sep>, </sep>w%1").arg(i);
    const int32_t nr = Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    EditInputPage& page = Page(w);
    const struct {
        const char* what;
        bool info;
        size_t firstBox;  // the box clicked before Down scrolls the list to its end
    } cases[] = {
        {"info page", true, 0},
        {"line", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& boxes = c.info ? page.panels[1].rtfAdd : page.panels[1].rtfVok;
        QScrollBar* bar = c.info ? page.panels[1].vsbAdd : page.panels[1].vsbVok;
        ClickInto(Line(w, 1, 1)->viewport());
        ClickInto(boxes[c.firstBox]->viewport());
        for (int i = 0; i < 20 && bar->value() < bar->maximum(); ++i) QTest::keyClick(KeyTarget(), Qt::Key_Down);
        ASSERT_GT(bar->maximum(), bar->minimum());
        ASSERT_EQ(bar->value(), bar->maximum());
        size_t row = 0;
        while (row + 1 < boxes.size() && boxes[row] != KeyTarget()) ++row;
        ASSERT_LT(row + 1, boxes.size());
        const QString next = boxes[row + 1]->Text();
        ClickVisible(page.cmdRemoveLine);
        // Fewer rows no longer fill the list from its top row on: it moves down a
        // box, and the caret stays with the row that took the removed one's place.
        EXPECT_EQ(boxes[row + 1]->Text(), next);
        ASSERT_EQ(KeyTarget(), boxes[row + 1]);
        QTest::keyClick(KeyTarget(), Qt::Key_End);
        TypeKeys(QStringLiteral("x"));
        ClickInto(page.panels[2].rtfVok[0]->viewport());
        EXPECT_TRUE(Cell(nr, "L1").asText().contains(next + QStringLiteral("x<"))) << S(Cell(nr, "L1"));
    }
    w.cmdOK_Click();
}

TEST_F(EditInputPageTest, WhatWasTypedIsStoredHoweverTheBoxIsLeft) {
    const int32_t nr = Add(Column({QStringLiteral("a")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    struct Case {
        const char* how;
        std::function<void()> leave;
    };
    const std::vector<Case> cases = {
        {"Shift+Tab", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"Shift+Enter", [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier); }},
        {"click", [&] { QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton); }},
        {"page switch", [&] { w.tabEdit->setCurrentIndex(0); }},
    };
    QString typed = QStringLiteral("a");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        w.tabEdit->setCurrentIndex(1);
        RichTextBox* box = Line(w, 1, 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->moveCursor(QTextCursor::End);
        QTest::keyClicks(box, QStringLiteral("b"));
        typed += QLatin1Char('b');
        c.leave();
        EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({typed}))));
    }
    // Closing with OK.
    w.tabEdit->setCurrentIndex(1);
    QTest::mouseClick(Line(w, 2, 1)->viewport(), Qt::LeftButton);
    Line(w, 2, 1)->moveCursor(QTextCursor::End);
    QTest::keyClicks(Line(w, 2, 1), QStringLiteral("y"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
    EXPECT_EQ(S(Cell(nr, "L2")), S(DbValue(Column({QStringLiteral("xy")}))));
}

TEST_F(EditInputPageTest, EnterWalksBetweenThePartsAndShiftEnterBack) {
    const QString p1 = Column({QStringLiteral("w1")}, {QStringLiteral("p1a"), QStringLiteral("p1b")});
    const QString p2 = Column({QStringLiteral("v1"), QStringLiteral("<sep>, </sep>v2")},
                              {QStringLiteral("p2a"), QStringLiteral("p2b")});
    Add(p1, p2);
    frmDBEdit& w = Open();
    // Part 1: w1, p1a, p1b (lines 1-3); part 2: v1, v2, p2a, p2b (lines 1-4).
    struct Step {
        int panel, row;
        Qt::KeyboardModifiers mods;
        int toPanel, toRow;
    };
    const Step steps[] = {
        {1, 2, Qt::NoModifier, 2, 3},     // phrase 1 of part 1 to phrase 1 of part 2
        {2, 3, Qt::NoModifier, 1, 3},     // and on to phrase 2 of part 1
        {1, 3, Qt::ShiftModifier, 2, 3},  // Shift+Enter walks back
        {1, 1, Qt::NoModifier, 2, 2},     // a word line goes where word input goes on
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.panel << "/" << s.row);
        QTest::mouseClick(Line(w, s.panel, s.row)->viewport(), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, s.mods);
        EXPECT_EQ(QApplication::focusWidget(), Line(w, s.toPanel, s.toRow));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditInputPageTest, CellBoxShowsSeparatorCharactersAndStoresThem) {
    const int32_t nr =
        Add(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>b")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    QLineEdit* cell = Page(w).panels[1].txtVok[1];
    QTest::mouseClick(cell, Qt::LeftButton);
    cell->clear();
    QTest::keyClick(cell, Qt::Key_Return);
    QTest::keyClicks(cell, QStringLiteral(" ><"));
    EXPECT_EQ(cell->text(), QStringLiteral("\u00b6\u00b7\u00bb\u00bb"));
    cell->setText(QStringLiteral("\u00bb1.\u00bb"));
    QTest::keyClicks(cell, QStringLiteral("."));  // a change typed in the box
    cell->setText(QStringLiteral("\u00bb1.\u00bb"));
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("a"), QStringLiteral("<sep><tab>1.<tab></sep>b")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditInputPageTest, UpAndDownMoveOrScrollTheFiveLineBoxes) {
    QStringList words;
    for (int i = 1; i <= 8; ++i) words << (i == 1 ? QStringLiteral("w1") : QStringLiteral("<sep>, </sep>w%1").arg(i));
    const int32_t nr = Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    QScrollBar* bar = Page(w).panels[1].vsbVok;
    struct Step {
        int row;
        Qt::Key key;
        int toRow, barValue;
        bool cell;  // from the small separator box of the row to that of the other
    };
    const Step steps[] = {
        {1, Qt::Key_Down, 2, 1, false},  // the upper boxes move down
        {3, Qt::Key_Down, 3, 2, false},  // from the middle on the list scrolls
        {3, Qt::Key_Up, 3, 1, false},    // and back up
        {1, Qt::Key_Up, 1, 1, false},    // nothing above the first line
        {1, Qt::Key_Down, 2, 1, true},   // the separator boxes step alike
        {3, Qt::Key_Down, 3, 2, true},  {3, Qt::Key_Up, 3, 1, true}, {2, Qt::Key_Up, 1, 1, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        QWidget* from = s.cell ? static_cast<QWidget*>(Page(w).panels[1].txtVok[size_t(s.row - 1)])
                               : static_cast<QWidget*>(Line(w, 1, s.row)->viewport());
        QTest::mouseClick(from, Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), s.key);
        QWidget* to = s.cell ? static_cast<QWidget*>(Page(w).panels[1].txtVok[size_t(s.toRow - 1)])
                             : static_cast<QWidget*>(Line(w, 1, s.toRow));
        EXPECT_EQ(QApplication::focusWidget(), to) << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_EQ(bar->value(), s.barValue);
    }
    // A separator typed after the steps goes to the line its box shows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_EQ(cell, Page(w).panels[1].txtVok[1]);
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral(";"));
    QTest::mouseClick(Line(w, 1, 1)->viewport(), Qt::LeftButton);
    words[1] = QStringLiteral("<sep>;</sep>w2");
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column(words))));
    EXPECT_EQ(Line(w, 1, 1)->Text(), QStringLiteral("w1"));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditInputPageTest, EnterInAnInfoBoxStepsThroughTheInfoEntriesAndStoresThePage) {
    const int32_t nr =
        Add(Column({QStringLiteral("a"), QStringLiteral("<sep>, </sep>b")}), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    QTest::mouseClick(w.chkEmpty, Qt::LeftButton);
    EditInputPage& page = Page(w);
    QScrollBar* entries = page.panels[1].hsbAdd;
    EXPECT_EQ(entries->value(), 1);
    EXPECT_EQ(page.panels[1].lblAddCapt->text(), QStringLiteral("Zusatz zu Wort 1 (L1)"));
    // The first page is the given text; typed into and left with Enter.
    RichTextBox* info = page.panels[1].rtfAdd[0];
    QTest::mouseClick(info->viewport(), Qt::LeftButton);
    QTest::keyClicks(info, QStringLiteral("vorgegeben"));
    QTest::keyClick(info, Qt::Key_Return);
    EXPECT_EQ(entries->value(), 2);
    EXPECT_EQ(page.panels[1].lblAddCapt->text(), QStringLiteral("Zusatz zu Wort 2 (L1)"));
    EXPECT_TRUE(Cell(nr, "L1").asText().contains(QStringLiteral("vorgegeben")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(entries->value(), 1);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(EditInputPageTest, AKeyInALineBoxOfALongEntryTakesLessThanAFrame) {
    QStringList words;
    for (int i = 1; i <= 30; ++i) words << (i == 1 ? QStringLiteral("w1") : QStringLiteral("<sep>, </sep>w%1").arg(i));
    Add(Column(words), Column({QStringLiteral("x")}));
    frmDBEdit& w = Open();
    RichTextBox* box = Line(w, 1, 1);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    box->moveCursor(QTextCursor::End);
    std::vector<qint64> ns;
    QElapsedTimer t;
    for (int i = 0; i < 31; ++i) {
        t.start();
        QTest::keyClicks(box, QStringLiteral("k"));
        ns.push_back(t.nsecsElapsed());
    }
    std::nth_element(ns.begin(), ns.begin() + 15, ns.end());
    EXPECT_LT(ns[15], 16'000'000) << "median per key in ns";
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}
