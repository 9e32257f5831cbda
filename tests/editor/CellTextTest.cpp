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
    struct Case {
        const char* target;
        QString cell;
        const char* stored;  // the text before the boxes were edited
        const char* result;
    };
    const Case cases[] = {
        {"<sep>, </sep>Haus", tab, "<sep>, </sep>Haus", "<sep><tab></sep>Haus"},
        {"Haus", tab, "Haus", "<sep><tab></sep>Haus"},
        {"<sep>, </sep>Haus", QString(), "<sep>, </sep>Haus", "Haus"},
        {"Haus", QString(), "<sep>, </sep>Haus", "Haus"},
        // An empty separator shows as an empty cell and stays, also when the text
        // of the line changes; a typed one replaces it.
        {"Haus", QString(), "<sep></sep>Haus", "<sep></sep>Haus"},
        {"Hof", QString(), "<sep></sep>Haus", "<sep></sep>Hof"},
        {"Haus", tab, "<sep></sep>Haus", "<sep><tab></sep>Haus"},
        {"Haus", QString(), "Haus", "Haus"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreCellText(QString::fromUtf8(c.target), c.cell, QString::fromUtf8(c.stored)).toStdString(),
                  c.result)
            << c.target << " / " << c.stored;
}

// The cell characters stand for markup and for text at once: a separator whose
// cell still shows what it showed stays as stored, whatever it holds; only an
// edited cell is read back into markup.
TEST(CellTextTest, AnUneditedCellKeepsTheStoredSeparator) {
    const QString par(QChar(182)), blank(QChar(183)), tab(QChar(187));
    struct Case {
        QString stored;
        QString cell;  // what the cell shows or what was typed into it
        QString result;
    };
    const Case cases[] = {
        {QStringLiteral("<sep>") + par + QStringLiteral("</sep>Haus"), par,
         QStringLiteral("<sep>") + par + QStringLiteral("</sep>Haus")},
        {QStringLiteral("<sep>") + tab + blank + QStringLiteral(",</sep>Haus"), tab + blank + QStringLiteral(","),
         QStringLiteral("<sep>") + tab + blank + QStringLiteral(",</sep>Haus")},
        {QStringLiteral("<sep>a<b</sep>Haus"), QStringLiteral("a<b"), QStringLiteral("<sep>a<b</sep>Haus")},
        {QStringLiteral("<sep><par>, </sep>Haus"), par + QStringLiteral(",") + blank,
         QStringLiteral("<sep><par>, </sep>Haus")},
        // Typed into: what was typed is read back as markup, the stored characters
        // around it stay what they were.
        {QStringLiteral("<sep>") + par + QStringLiteral("</sep>Haus"), par + par,
         QStringLiteral("<sep>") + par + QStringLiteral("<par></sep>Haus")},
        {QStringLiteral("<sep>a") + par + blank + QStringLiteral("b</sep>Haus"), QStringLiteral("<a") + par + blank + QStringLiteral("b"),
         QStringLiteral("<sep>(a") + par + blank + QStringLiteral("b</sep>Haus")},
        {QStringLiteral("<sep>") + tab + QStringLiteral("<par>") + tab + QStringLiteral("</sep>Haus"), tab + par + par + tab,
         QStringLiteral("<sep>") + tab + QStringLiteral("<par><par>") + tab + QStringLiteral("</sep>Haus")},
        {QStringLiteral("<sep>") + par + QStringLiteral(" </sep>Haus"), par + QStringLiteral(";") + blank,
         QStringLiteral("<sep>") + par + QStringLiteral("; </sep>Haus")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreCellText(QStringLiteral("Haus"), c.cell, c.stored).toStdString(), c.result.toStdString());
}

}  // namespace
