#pragma once
// The main window's panel of training types as the lesson windows reach it: the
// names of the types, the marker of the chosen type, the tags that say which
// types a lesson offers, and the colours of the types. The panel sets the hooks
// when it is linked in; without it a name is the type's built-in name and the
// other calls do nothing.
#include <QString>

struct TrainPanelHooks {
    QString (*trainName)(int type) = nullptr;
    void (*setShpTrain)(int type) = nullptr;
    void (*setTrainTag)(int type, const QString& tag) = nullptr;
    void (*trainMove)(bool onTrainMain, int type) = nullptr;
};
extern TrainPanelHooks gTrainPanelHooks;

// The shown name of training type 1 to 11; "Vokabel-Training" for any other number.
QString TrainName(int type);
// Puts the marker beside the type.
void SetShpTrain(int type);
// Sets the tag of type 1 to 9 ("0" not offered).
void SetTrainTag(int type, const QString& tag);
// Colours the types for the pointer over type (0: none).
void TrainMove(bool onTrainMain, int type);
