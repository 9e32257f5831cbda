// The field of a criteria row, from its kind and caption.
#include "core/text/LocText.h"
#include "selection/CritState.h"
#include "selection/CritTable.h"
#include "vocdb/FieldNames.h"

QString CritFieldName(const CritState& st, int16_t row) {
    const CritPanelRow& r = st.Row(row);
    switch (r.Kind) {
        case kCritKey: return gKeyField;
        case kCritEdited: return QStringLiteral("Edited");
        case kCritLinkNr:
            return GetLinkFieldName(
                r.Caption.chopped(std::min(r.Caption.size(), LocText(QStringLiteral("-Nr§fc1040§")).size())));
        case kCritBook: return kCritFieldBook;
        case kCritCatName:
            return r.Caption.chopped(std::min(r.Caption.size(), LocText(QStringLiteral("-Name§fc1041§")).size()));
        case kCritValue: return kCritFieldValue;
        case kCritDate:
        case kCritAge: return kCritFieldDate;
        default: return r.Caption;
    }
}
