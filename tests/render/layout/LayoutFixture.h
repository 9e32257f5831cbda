#pragma once
// Hand-built run tables for the layout tests, a small style table, the shipped
// symbol pictures, and widths measured through the same surface the layout uses.
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "core/window/frmTest.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/StylesTestTable.h"
#include "render/layout/LayoutModel.h"
#include "render/layout/LayoutSurface.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace layouttest {

// One run as a test writes it; everything not given is the composer's default.
struct R {
    QString text;
    int16_t style = 1;
    int16_t para = 1;
    int16_t kind = 2;
    int16_t tabCol = 0;
    int16_t table = 0;
    int32_t gap = 0;
    int16_t mediaKind = -1;
    int16_t showMode = -1;
    int16_t lineNo = 0;
    QString marks = {};
    int16_t textKind1 = -1;
};

inline R Symbol(int16_t kind, int16_t mediaKind = -1) {
    R r;
    r.kind = kind;
    r.mediaKind = mediaKind;
    r.showMode = kind == 3 ? 0 : -1;
    return r;
}

inline void SetRuns(EntryWork& work, int16_t slot, std::initializer_list<R> runs) {
    auto& table = work.Runs[size_t(slot)];
    if (table.size() < runs.size() + 1) table.resize(runs.size() + 1);
    size_t n = 0;
    for (const R& s : runs) {
        RunRec& r = table[++n];
        r = RunRec{};
        r.kind = s.kind;
        r.text = s.text;
        r.marks = s.marks;
        r.style = s.style;
        r.paraNo = s.para;
        r.tabCol = s.tabCol;
        r.tabGroup = s.table;
        r.gapIndex = s.gap;
        r.mediaKind = s.mediaKind;
        r.showMode = s.showMode;
        r.lineNo = s.lineNo;
        r.textKind1 = s.textKind1;
    }
    work.RunCount[size_t(slot)] = int16_t(n);
}

// Styles: 1 base (Arial 12), 2 bold, 3 backwards, 4 backwards bold, 5 superscript,
// 6 subscript, 7 hidden, 8 two sizes larger; text kind 0 imposes "Times New Roman".
inline void MakeLayoutStyles() {
    StyleTable t = styletest::NewStyles(8, 2);
    t.Styles[2].Bold = true;
    t.Styles[3].Backwards = true;
    t.Styles[4].Backwards = t.Styles[4].Bold = true;
    t.Styles[5].SuperScript = true;
    t.Styles[6].SubScript = true;
    t.Styles[7].Hidden = true;
    t.Styles[8].Size = 4;  // 12 -> 20 points
    for (int i = 2; i <= 8; ++i) t.Styles[size_t(i)].FontName = "Arial";
    StyleRec& k = t.Styles[size_t(t.Add1)];
    k.FontName = "Times New Roman";
    k.FixStyle[kFixFont] = true;
    // The layout reads the program's table.
    ProgramStyles() = std::move(t);
}

// The font a run of a user style gets at a size step (no text kinds).
inline FontRec StyleFont(int16_t style, int16_t step = 0) {
    const StyleRec& s = ProgramStyles().Styles[size_t(style)];
    FontRec f;
    f.Name = s.FontName;
    f.Size = GetStyleFontSize(ProgramStyles(), style, step, true);
    f.Bold = s.Bold;
    f.Italic = s.Italic;
    f.Underline = s.Underline;
    f.Strike = s.StrikeThrough;
    f.Superscript = s.SuperScript;
    f.Subscript = s.SubScript;
    f.Hidden = s.Hidden;
    f.Backwards = s.Backwards;
    return f;
}

// Width and line height as the layout measures them.
inline double Width(const QString& text, int16_t style = 1, int16_t step = 0, bool printer = false) {
    LayoutSurface s(printer);
    s.ReadFont();
    s.ApplyFont(StyleFont(style, step));
    return s.TextWidth(text);
}
inline int32_t W(const QString& text, int16_t style = 1, int16_t step = 0, bool printer = false) {
    return CLng(Width(text, style, step, printer));
}
inline int32_t LineHeight(int16_t style = 1, int16_t step = 0, bool printer = false) {
    LayoutSurface s(printer);
    s.ReadFont();
    s.ApplyFont(StyleFont(style, step));
    return CLng(s.TextHeight());
}

class LayoutTest : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        shipped_.emplace(ShippedDataDir());
        frmTest::Default().LoadPictures();
        MakeLayoutStyles();
        work.Gaps.Recs.assign(11, GapRec{});
        work.Gaps.Base = 0;
        work.Gaps.Count = 10;
    }
    void TearDown() override { shipped_.reset(); }
    std::optional<ProgramDataScope> shipped_;  // the shipped data as the program's

    // One pass at one size step, on the screen unless asked.
    const SlotLayout& Lay(int16_t slot, int32_t width, int32_t height = 10000, int16_t hAlign = 0, int16_t vAlign = 0,
                          float spacing = 1, bool withGaps = false, int16_t step = 0, bool printer = false) {
        LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, work.Gaps, slot, width,
                      height, hAlign, vAlign, step, step, step, printer, spacing, withGaps);
        return work.SlotLayouts[size_t(slot)];
    }
    // The runs of a slot of the fixture's work.
    void SetRuns(int16_t slot, std::initializer_list<R> runs) { layouttest::SetRuns(work, slot, runs); }

    KeptStyleTable styles_;
    EntryWork work;  // the runs laid out, the gap table they read and the layouts, new for each test
};

inline std::vector<QString> Texts(const SlotLayout& l) {
    std::vector<QString> t;
    for (const FragmentRec& f : l.Fragments) t.push_back(f.Text);
    return t;
}

}  // namespace layouttest
