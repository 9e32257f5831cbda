#!/usr/bin/env python3
"""Builds the program's own signal sounds, gongs and background music.

Everything is synthesised here, so the shipped files are ours under the
project's terms: the two signal sounds and three gongs as WAV files in
Data/Wav, three short MIDI pieces in Data/Mid, and their descriptions in
Data/Def/Music.dat. The output is the same on every run (no randomness), so a
test can build it again and compare.

Usage: make_sounds.py OUTPUT_DATA_FOLDER   (the folder that holds Wav/, Mid/, Def/)
"""
import math
import os
import struct
import sys
import wave

RATE = 22050


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def tone(freq, seconds, volume=0.5, attack=0.01, release=0.05):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * min(1.0, (seconds - t) / release)
        out.append(volume * env * math.sin(2 * math.pi * freq * t))
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def error_sound():
    # Two short falling tones with a little roughness: "that was not accepted".
    a = [s + 0.15 * math.copysign(1, s) * abs(s) for s in tone(392, 0.12, 0.45)]
    b = [s + 0.15 * math.copysign(1, s) * abs(s) for s in tone(294, 0.2, 0.45)]
    return a + silence(0.03) + b


def exam_sound():
    # Three rising beeps: the time is up.
    out = []
    for f in (659, 784, 988):
        out += tone(f, 0.14, 0.4) + silence(0.06)
    return out


def gong(fundamental, seconds, partials):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for ratio, amp, decay in partials:
            s += amp * math.exp(-t * decay) * math.sin(2 * math.pi * fundamental * ratio * t)
        out.append(0.5 * min(1.0, t / 0.004) * s)
    return out


GONGS = [
    ("Gong1.wav", 220, 2.5, [(1.0, 0.6, 1.2), (2.76, 0.25, 2.0), (5.4, 0.12, 3.5), (8.93, 0.05, 5.0)]),
    ("Gong2.wav", 330, 2.0, [(1.0, 0.6, 1.6), (2.0, 0.2, 2.2), (3.01, 0.1, 3.0), (4.2, 0.06, 4.5)]),
    ("Gong3.wav", 175, 3.0, [(1.0, 0.55, 1.0), (1.5, 0.2, 1.4), (2.0, 0.15, 2.0), (2.74, 0.1, 2.8)]),
]


# --- MIDI -----------------------------------------------------------------

def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


def midi_file(tempo_bpm, program, voices):
    """voices: list of (channel, [(note or None, beats)]) played together."""
    tpq = 480
    events = []  # (tick, order, bytes)
    for channel, notes in voices:
        events.append((0, 0, bytes([0xC0 | channel, program[channel]])))
        tick = 0
        for note, beats in notes:
            length = int(beats * tpq)
            if note is not None:
                events.append((tick, 2, bytes([0x90 | channel, note, 80 if channel == 0 else 60])))
                events.append((tick + length - 10, 1, bytes([0x80 | channel, note, 0])))
            tick += length
    events.sort(key=lambda e: (e[0], e[1]))
    track = bytearray()
    track += b"\x00\xff\x51\x03" + struct.pack(">I", 60000000 // tempo_bpm)[1:]
    last = 0
    for tick, _, data in events:
        track += vlq(tick - last) + data
        last = tick
    track += b"\x00\xff\x2f\x00"
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, tpq) + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def n(name):
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    base = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        base -= 1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


def seq(text):
    out = []
    for item in text.split():
        note, beats = item.split(":")
        out.append((None if note == "r" else n(note), float(beats)))
    return out


PIECES = [
    ("Morgenruhe.mid", "Ein ruhiger Morgen", 72, {0: 0, 1: 48},
     [(0, seq("E5:1 G5:1 C6:2 B5:1 A5:1 G5:2 F5:1 A5:1 G5:1 E5:1 D5:3 r:1 "
               "E5:1 G5:1 C6:2 D6:1 C6:1 B5:2 A5:1 F5:1 E5:1 D5:1 C5:3 r:1") * 2),
      (1, seq("C3:4 G2:4 F2:4 G2:4 C3:4 E3:4 F3:4 G2:2 C3:2") * 2)]),
    ("Spaziergang.mid", "Ein Spaziergang", 104, {0: 73, 1: 32},
     [(0, seq("G5:0.5 A5:0.5 B5:1 D6:1 B5:0.5 A5:0.5 G5:1 E5:1 r:0.5 D5:0.5 E5:0.5 G5:0.5 A5:2 "
               "B5:0.5 C6:0.5 D6:1 G6:1 F#6:0.5 E6:0.5 D6:1 B5:1 A5:0.5 B5:0.5 A5:0.5 F#5:0.5 G5:2") * 3),
      (1, seq("G2:1 D3:1 G2:1 D3:1 C3:1 G3:1 D3:1 A2:1 G2:1 D3:1 E3:1 B2:1 C3:1 D3:1 G2:2") * 3)]),
    ("Abendlied.mid", "Ein Abendlied", 63, {0: 71, 1: 0},
     [(0, seq("A4:1.5 B4:0.5 C5:1 E5:1 D5:2 C5:1 B4:1 A4:1.5 G#4:0.5 A4:1 B4:1 E4:3 r:1 "
               "C5:1.5 D5:0.5 E5:1 A5:1 G5:2 F5:1 E5:1 D5:1 C5:1 B4:1 G#4:1 A4:3 r:1") * 2),
      (1, seq("A2:2 E3:2 F2:2 C3:2 D3:2 A2:2 E2:2 E3:2 A2:2 C3:2 D3:2 F3:2 E3:2 E2:2 A2:4") * 2)]),
]


def music_dat(pieces):
    lines = ["20000,20033"]
    for name, title, tempo, _, voices in pieces:
        beats = max(sum(b for _, b in notes) for _, notes in voices)
        seconds = int(round(beats * 60 / tempo))
        lines.append('"%s","Glossamarunder","%s","Glossamarunder",%d,0' % (name, title, seconds))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]
    for sub in ("Wav", "Mid", "Def"):
        os.makedirs(os.path.join(root, sub), exist_ok=True)
    write_wav(os.path.join(root, "Wav", "Sound_Error.wav"), error_sound())
    write_wav(os.path.join(root, "Wav", "Sound_Exam.wav"), exam_sound())
    for name, f, secs, partials in GONGS:
        write_wav(os.path.join(root, "Wav", name), gong(f, secs, partials))
    for name, _, tempo, programs, voices in PIECES:
        with open(os.path.join(root, "Mid", name), "wb") as out:
            out.write(midi_file(tempo, programs, voices))
    with open(os.path.join(root, "Def", "Music.dat"), "wb") as out:
        out.write(music_dat(PIECES))


if __name__ == "__main__":
    main()
