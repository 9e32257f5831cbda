// The dictionary's search field in the folder's font, at 800 x 600: a word the
// learner types shows whole, its tallest letters and its tails inside the field;
// the field is never lower than the plain field beside it.
#include "dict/DictLexiconFixture.h"
#include "support/UserInput.h"
#include "support/WindowShot.h"

#include "platform/richtext/RichTextBox.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>

namespace {

// The first and last row of the box's viewport that hold ink (text darker than
// the field's background, read at its left edge, where a right-to-left word does
// not reach), or {-1, -1} when it shows nothing.
std::pair<int, int> InkRows(RichTextBox* box) {
    const QImage img = box->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb back = img.pixel(0, img.height() / 2);
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < qGray(back) - 100) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

class DictSearchFieldHeight : public DictLexiconFixture {};

TEST_F(DictSearchFieldHeight, AWordTypedInTheFoldersFontShowsWhole) {
    struct Case {
        const char* folder;
        QString word;  // letters with the script's tallest heads and deepest tails
    };
    const Case cases[] = {
        {"Hebräisch", QStringLiteral(u"לקף")},  // lamed's head, qof's and final pe's tails
        {"Griechisch", QStringLiteral(u"ψρχ")},
    };
    for (const Case& c : cases) {
        const QString folder = QString::fromUtf8(c.folder);
        SCOPED_TRACE(c.folder);
        OpenLearnersFile(folder, folder, QStringLiteral("Deutsch"));
        frmDict& w = ShowDict();
        ASSERT_TRUE(w.rtfSearch->isVisible()) << "the folder's own search field is not shown";
        ClickInto(w.rtfSearch->viewport());
        ASSERT_EQ(QApplication::focusWidget(), w.rtfSearch);
        TypeKeys(c.word);
        QApplication::processEvents();
        SaveShot(&w, QStringLiteral("dict-search-field-") + folder);
        ASSERT_FALSE(w.rtfSearch->Text().trimmed().isEmpty());
        EXPECT_GE(w.rtfSearch->height(), w.cboSearch->height());
        const auto [top, bottom] = InkRows(w.rtfSearch);
        ASSERT_GE(top, 0) << "the field shows nothing";
        // Ink on the edge rows of the field is a letter cut off there.
        EXPECT_GT(top, 0) << "the letters' heads are cut";
        EXPECT_LT(bottom, w.rtfSearch->viewport()->height() - 1) << "the letters' tails are cut";
    }
}

}  // namespace
