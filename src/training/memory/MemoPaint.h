#pragma once
// Painting one place of the memory board: empty, face down with its hatched or
// picture back, face up, or found.
#include <QColor>

#include <cstdint>

class QImage;
class QPainter;
struct MemoCard;

struct MemoColours {
    QColor face;   // the button face: an empty place
    QColor back1;  // card background
    QColor back2;  // background of hatched question cards
    QColor frame;
    QColor hatch;
    QColor rightPair;  // a found pair
};

// Paints the card in state 0 (empty), 1 (face down), 3 (face up) or 4 (found).
// A face-down card shows the picture when one is given, else the hatching.
void PaintMemoCard(QPainter& p, const MemoCard& c, int16_t state, const MemoColours& colours, const QImage* picture);
