#pragma once
// The main window's panel of training types as the lesson windows reach it: the
// names of the types, the marker of the chosen type, the tags that say which
// types a lesson offers, and the colours of the types, through the installed
// shell (core/hooks/Shell.h); without one a name is the type's built-in name and
// the other calls do nothing.
#include <QString>

// The shown name of training type 1 to 11; "Vokabel-Training" for any other number.
QString TrainName(int type);
// The built-in name of the type, as TrainName gives it without a panel.
QString BuiltInTrainName(int type);
// Puts the marker beside the type.
void SetShpTrain(int type);
// Sets the tag of type 1 to 9 ("0" not offered).
void SetTrainTag(int type, const QString& tag);
// Colours the types for the pointer over type (0: none).
void TrainMove(bool onTrainMain, int type);
