// In pointed Hebrew a vowel is a code of its own beside its letter: a selection,
// a gap, a cut and a paste take whole letters with all their marks, and a new gap's
// brackets face its text as they do when the entry is shown again.
#include "EditInputPageFixture.h"

#include "platform/fonts/UnicodeCodes.h"
#include "render/styles/Styles.h"
#include "support/UserInput.h"

#include <QClipboard>

namespace {

class WholeLettersTest : public EditInputPageTest {
protected:
    void SetUp() override {
        EditInputPageTest::SetUp();
        // Style 2 is pointed Hebrew; the fixture puts the table back.
        keptStyles_[2].FontName = QStringLiteral("bwhebb");
        keptStyles_[2].Backwards = true;
        keptStyles_->Back = true;
    }
    // Pointed Hebrew as the entry markup stores it (reading order).
    static QString Stored(const QString& unicode) {
        FontSpec font;
        font.Name = QStringLiteral("bwhebb");
        font.Backwards = true;
        return CodesForUnicode(font, unicode, CodeOrder::Reading).codes;
    }
    static QString Drawn(const QString& unicode) {
        QString s = Stored(unicode);
        std::reverse(s.begin(), s.end());
        return s;
    }
    QString Heb() const { return QStringLiteral("<sty ") + keptStyles_[2].Shortcut + QStringLiteral(">"); }
    // Clicks into line box 1 of panel 1 and puts the caret at `at`.
    static RichTextBox* CaretAt(frmDBEdit& w, int32_t at) {
        RichTextBox* box = Line(w, 1, 1);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box);
        box->setSelStart(at);
        box->setSelLength(0);
        EXPECT_EQ(box->SelStart(), at);
        return box;
    }
};

const QString kVerse = QStringLiteral(u"בְּרֵאשִׁית בָּרָא אֱלֹהִים");
const QString kBara = QStringLiteral(u"בָּרָא");

TEST_F(WholeLettersTest, AGapOverAPointedWordTakesItsFirstVowelAndItsBracketsFaceIt) {
    const int32_t nr = Add(Column({Heb() + Stored(kVerse)}), Column({QStringLiteral("Am Anfang schuf Gott")}));
    Add(Column({QStringLiteral("Ende")}), Column({QStringLiteral("end")}));
    frmDBEdit& w = Open();
    const QString drawn = Drawn(kVerse), word = Drawn(kBara);
    const int32_t at = int32_t(drawn.indexOf(word));
    ASSERT_GT(at, 0);
    // Shift+Right until bet (the word's last letter from the left) is highlighted:
    // its qamats draws no width of its own.
    RichTextBox* box = CaretAt(w, at);
    for (int i = 0; i < word.size() && !box->SelText().contains(QLatin1Char('B')); ++i)
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->SelText(), word);
    QTest::mouseClick(Page(w).cmdAddGap, Qt::LeftButton);
    const QString marked =
        drawn.left(at) + QStringLiteral("[") + word + QStringLiteral("]") + drawn.mid(at + word.size());
    EXPECT_EQ(Line(w, 1, 1)->Text(), marked);
    const QString stored = Heb() + Stored(kVerse).replace(Stored(kBara), QStringLiteral("<gap>") + Stored(kBara) +
                                                                             QStringLiteral("</gap>"));
    EXPECT_EQ(S(Cell(nr, "L1")), S(DbValue(Column({stored}))));
    w.ShowVocNr(nr + 1);
    w.ShowVocNr(nr);
    EXPECT_EQ(Line(w, 1, 1)->Text(), marked);
    ClickMenuItem(w.menuBar, w.mnuStructure, w.mnuOK->text());
}

TEST_F(WholeLettersTest, ACutAndAPasteKeepEveryVowelOnItsLetter) {
    const int32_t nr = Add(Column({Heb() + Stored(kVerse)}), Column({QStringLiteral("Am Anfang schuf Gott")}));
    Add(Column({QStringLiteral("Ende")}), Column({QStringLiteral("end")}));
    frmDBEdit& w = Open();
    const QString drawn = Drawn(kVerse), word = Drawn(kBara);
    const int32_t at = int32_t(drawn.indexOf(word));
    // Shift+Left from the middle of bet's cluster back over resh: the cut takes
    // whole letters, leaving no vowel without its letter.
    RichTextBox* box = CaretAt(w, at + int32_t(word.size()) - 1);  // between bet and its qamats
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(box->SelText(), word.mid(1));  // resh and bet, each with its qamats
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), drawn.left(at + 1) + drawn.mid(at + int32_t(word.size())));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), drawn);
    // Pasted with the caret between resh and its qamats, a letter lands behind the
    // qamats, not between them.
    box = CaretAt(w, at + 2);
    QApplication::clipboard()->setText(QStringLiteral(u"א"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->Text(), drawn.left(at + 3) + QStringLiteral("a") + drawn.mid(at + 3));
    w.ShowVocNr(nr);
}

}  // namespace
