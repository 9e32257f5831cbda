// A German answer with a Hebrew word in it, and answers pasted in any normal form
// of Unicode: the learner types on a Hebrew keyboard layout or pastes from another
// program, and the answer handed in is graded as the word it shows.
#include "QueryWindowFixture.h"

#include "core/settings/Session.h"
#include "platform/Dialogs.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/RichTextBox.h"
#include "render/composer/SpellCheck.h"
#include "render/styles/Styles.h"
#include "support/UserInput.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>

#include <memory>

namespace {

class MixedScriptAnswer : public QueryWindowFixture {
protected:
    static constexpr int32_t kGerman = 1, kScript = 2;

    static FontSpec ScriptFont() {
        FontSpec font;
        font.Name = ProgramStyles().Styles[size_t(kScript)].FontName;
        font.Backwards = ProgramStyles().Styles[size_t(kScript)].Backwards;
        return font;
    }

    // A lesson asking one entry into language 2: `word` written in the glyph font
    // (right to left for Hebrew). With `german` the answer is German (language 2,
    // in the standard style) followed by the word in the script's style; without
    // it, the word itself.
    frmAbfrage& Ask(const char* font, bool backwards, const QString& word, const QString* german = nullptr) {
        styles_[size_t(kScript)].FontName = QString::fromLatin1(font);
        styles_[size_t(kScript)].Backwards = backwards;
        CurrentVocFile().Opts().SetInt(Opt_MainSty1, int16_t(german ? kScript : kGerman));
        CurrentVocFile().Opts().SetInt(Opt_MainSty2, int16_t(german ? kGerman : kScript));
        CurrentSession().Opts.SetBool(Opt_InputOn, true);
        const QString codes = CodesForUnicode(ScriptFont(), word, CodeOrder::Reading).codes;
        EXPECT_FALSE(codes.isEmpty());
        const QString script = "<sty " + ProgramStyles().Styles[size_t(kScript)].Shortcut + ">" + codes;
        const QString question = german ? script : QStringLiteral("Wort");
        const QString answer = german ? *german + script : script;
        StartLesson(3, {Entry{"x\r\n<ent><wrd><lin>" + question + "</lin></wrd></ent>",
                              "x\r\n<ent><wrd><lin>" + answer + "</lin></wrd></ent>"}});
        for (int32_t i = 1; i <= CurrentLesson().Opts().Long(Opt_UnitCount); ++i)
            lesson->UnitList[size_t(i)].Direction = 0;
        return Show(800, 600);
    }
    frmAbfrage& AskGerman(const char* font, bool backwards, const QString& german, const QString& word) {
        return Ask(font, backwards, word, &german);
    }

    static QWidget* Typing() { return QApplication::focusWidget(); }

    // Picks the style from the main window's menu "Schriftstil", as the learner does.
    static void ChooseStyle(frmAbfrage& w, int32_t style) {
        auto* main = qobject_cast<QMainWindow*>(w.window());
        ASSERT_NE(main, nullptr);
        ASSERT_LE(style, w.mnuSelStyle->actions().size());
        ClickMenuItem(main->menuBar(), w.mnuSelStyle, w.mnuSelStyle->actions()[style - 1]->text());
    }

    // Hands the answer in with Return; its grade.
    static int16_t HandIn() {
        PressKey(Qt::Key_Return);
        const GapRec* answer = GapAt(CurrentLesson().Gaps, CurrentLesson().Gaps.Base + 1);
        EXPECT_NE(answer, nullptr);
        return answer ? answer->result : int16_t(-1);
    }
};

const QString kDavar = QStringLiteral("\u05D3\u05BC\u05B8\u05D1\u05B8\u05E8");  // דָּבָר

// "Wort דָּבָר" typed on a Hebrew keyboard layout into a German answer: the Hebrew
// keys switch to the Hebrew style and type right to left (also when the learner
// picks the Hebrew style from the menu first); the answer is graded as the word.
// Without its dagesh the dalet is marked, and only the dalet with its vowel.
TEST_F(MixedScriptAnswer, AHebrewWordTypedIntoAGermanAnswerIsGradedAsIt) {
    for (const bool chosen : {false, true})
        for (const bool withDagesh : {true, false}) {
            SCOPED_TRACE(std::string(chosen ? "Hebrew style chosen, " : "") +
                         (withDagesh ? "with dagesh" : "dagesh left out"));
            frmAbfrage& w = AskGerman("Bwhebb", true, QStringLiteral("Wort "), kDavar);
            ASSERT_FALSE(w.rtfInput->isHidden());
            ASSERT_EQ(Typing(), w.rtfInput);
            DialogSeam::Clear();
            TypeKeys(QStringLiteral("Wort "));
            if (chosen) ChooseStyle(w, kScript);
            ASSERT_EQ(Typing(), w.rtfInput);
            TypeKeys(withDagesh ? kDavar : QString(kDavar).remove(QChar(0x05BC)));
            EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().first().text.toStdString();
            const QString typed = w.rtfInput->Text();
            const int16_t grade = HandIn();
            if (withDagesh) {
                EXPECT_EQ(grade, 100) << typed.toStdString();
                continue;
            }
            EXPECT_LT(grade, 100);
            EXPECT_GT(grade, 0);
            // In the box the Hebrew is drawn right to left: the dalet is its last code.
            ASSERT_TRUE(typed.startsWith(QStringLiteral("Wort "))) << typed.toStdString();
            const GapRec* answer = GapAt(CurrentLesson().Gaps, CurrentLesson().Gaps.Base + 1);
            ASSERT_NE(answer, nullptr);
            const QString& marks = answer->markText;
            ASSERT_EQ(marks.size(), typed.size()) << marks.toStdString();
            const qsizetype dalet = typed.size() - 2;  // dalet, then its qamats
            for (qsizetype i = 0; i < typed.size(); ++i)
                EXPECT_EQ(marks[i] == QLatin1Char('x'), i == dalet || i == dalet + 1)
                    << i << " of " << typed.toStdString() << ": \"" << marks.toStdString() << "\"";
        }
}

// A text of two scripts pasted keeps each run in its own style, whatever style the
// learner chose for typing; a style chosen from the menu for an emptied answer is
// the style the next keys type in.
TEST_F(MixedScriptAnswer, PastedRunsKeepTheirStylesAndAChosenStyleTakesEffect) {
    const struct {
        const char* name;
        int32_t chosen;  // the style picked before the paste
    } pastes[] = {{"typing style German", kGerman}, {"typing style Hebrew", kScript}};
    for (const auto& c : pastes) {
        SCOPED_TRACE(c.name);
        frmAbfrage& w = AskGerman("Bwhebb", true, QStringLiteral("Wort "), kDavar);
        ASSERT_EQ(Typing(), w.rtfInput);
        ChooseStyle(w, c.chosen);
        ASSERT_EQ(Typing(), w.rtfInput);
        PasteKeys("Wort " + kDavar);
        EXPECT_EQ(HandIn(), 100) << w.rtfInput->Text().toStdString();
    }
    SCOPED_TRACE("emptied");
    frmAbfrage& w = AskGerman("Bwhebb", true, QStringLiteral("Wort "), kDavar);
    TypeKeys(kDavar);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    PressKey(Qt::Key_Backspace);
    ASSERT_TRUE(w.rtfInput->Text().trimmed().isEmpty()) << w.rtfInput->Text().toStdString();
    ChooseStyle(w, kGerman);
    ASSERT_EQ(Typing(), w.rtfInput);
    TypeKeys("Wort " + kDavar);
    EXPECT_EQ(HandIn(), 100) << w.rtfInput->Text().toStdString();
}

// οὐρανός pasted in every normal form of Unicode into a Greek answer, in each
// Greek glyph font, is the word.
TEST_F(MixedScriptAnswer, AGreekWordPastedInAnyNormalFormIsGradedAsIt) {
    const QString word = QStringLiteral("\u03BF\u1F50\u03C1\u03B1\u03BD\u03CC\u03C2");
    for (const char* font : {"Bwgrkl", "SGreek", "Greek"})
        for (const auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D,
                                QString::NormalizationForm_KC, QString::NormalizationForm_KD}) {
            SCOPED_TRACE(std::string(font) + " form " + std::to_string(int(form)));
            frmAbfrage& w = Ask(font, false, word);
            ASSERT_EQ(Typing(), w.rtfInput);
            DialogSeam::Clear();
            PasteKeys(word.normalized(form));
            EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().first().text.toStdString();
            EXPECT_EQ(HandIn(), 100) << w.rtfInput->Text().toStdString();
        }
}

// οὐρανός copied from a web page, composed or decomposed, as the desktop's clipboard
// offers it: a browser's UTF-8 and plain text beside its HTML, the HTML of a page
// that puts nothing else on the clipboard, UTF-8 text alone. Pasted with Ctrl+V or
// Shift+Insert, or dropped into the answer, and handed in with Return: the word.
TEST_F(MixedScriptAnswer, AGreekWordFromAWebPageIsGradedAsItHoweverItComes) {
    const QString word = QStringLiteral("\u03BF\u1F50\u03C1\u03B1\u03BD\u03CC\u03C2");
    const struct Offered {
        const char* what;
        bool plain, utf8, html;
    } offers[] = {
        {"browser", true, true, true}, {"HTML alone", false, false, true}, {"UTF-8 alone", false, true, false}};
    enum class Way { CtrlV, ShiftInsert, Drop };
    for (const auto form : {QString::NormalizationForm_C, QString::NormalizationForm_D})
        for (const Offered& o : offers)
            for (const Way way : {Way::CtrlV, Way::ShiftInsert, Way::Drop}) {
                const QString text = word.normalized(form);
                auto* offer = new QMimeData;
                if (o.utf8) offer->setData(QStringLiteral("text/plain;charset=utf-8"), text.toUtf8());
                if (o.plain) offer->setData(QStringLiteral("text/plain"), text.toUtf8());
                if (o.html)
                    offer->setData(QStringLiteral("text/html"),
                                   ("<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">"
                                    "<span style=\"color: rgb(32, 33, 34); font-family: sans-serif;\">" +
                                    text + "</span>")
                                       .toUtf8());
                SCOPED_TRACE(std::string(form == QString::NormalizationForm_C ? "composed, " : "decomposed, ") +
                             o.what +
                             (way == Way::CtrlV         ? ", Ctrl+V"
                              : way == Way::ShiftInsert ? ", Shift+Insert"
                                                        : ", dropped"));
                frmAbfrage& w = Ask("Bwgrkl", false, word);
                ASSERT_EQ(Typing(), w.rtfInput);
                DialogSeam::Clear();
                if (way == Way::Drop) {
                    const std::unique_ptr<QMimeData> dropped(offer);
                    DropInto(w.rtfInput->viewport(), *dropped);
                } else if (way == Way::ShiftInsert) {
                    PasteOffer(offer, Qt::Key_Insert, Qt::ShiftModifier);
                } else {
                    PasteOffer(offer);
                }
                EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().first().text.toStdString();
                EXPECT_EQ(HandIn(), 100) << w.rtfInput->Text().toStdString();
            }
}

}  // namespace
