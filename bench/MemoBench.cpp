// Dealing, laying out and drawing memory boards of 100, 500 and 1000 pairs with
// hatched backs on a picture of 1200 x 900 pixels: the deal with its board-size
// search and shuffles, the card rectangles and every card painted face down.
// Beside it a plain loop shuffles the same entries into the same number of places
// and paints the same rectangles and hatching with plain QPainter calls. The two
// run interleaved; the median ratio and the time per card are printed.
#include "RatioReporter.h"

#include "core/text/Random.h"
#include "training/memory/MemoDeal.h"
#include "training/memory/MemoGame.h"
#include "training/memory/MemoLayout.h"
#include "training/memory/MemoPaint.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 1200, kHeight = 900;

const MemoColours kColours{QColor(240, 240, 240), QColor(149, 180, 234), QColor(210, 223, 246),
                           QColor(0, 0, 0),       QColor(0, 0, 0),       QColor(128, 255, 128)};

struct Project {
    int32_t pairs;
    QImage& image;
    MemoGame g;
    void Run() {
        MemoDealInput in;
        in.width = kWidth;
        in.height = kHeight;
        in.pairs = pairs;
        in.seedFromClock = false;
        DealCards(g, in);
        LayoutBoard(g, kWidth, kHeight, true, {});
        QPainter p(&image);
        for (int32_t k = 1; k <= g.BoardPlaces; ++k)
            if (g.Cards[size_t(k)].Entry > 0) PaintMemoCard(p, g.Cards[size_t(k)], 1, kColours, nullptr);
    }
};

// The same number of places as the deal found, the entries shuffled into them,
// and rectangles of the same size filled and hatched.
struct Baseline {
    int32_t pairs, cols, rows;
    QImage& image;
    std::vector<int32_t> places;
    void Run() {
        const int32_t n = cols * rows;
        places.assign(size_t(n), 0);
        for (int32_t i = 0; i < 2 * pairs && i < n; ++i) places[size_t(i)] = i / 2 + 1;
        for (int32_t i = n - 1; i > 0; --i)
            std::swap(places[size_t(i)], places[size_t(int32_t(Rnd() * float(i + 1)) % (i + 1))]);
        const int gap = int(std::floor(double(kWidth - 1) / cols * 0.1 + 0.5));
        const int cw = (kWidth - 1 - gap * (cols - 1)) / cols, ch = (kHeight - 1 - gap * (rows - 1)) / rows;
        QPainter p(&image);
        p.setPen(QColor(0, 0, 0));
        for (int32_t k = 0; k < n; ++k) {
            if (places[size_t(k)] == 0) continue;
            const int x = (k % cols) * (cw + gap), y = (k / cols) * (ch + gap);
            p.fillRect(x, y, cw, ch, QColor(149, 180, 234));
            const int x0 = x + 1, x1 = x + cw - 1, y0 = y + 1, y1 = y + ch - 1;
            for (int s = x0;; s += 3) {
                const int sx = std::min(s, x1), sy = s <= x1 ? y0 : y0 + s - x1;
                if (sy > y1) break;
                const int len = std::min(sx - x0, y1 - sy);
                p.drawLine(sx, sy, sx - len, sy + len);
            }
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Randomize(20261213);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int32_t pairs : {100, 500, 1000}) {
        Project project{pairs, image, {}};
        project.Run();
        Baseline baseline{pairs, project.g.BoardCols, project.g.BoardRows, image, {}};
        const bench::RatioResult r = bench::Interleave([&] { project.Run(); }, [&] { baseline.Run(); }, 9, 0.05);
        bench::PrintRatio("memory deal, layout, drawing", "plain shuffle and paint", 2L * pairs, "cards", "card", r);
    }
    return 0;
}
