// Answers in the Hebrew and Greek glyph fonts, entered the ways a learner enters
// them: keys of a Latin keyboard, Unicode letters and points of a Hebrew or Greek
// keyboard (also a letter with its point in one key), clicks on the character bar
// and its Ctrl+F keys. Whichever way, the answer handed in holds the codes of the
// word; the editing keys take whole letters away in the direction the learner reads.
#include "QueryWindowFixture.h"

#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"
#include "support/ReadingEdgeKeys.h"
#include "support/UserInput.h"
#include "training/services/GapFields.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

class ScriptTyping : public QueryWindowFixture {
protected:
    static constexpr int32_t kScript = 2;  // the answer's style

    // A lesson asking one word of language 2, written in font (backwards: right to
    // left) with the codes `reading` in reading order; the bar offers `bar`.
    frmAbfrage& Ask(const char* font, bool backwards, const QString& reading, const QString& bar) {
        gStyles[size_t(kScript)].FontName = QString::fromLatin1(font);
        gStyles[size_t(kScript)].Backwards = backwards;
        SetOptInt(Opt_MainSty2, int16_t(kScript));
        SetOptBool(Opt_AlignMirror2, backwards);
        SetOptBool(Opt_InputOn, true);
        SetOptBool(Opt_ShowSpecialChar, true);
        SetOptStr(Opt_SpecialChars1, QString());
        SetOptStr(Opt_SpecialChars2, bar);
        const QString sty = "<sty " + gStyles[size_t(kScript)].Shortcut + ">";
        StartLesson(3, {Entry{"Wort\r\n<ent><wrd><lin>Wort</lin></wrd></ent>",
                              "x\r\n<ent><wrd><lin>" + sty + reading + "</lin></wrd></ent>"}});
        for (int32_t i = 1; i <= GetOptLong(Opt_UnitCount); ++i) gUnitList[size_t(i)].Direction = 0;
        return Show(800, 600);
    }

    // The answer box as the learner types into it: the widget with the focus.
    static QWidget* Typing() {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        return focus;
    }

    // Clicks the bar's cell of code c, turning its pages by their arrows as a
    // learner would (the arrow to the next page is the last cell).
    static void ClickBar(frmAbfrage& w, QChar c) {
        PictureBox* bar = w.picSpecialChar;
        for (int turn = 0; turn < 8; ++turn) {
            const int cell = w.SpecialCharWidth;
            ASSERT_GT(cell, 0);
            const bool arrowBefore = bar->property("specCharPage").toList().value(2).toBool();
            const qsizetype at = GetTag(bar).indexOf(c);
            const int x = at >= 0 ? int((at + (arrowBefore ? 1 : 0) + 0.5) * cell) : bar->width() - cell / 2;
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
            if (at >= 0) return;
        }
        ADD_FAILURE() << "the bar never shows " << QString(c).toStdString();
    }

    static QString HandIn(frmAbfrage& w) {
        QTest::keyClick(Typing(), Qt::Key_Return);
        const GapRec* answer = GapAt(gGapBase + 1);
        EXPECT_NE(answer, nullptr);
        (void)w;
        return answer ? GapTypedText(*answer) : QString();
    }
};

// אָדָם in "bwhebb", right to left: drawn "~d'a'", in reading order "'a'd~".
// שָׁלוֹם with holam on vav (one code "A") and shin with its dot ("v").
TEST_F(ScriptTyping, EveryWayOfEnteringAWordStoresItsCodes) {
    const QString adam = QStringLiteral("'a'd~"), shalom = QStringLiteral("'vlA~");
    const struct {
        const char* name;
        const char* font;
        bool backwards;
        QString reading;  // the word's codes in reading order
        QString bar;
        std::function<void(frmAbfrage&)> enter;
    } cases[] = {
        {"Latin keys", "Bwhebb", true, adam, QString(), [](frmAbfrage&) { TypeKeys(QStringLiteral("a'd'~")); }},
        {"Hebrew keys", "Bwhebb", true, adam, QString(),
         [](frmAbfrage&) { TypeKeys(QStringLiteral("\u05D0\u05B8\u05D3\u05B8\u05DD")); }},
        {"alef with qamats in one key", "Bwhebb", true, adam, QString(),
         [](frmAbfrage&) { TypeKeys(QStringLiteral("\uFB2F\u05D3\u05B8\u05DD")); }},
        {"yod with hiriq in one key", "Bwhebb", true, QStringLiteral("Iy~"), QString(),
         [](frmAbfrage&) { TypeKeys(QStringLiteral("\uFB1D\u05DD")); }},
        {"points in Unicode's order", "Bwhebb", true, QStringLiteral("'V~"), QString(),
         [](frmAbfrage&) { TypeKeys(QStringLiteral("\u05E9\u05BC\u05C1\u05B8\u05DD")); }},
        {"holam typed after vav", "Bwhebb", true, shalom, QString(),
         [](frmAbfrage&) { TypeKeys(QStringLiteral("\u05E9\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD")); }},
        // In another Hebrew glyph font the holam key after vav gives vav with holam.
        {"vowel key in Shalom Old Style", "Shalom Old Style", true, QStringLiteral("lO"), QString(),
         [](frmAbfrage&) { TypeKeys(QStringLiteral("lV~")); }},
        {"bar letters and points", "Bwhebb", true, adam, QStringLiteral("ad~'"),
         [](frmAbfrage& w) {
             for (const QChar c : QStringLiteral("a'd'~")) ClickBar(w, c);
         }},
        {"bar by Ctrl+F keys", "Bwhebb", true, adam, QStringLiteral("ad~'"),
         [](frmAbfrage&) {
             for (const Qt::Key k : {Qt::Key_F1, Qt::Key_F4, Qt::Key_F2, Qt::Key_F4, Qt::Key_F3})
                 QTest::keyClick(Typing(), k, Qt::ControlModifier);
         }},
        // A Greek capital with a breathing typed after it holds the pasted letter's codes.
        {"Greek capital and breathing", "Bwgrkl", false, QStringLiteral("JAbba"), QString(),
         [](frmAbfrage&) { TypeKeys(QStringLiteral("\u0391\u0314\u03B2\u03B2\u03B1")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmAbfrage& w = Ask(c.font, c.backwards, c.reading, c.bar);
        ASSERT_FALSE(w.rtfInput->isHidden());
        c.enter(w);
        EXPECT_TRUE(HandIn(w).contains(c.reading)) << HandIn(w).toStdString();
    }
}

// A bar too narrow for its characters shows them on pages: every one can be clicked.
TEST_F(ScriptTyping, EveryCharacterOfALongBarCanBeClicked) {
    const QString bar = QStringLiteral("abgdezhqiklmnxoprstufcyw,./v`;:=[]-?<>+|j") + QString::fromUtf8("äöüß");
    frmAbfrage& w = Ask("Bwgrkl", false, QStringLiteral("a"), bar);
    ASSERT_TRUE(w.picSpecialChar->isVisible());
    ASSERT_LT(GetTag(w.picSpecialChar).size(), bar.size()) << "the bar shows all at once";
    w.rtfInput->setText(QString());
    for (const QChar c : bar) ClickBar(w, c);
    EXPECT_EQ(w.rtfInput->Text().size(), bar.size()) << w.rtfInput->Text().toStdString();
    for (const QChar c : bar) EXPECT_TRUE(w.rtfInput->Text().contains(c)) << QString(c).toStdString();
}

// Backspace takes away the letter read last (at the caret's right in a right-to-left
// answer), Delete the letter read after the caret, each with its points.
TEST_F(ScriptTyping, EditingKeysRemoveWholeLettersInReadingDirection) {
    frmAbfrage& w = Ask("Bwhebb", true, QStringLiteral("'a'd~"), QString());
    TypeKeys(QStringLiteral("\u05D0\u05B8\u05D3\u05B8\u05DD\u05B8"));
    ASSERT_EQ(w.rtfInput->Text(), QStringLiteral("~'d'a'"));
    QTest::keyClick(Typing(), Qt::Key_Backspace);
    EXPECT_EQ(w.rtfInput->Text(), QStringLiteral("d'a'"));
    QTest::keyClick(Typing(), Qt::Key_Home);
    QTest::keyClick(Typing(), Qt::Key_Delete);
    EXPECT_EQ(w.rtfInput->Text(), QStringLiteral("d'"));
    // At the word's start in reading order Backspace has nothing before it.
    QTest::keyClick(Typing(), Qt::Key_Backspace);
    EXPECT_EQ(w.rtfInput->Text(), QStringLiteral("d'"));
    QTest::keyClick(Typing(), Qt::Key_End);
    QTest::keyClick(Typing(), Qt::Key_Backspace);
    EXPECT_EQ(w.rtfInput->Text(), QString());
}

// Home goes before the first letter typed and End after the last, in a right-to-left
// answer as in a left-to-right one: the letter typed next lands there in the answer
// handed in, and Shift with either key selects what was typed.
TEST_F(ScriptTyping, HomeAndEndGoToTheStartAndEndOfWhatWasTyped) {
    for (const reading_edge::Script& s : reading_edge::Scripts())
        for (const reading_edge::Keys& k : reading_edge::KeyCases()) {
            SCOPED_TRACE(std::string(s.name) + ", " + k.name);
            frmAbfrage& w = Ask(s.font, s.backwards, s.wordCodes, QString());
            ASSERT_EQ(Typing(), w.rtfInput);
            reading_edge::TypeAround(s, k);
            EXPECT_EQ(HandIn(w),
                      "<sty " + gStyles[size_t(kScript)].Shortcut + ">" + reading_edge::Expected(s, k.lands));
        }
}

}  // namespace
