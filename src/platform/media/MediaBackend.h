#pragma once
// What a multimedia device needs of a sound and video back end: open one file,
// play it or a part of it, stop, rewind, record from the microphone and save the
// recording. Two back ends exist: the real one over Qt Multimedia (MIDI rendered
// through the synthesizer first) and a silent one for tests that plays nothing
// but keeps the timing: a file plays exactly as long as it lasts.
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

class MediaBackend : public QObject {
    Q_OBJECT
public:
    // Opens a file (closing what was open); video is shown in display when given.
    // False with a reason when the file cannot be played.
    virtual bool Open(const QString& fsPath, bool video, QWidget* display, QString* error) = 0;
    // Plays from fromMs (negative: from the current place) to toMs (negative: the end).
    virtual void Play(int32_t fromMs, int32_t toMs) = 0;
    virtual void Stop() = 0;
    virtual void Close() = 0;
    virtual void Rewind() = 0;
    virtual bool StartRecording(QString* error) = 0;
    virtual void StopRecording() = 0;
    virtual bool SaveRecording(const QString& fsPath, QString* error) = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual bool IsRecording() const = 0;
    virtual int32_t LengthMs() const = 0;

signals:
    // The file (or the part asked for) has played to its end.
    void PlayEnded();
    // Playing stopped because of an error.
    void PlayFailed(const QString& reason);
};

std::unique_ptr<MediaBackend> MakeQtMediaBackend();
std::unique_ptr<MediaBackend> MakeSilentMediaBackend();
