#pragma once
// How the benchmarks compare the program's work with a baseline doing the same work.
//
// RatioReporter: a Google Benchmark console reporter that keeps each benchmark's mean
// time per iteration, for benchmark programs that print the ratio of two of them.
//
// Interleave: times the program's work and the baseline in turns (one sample of each,
// then the next pair, the order alternating), several samples each, and gives the
// medians and the median of the ratio of each pair, so that a moment of load on a
// busy machine does not decide the figure. Times are the processor time of the
// thread. PrintRatio prints one result line.
//
// SmokeRun: with GLOSSA_BENCH_SMOKE set (as ctest runs every benchmark), each
// comparison runs once on each side and only the smallest size is measured, so
// that the test command finds a benchmark that fails or meets a message, not its
// figures.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && !r.error_occurred)
                times_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    // Time of benchmark a over time of benchmark b; 0 when either did not run.
    double Ratio(const char* a, const char* b) const {
        const auto x = times_.find(a), y = times_.find(b);
        return x != times_.end() && y != times_.end() && y->second > 0 ? x->second / y->second : 0;
    }

private:
    std::map<std::string, double> times_;
};

inline bool SmokeRun() {
    const char* v = std::getenv("GLOSSA_BENCH_SMOKE");
    return v && *v;
}

// The sizes to measure: all of them, or in a smoke run the smallest alone.
inline std::vector<int> SmokeSizes(std::vector<int> sizes) {
    if (SmokeRun() && !sizes.empty()) sizes = {*std::min_element(sizes.begin(), sizes.end())};
    return sizes;
}

struct RatioResult {
    double project = 0;   // median seconds per run of the program's work
    double baseline = 0;  // median seconds per run of the baseline
    double ratio = 0;     // median of project / baseline over the pairs of samples
};

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The processor time of this thread (its own work and the system calls it makes), so
// that time spent waiting while other programs run is not counted.
inline double ThreadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds per run of work, over runs runs.
template <class F>
double TimeRuns(F& work, int runs) {
    const double t0 = ThreadSeconds();
    for (int i = 0; i < runs; ++i) work();
    return (ThreadSeconds() - t0) / runs;
}

// samples pairs; each sample repeats its work until it lasts about minSample seconds.
template <class P, class B>
RatioResult Interleave(P&& project, B&& baseline, int samples = 9, double minSample = 0.05) {
    if (SmokeRun()) {
        const double p = TimeRuns(project, 1), b = TimeRuns(baseline, 1);
        return {p, b, b > 0 ? p / b : 0};
    }
    // A first run of each warms caches and tells how many runs make one sample.
    const double p0 = TimeRuns(project, 1), b0 = TimeRuns(baseline, 1);
    const int pRuns = std::max(1, int(minSample / std::max(p0, 1e-9)));
    const int bRuns = std::max(1, int(minSample / std::max(b0, 1e-9)));
    std::vector<double> tp, tb, ratio;
    for (int i = 0; i < samples; ++i) {
        double a, b;
        if (i % 2 == 0) {
            a = TimeRuns(project, pRuns);
            b = TimeRuns(baseline, bRuns);
        } else {
            b = TimeRuns(baseline, bRuns);
            a = TimeRuns(project, pRuns);
        }
        tp.push_back(a);
        tb.push_back(b);
        ratio.push_back(b > 0 ? a / b : 0);
    }
    return {Median(tp), Median(tb), Median(ratio)};
}

// One line: what was compared, the size (units of what: "entries", one: "entry"), the
// ratio, and the time per run and per unit of both sides.
inline void PrintRatio(const char* work, const char* baseline, long units, const char* what, const char* one,
                       const RatioResult& r) {
    std::printf("%-32s %7ld %-7s ratio %5.2f   %9.3f ms (%7.3f us per %s)   %s %9.3f ms (%7.3f us per %s)\n", work,
                units, what, r.ratio, r.project * 1e3, r.project * 1e6 / double(units), one, baseline, r.baseline * 1e3,
                r.baseline * 1e6 / double(units), one);
    std::fflush(stdout);
}

// The file sizes to measure: --entries=10000,50000 on the command line, else the three
// sizes that show whether the cost per entry stays flat.
inline std::vector<int> EntryCounts(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--entries=", 10) != 0) continue;
        for (const char* p = argv[i] + 10; *p;) {
            counts.push_back(std::atoi(p));
            p = std::strchr(p, ',');
            if (!p) break;
            ++p;
        }
    }
    if (counts.empty()) counts = {10000, 50000, 100000};
    return SmokeSizes(counts);
}

}  // namespace bench
