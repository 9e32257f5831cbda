// Measuring and drawing a typical entry line (a Latin word with its German
// meaning, a pointed Hebrew word in the legacy font, a reversed code-page Hebrew
// word) through the font module, against the plainest Qt calls on the same Unicode
// text: QFontMetricsF::horizontalAdvance and a bare QTextLayout. The runs are
// repeated in random interleaved order; the ratios of the medians are printed.
#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/TextDraw.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Line {
    FontSpec font;
    QString codes;    // as the program holds them
    QString unicode;  // the same text as Unicode, for the plain calls
    QFont qfont;
};

const std::vector<Line>& Lines() {
    static const std::vector<Line> lines = [] {
        std::vector<Line> v;
        auto add = [&](const char* name, int charset, bool backwards, const QString& codes) {
            Line l;
            l.font.Name = QString::fromLatin1(name);
            l.font.Charset = charset;
            l.font.Size = 12;
            l.font.Backwards = backwards;
            l.codes = codes;
            const DisplayString ds = BuildDisplayString(l.font, codes, CodeOrder::Drawn);
            l.unicode = ds.text;
            l.qfont = MakeQFont(l.font, ds.face.family);
            v.push_back(l);
        };
        add("Arial", 0, false, QStringLiteral("amicus, amici m. der Freund, die Freundin; Gast"));
        add("bwhebb", 0, true, QStringLiteral("tyi$arEb ~yih{lE' )frfb"));
        QString cp;
        for (int b : {0xFA, 0xE9, 0xF9, 0xE0, 0xC8, 0xF8, 0xCC, 0xE1, 0x20, 0xE0, 0xF8, 0xE1}) cp += Chr(b);
        add("Arial", 177, true, cp);
        return v;
    }();
    return lines;
}

QImage& Canvas() {
    static QImage img(1200, 60, QImage::Format_ARGB32_Premultiplied);
    return img;
}

void BM_TextWidth(benchmark::State& state) {
    for (auto _ : state)
        for (const Line& l : Lines()) benchmark::DoNotOptimize(TextWidth(l.font, l.codes, {}, CodeOrder::Drawn));
}

void BM_FontMetrics(benchmark::State& state) {
    for (auto _ : state)
        for (const Line& l : Lines()) benchmark::DoNotOptimize(QFontMetricsF(l.qfont).horizontalAdvance(l.unicode));
}

void BM_BareLayout(benchmark::State& state) {
    for (auto _ : state)
        for (const Line& l : Lines()) {
            QTextLayout layout(l.unicode, l.qfont);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            benchmark::DoNotOptimize(line.horizontalAdvance());
        }
}

void BM_DrawText(benchmark::State& state) {
    QPainter p(&Canvas());
    for (auto _ : state)
        for (const Line& l : Lines()) benchmark::DoNotOptimize(DrawText(p, l.font, l.codes, QPointF(2, 2)));
}

void BM_BareDraw(benchmark::State& state) {
    QPainter p(&Canvas());
    for (auto _ : state)
        for (const Line& l : Lines()) {
            QTextLayout layout(l.unicode, l.qfont);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            layout.endLayout();
            layout.draw(&p, QPointF(2, 2));
            benchmark::DoNotOptimize(line.horizontalAdvance());
        }
}

BENCHMARK(BM_TextWidth);
BENCHMARK(BM_FontMetrics);
BENCHMARK(BM_BareLayout);
BENCHMARK(BM_DrawText);
BENCHMARK(BM_BareDraw);

// Keeps the median of each benchmark's repetitions.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    double Ratio(const char* a, const char* b) const {
        const auto x = medians_.find(a), y = medians_.find(b);
        return x != medians_.end() && y != medians_.end() && y->second > 0 ? x->second / y->second : 0;
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The build folder is the program folder; the benchmark sits one level below it.
    RegisterProgramFonts(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    std::vector<char*> args(argv, argv + argc);
    std::string reps = "--benchmark_repetitions=9", interleave = "--benchmark_enable_random_interleaving=true";
    args.push_back(reps.data());
    args.push_back(interleave.data());
    int n = int(args.size());
    benchmark::Initialize(&n, args.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("TextWidth / QFontMetricsF::horizontalAdvance (median): %.2f\n",
                reporter.Ratio("BM_TextWidth", "BM_FontMetrics"));
    std::printf("TextWidth / bare QTextLayout (median): %.2f\n", reporter.Ratio("BM_TextWidth", "BM_BareLayout"));
    std::printf("DrawText / bare QTextLayout draw (median): %.2f\n", reporter.Ratio("BM_DrawText", "BM_BareDraw"));
    return 0;
}
