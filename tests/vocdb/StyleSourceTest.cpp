// The entry model reads the program's style table unless a test installs its own.
#include "render/styles/StyleFiles.h"
#include "render/styles/StyleSource.h"
#include "render/styles/Styles.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

TEST(StyleSource, ReadsTheProgramsStyleTableByDefault) {
    TempProgramFolder prg;
    LoadStylesDat(false, ProgramStyles());
    SetStyleSource(nullptr);
    const StyleSource& styles = CurrentStyles();
    ASSERT_EQ(styles.StyleCount(), ProgramStyles().Count);
    EXPECT_EQ(styles.Shortcut(2), ProgramStyles().Styles[2].Shortcut);
    EXPECT_EQ(styles.FontName(1), ProgramStyles().Styles[1].FontName);
    EXPECT_EQ(styles.FindByShortcut(ProgramStyles().Styles[2].Shortcut), 2);
    // Out of range styles read as plain; an absurd character-set number does not fail.
    EXPECT_TRUE(styles.Shortcut(ProgramStyles().Count + 5).isEmpty());
    EXPECT_FALSE(styles.Backwards(-1));
    EXPECT_NO_THROW(styles.FindByShortcut(ProgramStyles().Styles[2].Shortcut + "-1e999"));
}
