// Typing an answer in another script: the character bar offers the characters of
// the language being typed, and a Greek sigma at the end of a word is written as
// the final sigma.
#include "QueryWindowFixture.h"

#include "core/settings/Session.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"
#include "support/InkSpan.h"
#include "support/UserInput.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QTest>

namespace {

class GreekAnswer : public QueryWindowFixture {
protected:
    void SetUp() override {
        QueryWindowFixture::SetUp();
        CurrentSession().Opts.SetBool(Opt_InputOn, true);
        CurrentSession().Opts.SetBool(Opt_ShowSpecialChar, true);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QStringLiteral("ab"));
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, QStringLiteral("\u00E4\u00DF"));
    }
    static Entry Plain(const QString& question, const QString& answer) {
        auto markup = [](const QString& t) { return t + "\r\n<ent><wrd><lin>" + t + "</lin></wrd></ent>"; };
        return Entry{markup(question), markup(answer)};
    }
    // 1 when the bar's first cell is the arrow to the page before (a bar in pages
    // has one on every page), else 0.
    static int ArrowCellFirst(frmAbfrage& w) {
        return w.picSpecialChar->property("specCharPage").toList().value(2).toBool() ? 1 : 0;
    }
    void AskAll(int16_t direction) {
        for (int32_t i = 1; i <= CurrentLesson().Opts().Long(Opt_UnitCount); ++i)
            lesson->UnitList[size_t(i)].Direction = direction;
    }
};

// A Greek answer is not offered the German umlauts, nor a German one the Greek
// letters; in dictation the learner writes the question's own language. A click
// enters the character shown.
TEST_F(GreekAnswer, TheBarOffersTheCharactersOfTheLanguageTyped) {
    const struct {
        const char* name;
        int16_t type, direction;
        QString shown;
    } cases[] = {
        {"asked from language 1", 3, 0, QStringLiteral("\u00E4\u00DF")},
        {"asked from language 2", 3, 1, QStringLiteral("ab")},
        {"dictation of language 1", 5, 0, QStringLiteral("ab")},
    };
    // Dictation writes what a recording says.
    Sound("a.wav");
    CurrentSession().Opts.SetInt(Opt_AudioPlayMode0 + 4, 1);
    CurrentSession().Opts.SetSng(74008, 0);
    CurrentSession().Opts.SetSng(Opt_SlowScrollTime, 0);
    const Entry spoken{"amicus\r\n<ent><wrd><lin>amicus<med><aud>a.wav</aud></med></lin></wrd></ent>",
                       "Freund\r\n<ent><wrd><lin>Freund</lin></wrd></ent>"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLesson(c.type, {spoken});
        AskAll(c.direction);
        frmAbfrage& w = Show(800, 600);
        EXPECT_EQ(GetTag(w.picSpecialChar), c.shown);
        ASSERT_FALSE(w.rtfInput->isHidden());
        w.rtfInput->setText(QString());
        w.picSpecialChar_MouseDown(1, 0, 1, 2);
        EXPECT_EQ(w.rtfInput->Text(), c.shown.left(1));
        // Two quick clicks enter two characters: the second reaches the bar as a double click.
        QTest::mouseClick(w.picSpecialChar, Qt::LeftButton, {}, QPoint(2, 4));
        QTest::mouseDClick(w.picSpecialChar, Qt::LeftButton, {}, QPoint(2, 4));
        EXPECT_EQ(w.rtfInput->Text(), c.shown.left(1).repeated(3));
    }
}

// Entries asked in both directions in one lesson: the bar changes with the entry.
TEST_F(GreekAnswer, TheBarFollowsTheDirectionOfEachEntry) {
    StartLesson(3, {Plain("amicus", "Freund"), Plain("domus", "Haus")});
    lesson->UnitList[1].Direction = 0;
    lesson->UnitList[2].Direction = 1;
    frmAbfrage& w = Show(800, 600);
    ASSERT_EQ(lesson->CurEntry.VocNr, lesson->UnitList[1].VocNr);
    EXPECT_EQ(GetTag(w.picSpecialChar), QStringLiteral("\u00E4\u00DF"));
    lesson->UnitQueue[1] = 0;
    CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 1);
    w.AskNextVoc();
    ASSERT_EQ(lesson->CurEntry.VocNr, lesson->UnitList[2].VocNr);
    EXPECT_EQ(GetTag(w.picSpecialChar), QStringLiteral("ab"));
    // The answer row is laid out for the new bar: box and bar side by side, apart.
    EXPECT_FALSE(w.rtfInput->geometry().intersects(w.picSpecialChar->geometry()));
}

// "s" typed at the end of a Greek word in the glyph font becomes the final sigma:
// when a blank follows and when the answer is handed in; at a word's start it stays.
TEST_F(GreekAnswer, ASigmaEndingAWordIsWrittenAsTheFinalSigma) {
    const int32_t greek = 2;
    styles_[size_t(greek)].FontName = QStringLiteral("Bwgrkl");
    CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(greek));
    ASSERT_FALSE(ProgramStyles().Styles[size_t(greek)].Shortcut.isEmpty());
    const QString sty = "<sty " + ProgramStyles().Styles[size_t(greek)].Shortcut + ">";
    StartLesson(3, {Entry{"Wort\r\n<ent><wrd><lin>Wort</lin></wrd></ent>",
                          "logoj\r\n<ent><wrd><lin>" + sty + "lo,goj</lin></wrd></ent>"}});
    frmAbfrage& w = Show(800, 600);
    ASSERT_FALSE(w.rtfInput->isHidden());
    QTest::keyClicks(w.rtfInput, "logos sos");
    // The blank ends the first word; the last is still being typed.
    EXPECT_EQ(w.rtfInput->Text(), "logoj sos");
    QTest::keyClick(w.rtfInput, Qt::Key_Return);
    const GapRec* answer = GapAt(lesson->Gaps, lesson->Gaps.Base + 1);
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(GapTypedText(*answer).contains("logoj soj")) << GapTypedText(*answer).toStdString();
}

// A sigma after an accented vowel ends the word as well: θεόσ becomes θεός at Enter.
TEST_F(GreekAnswer, ASigmaAfterAnAccentEndsTheWord) {
    const int32_t greek = 2;
    styles_[size_t(greek)].FontName = QStringLiteral("Bwgrkl");
    CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(greek));
    const QString sty = "<sty " + ProgramStyles().Styles[size_t(greek)].Shortcut + ">";
    StartLesson(3, {Entry{"Gott\r\n<ent><wrd><lin>Gott</lin></wrd></ent>",
                          "qeoj\r\n<ent><wrd><lin>" + sty + "qeo,j</lin></wrd></ent>"}});
    frmAbfrage& w = Show(800, 600);
    ASSERT_FALSE(w.rtfInput->isHidden());
    ClickInto(w.rtfInput);
    TypeKeys(QStringLiteral("\u03B8\u03B5\u03CC\u03C3"));  // θεόσ from a Greek keyboard
    EXPECT_EQ(w.rtfInput->Text(), "qeo,s");
    PressKey(Qt::Key_Return);
    const GapRec* answer = GapAt(lesson->Gaps, lesson->Gaps.Base + 1);
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(GapTypedText(*answer).contains("qeo,j")) << GapTypedText(*answer).toStdString();
}

// The accent and breathing codes of a Greek glyph font are marks without an advance
// of their own: the bar still gives each a cell of its own in which it can be seen
// and clicked.
TEST_F(GreekAnswer, AccentCodesOfAGlyphFontEachShowInACellOfTheirOwn) {
    const int32_t greek = 2;
    styles_[size_t(greek)].FontName = QStringLiteral("Bwgrkl");
    CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(greek));
    const QString marks = QStringLiteral(",./v`;:=[]-?<>+|");
    CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, marks);
    StartLesson(3, {Plain("Wort", "logoj")});
    frmAbfrage& w = Show(800, 600);
    // The file's marks first; the script's letters may follow them.
    ASSERT_TRUE(GetTag(w.picSpecialChar).startsWith(marks)) << GetTag(w.picSpecialChar).toStdString();
    ASSERT_TRUE(w.picSpecialChar->isVisible());
    const int cell = w.SpecialCharWidth;
    ASSERT_GT(cell, 3);
    const int lead = ArrowCellFirst(w);
    const QImage& bar = w.picSpecialChar->Image();
    ASSERT_GE(bar.width(), cell * int(marks.size() + lead));
    const QRgb back = bar.pixel(bar.width() - 1, bar.height() - 1);
    for (int c = 0; c < int(marks.size()); ++c) {
        int ink = 0;
        for (int x = (c + lead) * cell + 1; x < (c + lead + 1) * cell - 1; ++x)
            for (int y = 0; y < bar.height(); ++y) ink += bar.pixel(x, y) != back;
        EXPECT_GT(ink, 0) << "cell " << c << " (" << marks.mid(c, 1).toStdString() << ")";
    }
    // A click in a cell enters that cell's code.
    w.rtfInput->setText(QString());
    w.picSpecialChar_MouseDown(1, 0, cell * (4.5 + lead), 2);
    EXPECT_TRUE(w.rtfInput->Text().endsWith(marks.mid(4, 1))) << w.rtfInput->Text().toStdString();
}

// Points and accents in the answer bar are drawn as the editor's bar draws them:
// large, on a dotted circle that stands for their letter, not as dots of two pixels.
TEST_F(GreekAnswer, PointsAndAccentsInTheBarAreDrawnLargeOnAPlaceholder) {
    const struct {
        const char* font;
        QString marks;
    } cases[] = {
        {"Bwhebb", QStringLiteral(";'eiou")},  // patah, qamats, tsere, hiriq, holam, qubuts
        {"Bwgrkl", QStringLiteral("/v=|")},    // acute, breathing, circumflex, iota subscript
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.font);
        const int32_t style = 2;
        styles_[size_t(style)].FontName = QString::fromLatin1(c.font);
        CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(style));
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, c.marks);
        StartLesson(3, {Plain("Wort", "abc")});
        frmAbfrage& w = Show(800, 600);
        ASSERT_TRUE(GetTag(w.picSpecialChar).startsWith(c.marks)) << GetTag(w.picSpecialChar).toStdString();
        ASSERT_TRUE(w.picSpecialChar->isVisible());
        const int cell = w.SpecialCharWidth;
        const int lead = ArrowCellFirst(w);
        const QImage& bar = w.picSpecialChar->Image();
        ASSERT_GE(bar.width(), cell * int(c.marks.size() + lead));
        for (int k = 0; k < int(c.marks.size()); ++k) {
            SCOPED_TRACE(c.marks.mid(k, 1).toStdString());
            QRect dark, grey;
            for (int x = (k + lead) * cell; x < (k + lead + 1) * cell; ++x)
                for (int y = 0; y < bar.height(); ++y) {
                    const int g = qGray(bar.pixel(x, y));
                    if (g < 90) dark |= QRect(x, y, 1, 1);
                    else if (g < 235) grey |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(dark.isEmpty());
            // More than a dot: at least 4 pixels one way and 9 in all.
            EXPECT_GE(std::max(dark.width(), dark.height()), 4);
            EXPECT_GE(dark.width() * dark.height(), 9);
            // The circle is as tall as a letter, beside the mark or around it, inside the bar.
            EXPECT_GE(grey.height(), 8);
            EXPECT_TRUE(grey.intersects(dark.adjusted(-3, -3, 3, 3)));
            EXPECT_LE(grey.bottom(), bar.height() - 1);
        }
        // Only one language's set is offered: the other's characters are not on the
        // bar, and no line closes the set off at its end unless the script's letters
        // follow it.
        EXPECT_FALSE(GetTag(w.picSpecialChar).contains(QLatin1Char('a')) ||
                     GetTag(w.picSpecialChar).contains(QLatin1Char('b')));
        const int end = cell * int(c.marks.size() + lead);
        if (end < bar.width() && GetTag(w.picSpecialChar) == c.marks) {
            int dark = 0;
            for (int y = 0; y < bar.height(); ++y) dark += qGray(bar.pixel(end, y)) < 90;
            EXPECT_LT(dark, bar.height() / 2);
        }
    }
}

// An answer in a right-to-left language stands at the right edge of the answer
// box, one in a left-to-right language at its left, whichever side is asked.
TEST_F(GreekAnswer, ARightToLeftAnswerStandsAtTheRightOfTheBox) {
    const int32_t hebrew = 2;
    styles_[size_t(hebrew)].FontName = QStringLiteral("Bwhebb");
    styles_[size_t(hebrew)].Backwards = true;
    CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(hebrew));
    CurrentVocFile().Opts().SetBool(Opt_AlignMirror2, true);
    const QString sty = "<sty " + ProgramStyles().Styles[size_t(hebrew)].Shortcut + ">";
    const Entry entry{"Vater\r\n<ent><wrd><lin>Vater</lin></wrd></ent>",
                      "ab\r\n<ent><wrd><lin>" + sty + "a'b</lin></wrd></ent>"};
    const struct {
        const char* name;
        int16_t direction;
        const char* keys;
        bool right;
    } cases[] = {
        {"Hebrew answer", 0, "a'b", true},
        {"German answer", 1, "Vater", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartLesson(3, {entry});
        AskAll(c.direction);
        frmAbfrage& w = Show(800, 600);
        ASSERT_FALSE(w.rtfInput->isHidden());
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, c.keys);
        QApplication::processEvents();
        const int width = w.rtfInput->viewport()->width();
        const auto [left, right] = InkSpan(w.rtfInput);
        ASSERT_GE(right, 0);
        if (c.right) EXPECT_GT(left, width / 2) << left << "-" << right << " of " << width;
        else EXPECT_LT(right, width / 2) << left << "-" << right << " of " << width;
    }
}

}  // namespace
