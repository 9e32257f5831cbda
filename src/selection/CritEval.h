#pragma once
// Testing the entries of the open vocabulary file against the criteria table and
// combining the outcome with the previous selection. The test runs in the program,
// not as a database query: table Voc is read once in key order, and each entry is
// tested against the criteria table (the parts of a row are alternatives, the rows
// must all hold). The outcome y is combined with the entry's previous selection flag x by the
// combination mode; the entries whose result is true are counted and, in a listing
// pass, become the new selection.
#include "selection/CritState.h"

#include <cstdint>
#include <optional>

struct OpenVocFile;
struct StyleTable;

// The result of combination mode 0 to 15 (the list index of cboBoole) for the
// previous flag x and the outcome y; a mode outside 0 to 15 gives y.
bool CombineCrit(int16_t mode, bool x, bool y);

// Counts the entries of the file whose combined result is true (before any limit). With listing
// they become the selection sel: every selection flag of the file is rewritten, its
// list holds their numbers in key order, and st.ApplyLimit cuts them. A counting
// pass changes neither the flags nor the list. Flags and list change only when the
// pass completes: a failure (a field or table that the file no longer has, a value
// that cannot be read) is reported, leaves the previous selection whole and gives
// no count. Texts in a glyph font are tested as they show in the styles of styles.
std::optional<int32_t> EvalCriteria(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st,
                                    bool listing);
// The counting pass alone: the count, or nothing after a reported failure.
std::optional<int32_t> CountCriteria(const StyleTable& styles, OpenVocFile& file, CritState& st);
