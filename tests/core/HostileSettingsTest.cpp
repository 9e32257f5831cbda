// A pipe in the place of a settings file never holds the start or the sign-in: it
// is no file, so the loaders pass it over as a missing file, without a message.
#include "core/files/PathConfig.h"
#include "core/files/StartPaths.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/TemplateTable.h"
#include "core/settings/UserRec.h"
#include "media/Music.h"
#include "platform/Dialogs.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/HostileFiles.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <functional>

TEST(HostileSettings, PipesInPlaceOfSettingsFilesAreNotWaitedOn) {
    const struct {
        const char* file;  // relative to the program folder or (with "~/") the user's folder
        std::function<void()> load;
    } cases[] = {
        {"Data/Cfg/UserPath.dat", [] { LoadUserPath(); }},
        {"~/Data/Def/Printer.dat", [] { LoadPrinter(true); }},
        {"~/Data/Def/Template.dat", [] { LoadTemplates(true); }},
        {"~/Data/Def/LearnSys.dat", [] { LoadSys(true, 0); }},
        {"~/Data/Def/Styles.dat", [] { LoadStylesDat(true, ProgramStyles()); }},
        {"~/Data/Def/Music.dat", [] { LoadMusic(); }},
        {"Data/Def/Music.dat", [] { LoadMusic(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempProgramFolder prg;
        gUser = gUserTemplate;
        gUser.ShortName = "anna";
        SetUserFolders(gUser);
        QString file = c.file;
        if (file.startsWith("~/")) file = gUserRootPath + "anna/" + file.mid(2);
        else file = prg.file(file);
        QFile::remove(file);
        ASSERT_TRUE(MakePipe(file));
        EXPECT_TRUE(FinishesWithoutWaitingOn(file, c.load));
        gUser = gUserTemplate;
    }
}
