// Loads every shipped settings file and table in the order of the start procedure,
// on a copy of the shipped program folder, and checks that no message is shown and
// that the content is real.
#include "core/files/PathConfig.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/TemplateTable.h"
#include "core/window/PrinterHelpers.h"
#include "platform/Dialogs.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QPrinter>

TEST(ShippedProgramFolder, LoadsInStartOrderWithoutAnyMessage) {
    TempProgramFolder prg;
    ProgramPaths paths = Program().Paths;
    LoadUserPath(paths);
    ClearProgramOptions();
    LoadProgramTable(LoadStrings, &ProgramTables::Strings);
    LoadStylesDat(false, ProgramStyles());
    LoadSys(CurrentSession().Systems, false, 0);
    LoadSys(CurrentSession().Systems, false, 1);
    LoadProgramTable(LoadTutor, &ProgramTables::Tutor);
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false);
    LoadOptWin(CurrentSession().Opts, false);
    LoadPrinter(CurrentSession().Printer, false);
    DirStyleTable dirStyles;
    LoadDirStyle(dirStyles);
    LoadProgramTable(LoadFontInst, &ProgramTables::FontInst);
    LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
    LoadProgramTable(LoadTrain, &ProgramTables::Train);
    LoadProgramTable(LoadPuzzleChar, &ProgramTables::PuzzleChars);
    LoadProgramTable(LoadSpellWrong, &ProgramTables::Spell);
    LoadProgramTable(LoadConvert, &ProgramTables::Convert);
    LoadInstallPath(paths);
    TemplateSet templates;
    LoadTemplates(templates, QString(), false);
    QPrinter printer;
    const PrinterPageSize page = SetPrinterOrient(printer, 1);
    EnableDict();

    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().first().text.toStdString();
    EXPECT_EQ(CurrentSession().Systems.Count[0], 10);
    EXPECT_EQ(CurrentSession().Systems.Count[1], 12);
    EXPECT_EQ(ProgramStyles().Count, 18);
    EXPECT_EQ(Program().Tables.Langs.Count, 9);
    EXPECT_GT(page.Width, 0);
    EXPECT_GT(page.Height, page.Width);
}
