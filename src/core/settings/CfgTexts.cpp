// Strings.dat (nine spare texts) and FontInst.dat (the fonts that come with the
// program): one text table each.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

void LoadStrings(CfgStrings& strings) {
    RunCfgLoader("Strings.dat", "modMain.LoadStrings", [&](CfgFile& f) {
        // Its header goes into values of its own: it is read before the settings
        // files and must not stand for them.
        int32_t format = 0, version = 0;
        f.in().Header(format, version);
        for (int slot = 1; slot <= 9; ++slot) strings[slot] = f.Text();
    });
}

void LoadFontInst(QString& fontInst) {
    RunCfgLoader("FontInst.dat", "modMain.LoadFontInst", [&](CfgFile& f) {
        f.in().Header();
        fontInst = f.Text();
    });
}
