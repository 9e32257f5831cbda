#pragma once
// While a hold lives, no short information shows by itself: a step that the program
// only passes on its way to another window (the open file closed for a new one)
// does not explain itself to the learner.
class ShortInfoHold {
public:
    ShortInfoHold();
    ~ShortInfoHold();
    ShortInfoHold(const ShortInfoHold&) = delete;
    ShortInfoHold& operator=(const ShortInfoHold&) = delete;
};
