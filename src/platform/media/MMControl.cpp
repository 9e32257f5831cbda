#include "platform/media/MMControl.h"

#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/media/MediaBackend.h"
#include "platform/media/SoundThread.h"

#include <QEventLoop>
#include <QtGlobal>
#include <QFileInfo>
#include <QMetaObject>

namespace {
bool gSilent = false;
}

namespace MediaSeam {
void SetSilentDevices(bool on) { gSilent = on; }
bool SilentByEnvironment() {
    static const bool on = qEnvironmentVariableIntValue("GLOSSA_SILENT_MEDIA") != 0;
    return on;
}
bool SilentDevices() { return gSilent || SilentByEnvironment(); }
namespace {
bool gNoMicrophone = false;
}
void SetNoMicrophone(bool on) { gNoMicrophone = on; }
bool NoMicrophone() { return gNoMicrophone; }
}  // namespace MediaSeam

MMControl::MMControl(const QString& name, QObject* parent) : QObject(parent) { setObjectName(name); }

MMControl::~MMControl() = default;

int32_t MMControl::Mode() const {
    if (!backend_ || !backend_->IsOpen()) return kMciModeNotOpen;
    if (backend_->IsRecording()) return kMciModeRecord;
    return backend_->IsPlaying() ? kMciModePlay : kMciModeStop;
}

int32_t MMControl::Length() const { return backend_ && backend_->IsOpen() ? backend_->LengthMs() : 0; }

void MMControl::Command(const QString& command) {
    const QString cmd = command.trimmed().toLower();
    const bool wait = Wait;
    const bool notify = Notify;
    // Notify and Wait hold for this one command.
    Notify = false;
    Wait = false;
    if (cmd == "open") {
        Open();
    } else if (cmd == "play") {
        EndPending(kMciNotifySuperseded);
        Play();
        notifyPending_ = notify;
        if (wait) WaitForEnd();
    } else if (cmd == "close") {
        Close();
    } else if (cmd == "stop") {
        if (backend_ && backend_->IsRecording()) backend_->StopRecording();
        if (backend_ && backend_->IsPlaying()) backend_->Stop();
        EndPending(kMciNotifyAborted);
    } else if (cmd == "prev") {
        if (!backend_ || !backend_->IsOpen()) RaiseError(errDeviceUnavailable, objectName());
        backend_->Rewind();
    } else if (cmd == "record") {
        if (!backend_ || !backend_->IsOpen()) RaiseError(errDeviceUnavailable, objectName());
        EndPending(kMciNotifySuperseded);
        QString why;
        if (!backend_->StartRecording(&why)) RaiseError(errDeviceUnavailable, why);
        notifyPending_ = notify;
    } else if (cmd == "save") {
        if (!backend_ || !backend_->IsOpen()) RaiseError(errDeviceUnavailable, objectName());
        QString why;
        if (!backend_->SaveRecording(ToFsPath(FileName), &why)) RaiseError(errDeviceIO, why);
    } else {
        RaiseError(errInvalidProcCall, command);
    }
}

void MMControl::Open() {
    Close();
    // The back end follows the silent switch as it stands at this opening.
    const bool silent = MediaSeam::SilentDevices();
    if (backend_ && backendSilent_ != silent) backend_.reset();
    if (!backend_) {
        backendSilent_ = silent;
        backend_ = silent ? MakeSilentMediaBackend() : MakeQtMediaBackend();
        connect(backend_.get(), &MediaBackend::PlayEnded, this, &MMControl::OnPlayEnded);
        connect(backend_.get(), &MediaBackend::PlayFailed, this, &MMControl::OnPlayFailed);
    }
    const QString path = ToFsPath(FileName);
    const bool recording = DeviceType.compare("WaveAudio", Qt::CaseInsensitive) == 0 && !QFileInfo(path).exists();
    if (!recording && !QFileInfo(path).isFile()) RaiseError(errFileNotFound, FileName);
    QString why;
    const bool video = DeviceType.compare("AviVideo", Qt::CaseInsensitive) == 0;
    if (!backend_->Open(recording ? QString() : path, video, hWndDisplay, &why)) {
        // A sound system that does not answer is a missing device, not a bad file.
        if (why == QLatin1String(kSoundSystemSilent)) RaiseError(errDeviceUnavailable, why);
        RaiseError(errDeviceIO, why.isEmpty() ? FileName : why);
    }
}

void MMControl::Play() {
    if (!backend_ || !backend_->IsOpen()) RaiseError(errDeviceUnavailable, objectName());
    const int32_t from = From;
    const int32_t to = To;
    From = -1;
    To = -1;
    waitFailure_.clear();
    backend_->Play(from, to);
}

void MMControl::Close() {
    if (!backend_) return;
    backend_->Close();
    EndPending(kMciNotifyAborted);
}

// A play sent with Notify that is cut off tells its end with the given code; the
// event arrives through the event loop, as every device event does.
void MMControl::EndPending(int16_t code) {
    if (!notifyPending_) return;
    notifyPending_ = false;
    QMetaObject::invokeMethod(
        this, [this, code] { emit Done(code); }, Qt::QueuedConnection);
}

// Returns when the play has ended; only device and timer events are handled
// meanwhile, so the user cannot start anything else.
void MMControl::WaitForEnd() {
    if (!backend_ || !backend_->IsPlaying()) return;
    QEventLoop loop;
    waiting_ = true;
    auto stop = connect(backend_.get(), &MediaBackend::PlayEnded, &loop, &QEventLoop::quit);
    auto fail = connect(backend_.get(), &MediaBackend::PlayFailed, &loop, &QEventLoop::quit);
    if (backend_->IsPlaying()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    disconnect(stop);
    disconnect(fail);
    waiting_ = false;
    if (!waitFailure_.isEmpty()) RaiseError(errDeviceIO, waitFailure_);
}

void MMControl::OnPlayEnded() {
    if (!notifyPending_) return;
    notifyPending_ = false;
    emit Done(kMciNotifySuccessful);
}

void MMControl::OnPlayFailed(const QString& reason) {
    waitFailure_ = reason;
    EndPending(kMciNotifyAborted);
}
