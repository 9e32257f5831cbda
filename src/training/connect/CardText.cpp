#include "training/connect/CardText.h"

#include "core/settings/OptStore.h"
#include "platform/fonts/FontSpec.h"
#include "platform/fonts/TextDraw.h"
#include "render/PlainText.h"
#include "render/styles/Styles.h"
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

// The font of a style for an entry side: untagged text takes the side's main style.
FontSpec FontOf(int32_t style, int16_t side, int charset) {
    if (style < 1 || style >= int32_t(gStyles.size()))
        style = GetOptInt(side == 2 ? Opt_MainSty2 : Opt_MainSty1);
    FontSpec f;
    if (style >= 1 && style < int32_t(gStyles.size())) {
        const StyleRec& s = gStyles[size_t(style)];
        f.Name = s.FontName;
        f.Bold = s.Bold;
        f.Italic = s.Italic;
        f.Backwards = s.Backwards;
    }
    if (f.Name.isEmpty()) f.Name = QStringLiteral("Arial");
    f.Charset = charset;
    return f;
}

// The plain text of a card in drawn order (right-to-left stretches as the entry
// display draws its fragments, so that each vowel point stays on its letter) and
// its runs of equal style and character set.
struct CardRuns {
    struct Run {
        int start = 0;
        int length = 0;
        FontSpec font;
    };
    QString plain;
    std::vector<Run> runs;
    bool backwards = false;  // every run writes right to left
    using Key = std::tuple<int, int, double>;
    mutable std::map<Key, double> widths, heights;

    CardRuns(const QString& markup, int16_t side) {
        plain = MakePlainText(markup, true);
        const QString styles = gPlainStyles, charsets = gPlainCharsets;
        int32_t lastStyle = -1, lastSet = -1;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (plain.at(i) == QLatin1Char('\r') || plain.at(i) == QLatin1Char('\n')) plain[i] = QLatin1Char(' ');
            const int32_t st = i < styles.size() ? styles.at(i).unicode() : 0;
            const int32_t cs = i < charsets.size() ? charsets.at(i).unicode() : 0;
            if (runs.empty() || st != lastStyle || cs != lastSet) {
                runs.push_back({int(i), 0, FontOf(st, side, cs)});
                lastStyle = st;
                lastSet = cs;
            }
            ++runs.back().length;
        }
        backwards = !runs.empty() && std::all_of(runs.begin(), runs.end(), [](const Run& r) { return r.font.Backwards; });
    }

    // Calls f(font, codes) for each run piece of a stretch of the plain text.
    template <typename F>
    void Pieces(int start, int length, double size, F f) const {
        const int end = start + length;
        for (const Run& r : runs) {
            const int a = std::max(start, r.start), b = std::min(end, r.start + r.length);
            if (a >= b) continue;
            FontSpec font = r.font;
            font.Size = size;
            f(font, plain.mid(a, b - a));
        }
    }
    // Widths and heights by stretch and size: the searches ask for the same
    // ones again and again.
    double Width(int start, int length, double size) const {
        const Key key{start, length, size};
        if (const auto it = widths.find(key); it != widths.end()) return it->second;
        double w = 0;
        Pieces(start, length, size,
               [&](const FontSpec& font, const QString& codes) { w += TextWidth(font, codes, {}, CodeOrder::Drawn); });
        widths.emplace(key, w);
        return w;
    }
    double Height(int start, int length, double size) const {
        const Key key{start, length, size};
        if (const auto it = heights.find(key); it != heights.end()) return it->second;
        double h = 0;
        Pieces(start, length, size,
               [&](const FontSpec& font, const QString& codes) { h = std::max(h, TextHeight(font, {}, codes)); });
        heights.emplace(key, h);
        return h;
    }
    double Draw(QPainter& p, int start, int length, double size, QPointF at) const {
        double x = at.x();
        Pieces(start, length, size, [&](const FontSpec& font, const QString& codes) {
            x += DrawText(p, font, codes, QPointF(x, at.y()), {}, CodeOrder::Drawn);
        });
        return x - at.x();
    }

    // The words: stretches between blanks, in the order in which lines are
    // filled (from the end of the drawn order for right-to-left text, whose
    // reading starts at the right).
    std::vector<std::pair<int, int>> Words() const {
        std::vector<std::pair<int, int>> words;
        int i = 0;
        const int n = int(plain.size());
        while (i < n) {
            while (i < n && plain.at(i).isSpace()) ++i;
            const int s = i;
            while (i < n && !plain.at(i).isSpace()) ++i;
            if (i > s) words.push_back({s, i - s});
        }
        if (backwards) std::reverse(words.begin(), words.end());
        return words;
    }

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

CardTextFit FitCardText(const QString& markup, int16_t side, QSizeF room, double maxSize) {
    const CardRuns text(CardShownText(markup), side);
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

void DrawCardTextFit(QPainter& p, const QString& markup, int16_t side, const CardTextFit& fit, QRectF room) {
    const CardRuns text(CardShownText(markup), side);
    double y = room.top() + std::max(0.0, (room.height() - fit.height) / 2);
    for (const auto& [s, l] : fit.lines) {
        const double w = text.Width(s, l, fit.size);
        text.Draw(p, s, l, fit.size, QPointF(room.left() + std::max(0.0, (room.width() - w) / 2), y));
        y += text.Height(s, l, fit.size);
    }
}

double DrawCardText(QPainter& p, const QString& markup, int16_t side, double size, QPointF at) {
    const CardRuns text(markup, side);
    return text.Draw(p, 0, int(text.plain.size()), size, at);
}
