#include "media/PictureFilePatterns.h"

#include "core/text/StartTables.h"

#include <QStringList>

QString PictureFilePatterns() {
    QStringList patterns;
    for (const QString& pattern : MediaKinds()[1].Pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = pattern.toLower();
        if (p != QLatin1String("*.wmf") && p != QLatin1String("*.emf")) patterns << pattern;
    }
    if (!patterns.contains(QStringLiteral("*.png"), Qt::CaseInsensitive)) patterns << QStringLiteral("*.png");
    return patterns.join(QLatin1Char(';'));
}
