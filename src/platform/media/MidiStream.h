#pragma once
// A MIDI file played as a stream: a worker thread loads the sound font, runs the
// synthesizer and renders the piece in small blocks into a short buffer, from which
// the audio output takes what it plays. The calling (window) thread never waits for
// the synthesizer, and nothing is written to disk.
//
// Without an audio output on the machine the stream plays into a null output that
// takes the samples at the pace of the clock, so the piece still lasts as long as it
// sounds and its end is told as on a machine with sound.
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class MidiStream : public QObject {
    Q_OBJECT
public:
    static constexpr int kRate = 44100;  // frames per second, 16-bit stereo

    MidiStream();
    ~MidiStream() override;

    // Checks that the file is a MIDI file and that a sound font is installed; starts
    // nothing. False with a reason otherwise.
    bool Open(const QString& fsPath, QString* error);
    // Starts the synthesizer's thread (first call) and the output, or resumes.
    void Play();
    // Pauses the output; the piece goes on from there at the next Play.
    void Stop();
    // Ends the thread and the output; the stream can be opened anew.
    void Close();
    bool IsOpen() const;
    bool IsPlaying() const;
    // The length of the piece once the thread has read it, else 0.
    int32_t LengthMs() const;

    // Takes rendered samples as the audio output does (16-bit stereo, little
    // endian); fewer than asked while the synthesizer has not caught up. Returns -1
    // when the piece has ended and every sample was taken. For the null output and
    // tests.
    int64_t Take(char* data, int64_t maxBytes);

signals:
    // The piece has played to its end.
    void Ended();
    // The synthesizer or the output failed.
    void Failed(const QString& reason);

private:
    // The piece has been taken whole (or the synthesizer gave up): tells it once.
    void Finish();
    struct Impl;
    std::unique_ptr<Impl> d;
};
