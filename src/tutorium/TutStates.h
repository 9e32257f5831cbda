#pragma once
// One pass over the Tutorium states of the entries 1 .. file.MaxVocNr, page by page of
// the file's personal list, for the counting, composing and booking that read every
// entry: a page whose entries all share one record outside the Tutorium is passed
// over whole.
#include "vocdb/VocList.h"
#include "vocdb/VocListStore.h"

// visit(nr, state) for every entry whose state is greater than 0.
template <class Visit>
void ForEachTutState(OpenVocFile& file, Visit visit) {
    if (file.MaxVocNr < 1) return;
    if (file.MaxVocNr > file.List.Size()) file.List.Grow(file.MaxVocNr);
    file.List.Records().ForEachPiece(1, file.MaxVocNr, [&](const VocListStore::Piece& piece) {
        if (!piece.records) {
            const int32_t s = piece.fill->SysPos;
            if (s > 0)
                for (int32_t nr = piece.first; nr <= piece.last; ++nr) visit(nr, s);
            return;
        }
        for (int32_t i = 0; i < piece.count(); ++i) {
            const int32_t s = piece.records[i].SysPos;
            if (s > 0) visit(piece.first + i, s);
        }
    });
}

// Clears the selection flag of every entry 1 .. file.MaxVocNr.
inline void ClearTutSelection(OpenVocFile& file) {
    if (file.MaxVocNr < 1) return;
    if (file.MaxVocNr > file.List.Size()) file.List.Grow(file.MaxVocNr);
    file.List.Records().Update(1, file.MaxVocNr, [](VocListEntry& e) { e.Selected = 0; });
}
