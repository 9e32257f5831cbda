#include "training/connect/CardText.h"

#include "core/settings/OptTable.h"
#include "render/draw/EntryLine.h"
#include "training/connect/ConnectRounds.h"
#include "training/query/QueryOptions.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace {

// The size search walks sizes in half points.
constexpr double kSizeStep = 0.5;
// The least size tried when a text fits at no readable size.
constexpr double kLeastPoints = 2.0;
// How much larger a text broken into lines must be to be preferred to one line.
constexpr double kWrapGain = 1.2;

// The text of a card: its entry line (drawn order, runs of one style and
// character set; untagged text in the side's main style) with the widths and
// heights the size search asks for again and again.
struct CardRuns {
    EntryLine line;
    using Key = std::tuple<int, int, double>;
    mutable std::map<Key, double> widths, heights;

    CardRuns(const StyleTable& styles, const OptTable& fileOpts, const QString& markup, int16_t side)
        : line(MakeEntryLine(styles, markup, fileOpts.Int(side == 2 ? Opt_MainSty2 : Opt_MainSty1))) {}

    double Width(int start, int length, double size) const {
        const Key key{start, length, size};
        if (const auto it = widths.find(key); it != widths.end()) return it->second;
        const double w = EntryLineWidth(line, {start, length}, size);
        widths.emplace(key, w);
        return w;
    }
    double Height(int start, int length, double size) const {
        const Key key{start, length, size};
        if (const auto it = heights.find(key); it != heights.end()) return it->second;
        const double h = EntryLineHeight(line, {start, length}, size);
        heights.emplace(key, h);
        return h;
    }
    double Draw(QPainter& p, int start, int length, double size, QPointF at) const {
        return DrawEntryLine(p, line, {start, length}, size, at);
    }

    // The words in the order in which lines are filled (from the right for
    // right-to-left text, whose reading starts there).
    std::vector<std::pair<int, int>> Words() const { return EntryLineWords(line); }

    // The lines at a size, filled word by word up to the room's width; false
    // when a word alone is too wide, the lines are too high or more than
    // maxLines.
    bool Lay(double size, QSizeF room, size_t maxLines, CardTextFit& fit) const {
        const std::vector<std::pair<int, int>> words = Words();
        fit = CardTextFit{};
        fit.size = size;
        if (words.empty()) return true;
        std::vector<std::pair<int, int>> lines;
        auto joined = [&](std::pair<int, int> a, std::pair<int, int> b) {
            const int s = std::min(a.first, b.first);
            return std::pair<int, int>{s, std::max(a.first + a.second, b.first + b.second) - s};
        };
        if (maxLines <= 1) {
            lines.push_back(joined(words.front(), words.back()));
        } else {
            std::pair<int, int> line = words.front();
            for (size_t k = 1; k < words.size(); ++k) {
                const std::pair<int, int> longer = joined(line, words[k]);
                if (Width(longer.first, longer.second, size) <= room.width()) {
                    line = longer;
                } else {
                    lines.push_back(line);
                    line = words[k];
                }
            }
            lines.push_back(line);
        }
        for (const auto& [s, l] : lines) {
            const double w = Width(s, l, size);
            if (w > room.width()) return false;
            fit.width = std::max(fit.width, w);
            fit.height += Height(s, l, size);
        }
        fit.lines = lines;
        return fit.height <= room.height() && lines.size() <= maxLines;
    }

    // The same lines made as even as they can be: the narrowest width at which
    // the text still takes no more lines, so that no word is left alone on a line
    // that need not be.
    CardTextFit Balanced(const CardTextFit& fit, QSizeF room) const {
        if (fit.lines.size() < 2) return fit;
        CardTextFit best = fit, tried;
        double lo = 1, hi = fit.width;
        while (hi - lo > 1) {
            const double mid = (lo + hi) / 2;
            if (Lay(fit.size, QSizeF(mid, room.height()), fit.lines.size(), tried)) {
                hi = mid;
                best = tried;
            } else {
                lo = mid;
            }
        }
        return best;
    }

    // The largest size of the half-point grid in [low, high] at which the text
    // lies in the room; false when it does not even at low.
    bool Largest(double low, double high, QSizeF room, size_t maxLines, CardTextFit& fit) const {
        int lo = int(std::ceil(low / kSizeStep)), hi = int(std::floor(high / kSizeStep));
        if (hi < lo) return false;
        CardTextFit tried;
        if (!Lay(lo * kSizeStep, room, maxLines, tried)) return false;
        fit = tried;
        while (lo < hi) {
            const int mid = (lo + hi + 1) / 2;
            if (Lay(mid * kSizeStep, room, maxLines, tried)) {
                lo = mid;
                fit = tried;
            } else {
                hi = mid - 1;
            }
        }
        return true;
    }
};

}  // namespace

QString CardShownText(const QString& markup) {
    // Only a text in entry form has parts a card does not show.
    if (!markup.contains(QLatin1String("<wrd>")) && !markup.contains(QLatin1String("<ent>"))) return markup;
    return WordsOfSide(markup);
}

CardTextFit FitCardText(const StyleTable& styles, const OptTable& fileOpts, const QString& markup, int16_t side,
                        QSizeF room, double maxSize) {
    const CardRuns text(styles, fileOpts, CardShownText(markup), side);
    const size_t words = std::max<size_t>(text.Words().size(), 1);
    // The largest size on any number of lines. One line when that gives nearly
    // that size; else two lines when they are readable, so that a short word is
    // not left alone on a line of its own; more only when nothing else reads.
    CardTextFit best;
    if (!text.Largest(kLeastPoints, maxSize, room, words, best)) {
        // Not even at the least size: drawn at it, on as few lines as it takes.
        text.Lay(kLeastPoints, room, words, best);
        return best;
    }
    const double readable = std::min(kCardReadablePoints, best.size);
    CardTextFit fewer;
    if (best.lines.size() > 1 && text.Largest(readable, maxSize, room, 1, fewer) && fewer.size * kWrapGain >= best.size)
        return fewer;
    if (best.lines.size() > 2 && text.Largest(readable, maxSize, room, 2, fewer)) return text.Balanced(fewer, room);
    return text.Balanced(best, room);
}

void DrawCardTextFit(const StyleTable& styles, const OptTable& fileOpts, QPainter& p, const QString& markup,
                     int16_t side, const CardTextFit& fit, QRectF room) {
    const CardRuns text(styles, fileOpts, CardShownText(markup), side);
    double y = room.top() + std::max(0.0, (room.height() - fit.height) / 2);
    for (const auto& [s, l] : fit.lines) {
        const double w = text.Width(s, l, fit.size);
        text.Draw(p, s, l, fit.size, QPointF(room.left() + std::max(0.0, (room.width() - w) / 2), y));
        y += text.Height(s, l, fit.size);
    }
}

double DrawCardText(const StyleTable& styles, const OptTable& fileOpts, QPainter& p, const QString& markup,
                    int16_t side, double size, QPointF at) {
    const CardRuns text(styles, fileOpts, markup, side);
    return text.Draw(p, 0, int(text.line.codes.size()), size, at);
}
