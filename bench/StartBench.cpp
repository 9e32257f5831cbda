// The program's start up to the first paint of its first window, against a bare
// program that shows a plain window with one line of text (so that both sides load
// and shape a font for their first paint).
//
// A start cannot be repeated inside one process (it fills the program's globals
// and single windows once), so both sides run as child processes: this program
// starts itself again with --child=start or --child=bare. The program's side runs
// what the program's main() runs (its application object and StartProgram), on a
// fresh program folder copied from the shipped data/ folder before each run (the
// start unpacks data packs and creates folders, so every run must find the folder
// as shipped). A child writes one line once its first window has been painted and
// the event loop has run once after that paint; the time is taken from the start
// of the child to that line. Runs of the two sides take turns, and the median ratio
// of the pairs is printed, once for the whole time from the start of the process,
// once for the part after the process and its libraries are loaded (from main()
// on, as measured by the child), and once for the processor time the child spent
// from main() on (which a busy machine disturbs less than the time on the clock).
//
// Options: --rounds=N (pairs, default 9), --data=DIR (the shipped data folder).
// The children run offscreen. A child started by hand (--child=start --prg=DIR) with
// GLOSSA_START_STEPS set writes the moment each step of the start begins.
#include "core/window/GuardedApplication.h"
#include "mainwin/StartMain.h"
#include "mainwin/mdiFrame.h"

#include "RatioReporter.h"
#include "BuildPaths.h"
#include "support/StartSteps.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// The processor time of the whole process (all its threads) so far.
double ProcessSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// When a child's main() began, on the clock and in processor time.
struct ChildStart {
    Clock::time_point wall = Clock::now();
    double cpu = ProcessSeconds();
};

// ------------------------------------------------------------------ the children

// Reports the first paint of one of the named windows: when the event loop gets
// back control after that paint (the paint of a window goes on into its children),
// the child writes the seconds since its main() began and ends. The report is
// posted with the highest priority, so that work the program queued for after its
// first paint is not counted.
class FirstPainted : public QObject {
public:
    FirstPainted(QStringList names, ChildStart t0) : names_(std::move(names)), t0_(t0) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && names_.contains(watched->objectName())) {
            done_ = true;
            if (gMainSpy) gMainSpy(QStringLiteral("first window painted"));
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }
    void customEvent(QEvent*) override {
        // Written without the locale: a German one would give a decimal comma.
        std::printf("shown %s %s\n", QByteArray::number(SecondsSince(t0_.wall), 'f', 6).constData(),
                    QByteArray::number(ProcessSeconds() - t0_.cpu, 'f', 6).constData());
        std::fflush(stdout);
        std::_Exit(0);
    }

private:
    QStringList names_;
    ChildStart t0_;
    bool done_ = false;
};

// What the program's main() does, on the given program folder.
int RunStartChild(int argc, char** argv, const QString& prgPath, ChildStart t0) {
    GuardedApplication app(argc, argv);
    FirstPainted watch({QStringLiteral("frmNewUser"), QStringLiteral("frmAskUser")}, t0);
    app.installEventFilter(&watch);
    // With GLOSSA_START_STEPS set the child writes to stderr when each step of the start begins,
    // in ms since its main() began, to show where the time of the start goes.
    if (std::getenv("GLOSSA_START_STEPS")) {
        bench::WriteStartSteps(t0.wall);
        std::fprintf(stderr, "%8.1f ms  QApplication made\n", SecondsSince(t0.wall) * 1e3);
    }
    StartProgram(app, prgPath);
    return app.exec();
}

// The plainest program with a window that shows text: an application object and a
// window with one label.
int RunBareChild(int argc, char** argv, ChildStart t0) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Willkommen beim Vokabeltrainer"), &window));
    window.resize(800, 600);
    FirstPainted watch({QStringLiteral("bare")}, t0);
    app.installEventFilter(&watch);
    window.show();
    return app.exec();
}

// ------------------------------------------------------------------ the parent

bool CopyTree(const QString& from, const QString& to) {
    QDir src(from);
    if (!src.exists()) return false;
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + '/' + src.relativeFilePath(path);
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) return false;
        } else {
            QDir().mkpath(QFileInfo(target).path());
            if (!QFile::copy(path, target)) return false;
        }
    }
    return true;
}

struct ChildTimes {
    bool ok = false;
    double total = 0;   // from the spawn to the report
    double inMain = 0;  // from the child's main() to the report
    double cpuInMain = 0;  // processor time of the child from its main() to the report
};

// Starts this program again with the arguments and waits for its report (at most
// timeoutSeconds); the child is ended afterwards in any case.
ChildTimes RunChild(const std::string& self, const std::vector<std::string>& args, double timeoutSeconds) {
    ChildTimes r;
    int out[2];
    if (pipe(out) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Qt's notes about the offscreen platform would drown the result lines.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(self.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const Clock::time_point t0 = Clock::now();
    const int rc = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return r;
    }
    std::string line;
    char buf[256];
    while (line.find('\n') == std::string::npos) {
        const double left = timeoutSeconds - SecondsSince(t0);
        if (left <= 0) break;
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, int(left * 1000) + 1) <= 0) continue;
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        line.append(buf, size_t(n));
    }
    const double total = SecondsSince(t0);
    close(out[0]);
    kill(pid, SIGKILL);  // only this child, when it has not ended by itself
    waitpid(pid, nullptr, 0);
    double inMain = 0, cpuInMain = 0;
    const size_t at = line.find("shown ");
    if (at != std::string::npos && std::sscanf(line.c_str() + at, "shown %lf %lf", &inMain, &cpuInMain) == 2) {
        r.ok = true;
        r.total = total;
        r.inMain = inMain;
        r.cpuInMain = cpuInMain;
    }
    return r;
}

std::string Option(int argc, char** argv, const char* name) {
    const size_t len = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, len) == 0) return argv[i] + len;
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const ChildStart t0;
    const std::string child = Option(argc, argv, "--child=");
    if (child == "start") return RunStartChild(argc, argv, QString::fromStdString(Option(argc, argv, "--prg=")), t0);
    if (child == "bare") return RunBareChild(argc, argv, t0);

    std::string data = Option(argc, argv, "--data=");
    if (data.empty()) data = GLOSSA_DATA_DIR;
    const std::string roundsText = Option(argc, argv, "--rounds=");
    const int rounds = roundsText.empty() ? 9 : std::max(1, std::atoi(roundsText.c_str()));
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char selfBuf[4096];
    const ssize_t n = readlink("/proc/self/exe", selfBuf, sizeof selfBuf - 1);
    if (n <= 0) {
        std::fprintf(stderr, "cannot find this program's own path\n");
        return 1;
    }
    const std::string self(selfBuf, size_t(n));

    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    int runNo = 0;
    auto startOnce = [&]() -> ChildTimes {
        const QString prg = work.path() + QStringLiteral("/prg%1").arg(++runNo);
        if (!CopyTree(QString::fromStdString(data), prg)) {
            std::fprintf(stderr, "cannot copy the program folder from %s\n", data.c_str());
            return {};
        }
        const ChildTimes t = RunChild(self, {"--child=start", "--prg=" + prg.toStdString() + "/"}, 60);
        QDir(prg).removeRecursively();
        return t;
    };
    auto bareOnce = [&] { return RunChild(self, {"--child=bare"}, 60); };

    // One run of each first: loads the libraries into the file cache.
    if (!startOnce().ok || !bareOnce().ok) {
        std::fprintf(stderr, "a child did not paint its first window\n");
        return 1;
    }
    std::vector<double> startTotal, bareTotal, ratioTotal, startMain, bareMain, ratioMain, startCpu, bareCpu, ratioCpu;
    for (int i = 0; i < rounds; ++i) {
        ChildTimes s, b;
        if (i % 2 == 0) {
            s = startOnce();
            b = bareOnce();
        } else {
            b = bareOnce();
            s = startOnce();
        }
        if (!s.ok || !b.ok) {
            std::fprintf(stderr, "a child did not paint its first window\n");
            return 1;
        }
        startTotal.push_back(s.total);
        bareTotal.push_back(b.total);
        ratioTotal.push_back(s.total / b.total);
        startMain.push_back(s.inMain);
        bareMain.push_back(b.inMain);
        ratioMain.push_back(s.inMain / b.inMain);
        startCpu.push_back(s.cpuInMain);
        bareCpu.push_back(b.cpuInMain);
        ratioCpu.push_back(b.cpuInMain > 0 ? s.cpuInMain / b.cpuInMain : 0);
    }
    const bench::RatioResult total{bench::Median(startTotal), bench::Median(bareTotal), bench::Median(ratioTotal)};
    const bench::RatioResult inMain{bench::Median(startMain), bench::Median(bareMain), bench::Median(ratioMain)};
    const bench::RatioResult cpu{bench::Median(startCpu), bench::Median(bareCpu), bench::Median(ratioCpu)};
    std::printf("%d rounds, offscreen, program folder copied from %s\n", rounds, data.c_str());
    bench::PrintRatio("start to first paint, process", "bare QWidget+QLabel", 1, "start", "start", total);
    bench::PrintRatio("start to first paint, main()", "bare QWidget+QLabel", 1, "start", "start", inMain);
    bench::PrintRatio("processor time from main()", "bare QWidget+QLabel", 1, "start", "start", cpu);
    return 0;
}
