#pragma once
// The built-in table of the tutor characters' texts, in text order 1 .. 117.
#include <vector>

struct TutorTextRow {
    const char* Character;          // the character's German name
    const char* Clauses;            // its condition clauses, each followed by one blank
    const char* Remark;             // the German remark
    const char* Remark2 = nullptr;  // a second localised part, joined by one blank
};

const std::vector<TutorTextRow>& TutorTextTable();
