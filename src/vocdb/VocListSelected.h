#pragma once
// The selected entries of a personal list, read page by page: a page whose entries
// all share one record is one run, so a walk over a large list costs a step per page
// for the parts nobody selected or everybody selected.
#include "vocdb/VocListStore.h"

#include <cstdint>

// Calls run(first, last) for every run of selected entries among 1..last (within the
// room the list holds), in ascending order.
template <class Run>
void ForEachSelectedRun(const VocList& list, int32_t last, Run run) {
    list.Records().ForEachPiece(1, last, [&](const VocListStore::Piece& piece) {
        if (!piece.records) {
            if (piece.fill->Selected != 0) run(piece.first, piece.last);
            return;
        }
        for (int32_t i = 0; i < piece.count(); ++i)
            if (piece.records[i].Selected != 0) run(piece.first + i, piece.first + i);
    });
}
