#pragma once
// The criteria table: the criteria that the last read of the criteria rows found,
// in row order and, inside a row, in the order of the row's parts. The parts of
// one row are alternatives; the rows must all hold.
#include <QString>
#include <cstdint>
#include <vector>

// Tests of a criterion's lower (or only) bound.
constexpr int16_t kTestNone = 0;
constexpr int16_t kTestNotEqual = 1;
constexpr int16_t kTestEqual = 2;  // texts: matches the pattern
constexpr int16_t kTestAtLeast = 3;
constexpr int16_t kTestAbove = 4;
// Tests of the upper bound: kTestNone, kTestAtMost (3) or kTestBelow (4).
constexpr int16_t kTestAtMost = 3;
constexpr int16_t kTestBelow = 4;

// Value types of a criterion.
constexpr int16_t kCritWhole = 0;
constexpr int16_t kCritReal = 1;
constexpr int16_t kCritText = 2;

// One criterion.
struct CritRow {
    QString TableName;  // the table that holds the value
    QString FieldName;  // the field, or "*Value*", "*Date*", "*Book*"
    int16_t RowKind = 0;
    int16_t ValueType = 0;  // kCritWhole, kCritReal or kCritText
    int32_t Num1 = 0;       // lower (or only) and upper bound of a whole number
    int32_t Num2 = 0;
    QString Text1;  // lower (or only) bound or pattern, and upper bound, of a text
    QString Text2;
    float Real1 = 0;  // lower (or only) and upper bound of a real number
    float Real2 = 0;
    int16_t LowTest = 0;
    int16_t HighTest = 0;

    bool operator==(const CritRow&) const = default;
};

// The criteria 1 to Count (element 0 is not used). It grows by 10 empty criteria
// at a time and never shrinks: a read sets Count to 0 and overwrites the rows in
// place, so the rows of an earlier read stay behind Count until overwritten.
struct CritTable {
    std::vector<CritRow> Rows = std::vector<CritRow>(1);
    int32_t Count = 0;
    int32_t Capacity() const { return int32_t(Rows.size()) - 1; }
};

// Field names of the personal values a criterion tests.
extern const QString kCritFieldValue;  // "*Value*"
extern const QString kCritFieldDate;   // "*Date*"
extern const QString kCritFieldBook;   // "*Book*"
