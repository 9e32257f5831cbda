#pragma once
// The field that a criteria row tests, by the row's kind and caption.
#include <QString>
#include <cstdint>

// The key field "Nr" for kind 0, "Edited" for 3, the link field of the category for
// 11 (caption without "-Nr"), "*Book*" for -10, the category table for -6 (caption
// without "-Name"), "*Value*" for -3, "*Date*" for -2 and -1, else the caption.
QString CritFieldName(int16_t rowKind, const QString& caption);
