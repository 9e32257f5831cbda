#pragma once
// An entry as the editor takes it in. The editor tells the gaps it numbers
// ("<gap1>") from the text by their form alone, so the text of a line must never
// take that form, whatever markup a file holds: before the parts are parsed, each
// "<" that opens no whole tag (another "<" or the end comes before a ">") becomes
// the text "<" ("<lt>"), which is what the boxes show for it. A gap tag the parser
// then drops (a gap without end) can no longer join the text around it into a
// numbered gap ("<ga" before it, "p1>" behind it).
#include <QString>

// The stored part with such "<" written as "<lt>".
QString EscapeLooseMarkup(const QString& stored);
// Parses both stored parts into the edit model, gap numbers counted from 1.
void ParseEntryForEdit(const QString& part1, const QString& part2, bool inputMode);
