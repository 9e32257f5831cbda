#pragma once
// The card backs chosen from the picture library: the list of "mem" pictures by
// caption, adding and removing pictures of a side (six at most), the mean
// height-to-width ratio of the chosen pictures, and the stored form of a side's
// choice in the window's settings.
#include "training/memory/MemoLayout.h"

#include <QString>
#include <QStringList>
#include <vector>

struct MemoGame;
struct PictureLibrary;

// The captions of the library's "mem" pictures that have one, sorted as German
// text without regard to case.
QStringList MemoBackCaptions(const PictureLibrary& library);
// The library index of the "mem" picture with that caption (exact), 0 when none.
int32_t MemoBackIndex(const PictureLibrary& library, const QString& caption);

// Adds picture libraryIndex (at list position item) to side 0 (questions) or 1
// (answers); false when the side holds six already.
bool AddMemoBack(MemoGame& g, int side, int32_t libraryIndex, int32_t item);
// Removes the last added picture of the side; false when it holds none.
bool RemoveMemoBack(MemoGame& g, int side);

// The mean of height / width over the chosen pictures of both sides; 2/3 when
// none is chosen or a picture has no size.
float MemoMeanRatio(const MemoGame& g, const MemoPicSizeFn& picSize);

// A side's list positions as stored: six numbers each followed by "/", 0 beyond
// the side's count; and the positions read back from such a text (a value above 0
// is a position, a negative one is passed over, 0 or the end ends the list).
QString MemoBackItemsText(const MemoGame& g, int side);
std::vector<int32_t> MemoBackItemsOf(const QString& text);
