#pragma once
// Draws the pictures of the picture library: a motif (one or two emoji, or a face
// in lines) large on a plate of its group's colour; a card (landscape) also shows
// its country's flag small in a corner.
#include <QFont>
#include <QImage>
#include <QString>

struct MergeGroupLook;

class MergeDraw {
public:
    // family: the colour emoji font, loaded by the caller.
    explicit MergeDraw(const QString& family);

    // "" when every character of the motif is in the emoji font, else what is missing.
    QString MissingGlyphs(const QString& motif) const;

    // A memory-game card, 200 by 150 pixels.
    QImage Card(const QString& motif, const MergeGroupLook& look) const;
    // A tutor figure, 150 by 200 pixels.
    QImage Tutor(const QString& motif, const MergeGroupLook& look) const;

private:
    // The emoji sequence cut to what it covers, scaled to fit a box of side pixels.
    QImage Emoji(const QString& sequence, int side) const;
    void DrawMotif(QImage& image, const QString& motif, const QRect& area) const;

    QFont font_;
};
