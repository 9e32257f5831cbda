#include "selection/ChapterDirectory.h"
#include "selection/ChapDir.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/frmTest.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/TextDraw.h"
#include "selection/ChapCells.h"
#include "selection/ChapDirLevels.h"
#include "selection/ChapLevels.h"
#include "selection/ChapState.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxPathParts = 31;            // depths 0..30
constexpr qsizetype kWidthCacheMax = 20000;  // kept widths before they are dropped

}  // namespace

void GrowChapDir(ChapterDirectory& dir, int32_t n) {
    if (n > int32_t(dir.Rows.size()) - 1) dir.Rows.resize(size_t(n) + 1);
}

bool ChapLessonWording(OpenVocFile& file) { return TableExists(LocText(QStringLiteral("Lektion")), file.Db); }

namespace {

// The texts of the levels of one cell, each cut into its path parts.
QStringList LevelTexts(const ChapterDirectory& dir, int i, bool lessonWording, const std::array<int32_t, 4>& chapters,
                       int32_t blocks, bool showID) {
    const ChapLevel& l = dir.Levels[size_t(i)];
    const int32_t c = chapters[size_t(i)];
    if (i == dir.AutoLevel) {
        const QString word = LocText(lessonWording ? QStringLiteral("Abschnitt") : QStringLiteral("Lektion"));
        QString text;
        if (blocks > 9) {
            const int32_t first = (c - 1) / 10 * 10 + 1;
            const int32_t last = std::min(first + 9, blocks);
            if (last > first)
                text = FormatMsg(LocText(lessonWording ? QStringLiteral("Abschnitt ~1 bis ~2")
                                                       : QStringLiteral("Lektion ~1 bis ~2")),
                                 {first, last}) +
                       "\\";
        }
        return (text + word + " " + QString::number(c)).split(QLatin1Char('\\'));
    }
    if (showID) return {l.FieldName + " " + QString::number(c)};
    if (c == 0) return {LocText(QStringLiteral("(unbenannt)"))};
    return l.Names[size_t(c)].split(QLatin1Char('\\'));
}

ChapDirRow& AppendRow(ChapterDirectory& dir) {
    if (dir.Count + 2 > int32_t(dir.Rows.size()) - 1) GrowChapDir(dir, int32_t(dir.Rows.size()) - 1 + 100);
    ChapDirRow& row = dir.Rows[size_t(++dir.Count)];
    row = ChapDirRow();
    return row;
}

}  // namespace

void AddChapDirRows(ChapterDirectory& dir, QString& structureKey, ChapPath& previous, bool lessonWording,
                    const ChapDirCell& cell, const std::array<int32_t, 4>& chapters, int32_t blocks, bool showID) {
    // The path: every level's parts, each remembering its level; at most 31 parts.
    std::vector<QString> text;
    std::vector<int16_t> level;
    if (dir.LevelCount == 0) {
        text.push_back(LocText(QStringLiteral("Alle Vokabeln")));
        level.push_back(0);
    }
    for (int i = 1; i <= dir.LevelCount; ++i)
        for (const QString& part : LevelTexts(dir, i, lessonWording, chapters, blocks, showID)) {
            if (int(text.size()) == kMaxPathParts) break;
            text.push_back(part.isEmpty() ? LocText(QStringLiteral("(unbenannt)")) : part);
            level.push_back(int16_t(i));
        }
    const int last = int(text.size()) - 1;
    // The rows the path shares with the previous one are not repeated; the last part
    // always makes a row.
    int p = 0;
    while (p < last && p < int(previous.Text.size()) && previous.Text[size_t(p)] == text[size_t(p)] &&
           previous.Level[size_t(p)] == level[size_t(p)])
        ++p;
    previous.Text.resize(size_t(last) + 1);
    previous.Level.resize(size_t(last) + 1);
    for (int i = p; i <= last; ++i) {
        ChapDirRow& row = AppendRow(dir);
        row.Text = text[size_t(i)];
        row.Depth = int16_t(i);
        structureKey += QChar(48 + i);
        previous.Text[size_t(i)] = text[size_t(i)];
        previous.Level[size_t(i)] = level[size_t(i)];
    }
    ChapDirRow& closing = dir.Rows[size_t(dir.Count)];
    for (int i = 1; i <= 3; ++i) closing.ChapterNo[size_t(i - 1)] = i <= dir.LevelCount ? chapters[size_t(i)] : 0;
    closing.EntryCount = cell.Entries;
    closing.LearnedCount = cell.Learned;
    closing.ValueSum = cell.ValueSum;
    closing.AgeSum = cell.AgeSum;
}

namespace {

struct CellWalk {
    ChapterDirectory& dir;
    const ChapCells& cells;
    QString key;
    ChapPath previous;
    bool lessonWording = false;
    bool showID = false;
    std::array<int32_t, 4> chapters{};
    int32_t blocks = 0;

    void Leaf(int64_t cell) {
        const ChapDirCell c = cells.Read(cell);
        if (c.Entries != 0) AddChapDirRows(dir, key, previous, lessonWording, c, chapters, blocks, showID);
    }
    // Every combination from level i on, level 1 outermost; on a field level the
    // unnamed chapter 0 comes after the named ones.
    void Level(int i, int64_t base) {
        const ChapLevel& l = dir.Levels[size_t(i)];
        auto down = [&](int32_t chapter) {
            chapters[size_t(i)] = chapter;
            const int64_t cell = base + int64_t(chapter) * l.Stride;
            if (i < dir.LevelCount) Level(i + 1, cell);
            else Leaf(cell);
        };
        if (i == dir.AutoLevel) {
            // The parent cell counted the entries placed under it: its blocks.
            const int64_t placed = cells.Read(base).Entries;
            const int32_t nb = placed > 0 ? int32_t((placed - 1) / l.BlockSize + 1) : 0;
            for (int32_t b = 1; b <= std::min(l.ChapterCount, nb); ++b) {
                blocks = nb;
                down(b);
            }
            return;
        }
        for (int32_t counter = 1; counter <= l.ChapterCount + 1; ++counter)
            down(counter <= l.ChapterCount ? counter : 0);
    }
};

// The width of every row's text in the display style of its depth.
void MeasureRows(ChapterDirectory& dir, ChapRowMeasure& measure, const QString& file) {
    int maxDepth = 0;
    for (int32_t r = 1; r <= dir.Count; ++r) maxDepth = std::max<int>(maxDepth, dir.Rows[size_t(r)].Depth);
    const int highest = std::clamp<int>(dir.Styles.Max, 0, kDirStyleSlots - 1);
    // Texts repeat from chapter to chapter ("Lektion 3"): each is measured once per depth.
    std::vector<QHash<QString, int32_t>> known(size_t(maxDepth) + 1);
    for (int32_t r = 1; r <= dir.Count; ++r) {
        ChapDirRow& row = dir.Rows[size_t(r)];
        const int d = row.Depth;
        auto it = known[size_t(d)].constFind(row.Text);
        if (it == known[size_t(d)].constEnd()) {
            const DirStyleRec& style = dir.Styles.Levels[size_t(std::min(d, highest))];
            it = known[size_t(d)].insert(row.Text, measure.KeptWidth(style, row.Text, file));
        }
        row.TextWidth = *it;
    }
    dir.NameWidth = -1;
}

int32_t ToLong(int64_t v) {
    if (v > INT32_MAX || v < INT32_MIN) RaiseError(errOverflow);
    return int32_t(v);
}

// Each row gets the sums of the rows below it added to its own.
void SumUpTree(ChapterDirectory& dir) {
    std::array<std::array<int64_t, 4>, 33> acc{};
    for (int32_t r = dir.Count; r >= 1; --r) {
        ChapDirRow& row = dir.Rows[size_t(r)];
        const int d = row.Depth;
        std::array<int64_t, 4> sums = {row.EntryCount, row.LearnedCount, row.ValueSum, row.AgeSum};
        row.IsLeaf = dir.Rows[size_t(r) + 1].Depth <= d;
        if (!row.IsLeaf) {
            for (int k = d + 1; k <= 32; ++k)
                for (int s = 0; s < 4; ++s) sums[size_t(s)] += acc[size_t(k)][size_t(s)], acc[size_t(k)][size_t(s)] = 0;
        }
        row.EntryCount = ToLong(sums[0]);
        row.LearnedCount = ToLong(sums[1]);
        row.ValueSum = ToLong(sums[2]);
        row.AgeSum = ToLong(sums[3]);
        for (int s = 0; s < 4; ++s) acc[size_t(d)][size_t(s)] += sums[size_t(s)];
    }
}

// Restores the saved open, marked and visible states when the tree kept its shape;
// otherwise saves the new shape with all rows closed.
void RestoreStates(ChapterDirectory& dir, const QString& key, OptTable& fileOpts) {
    if (dir.TutMode) {
        for (int32_t r = 1; r <= dir.Count; ++r) {
            ChapDirRow& row = dir.Rows[size_t(r)];
            row.Open = row.Visible = true;
            row.Marked = false;
        }
        return;
    }
    if (key != fileOpts.Str(Opt_FiChapKey)) {
        fileOpts.SetStr(Opt_FiChapKey, key);
        QString closed(dir.Count, QLatin1Char('0')), visible;
        for (int32_t r = 1; r <= dir.Count; ++r) {
            ChapDirRow& row = dir.Rows[size_t(r)];
            row.Open = row.Marked = false;
            row.Visible = row.Depth == 0;
            visible += row.Visible ? QLatin1Char('1') : QLatin1Char('0');
        }
        fileOpts.SetStr(Opt_FiChapState1, closed);
        fileOpts.SetStr(Opt_FiChapState2, closed);
        fileOpts.SetStr(Opt_FiChapState3, visible);
        return;
    }
    const QString open = fileOpts.Str(Opt_FiChapState1), marked = fileOpts.Str(Opt_FiChapState2),
                  visible = fileOpts.Str(Opt_FiChapState3);
    auto on = [](const QString& s, int32_t r) { return r <= s.size() && s[r - 1] == QLatin1Char('1'); };
    for (int32_t r = 1; r <= dir.Count; ++r) {
        ChapDirRow& row = dir.Rows[size_t(r)];
        row.Open = on(open, r);
        row.Marked = on(marked, r);
        row.Visible = on(visible, r) || row.Depth == 0;
    }
}

}  // namespace

void ChapDirCreate(ChapterDirectory& dir, OpenVocFile& file, const UserRec& user, int32_t valFrom, int32_t valTo,
                   int32_t ageFrom, int32_t ageTo, bool onlySelected, bool showID) {
    dir.TutMode = onlySelected;
    if (file.File.Name.isEmpty()) return;
    dir.Count = 0;
    GrowChapDir(dir, 100);
    ChapCells& cells = dir.Cells;
    try {
        CellWalk walk{dir, cells};
        walk.lessonWording = ChapLessonWording(file);
        walk.showID = showID;
        ReadChapLevels(dir, file, file.Opts().Str(Opt_FiChapter));
        if (PrepareChapLevels(dir, file) == ChapPrepare::TooLarge) {
            ClearChapLevels(dir);
            dir.Rows[1].Depth = -1;
            ShowChapDirTooLarge();
            return;
        }
        FillChapCells(dir, cells, file, user, DirRestriction{valFrom, valTo, ageFrom, ageTo}, onlySelected);
        if (dir.LevelCount == 0) walk.Leaf(0);
        else walk.Level(1, 0);
        cells.Close();
        dir.Rows[size_t(dir.Count) + 1] = ChapDirRow();
        dir.Rows[size_t(dir.Count) + 1].Depth = -1;
        if (dir.Count == 0) return;
        MeasureRows(dir, dir.TextMeasure, file.File.Folder + file.File.Name);
        SumUpTree(dir);
        RestoreStates(dir, walk.key, file.Opts());
    } catch (...) {
        // Any failure leaves the directory empty, without a message.
        cells.Close();
        dir.Count = 0;
        dir.Rows[1] = ChapDirRow();
        dir.Rows[1].Depth = -1;
    }
}

DirRestriction ReadDirRestriction(const ChapState& state) {
    DirRestriction r;
    auto read = [](const QString& text, double high) {
        return int32_t(CLng(std::clamp(LeadingNumber(text), 0.0, high)));
    };
    if (state.Restriction == ChapState::ExactValues) {
        r.ValFrom = read(state.ValFrom, 100);
        r.ValTo = read(state.ValTo, 100);
        r.AgeFrom = read(state.AgeFrom, 9999);
        r.AgeTo = read(state.AgeTo, 9999);
    } else if (state.Restriction == ChapState::Presets) {
        static const int32_t valFrom[8] = {0, 0, 0, 1, 1, 60, 60, 80};
        static const int32_t valTo[8] = {100, 0, 60, 60, 80, 80, 100, 100};
        static const int32_t ageFrom[11] = {0, 1, 3, 7, 14, 28, 91, 182, 365, 730, 1095};
        if (state.ValPreset >= 0 && state.ValPreset < 8) {
            r.ValFrom = valFrom[state.ValPreset];
            r.ValTo = valTo[state.ValPreset];
        }
        if (state.AgePreset >= 0 && state.AgePreset < 11) r.AgeFrom = ageFrom[state.AgePreset];
        r.AgeTo = 9999;
    }
    return r;
}

void ChapDirCallCreate(ChapterDirectory& dir, OpenVocFile& file, const UserRec& user, ChapState& state) {
    const DirRestriction r = ReadDirRestriction(state);
    ChapDirCreate(dir, file, user, r.ValFrom, r.ValTo, r.AgeFrom, r.AgeTo, false, state.ShowID);
    // The positions of the rows are computed by the window's drawing before it draws.
    state.RebuildPending = false;
}

double ChapRowMeasure::Width(const DirStyleRec& style, const QString& text) const {
    if (Override) return Override(style, text);
    FontSpec font;
    font.Name = style.FontName;
    font.Size = style.Size > 0 ? style.Size : style.BaseSize;
    font.Bold = style.Bold;
    font.Italic = style.Italic;
    font.Underline = style.Underline;
    return TextWidth(font, text, TextDevice{&frmTest::Default().picDummy->Image(), 0});
}

int32_t ChapRowMeasure::KeptWidth(const DirStyleRec& style, const QString& text, const QString& file) {
    if (Override) return int32_t(std::lround(Override(style, text)));
    if (file_ != file || widths_.size() > kWidthCacheMax) {
        widths_.clear();
        file_ = file;
    }
    const float size = style.Size > 0 ? style.Size : style.BaseSize;
    QString key = style.FontName;
    key += QLatin1Char('\x1f') + QString::number(size) + QLatin1Char(style.Bold ? 'b' : '-') +
           QLatin1Char(style.Italic ? 'i' : '-') + QLatin1Char(style.Underline ? 'u' : '-') + QLatin1Char('\x1f') +
           text;
    auto it = widths_.constFind(key);
    if (it == widths_.constEnd()) it = widths_.insert(key, int32_t(std::lround(Width(style, text))));
    return *it;
}
