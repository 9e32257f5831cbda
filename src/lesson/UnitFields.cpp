#include "lesson/UnitFields.h"

#include <algorithm>

FieldBounds UnitFieldBounds(const QString& name, const UnitForm& f, bool onValidate) {
    const QString base = name.section(QLatin1Char('('), 0, 0);
    const int index = name.contains(QLatin1Char('(')) ? name.section(QLatin1Char('('), 1).chopped(1).toInt() : 0;
    if (base == QLatin1String("txtViewPairs")) return {1, 20, 1, 10, 8};
    if (base == QLatin1String("txtConPairs")) return {2, 20, 1, 10, 8};
    if (base == QLatin1String("txtConWrongL") || base == QLatin1String("txtConWrongR")) {
        float max = 20;
        if (onValidate) max = std::max(0.0f, 20.0f - float(std::clamp(FieldValue(f.txtConPairs), 0.0, 20.0)));
        return {0, max, 1, 10, 0};
    }
    if (base == QLatin1String("txtMCnAlt")) return {1, 19, 1, 10, 4};
    if (base == QLatin1String("txtGapFixAltNum")) return {2, 20, 1, 10, 5};
    if (base == QLatin1String("txtGapAddWrong")) return {0, 300, 1, 10, 50};
    if (base == QLatin1String("txtLimit")) return {1, 99, 1, 10, 1};
    if (base == QLatin1String("txtSuperTime")) {
        if (index <= 2) return {0.2f, 300, 1, 10, 4};
        if (index == 3) return {0, 3, 0.1f, 1, 0.5f};
        return {0, 100, 0.1f, 1, 5};
    }
    if (base == QLatin1String("txtTimeAll")) return {1, 9999, 1, 10, 10};
    if (base == QLatin1String("txtTimeVoc")) return {1, 9999, 1, 10, 20};
    if (base == QLatin1String("txtTimeSent")) return {1, 9999, 1, 10, 45};
    return {};
}

QString GapPercText(const std::array<int16_t, 3>& values, int j) {
    const int s = values[0] + values[1] + values[2];
    if (s == 0) return QStringLiteral("33%");
    return QString::number(int(double(values[size_t(j)]) / s * 100 + 0.5)) + QLatin1Char('%');
}
