// The real back end: sound and video through Qt Multimedia, MIDI streamed from
// the synthesizer (MidiStream), recording from the default microphone into memory
// and saved as a 16-bit WAV file. A play ends when the sound has played to its
// end: an end reported before the sound's length has passed is held back until then.
// Sounds and films open and play in a sound thread (SoundThread): the window never
// waits for the sound system, and a play whose end is never told ends a little
// after the sound's length.
#include "platform/media/MediaBackend.h"
#include "platform/RegularFile.h"
#include "platform/media/MidiStream.h"
#include "platform/media/SoundThread.h"
#include "platform/media/WavFile.h"
#include "platform/WorkFileHold.h"
#include "platform/WorkFileName.h"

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
#include <QVideoSink>
#include <QVideoWidget>

#include <algorithm>

namespace {
constexpr int kRecordRate = 22050;
// An end reported this much before the sound's length has passed is taken as it comes.
constexpr qint64 kEndSlackMs = 20;
// A sound thread that has not answered a request for this long hangs in the sound
// system: it is left behind and the next sound gets a new one.
constexpr qint64 kHangingMs = 2000;
// How long the window waits for a sound whose length its header does not tell
// (the page keeps being drawn meanwhile).
constexpr int kLengthWaitMs = 1500;
// A play ends at the latest this long after the sound's length has passed.
constexpr int kEndGraceMs = 1500;
// ... and one of unknown length after this long.
constexpr int kUnknownLengthMs = 30000;
// A film the sound thread has not opened after this long is not played.
constexpr int kVideoLoadMs = 5000;

class QtMediaBackend final : public MediaBackend {
public:
    QtMediaBackend() {
        audio_.setParent(this);
        endGuard_.setSingleShot(true);
        connect(&endGuard_, &QTimer::timeout, this, [this] { OnGuardEnd(); });
        loadGuard_.setSingleShot(true);
        connect(&loadGuard_, &QTimer::timeout, this, [this] { OnLoadGuard(); });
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
    ~QtMediaBackend() override {
        Close();
        RetireWorker(false);
    }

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
                renderedHold_.reset();
                rendered_ = std::make_unique<QTemporaryFile>(PlayCopyTemplate(QDir::tempPath()));
                QByteArray recording;
                if (!ReadRegularFile(fsPath, kMaxSoundFileSize, recording) || !rendered_->open())
                    return Fail(error, rendered_->errorString());
                // Held from its making on while it plays: the start of another
                // instance clears only copies that nobody holds.
                renderedHold_ = std::make_unique<WorkFileHold>(*rendered_);
                if (rendered_->write(recording) < 0) return Fail(error, rendered_->errorString());
                rendered_->close();
                source = rendered_->fileName();
            }
        }
        if (!video) return OpenSound(source, error);
        return OpenVideo(source, display, error);
    }
    void Play(int32_t fromMs, int32_t toMs) override {
        ++generation_;
        playing_ = true;
        if (midi_) {
            midi_->Play();
            return;
        }
        if (remote_) {
            PlaySound(fromMs, toMs);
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
        else if (remote_) Post([](SoundWorker* w) { w->Pause(); });
        else player_.pause();
    }
    void Close() override {
        ++generation_;
        playing_ = false;
        midi_.reset();
        if (remote_) Post([](SoundWorker* w) { w->Unload(); });
        remote_ = false;
        ++ticket_;
        endGuard_.stop();
        loadGuard_.stop();
        if (source_) source_->stop();
        source_.reset();
        player_.stop();
        player_.setSource(QUrl());
        player_.setVideoOutput(static_cast<QObject*>(nullptr));
        delete videoWidget_;
        videoWidget_ = nullptr;
        renderedHold_.reset();
        rendered_.reset();
        open_ = false;
    }
    void Rewind() override {
        if (remote_) Post([](SoundWorker* w) { w->Rewind(); });
        else if (!player_.source().isEmpty()) player_.setPosition(0);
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
        headerMs_ = ReadWavInfo(fsPath).durationMs();
        OpenSound(fsPath, nullptr);
        return true;
    }
    bool IsOpen() const override { return open_; }
    bool IsPlaying() const override { return playing_; }
    bool IsRecording() const override { return source_ != nullptr; }
    int32_t LengthMs() const override {
        if (midi_) return midi_->LengthMs();
        if (remote_) return static_cast<int32_t>(std::max<qint64>(soundMs_, headerMs_));
        return static_cast<int32_t>(player_.duration());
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

    // Sounds: the file is handed to the sound thread. A WAV file's length is known
    // from its header and the device is open at once; of other files the window
    // waits a short time for the length, drawing on meanwhile.
    bool OpenSound(const QString& source, QString* error) {
        if (!OpenRemote(source, false, error)) return false;
        if (headerMs_ > 0) return true;
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        guard.start(kLengthWaitMs);
        loadLoop_ = &loop;
        if (!loaded_) loop.exec(QEventLoop::ExcludeUserInputEvents);
        loadLoop_ = nullptr;
        if (!loadFailure_.isEmpty()) {
            Close();
            return Fail(error, loadFailure_);
        }
        if (!loaded_) {
            Close();
            return Fail(error, QString::fromLatin1(kSoundSystemSilent));
        }
        return true;
    }
    // Hands the file to the sound thread.
    bool OpenRemote(const QString& source, bool video, QString* error) {
        if (!EnsureWorker()) {
            open_ = false;
            return Fail(error, QString::fromLatin1(kSoundSystemSilent));
        }
        remote_ = true;
        fresh_ = true;
        soundMs_ = 0;
        loadFailure_.clear();
        loaded_ = false;
        const quint64 ticket = ++ticket_;
        Post([ticket, source, video](SoundWorker* w) { w->Load(ticket, source, video); });
        return true;
    }
    // Films open and play in the sound thread as sounds do, and the window does not
    // wait for the opening at all: the thread hands over each new picture, which is
    // shown in a video widget of the display box. A film the thread has not opened
    // within kVideoLoadMs is given up as the sound system not answering.
    bool OpenVideo(const QString& source, QWidget* display, QString* error) {
        if (!OpenRemote(source, true, error)) return false;
        if (display) {
            videoWidget_ = new QVideoWidget(display);
            videoWidget_->setGeometry(display->rect());
            videoWidget_->show();
        }
        loadGuard_.start(kVideoLoadMs);
        return true;
    }
    void OnLoadGuard() {
        if (remote_ && !loaded_) SoundFailed(QString::fromLatin1(kSoundSystemSilent));
    }
    void PlaySound(int32_t fromMs, int32_t toMs) {
        // A file just opened plays from its start.
        const qint64 start = fromMs >= 0 ? fromMs : (fresh_ ? 0 : -1);
        fresh_ = false;
        const qint64 length = std::max<qint64>(soundMs_, headerMs_);
        const qint64 end = toMs >= 0 && length > 0 ? std::min<qint64>(toMs, length) : (toMs >= 0 ? toMs : length);
        expectedMs_ = std::max<qint64>(0, end - std::max<qint64>(start, 0));
        clock_.start();
        const quint64 ticket = ticket_;
        const quint64 generation = generation_;
        if (!loadFailure_.isEmpty()) {
            const QString why = loadFailure_;
            QTimer::singleShot(0, this, [this, generation, why] {
                if (generation != generation_ || !playing_) return;
                playing_ = false;
                emit PlayFailed(why);
            });
            return;
        }
        Post([ticket, start, toMs](SoundWorker* w) { w->Play(ticket, start, toMs); });
        // The end of a play is told even when the sound thread never tells it.
        playTo_ = toMs;
        playFrom_ = std::max<qint64>(start, 0);
        endGuard_.start(int(std::min<qint64>(length > 0 ? expectedMs_ + kEndGraceMs : kUnknownLengthMs, INT32_MAX)));
    }
    // A film's length arrives after its play began: the play ends by it.
    void RestartEndGuard() {
        const qint64 end = playTo_ >= 0 ? std::min<qint64>(playTo_, soundMs_) : soundMs_;
        expectedMs_ = std::max<qint64>(0, end - playFrom_);
        const qint64 left = std::max<qint64>(0, expectedMs_ - clock_.elapsed());
        endGuard_.start(int(std::min<qint64>(left + kEndGraceMs, INT32_MAX)));
    }
    void OnGuardEnd() {
        if (!playing_) return;
        playing_ = false;
        emit PlayEnded();
    }
    // Hands a request to the sound thread. A thread that has left a request
    // unanswered too long is left behind first.
    template <typename F>
    void Post(F request) {
        if (!worker_) return;
        if (unanswered_ > 0 && busyClock_.elapsed() > kHangingMs) {
            RetireWorker(true);
            if (!EnsureWorker()) return;
        }
        if (unanswered_++ == 0) busyClock_.start();
        SoundWorker* w = worker_;
        QMetaObject::invokeMethod(
            w, [w, request] { request(w); }, Qt::QueuedConnection);
    }
    bool EnsureWorker() {
        if (worker_ && unanswered_ > 0 && busyClock_.elapsed() > kHangingMs) RetireWorker(true);
        if (worker_) return true;
        worker_ = StartSoundWorker();
        if (!worker_) return false;
        unanswered_ = 0;
        connect(worker_, &SoundWorker::Answered, this, [this] {
            if (unanswered_ > 0 && --unanswered_ > 0) busyClock_.start();
        });
        connect(worker_, &SoundWorker::Loaded, this, [this](quint64 ticket, bool ok, qint64 ms, const QString& why) {
            if (ticket != ticket_) return;
            loaded_ = true;
            loadGuard_.stop();
            const bool lengthLearned = soundMs_ <= 0 && headerMs_ <= 0 && ms > 0;
            soundMs_ = ms;
            if (!ok) SoundFailed(why.isEmpty() ? QStringLiteral("cannot be played") : why);
            else if (playing_ && lengthLearned) RestartEndGuard();
            if (loadLoop_) loadLoop_->quit();
        });
        SoundWorker* w = worker_;
        connect(worker_, &SoundWorker::FrameReady, this, [this, w](quint64 ticket) {
            if (w != worker_ || ticket != ticket_) return;
            const QVideoFrame frame = w->TakeFrame();
            if (videoWidget_ && frame.isValid()) videoWidget_->videoSink()->setVideoFrame(frame);
        });
        connect(worker_, &SoundWorker::Ended, this, [this](quint64 ticket) {
            if (ticket == ticket_) Finish();
        });
        connect(worker_, &SoundWorker::Failed, this, [this](quint64 ticket, const QString& why) {
            if (ticket == ticket_) SoundFailed(why);
        });
        return true;
    }
    void SoundFailed(const QString& why) {
        loadFailure_ = why;
        if (!playing_) return;
        playing_ = false;
        endGuard_.stop();
        emit PlayFailed(why);
    }
    void RetireWorker(bool hanging) {
        if (!worker_) return;
        disconnect(worker_, nullptr, this, nullptr);
        if (!hanging) {
            SoundWorker* w = worker_;
            QMetaObject::invokeMethod(
                w, [w] { w->Unload(); }, Qt::QueuedConnection);
        }
        RetireSoundWorker(worker_, hanging);
        worker_ = nullptr;
        unanswered_ = 0;
    }

    static bool Fail(QString* error, const QString& why) {
        if (error && !why.isEmpty()) *error = why;
        return false;
    }
    SoundWorker* worker_ = nullptr;  // the sound thread's player, made at the first sound
    bool remote_ = false;            // the open file is a sound in the sound thread
    quint64 ticket_ = 0;             // the sound thread's answers about other files are dropped
    int unanswered_ = 0;             // requests the sound thread has not answered yet
    QElapsedTimer busyClock_;        // since the oldest of them
    bool loaded_ = false;
    QString loadFailure_;
    qint64 soundMs_ = 0;  // the length the sound thread found
    QTimer endGuard_;
    QTimer loadGuard_;     // a film not opened in time is given up
    qint64 playFrom_ = 0;  // where the play began and where it ends (negative: the end)
    qint64 playTo_ = -1;
    QEventLoop* loadLoop_ = nullptr;  // waiting for the length of a sound
    QMediaPlayer player_;
    QAudioOutput audio_;
    QVideoWidget* videoWidget_ = nullptr;
    std::unique_ptr<QTemporaryFile> rendered_;
    std::unique_ptr<WorkFileHold> renderedHold_;  // keeps rendered_ from the stale clean-up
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
