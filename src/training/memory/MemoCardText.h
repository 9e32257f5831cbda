#pragma once
// The texts of a turned card: which language half it shows, the text box it is
// loaded into, the hidden example sentences, the layout template for the card face
// and for the text field, and the keys of the learning-aid and sentence buttons.
#include <QString>

#include <array>
#include <cstdint>

struct TextBoxRec;
struct UnitEntry;

// The half (1 or 2) that is the question of an entry asked in direction askDir,
// with r a fresh draw in [0, 1): direction 1 the second half, 2 either at random.
int16_t MemoQuestionHalf(int16_t askDir, float r);

// Fills the text box of a card from its lesson record and the two halves of the
// entry. side 0 question card, 1 answer card; listPos the card's entry; dispSent
// option 72031. The box's WinInt holds the card kind (1 question, 2 answer).
void MemoFillCardBox(TextBoxRec& box, const UnitEntry& e, int32_t listPos, int16_t side, const QString& half1,
                     const QString& half2, float r, int16_t dispSent);

// The sentence marks of a box as shown (hidden sentences dropped for option
// 72031 = 1, marked "4" for 2) and the number of hidden sentences.
QString MemoShownSentences(const TextBoxRec& box, int16_t dispSent, int16_t& hidden);

// The layout template: full for the text field (learning aids and media), else the
// card face; showPho adds the transcription to the media section.
QString MemoCardTemplate(const QString& words, const QString& phrases, bool full, int16_t sameSide, int16_t cardKind,
                         bool showPho);

// The button a command key presses: n = 9, 10, 13, 14 the learning-aid buttons 0
// to 3 (returned as 0..3), n = 11, 12, 15, 16 the sentence buttons (10..13); -1 for
// a command that does nothing here, -2 when no command matches (the key passes on).
int MemoAidCommand(int16_t keyCode, int16_t shift, const std::array<int16_t, 19>& keys,
                   const std::array<int16_t, 19>& shifts);
