#include "platform/media/SoundThread.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QTimer>
#include <QMediaPlayer>
#include <QThread>
#include <QUrl>
#include <QVideoSink>

namespace {
// Threads left behind hanging before sounds are given up for the session.
constexpr int kMaxHanging = 2;
constexpr int kLoadTimeoutMs = 10000;
std::atomic<int> gHanging{0};
std::atomic<int> gLoadStall{0};
}  // namespace

namespace MediaSeam {
void SetSoundLoadStall(int ms) { gLoadStall = ms; }
void ResetHangingSoundThreads() { gHanging = 0; }
}  // namespace MediaSeam

const char* const kSoundSystemSilent = "the sound system does not answer";

int HangingSoundThreads() { return gHanging; }

SoundWorker::~SoundWorker() {
    delete player_;
    delete audio_;
}

void SoundWorker::Ensure() {
    if (player_) return;
    audio_ = new QAudioOutput;
    player_ = new QMediaPlayer;
    player_->setAudioOutput(audio_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia && playing_) {
            playing_ = false;
            emit Ended(ticket_);
        }
    });
    connect(player_, &QMediaPlayer::positionChanged, this, [this](qint64 pos) {
        if (playing_ && stopAt_ >= 0 && pos >= stopAt_) {
            playing_ = false;
            player_->pause();
            emit Ended(ticket_);
        }
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& why) {
        playing_ = false;
        emit Failed(ticket_, why.isEmpty() ? QStringLiteral("cannot be played") : why);
    });
}

void SoundWorker::Load(quint64 ticket, const QString& fsPath, bool video) {
    if (retired) return;
    if (const int stall = gLoadStall) QThread::msleep(stall);
    if (retired) return;
    Ensure();
    ticket_ = ticket;
    playing_ = false;
    player_->stop();
    if (video && !sink_) {
        sink_ = new QVideoSink(this);
        connect(sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            bool tell = false;
            {
                std::lock_guard<std::mutex> lock(frameLock_);
                frame_ = frame;
                tell = !framePending_;
                framePending_ = true;
            }
            if (tell && !retired) emit FrameReady(ticket_);
        });
    }
    player_->setVideoOutput(video ? sink_ : nullptr);
    player_->setSource(QUrl::fromLocalFile(fsPath));
    WaitLoaded();
    const auto s = player_->mediaStatus();
    const bool failed =
        player_->error() != QMediaPlayer::NoError || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::LoadingMedia;
    emit Loaded(ticket, !failed, player_->duration(), failed ? player_->errorString() : QString());
    emit Answered();
}

void SoundWorker::Play(quint64 ticket, qint64 fromMs, qint64 toMs) {
    if (retired || !player_ || ticket != ticket_) {
        emit Answered();
        return;
    }
    if (fromMs >= 0) player_->setPosition(fromMs);
    stopAt_ = toMs;
    playing_ = true;
    player_->play();
    emit Answered();
}

void SoundWorker::Pause() {
    if (!retired && player_) {
        playing_ = false;
        player_->pause();
    }
    emit Answered();
}

void SoundWorker::Unload() {
    if (!retired && player_) {
        playing_ = false;
        player_->stop();
        player_->setSource(QUrl());
        player_->setVideoOutput(static_cast<QObject*>(nullptr));
    }
    {
        std::lock_guard<std::mutex> lock(frameLock_);
        frame_ = QVideoFrame();
        framePending_ = false;
    }
    emit Answered();
}

QVideoFrame SoundWorker::TakeFrame() {
    std::lock_guard<std::mutex> lock(frameLock_);
    framePending_ = false;
    QVideoFrame frame = frame_;
    frame_ = QVideoFrame();
    return frame;
}

void SoundWorker::Rewind() {
    if (!retired && player_) player_->setPosition(0);
    emit Answered();
}

// Waiting here holds only the sound thread.
void SoundWorker::WaitLoaded() {
    auto done = [this] {
        const auto s = player_->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia || s == QMediaPlayer::BufferedMedia ||
               s == QMediaPlayer::EndOfMedia || player_->error() != QMediaPlayer::NoError;
    };
    if (done()) return;
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    auto c = connect(player_, &QMediaPlayer::mediaStatusChanged, &loop, [&] {
        if (done()) loop.quit();
    });
    auto e = connect(player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    guard.start(kLoadTimeoutMs);
    loop.exec();
    disconnect(c);
    disconnect(e);
}

SoundWorker* StartSoundWorker() {
    if (gHanging >= kMaxHanging) return nullptr;
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("sound"));
    auto* worker = new SoundWorker;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
    return worker;
}

void RetireSoundWorker(SoundWorker* worker, bool hanging) {
    if (!worker) return;
    worker->retired = true;
    if (hanging) ++gHanging;
    // The player is deleted in its own thread; the thread ends once the calls
    // before this one have returned.
    QMetaObject::invokeMethod(
        worker,
        [worker] {
            worker->disconnect();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
}
