// A Hebrew word in a German line or info page of the editor: the learner types it
// on a Hebrew keyboard layout or pastes it with the German word before it. Each
// script goes into a style that shows it, the entry stores the Hebrew run in the
// Hebrew style, and the entry shown again holds what was typed.
#include "EditInputPageFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "platform/Dialogs.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/UserInput.h"
#include "support/WindowShot.h"
#include "vocdb/OpenVocFile.h"

namespace {

const QString kDavar = QStringLiteral("\u05D3\u05BC\u05B8\u05D1\u05B8\u05E8");  // דָּבָר

class MixedScriptLineTest : public EditInputPageTest {
protected:
    static constexpr int32_t kGerman = 1, kHebrew = 2;
    static constexpr int32_t kLanguages = 2;

    void SetUp() override {
        EditInputPageTest::SetUp();
        // A German-Hebrew file: language 1 in the standard style, language 2 in a
        // Hebrew glyph font written right to left.
        for (int32_t k = 1; k <= kLanguages; ++k) {
            keptMain_[size_t(k)] = CurrentVocFile().Opts().Int(Opt_MainSty0 + k);
            keptCharset_[size_t(k)] = CurrentVocFile().Opts().Int(Opt_CharSet0 + k);
            CurrentVocFile().Opts().SetInt(Opt_CharSet0 + k, 0);
        }
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, int16_t(kGerman));
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 2, int16_t(kHebrew));
        keptStyles_[size_t(kHebrew)].FontName = QStringLiteral("bwhebb");
        keptStyles_[size_t(kHebrew)].Backwards = true;
        CheckBackStyles(ProgramStyles());
    }
    void TearDown() override {
        for (int32_t k = 1; k <= kLanguages; ++k) {
            CurrentVocFile().Opts().SetInt(Opt_MainSty0 + k, int16_t(keptMain_[size_t(k)]));
            CurrentVocFile().Opts().SetInt(Opt_CharSet0 + k, int16_t(keptCharset_[size_t(k)]));
        }
        EditInputPageTest::TearDown();
    }
    // Alt+key on the focused control; a button's mnemonic clicks it a moment later.
    static void AltKey(Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::qWait(250);
    }
    // The Hebrew word as the entry stores it: its style's tag, then its codes in
    // reading order.
    static QString HebrewRun(const QString& word) {
        FontSpec font;
        font.Name = ProgramStyles().Styles[size_t(kHebrew)].FontName;
        font.Backwards = true;
        const QString codes = CodesForUnicode(font, word, CodeOrder::Reading).codes;
        EXPECT_FALSE(codes.isEmpty());
        return QStringLiteral("<sty ") + ProgramStyles().Styles[size_t(kHebrew)].Shortcut + QStringLiteral(">") + codes;
    }
    // The visible info box of panel 1 showing `text`, or null.
    static RichTextBox* InfoBox(frmDBEdit& w, const QString& text) {
        for (RichTextBox* b : Page(w).panels[1].rtfAdd)
            if (b->isVisible() && b->Text() == text) return b;
        return nullptr;
    }

    KeptStyleTable keptStyles_;

private:
    std::array<int32_t, kLanguages + 1> keptMain_{}, keptCharset_{};
};

// " Wort דָּבָר" typed key by key (a Hebrew layout sends the letters and points) or
// pasted at the end of a German line and of a German info page: no character is
// refused, the entry stored on moving on holds the German run in the line's style
// and the Hebrew run in the Hebrew style, and shown again the box holds the same.
TEST_F(MixedScriptLineTest, AHebrewWordInAGermanLineGoesInTheHebrewStyle) {
    const QString added = QStringLiteral(" Wort ") + kDavar;
    const QString storedLine = QStringLiteral("Haus") + QStringLiteral(" Wort ") + HebrewRun(kDavar);
    const struct {
        const char* name;
        bool info;   // typed into the info page, not the line
        bool paste;  // pasted, not typed
    } cases[] = {
        {"typed into the line", false, false},
        {"pasted into the line", false, true},
        {"typed into the info page", true, false},
        {"pasted into the info page", true, true},
    };
    std::vector<int32_t> nrs;
    for (size_t i = 0; i < std::size(cases); ++i)
        nrs.push_back(Add(Column({QStringLiteral("Haus<add><inf>Sinn</inf></add>")}), Column({QStringLiteral("x")})));
    Add(Column({QStringLiteral("Ende")}), Column({QStringLiteral("y")}));  // the entry the last case moves on to
    frmDBEdit& w = Open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(w.CurVocNr, nrs[i]);
        ClickInto(Line(w, 1, 1)->viewport());
        RichTextBox* box = Line(w, 1, 1);
        if (c.info) {
            box = InfoBox(w, QStringLiteral("Sinn"));
            ASSERT_NE(box, nullptr);
            ClickInto(box->viewport());
        }
        ASSERT_EQ(QApplication::focusWidget(), box);
        PressKey(Qt::Key_End);
        DialogSeam::Clear();
        if (c.paste) PasteKeys(added);
        else TypeKeys(added);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().first().text.toStdString();
        const QString shown = box->Text();
        SaveShot(&w, QStringLiteral("editor_mixed_script_%1").arg(i));
        AltKey(Qt::Key_N);
        ASSERT_NE(w.CurVocNr, nrs[i]);
        const QString expected =
            c.info ? QStringLiteral("Haus<add><inf>Sinn Wort ") + HebrewRun(kDavar) + QStringLiteral("</inf></add>")
                   : storedLine + QStringLiteral("<add><inf>Sinn</inf></add>");
        EXPECT_EQ(S(Cell(nrs[i], "L1")), S(DbValue(Column({expected}))));
        // Back at the entry the box shows what was typed; moving on again keeps it.
        AltKey(Qt::Key_V);
        ASSERT_EQ(w.CurVocNr, nrs[i]);
        ClickInto(Line(w, 1, 1)->viewport());
        if (c.info) {
            RichTextBox* info = InfoBox(w, shown);
            EXPECT_NE(info, nullptr) << "no info box shows " << shown.toStdString();
        } else {
            EXPECT_EQ(Line(w, 1, 1)->Text(), shown);
        }
        AltKey(Qt::Key_N);
        EXPECT_EQ(S(Cell(nrs[i], "L1")), S(DbValue(Column({expected}))));
    }
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace

namespace {

// A file whose styles show no Hebrew (a Hebrew font only in the slot after them,
// which is no style of the file): the Hebrew keys are refused with the notice
// naming them, and the line keeps what was typed before them.
TEST_F(MixedScriptLineTest, AHebrewKeyIsRefusedWhenNoStyleOfTheFileShowsIt) {
    UseStyles({{"s", "Arial"}, {"f", "Times New Roman"}});
    keptStyles_[size_t(ProgramStyles().Add1)].FontName = QStringLiteral("bwhebb");
    CheckBackStyles(ProgramStyles());
    const int32_t nr = Add(Column({QStringLiteral("Haus")}), Column({QStringLiteral("x")}));
    Add(Column({QStringLiteral("Ende")}), Column({QStringLiteral("y")}));
    frmDBEdit& w = Open();
    ASSERT_EQ(w.CurVocNr, nr);
    ClickInto(Line(w, 1, 1)->viewport());
    ASSERT_EQ(QApplication::focusWidget(), Line(w, 1, 1));
    PressKey(Qt::Key_End);
    DialogSeam::Clear();
    TypeKeys(QStringLiteral(" Wort ") + kDavar);
    ASSERT_FALSE(DialogSeam::Shown().isEmpty());
    EXPECT_TRUE(DialogSeam::Shown().first().text.contains(QStringLiteral("U+05D3")))
        << DialogSeam::Shown().first().text.toStdString();
    AltKey(Qt::Key_N);
    ASSERT_NE(w.CurVocNr, nr);
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({QStringLiteral("Haus Wort ")}))));
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

}  // namespace
