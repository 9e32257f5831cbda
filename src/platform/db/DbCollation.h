#pragma once
// The text order of vocabulary files. The files are made with the collating order of
// language 0x0409: texts compare without regard to case, letters with accents sort
// with their base letter (an accent only decides between otherwise equal texts), and
// blanks and punctuation come before digits, digits before letters. Text and Memo
// columns use it for ORDER BY, comparisons and indexes.
#include <QByteArray>
#include <QString>

struct sqlite3;

// The name of the collation in table definitions.
extern const char* const kDbCollation;

// Registers the collation on a connection.
void DbRegisterCollation(sqlite3* db);
// <0, 0 or >0, as the collation orders the two texts (UTF-8 bytes).
int DbCollationCompare(const char* a, int alen, const char* b, int blen);
int DbCollationCompare(const QString& a, const QString& b);
// Bytes that compare (byte by byte, the shorter first) as the collation orders the
// texts: the primary weights, three zero bytes, then the characters folded to
// lower case. With primaryOnly only the primary weights, so that one text's begins
// with another's when its letters begin with the other's letters.
QByteArray DbCollationSortKey(const QString& text, bool primaryOnly = false);
