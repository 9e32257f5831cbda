#include "platform/db/DbCompanions.h"

#include "platform/RegularFile.h"

const char* const kDbCompanionEndings[3] = {"-journal", "-wal", "-shm"};

QString DbStrayCompanion(const QString& path) {
    for (const char* ending : kDbCompanionEndings) {
        const QString companion = path + QLatin1String(ending);
        if (!IsPlainFilePlace(companion)) return companion;
    }
    return QString();
}

QString DbStrayCompanionDetail(const QString& companion) {
    return QStringLiteral("no plain file beside the database: ") + companion;
}
