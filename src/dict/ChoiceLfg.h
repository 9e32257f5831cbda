#pragma once
// Take-over suggestions of an LFG entry: the entry text is rewritten by fixed
// rules into a plain text with style codes and separator markers ("[|]" between
// the sides, "[,]" and "[;]" between translations, "[phr]" before each phrase),
// then cut into headword records and suggestion records.
#include "dict/ChoiceRecords.h"

// Rebuilds the headword and suggestion records of the set from the entry, which
// is changed in place to its rewritten form; the set's group count becomes 0.
void MakeChoiceLfg(ChoiceSet& set, QString& entryText);
