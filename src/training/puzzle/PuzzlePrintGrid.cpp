#include "training/puzzle/PuzzlePrintGrid.h"

#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/InputKeys.h"
#include "core/window/PrinterHelpers.h"
#include "platform/fonts/FontSpec.h"
#include "platform/fonts/TextDraw.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleState.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kCm = 567.0;
constexpr int32_t kBlack = 0;
constexpr int32_t kDarkBlue = 0x800000;  // RGB 0, 0, 128 as &H00BBGGRR

QColor FromBgr(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

constexpr double kLineDotsPerInch = 300.0;

int16_t WidthOf(const QString& text) { return int16_t(std::clamp(std::nearbyint(LeadingNumber(text)), 0.0, 1000.0)); }

int32_t CmTwips(const QString& text) { return int32_t(std::nearbyint(LeadingNumber(text) * kCm)); }

// The boxes of the field's cells, relative to the origin: the left and right
// edges of the outermost boxes, and the bottom edge of the lowest.
struct FieldSpan {
    int32_t Left = 0, Right = 0, Bottom = 0;
};

FieldSpan SpanOf(const PrintGeom& g, const PuzzleState& s) {
    FieldSpan span;
    bool first = true;
    for (int y = s.FieldY0; y <= s.FieldY0 + s.FieldH1; ++y) {
        const int x1 = s.RowFirst[0][size_t(y)], x2 = s.RowLast[0][size_t(y)];
        if (x2 < x1) continue;
        const int32_t left = g.BoxX(x1, y, s.FieldX0, s.FieldY0) - g.OriginX;
        const int32_t right = g.BoxX(x2, y, s.FieldX0, s.FieldY0) - g.OriginX + g.BoxW;
        const int32_t bottom = g.BoxY(x1, y, s.FieldX0, s.FieldY0) - g.OriginY + g.BoxH;
        span.Left = first ? left : std::min(span.Left, left);
        span.Right = first ? right : std::max(span.Right, right);
        span.Bottom = first ? bottom : std::max(span.Bottom, bottom);
        first = false;
    }
    return span;
}

// Builds the cell geometry for the room MaxW x MaxH. Square and octagonal
// fields fill at most that room by their pitch. A hexagonal field's rows stand
// alternately half a cell apart and its boxes reach a third of the row pitch
// below the last row, so the pitch alone would let it outgrow the room into
// the page margins: its cells then shrink until the field fits.
FieldSpan FitFieldGeometry(PrintGeom& g, const PuzzleState& s) {
    const int32_t roomW = g.MaxW, roomH = g.MaxH;
    SetupPrintGeometry(g, s.FieldW1, s.FieldH1, s.CellShape);
    FieldSpan span = SpanOf(g, s);
    for (int round = 0; round < 64 && g.CellW > 1; ++round) {
        const int32_t wide = span.Right - span.Left, high = span.Bottom;
        if (wide <= roomW && high <= roomH) break;
        // Aim at the cell that fits in proportion, then step one twip at a time.
        int32_t cell = g.CellW;
        if (wide > roomW) cell = std::min<int32_t>(cell, int32_t(double(g.CellW) * roomW / wide));
        if (high > roomH) cell = std::min<int32_t>(cell, int32_t(double(g.CellW) * roomH / high));
        cell = std::max(1, std::min(cell, g.CellW - 1));
        g.MaxW = cell * (s.FieldW1 + 1);
        g.MaxH = roomH;
        SetupPrintGeometry(g, s.FieldW1, s.FieldH1, s.CellShape);
        span = SpanOf(g, s);
    }
    g.MaxW = roomW;
    g.MaxH = roomH;
    return span;
}

// One page run: the printer's painter in device units, lengths handed in twips.
class GridPrintRun {
public:
    GridPrintRun(PuzzleState& s, bool search, const PuzzlePrintPanel& p, const std::vector<NumberCell>& numbers,
                 QPrinter& printer, const PrinterSettings& settings, const StyleTable& styles)
        : s_(s), search_(search), p_(p), numbers_(numbers), printer_(printer), settings_(settings), styles_(styles) {}

    GridPrintResult Run(const GridPrintHooks& hooks);

private:
    QPointF Dev(double x, double y) const { return {x * scale_, y * scale_}; }
    void Line(int width, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void Element(int element, int32_t x, int32_t y, int32_t colour, const QString& mask);
    bool IsNumberCell(int x, int y) const;
    int FitSize(FontSpec font, const QString& text, double factor) const;
    void PrintCell(int x, int y, QChar text, int styleCode, bool numberCell);
    void DiagonalBits(bool set);
    void TextAt(const FontSpec& font, const QString& text, int32_t boxX, int32_t boxY, int32_t colour);

    PuzzleState& s_;
    bool search_;
    const PuzzlePrintPanel& p_;
    const std::vector<NumberCell>& numbers_;
    QPrinter& printer_;
    const PrinterSettings& settings_;
    const StyleTable& styles_;
    QPainter painter_;
    PrintGeom g_;
    double scale_ = 1;
    int32_t penColour_ = kBlack;
    int letterSize_ = 1;
    FontSpec letterFont_;
    bool diagonalBits_ = false;
};

void GridPrintRun::Line(int width, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    QPen pen(FromBgr(penColour_));
    // Widths count dots of a 300-dpi printer: on finer devices (a PDF has 1200) a
    // thick outer frame would otherwise print as thin as the inner lines.
    pen.setWidthF(width * std::max(1.0, printer_.resolution() / kLineDotsPerInch));
    pen.setCapStyle(Qt::RoundCap);
    painter_.setPen(pen);
    painter_.drawLine(Dev(x1, y1), Dev(x2, y2));
}

void GridPrintRun::Element(int element, int32_t x, int32_t y, int32_t colour, const QString& mask) {
    PrintLineSink sink;
    sink.SetColor = [this](int32_t c) { penColour_ = c; };
    sink.Line = [this](int w, int32_t x1, int32_t y1, int32_t x2, int32_t y2) { Line(w, x1, y1, x2, y2); };
    DrawElement(g_, element, x, y, colour, mask, sink);
}

bool GridPrintRun::IsNumberCell(int x, int y) const {
    return std::any_of(numbers_.begin(), numbers_.end(), [&](const NumberCell& c) { return c.X == x && c.Y == y; });
}

// The largest size index, from the first on, at which text stays below factor
// times the text room; the first size when none fits.
int GridPrintRun::FitSize(FontSpec font, const QString& text, double factor) const {
    const TextDevice dev{&printer_, kTwipsPerInch};
    int found = 1;
    for (int i = 1; i <= kFontSizeCount; ++i) {
        font.Size = gFontSizes[size_t(i)];
        if (factor * g_.TextMaxW > TextWidth(font, text, dev) && factor * g_.TextMaxH > TextHeight(font, dev, text))
            found = i;
        else break;
    }
    return found;
}

void GridPrintRun::TextAt(const FontSpec& font, const QString& text, int32_t boxX, int32_t boxY, int32_t colour) {
    const TextDevice dev{&printer_, kTwipsPerInch};
    const double w = TextWidth(font, text, dev), h = TextHeight(font, dev, text);
    painter_.setPen(FromBgr(settings_.InColor ? colour : kBlack));
    DrawText(painter_, font, text, Dev(boxX + g_.TextX - w / 2, boxY + g_.TextY - h / 2));
}

void GridPrintRun::PrintCell(int x, int y, QChar text, int styleCode, bool numberCell) {
    const int32_t bx = g_.BoxX(x, y, s_.FieldX0, s_.FieldY0), by = g_.BoxY(x, y, s_.FieldX0, s_.FieldY0);
    QString mask = QStringLiteral("11111111");
    const uint8_t links = s_.Cell(3, y, x);
    for (int i = 0; i < 8; ++i)
        if (links & (1 << i)) mask[i] = QLatin1Char('0');
    if (s_.CellShape == 4) mask = QString() + mask[0] + mask[2] + mask[4] + mask[6];
    else if (s_.CellShape == 6) mask = mask.left(3) + mask.mid(4, 3);
    bool outline = true;
    if (search_) {
        if (p_.SearchLetters == 0) outline = mask.contains(QLatin1Char('0'));
        if (p_.SearchLetters == 4) outline = s_.Cell(0, y, x) != kCellBlock;
    }
    const int32_t wall = int32_t(SchemeColors()[size_t(clrCrossWall)]);
    if (outline) Element(1, bx, by, wall, mask);
    if (text != QChar(13)) {
        if (text == QLatin1Char(' ') || text.isNull()) return;
        FontSpec font = letterFont_;
        int32_t colour = kBlack;
        PSetStyle(s_, styles_, styleCode, letterSize_, settings_.InColor, font, colour);
        TextAt(font, QString(text), bx, by, kDarkBlue);
        return;
    }
    bool hatch = false;
    if (!search_) hatch = (!numberCell && p_.Blacks == 0) || (numberCell && (p_.NumFields == 0 || p_.NumFields == 1));
    else hatch = p_.SearchLetters == 2;
    if (hatch)
        for (int e = 10; e <= 13; ++e) Element(e, bx, by, kBlack, QString());
}

// Octagonal crosswords: the first letter of a diagonal word is joined to its
// number cell while the page prints, so that edge prints like one inside a word.
void GridPrintRun::DiagonalBits(bool set) {
    for (int i = s_.Unplaced + 1; i <= s_.WordCount(); ++i) {
        const PuzzleWord& w = s_.Words[size_t(i)];
        uint8_t bit = 0;
        if (w.StepX == 1 && w.StepY == 1) bit = 32;
        else if (w.StepX == -1 && w.StepY == 1) bit = 128;
        else if (w.StepX == -1 && w.StepY == -1) bit = 2;
        else if (w.StepX == 1 && w.StepY == -1) bit = 8;
        if (bit == 0 || w.StartX < 0 || w.StartY < 0 || w.StartX > kGridBound || w.StartY > kGridBound) continue;
        uint8_t& c = s_.Cell(3, w.StartY, w.StartX);
        c = set ? uint8_t(c | bit) : uint8_t(c & ~bit);
    }
}

GridPrintResult GridPrintRun::Run(const GridPrintHooks& hooks) {
    const auto step = [&](float percent) { return hooks.Step ? hooks.Step(percent) : false; };
    bool cancel = step(0);
    PrinterPageSize page;
    try {
        page = ApplyPrinterOrient(printer_, p_.Landscape ? 2 : 1);
    } catch (...) {
        // The caller tells the learner that printing failed; the puzzle is only read here.
        return GridPrintResult::Failed;
    }
    g_.LineOuter = WidthOf(p_.BorderSolid);
    g_.LineInner = WidthOf(p_.BorderSoft);
    g_.LineHatch = WidthOf(p_.Hatch);
    g_.HatchLines = int16_t(p_.HatchLines);
    g_.InColor = settings_.InColor;
    const int32_t marginLeft = CmTwips(p_.BrdLeft), marginTop = CmTwips(p_.BrdUp);
    const int32_t edgeRight = page.Width - CmTwips(p_.BrdRight);
    const int32_t edgeBottom = page.Height - CmTwips(p_.BrdDown);
    g_.MaxW = std::clamp(CmTwips(p_.Width), 1, std::max(1, edgeRight - marginLeft));
    g_.MaxH = std::clamp(CmTwips(p_.Height), 1, std::max(1, edgeBottom - marginTop));
    // The painter starts at the printable area; positions are reduced by the offset.
    scale_ = printer_.resolution() / kTwipsPerInch;
    int32_t offsetX = 0, offsetY = 0;
    PrintAreaOffset(printer_, page, settings_.Margins, p_.Landscape, offsetX, offsetY);
    const FieldSpan span = FitFieldGeometry(g_, s_);
    cancel = step(10) || cancel;
    if (!painter_.begin(&printer_)) return GridPrintResult::Failed;
    painter_.setRenderHint(QPainter::Antialiasing, true);
    const auto kill = [&]() {
        if (diagonalBits_) DiagonalBits(false);
        printer_.abort();
        painter_.end();
        // A PDF engine cannot kill its job: the half-written file is removed so
        // that no page comes out there either.
        if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
            QFile::remove(printer_.outputFileName());
        return GridPrintResult::Cancelled;
    };
    if (cancel) return kill();

    // The field's drawn width stands centred in the width MaxW right of the left
    // margin; for square and octagonal cells that is FieldW1 pitches and one box.
    g_.OriginX = int32_t(std::nearbyint((g_.MaxW - (span.Right - span.Left)) / 2.0 - span.Left + marginLeft - offsetX));
    g_.OriginY = marginTop - offsetY;

    // Letter size: the largest at which "M" fits the text room with some overlap allowed.
    const double f = s_.CellShape == 6 ? 1.4 : 1.2;
    letterFont_ = FontSpec();
    letterFont_.Name = QStringLiteral("Arial");
    float baseSize = styles_.Styles.size() > 1 ? styles_.Styles[1].Size : 12.0f;
    const int baseIndex = GetFontSizeIndex(baseSize);
    int32_t colour = kBlack;
    PSetStyle(s_, styles_, 1, baseIndex, settings_.InColor, letterFont_, colour);
    letterSize_ = FitSize(letterFont_, QStringLiteral("M"), f);
    letterFont_.Size = gFontSizes[size_t(letterSize_)];

    const bool diagonals = !search_ && s_.CellShape == 8 && p_.NumFields < 4;
    if (diagonals) {
        DiagonalBits(true);
        diagonalBits_ = true;
    }
    const int32_t wall = int32_t(SchemeColors()[size_t(clrCrossWall)]);
    for (int y = s_.FieldY0; y <= s_.FieldY0 + s_.FieldH1; ++y) {
        for (int x = s_.RowFirst[0][size_t(y)]; x <= s_.RowLast[0][size_t(y)]; ++x) {
            const uint8_t solution = s_.Cell(0, y, x), entered = s_.Cell(1, y, x);
            int code = 0;
            if (search_) {
                code = p_.SearchLetters <= 1 ? entered : solution;
            } else {
                switch (p_.Content) {
                    case 0: code = solution == kCellBlock ? kCellBlock : kCellBlank; break;
                    case 1: code = entered == solution ? entered : kCellBlank; break;
                    case 2: code = entered; break;
                    default: code = solution; break;
                }
            }
            const int style = s_.Cell(4, y, x);
            if (search_) {
                if (!(p_.SearchLetters == 4 && code == kCellBlock)) PrintCell(x, y, QChar(ushort(code)), style, false);
            } else {
                const bool numberCell = code == kCellBlock && IsNumberCell(x, y);
                if (code != kCellBlock || p_.Blacks == 0 || p_.Blacks == 1 || (p_.NumFields < 4 && numberCell))
                    PrintCell(x, y, QChar(ushort(code)), style, numberCell);
            }
            const bool bridges =
                s_.CellShape == 8 && x < s_.RowLast[0][size_t(y)] &&
                ((search_ && (p_.SearchLetters == 0 || p_.SearchLetters == 4)) || (!search_ && p_.Blacks == 2));
            if (bridges) {
                const uint8_t a = s_.Cell(3, y, x), b = s_.Cell(3, y, x + 1);
                if ((a & 2) && !(b & 8))
                    Element(14, g_.BoxX(x, y, s_.FieldX0, s_.FieldY0), g_.BoxY(x, y, s_.FieldX0, s_.FieldY0), wall,
                            QString());
                if ((b & 8) && !(a & 2))
                    Element(15, g_.BoxX(x + 1, y, s_.FieldX0, s_.FieldY0), g_.BoxY(x + 1, y, s_.FieldX0, s_.FieldY0),
                            wall, QString());
            }
        }
        // A field of a single row has no divisor: its one row ends at 90 %.
        const float percent = s_.FieldH1 > 0 ? 10.0f + 80.0f * float(y - s_.FieldY0) / float(s_.FieldH1) : 90.0f;
        if (step(percent)) return kill();
    }
    if (diagonalBits_) {
        DiagonalBits(false);
        diagonalBits_ = false;
    }

    if (!search_ && (p_.NumFields == 0 || p_.NumFields == 2 || p_.NumFields == 4) && !numbers_.empty()) {
        const double gf = s_.CellShape == 6 ? 1.2 : s_.CellShape == 8 ? 1.0 : 1.1;
        FontSpec numberFont;
        numberFont.Name = QStringLiteral("Arial");
        PSetStyle(s_, styles_, 1, baseIndex, settings_.InColor, numberFont, colour);
        const QString highest = QString::number(numbers_.size());
        numberFont.Size = gFontSizes[size_t(FitSize(numberFont, highest, gf))];
        for (size_t k = 0; k < numbers_.size(); ++k) {
            const NumberCell& c = numbers_[k];
            TextAt(numberFont, QString::number(k + 1), g_.BoxX(c.X, c.Y, s_.FieldX0, s_.FieldY0),
                   g_.BoxY(c.X, c.Y, s_.FieldX0, s_.FieldY0), kBlack);
        }
    }
    if (step(95)) return kill();

    if ((search_ && p_.SearchMarks == 3) || (!search_ && p_.NumFields < 5)) {
        penColour_ = kBlack;
        for (int i = s_.Unplaced + 1; i <= s_.WordCount(); ++i) {
            const PuzzleWord& w = s_.Words[size_t(i)];
            const int e = DirectionArrow(w.StepX, w.StepY);
            if (e == 0) continue;
            const int cx = w.StartX - w.StepX, cy = w.StartY - w.StepY;
            Element(e, g_.BoxX(cx, cy, s_.FieldX0, s_.FieldY0), g_.BoxY(cx, cy, s_.FieldX0, s_.FieldY0), kBlack,
                    QString());
        }
    }
    step(100);
    return painter_.end() ? GridPrintResult::Printed : GridPrintResult::Failed;
}

}  // namespace

void PrintAreaOffset(const QPrinter& printer, const PrinterPageSize& page, const PrinterMargins& margins,
                     bool landscape, int32_t& offsetX, int32_t& offsetY) {
    const double res = printer.resolution();
    const double scale = res / kTwipsPerInch;
    const QRectF printable = printer.pageLayout().paintRectPixels(int(res));
    const double scaleW = printable.width() / scale, scaleH = printable.height() / scale;
    const PrinterMargins& m = margins;
    if (m.Left > 0) offsetX = int32_t(std::nearbyint((landscape ? m.Bottom : m.Left) * kCm));
    else offsetX = int32_t(std::nearbyint((page.Width - scaleW) / 2));
    if (m.Top > 0) offsetY = int32_t(std::nearbyint((landscape ? m.Left : m.Top) * kCm));
    else offsetY = int32_t(std::nearbyint((page.Height - scaleH) / 2));
}

std::vector<NumberCell> ListNumberCells(const PuzzleState& s) {
    std::vector<NumberCell> out;
    for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        const NumberCell c{int16_t(w.StartX - w.StepX), int16_t(w.StartY - w.StepY)};
        auto at = out.end();
        bool listed = false;
        for (auto it = out.begin(); it != out.end(); ++it) {
            if (it->X == c.X && it->Y == c.Y) {
                listed = true;
                break;
            }
            if (it->Y > c.Y || (it->Y == c.Y && it->X > c.X)) {
                at = it;
                break;
            }
        }
        if (!listed) out.insert(at, c);
    }
    return out;
}

int DirectionArrow(int stepX, int stepY) {
    static const int kArrows[3][3] = {{7, 8, 9}, {6, 0, 2}, {5, 4, 3}};  // [stepY + 1][stepX + 1]
    if (stepX < -1 || stepX > 1 || stepY < -1 || stepY > 1) return 0;
    return kArrows[stepY + 1][stepX + 1];
}

void PSetStyle(const PuzzleState& s, const StyleTable& styles, int styleCode, int sizeIndex, bool inColor,
               FontSpec& font, int32_t& colour) {
    if (styleCode < 0 || styleCode > s.LetterStyleCount || size_t(styleCode) >= s.LetterStyleNr.size()) return;
    const int nr = s.LetterStyleNr[size_t(styleCode)];
    if (nr <= 0 || nr > styles.Count || size_t(nr) >= styles.Styles.size()) return;
    const StyleRec& st = styles.Styles[size_t(nr)];
    font.Name = st.FontName;
    font.Charset = size_t(styleCode) < s.LetterCharset.size() ? s.LetterCharset[size_t(styleCode)] : 0;
    int index = std::clamp(sizeIndex, 1, int(kFontSizeCount));
    if (nr != 1) index = std::clamp(int(std::nearbyint(st.Size + sizeIndex)), 1, int(kFontSizeCount));
    font.Size = gFontSizes[size_t(index)];
    if (inColor) colour = st.Color;
    font.Bold = st.Bold;
    font.Italic = st.Italic;
    font.Underline = st.Underline;
    font.Strike = st.StrikeThrough;
}

GridPrintResult PrintGrid(PuzzleState& s, bool search, const PuzzlePrintPanel& panel,
                          const std::vector<NumberCell>& numbers, QPrinter& printer, const PrinterSettings& settings,
                          const GridPrintHooks& hooks, const StyleTable& styles) {
    GridPrintRun run(s, search, panel, numbers, printer, settings, styles);
    return run.Run(hooks);
}
