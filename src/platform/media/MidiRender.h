#pragma once
// The software synthesizer with the installed General MIDI sound font. Music is
// played as a stream (MidiStream); rendering a whole piece into a WAV file is
// kept for converting a piece and as the measure the stream is compared with.
#include <QString>

// The sound font used for MIDI (the first installed one found); "" when none.
QString MidiSoundFont();
// Renders the MIDI file into a 16-bit stereo WAV file. False with a reason when the
// file is no MIDI file the synthesizer can play or no sound font is installed.
bool RenderMidiToWav(const QString& midiPath, const QString& wavPath, QString* error = nullptr);
