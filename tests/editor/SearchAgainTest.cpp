// The editor's search started again from its own hit goes on to the next hit; from
// a hit in the last entry of the file it goes on at the first entry, and a hit that
// is the only one in the file is found again after the walk has gone once around,
// and a hit overlapping the last one is not passed over.
#include "EditInputPageFixture.h"
#include "support/UserInput.h"

#include "platform/Dialogs.h"

namespace {

// Where a search left the input page: the entry shown, the line of the box that has
// the focus and the text selected there.
struct Hit {
    int32_t nr = 0;
    int16_t line = 0;
    QString selected;
    bool operator==(const Hit&) const = default;
};

void PrintTo(const Hit& h, std::ostream* os) {
    *os << "entry " << h.nr << " line " << h.line << " \"" << h.selected.toStdString() << "\"";
}

class SearchAgainTest : public EditInputPageTest {
protected:
    // The editor with its search panel shown, the search text typed in.
    EditInputPage& OpenSearch(const QString& text) {
        frmDBEdit& w = Open();
        EditInputPage& page = Page(w);
        ShowSearchPanel(page);
        EXPECT_TRUE(page.txtSearch->isVisible());
        TypeOver(page.txtSearch, text);
        return page;
    }
    // A click on the search button and where it left the input page.
    static Hit SearchOnce(frmDBEdit& w, EditInputPage& page) {
        QTest::mouseClick(page.cmdSearch, Qt::LeftButton);
        auto* box = qobject_cast<RichTextBox*>(QApplication::focusWidget());
        return {w.CurVocNr, page.View().EditLine, box ? box->textCursor().selectedText() : QString()};
    }
};

TEST_F(SearchAgainTest, FromAHitInTheLastEntryTheSearchGoesOnAtTheFirstEntry) {
    const int32_t first = Add(Column({QStringLiteral("amicus")}), Column({QStringLiteral("der Freund")}));
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("das Haus")}));
    const int32_t last = Add(Column({QStringLiteral("amica"), QStringLiteral("socia")}),
                             Column({QStringLiteral("die Gefährtin"), QStringLiteral("die Freundin")},
                                    {QStringLiteral("eine gute Freundin")}));
    EditInputPage& page = OpenSearch(QStringLiteral("freund"));
    frmDBEdit& w = frmDBEdit::Default();
    ASSERT_EQ(w.CurVocNr, first);
    DialogSeam::Clear();
    const QString found = QStringLiteral("Freund");
    // Each search goes on from the hit before it: through the lines of the last
    // entry, then around to the first entry and on again.
    for (const Hit& expected : {Hit{first, 1, found}, Hit{last, 2, found}, Hit{last, 3, found}, Hit{first, 1, found},
                                Hit{last, 2, found}})
        EXPECT_EQ(SearchOnce(w, page), expected);
    EXPECT_TRUE(DialogSeam::Shown().empty());
}

TEST_F(SearchAgainTest, TheOnlyHitInTheLastEntryIsFoundAgainAfterTheWalkAround) {
    Add(Column({QStringLiteral("amicus")}), Column({QStringLiteral("der Freund")}));
    Add(Column({QStringLiteral("domus")}), Column({QStringLiteral("das Haus")}));
    const int32_t last = Add(Column({QStringLiteral("porta")}), Column({QStringLiteral("die Tür")}));
    EditInputPage& page = OpenSearch(QStringLiteral("tür"));
    frmDBEdit& w = frmDBEdit::Default();
    DialogSeam::Clear();
    const Hit door{last, 1, QStringLiteral("Tür")};
    EXPECT_EQ(SearchOnce(w, page), door);
    EXPECT_EQ(SearchOnce(w, page), door);
    EXPECT_TRUE(DialogSeam::Shown().empty());
}

// A hit that overlaps the one before it is found next: "ss" in "Schlosssee" is
// found at both of its places, one character apart.
TEST_F(SearchAgainTest, AnOverlappingHitIsTheNextOne) {
    const int32_t castle = Add(Column({QStringLiteral("castellum")}), Column({QStringLiteral("das Schloss")}));
    const int32_t lake = Add(Column({QStringLiteral("lacus")}), Column({QStringLiteral("der Schlosssee")}));
    EditInputPage& page = OpenSearch(QStringLiteral("ss"));
    frmDBEdit& w = frmDBEdit::Default();
    DialogSeam::Clear();
    const struct {
        int32_t nr;
        int32_t start;
    } expected[] = {{castle, 9}, {lake, 9}, {lake, 10}, {castle, 9}};
    for (const auto& e : expected) {
        const Hit hit = SearchOnce(w, page);
        auto* box = qobject_cast<RichTextBox*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(hit.nr, e.nr);
        EXPECT_EQ(hit.selected, QStringLiteral("ss"));
        EXPECT_EQ(box->SelStart(), e.start) << "in entry " << e.nr;
    }
    EXPECT_TRUE(DialogSeam::Shown().empty());
}

}  // namespace
