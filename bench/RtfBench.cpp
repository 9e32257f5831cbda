// A styled entry of about 2,000 characters (styles, backwards Hebrew, code-page
// Greek, gaps, sort and media marks) written into a rich-text box as RTF and read
// back into entry markup (VocTextToRtf, TextRTF, ReadRTF, RtfBufToVocText), beside
// the same text written and read as HTML by QTextDocument (toHtml, setHtml).
// The two are timed in alternation; the median ratio of the rounds is printed.
#include "RatioReporter.h"

#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "render/styles/Styles.h"
#include "support/ProgramStyleTable.h"
#include "vocdb/EntryParser.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The base style, a backwards Hebrew one, a bold coloured one, a code-page one and
// a text-kind style.
StyleTable MakeStyles() {
    StyleTable t;
    t.Grow(5);
    const char* shortcuts[] = {"", "0", "h", "b", "c", "A"};
    const char* fonts[] = {"", "Arial", "Bwhebb", "Arial", "Times New Roman", "Arial"};
    for (int i = 1; i <= 5; ++i) {
        t.Styles[size_t(i)].Shortcut = QString::fromLatin1(shortcuts[i]);
        t.Styles[size_t(i)].FontName = QString::fromLatin1(fonts[i]);
        t.Styles[size_t(i)].Size = i == 1 ? 12 : 0;
    }
    t.Styles[2].Backwards = true;
    t.Styles[3].Bold = true;
    t.Styles[3].Color = 0xA96735;
    t.Count = 5;
    t.Add1 = 5;
    CheckBackStyles(t);
    return t;
}

// The entry markup and its plain length.
const QString& Entry() {
    static const QString entry = [] {
        QString m;
        int gap = 0, plain = 0;
        while (plain < 2000) {
            ++gap;
            m += QStringLiteral("word <sty b>bold<sty 0> <sty h>$:lwm b'r'a<sty 0> <gap%1>gap</gap> <sty c-161>")
                     .arg(gap) +
                 Chr(0xE1) + Chr(0xE2) + Chr(0xE3) + QStringLiteral("<sty 0> x<lt>y<srt>z</med> ");
            plain += 39;  // characters the box shows per block
        }
        return m;
    }();
    return entry;
}

struct Work {
    RichTextBox box;
    QTextDocument html, htmlBack;
    QString markup;
    ParsedEntry parsed;  // the entry whose line 1 of part 1 the box edits
    RtfBuf buf;          // the box read back
};

Work& TheWork() {
    static Work* w = [] {
        auto* w = new Work;
        w->parsed[1].LineCount = 1;
        w->parsed[1].Lines[1].Text = Entry();
        w->parsed.GapCounter = 250;
        GrowGapNumbers(w->parsed, 250);
        // The HTML side holds the same styled text.
        VocTextToRtf(Entry(), nullptr, &w->box, 0, 0, false, 0, 0, false, ProgramStyles());
        w->html.setHtml(w->box.document()->toHtml());
        return w;
    }();
    return *w;
}

void RtfRoundTrip(Work& w) {
    VocTextToRtf(Entry(), nullptr, &w.box, 0, 0, false, 0, 0, false, ProgramStyles());
    w.buf.SourceRtf.clear();
    ReadRTF(w.buf, w.box.TextRTF());
    // The entry's line 1 of part 1 is the line being edited.
    w.markup = RtfBufToVocText(w.buf, ProgramStyles(), w.parsed, 1, 1, false);
}

void HtmlRoundTrip(Work& w) {
    w.htmlBack.setHtml(w.html.toHtml());
    benchmark::DoNotOptimize(w.htmlBack.characterCount());
}

void BM_RtfRoundTrip(benchmark::State& state) {
    Work& w = TheWork();
    for (auto _ : state) RtfRoundTrip(w);
}

void BM_HtmlRoundTrip(benchmark::State& state) {
    Work& w = TheWork();
    for (auto _ : state) HtmlRoundTrip(w);
}

BENCHMARK(BM_RtfRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HtmlRoundTrip)->Unit(benchmark::kMicrosecond);

template <class F>
double Seconds(F f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::UseStyleTable(MakeStyles());
    Work& w = TheWork();
    RtfRoundTrip(w);
    if (w.markup != Entry()) {
        std::fprintf(stderr, "the entry does not come back from the box\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Rounds of both, in alternation, so that both see the same machine load.
    std::vector<double> ratios;
    for (int round = 0; round < 41; ++round) {
        const double rtf = Seconds([&] {
            for (int i = 0; i < 5; ++i) RtfRoundTrip(w);
        });
        const double html = Seconds([&] {
            for (int i = 0; i < 5; ++i) HtmlRoundTrip(w);
        });
        ratios.push_back(rtf / html);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("RTF round trip through the box / HTML round trip of %d characters: median ratio %.2f\n",
                int(w.box.toPlainText().size()), ratios[ratios.size() / 2]);
    benchmark::Shutdown();
    return 0;
}
