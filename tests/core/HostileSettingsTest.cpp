// A pipe in the place of a settings file never holds the start or the sign-in. In
// the place of a user's own settings file it is named as a damaged file is.
#include "core/files/PathConfig.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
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
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <functional>

TEST(HostileSettings, PipesInPlaceOfSettingsFilesAreNotWaitedOn) {
    const struct {
        const char* file;  // relative to the program folder or (with "~/") the user's folder
        std::function<void()> load;
        bool named;  // the user is told that the file cannot be read
    } cases[] = {
        {"Data/Cfg/UserPath.dat",
         [] {
             ProgramPaths paths = Program().Paths;
             LoadUserPath(paths);
         },
         false},
        {"~/Data/Def/Printer.dat",
         [] {
             PrinterSettings printer;
             LoadPrinter(printer, true);
         },
         true},
        {"~/Data/Def/Template.dat",
         [] {
             TemplateSet templates;
             LoadTemplates(templates, QString(), true);
         },
         true},
        {"~/Data/Def/LearnSys.dat", [] { LoadSys(CurrentSession().Systems, true, 0); }, true},
        {"~/Data/Def/Styles.dat", [] { LoadStylesDat(true, ProgramStyles()); }, true},
        {"~/Data/Def/Music.dat", [] { LoadMusic(CurrentSession().User, CurrentSession().Opts); }, true},
        {"Data/Def/Music.dat", [] { LoadMusic(CurrentSession().User, CurrentSession().Opts); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempProgramFolder prg;
        const TestSession session;
        session.User().ShortName = "anna";
        SetUserFolders(session.User());
        QString file = c.file;
        if (file.startsWith("~/")) file = Program().Paths.UserRoot + "anna/" + file.mid(2);
        else file = prg.file(file);
        QFile::remove(file);
        ASSERT_TRUE(MakePipe(file));
        DialogSeam::Clear();
        if (c.named) DialogSeam::QueueButton(vbOK);
        EXPECT_TRUE(FinishesWithoutWaitingOn(file, c.load));
        EXPECT_EQ(DialogSeam::Shown().size(), c.named ? 1 : 0);
    }
}
