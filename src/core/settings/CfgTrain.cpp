// Training.dat: the program's last-resort lesson setup.
#include "core/settings/CfgLoader.h"
#include "core/settings/ConfigTables.h"

void LoadTrain(TrainDefaultsTable& train) {
    RunCfgLoader("Training.dat", "modMain.LoadTrain", [&](CfgFile& f) {
        f.in().Header();
        train.Type = f.in().Int();
        for (QString& text : train.Texts) text = f.Text();
    });
}
