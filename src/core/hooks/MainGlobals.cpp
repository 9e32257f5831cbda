#include "core/hooks/MainGlobals.h"

#include "core/hooks/Shell.h"

#include <cmath>

void MainSetMenuStep(bool doEventsFirst, int step) {
    if (Shell* shell = InstalledShell()) shell->SetMenuStep(doEventsFirst, step);
}

QString TrainTypeName(int type) {
    static const char* const names[] = {"Ansehen",         "Superlearning",   "Trainieren", "Zuordnen",
                                        "Diktat",          "Multiple Choice", "Memo",       "Suchrätsel",
                                        "Kreuzworträtsel", "Kärtchen",        "Liste"};
    if (type < 1 || type > 11) return QString();
    return QString::fromUtf8(names[type - 1]);
}

int32_t RequestNumber(const QString& request) {
    const QString rest = request.mid(1).trimmed();
    // The longest leading decimal number; anything after it is ignored.
    qsizetype end = 0;
    if (end < rest.size() && (rest[end] == '-' || rest[end] == '+')) ++end;
    while (end < rest.size() && (rest[end].isDigit() || rest[end] == '.')) ++end;
    bool ok = false;
    const double value = rest.left(end).toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::fabs(value) > 2147483647.0) return 0;
    return int32_t(std::nearbyint(value));  // halves to even, as the program rounds
}

QString MakeRequest(QChar kind, int32_t number) {
    return QString(kind) + (number >= 0 ? QStringLiteral(" ") : QString()) + QString::number(number);
}
