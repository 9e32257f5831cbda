#include "training/puzzle/PuzzleBoard.h"

#include "core/window/ColorScheme.h"
#include "platform/fonts/FontSpec.h"
#include "platform/fonts/TextDraw.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleState.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
QColor SchemeColor(int slot) {
    const int32_t c = SchemeColors()[size_t(slot)];
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
const double kSqrt3 = std::sqrt(3.0);
}  // namespace

PuzzleBoard::PuzzleBoard(const StyleTable& styles, QWidget* parent) : QWidget(parent), styles_(styles) {
    setObjectName(QStringLiteral("picCrossword"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

double PuzzleBoard::RowPitch() const {
    if (State && State->CellShape == 6) return CellW * kSqrt3 / 2.0;  // rows of regular hexagons
    return CellW;
}

void PuzzleBoard::Layout() {
    if (!State) return;
    PuzzleState& s = *State;
    const double cols = s.FieldW1 + 1 + (s.CellShape == 6 ? 0.5 : 0.0);
    const double rows = s.CellShape == 6 ? s.FieldH1 * kSqrt3 / 2.0 + 2.0 / kSqrt3 : s.FieldH1 + 1.0;
    CellW = std::max(4.0, std::min((width() - 4) / cols, (height() - 4) / rows));
    const double fieldW = cols * CellW, fieldH = rows * CellW;
    s.BoardLeft = int32_t(std::lround((width() - fieldW) / 2));
    s.BoardTop = int32_t(std::lround((height() - fieldH) / 2));
    update();
}

QPointF PuzzleBoard::CellCentre(int x, int y) const {
    const PuzzleState& s = *State;
    const int d = y - s.FieldY0;
    double cx = s.BoardLeft + (x - s.FieldX0) * CellW + CellW / 2;
    double cy = s.BoardTop + d * RowPitch() + CellW / 2;
    if (s.CellShape == 6) {
        // Each row lies half a cell left of the one above; the field's rows start
        // every second row one cell further right.
        cx -= d * CellW / 2.0;
        cy = s.BoardTop + d * RowPitch() + CellW / kSqrt3;
    }
    return {cx, cy};
}

QPolygonF PuzzleBoard::CellShapeAt(int x, int y) const {
    const QPointF c = CellCentre(x, y);
    const double h = CellW / 2;
    QPolygonF p;
    if (State->CellShape == 6) {
        const double r = CellW / kSqrt3;
        for (int k = 0; k < 6; ++k) {
            const double a = (60.0 * k - 90.0) * M_PI / 180.0;
            p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        }
    } else if (State->CellShape == 8) {
        const double q = h * (std::sqrt(2.0) - 1.0);
        p << QPointF(c.x() - q, c.y() - h) << QPointF(c.x() + q, c.y() - h) << QPointF(c.x() + h, c.y() - q)
          << QPointF(c.x() + h, c.y() + q) << QPointF(c.x() + q, c.y() + h) << QPointF(c.x() - q, c.y() + h)
          << QPointF(c.x() - h, c.y() + q) << QPointF(c.x() - h, c.y() - q);
    } else {
        p << QPointF(c.x() - h, c.y() - h) << QPointF(c.x() + h, c.y() - h) << QPointF(c.x() + h, c.y() + h)
          << QPointF(c.x() - h, c.y() + h);
    }
    return p;
}

bool PuzzleBoard::CellAt(QPointF p, int& x, int& y) const {
    if (!State) return false;
    const PuzzleState& s = *State;
    double best = CellW * CellW * 0.36;
    bool found = false;
    // Only the rows near the point: the row follows from the height.
    const int row = s.FieldY0 + int(std::floor((p.y() - s.BoardTop) / RowPitch()));
    for (int yy = std::max<int>(s.FieldY0, row - 1); yy <= std::min<int>(s.FieldY0 + s.FieldH1, row + 1); ++yy) {
        for (int xx = s.RowFirst[0][size_t(yy)]; xx <= s.RowLast[0][size_t(yy)]; ++xx) {
            const QPointF c = CellCentre(xx, yy);
            const double d = (c.x() - p.x()) * (c.x() - p.x()) + (c.y() - p.y()) * (c.y() - p.y());
            if (d < best) {
                best = d;
                x = xx;
                y = yy;
                found = true;
            }
        }
    }
    return found;
}

// The band that marks a found word lies under its letters: a scheme colour too
// close to the cell's own (the light grey of the shipped scheme on white) is
// darkened until the band shows, never so far that the black letter is lost.
static QColor MarkColour(QColor mark, const QColor& cell) {
    while (std::abs(mark.lightness() - cell.lightness()) < 56 && mark.lightness() > 150) mark = mark.darker(112);
    return mark;
}

void PuzzleBoard::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), SchemeColor(clrCrossBack));
    if (!State) return;
    const PuzzleState& s = *State;
    const StyleTable& styles = styles_;
    g.setRenderHint(QPainter::Antialiasing, true);
    auto isLit = [&](int x, int y, int upto) {
        for (int k = 1; k <= upto && k < int(s.LitX.size()); ++k)
            if (s.LitX[size_t(k)] == x && s.LitY[size_t(k)] == y) return true;
        return false;
    };
    FontSpec plain;
    plain.Name = QStringLiteral("Arial");
    plain.Bold = true;
    plain.Size = std::max(4.0, CellW * 0.55 * 72.0 / std::max(1, logicalDpiY()));
    for (int y = s.FieldY0; y <= s.FieldY0 + s.FieldH1; ++y) {
        for (int x = s.RowFirst[0][size_t(y)]; x <= s.RowLast[0][size_t(y)]; ++x) {
            const QPolygonF shape = CellShapeAt(x, y);
            const uint8_t solution = s.Cell(0, y, x), shown = s.Cell(1, y, x);
            const bool cursor = x == s.CursorX && y == s.CursorY;
            const bool inLit = isLit(x, y, s.LitCount);
            const bool block = !WordSearch && !IsLetter(solution);
            QColor fill = block ? SchemeColor(clrCrossBlocks) : QColor(Qt::white);
            if (inLit) fill = SchemeColor(clrCrossCurWord);
            if (cursor) fill = block ? SchemeColor(clrCrossBlockCursor) : SchemeColor(clrCrossWritePos);
            g.setPen(QPen(SchemeColor(clrCrossWall), 1));
            g.setBrush(fill);
            g.drawPolygon(shape);
            if (block) {
                // Light upper and dark lower edges.
                const int n = int(shape.size());
                for (int k = 0; k < n; ++k) {
                    const QPointF a = shape[k], b = shape[(k + 1) % n];
                    const bool upper = (a.y() + b.y()) / 2 < shape.boundingRect().center().y();
                    g.setPen(QPen(SchemeColor(upper ? clrCrossBlockLight : clrCrossBlockDark), 1.5));
                    g.drawLine(a, b);
                }
                continue;
            }
            // Link lines: from the centre towards each linked neighbour.
            const uint8_t links = s.Cell(3, y, x);
            if (links != 0 || s.RemarkAll) {
                static const int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
                static const int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
                const QPointF c = CellCentre(x, y);
                for (int b = 0; b < 8; ++b) {
                    const bool on = links & (1 << b);
                    if (!on && !s.RemarkAll) continue;
                    const QPointF n = CellCentre(x + kDx[b], y + kDy[b]);
                    const QPointF mid((c.x() + n.x()) / 2, (c.y() + n.y()) / 2);
                    if (!on) continue;  // a cleared bit is simply not drawn again
                    g.setPen(
                        QPen(WordSearch ? MarkColour(SchemeColor(clrCrossLink), fill) : SchemeColor(clrCrossNoLink),
                             WordSearch ? CellW / 2 : 1, Qt::SolidLine, Qt::RoundCap));
                    if (WordSearch) g.drawLine(c, mid);
                }
            }
            if (!IsLetter(shown)) continue;
            FontSpec f = plain;
            const uint8_t st = s.Cell(4, y, x);
            if (s.StyleSens && st >= 1 && st <= s.LetterStyleCount) {
                const int nr = s.LetterStyleNr[st];
                if (nr >= 1 && nr <= styles.Count && size_t(nr) < styles.Styles.size()) {
                    f.Name = styles.Styles[size_t(nr)].FontName;
                    f.Charset = s.LetterCharset[st];
                    f.Bold = false;
                }
            }
            const QString code{QChar(ushort(shown))};
            const bool wrong = ShowMistakes && !WordSearch && shown != solution;
            g.setPen(wrong ? QColor(Qt::red) : QColor(Qt::black));
            const double w = TextWidth(f, code), h = TextHeight(f, {}, code);
            const QPointF c = CellCentre(x, y);
            DrawText(g, f, code, QPointF(c.x() - w / 2, c.y() - h / 2));
        }
    }
    if (WordSearch || Numbers.empty()) return;
    // Clue numbers in the blocks before the words, in the colour that stands out
    // most against the block.
    FontSpec numberFont;
    numberFont.Name = QStringLiteral("Arial");
    numberFont.Size = std::max(4.0, CellW * 0.3 * 72.0 / std::max(1, logicalDpiY()));
    for (size_t k = 0; k < Numbers.size(); ++k) {
        const int x = Numbers[k].X, y = Numbers[k].Y;
        if (!s.InField(x, y) || IsLetter(s.Cell(0, y, x))) continue;
        const bool cursor = x == s.CursorX && y == s.CursorY;
        const QColor back = SchemeColor(cursor ? clrCrossBlockCursor : clrCrossBlocks);
        g.setPen(back.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
        const QString text = QString::number(k + 1);
        const double w = TextWidth(numberFont, text), h = TextHeight(numberFont, {}, text);
        const QPointF c = CellCentre(x, y);
        DrawText(g, numberFont, text, QPointF(c.x() - w / 2, c.y() - h / 2));
    }
}

void PuzzleBoard::mousePressEvent(QMouseEvent* event) {
    int x = 0, y = 0;
    setFocus();
    if (!CellAt(event->position(), x, y)) return;
    pressed_ = true;
    if (onPress) onPress(x, y, event->button(), event->modifiers());
}

void PuzzleBoard::mouseMoveEvent(QMouseEvent* event) {
    int x = 0, y = 0;
    if (!pressed_ || !CellAt(event->position(), x, y)) return;
    if (onDrag) onDrag(x, y);
}

void PuzzleBoard::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_) return;
    pressed_ = false;
    int x = 0, y = 0;
    if (!CellAt(event->position(), x, y) && State) {
        x = State->CursorX;
        y = State->CursorY;
    }
    if (onRelease) onRelease(x, y);
}
