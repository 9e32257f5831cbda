#pragma once
// The criteria language of the selection window: reading the criteria rows into
// the criteria table, writing every row back in its normal form («=>5» becomes «>= 5»,
// «20-60» becomes «20 - 60»), the date and age rows that rewrite each other, the
// input hints, and whether the criteria changed since the previous read.
//
// A row's text is split into parts at commas; each part is a comparison («> 50»),
// a range («20 - 60»), a yes or no word («ja», «nicht gesetzt»), or, in a text row,
// a pattern («b*»), a quoted text («'Haus, Hof'»), a quoted comparison («> 'e'»)
// or a quoted range («'f' - 'gzz'»).
#include "selection/CritState.h"

#include <QString>
#include <cstdint>

class QLabel;

// Reads rows 1 to st.RowCount() into st.Table and writes each row that holds
// criteria back in normal form. True when the criteria or the combination mode
// differ from the previous read. A failure (a date that cannot be read, a number
// too large) is reported; the criteria read so far stay, the rows not yet read keep
// their texts.
bool FilterRead(CritState& st);

// Parses one part of a row of value type 0 or 1 into st.Current and replaces part
// by its normal form; may set the two flags and rewrite the twin row.
void ParseCrit(CritState& st, QString& part, int16_t rowKind, bool& dateRowFlag, bool& ageRowFlag);
// Parses one part of a text row into st.Current and replaces part by its normal form.
void ParseTextCrit(CritState& st, QString& part);
// Appends st.Current to st.Table; sets changed when it differs from the criterion
// that stood at that place.
void AddCrit(CritState& st, bool& changed);
// One of "=", ">", ">=", "<", "<=", "<>" for a text of comparison signs.
QString NormCompare(const QString& signs);
// Sets LowTest and HighTest of st.Current from a normalised comparison; "<" and
// "<=" move value 1 into value 2 and make value 1 "0".
void SetCritTests(CritState& st, const QString& comparison, QString& value1, QString& value2);
// The expression for the twin row: the comparison reversed (a range "-" with its
// bounds swapped), followed by the value that now bounds it.
QString MirrorAgeDate(const QString& comparison, const QString& value1, const QString& value2);

// 1 for a yes word («ja», «gesetzt», «true» ...), -1 for a no word («nein», «nicht
// gesetzt», «false» ...), 0 otherwise; the text in lower case and trimmed.
int CritYesNoWord(const QString& lower);
// False for a row text that asks nothing: empty, blanks or "*".
bool CritRowHoldsInput(const QString& text);

// The value type of a row kind: kCritWhole, kCritReal or kCritText.
int16_t RowValueType(int16_t rowKind);
// The table a row's value lies in: the category table for a category-name row
// (whose field name is the table's name), else "Voc".
QString RowTableName(int16_t rowKind, const QString& fieldName);

// The input hint of row i ("" for a row outside 1 to the row count is a blank).
QString CritHintText(const CritState& st, int16_t row);
// Writes the input hint of row i into the label.
void ShowCritHint(const CritState& st, int16_t row, QLabel* label);
