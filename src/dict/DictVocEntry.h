#pragma once
// A vocabulary entry as the dictionary window shows it, apart from the window: its
// two halves read from the file in the file's order of languages, and each half
// composed into the chunks entry box 1 or 2 is filled with: per line its separator
// and its rich text, the extra information of a line behind it item by item.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class DbDatabase;
struct DictResultRec;
struct StyleTable;

// Reads the entry of the hit's number: halves[0] the column of the file's first
// language, halves[1] that of its second (the hit names them in the order of its
// part; "" where a column is missing or Null). False when the file holds no entry
// of that number.
bool ReadVocHalves(DbDatabase& db, const DictResultRec& r, QString halves[2]);

// The lines of one half of an entry: each part from "<lin" to "</lin>" between
// "<ent>" and "</ent>", with its opening tag.
QStringList EntryLines(const QString& half);

// One chunk of an entry box, appended at its end.
class RichTextBox;

struct VocEntryChunk {
    QString Sep;               // plain text in front of the chunk ("" none)
    QString Markup;            // the chunk's markup with its media parts (their marks go into the box)
    QString Rtf;               // the chunk's rich text
    bool Closing = false;      // only Sep: the ")" that closes a line's extra information
    bool RightToLeft = false;  // the text is written in right-to-left styles only
};

// The chunks of one half in the styles of its file, drawn steps font sizes from
// the styles' own; box is the column whose style tags are the default.
std::vector<VocEntryChunk> ComposeVocHalf(const QString& half, int16_t steps, int box, StyleTable& styles);

// Puts a chunk into an entry box, its separator before it in a Latin font (a glyph
// font would show a comma as a vowel point). Right-to-left words of one line stand
// as they are read, the first at the right: a right-to-left chunk that goes on a
// line of right-to-left chunks (its separator breaks no line) goes in at the line's
// left end, with its separator between it and the words read before it, when
// front allows it. rightToLeftLine tells whether the line so far reads right to
// left, and is kept up to date. A chunk put at the end calls atText with the caret
// where its text will begin, after the separator.
void PutVocChunk(RichTextBox& box, const VocEntryChunk& chunk, bool& rightToLeftLine, bool front,
                 const std::function<void()>& atText);
