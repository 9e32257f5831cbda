// Drawing laid-out text into a picture box, onto a printer page and into a PDF:
// gap frames and rating colours, error stretches, table cells, symbol pictures,
// black print, the visible band, the scroll bar and the fade.
#include "layout/LayoutFixture.h"

#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ColorScheme.h"
#include "platform/PictureBox.h"
#include "render/EntryWork.h"
#include "render/composer/GrowGapTable.h"
#include "render/draw/DrawVocText.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "training/query/QueryLessonOptions.h"
#include "training/services/Lesson.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>

using namespace layouttest;

namespace {

QColor Q(int32_t colour) { return PictureBox::ToQColor(colour); }

bool IsRed(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
bool IsDark(QColor c) { return c.red() < 110 && c.green() < 110 && c.blue() < 110; }
bool IsBlueText(QColor c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }

// Pixels of a rectangle that satisfy a test.
template <class Test>
int Count(const QImage& image, QRect r, Test test) {
    int n = 0;
    r = r.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

class DrawTest : public LayoutTest {
protected:
    // The built-in colour scheme, whatever a test before loaded.
    ProgramDataScope scheme_{[](ProgramData& d) { d.Tables.Colors = DefaultColors(); }};
    void SetUp() override {
        LayoutTest::SetUp();
        box.SetScaleMode(vbPixels);
        box.resize(420, 160);
        box.SetBackColor(0xFFFFFF);
    }
    // Lays slot 1 out on the screen and draws it at full colour into the box.
    DrawVocArgs Args(int16_t side = 1) {
        DrawVocArgs a;
        a.side = side;
        a.slot = 1;
        a.target = &target();
        a.visMode = 1;
        a.limit = 160;
        a.clearFirst = true;
        return a;
    }
    DrawTarget& target() {
        if (!target_) target_ = std::make_unique<DrawTarget>(box);
        return *target_;
    }
    // Draws through a fresh target on the box (the painter ends with it).
    // Draws into the box; overflow gets what the drawing returned.
    const QImage& Drawn(DrawVocArgs a, float fade = 0) {
        a.target = &target();
        overflow = DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, work, work.Gaps, a, fade);
        target_.reset();  // ends the painter
        return box.Image();
    }
    PictureBox box;
    std::unique_ptr<DrawTarget> target_;
    int16_t overflow = 0;
};

}  // namespace

TEST(DrawColours, BlendColorMixesChannelsHalvesToEven) {
    struct Case {
        int32_t a, b;
        float f;
        int32_t want;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x000000, 0.5f, 0x808080},  // 127.5 -> 128
        {0xFFFFFF, 0x000000, 0.0f, 0xFFFFFF}, {0xFFFFFF, 0x000000, 1.0f, 0x000000},
        {0xFFFFFF, 0x000000, 2.0f, 0x000000}, {0x0000FF, 0xFF0000, 0.25f, 0x4000BF},  // red 191.25, blue 63.75
        {0x000000, 0x000005, 0.5f, 0x000002},                                         // 2.5 -> 2
    };
    for (const Case& c : cases) EXPECT_EQ(BlendColor(c.a, c.b, c.f), c.want) << c.f;
}

TEST(DrawBand, ClampLineRangeByVisibilityMode) {
    struct Case {
        int32_t top, bottom;
        bool clip;
        int16_t mode;
        bool drawn;
        int16_t overflow;
        int32_t t2, b2;
    };
    const Case cases[] = {
        {900, 1100, false, 3, false, 2, 900, 1100}, {900, 1100, false, 2, false, 2, 900, 1100},
        {900, 1100, false, 1, true, 2, 900, 1100},  {900, 1100, true, 1, true, 2, 900, 999},
        {900, 1100, true, 3, false, 2, 900, 999},   {-50, 20, true, 2, true, 2, 0, 20},
        {100, 200, false, 3, true, 0, 100, 200},    {1000, 1200, false, 1, false, 2, 1000, 1200},
        {100, 200, false, 0, false, 0, 100, 200},
    };
    for (const Case& c : cases) {
        int32_t t = c.top, b = c.bottom;
        int16_t overflow = 0;
        EXPECT_EQ(ClampLineRange(t, b, 1000, overflow, c.clip, c.mode), c.drawn) << c.top << " " << c.mode;
        EXPECT_EQ(overflow, c.overflow);
        EXPECT_EQ(t, c.t2);
        EXPECT_EQ(b, c.b2);
    }
}

TEST(DrawColours, TypedAnswerRatingFollowsThePassMark) {
    ClearProgramOptions();
    struct Case {
        int16_t judgement, result;
        bool useLimit;
        int16_t limit;
        int16_t type;
        int want;
    };
    const Case cases[] = {
        {0, 79, false, 0, 0, clrRatePartly}, {0, 79, true, 70, 0, clrRateRight}, {0, 49, false, 0, 0, clrRateWrong},
        {0, 100, false, 0, 0, clrRateExact}, {0, 80, false, 0, 0, clrRateRight}, {-1, 100, false, 0, 0, clrRateWrong},
        {1, 0, false, 0, 0, clrRateExact},   {2, 0, false, 0, 0, clrRateExact},  {0, 100, false, 0, 3, clrGapActive},
        {-1, 0, false, 0, 3, clrRateWrong},
    };
    for (const Case& c : cases) {
        CurrentSession().Opts.SetBool(Opt_RateLimitUse, c.useLimit);
        CurrentSession().Opts.SetInt(Opt_RateLimit, c.limit);
        EXPECT_EQ(GapRatingSlot(CurrentSession().Opts, c.judgement, c.result, c.type), c.want) << c.result;
    }
}

// A kept position from a lesson file may lie anywhere: beyond the end it is the
// end, below the start or not a number it is the start.
TEST_F(DrawTest, SetTextScrollBoundsTheKeptPosition) {
    SetRuns(1, {R{"eins"}, R{"zwei", 1, 2}});
    Lay(1, 400, 10);
    SlotLayout& l = work.SlotLayouts[1];
    QScrollBar bar(Qt::Vertical);
    l.Overflow = true;
    l.BoxHeight = 100;
    l.UsedHeight = 300;  // the bar runs 0 to 32000
    const struct {
        float position;
        int want;
    } cases[] = {{float(2147483647) / 32000.0f, 32000}, {-5.0f, 0}, {std::nanf(""), 0}, {0.5f, 16000}};
    for (const auto& c : cases) {
        bar.setValue(4000);
        SetTextScroll(work, 1, &bar, c.position);
        EXPECT_EQ(bar.value(), c.want) << c.position;
    }
}

TEST_F(DrawTest, SetTextScrollSizesTheBarByTheHiddenPart) {
    SetRuns(1, {R{"eins"}, R{"zwei", 1, 2}});
    Lay(1, 400, 10);
    SlotLayout& l = work.SlotLayouts[1];
    QScrollBar bar(Qt::Vertical);
    l.Overflow = true;
    l.BoxHeight = 100;
    l.UsedHeight = 300;
    SetTextScroll(work, 1, &bar, 0);
    EXPECT_EQ(bar.maximum(), 32000);
    EXPECT_EQ(bar.pageStep(), 16000);
    EXPECT_TRUE(l.ScrollSet);
    l.UsedHeight = 150;
    SetTextScroll(work, 1, &bar, 1);
    EXPECT_EQ(bar.maximum(), 16000);
    EXPECT_EQ(bar.pageStep(), 32000);
    EXPECT_EQ(bar.value(), 16000);
    EXPECT_FALSE(bar.isHidden());
    l.Overflow = false;
    SetTextScroll(work, 1, &bar, 0);
    EXPECT_TRUE(bar.isHidden());
    EXPECT_EQ(l.ScrollPos, 0);
}

TEST_F(DrawTest, GapFramesShowStateRatingAndCurrentGap) {
    SetRuns(1, {R{"Das "}, R{"Haus", 1, 1, 2, 0, 0, 1}, R{" und "}, R{"Hof", 1, 1, 2, 0, 0, 2}, R{" da"}});
    work.Gaps.Recs[1].state = 1;
    work.Gaps.Recs[1].marksValid = true;
    work.Gaps.Recs[1].trainInts2[0] = -1;
    work.Gaps.Recs[2].state = 1;
    work.Gaps.Recs[2].marksValid = true;
    work.Gaps.Recs[2].trainInts2[0] = 1;
    work.CurGap = 2;
    const SlotLayout& l = Lay(1, 400, 160, 0, 0, 1, true);
    ASSERT_EQ(l.GapBoxes.Count(), 2);
    const QImage& img = Drawn(Args());
    const GapBoxRec& a = l.GapBoxes[1];
    const GapBoxRec& b = l.GapBoxes[2];
    EXPECT_EQ(img.pixelColor(a.Left, a.Top), Q(SchemeColors()[clrGapActive]));
    EXPECT_EQ(img.pixelColor(a.Left - 1, (a.Top + a.Bottom) / 2), Q(SchemeColors()[clrRateWrong]));
    EXPECT_EQ(img.pixelColor(b.Left, b.Top), Q(SchemeColors()[clrGapCurrent]));
    EXPECT_EQ(img.pixelColor(b.Right + 1, (b.Top + b.Bottom) / 2), Q(SchemeColors()[clrRateExact]));
    // The frame ends two units above the box bottom, its outline one below that.
    EXPECT_EQ(img.pixelColor(a.Left + 1, a.Bottom - 1), Q(SchemeColors()[clrRateWrong]));
    EXPECT_EQ(img.pixelColor(a.Left + 1, a.Bottom), QColor(Qt::white));
    // On side 2 a gap without judged marks is neither outlined nor its text drawn.
    work.Gaps.Recs[1].marksValid = false;
    const QImage& img2 = Drawn(Args(2));
    EXPECT_EQ(img2.pixelColor(a.Left - 1, (a.Top + a.Bottom) / 2), QColor(Qt::white));
    EXPECT_EQ(Count(img2, QRect(a.Left, a.Top, a.Right - a.Left, a.Bottom - 2 - a.Top), IsDark), 0);
}

TEST_F(DrawTest, NoGapFramesHoldsButForTheTypesThatDecideForThemselves) {
    SetRuns(1, {R{"Das "}, R{"Haus", 1, 1, 2, 0, 0, 1}, R{" da"}});
    work.Gaps.Recs[1].state = 1;
    const SlotLayout& l = Lay(1, 400, 160, 0, 0, 1, true);
    ASSERT_EQ(l.GapBoxes.Count(), 1);
    const GapBoxRec& g = l.GapBoxes[1];
    // View, matching, multiple choice and crossword show their frames while the
    // solution is hidden, whatever the caller asked; the other types obey it.
    const struct Case {
        int16_t type;
        bool frame;
    } cases[] = {{0, false}, {2, false}, {3, false}, {5, false}, {1, true}, {4, true}, {6, true}, {9, true}};
    for (const Case& c : cases) {
        CurrentLesson().Opts().SetInt(Opt_TrainingType, c.type);
        DrawVocArgs a = Args();
        a.noGapFrames = true;
        const QImage& img = Drawn(a);
        EXPECT_EQ(img.pixelColor(g.Left, g.Top) != QColor(Qt::white), c.frame) << "type " << c.type;
    }
    CurrentLesson().Opts().SetInt(Opt_TrainingType, 0);
}

TEST_F(DrawTest, ErrorStretchesAreRedAndTheRestKeepsItsColour) {
    SetRuns(1, {R{"Falsch gut", 1, 1, 2, 0, 0, 0, -1, -1, 0, "xxx    xx "}});
    const SlotLayout& l = Lay(1, 400);
    ASSERT_EQ(l.Fragments.Count(), 1);
    const FragmentRec& f = l.Fragments[1];
    const QImage& img = Drawn(Args());
    const int32_t x1 = f.X + W("Fal"), x2 = f.X + W("Falsch g"), x3 = f.X + W("Falsch gu");
    const QRect red1(f.X, f.Y, x1 - f.X - 1, f.Bottom - f.Y);
    const QRect plain(x1 + 1, f.Y, f.X + W("Falsch") - x1 - 1, f.Bottom - f.Y);
    const QRect red2(x2 + 1, f.Y, x3 - x2 - 1, f.Bottom - f.Y);
    EXPECT_GT(Count(img, red1, IsRed), 5);
    EXPECT_EQ(Count(img, plain, IsRed), 0);
    EXPECT_GT(Count(img, plain, IsDark), 5);
    EXPECT_GT(Count(img, red2, IsRed), 5);
}

TEST_F(DrawTest, TableCellsGetTheirBackground) {
    R a{"a"}, b{"bbbb"};
    a.tabCol = 1, a.table = 1, b.tabCol = 2, b.table = 1;
    SetRuns(1, {a, b});
    const SlotLayout& l = Lay(1, 400);
    ASSERT_EQ(l.Columns.Count(), 2);
    const QImage& img = Drawn(Args());
    const ColumnRec& c2 = l.Columns[2];
    const LineRec& row = l.Lines.Last();
    ASSERT_EQ(row.Table, 1);
    EXPECT_EQ(img.pixelColor(c2.X, row.Top), Q(SchemeColors()[clrTableCells]));
    EXPECT_EQ(img.pixelColor(c2.X + c2.Width - 1, row.Bottom - 2), Q(SchemeColors()[clrTableCells]));
    EXPECT_EQ(img.pixelColor(c2.X + c2.Width + 1, row.Top), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(c2.X, row.Bottom - 1), QColor(Qt::white));
}

TEST_F(DrawTest, IconsAreDrawnAudioNarrowerAndBackwardsMirrored) {
    R pic = Symbol(3, 1), sound = Symbol(3, 0);
    pic.style = 8, sound.style = 8;  // large enough for the insets
    SetRuns(1, {pic, sound});
    const SlotLayout& l = Lay(1, 400);
    ASSERT_EQ(l.Fragments.Count(), 2);
    const QImage img = Drawn(Args());
    const FragmentRec& p = l.Fragments[1];
    const FragmentRec& s = l.Fragments[2];
    auto notWhite = [](QColor c) { return c != QColor(Qt::white); };
    EXPECT_GT(Count(img, QRect(p.X, p.Y, p.Right - p.X, p.Bottom - p.Y), notWhite), 20);
    // The audio picture fills only 1/1.4 of its box.
    const int32_t cut = s.X + 1 + int32_t(std::ceil((s.Right - s.X - 2) / 1.4)) + 1;
    EXPECT_GT(Count(img, QRect(s.X, s.Y, cut - s.X, s.Bottom - s.Y), notWhite), 10);
    EXPECT_EQ(Count(img, QRect(cut + 1, s.Y, s.Right - cut - 1, s.Bottom - s.Y), notWhite), 0);
    // A backwards style paints the same picture mirrored in the same box.
    work.SlotLayouts[1].Fragments[1].Font.Backwards = true;
    const QImage mirrored = Drawn(Args());
    const QRect r(p.X + 1, p.Y + 1, p.Right - p.X - 2, p.Bottom - p.Y - 2);
    const QImage want = img.copy(r).mirrored(true, false);
    const QImage got = mirrored.copy(r);
    long diff = 0;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) diff += std::abs(qGray(want.pixel(x, y)) - qGray(got.pixel(x, y)));
    EXPECT_LT(diff / double(r.width() * r.height()), 6.0);
    EXPECT_NE(img.copy(r), got);
}

TEST_F(DrawTest, ItemsBeyondTheBandFollowTheVisibilityMode) {
    SetRuns(1, {R{"eins"}, R{"zwei", 1, 2}, R{"drei", 1, 3}});
    const SlotLayout& l = Lay(1, 400);
    ASSERT_EQ(l.Fragments.Count(), 3);
    const FragmentRec& second = l.Fragments[2];
    DrawVocArgs a = Args();
    a.limit = (second.Y + second.Bottom) / 2;  // the band ends inside the second line
    a.visMode = 3;
    const QImage img = Drawn(a);
    EXPECT_EQ(overflow, 2);
    const QRect line2(second.X, second.Y, second.Right - second.X, second.Bottom - second.Y);
    EXPECT_EQ(Count(img, line2, IsDark), 0);
    a.visMode = 1;
    const QImage img1 = Drawn(a);
    EXPECT_GT(Count(img1, line2, IsDark), 5);
    EXPECT_EQ(overflow, 2);
}

TEST_F(DrawTest, SlotZeroOnlyClearsAndABusyDrawingReturns) {
    SetRuns(1, {R{"eins"}});
    Lay(1, 400);
    box.FillBox(0, 0, 50, 50, 0x00FF00);
    DrawVocArgs a = Args();
    work.DrawBusy = true;
    Drawn(a);
    EXPECT_EQ(box.Image().pixelColor(10, 10), QColor(Qt::green));
    work.DrawBusy = false;
    a.slot = 0;
    Drawn(a);
    EXPECT_EQ(box.Image().pixelColor(10, 10), QColor(Qt::white));
    EXPECT_FALSE(work.DrawBusy);
}

TEST_F(DrawTest, FadeOutEndsClearedAndLeavesTheDurationPositive) {
    SetRuns(1, {R{"Fade", 8}});
    const SlotLayout& l = Lay(1, 400);
    const FragmentRec& f = l.Fragments[1];
    const QRect r(f.X, f.Y, f.Right - f.X, f.Bottom - f.Y);
    float fade = -0.3f;
    QElapsedTimer clock;
    clock.start();
    DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, work, work.Gaps, Args(), fade);
    target_.reset();
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_FLOAT_EQ(fade, 0.3f);
    EXPECT_EQ(Count(box.Image(), r, IsDark), 0);
    // A fade in ends at full colour; no fade draws at once at full colour.
    fade = 0.1f;
    DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, work, work.Gaps, Args(), fade);
    target_.reset();
    const int fadedIn = Count(box.Image(), r, IsDark);
    EXPECT_GT(fadedIn, 10);
    fade = 0;
    EXPECT_EQ(Count(Drawn(Args()), r, IsDark), fadedIn);
}

TEST_F(DrawTest, PrintedTextIsBlackUnlessPrintedInColour) {
    styles_[2].Color = 0xFF0000;  // blue
    styles_[2].Bold = true;
    SetRuns(1, {R{"Blau", 2}, R{" Lücke", 2, 1, 2, 0, 0, 1}, R{" Fehler", 2, 1, 2, 0, 0, 0, -1, -1, 0, " xxxxxx"}});
    work.Gaps.Recs[1].state = 1;
    work.SlotLayouts[1] = {};
    Lay(1, 6000, 3000, 0, 0, 1, true, 0, true);  // twips on the printer
    SlotLayout& l = work.SlotLayouts[1];
    ASSERT_EQ(l.GapBoxes.Count(), 1);
    l.Fragments[l.GapBoxes[1].FirstFragment].MedMode = 3;  // printed as a grey block
    for (bool colour : {false, true}) {
        QImage page(420, 220, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            QPainter painter(&page);
            DrawTarget paper(painter);
            DrawVocArgs a = Args();
            a.toPrinter = true;
            a.inColor = colour;
            a.target = &paper;
            a.limit = 3000;
            float fade = 0;
            DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, work, work.Gaps, a, fade);
        }
        const double px = page.logicalDpiX() / 1440.0;
        const FragmentRec& f = l.Fragments[1];
        const QRect first(int(f.X * px), int(f.Y * px), int((f.Right - f.X) * px), int((f.Bottom - f.Y) * px));
        EXPECT_EQ(Count(page, first, IsBlueText) > 5, colour);
        EXPECT_EQ(Count(page, first, IsDark) > 5, !colour);
        const GapBoxRec& g = l.GapBoxes[1];
        EXPECT_EQ(page.pixelColor(int(g.Left * px) + 1, int(g.Top * px) + 1), Q(SchemeColors()[clrGapActive]))
            << "gap fills keep their colour";
        const FragmentRec& e = l.Fragments.Last();
        const QRect marked(int(e.X * px), int(e.Y * px), int((e.Right - e.X) * px), int((e.Bottom - e.Y) * px));
        EXPECT_GT(Count(page, marked, IsRed), 5) << "error stretches keep their red";
    }
}

TEST_F(DrawTest, APdfPageGetsTheDrawing) {
    SetRuns(1, {R{"Seite eins"}, R{"Haus", 1, 1, 2, 0, 0, 1}});
    work.Gaps.Recs[1].state = 1;
    Lay(1, 6000, 3000, 0, 0, 1, true, 0, true);
    QTemporaryDir dir;
    const QString file = dir.filePath("seite.pdf");
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        QPainter painter(&printer);
        DrawTarget paper(painter);
        DrawVocArgs a = Args();
        a.toPrinter = true;
        a.target = &paper;
        a.limit = 15000;
        float fade = 0;
        EXPECT_EQ(DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, work, work.Gaps, a, fade), 0);
    }
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 1000);
}

TEST_F(DrawTest, BackwardsTextIsDrawnInTheOrderTheLayoutGives) {
    // The layout reverses a Backwards fragment; the drawing paints that order as it is.
    SetRuns(1, {R{"Hand", 3}});
    const SlotLayout& l = Lay(1, 400);
    ASSERT_EQ(l.Fragments.Count(), 1);
    const FragmentRec f = l.Fragments[1];
    EXPECT_EQ(f.Text, "dnaH");
    const QRect r(f.X, f.Y, f.Right - f.X, f.Bottom - f.Y);
    const QImage backwards = Drawn(Args()).copy(r);
    SetRuns(1, {R{"dnaH", 1}});
    Lay(1, 400);
    const QImage forwards = Drawn(Args()).copy(r);
    EXPECT_GT(Count(backwards, backwards.rect(), IsDark), 10);
    EXPECT_EQ(backwards, forwards);
}

// Each window that shows entries owns its entry work: the query window lays out
// and draws its entry while the editor parses and edits another one, and the
// drawing shows the query window's gaps, its parsed entry untouched.
TEST_F(DrawTest, WindowsKeepTheirOwnEntryWork) {
    EntryWork query;
    EntryWork editor;
    ParseVocText(query.Parsed, 1, QStringLiteral("<ent><lin>Das <gap>Haus</gap> und <gap>Hof</gap></lin></ent>"), false,
                 QString());
    layouttest::SetRuns(query, 1,
                        {R{"Das "}, R{"Haus", 1, 1, 2, 0, 0, 1}, R{" und "}, R{"Hof", 1, 1, 2, 0, 0, 2}, R{" da"}});
    GrowGapTable(query.Gaps, 2);
    query.Gaps.Count = 2;
    for (int32_t g : {1, 2}) {
        query.Gaps.Recs[size_t(g)].state = 1;
        query.Gaps.Recs[size_t(g)].marksValid = true;
    }
    query.Gaps.Recs[1].trainInts2[0] = -1;
    query.Gaps.Recs[2].trainInts2[0] = 1;
    query.CurGap = 2;
    float spacing = 1;
    LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, query, query.Gaps, 1, 400, 160, 0, 0,
                  0, 0, 0, false, spacing, true);
    const SlotLayout& l = query.SlotLayouts[1];
    ASSERT_EQ(l.GapBoxes.Count(), 2);

    // The editor works on a different entry meanwhile: it parses it with its input
    // lines, gives out a further gap number and fills a gap table of its own.
    ParseVocText(editor.Parsed, 1, QStringLiteral("<ent><lin><gap>a</gap><gap>b</gap><gap>c</gap></lin></ent>"), true,
                 QString());
    editor.Parsed.GapCounter += 1;
    GrowGapNumbers(editor.Parsed, editor.Parsed.GapCounter);
    GrowGapTable(editor.Gaps, 3);
    editor.Gaps.Count = 3;
    for (GapRec& g : editor.Gaps.Recs) g.state = -1;

    EXPECT_EQ(query.Parsed.GapCounter, 2);
    EXPECT_EQ(query.Parsed[1].LineCount, 1);
    EXPECT_EQ(query.Parsed[1].Lines[1].Text, "Das <gap1>Haus</gap> und <gap2>Hof</gap>");
    EXPECT_EQ(query.Gaps.Count, 2);

    DrawVocArgs a = Args();
    float fade = 0;
    DrawVocText(CurrentLesson().Opts(), CurrentSession().Opts, query, query.Gaps, a, fade);
    target_.reset();
    const QImage& img = box.Image();
    const GapBoxRec& first = l.GapBoxes[1];
    const GapBoxRec& second = l.GapBoxes[2];
    EXPECT_EQ(img.pixelColor(first.Left, first.Top), Q(SchemeColors()[clrGapActive]));
    EXPECT_EQ(img.pixelColor(first.Left - 1, (first.Top + first.Bottom) / 2), Q(SchemeColors()[clrRateWrong]));
    EXPECT_EQ(img.pixelColor(second.Left, second.Top), Q(SchemeColors()[clrGapCurrent]));
    EXPECT_EQ(img.pixelColor(second.Right + 1, (second.Top + second.Bottom) / 2), Q(SchemeColors()[clrRateExact]));
}
