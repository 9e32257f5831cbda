#pragma once
// The puzzle generator. How it works:
//
// Words. Each lesson entry gives one word (PuzzleWords.cpp): its letters, in reading
// order, from the answer half, one letter per cell. A word of fewer than two letters
// gets Score -1 and is never placed.
//
// Field and views. The grid holds the letters four times, once per view: view 0 is
// the field itself (row y, column x), views 1 to 3 see the same cells along south,
// south-east and north-east, so that a word of any direction lies in one row of its
// view. Square fields use east and south, hexagonal ones also south-east (their rows
// lean half a cell), octagonal ones all four. "Use all" works in a field as large
// as the views allow and shrinks it to the used cells at the end; "fill the field"
// keeps the chosen size and leaves out what does not fit.
//
// Placements. A placement is a first cell, a step (a view's step, or its opposite
// when the letters run backwards) and the word. It is valid when every letter lies
// in the field and meets an empty cell or the same letter of a word of another
// direction; a crossword also needs an empty field cell before and after the word
// (they become blocks, the one before is the word's number cell), no letter on an
// existing block and, unless words may lie side by side, no letter beside a
// non-crossing letter. Crossing cells are found through an index of the placed
// letters by code, never by scanning the field; random free places are tried beside
// them (a word search always, a crossword when no crossing is possible).
//
// Score. A placement scores 64 per crossing cell, less 4 per cell by which it grows
// the used box (use all); its word's Score is that of the placement chosen. Each
// step lists the three best placements (random among ties) of the next few words in
// Candidates, orders CandidateKeys by falling score (ties at random) and enters the
// top one; words without any placement stay unplaced. A crossword word goes to a
// free place only when neither the window's words nor the next ones cross the
// placed words: the others are placed first and give it a crossing later.
//
// Search. One attempt builds a whole layout from a random order (longer words
// first). The window runs attempts while its calculating panel shows and keeps the
// best (more words, then for a crossword fewer separate blocks, then more
// crossings, then the smaller field) in the words' MarkX to MarkStepY; it stops
// after a bounded time or on the learner's Next.
//
// Fillers. When play starts, a word search's empty cells get letters drawn from the
// puzzle's own letters with their styles, so they look like the words' script.
#include "training/puzzle/PuzzleState.h"

#include <cstdint>
#include <vector>

struct StyleTable;

struct Candidate {
    int32_t word = 0;
    int32_t score = 0;
    int32_t view = 0;
    int32_t row = 0;
    int32_t column = 0;
    bool reversed = false;
};

// The candidate list and its ranking; grown by EnsureCandidateRoom, never shrunk.
struct CandidateArrays {
    std::vector<Candidate> Candidates{1};
    std::vector<int32_t> CandidateKeys{0};
    int32_t Count = 0;
    int32_t Capacity = 0;
};

// Makes both arrays hold positions up to n, keeping their contents.
void EnsureCandidateRoom(CandidateArrays& c, int32_t n);

struct PuzzleGenOptions {
    bool UseAll = true;   // grow the field to place every word
    int16_t FieldW = 25;  // fill mode: field size in cells
    int16_t FieldH = 25;
    bool AllowTwins = false;  // words may lie side by side
    bool Reverse = false;     // letters may run backwards
    bool WordSearch = false;
};

class PuzzleGenerator {
public:
    // The letter styles of the words are styles of the table.
    PuzzleGenerator(PuzzleState& state, const PuzzleGenOptions& options, const StyleTable& styles);

    // One layout from a new random order; returns its value and keeps it in the
    // words' marks when it is the best so far.
    int64_t RunAttempt();
    bool HasLayout() const { return best_ > INT64_MIN; }
    // Enters the best layout, orders the words (unplaced first, the first placed
    // last), fits the field and prepares the cells for play.
    void PlayBest();

    // One word's placements into the candidate list (three best).
    void ListCandidates(int32_t word, bool freeToo);
    CandidateArrays& Arrays() { return cands_; }
    int32_t Crossings() const { return crossings_; }

private:
    struct Placement {
        int x = 0, y = 0, sx = 0, sy = 0, view = 0;
        bool reversed = false;
    };
    // What a placement check of one word reads, gathered once per word rather than
    // once per place tried.
    struct Probe {
        const uint8_t* cells = nullptr;    // layer 0
        const uint8_t* letters = nullptr;  // the word's letter codes; 0 for a code above 255
        int length = 0;
        const int16_t* rowFirst = nullptr;  // the field's rows of view 0
        const int16_t* rowLast = nullptr;
        int left = 0, top = 0;  // the field's box: columns left to left + columns, rows likewise
        unsigned columns = 0, rows = 0;
        bool none = false;       // the field has no cell
        bool rowBounds = false;  // the rows differ: each letter is checked against its row too
        bool cross = false;      // crossword: blocks and empty cells before and after a word
        bool besides = false;    // no letter beside a non-crossing letter
        bool contacts = false;   // diagonal directions: a crossing's neighbours may touch
    };
    void StartLayout();
    Probe ProbeOf(const PuzzleWord& w);
    int Evaluate(const Probe& p, int x0, int y0, int sx, int sy, int view, int* crossings) const;
    bool CrossingContact(int x, int y, int sx, int sy, int k, int length, int nx, int ny) const;
    void Enter(int32_t word, const Placement& p, int score);
    bool AllowedOrientation(const PuzzleWord& w, int view, bool reversed) const;
    bool Backwards(const PuzzleWord& w) const;
    void AddCandidate(std::vector<Candidate>& top, const Candidate& c, std::vector<float>& ties);
    void FinishCells();
    // The number of separate blocks the placed words of the attempt form (words
    // sharing a cell are one block).
    int Blocks();

    PuzzleState& s_;
    PuzzleGenOptions o_;
    const StyleTable& styles_;
    CandidateArrays cands_;
    std::vector<std::vector<int32_t>> index_;  // by letter code: placed cells (y << 16 | x)
    std::vector<uint8_t> dirBits_;             // per cell of view 0: views of the words through it
    std::vector<int32_t> order_;               // placement order of the current attempt
    std::vector<int32_t> bestOrder_;
    std::vector<int32_t> owner_;  // Blocks: per cell of the used box, the first word through it
    int crossings_ = 0;
    int64_t best_ = INT64_MIN;
    int minX_ = 0, maxX_ = 0, minY_ = 0, maxY_ = 0;
    // Per view: the steps towards the cells beside a letter (the other directions).
    struct Side {
        int count = 0;
        int dx[3]{}, dy[3]{};
        ptrdiff_t offset[3]{};  // the same steps as distances in layer 0
    };
    Side sides_[4];
    std::vector<uint8_t> letterCodes_;  // the letters of the word being placed, as cell bytes
    // The field's rows all run from fieldLeft_ to fieldRight_ (square and octagonal
    // fields): a straight word then lies in the field when both its ends do.
    bool rectangular_ = false;
    int fieldLeft_ = 0, fieldRight_ = 0;
    bool cleared_ = false;
    bool crossOnly_ = false;  // list crossing placements only
};
