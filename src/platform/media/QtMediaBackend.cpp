// The real back end: sound and video through Qt Multimedia, MIDI streamed from
// the synthesizer (MidiStream), recording from the default microphone into memory
// and saved as a 16-bit WAV file. A play ends when the sound has played to its
// end: an end reported before the sound's length has passed is held back until then.
#include "platform/media/MediaBackend.h"
#include "platform/RegularFile.h"
#include "platform/media/MidiStream.h"
#include "platform/media/WavFile.h"

#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSource>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <algorithm>

namespace {
constexpr int kLoadTimeoutMs = 10000;
constexpr int kRecordRate = 22050;
// An end reported this much before the sound's length has passed is taken as it comes.
constexpr qint64 kEndSlackMs = 20;

class QtMediaBackend final : public MediaBackend {
public:
    QtMediaBackend() {
        audio_.setParent(this);
        player_.setAudioOutput(&audio_);
        connect(&player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia) Finish();
        });
        connect(&player_, &QMediaPlayer::positionChanged, this, [this](qint64 pos) {
            if (playing_ && stopAt_ >= 0 && pos >= stopAt_) {
                player_.pause();
                Finish();
            }
        });
        connect(&player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& why) {
            if (!playing_) return;
            playing_ = false;
            emit PlayFailed(why);
        });
    }
    ~QtMediaBackend() override { Close(); }

    bool Open(const QString& fsPath, bool video, QWidget* display, QString* error) override {
        Close();
        headerMs_ = 0;
        open_ = true;
        if (fsPath.isEmpty()) return true;  // a new recording
        QString source = fsPath;
        const QString ext = QFileInfo(fsPath).suffix().toLower();
        if (ext == "mid" || ext == "midi") {
            // Streamed: the window does not wait for the synthesizer, no file is written.
            midi_ = std::make_unique<MidiStream>();
            connect(midi_.get(), &MidiStream::Ended, this, [this] {
                if (!playing_) return;
                playing_ = false;
                emit PlayEnded();
            });
            connect(midi_.get(), &MidiStream::Failed, this, [this](const QString& why) {
                if (!playing_) return;
                playing_ = false;
                emit PlayFailed(why);
            });
            if (!midi_->Open(fsPath, error)) {
                midi_.reset();
                return Fail(error, QString());
            }
            return true;
        } else if (ext == "wav" || ext == "tmp") {
            // Qt plays only files it recognises by name; a recording kept as ".tmp" is a WAV file.
            const WavInfo info = ReadWavInfo(fsPath);
            if (!info.valid) return Fail(error, QStringLiteral("not a WAV file"));
            headerMs_ = info.durationMs();
            if (ext == "tmp") {
                rendered_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/glossa-rec-XXXXXX.wav");
                QByteArray recording;
                if (!ReadRegularFile(fsPath, kMaxSoundFileSize, recording) || !rendered_->open() ||
                    rendered_->write(recording) < 0)
                    return Fail(error, rendered_->errorString());
                rendered_->close();
                source = rendered_->fileName();
            }
        }
        if (video && display) {
            videoWidget_ = new QVideoWidget(display);
            videoWidget_->setGeometry(display->rect());
            videoWidget_->show();
            player_.setVideoOutput(videoWidget_);
        }
        player_.setSource(QUrl::fromLocalFile(source));
        fresh_ = true;
        if (!WaitLoaded()) return Fail(error, player_.errorString().isEmpty() ? QStringLiteral("cannot be played")
                                                                              : player_.errorString());
        return true;
    }
    void Play(int32_t fromMs, int32_t toMs) override {
        ++generation_;
        playing_ = true;
        if (midi_) {
            midi_->Play();
            return;
        }
        if (fromMs >= 0) player_.setPosition(fromMs);
        stopAt_ = toMs;
        // A file just opened plays from its start; the player may still report the
        // place where the file before it ended.
        const qint64 start = fromMs >= 0 ? fromMs : (fresh_ ? 0 : player_.position());
        fresh_ = false;
        const qint64 length = std::max<qint64>(player_.duration(), headerMs_);
        const qint64 end = toMs >= 0 ? std::min<qint64>(toMs, length) : length;
        expectedMs_ = std::max<qint64>(0, end - start);
        clock_.start();
        player_.play();
    }
    void Stop() override {
        ++generation_;
        playing_ = false;
        if (midi_) midi_->Stop();
        else player_.pause();
    }
    void Close() override {
        ++generation_;
        playing_ = false;
        midi_.reset();
        if (source_) source_->stop();
        source_.reset();
        player_.stop();
        player_.setSource(QUrl());
        player_.setVideoOutput(static_cast<QObject*>(nullptr));
        delete videoWidget_;
        videoWidget_ = nullptr;
        rendered_.reset();
        open_ = false;
    }
    void Rewind() override {
        if (!recorded_.isEmpty() && player_.source().isEmpty()) return;
        player_.setPosition(0);
    }
    bool StartRecording(QString* error) override {
        const QAudioDevice input = QMediaDevices::defaultAudioInput();
        if (input.isNull()) return Fail(error, QStringLiteral("no microphone"));
        QAudioFormat format;
        format.setSampleRate(kRecordRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!input.isFormatSupported(format)) return Fail(error, QStringLiteral("recording format not supported"));
        recorded_.clear();
        source_ = std::make_unique<QAudioSource>(input, format);
        QIODevice* dev = source_->start();
        if (!dev) return Fail(error, QStringLiteral("the microphone cannot be opened"));
        connect(dev, &QIODevice::readyRead, this, [this, dev] { recorded_.append(dev->readAll()); });
        return true;
    }
    void StopRecording() override {
        if (!source_) return;
        source_->stop();
        source_.reset();
    }
    bool SaveRecording(const QString& fsPath, QString* error) override {
        StopRecording();
        if (!WriteWavFile(fsPath, recorded_, 1, kRecordRate, error)) return false;
        // The device stays open on the recording, so that it can be replayed.
        player_.setSource(QUrl::fromLocalFile(fsPath));
        WaitLoaded();
        return true;
    }
    bool IsOpen() const override { return open_; }
    bool IsPlaying() const override { return playing_; }
    bool IsRecording() const override { return source_ != nullptr; }
    int32_t LengthMs() const override {
        return midi_ ? midi_->LengthMs() : static_cast<int32_t>(player_.duration());
    }

private:
    // The player says the sound has ended. Some sinks say so while the sound is
    // still playing (or say it again for the play before): the end is told when
    // the sound's length has passed since the play began.
    void Finish() {
        if (!playing_) return;
        const qint64 left = expectedMs_ - clock_.elapsed();
        if (left > kEndSlackMs) {
            const quint64 generation = generation_;
            QTimer::singleShot(int(left), this, [this, generation] {
                if (generation != generation_ || !playing_) return;
                playing_ = false;
                emit PlayEnded();
            });
            return;
        }
        playing_ = false;
        emit PlayEnded();
    }

    static bool Fail(QString* error, const QString& why) {
        if (error && !why.isEmpty()) *error = why;
        return false;
    }
    bool WaitLoaded() {
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        auto done = [this] {
            const auto s = player_.mediaStatus();
            return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia ||
                   s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::EndOfMedia ||
                   player_.error() != QMediaPlayer::NoError;
        };
        auto c = connect(&player_, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
            if (done()) loop.quit();
        });
        auto e = connect(&player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        if (!done()) {
            guard.start(kLoadTimeoutMs);
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        }
        disconnect(c);
        disconnect(e);
        return player_.error() == QMediaPlayer::NoError && player_.mediaStatus() != QMediaPlayer::InvalidMedia &&
               player_.mediaStatus() != QMediaPlayer::LoadingMedia;
    }

    QMediaPlayer player_;
    QAudioOutput audio_;
    QVideoWidget* videoWidget_ = nullptr;
    std::unique_ptr<QTemporaryFile> rendered_;
    std::unique_ptr<QAudioSource> source_;
    QByteArray recorded_;
    bool open_ = false;
    bool playing_ = false;
    int32_t stopAt_ = -1;
    std::unique_ptr<MidiStream> midi_;
    QElapsedTimer clock_;     // since the play began
    qint64 expectedMs_ = 0;   // how long the play lasts
    quint64 generation_ = 0;  // raised by every play, stop and close: a held-back end of an older play is dropped
    bool fresh_ = false;      // opened and not played yet
    qint64 headerMs_ = 0;     // a WAV file's length by its header (the player's own may fall short)
};
}  // namespace

std::unique_ptr<MediaBackend> MakeQtMediaBackend() { return std::make_unique<QtMediaBackend>(); }
