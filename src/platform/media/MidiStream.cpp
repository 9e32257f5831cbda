#include "platform/media/MidiStream.h"

#include "platform/media/MidiRender.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {
constexpr int kFrameBytes = 4;                                         // 16-bit stereo
constexpr int kBlockFrames = 512;                                      // rendered at a time, about 12 ms
constexpr int64_t kBufferBytes = MidiStream::kRate * kFrameBytes / 4;  // a quarter second ahead
constexpr int kMaxSeconds = 20 * 60;                                   // a file that never ends is cut here
constexpr int kTailSeconds = 1;                                        // lets the last notes fade out
constexpr int kNullTickMs = 20;

void Quiet(int, const char*, void*) {}
}  // namespace

// What the audio output reads: the stream's samples, silence while the
// synthesizer has not caught up, and the end when the piece has been taken whole.
class MidiPcmDevice final : public QIODevice {
public:
    explicit MidiPcmDevice(MidiStream* stream) : stream_(stream) {}
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kBufferBytes + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        maxSize -= maxSize % kFrameBytes;
        const int64_t n = stream_->Take(data, maxSize);
        if (n < 0) return 0;  // the end: the output falls idle
        std::memset(data + n, 0, size_t(maxSize - n));
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    MidiStream* stream_;
};

// What the window thread and the synthesizer's thread share. The thread holds it
// too, so that a stream closed while the sound font still loads returns at once:
// the thread ends by itself when the loading is done.
struct MidiShared {
    std::mutex m;
    std::condition_variable cv;
    std::vector<char> buffer;  // rendered samples not yet taken
    size_t head = 0;           // first sample not yet taken
    bool stop = false;
    bool rendered = false;  // the piece is rendered to its end (or failed)
    QString failure;        // why the synthesizer gave up
    std::atomic<int32_t> lengthMs{0};

    size_t Available() const { return buffer.size() - head; }
};

namespace {

// One synthesizer with its sound font loaded is kept for the next piece, since
// loading the font is the slow part.
std::mutex gSynthCacheLock;
fluid_settings_t* gCachedSettings = nullptr;
fluid_synth_t* gCachedSynth = nullptr;

void Render(const std::shared_ptr<MidiShared>& state, const QByteArray& midi, const QByteArray& font) {
    auto fail = [&state](const char* why) {
        std::lock_guard<std::mutex> lock(state->m);
        state->failure = QString::fromLatin1(why);
        state->rendered = true;
    };
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    {
        std::lock_guard<std::mutex> lock(gSynthCacheLock);
        std::swap(settings, gCachedSettings);
        std::swap(synth, gCachedSynth);
    }
    if (!synth) {
        settings = new_fluid_settings();
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setnum(settings, "synth.sample-rate", MidiStream::kRate);
        synth = new_fluid_synth(settings);
        if (synth && fluid_synth_sfload(synth, font.constData(), 1) == FLUID_FAILED) {
            delete_fluid_synth(synth);
            synth = nullptr;
        }
    }
    fluid_player_t* player = nullptr;
    if (!synth) {
        fail("the sound font cannot be loaded");
    } else if (!(player = new_fluid_player(synth)) || fluid_player_add(player, midi.constData()) != FLUID_OK ||
               fluid_player_play(player) != FLUID_OK) {
        fail("the MIDI file cannot be played");
    } else {
        std::vector<int16_t> block(size_t(kBlockFrames) * 2);
        const int64_t blockBytes = int64_t(block.size() * sizeof(int16_t));
        int64_t frames = 0;
        int64_t tail = int64_t(kTailSeconds) * MidiStream::kRate;
        const int64_t maxFrames = int64_t(kMaxSeconds) * MidiStream::kRate;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(state->m);
                state->cv.wait(lock,
                               [&] { return state->stop || int64_t(state->Available()) + blockBytes <= kBufferBytes; });
                if (state->stop) break;
            }
            if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) tail -= kBlockFrames;
            if (tail <= 0 || frames >= maxFrames) {
                state->lengthMs = int32_t(frames * 1000 / MidiStream::kRate);
                std::lock_guard<std::mutex> lock(state->m);
                state->rendered = true;
                break;
            }
            if (fluid_synth_write_s16(synth, kBlockFrames, block.data(), 0, 2, block.data(), 1, 2) != FLUID_OK) {
                fail("the synthesizer failed");
                break;
            }
            frames += kBlockFrames;
            std::lock_guard<std::mutex> lock(state->m);
            // Taken samples are dropped from the front now and then, not at every take.
            if (state->head > size_t(kBufferBytes)) {
                state->buffer.erase(state->buffer.begin(), state->buffer.begin() + std::ptrdiff_t(state->head));
                state->head = 0;
            }
            const char* bytes = reinterpret_cast<const char*>(block.data());
            state->buffer.insert(state->buffer.end(), bytes, bytes + blockBytes);
        }
    }
    if (player) {
        fluid_player_stop(player);
        fluid_player_join(player);
        delete_fluid_player(player);
    }
    if (synth) {
        // Quiet again and kept for the next piece (unless another one is kept already).
        fluid_synth_system_reset(synth);
        std::lock_guard<std::mutex> lock(gSynthCacheLock);
        if (!gCachedSynth) {
            gCachedSynth = synth;
            gCachedSettings = settings;
            synth = nullptr;
            settings = nullptr;
        }
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
}

}  // namespace

struct MidiStream::Impl {
    QString path;
    bool open = false;
    bool playing = false;
    bool endTold = false;
    bool started = false;  // the synthesizer's thread runs for this opening
    std::shared_ptr<MidiShared> shared = std::make_shared<MidiShared>();

    // The output: a real one, or the null output paced by the clock.
    std::unique_ptr<MidiPcmDevice> device;
    std::unique_ptr<QAudioSink> sink;
    QTimer nullClock;
    QElapsedTimer nullElapsed;
    int64_t nullTaken = 0;  // bytes the null output has played
};

MidiStream::MidiStream() : d(std::make_unique<Impl>()) {
    d->nullClock.setInterval(kNullTickMs);
    connect(&d->nullClock, &QTimer::timeout, this, [this] {
        // Takes what the clock says has sounded since the start; what the
        // synthesizer has not rendered yet counts as silence, as on a real output.
        const int64_t due = d->nullElapsed.elapsed() * kRate / 1000 * kFrameBytes;
        std::vector<char> scratch(size_t(std::max<int64_t>(0, due - d->nullTaken)));
        if (scratch.empty()) return;
        const int64_t n = Take(scratch.data(), int64_t(scratch.size()));
        if (n < 0) {
            d->nullClock.stop();
            Finish();
            return;
        }
        d->nullTaken = due;
    });
}

MidiStream::~MidiStream() { Close(); }

bool MidiStream::Open(const QString& fsPath, QString* error) {
    Close();
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, &Quiet, nullptr);
    if (MidiSoundFont().isEmpty()) return fail(QStringLiteral("no sound font installed"));
    if (!fluid_is_midifile(QFile::encodeName(fsPath).constData())) return fail(QStringLiteral("not a MIDI file"));
    d->path = fsPath;
    d->open = true;
    return true;
}

bool MidiStream::IsOpen() const { return d->open; }
bool MidiStream::IsPlaying() const { return d->playing; }
int32_t MidiStream::LengthMs() const { return d->shared->lengthMs.load(); }

void MidiStream::Play() {
    if (!d->open || d->playing) return;
    d->playing = true;
    d->endTold = false;
    if (!d->started) {
        d->started = true;
        d->shared = std::make_shared<MidiShared>();
        std::thread(Render, d->shared, QFile::encodeName(d->path), QFile::encodeName(MidiSoundFont())).detach();
    }

    if (d->sink) {
        d->sink->resume();
        return;
    }
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!output.isNull() && output.isFormatSupported(format)) {
        d->device = std::make_unique<MidiPcmDevice>(this);
        d->device->open(QIODevice::ReadOnly);
        d->sink = std::make_unique<QAudioSink>(output, format);
        connect(d->sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State s) {
            if (s != QAudio::IdleState || !d->playing) return;
            {
                std::lock_guard<std::mutex> lock(d->shared->m);
                if (!d->shared->rendered || d->shared->Available() > 0) return;
            }
            QMetaObject::invokeMethod(
                this, [this] { Finish(); }, Qt::QueuedConnection);
        });
        d->sink->start(d->device.get());
        return;
    }
    // No audio output on this machine: the null output keeps the piece's time.
    if (!d->nullElapsed.isValid()) {
        d->nullElapsed.start();
        d->nullTaken = 0;
    }
    d->nullClock.start();
}

void MidiStream::Stop() {
    if (!d->playing) return;
    d->playing = false;
    if (d->sink) d->sink->suspend();
    if (d->nullClock.isActive()) {
        d->nullClock.stop();
        // The clock goes on from where it stopped at the next Play.
        d->nullElapsed.invalidate();
    }
}

void MidiStream::Close() {
    if (d->sink) {
        d->sink->stop();
        d->sink.reset();
    }
    d->device.reset();
    d->nullClock.stop();
    d->nullElapsed.invalidate();
    {
        // The thread ends by itself; a sound font still loading is not waited for.
        std::lock_guard<std::mutex> lock(d->shared->m);
        d->shared->stop = true;
    }
    d->shared->cv.notify_all();
    d->shared = std::make_shared<MidiShared>();
    d->started = false;
    d->open = false;
    d->playing = false;
}

void MidiStream::Finish() {
    if (!d->playing) return;
    d->playing = false;
    if (d->endTold) return;
    d->endTold = true;
    QString failure;
    {
        std::lock_guard<std::mutex> lock(d->shared->m);
        failure = d->shared->failure;
    }
    if (failure.isEmpty()) emit Ended();
    else emit Failed(failure);
}

int64_t MidiStream::Take(char* data, int64_t maxBytes) {
    MidiShared& sh = *d->shared;
    int64_t n = 0;
    {
        std::lock_guard<std::mutex> lock(sh.m);
        const int64_t available = int64_t(sh.Available());
        if (available == 0 && sh.rendered) return -1;
        n = std::min(available, maxBytes - maxBytes % kFrameBytes);
        if (n > 0) std::memcpy(data, sh.buffer.data() + sh.head, size_t(n));
        sh.head += size_t(n);
    }
    sh.cv.notify_all();
    return n;
}
