// Composing every entry of a 10,000-entry vocabulary file (both halves, parsed and
// then composed with the editor preview's template: words and phrases with their
// results, media icons and gaps), beside parsing the same halves alone. The two
// passes run interleaved, round after round; the median of the per-round ratios
// is printed, with the time per composed half.
#include "VocBenchFile.h"

#include "core/settings/Session.h"
#include "render/EntryWork.h"
#include "render/RunRec.h"
#include "render/composer/Composer.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "training/services/Lesson.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kComposeEntries = 10000;
constexpr int kRounds = 15;

// The editor preview's template: every word and phrase with its separator, its
// results in parentheses, media as icons in front, gaps filled in.
QString PreviewTemplate() {
    const QString results =
        "0<a> (<b>; <c>)<p>01<a><=><b><=><c><e><giv>1-999<p>01<a><=><b><=><c><e><rig>1-999"
        "<p>01<a><=><b><=><c><e><wro>1-999<p>01<a><=><b><=><c><e><inf>1-999<p>01<a># <=><b>, <c><e><puz>1-999";
    return "0<a><b><c><p>01<a><=><b><=><c><e><wrd>1-999<p>01<a><=><b><=><c><e><phr>1-999<+>" + results + "<+>" +
           results + "<+>" + results +
           "<+>0<a><b><c><p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt><p>01<a><c><e><pho>"
           "<p>01<a><c><e><aud><+>1123<a><b><+>111110";
}

std::vector<QString> Halves() {
    bench::Words w(20240611);
    std::vector<QString> out;
    out.reserve(2 * kComposeEntries);
    for (int i = 1; i <= kComposeEntries; ++i) {
        out.push_back(bench::StoredHalf(bench::Markup(w, i % 5 == 0)));
        out.push_back(bench::StoredHalf(bench::Markup(w, false)));
    }
    return out;
}

double Seconds(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::QuietDialogs("ComposeBench");
    ClearProgramOptions();
    bench::MakeStyleSet();
    const std::vector<QString> halves = Halves();
    const QString tpl = PreviewTemplate();

    EntryWork work;  // the entries as parsed and composed, one after the other
    int64_t runs = 0, lines = 0;
    std::vector<double> ratios, composeTimes;
    for (int round = 0; round < kRounds; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < halves.size(); i += 2) {
            work.Parsed.GapCounter = 0;
            ParseVocText(work.Parsed, 1, halves[i], false, QString());
            ParseVocText(work.Parsed, 2, halves[i + 1], false, QString());
            lines += work.Parsed[1].LineCount + work.Parsed[2].LineCount;
        }
        const double parse = Seconds(t0);

        t0 = std::chrono::steady_clock::now();
        for (size_t i = 0; i < halves.size(); i += 2) {
            work.Parsed.GapCounter = 0;
            ParseVocText(work.Parsed, 1, halves[i], false, QString());
            ParseVocText(work.Parsed, 2, halves[i + 1], false, QString());
            ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts,
                           work, work.Parsed, work.Gaps, 1, tpl, 1, 1, 0, 0);
            ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentLesson().Opts(), CurrentSession().Opts,
                           work, work.Parsed, work.Gaps, 2, tpl, 1, 2, 0, 0);
            runs += work.RunCount[1] + work.RunCount[2];
        }
        const double compose = Seconds(t0);
        ratios.push_back(compose / parse);
        composeTimes.push_back(compose);
    }
    if (runs == 0 || lines == 0) {
        std::fprintf(stderr, "ComposeBench: nothing was composed\n");
        return 1;
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(composeTimes.begin(), composeTimes.end());
    const double perHalf = composeTimes[kRounds / 2] / (2.0 * kComposeEntries) * 1e6;
    std::printf("Parse and compose / parse alone of %d entries: median ratio %.2f over %d rounds\n", kComposeEntries,
                ratios[kRounds / 2], kRounds);
    std::printf("Parse and compose: %.1f microseconds per half (%lld runs per round)\n", perHalf,
                static_cast<long long>(runs / kRounds));
    return 0;
}
