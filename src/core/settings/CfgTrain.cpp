// Training.dat: the program's last-resort lesson setup.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

int16_t gTrainDefaultType = 0;
std::array<QString, kTrainDefaultTexts> gTrainDefaults;

void LoadTrain() {
    RunCfgLoader("Training.dat", "modMain.LoadTrain", [](CfgFile& f) {
        f.in().Header();
        gTrainDefaultType = f.in().Int();
        for (QString& text : gTrainDefaults) text = f.Text();
    });
}
