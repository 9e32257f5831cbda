#include "mainwin/NeighbourCalls.h"

#include "core/FormTracking.h"
#include "core/HelpTopics.h"
#include "core/Housekeeping.h"
#include "core/ShortInfo.h"
#include "media/Sound.h"
#include "users/SignIn.h"
#include "users/UserFile.h"
#include "users/frmAskUser.h"

#include <QLineEdit>

// Calls whose subsystem is not part of this build yet do nothing here: the
// selection window's caller, the training-type panel, the file browser's opening
// of a file, the bookmark image, the music and the media devices.

QString AutoUserName() { return GetAutoUser(); }
bool CoPlayerMode() { return gCoPlayerMode; }
void ResetSignInModes() {
    gTesterLevel = 0;
    gCoPlayerMode = false;
}
QString FilterCaller() { return QString(); }
void SetTrainAvailHook(int) {}
void SetHelpTopicHook(int topic) { SetHelpTopic(topic); }
void OpenVFileHook(const QString&, const QString&, const QString&, bool) {}
QString OpenFormsTrail() { return gOpenForms; }
void SaveUserHook() { SaveUser(gUser); }
void ShowShortInfoHook() { ShowShortInfo(false); }
void SoundHook(int n) { Sound(int16_t(n)); }
void ShowBookmarkHook(int32_t) {}
void PlayMusicHook(int) {}
void CloseMediaDevicesHook() {}
void DeleteTempFilesHook() { DeleteTempFiles(); }
void ClearSignInNameHook() {
    if (frmAskUser::Exists()) frmAskUser::Default().txtUser->clear();
}
