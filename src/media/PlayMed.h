#pragma once
// Showing the media of an entry part: a sound plays on mmcMed (after a short set
// delay), a video on mmcAvi, pictures, videos and texts show in the media window or
// in the picture area of the calling window (its controls picBox, imgBitmap,
// picAvi and rtfDisplay). A file that is not found is offered to the
// missing-media window.
#include <cstdint>

class QWidget;
struct EntryWork;
struct OpenVocFile;
struct OptTable;
struct PartBoxes;

// What playing an entry's media reads besides the entry: the open file (its media
// folders), the user's options (where pictures show, the delay of a sound, the box
// chart), the user's media folder (below which a private file's own lies) and the
// training type running (0 when none).
struct MediaOwners {
    const OpenVocFile& file;
    const OptTable& userOpts;
    const QString& userMediaRoot;
    int16_t trainingType = 0;
};

// box: text slot or editor box; kind 0..4; part: media set or layer; parsed null
// the media sets of the slots composed in `composed` (none when it is null), else
// the layers the parser read into media box `box` of parsed (the editor's);
// windowMode 0 calling window, 1 the media window, 2 by option 72108+kind;
// soundMode 1 plays; pictureMode 0 no display, 1 display, 2 unless option
// 72108+kind is 2.
void PlayMed(const MediaOwners& owners, const EntryWork* composed, int16_t box, int16_t kind, int16_t part,
             const PartBoxes* parsed, int16_t windowMode, int16_t soundMode, int16_t pictureMode, QWidget* caller);
// Empties the media window's text, picture and video (loads it hidden if needed).
void ClearMedShow();
