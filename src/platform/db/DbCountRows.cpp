#include "platform/db/DbCountRows.h"

#include "platform/db/DbNames.h"

QString DbCountRowsSql(const QString& table) {
    return QStringLiteral("SELECT count(*) FROM %1 WHERE 1").arg(DbQuoteName(table));
}
