#pragma once
// The walk over all entries of the open file in the file's entry order (file option
// 32011): 1 by the field "Sort", 2 in a shuffled order that stays the same from
// build to build, any other value by the key "Nr". The chapter counting and the
// selection from chapters walk the entries this way, so that automatic blocks hold
// the same entries in both.
#include "platform/db/DbValue.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class DbDatabase;
struct OptTable;

// The shuffled list of entry numbers (elements 1..n; element 0 is not used): the
// "Nr" of every record of Voc in the table's stored order, shuffled so that
// position i = 1..n swaps with position Int(r n) + 1, r a draw that depends on i
// alone. Only element 0 when the table is empty; a failure is raised.
std::vector<int32_t> ShuffledVocNos(DbDatabase& db);

// One entry as the walk hands it over: its number and the values of the fields
// asked for (element k for field k of the list; Null where the list names none).
struct VocWalkRow {
    int32_t Nr = 0;
    std::array<DbValue, 3> Values;
};

// Walks the entries of Voc of the open file in the entry order of its options,
// reading the key and up to three fields (checked names of Voc; "" for none).
// Raises the engine's failure.
void WalkVocEntries(DbDatabase& db, const OptTable& fileOpts, const std::array<QString, 3>& fields,
                    const std::function<void(const VocWalkRow&)>& visit);
