#include "core/hooks/TrainPanel.h"

#include "core/hooks/MainGlobals.h"
#include "core/hooks/Shell.h"
#include "core/text/LocText.h"

QString BuiltInTrainName(int type) {
    if (type < 1 || type > 11) return QStringLiteral("Vokabel-Training");
    return LocText(TrainTypeName(type));
}

QString TrainName(int type) {
    Shell* shell = InstalledShell();
    return shell ? shell->TrainName(type) : BuiltInTrainName(type);
}

void SetShpTrain(int type) {
    if (Shell* shell = InstalledShell()) shell->SetShpTrain(type);
}

void SetTrainTag(int type, const QString& tag) {
    if (Shell* shell = InstalledShell()) shell->SetTrainTag(type, tag);
}

void TrainMove(bool onTrainMain, int type) {
    if (Shell* shell = InstalledShell()) shell->TrainMove(onTrainMain, type);
}
