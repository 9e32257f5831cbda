#pragma once
// Where the ink of a text box lies: the leftmost and rightmost column of its viewport
// darker than the background (read at the bottom right corner), or {width, -1} when
// the box shows nothing.
#include <QAbstractScrollArea>
#include <QImage>
#include <algorithm>
#include <utility>

inline std::pair<int, int> InkSpan(QAbstractScrollArea* box) {
    const QImage img = box->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb back = img.pixel(img.width() - 1, img.height() - 1);
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < qGray(back) - 100) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}
