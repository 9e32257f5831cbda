#pragma once
// The sort engine: puts entries in order by a sort string of up to three keys
// (columns of Voc, a category's texts, the learner's value, age, last learning
// date or bookmark, a random order that changes with every sort or one that stays
// the same). It sorts a selection list in place, or all entries of the
// open file and then stores each entry's position in the column Sort of Voc.
#include <QString>
#include <cstdint>

class DbDatabase;
class SelList;
struct OpenVocFile;
struct Selection;

// Sorts the numbers 1..sel.count of sel.list by the sort string, dropping the
// numbers that no entry of the file has (its personal list gives the learner's keys). With allEntries the list is first filled with every
// entry of Voc and afterwards each entry's position is written into its column
// Sort (the file must be open for writing). Every failure ends the sort, and the
// list then keeps the order and content it has at that moment; it ends quietly but
// for a file found damaged while it was read, which is reported once. False then,
// so that the caller reads no more of the file.
bool SortVocs(OpenVocFile& file, Selection& sel, const QString& sortStr, bool allEntries);
// Fills sel.list with the entries selected in the file's list (or all of them) in number order,
// sorts it by the sort string and sets sel.count to its count. Shows the
// hourglass meanwhile. With cleanList false, a sort that reads no key values (no
// key, or Nr ascending alone) leaves out the pass over the table that drops the
// numbers without an entry: the list may then name numbers that no entry has, for
// a caller that reads all entries anyway and skips those.
void SortSelection(OpenVocFile& file, Selection& sel, bool allEntries, const QString& sortStr, bool cleanList = true);
// Grows the capacity of the list to n when it is smaller, keeping its contents.
void GrowSortIndex(SelList& list, int32_t n);

// The text of the column in the row with that Nr of the table of db, or "" when
// there is none, the value is Null or anything fails. Up to ten tables are kept
// open between calls, as long as the calls read the same database.
QString GetLinkedText(DbDatabase& db, const QString& table, int32_t nr, const QString& column);
// Closes the tables GetLinkedText keeps open.
void CloseLinkedTexts();
