#pragma once
// The texts of the editor's media slots: the transcription slot's ".pho" ending,
// the value stored for a typed slot text, the base name proposed for new media
// files of an entry, and the file-name part a slot box selects.
#include <QString>
#include <cstdint>

constexpr int kSlotTranscription = 4;

// Slot 4: a non-empty text without the ending ".pho" (exact case) gets it.
QString AddPhoExt(const QString& text, int slot);
// Slot 4: a text ending in ".pho" loses it.
QString StripPhoExt(const QString& text, int slot);
// The value stored for a typed slot text: the transcription trimmed, its blanks
// turned into "-" and ".pho" added; every other slot exactly as typed.
QString TypedSlotValue(const QString& typed, int slot);

// The owner of a media layer, numbered as the base-name letters count them.
enum class MedOwner {
    WordLine = 1,
    WordInfo,
    WordGap,
    WordGapInfo,
    SentenceLine,
    SentenceInfo,
    SentenceGap,
    SentenceGapInfo
};
// The entry number in six digits (the last six of a longer one) and the owner's
// letter ("a" to "h" for part 1, "n" to "u" for part 2).
QString MedBaseName(int32_t entryNr, int part, MedOwner owner);

// The file-name part of a slot text: from behind the last "/" or "\" to the first
// "." after it (or the end).
struct TextRange {
    int start = 0;
    int length = 0;
};
TextRange MedNameSelection(const QString& text);
