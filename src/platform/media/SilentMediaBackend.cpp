// The silent back end: nothing is played or recorded, but a file plays exactly as
// long as it lasts (WAV files by their header, MIDI files are checked and play a
// short fixed time, other files likewise), so the timing seen by the program is
// the one of the real devices.
#include "platform/media/MMControl.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/WavFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <fluidsynth.h>

namespace {
constexpr int32_t kOtherFileMs = 200;
constexpr int32_t kRecordRate = 11025;

class SilentMediaBackend final : public MediaBackend {
public:
    SilentMediaBackend() {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] {
            position_ = end_;
            emit PlayEnded();
        });
    }

    bool Open(const QString& fsPath, bool, QWidget*, QString* error) override {
        Close();
        if (fsPath.isEmpty()) {  // a new recording
            open_ = true;
            length_ = 0;
            return true;
        }
        const QString ext = QFileInfo(fsPath).suffix().toLower();
        if (ext == "wav" || ext == "tmp") {
            const WavInfo info = ReadWavInfo(fsPath);
            if (!info.valid) {
                if (error) *error = QStringLiteral("not a WAV file");
                return false;
            }
            length_ = info.durationMs();
        } else if (ext == "mid" || ext == "midi") {
            if (!fluid_is_midifile(QFile::encodeName(fsPath).constData())) {
                if (error) *error = QStringLiteral("not a MIDI file");
                return false;
            }
            length_ = kOtherFileMs;
        } else {
            length_ = kOtherFileMs;
        }
        open_ = true;
        position_ = 0;
        return true;
    }
    void Play(int32_t fromMs, int32_t toMs) override {
        if (fromMs >= 0) position_ = std::min(fromMs, length_);
        end_ = toMs >= 0 ? std::clamp(toMs, position_, length_) : length_;
        timer_.start(end_ - position_);
    }
    void Stop() override { timer_.stop(); }
    void Close() override {
        timer_.stop();
        recording_ = false;
        open_ = false;
        length_ = 0;
        position_ = 0;
    }
    void Rewind() override { position_ = 0; }
    bool StartRecording(QString* error) override {
        if (MediaSeam::NoMicrophone()) {
            if (error) *error = QStringLiteral("no microphone");
            return false;
        }
        recording_ = true;
        clock_.start();
        return true;
    }
    void StopRecording() override {
        if (!recording_) return;
        recording_ = false;
        length_ = static_cast<int32_t>(clock_.elapsed());
    }
    bool SaveRecording(const QString& fsPath, QString* error) override {
        StopRecording();
        const QByteArray silence(static_cast<qsizetype>(int64_t(length_) * kRecordRate / 1000) * 2, '\0');
        return WriteWavFile(fsPath, silence, 1, kRecordRate, error);
    }
    bool IsOpen() const override { return open_; }
    bool IsPlaying() const override { return timer_.isActive(); }
    bool IsRecording() const override { return recording_; }
    int32_t LengthMs() const override { return length_; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    bool open_ = false;
    bool recording_ = false;
    int32_t length_ = 0;
    int32_t position_ = 0;
    int32_t end_ = 0;
};
}  // namespace

std::unique_ptr<MediaBackend> MakeSilentMediaBackend() { return std::make_unique<SilentMediaBackend>(); }
