#include "lesson/TrainAvail.h"

#include "core/window/FormRegistry.h"

#include <QSet>

namespace {
QSet<QString>& Modes() {
    static QSet<QString> modes;
    return modes;
}
}  // namespace

QString TrainWindowName(int t) {
    switch (t) {
        case 1:
        case 4:
        case 6: return QStringLiteral("frmConnect");
        case 2:
        case 3:
        case 5: return QStringLiteral("frmAbfrage");
        case 7: return QStringLiteral("frmMemory");
        case 8:
        case 9: return QStringLiteral("frmCrossword");
        default: return QString();
    }
}

bool TrainTypeAvailable(int t) {
    const QString window = TrainWindowName(t);
    if (window.isEmpty() || !FormAvailable(window)) return false;
    if (t == 2) return TrainModeAvailable(QLatin1String(kTrainModeSuper));
    return true;
}

void RegisterTrainMode(const QString& mode) { Modes().insert(mode); }
void UnregisterTrainMode(const QString& mode) { Modes().remove(mode); }
bool TrainModeAvailable(const QString& mode) { return Modes().contains(mode); }
