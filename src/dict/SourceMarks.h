#pragma once
// The marks the take-over of all words leaves in the text source: the selection
// that walks from word to word and the colour of each word looked up.
//
// Colouring a word through the box's own properties costs the length of the whole
// text: each call reads every run of the box, and each change lays the whole
// paragraph out again. A box that holds no run in another order than its codes is
// therefore marked through its document directly: a box position becomes a
// document position by the block it falls in, and the colours gather and go into
// the document together as one edit, laid out once per batch. Hebrew and Arabic
// code-page letters are held in code order too (the platform only draws them right
// to left), so they are marked the same way. A box holding a mirrored run (a
// Backwards Hebrew or Arabic style), or one whose colour would make a run such a
// style, is marked through its own properties, word by word.
#include <QTextCharFormat>
#include <cstdint>
#include <utility>
#include <vector>

class RichTextBox;

class SourceMarks {
public:
    explicit SourceMarks(RichTextBox& box);

    // Box positions, a paragraph break counted as CR LF.
    void Select(int32_t start, int32_t length);
    // The word the run is at: in a box marked directly the selection goes there with
    // the next Flush, so the caret and the view that follows it move once per
    // batch, not once per word.
    void Pass(int32_t start, int32_t length);
    // Colours the codes (red + 256 green + 65536 blue); held back until Flush in a
    // box marked directly.
    void Colour(int32_t start, int32_t length, int32_t colour);
    // Writes the colours held back into the box, as one edit, and puts the
    // selection on the word passed last.
    void Flush();
    bool Direct() const { return direct_; }
    // The character set of the word at start, by which it is looked up (a Greek or
    // Hebrew word by its own code page, not as Western text): that of its runs when
    // they are all of one, else 0, as a double click's selection reads it. "König" after a Hebrew
    // word starts in the Hebrew run (its "K" is the same in every code page) and
    // goes on in a Western one: it is a Western word.
    int16_t CharsetOf(int32_t start, int32_t length) const;

private:
    int DocPos(int32_t boxPos) const;
    // True when a Hebrew or Arabic run of the box coloured so would be held mirrored.
    bool ColourMirrors(int32_t colour);

    struct Pending {
        int32_t start, length, colour;
    };
    RichTextBox& box_;
    bool direct_ = true;
    bool hasRtl_ = false;                                  // a Hebrew or Arabic code-page run is in the box
    QTextCharFormat rtlFormat_;                            // the first such run's format
    std::vector<std::pair<int32_t, bool>> colourMirrors_;  // ColourMirrors answers so far
    std::vector<int32_t> blockBoxStart_, blockDocStart_, blockLength_;
    // Where the character set changes: the document position and the new set, read
    // once (a box marked directly only).
    std::vector<std::pair<int, int16_t>> charsetRuns_;
    std::vector<Pending> pending_;
    bool passPending_ = false;
    int32_t passStart_ = 0, passLength_ = 0;
};
