// Drawing the chapter directory of the selection window, as a scroll makes it: the
// window's frmFilter.ChapDirShow (the rows in view with icons, shortened texts and
// four statistic columns, the column headings, the recount check of the marks) on a
// directory of 100 rows and on one of 100,000 rows, both at the same scroll
// position, beside plain QPainter code that draws the same visible texts, icons and
// colour boxes into the same picture. The two directories share their first 100
// rows, so both draws show the same picture. The ratio and the time per draw are
// printed; the time must not grow with the number of rows.
#include "core/settings/Session.h"
#include "selection/ChapterDirectory.h"
#include "VocBenchFile.h"

#include "core/settings/ConfigTables.h"
#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"
#include "selection/ChapDir.h"
#include "selection/ChapDirView.h"
#include "selection/ChapLevels.h"
#include "selection/frmFilter.h"
#include "support/ProgramOptions.h"
#include "vocdb/SelectionGlobals.h"

#include "RatioReporter.h"
#include "support/DirStyles.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <array>
#include <vector>

namespace {

constexpr int kTopRow = 41;  // the scroll position of both draws
const std::array<int, 5> kStatModes = {1, 0, 3, 3, 3};

// Row r of every directory: a chapter every tenth row, its sections below it; some
// texts too long for the text area. Statistics vary with r.
ChapDirRow MakeRow(int32_t r) {
    ChapDirRow row;
    const bool chapter = r % 10 == 1;
    row.Depth = chapter ? 0 : 1;
    row.Text = chapter ? QStringLiteral("Kapitel %1: Substantive der a- und o-Deklination").arg(r / 10 + 1)
                       : QStringLiteral("Abschnitt %1 (Wörter %2 bis %3)").arg(r % 10).arg(r * 20).arg(r * 20 + 19);
    row.Visible = true;
    row.Open = chapter;
    row.IsLeaf = !chapter;
    row.EntryCount = 20 + r % 7;
    row.LearnedCount = r % 3 == 0 ? 0 : row.EntryCount - r % 5;
    row.ValueSum = row.LearnedCount * (30 + r % 60);
    row.AgeSum = row.LearnedCount * (r % 40);
    return row;
}

// Fills the directory the window shows (the program's, which the window reads).
void MakeDirectory(ChapterDirectory& dir, int32_t rows) {
    GrowChapDir(dir, rows + 1);
    for (int32_t r = 1; r <= rows; ++r) dir.Rows[size_t(r)] = MakeRow(r);
    dir.Rows[size_t(rows + 1)] = ChapDirRow();
    dir.Rows[size_t(rows + 1)].Depth = -1;
    dir.Count = rows;
    dir.NameWidth = -1;
    CalcChapDirPos(dir, false);
}

// Two display styles: chapters bold, sections indented.
void SetDirStyles(ChapterDirectory& dir) {
    std::array<DirStyleRec, kDirStyleSlots> styles;
    for (int i = 0; i < int(styles.size()); ++i) {
        DirStyleRec& s = styles[size_t(i)];
        s = DirStyleRec{};
        s.FontName = QStringLiteral("DejaVu Sans");
        s.BaseSize = s.Size = 10;
        s.Bold = i == 0;
        s.SpaceAbove = s.SpaceBelow = 2;
        s.Indent = i == 0 ? 0 : 16;
        s.RowHeight = 20;
    }
    bench::UseDirStyles(dir, styles, 1);
}

// The plain way: what the window drew last, drawn again with QPainter and QFont.
struct PlainRow {
    QString text;
    QPoint at;
    bool bold = false;
    int icon = 2;
    QPoint iconAt;
    std::vector<std::pair<QRect, QColor>> boxes;
    std::vector<std::pair<QPoint, QString>> cells;
};

std::vector<PlainRow> PlainRows(const ChapterDirectory& dir, const ChapDirLayout& layout) {
    std::vector<PlainRow> out;
    const QString mark = ChapShortMark();
    for (const ChapDirHit& hit : dir.Hits) {
        const ChapDirRow& row = dir.Rows[size_t(hit.Row)];
        const DirStyleRec& style = ChapRowStyle(dir, row.Depth);
        PlainRow p;
        p.text = row.FitLen >= row.Text.size() ? row.Text : row.Text.left(row.FitLen) + mark;
        p.at = QPoint(row.DrawX, row.DrawY);
        p.bold = style.Bold;
        p.icon = row.Depth == 0 ? 0 : 2;
        p.iconAt = QPoint(layout.NameLeft + style.Indent, row.DrawY);
        int x = layout.StatLeft;
        for (int t = 0; t < 5; ++t) {
            if (kStatModes[size_t(t)] < 1) continue;
            const ChapStatCell cell = CalcChapStatCell(dir, row, t, false);
            if (cell.Grade > 0 && kStatModes[size_t(t)] == 3)
                p.boxes.push_back({QRect(x + 2, row.DrawY - 2, 40, style.RowHeight - style.SpaceBelow + 1),
                                   PictureBox::ToQColor(SchemeColors()[size_t(GradeColorSlot(cell.Grade))])});
            p.cells.push_back({QPoint(x, row.DrawY), ChapStatCellPrint(cell.Text)});
            x += kChapStatWidth;
        }
        out.push_back(std::move(p));
    }
    return out;
}

void DrawPlain(QImage& image, const std::vector<PlainRow>& rows) {
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont normal(QStringLiteral("DejaVu Sans"));
    normal.setPointSizeF(10);
    QFont bold = normal;
    bold.setBold(true);
    const std::array<QImage, 3>& icons = ChapIcons();
    const QFontMetrics fm(normal);
    for (const PlainRow& r : rows) {
        painter.setFont(r.bold ? bold : normal);
        painter.setPen(Qt::black);
        painter.drawText(r.at + QPoint(0, fm.ascent()), r.text);
        painter.drawImage(r.iconAt, icons[size_t(r.icon)]);
        painter.setFont(normal);
        for (const auto& [box, colour] : r.boxes) painter.fillRect(box, colour);
        for (const auto& [at, text] : r.cells) painter.drawText(at + QPoint(0, fm.ascent()), text);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("ChapDirDrawBench");
    QTemporaryDir dir;
    SetProgramFolder(dir.path() + "/");
    ClearProgramOptions();
    CurrentSession().Opts.SetInt(FilterOpt::UserLevel, 3);
    // The program's directory, which the window shows.
    ChapterDirectory& chapters = CurrentChapters();
    ClearChapLevels(chapters);  // no file: the recount adds up the marked rows' entries

    frmFilter& f = frmFilter::Default();
    f.resize(f.sizeHint().width(), 560);
    f.show();
    QApplication::processEvents();
    for (int t = 0; t < 5; ++t) f.cboStats[size_t(t)]->setCurrentIndex(kStatModes[size_t(t)]);
    SetDirStyles(chapters);

    for (const int32_t rows : {100, 100000}) {
        MakeDirectory(chapters, rows);
        // Some marked rows, as after a few clicks.
        for (int32_t r = 41; r <= 55; ++r) chapters.Rows[size_t(r)].Marked = true;
        f.RefreshVsb(false, -1);
        f.vsbChapDir->setValue(kTopRow);
        f.ChapDirShow(false);  // fits the texts once, as the first draw after a build does
        if (chapters.Hits.empty() || chapters.Hits.front().Row != kTopRow) bench::Fail("the scroll position differs");
        const std::vector<PlainRow> plain = PlainRows(chapters, f.Layout());
        QImage image(f.picChapDir->Image().size(), QImage::Format_RGB32);
        const bench::RatioResult r = bench::Interleave([&] { f.ChapDirShow(false); }, [&] { DrawPlain(image, plain); });
        bench::PrintRatio("frmFilter.ChapDirShow", "QPainter", rows, "rows", "row", r);
        std::printf("%-32s %7d rows: %zu rows drawn, %.3f ms per draw\n", "", rows, chapters.Hits.size(),
                    r.project * 1e3);
    }
    f.hide();
    return 0;
}
