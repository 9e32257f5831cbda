#pragma once
// The pictures of the main window's bars: the command images, the tool images, the
// full-screen switch and the program-level images. They are read from the Pic
// folder's "Bar" subfolder when first asked for; a missing picture stays empty.
#include <QPixmap>
#include <QString>

#include <array>

struct BarPictures {
    // The pictures, read on first use (again once the program folder is known).
    static const BarPictures& Get();

    // Pictures of the command images 1..10, released and pressed.
    std::array<QPixmap, 11> imgGenUp, imgGenDown;
    // Pictures of the tool images, released and pressed.
    QPixmap imgDictUp, imgDictDown, imgCorrectUp, imgCorrectDown, imgEditUp, imgEditDown, imgInfoUp, imgInfoDown;
    // The full-screen switch: item 0 panels hidden, item 1 panels shown.
    std::array<QPixmap, 2> imgFullScreen;
    // The program-level images 1..3, the current level's and the others'.
    std::array<QPixmap, 4> imgUserLevelOn, imgUserLevelOff;
};

// The names of the bar picture files (without folder), as the generator writes them.
QString BarPictureName(const QString& kind, int index = 0);
