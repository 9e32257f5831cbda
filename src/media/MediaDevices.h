#pragma once
// The small sound services of the whole program, all on the devices of the hidden
// holder window: the device type of a file, playing a sound file, recording from
// the microphone, the gong at the end of a learning break, and the two remnants
// of a speech recognizer (its language codes and a procedure that does nothing).
// The signal sounds are in Sound.h.
#include <QString>
#include <cstdint>

class MMControl;

// "WaveAudio" for the extensions wav and tmp (any case), "" for everything else.
QString GetMciDevType(const QString& path);
// Plays a sound file on mmcMed: the whole file when from is negative (returns at
// once), else the part from..to in milliseconds (returns when it has played).
void PlayWave(const QString& path, int32_t from, int32_t to);
// Starts recording into path on mmcMed (an existing file is deleted first). False,
// with the device closed and the reason in why, when no recording could start (no
// microphone, for instance).
bool StartRecord(const QString& path, QString* why = nullptr);
// Stops the recording and saves it as path; the device stays open on it.
void StopRecord(const QString& path);
// Plays a gong of the sound folder on the device and returns when it has played;
// beeps when there is none.
void PlayGong(MMControl& device);
// The gong files that can be chosen: "Gong*.*" of an audio type, at most 100.
QStringList GongCandidates();
// Speech-recognizer language code to its list position; -1 for any other code.
int16_t HapiLangIdx(const QString& code);
void HapiNoOp(const QString& text);
