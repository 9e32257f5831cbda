#include "mainwin/NeighbourCalls.h"

#include "core/files/Housekeeping.h"
#include "core/settings/Session.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "mainwin/VocBrowser.h"
#include "media/Music.h"
#include "media/Sound.h"
#include "platform/media/MMControl.h"
#include "training/services/TrainCaption.h"
#include "users/UserFile.h"
#include "users/frmAskUser.h"
#include "selection/frmFilter.h"

#include <QLineEdit>

// Calls whose subsystem is not part of this build yet do nothing here: the
// selection window's caller and the bookmark image.

QString AutoUserName() { return GetAutoUser(); }
bool CoPlayerMode() { return frmAskUser::Exists() && frmAskUser::Default().CoPlayerSignIn(); }
void ResetSignInModes(Session& session) { session.TesterLevel = 0; }
FilterCall FilterWindowCall() { return frmFilter::Exists() ? frmFilter::Default().Call() : FilterCall{}; }
void SetHelpTopicHook(int topic) { SetHelpTopic(topic); }
void OpenVFileHook(VocBrowser& browser, const QString& path, const QString& langFolder, const QString& name,
                   bool isPrivate) {
    OpenVFile(browser, path, langFolder, name, isPrivate);
}
QString OpenFormsTrail() { return gOpenForms; }
void SaveUserHook(Session& session) { SaveUser(session.User, &session); }
void ShowShortInfoHook() { ShowShortInfo(false); }
void SoundHook(int n) { Sound(int16_t(n)); }
void ShowBookmarkHook(int32_t n) { ShowBookmark(n); }
void PlayMusicHook(int type) { PlayMusic(int16_t(type)); }
void CloseMediaDevicesHook() {
    // Each device closes what it has open and waits until it is closed.
    for (MMControl* device : {frmTest::Default().mmcMed, frmTest::Default().mmcAvi, frmTest::Default().mmcMid}) {
        device->Wait = true;
        device->Command("close");
    }
}
void DeleteTempFilesHook(UserRec& user) { DeleteTempFiles(user); }
void ClearSignInNameHook() {
    if (frmAskUser::Exists()) frmAskUser::Default().txtUser->clear();
}
