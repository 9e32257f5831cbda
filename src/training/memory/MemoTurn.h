#pragma once
// Turning cards, the points of a pair, the end of a turn, the rating of the
// lesson entries at the end of the game and the progress the game reports.
#include <cstdint>
#include <functional>

struct Lesson;
struct MemoGame;

// What a turning did, for the window to draw and show.
struct MemoTurnResult {
    enum Kind { Ignored, Deleted, First, Second, Pair } kind = Ignored;
    int32_t points = 0;  // points credited for the pair, 0 when none
    bool credited = false;
};

// The points of a credited pair: t is how often the second card had been turned
// before, pairsLeft the pairs still on the board after this one.
int32_t MemoPairPoints(int32_t t, int32_t pairsLeft, int32_t pairs);

// Turns place face up. entryExists tells whether the lesson entry (position in
// the lesson list) still has its vocabulary entry; a deleted one takes the card
// and its partner off the board and leaves the turn as it was.
MemoTurnResult TurnCard(MemoGame& g, int32_t place, int32_t pairs, const std::function<bool(int32_t)>& entryExists);

// The partner of the first open card for the Tipp command: the first place in
// board order other than it with the same entry; 0 when none.
int32_t MemoTippPlace(const MemoGame& g);

// Ends the turn: seconds (the turn's learning time, at most 60) are added to the
// seat in hundredths; the open cards are closed; the turn passes to the next taken
// seat unless the pair was found.
void EndTurn(MemoGame& g, float seconds);

// Rates every entry from how often its two cards were turned; writes Box, ErrSum,
// AskCount and TimeSum of the lesson's list and returns the entries whose both cards
// were seen (drawn) and those found by a player (learned).
struct MemoRating {
    int32_t drawn = 0, learned = 0;
};
MemoRating RateVocs(const MemoGame& g, Lesson& lesson);

// Progress in percent and the learning time of all seats together.
float MemoProgress(const MemoGame& g, int32_t pairs);
int32_t MemoTotalTime(const MemoGame& g);
