#pragma once
// WAV files as the media devices read and write them: the header of a file read
// with every offset and length checked against the file's size, and PCM data
// written as a plain 16-bit WAV file.
#include <QByteArray>
#include <QString>
#include <cstdint>

struct WavInfo {
    bool valid = false;
    int16_t channels = 0;
    int32_t sampleRate = 0;
    int16_t bitsPerSample = 0;
    int32_t byteRate = 0;
    int64_t dataOffset = 0;  // first byte of the samples
    int64_t dataBytes = 0;   // limited to what the file really holds
    int32_t durationMs() const;
};

// Reads the header of a WAV file; an invalid result for anything that is not a
// readable RIFF/WAVE file with a format and a data chunk inside the file.
WavInfo ReadWavInfo(const QString& fsPath);
WavInfo ParseWavHeader(const QByteArray& head, int64_t fileSize);

// Writes 16-bit PCM samples as a WAV file (a new file renamed over the target);
// false when a link, a pipe or a device stands in the target's place.
bool WriteWavFile(const QString& fsPath, const QByteArray& pcm, int16_t channels, int32_t sampleRate,
                  QString* error = nullptr);
