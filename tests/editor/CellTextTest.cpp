// The cell box's text stored as the lead separator of its line or page.
#include "editor/model/CellText.h"

#include <gtest/gtest.h>

namespace {

TEST(CellTextTest, CellCharactersBecomeSeparatorMarkup) {
    const QString tab(QChar(187)), par(QChar(182)), blank(QChar(183));
    struct Case {
        QString cell;
        const char* markup;
    };
    const Case cases[] = {
        {tab + QStringLiteral("1.") + tab, "<sep><tab>1.<tab></sep>"},
        {par + tab, "<sep><par><tab></sep>"},
        {QStringLiteral(",") + blank, "<sep>, </sep>"},
        {QStringLiteral("<b>"), "<sep>(b></sep>"},
        {QString(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(CellToMarkup(c.cell).toStdString(), c.markup);
}

TEST(CellTextTest, TheSeparatorIsReplacedPutInFrontOrRemoved) {
    const QString tab(QChar(187));
    EXPECT_EQ(StoreCellText(QStringLiteral("<sep>, </sep>Haus"), tab).toStdString(), "<sep><tab></sep>Haus");
    EXPECT_EQ(StoreCellText(QStringLiteral("Haus"), tab).toStdString(), "<sep><tab></sep>Haus");
    EXPECT_EQ(StoreCellText(QStringLiteral("<sep>, </sep>Haus"), QString()).toStdString(), "Haus");
}

}  // namespace
