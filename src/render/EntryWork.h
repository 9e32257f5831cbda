#pragma once
// The entry work of one window that shows or edits entries: the entry as parsed
// and the gap table its composition fills. Each such window (or its model) owns
// one and hands its parts to the functions that parse, compose and draw, so that
// two windows showing entries never share their scratch.
#include "render/RunRec.h"
#include "vocdb/EntryParser.h"

struct EntryWork {
    ParsedEntry Parsed;
    GapTable Gaps;
};
