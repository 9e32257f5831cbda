#pragma once
// The state of a memory game: the board of cards, the four seats and their
// scores, the cards open in the current turn and the chosen card backs. The
// window frmMemory holds and shows it; the deal, the layout, the turns, the
// rating and the lesson-file part work on it without a window, so they are
// tested headless.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// One place of the board.
struct MemoCard {
    int16_t Col = 0;                                   // column, 0 leftmost; -1 once the card left the board
    int16_t Row = 0;                                   // row, 0 top; -1 when its pair was completed by the Tipp command
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;  // card on the board, pixels
    int32_t PicLeft = 0, PicTop = 0, PicWidth = 0, PicHeight = 0;  // its back inside the card
    int32_t Entry = 0;                                             // position in the lesson list, 0 an empty place
    int16_t Back = 0;    // n > 0 question-back picture n, n < 0 answer-back picture -n
    int16_t Side = 0;    // 0 question card, 1 answer card
    int16_t Turned = 0;  // how often the card was turned face up
};

// One of the four seats; the texts are those the seat's panel shows.
struct MemoSeat {
    QString Tag;                           // short name of the seat's user ("$..." a guest, "" free)
    QString Name;                          // shown name
    QString Found = QStringLiteral("0");   // pairs found, decimal text
    QString Points = QStringLiteral("0");  // points, decimal text (" 17" once it scored)
    int32_t PlayerTime = 0;                // hundredths of a second
    bool Free = true;                      // the join button is shown
};

constexpr int kMemoSeats = 4;
constexpr int kMemoMaxBacks = 6;

struct MemoGame {
    // Board: Cards[k] is place k (row x BoardCols + col + 1); Cards[0] is unused.
    std::vector<MemoCard> Cards = std::vector<MemoCard>(2);
    int32_t CardCapacity = 1;
    int32_t BoardCols = 0, BoardRows = 0, BoardPlaces = 0;
    int32_t PairsLeft = 0;
    bool Dealing = false;

    std::array<MemoSeat, kMemoSeats> Seats;
    int16_t CurPlayer = 0;

    // The current turn.
    int16_t OpenCount = 0;
    std::array<int32_t, 3> OpenCards{};  // elements 1 and 2
    bool SecondOpen = false;
    bool PairFound = false;
    bool AidTurn = false;

    // Card backs.
    bool Hatched = true;  // "Schraffiert" ticked, else "Bilder"
    int32_t QBackCount = 0, ABackCount = 0;
    std::array<int32_t, kMemoMaxBacks + 1> QBackPic{}, ABackPic{};    // picture-library index of picture n
    std::array<int32_t, kMemoMaxBacks + 1> QBackItem{}, ABackItem{};  // list position of picture n
    bool BacksFixed = false;

    // Makes room for n places; the contents are dropped when the array grows.
    void EnsureCapacity(int32_t n);
    // The seats that are taken.
    bool Taken(int seat) const { return !Seats[size_t(seat)].Free; }
    int TakenCount() const;
};

// nearest(x): to the nearest whole number, a half to the even neighbour.
int32_t MemoNearest(double x);
