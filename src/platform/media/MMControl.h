#pragma once
// A multimedia device with the commands and results the program's media code is
// written against: properties set before a command ("open", "play", "close",
// "stop", "record", "save", "prev", in any case), Notify and Wait for the next
// command only, Mode 526 while playing, and the Done event with code 1 when a
// play sent with Notify has reached its end. Failures raise a RunTimeError.
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class MediaBackend;
class QWidget;

constexpr int32_t kMciModeNotOpen = 524;
constexpr int32_t kMciModeStop = 525;
constexpr int32_t kMciModePlay = 526;
constexpr int32_t kMciModeRecord = 527;

// Done codes: played to the end, replaced by another command, stopped or closed.
constexpr int16_t kMciNotifySuccessful = 1;
constexpr int16_t kMciNotifySuperseded = 2;
constexpr int16_t kMciNotifyAborted = 4;

class MMControl : public QObject {
    Q_OBJECT
public:
    explicit MMControl(const QString& name, QObject* parent = nullptr);
    ~MMControl() override;

    QString DeviceType;  // "WaveAudio", "AviVideo" or "" (chosen from the file)
    QString FileName;
    bool Notify = false;  // for the next command only
    bool Wait = false;    // for the next command only
    bool Shareable = false;
    int16_t TimeFormat = 0;  // 0 milliseconds
    int32_t From = -1;       // part to play, for the next "play" only; -1 unset
    int32_t To = -1;
    int16_t RecordMode = 0;
    QWidget* hWndDisplay = nullptr;  // the box that shows a video

    void Command(const QString& command);
    int32_t Mode() const;
    int32_t Length() const;

signals:
    void Done(int16_t notifyCode);

private:
    void Open();
    void Play();
    void Close();
    void EndPending(int16_t code);
    void WaitForEnd();
    void OnPlayEnded();
    void OnPlayFailed(const QString& reason);

    std::unique_ptr<MediaBackend> backend_;
    bool backendSilent_ = false;  // the back end above is the silent one
    bool notifyPending_ = false;
    bool waiting_ = false;
    QString waitFailure_;
};

namespace MediaSeam {
// Devices opened from now on use the silent back end (tests) or the real one.
void SetSilentDevices(bool on);
// True when GLOSSA_SILENT_MEDIA=1 is set in the environment: every device is silent,
// whatever SetSilentDevices says. The sanitizer run sets it, because under the
// address sanitizer the start of the sound system (GStreamer) does not return.
bool SilentByEnvironment();
bool SilentDevices();
// The silent devices behave as on a machine without a microphone: recording fails.
void SetNoMicrophone(bool on);
bool NoMicrophone();
}  // namespace MediaSeam
