#include "vocdb/EntryMarkup.h"

#include "core/settings/OptKeys.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/TestStyles.h"

namespace {

class EntryMarkup : public EntryModelTest {
protected:
    TestStyleTable styles_{{{"0", "Arial"}, {"x", "Arial"}, {"h", "bwhebb"}, {"v", "Arial", true}}};
    void SetColumn(int col, int style, int charset) {
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + col, int16_t(style));
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + col, int16_t(charset));
    }
};

TEST_F(EntryMarkup, ColumnStyleTag) {
    const struct {
        int style, charset;
        QString tag;
    } cases[] = {
        {1, 0, ""},
        {0, 0, ""},
        {3, 177, "<sty h-177>"},
        {2, 0, "<sty x>"},
        {9, 161, "<sty 0-161>"},  // beyond the styles
        {1, 162, "<sty 0-162>"},
    };
    for (const auto& c : cases) {
        SetColumn(2, c.style, c.charset);
        EXPECT_EQ(GetColStyleTag(2), c.tag) << c.style << "/" << c.charset;
    }
    EXPECT_EQ(GetColStyleTag(3), "");  // only columns 0 to 2 have styles
}

TEST_F(EntryMarkup, EmptyHalf) {
    SetColumn(1, 1, 0);
    EXPECT_EQ(MakeEmptyVocText(1), " \r\n<ent>\r\n <wrd>\r\n  <lin><sty 0> </lin>\r\n </wrd>\r\n</ent>");
    SetColumn(2, 3, 177);
    EXPECT_TRUE(MakeEmptyVocText(2).startsWith(" \r\n<ent>\r\n <wrd>\r\n  <lin><sty h-177> </lin>"));
    SetColumn(2, 4, 0);  // a hidden main style
    EXPECT_TRUE(MakeEmptyVocText(2).startsWith("----------\r\n<ent>"));
}

}  // namespace
