#pragma once
// The take-over of all words of the text source without its window: finding the
// next word of the text and the result message with its counts.
#include <QString>
#include <cstdint>
#include <functional>

struct TakeAllCounts {
    int32_t Words = 0;      // words read, repeats included
    int32_t Distinct = 0;   // different words (letter case counts)
    int32_t Found = 0;      // different words the dictionaries found
    int32_t Entered = 0;    // found words written as a new entry
    int32_t Unchecked = 0;  // found words not taken over: the suggestion list was off
    int32_t Unchosen = 0;   // found words not taken over: no line of one language was ticked
};

// The next word after position from (0-based, the end of the last word): its start
// and length, skipping the separators before it; false when no word is left.
bool NextSourceWord(const QString& text, int32_t from, const std::function<bool(QChar)>& isSep, int32_t& start,
                    int32_t& length);

// The result message: time taken, the counts, and with unchecked or unchosen
// words a line of their own each, so that they are not counted as present in
// the file already.
QString TakeAllMessage(const TakeAllCounts& c, double seconds);

// The status line while the run goes on: words read of all words, with percentage.
QString TakeAllProgress(int32_t done, int32_t total);
