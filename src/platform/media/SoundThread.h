#pragma once
// Sounds and films played in a thread of their own. Opening a file in the sound
// system can take long or not return at all (a decoder that waits, a sound server that does
// not answer); the window thread only posts its wishes to this thread and hears
// back through queued signals, so no window ever waits for the sound system.
#include <QObject>
#include <QString>
#include <QVideoFrame>

#include <atomic>
#include <mutex>

class QAudioOutput;
class QMediaPlayer;
class QThread;
class QVideoSink;

// Lives in the sound thread. Every request ends with Answered, so that the window
// side can tell a thread that hangs in the sound system from one that is busy.
class SoundWorker : public QObject {
    Q_OBJECT
public:
    ~SoundWorker() override;
    // Opens a sound, or with video a film whose pictures are handed on by
    // FrameReady.
    void Load(quint64 ticket, const QString& fsPath, bool video = false);
    // The newest picture of the film (called from the window thread): only the
    // newest is kept, so pictures never pile up while the window is busy.
    QVideoFrame TakeFrame();
    void Play(quint64 ticket, qint64 fromMs, qint64 toMs);
    void Pause();
    void Unload();
    void Rewind();
    // A retired worker does nothing more: a request still queued behind a call
    // that hung must not start an old sound when that call returns at last.
    std::atomic<bool> retired{false};

signals:
    void Loaded(quint64 ticket, bool ok, qint64 durationMs, const QString& why);
    void Ended(quint64 ticket);
    void Failed(quint64 ticket, const QString& why);
    void Answered();
    // A new picture of the film waits in TakeFrame (told once until it is taken).
    void FrameReady(quint64 ticket);

private:
    void Ensure();
    void WaitLoaded();
    QMediaPlayer* player_ = nullptr;
    QAudioOutput* audio_ = nullptr;
    QVideoSink* sink_ = nullptr;
    std::mutex frameLock_;
    QVideoFrame frame_;
    bool framePending_ = false;
    quint64 ticket_ = 0;
    qint64 stopAt_ = -1;
    bool playing_ = false;
};

// Starts a sound thread with its worker; nullptr once too many threads were left
// behind hanging, because then the sound system as a whole does not answer.
SoundWorker* StartSoundWorker();
// Leaves a worker behind: it is retired, its thread ends when its call returns,
// and both are deleted then (never while the call hangs).
void RetireSoundWorker(SoundWorker* worker, bool hanging);
// The reason a sound is not opened once the sound system does not answer.
extern const char* const kSoundSystemSilent;
// How many threads were left behind hanging in this session.
int HangingSoundThreads();

namespace MediaSeam {
// Tests only: every loading in a sound thread waits this long first, as a sound
// system that does not answer would.
void SetSoundLoadStall(int ms);
// Tests only: forget the threads left behind, so that sounds are played again.
void ResetHangingSoundThreads();
}  // namespace MediaSeam
