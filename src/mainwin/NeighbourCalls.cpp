#include "mainwin/NeighbourCalls.h"

#include "media/Sound.h"

// Calls whose subsystem is not part of this build do nothing here; the closing
// note of the main window lists them.

QString AutoUserName() { return QString(); }
bool CoPlayerMode() { return false; }
void ResetSignInModes() {}
QString FilterCaller() { return QString(); }
void SetTrainAvailHook(int) {}
void SetHelpTopicHook(int) {}
void OpenVFileHook(const QString&, const QString&, const QString&, bool) {}
QString OpenFormsTrail() { return QString(); }
void SaveUserHook() {}
bool ShowHelpHook(int) { return false; }
void ShowShortInfoHook() {}
void SoundHook(int n) { Sound(int16_t(n)); }
void ShowBookmarkHook(int32_t) {}
void PlayMusicHook(int) {}
void CloseMediaDevicesHook() {}
void DeleteTempFilesHook() {}
void ClearSignInNameHook() {}
