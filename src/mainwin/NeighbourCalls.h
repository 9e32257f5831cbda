#pragma once
// The calls of the main window into subsystems that are built apart from it (the
// users, the colour scheme and help topics, the selection, the lessons, the media).
// Each is one line here, so that the main window's code reads as the sequences it
// carries out; where a subsystem is not part of this build yet, its call does
// nothing and its value is the empty one (listed in NeighbourCalls.cpp).
#include "selection/FilterCall.h"

#include <QString>
#include <cstdint>

class QWidget;
class VocBrowser;
struct Session;
struct UserRec;

// The user proposed at start (GetAutoUser); "" when the users folder has no user.
QString AutoUserName();
// True while a co-player signs in for the memory game.
bool CoPlayerMode();
// Resets the session's tester level (start and change of user).
void ResetSignInModes(Session& session);
// How the selection window was called last (an empty call when it does not exist).
FilterCall FilterWindowCall();
// Sets the help topic of the active window (0: by the active window).
void SetHelpTopicHook(int topic);
// Opens a vocabulary file of the file list (the browser's OpenVFile).
void OpenVFileHook(VocBrowser& browser, const QString& path, const QString& langFolder, const QString& name,
                   bool isPrivate);
// The trail of the child windows shown through the tracking (each name and "/").
QString OpenFormsTrail();
// Saves the signed-in user's record (SaveUser).
void SaveUserHook(Session& session);
// Shows the short information of the current topic on demand.
void ShowShortInfoHook();
// Plays signal sound n (1 the error signal).
void SoundHook(int n);
// Redraws the bookmark image for entry n.
void ShowBookmarkHook(int32_t n);
// Stops the background music (-3) or starts that of a training type.
void PlayMusicHook(int type);
// Closes the three media devices of the hidden holder window, waiting for each.
void CloseMediaDevicesHook();
// Deletes the work files of the user's Temp folder.
void DeleteTempFilesHook(UserRec& user);
// Empties the sign-in window's short-name box.
void ClearSignInNameHook();
