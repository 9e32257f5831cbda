#pragma once
// The spoken recordings of the shipped sample files and the voice-recording list
// over them: every word line and phrase line of both halves of every sample file is
// spoken by the speech synthesiser espeak-ng into Media/<code>/<name>.wav of the
// program folder, the file that the line's link in the sample file names; the list
// Data/Cfg/WavList.dat names each recording with its language and its text.
#include <QByteArray>
#include <QString>
#include <vector>

// One record of the voice-recording list: language code, file name without
// ".wav", and the text in the codes its entry stores (one byte per character).
struct WavListRecord {
    QString Lang;
    QString Name;
    QString Text;
};

// The bytes of the list: a head of 28 bytes (big-endian numbers: 1, 0, N, the
// position of the offset table, 0, the base position of the texts, the end of the
// texts; positions from 1), the offsets of records 0 to N + 1 from the base, then
// record 0 (the language codes, each followed by "/") and records 1 to N (language,
// character 0, file name, character 0, text), sorted by text without regard to case
// (then by language and name, so that the list is the same on every run). False
// with a message when a record is empty or longer than 1024 bytes.
bool WavListBytes(std::vector<WavListRecord> records, QByteArray& out, QString& error);

// The voice of espeak-ng that speaks a language code of the list: "la" Latin,
// "gr" Ancient Greek, "he" Hebrew, "de" German; "" for a code without a voice.
QString SpeechVoice(const QString& langCode);

// Pointed Hebrew (Unicode) as the synthesiser's Hebrew voice reads it aloud
// without spelling letters by their names (see SpeechBuild.cpp).
QString SpeakableHebrew(const QString& text);

// Speaks the recordings of every sample source (*.txt under srcFolder) into
// outFolder (the program folder: Media/<code>/ and Data/Cfg/WavList.dat) with the
// synthesiser espeak (its path). Texts in the legacy Hebrew and Greek fonts are
// turned back into Unicode through the font module before they are spoken.
// Progress goes to stdout. False with a message (synthesiser or a voice missing, a
// recording not made, a file not written).
bool BuildSpeech(const QString& espeak, const QString& srcFolder, const QString& outFolder, QString& error);
