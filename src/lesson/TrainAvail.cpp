#include "lesson/TrainAvail.h"

#include "core/window/FormRegistry.h"
#include "training/services/PartMedia.h"

#include <QSet>

namespace {
QSet<QString>& Modes() {
    static QSet<QString> modes;
    return modes;
}
}  // namespace

// The training windows themselves name the window of each type; numbers outside
// 1..9 name none here, so that no lesson starts into a window by default.
QString TrainWindowName(int t) { return t >= 1 && t <= 9 ? TrainingWindowName(int16_t(t)) : QString(); }

bool TrainTypeAvailable(int t) {
    const QString window = TrainWindowName(t);
    if (window.isEmpty() || !FormAvailable(window)) return false;
    if (t == 2) return TrainModeAvailable(QLatin1String(kTrainModeSuper));
    return true;
}

void RegisterTrainMode(const QString& mode) { Modes().insert(mode); }
void UnregisterTrainMode(const QString& mode) { Modes().remove(mode); }
bool TrainModeAvailable(const QString& mode) { return Modes().contains(mode); }
