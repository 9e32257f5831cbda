#include "core/hooks/TrainPanel.h"

#include "core/hooks/MainGlobals.h"
#include "core/text/LocText.h"

TrainPanelHooks gTrainPanelHooks;

QString TrainName(int type) {
    if (gTrainPanelHooks.trainName) return gTrainPanelHooks.trainName(type);
    if (type < 1 || type > 11) return QStringLiteral("Vokabel-Training");
    return LocText(TrainTypeName(type));
}

void SetShpTrain(int type) {
    if (gTrainPanelHooks.setShpTrain) gTrainPanelHooks.setShpTrain(type);
}

void SetTrainTag(int type, const QString& tag) {
    if (gTrainPanelHooks.setTrainTag) gTrainPanelHooks.setTrainTag(type, tag);
}

void TrainMove(bool onTrainMain, int type) {
    if (gTrainPanelHooks.trainMove) gTrainPanelHooks.trainMove(onTrainMain, type);
}
