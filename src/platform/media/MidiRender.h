#pragma once
// MIDI files are played by rendering them once through the software synthesizer
// with the installed General MIDI sound font into a WAV file, which the sound
// device then plays like any other sound.
#include <QString>

// The sound font used for MIDI (the first installed one found); "" when none.
QString MidiSoundFont();
// Renders the MIDI file into a 16-bit stereo WAV file. False with a reason when the
// file is no MIDI file the synthesizer can play or no sound font is installed.
bool RenderMidiToWav(const QString& midiPath, const QString& wavPath, QString* error = nullptr);
