#pragma once
// The text of a rich-text box as codes in the order the program holds them, and
// how it is kept in the box's document.
//
// The program holds a right-to-left run of a Backwards style in drawn order (its
// characters reversed). A Latin code or a glyph-font code is shown as it stands,
// but a code-page run of Hebrew or Arabic letters would be reversed a second time
// by the platform's bidi, with every vowel point on the wrong letter. Such a run is
// therefore kept in the document in reading order ("mirrored": each maximal stretch
// of such characters reversed), where the platform shows it as it is drawn
// everywhere else; reading the box reverses it back, so the codes, their order and
// every position the program sees stay as they are.
#include "platform/fonts/FontResolver.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QString>
#include <cstdint>
#include <vector>

class QTextDocument;

namespace boxtext {

// What the box keeps of a run beside the drawn font.
constexpr int kPropFontName = QTextFormat::UserProperty + 1;
constexpr int kPropCharset = QTextFormat::UserProperty + 2;
constexpr int kPropOffsetTwips = QTextFormat::UserProperty + 3;
constexpr int kPropMirrored = QTextFormat::UserProperty + 4;  // held in reading order

QString FontNameOf(const QTextCharFormat& f);
ResolvedFace FaceOf(const QTextCharFormat& f);
// The text colour (red + 256 green + 65536 blue), -1 when the run has none.
int32_t ColourOf(const QTextCharFormat& f);

// Decides from a run's colour whether its style is Backwards (the program hides the
// style number in the colour). Without a test nothing is held mirrored.
using BackwardsTest = bool (*)(int32_t colour);
// Returns the test set before.
BackwardsTest SetBackwardsTest(BackwardsTest test);

// True when a run of this format must be held mirrored: a Backwards run whose codes
// are Hebrew or Arabic code-page letters.
bool WantsMirrored(const QTextCharFormat& f);
// True when a run of this format is of a Backwards style.
bool BackwardsRun(const QTextCharFormat& f);
// The font of a run as the program names it: its name, character set and whether
// its style is Backwards.
FontSpec FontOfRun(const QTextCharFormat& f);
// True when a run of this format is held in drawn order (a Backwards run that is not
// held mirrored): its reading begins at its right end.
bool HeldInDrawnOrder(const QTextCharFormat& f);
// True when the document holds a mirrored character.
bool AnyMirrored(const QTextDocument* doc);

struct BoxChar {
    QTextCharFormat format;
    QChar code;
    int docPos = 0;  // where the character stands in the document
};

struct BoxBlock {
    QTextBlockFormat blockFormat;
    QTextCharFormat blockCharFormat;
    int docStart = 0;
    std::vector<BoxChar> chars;  // in code order
};

// The document as codes in code order, block by block.
std::vector<BoxBlock> ReadBlocks(const QTextDocument* doc);
// Replaces the document by the blocks, each character shown by its format and held
// mirrored where WantsMirrored says so.
void WriteBlocks(QTextDocument* doc, const std::vector<BoxBlock>& blocks);

// A position of the box's codes: block and index within it.
struct CodePos {
    int block = 0;
    int index = 0;
};
// Caret positions: code caret to document position and back.
int DocCaret(const std::vector<BoxBlock>& blocks, CodePos p);
CodePos CodeCaret(const std::vector<BoxBlock>& blocks, int docPos);
// Box position (paragraph breaks counted as CR LF) to code position and back.
CodePos FromBoxPos(const std::vector<BoxBlock>& blocks, int32_t boxPos);
int32_t ToBoxPos(const std::vector<BoxBlock>& blocks, CodePos p);

}  // namespace boxtext
