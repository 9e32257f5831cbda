// A learner makes a Hebrew and a Greek file of their own through the new-file
// window and types pointed Hebrew and polytonic Greek into the editor.
#include "OwnScriptFixture.h"
#include "vocdb/OpenVocFile.h"

#include <QMessageBox>

namespace {

class OwnScriptFileTest : public OwnScriptFixture {};

// Whether a bar's page begins with the file's own set (the bar of a Hebrew or Greek
// line goes on with the letters of the script).
bool OwnSetFirst(const QString& shown, const QString& own) {
    return !shown.isEmpty() && (own.startsWith(shown) || shown.startsWith(own));
}

// One way of putting a word into the line of the file's own script.
struct Way {
    const char* what;
    std::function<void(QWidget*)> enter;
    const char* expected;
};

// A file of one script: its folder (the language of column 1), the glyph font and
// direction of its main style, a special character its bar offers, its character
// set, and the ways tried.
struct ScriptCase {
    const char* folder;
    const char* font;
    bool backwards;
    char barMark;
    int charset;
    std::vector<Way> ways;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.folder; }

class OwnScriptFileCases : public OwnScriptFixture, public testing::WithParamInterface<ScriptCase> {};

// Keys of the German keyboard through the glyph font's keyboard map, letters of a
// Hebrew or Greek keyboard, and text pasted from another program: the stored rows
// hold what was typed, in reading order, with every point and accent.
TEST_P(OwnScriptFileCases, TypedMappedAsLettersAndPastedIsStoredInReadingOrder) {
    const ScriptCase& c = GetParam();
    const QString folder = QString::fromUtf8(c.folder);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(folder, folder, "Deutsch"));
    // The file has the sample's style of the script as its main style, with its bar.
    const int32_t main = CurrentVocFile().Opts().Int(Opt_MainSty0 + 1);
    ASSERT_GE(main, 1);
    EXPECT_EQ(ProgramStyles().Styles[size_t(main)].FontName.toLower().toStdString(), c.font);
    EXPECT_EQ(ProgramStyles().Styles[size_t(main)].Backwards, c.backwards);
    EXPECT_TRUE(CurrentVocFile().Opts().Str(Opt_SpecialChars1).contains(QLatin1Char(c.barMark)));
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_CharSet0), c.charset);
    // The editor opens in the empty line of the script: the list shows the style it
    // types in, and the bar offers its points or accents, not the German letters.
    QWidget* editor = Page().window();
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Page().panels[1].rtfVok[0]);
    EXPECT_EQ(Page().cboStyle->currentIndex() + 1, main);
    const QString bar = GetTag(Page().picSpecialChar);
    EXPECT_TRUE(OwnSetFirst(bar, CurrentVocFile().Opts().Str(Opt_SpecialChars1))) << bar.toStdString();
    for (const Way& way : c.ways) {
        Keys(Focus(2), way.what);
        QWidget* focus = Focus(1);
        ASSERT_TRUE(qobject_cast<RichTextBox*>(focus)) << way.what;
        way.enter(focus);
        // Back to the German line: the line of the script is taken over as it is left.
        Focus(2);
        NextEntry();
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    const auto rows = Rows(folder, "Deutsch");
    ASSERT_GE(rows.size(), c.ways.size());
    for (size_t i = 0; i < c.ways.size(); ++i) {
        SCOPED_TRACE(c.ways[i].what);
        EXPECT_EQ(Decoded(c.font, c.backwards, LineCodes(rows[i][0])).toStdString(),
                  QString::fromUtf8(c.ways[i].expected).normalized(QString::NormalizationForm_C).toStdString());
        EXPECT_EQ(LineCodes(rows[i][1]).toStdString(), c.ways[i].what);
    }
}

// Keys or a paste into the focused line box w.
void TypeIn(QWidget* w, const char* text) {
    ASSERT_EQ(QApplication::focusWidget(), w);
    TypeKeys(QString::fromUtf8(text));
}
void PasteIn(QWidget* w, const char* text) {
    ASSERT_EQ(QApplication::focusWidget(), w);
    PasteKeys(QString::fromUtf8(text));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, OwnScriptFileCases,
    testing::Values(
        ScriptCase{"Hebräisch",
                   "bwhebb",
                   true,
                   ']' /* hataf patah */,
                   177,
                   {
                       // alef, qamats (the vowel key goes behind its letter), bet
                       {"keyboard map", [](QWidget* w) { TypeIn(w, "a'b"); }, "אָב"},
                       {"Hebrew keys", [](QWidget* w) { TypeIn(w, "אֱלֹהִים"); }, "אֱלֹהִים"},
                       {"pasted", [](QWidget* w) { PasteIn(w, "שָׁלוֹם"); }, "שָׁלוֹם"},
                       // Dagesh and shin dot as keys of their own, after the letter (and its vowel).
                       {"points apart", [](QWidget* w) { TypeIn(w, "ש\u05B7\u05C1ב\u05BC\u05B8ת"); }, "שַׁבָּת"},
                       {"mapped dagesh apart", [](QWidget* w) { TypeIn(w, "b\u05BC'"); }, "בָּ"},
                       // What is typed after a paste follows it in reading order.
                       {"pasted then typed",
                        [](QWidget* w) {
                            PasteIn(w, "אָ");
                            TypeIn(w, "b");
                        },
                        "אָב"},
                   }},
        // alpha with smooth breathing and acute, nu, theta, rho, omega, pi, omicron, final sigma
        ScriptCase{"Griechisch",
                   "bwgrkl",
                   false,
                   'j' /* final sigma */,
                   161,
                   {
                       {"keyboard map", [](QWidget* w) { TypeIn(w, "a;nqrwpoj"); }, "ἄνθρωπος"},
                       {"Greek keys", [](QWidget* w) { TypeIn(w, "ἡμέρᾳ"); }, "ἡμέρᾳ"},
                       {"pasted", [](QWidget* w) { PasteIn(w, "ἐν ἀρχῇ ἦν ὁ λόγος"); }, "ἐν ἀρχῇ ἦν ὁ λόγος"},
                   }}));

TEST_F(OwnScriptFileTest, AStylePickedFromTheListTypesRightToLeftFromTheFirstKey) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    // The German line types in the standard style; the Hebrew style is picked for it.
    QWidget* focus = Focus(2);
    QComboBox* styles = Page().cboStyle;
    int hebrew = -1;
    for (int i = 0; i < styles->count(); ++i)
        if (ProgramStyles().Styles[size_t(i + 1)].FontName.toLower() == "bwhebb") hebrew = i;
    ASSERT_GE(hebrew, 0);
    ClickListItem(styles, hebrew);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    Keys(focus, "bm");
    // The box shows them right to left from the first key: mem stands left of bet.
    EXPECT_EQ(static_cast<RichTextBox*>(focus)->Text().toStdString(), "mb");
    Focus(1);
    NextEntry();
    const auto rows = Rows(QString::fromUtf8("Hebräisch"), "Deutsch");
    ASSERT_FALSE(rows.empty());
    // In reading order: bet, then mem, in the Hebrew style.
    EXPECT_EQ(LineCodes(rows[0][1]).toStdString(), "bm");
    EXPECT_TRUE(rows[0][1].contains("<sty " + ProgramStyles().Styles[size_t(hebrew + 1)].Shortcut + ">"))
        << rows[0][1].toStdString();
    EXPECT_EQ(Decoded("Bwhebb", true, LineCodes(rows[0][1])).toStdString(), "במ");
}

// The character bar offers what the line at the caret can take: the Hebrew points
// in a Hebrew line, the German letters in a German one, and the points again when
// the Hebrew style is picked for the German line. A click puts the point in.
TEST_F(OwnScriptFileTest, TheCharacterBarOffersWhatTheLineAtTheCaretTakes) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    PictureBox* bar = Page().picSpecialChar;
    const QString hebrew = CurrentVocFile().Opts().Str(Opt_SpecialChars1),
                  german = CurrentVocFile().Opts().Str(Opt_SpecialChars2);
    ASSERT_TRUE(hebrew.startsWith(';'));  // patah first
    ASSERT_FALSE(german.isEmpty());
    // The file's points come first; the Hebrew letters may follow on the same page.
    auto offersHebrew = [&] { return OwnSetFirst(GetTag(bar), hebrew); };
    QWidget* focus = Focus(1);
    EXPECT_TRUE(offersHebrew()) << GetTag(bar).toStdString();
    Keys(focus, "b");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(int(bar->ToPixels(SpecCharCellX(*bar, 1))), bar->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), focus);
    Keys(focus, "d");
    focus = Focus(2);
    EXPECT_EQ(GetTag(bar), german);
    Keys(focus, "Rad");
    QComboBox* styles = Page().cboStyle;
    int hebrewStyle = -1;
    for (int i = 0; i < styles->count(); ++i)
        if (ProgramStyles().Styles[size_t(i + 1)].FontName.toLower() == "bwhebb") hebrewStyle = i;
    ASSERT_GE(hebrewStyle, 0);
    ClickListItem(styles, hebrewStyle);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    EXPECT_TRUE(offersHebrew()) << GetTag(bar).toStdString();
    Focus(1);
    NextEntry();
    const auto rows = Rows(QString::fromUtf8("Hebräisch"), "Deutsch");
    ASSERT_FALSE(rows.empty());
    // The point stands with the letter before it, as its key would put it.
    EXPECT_EQ(Decoded("Bwhebb", true, LineCodes(rows[0][0])).toStdString(), "בַד");
    EXPECT_EQ(LineCodes(rows[0][1]).toStdString(), "Rad");
}

// At the editor's first opening of a new Hebrew file, and for every entry shown
// while the caret stays in a line box, the style list and the bar show what that
// line takes, before any click into it.
TEST_F(OwnScriptFileTest, TheStyleListAndBarFollowTheFocusedLineFromTheFirstOpening) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // The program's window is the active one, as on a desktop: the editor's first
    // box takes the focus as soon as it is given it.
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    QApplication::processEvents();
    PictureBox* bar = Page().picSpecialChar;
    QComboBox* styles = Page().cboStyle;
    const QString hebrew = CurrentVocFile().Opts().Str(Opt_SpecialChars1);
    const QString hebrewStyle = ProgramStyles().Styles[size_t(CurrentVocFile().Opts().Int(Opt_MainSty0 + 1))].StyleName;
    auto showsHebrew = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(styles->currentText(), hebrewStyle);
        EXPECT_TRUE(OwnSetFirst(GetTag(bar), hebrew)) << GetTag(bar).toStdString();
    };
    ASSERT_EQ(QApplication::focusWidget(), Page().panels[1].rtfVok[0]);
    showsHebrew("first opening");
    // The caret in the German line, then the entry ends with Alt+N and the next one
    // opens with the caret in its Hebrew line.
    QWidget* focus = Focus(1);
    Keys(focus, "ab");
    focus = Focus(2);
    EXPECT_EQ(styles->currentText(),
              ProgramStyles().Styles[size_t(CurrentVocFile().Opts().Int(Opt_MainSty0 + 2))].StyleName);
    Keys(focus, "Vater");
    PressKey(Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), Page().panels[1].rtfVok[0]);
    showsHebrew("next entry");
}

// Hebrew lines stand at the right edge of the entry's boxes and of the table's
// column, German ones at the left.
TEST_F(OwnScriptFileTest, RightToLeftLinesAlignRightInTheBoxesAndTheTable) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    Keys(Focus(1), "a'b");
    Keys(Focus(2), "Vater");
    QApplication::processEvents();
    RichTextBox* hebrew = Page().panels[1].rtfVok[0];
    RichTextBox* german = Page().panels[2].rtfVok[0];
    const auto [hl, hr] = InkSpan(hebrew);
    const auto [gl, gr] = InkSpan(german);
    ASSERT_GE(hr, 0);
    ASSERT_GE(gr, 0);
    EXPECT_GT(hl, hebrew->viewport()->width() / 2) << hl << "-" << hr;
    EXPECT_LT(gr, german->viewport()->width() / 2) << gl << "-" << gr;
    NextEntry();
    // The table view of the entries.
    frmDBEdit& w = frmDBEdit::Default();
    QAbstractItemModel* model = w.dbgrdEdit0->model();
    ASSERT_NE(model, nullptr);
    ASSERT_GE(model->rowCount(), 1);
    int checked = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString head = model->headerData(c, Qt::Horizontal).toString();
        const int align = model->data(model->index(0, c), Qt::TextAlignmentRole).toInt();
        if (head == QString::fromUtf8("Hebräisch")) {
            EXPECT_TRUE(align & Qt::AlignRight) << head.toStdString();
            ++checked;
        } else if (head == "Deutsch") {
            EXPECT_FALSE(align & Qt::AlignRight) << head.toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);
}

// A line the learner empties keeps its style: after a refused point, Ctrl+A and
// Backspace, the Hebrew line of a stored entry (its font held by its text, not by
// the empty line a new entry starts with) still takes Hebrew letters and the style
// list still shows its Hebrew style.
TEST_F(OwnScriptFileTest, ALineEmptiedByTheLearnerKeepsItsStyle) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    const QString hebrewStyle = ProgramStyles().Styles[size_t(CurrentVocFile().Opts().Int(Opt_MainSty0 + 1))].StyleName;
    Keys(Focus(1), QString::fromUtf8("\u05D0\u05B8\u05D1"));
    Keys(Focus(2), "Vater");
    NextEntry();
    ClickVisible(frmDBEdit::Default().cmdPrev);
    QWidget* focus = Focus(1);
    ASSERT_EQ(Page().cboStyle->currentText(), hebrewStyle);
    // final pe with a dagesh, which the font does not show: refused in a notice
    // that the learner closes with its OK
    DialogSeam::SetTestMode(false);
    Keys(focus, QString::fromUtf8("\u05E3\u05BC"));
    QApplication::processEvents();
    QMessageBox* notice = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) notice = m;
    DialogSeam::SetTestMode(true);
    ASSERT_NE(notice, nullptr);
    ClickVisible(notice->button(QMessageBox::Ok));
    QApplication::processEvents();
    focus = Focus(1);
    Keys(focus, QString::fromUtf8(" \u05D2"));
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    EXPECT_EQ(Page().cboStyle->currentText(), hebrewStyle);
    Keys(focus, QString::fromUtf8("\u05DC"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    EXPECT_EQ(Page().cboStyle->currentText(), hebrewStyle);
    Keys(Focus(2), "Wort");
    NextEntry();
    const auto rows = Rows(QString::fromUtf8("Hebräisch"), "Deutsch");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(Decoded("Bwhebb", true, LineCodes(rows[0][0])).toStdString(), "\u05DC");
    EXPECT_TRUE(rows[0][0].contains(
        "<sty " + ProgramStyles().Styles[size_t(CurrentVocFile().Opts().Int(Opt_MainSty0 + 1))].Shortcut + ">"))
        << rows[0][0].toStdString();
}

// A letter with a mark the Western code page lacks (a Latin long vowel) keeps its
// letter, typed or pasted; the mark is left out and named.
TEST_F(OwnScriptFileTest, AMarkTheFontCannotHoldIsNamedAndItsLetterKept) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile("Latein", "Latein", "Deutsch"));
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_CharSet0), 0);
    QWidget* focus = Focus(1);
    const QString macron = QString::fromUtf8("„\u25CC\u0304“");
    DialogSeam::QueueButton(vbOK);
    Keys(focus, QString::fromUtf8("cōnsul"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(macron)) << Messages()[0].toStdString();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    Paste(focus, QString::fromUtf8(" rēx"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(macron)) << Messages()[0].toStdString();
    Keys(Focus(2), "Konsul");
    NextEntry();
    const auto rows = Rows("Latein", "Deutsch");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(LineCodes(rows[0][0]).toStdString(), "consul rex");
}

}  // namespace
