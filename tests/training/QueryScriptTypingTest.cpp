// Answers in the Hebrew and Greek glyph fonts, entered the ways a learner enters
// them: keys of a Latin keyboard, Unicode letters and points of a Hebrew or Greek
// keyboard (also a letter with its point in one key), clicks on the character bar
// and its Ctrl+F keys. Whichever way, the answer handed in holds the codes of the
// word; the editing keys take whole letters away in the direction the learner reads.
#include "QueryWindowFixture.h"

#include "BuildPaths.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"
#include "support/ReadingEdgeKeys.h"
#include "support/UserInput.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

class ScriptTyping : public QueryWindowFixture {
protected:
    static constexpr int32_t kScript = 2;  // the answer's style

    // A lesson asking one word of language 2, written in font (backwards: right to
    // left) with the codes `reading` in reading order; the bar offers `bar`.
    frmAbfrage& Ask(const char* font, bool backwards, const QString& reading, const QString& bar) {
        styles_[size_t(kScript)].FontName = QString::fromLatin1(font);
        styles_[size_t(kScript)].Backwards = backwards;
        CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(kScript));
        CurrentVocFile().Opts().SetBool(Opt_AlignMirror2, backwards);
        CurrentSession().Opts.SetBool(Opt_InputOn, true);
        CurrentSession().Opts.SetBool(Opt_ShowSpecialChar, true);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1, QString());
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars2, bar);
        const QString sty = "<sty " + ProgramStyles().Styles[size_t(kScript)].Shortcut + ">";
        StartLesson(3, {Entry{"Wort\r\n<ent><wrd><lin>Wort</lin></wrd></ent>",
                              "x\r\n<ent><wrd><lin>" + sty + reading + "</lin></wrd></ent>"}});
        for (int32_t i = 1; i <= CurrentLesson().Opts().Long(Opt_UnitCount); ++i)
            lesson->UnitList[size_t(i)].Direction = 0;
        return Show(800, 600);
    }

    // The answer box as the learner types into it: the widget with the focus.
    static QWidget* Typing() {
        QWidget* focus = QApplication::focusWidget();
        EXPECT_NE(focus, nullptr);
        return focus;
    }

    // Clicks the bar's first cell that `wanted` accepts, turning its pages by their
    // arrows as a learner would (the arrow to the next page is the last cell, the
    // one to the previous page the first).
    template <class Wanted>
    static void ClickBarWhere(frmAbfrage& w, Wanted wanted, const std::string& what) {
        PictureBox* bar = w.picSpecialChar;
        bool forward = true;
        for (int turn = 0; turn < 16; ++turn) {
            const int cell = w.SpecialCharWidth;
            ASSERT_GT(cell, 0);
            // The page as the bar keeps it: first, shown, arrow before, arrow after,
            // cell width, places, whether the arrows turn back and onward.
            const QVariantList page = bar->property("specCharPage").toList();
            const bool arrowBefore = page.value(2).toBool(), arrowAfter = page.value(3).toBool();
            const bool back = page.value(6).toBool(), onward = page.value(7).toBool();
            const int cells =
                std::max(page.value(5).toInt(), page.value(1).toInt() + int(arrowBefore) + int(arrowAfter));
            const QString shown = GetTag(bar);
            qsizetype at = -1;
            for (qsizetype i = 0; i < shown.size() && at < 0; ++i)
                if (wanted(shown[i])) at = i;
            if (at < 0 && !onward) forward = false;
            if (at < 0 && !back) forward = true;
            const int x = at >= 0   ? int((at + (arrowBefore ? 1 : 0) + 0.5) * cell)
                          : forward ? int((cells - 0.5) * cell)
                                    : cell / 2;
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(x, bar->height() / 2));
            if (at >= 0) return;
        }
        ADD_FAILURE() << "the bar never shows " << what;
    }

    // Clicks the bar's cell of code c.
    static void ClickBar(frmAbfrage& w, QChar c) {
        ClickBarWhere(
            w, [c](QChar shown) { return shown == c; }, QString(c).toStdString());
    }

    static QString HandIn(frmAbfrage& w) {
        QTest::keyClick(Typing(), Qt::Key_Return);
        const GapRec* answer = GapAt(CurrentLesson().Gaps, CurrentLesson().Gaps.Base + 1);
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

// The Hebrew words of the shipped list (the word lines of language 1, without gap
// brackets), each once.
QStringList HebrewListWords() {
    QFile list(QStringLiteral(GLOSSA_SOURCE_DIR "/data-src/Voc/Hebr\u00e4isch/Grundwortschatz.txt"));
    EXPECT_TRUE(list.open(QIODevice::ReadOnly | QIODevice::Text)) << list.fileName().toStdString();
    QStringList words;
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith('#') || line.startsWith('@') || line.startsWith('+')) continue;
        for (QString word : line.section(QLatin1Char('|'), 0, 0).trimmed().split(QStringLiteral("; "))) {
            word.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
            if (!word.isEmpty() && !words.contains(word)) words << word;
        }
    }
    return words;
}

// Every word of a learner's Hebrew list can be clicked together from the answer
// bar alone, as in a Greek answer, turning its pages: each letter, vowel, dagesh,
// shin and sin dot has a cell (a blank and the maqaf are keys of every keyboard).
TEST_F(ScriptTyping, EveryHebrewWordOfTheListCanBeWrittenFromTheBar) {
    const QStringList words = HebrewListWords();
    ASSERT_GT(words.size(), 100);
    // The program's language table, as at its start; the other tests keep theirs.
    ProgramDataScope shippedLangs([](ProgramData& d) { LoadLangInfo(d.Tables.Langs); });
    frmAbfrage& w = Ask("Bwhebb", true, QStringLiteral("'a'd~"), LegacyBarCodes(QStringLiteral("bwhebb")));
    ASSERT_TRUE(w.picSpecialChar->isVisible());
    FontSpec font;
    font.Name = QStringLiteral("Bwhebb");
    font.Backwards = true;
    // A cell shows u: a code of the Hebrew code page (held as the Windows-1252
    // character of its byte) or a point of the glyph font's own set.
    auto shows = [](QChar u) {
        return [u](QChar cell) {
            if (cell.unicode() >= 0xC0) return QChar(CodePageToUnicode(1255, Asc(cell))) == u;
            return LegacyTableEntry(QStringLiteral("bwhebb"), Asc(cell)).display == QString(u);
        };
    };
    for (const QString& word : words) {
        SCOPED_TRACE(word.toStdString());
        ASSERT_EQ(Typing(), w.rtfInput);
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Backspace);
        // Each letter, then its dagesh, its shin or sin dot and its vowel, as a
        // learner clicks them.
        const auto rank = [](QChar m) {
            return m == QChar(0x05BC) ? 0 : m == QChar(0x05C1) || m == QChar(0x05C2) ? 1 : 2;
        };
        QString clicks;
        for (const QChar u : word) {
            qsizetype at = clicks.size();
            if (u.isMark())
                while (at > 0 && clicks[at - 1].isMark() && rank(clicks[at - 1]) > rank(u)) --at;
            clicks.insert(at, u);
        }
        for (const QChar u : clicks) {
            if (u == QLatin1Char(' ')) TypeKeys(QStringLiteral(" "));
            else if (u == QChar(0x05BE)) TypeKeys(QStringLiteral("-"));
            else ClickBarWhere(w, shows(u), QString(u).toStdString());
        }
        const QString written = UnicodeForCodes(font, w.rtfInput->Text(), CodeOrder::Drawn);
        EXPECT_EQ(written.normalized(QString::NormalizationForm_C).toStdString(),
                  word.normalized(QString::NormalizationForm_C).toStdString());
    }
}

// A character the answer's font lacks is named in a notice that takes the keyboard
// as a modal box does: the learner's Return closes it and does not hand the answer
// in; then the keys go on into the answer.
TEST_F(ScriptTyping, ReturnClosesTheNoticeOfARefusedCharacter) {
    frmAbfrage& w = Ask("Bwhebb", true, QStringLiteral("'a'd~"), QString());
    ASSERT_EQ(Typing(), w.rtfInput);
    // Real windows for the notice.
    const bool testMode = DialogSeam::TestMode();
    DialogSeam::SetTestMode(false);
    TypeKeys(QStringLiteral("\u05D0\u03BB"));  // alef, then a Greek lambda
    QApplication::processEvents();
    QPointer<QMessageBox> notice;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(top); m && m->isVisible()) notice = m;
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(QApplication::activeWindow(), notice.data());
    PressKey(Qt::Key_Return);
    DialogSeam::SetTestMode(testMode);
    const bool open = notice && notice->isVisible();
    if (open) notice->close();
    EXPECT_FALSE(open) << "the notice stayed open";
    EXPECT_FALSE(w.SolutionShown) << "Return handed the answer in";
    ASSERT_EQ(Typing(), w.rtfInput);
    TypeKeys(QStringLiteral("\u05B8\u05D3\u05B8\u05DD"));
    EXPECT_TRUE(HandIn(w).contains(QStringLiteral("'a'd~"))) << HandIn(w).toStdString();
}

// A word dropped from another program into the empty answer box takes the place of
// the blank the box shows, as a paste does: the answer handed in and its grade are
// those of the word pasted.
TEST_F(ScriptTyping, ADroppedAnswerIsHandedInAndGradedAsItsPaste) {
    const struct {
        const char* name;
        const char* font;
        bool backwards;
        QString word;
    } cases[] = {
        {"Greek", "Bwgrkl", false, QStringLiteral("\u03BB\u03CC\u03B3\u03BF\u03C2")},
        {"Hebrew", "Bwhebb", true, QStringLiteral("\u05D0\u05B8\u05D3\u05B8\u05DD")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FontSpec font;
        font.Name = QString::fromLatin1(c.font);
        font.Backwards = c.backwards;
        const QString reading = CodesForUnicode(font, c.word).codes;
        ASSERT_FALSE(reading.isEmpty());
        QString handedIn[2];
        int16_t grade[2] = {-1, -1};
        for (const int drop : {0, 1}) {
            SCOPED_TRACE(drop ? "dropped" : "pasted");
            frmAbfrage& w = Ask(c.font, c.backwards, reading, QString());
            ASSERT_EQ(Typing(), w.rtfInput);
            if (drop) {
                QMimeData data;
                data.setText(c.word);
                DropInto(w.rtfInput->viewport(), data);
            } else {
                PasteKeys(c.word);
            }
            handedIn[drop] = HandIn(w);
            grade[drop] = GapAt(lesson->Gaps, lesson->Gaps.Base + 1)->result;
        }
        EXPECT_TRUE(handedIn[0].endsWith(">" + reading)) << handedIn[0].toStdString();
        EXPECT_EQ(handedIn[1].toStdString(), handedIn[0].toStdString());
        EXPECT_EQ(grade[1], grade[0]);
        EXPECT_EQ(grade[0], 100);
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
            EXPECT_EQ(HandIn(w), "<sty " + ProgramStyles().Styles[size_t(kScript)].Shortcut + ">" +
                                     reading_edge::Expected(s, k.lands));
        }
}

}  // namespace
