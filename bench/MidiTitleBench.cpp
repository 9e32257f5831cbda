// How long the window thread is blocked when the background music changes its
// title: the music device closes the old piece, opens the next MIDI file and
// starts it. The program streams the piece from the synthesizer's own thread;
// the baseline does the same change the way it was done before, rendering the
// whole piece into a WAV file first and opening that. The two run interleaved,
// round by round (wall-clock time: blocked is blocked, whatever the processor
// does meanwhile); the medians and the median of the per-round ratios are printed,
// and the program's time is set against one frame of a 60 Hz screen.
#include "platform/media/MMControl.h"
#include "platform/media/MidiRender.h"
#include "BuildPaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 7;
constexpr double kFrameMs = 1000.0 / 60.0;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Lets the event loop run, as the window would between two titles.
void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The change of title as the music code makes it: close, open, play with Notify.
double ChangeTitle(MMControl& dev, const QString& file) {
    QElapsedTimer t;
    t.start();
    dev.Command("close");
    dev.Wait = true;
    dev.DeviceType.clear();
    dev.FileName = file;
    dev.Command("open");
    dev.Notify = true;
    dev.Wait = false;
    dev.Command("play");
    return double(t.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString midi = QStringLiteral(GLOSSA_DATA_DIR) + "/Data/Mid/Spaziergang.mid";
    if (MidiSoundFont().isEmpty()) {
        std::printf("no General MIDI sound font installed: nothing to measure\n");
        return 0;
    }
    QTemporaryDir dir;
    MMControl streamed("mmcMid");
    MMControl rendered("mmcOld");
    std::vector<double> project, baseline, ratio;
    for (int r = 0; r < kRounds; ++r) {
        double a = 0, b = 0;
        auto runProject = [&] { a = ChangeTitle(streamed, midi); };
        auto runBaseline = [&] {
            QElapsedTimer t;
            t.start();
            const QString wav = dir.filePath(QStringLiteral("piece-%1.wav").arg(r));
            RenderMidiToWav(midi, wav);
            const double render = double(t.nsecsElapsed()) / 1e6;
            b = render + ChangeTitle(rendered, wav);
        };
        if (r % 2 == 0) {
            runProject();
            Idle(300);
            runBaseline();
        } else {
            runBaseline();
            Idle(300);
            runProject();
        }
        Idle(300);
        project.push_back(a);
        baseline.push_back(b);
        ratio.push_back(b > 0 ? a / b : 0);
    }
    streamed.Command("close");
    rendered.Command("close");
    std::printf("%-40s ratio %7.4f   %9.3f ms   rendered first %9.3f ms   one frame %.1f ms: %s\n",
                "change of music title (MIDI)", Median(ratio), Median(project), Median(baseline), kFrameMs,
                Median(project) < kFrameMs ? "under one frame" : "LONGER than one frame");
    return 0;
}
