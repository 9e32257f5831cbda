#pragma once
// Values on their way into and out of fields. Writing converts a value to the field's
// kind as the original engine did (a number into a Text field becomes its digits, the
// text "12" into a Long field the number 12) and refuses what does not fit: a text
// longer than a Text field's size (errDbFieldTooSmall, unless cutting is asked for), ""
// where the field refuses it (errDbZeroLength), a number beyond the kind's range
// (errDbNumericOverflow), a text that is no number (errDbConversion), Null in a
// required field (errDbFieldRequired).
#include "platform/db/DbTypes.h"
#include "platform/db/DbValue.h"

// How a text longer than its Text field is handled.
enum class DbFit { Refuse, Cut };

DbValue DbToFieldValue(const DbFieldDef& field, const DbValue& value, DbFit fit = DbFit::Refuse);
// The stored value in the kind of its field: whole numbers for Boolean (-1 or 0),
// Byte, Integer and Long; Double for Single, Double and Date; texts as they are.
// A value that is not of the kind and cannot become it reads as Null.
DbValue DbFromStorage(DbType type, const DbValue& stored);
