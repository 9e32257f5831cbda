#include "selection/CritField.h"

#include "vocdb/FieldNames.h"

QString CritFieldName(int16_t rowKind, const QString& caption) {
    switch (rowKind) {
    case 0: return gKeyField;
    case 3: return QStringLiteral("Edited");
    case 11: return GetLinkFieldName(caption.left(caption.size() - QStringLiteral("-Nr").size()));
    case -10: return QStringLiteral("*Book*");
    case -6: return caption.left(caption.size() - QStringLiteral("-Name").size());
    case -3: return QStringLiteral("*Value*");
    case -2:
    case -1: return QStringLiteral("*Date*");
    default: return caption;
    }
}
