// Printing a puzzle field of 25 x 25, 50 x 50 and 100 x 100 cells (each shape)
// into a PDF, beside a baseline that draws the same outlines, hatch lines and
// letters with plain QPainter calls on the same printer. Interleaved in one run;
// prints the median ratio and the time per cell, which should stay flat.
#include "RatioReporter.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "training/puzzle/PuzzleGenerator.h"
#include "training/puzzle/PuzzlePrintGeometry.h"
#include "training/puzzle/PuzzlePrintGrid.h"
#include "training/puzzle/PuzzleState.h"
#include "training/services/Lesson.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// A field of n x n cells filled by the generator ("fill the field" mode).
std::unique_ptr<PuzzleState> Field(int shape, int n) {
    auto s = std::make_unique<PuzzleState>(CurrentLesson().Opts());
    SetCellShape(*s, int16_t(shape));
    const int words = n * n / 4;
    s->Words.assign(size_t(words) + 1, PuzzleWord());
    Randomize(uint64_t(n) * 13 + uint64_t(shape));
    for (int i = 1; i <= words; ++i) {
        PuzzleWord& w = s->Words[size_t(i)];
        const int len = 3 + int(Rnd() * 6);
        for (int k = 0; k < len; ++k) w.Letters += QChar('A' + int(Rnd() * 20));
        w.Length = int16_t(len);
        w.LetterStyles = QString(len, QChar(kStyleNone));
    }
    CurrentLesson().Opts().SetLong(Opt_UnitCount, words);
    PuzzleGenOptions o;
    o.UseAll = false;
    o.FieldW = int16_t(n);
    o.FieldH = int16_t(n);
    PuzzleGenerator g(*s, o, ProgramStyles());
    g.RunAttempt();
    g.PlayBest();
    return s;
}

// The same drawing with plain QPainter calls: every cell's outline, the hatch
// lines of the blocks and the letters, at the positions the print geometry gives.
void PlainPrint(const PuzzleState& s, QPrinter& printer, const PuzzlePrintPanel& p) {
    PrintGeom g;
    g.MaxW = int32_t(std::nearbyint(p.Width.toDouble() * 567));
    g.MaxH = int32_t(std::nearbyint(p.Height.toDouble() * 567));
    g.HatchLines = int16_t(p.HatchLines);
    SetupPrintGeometry(g, s.FieldW1, s.FieldH1, s.CellShape);
    g.OriginX = 567;
    g.OriginY = 567;
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double scale = printer.resolution() / 1440.0;
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    painter.setFont(font);
    const int hatch = HatchDensity(g.HatchLines);
    auto line = [&](int width, int32_t x, int32_t y, const PrintSegment& seg) {
        QPen pen(Qt::black);
        pen.setWidthF(width);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(QPointF((x + seg.SegX1) * scale, (y + seg.SegY1) * scale),
                         QPointF((x + seg.SegX2) * scale, (y + seg.SegY2) * scale));
    };
    for (int y = s.FieldY0; y <= s.FieldY0 + s.FieldH1; ++y) {
        for (int x = s.RowFirst[0][size_t(y)]; x <= s.RowLast[0][size_t(y)]; ++x) {
            const int32_t bx = g.BoxX(x, y, s.FieldX0, s.FieldY0), by = g.BoxY(x, y, s.FieldX0, s.FieldY0);
            const PrintElement& outline = g.Elements[1];
            for (int k = 1; k <= outline.SegCount; ++k) line(4, bx, by, outline.Seg[size_t(k)]);
            const uint8_t c = s.Cell(0, y, x);
            if (c == kCellBlock) {
                for (int e = 10; e <= 13; ++e) {
                    const PrintElement& fam = g.Elements[size_t(e)];
                    for (int k = 1; k <= std::min(hatch, fam.SegCount); ++k) line(1, bx, by, fam.Seg[size_t(k)]);
                }
            } else {
                painter.setPen(Qt::darkBlue);
                painter.drawText(QPointF((bx + g.TextX) * scale, (by + g.TextY) * scale), QString(QChar(c)));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearProgramOptions();
    const QString pdf = QDir::temp().filePath(QStringLiteral("puzzle_print_bench.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    PuzzlePrintPanel panel;
    panel.Content = 3;    // the whole solution: every letter prints
    panel.NumFields = 5;  // number cells as plain blocks, no numbers or arrows
    panel.Width = QStringLiteral(" 18");
    panel.Height = QStringLiteral(" 18");
    for (int shape : {4, 6, 8}) {
        for (int n : {25, 50, 100}) {
            auto s = Field(shape, n);
            const std::vector<NumberCell> numbers = ListNumberCells(*s);
            long cells = 0;
            for (int y = s->FieldY0; y <= s->FieldY0 + s->FieldH1; ++y)
                cells += s->RowLast[0][size_t(y)] - s->RowFirst[0][size_t(y)] + 1;
            const bench::RatioResult r = bench::Interleave(
                [&] {
                    PrintGrid(*s, false, panel, numbers, printer, CurrentSession().Printer, GridPrintHooks{},
                              ProgramStyles());
                },
                [&] { PlainPrint(*s, printer, panel); }, 5, 0.2);
            char name[64];
            std::snprintf(name, sizeof name, "print %d-cornered %dx%d", shape, n, n);
            bench::PrintRatio(name, "plain QPainter", cells, "cells", "cell", r);
        }
    }
    QFile::remove(pdf);
    return 0;
}
