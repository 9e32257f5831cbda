// The text a word search lists a word under: the codes as the editor shows them,
// with each code's style, blanks as in simplified text, and with "only the first
// meaning" the meaning read first, also in a right-to-left font.
#include "render/styles/Styles.h"
#include "support/EditorInk.h"
#include "training/puzzle/PuzzleWords.h"

#include <gtest/gtest.h>

namespace {

int32_t StyleOfFont(const QString& name) {
    for (int32_t i = 1; i <= ProgramStyles().Count && size_t(i) < ProgramStyles().Styles.size(); ++i)
        if (ProgramStyles().Styles[size_t(i)].FontName == name) return i;
    return 0;
}

}  // namespace

TEST(PuzzleListText, CodesAsTheEditorShowsThemWithTheirStyles) {
    ScriptStyles styles;
    const int32_t hebrew = StyleOfFont(QStringLiteral("Bwhebb")), greek = StyleOfFont(QStringLiteral("Bwgrkl"));
    ASSERT_GT(hebrew, 0);
    ASSERT_GT(greek, 0);
    const QString shalom = styles.Markup(QString::fromUtf8("שָׁלוֹם"));
    const QString logos = styles.GreekMarkup(QString::fromUtf8("λόγος"));
    struct Case {
        const char* what;
        QString markup;
        bool cut;
        QString shown;   // markup whose editor codes the list text holds
        QString styles;  // per code its style number
    } cases[] = {
        {"Hebrew, first meaning", styles.Markup(QString::fromUtf8("שָׁלוֹם, בַּיִת")), true, shalom,
         QString(EditorBoxCodes(shalom).size(), QChar(hebrew))},
        {"Hebrew, both meanings", styles.Markup(QString::fromUtf8("שָׁלוֹם  בַּיִת")), false,
         styles.Markup(QString::fromUtf8("שָׁלוֹם בַּיִת")),
         QString(EditorBoxCodes(styles.Markup(QString::fromUtf8("שָׁלוֹם בַּיִת"))).size(), QChar(hebrew))},
        {"Greek, first meaning", styles.GreekMarkup(QString::fromUtf8("λόγος, θεός")), true, logos,
         QString(EditorBoxCodes(logos).size(), QChar(greek))},
        {"blanks around mixed runs", QStringLiteral("  ") + shalom + QStringLiteral("<sty 0>   Haus  "), false,
         shalom + QStringLiteral("<sty 0> Haus"),
         QString(EditorBoxCodes(shalom).size(), QChar(hebrew)) + QString(5, QChar(1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PuzzleListText list = MakePuzzleListText(c.markup, c.cut, ProgramStyles());
        EXPECT_EQ(list.Text, EditorBoxCodes(c.shown));
        ASSERT_EQ(list.Styles.size(), list.Text.size());
        ASSERT_EQ(list.Charsets.size(), list.Text.size());
        EXPECT_EQ(list.Styles, c.styles);
    }
}
