#pragma once
// Text styles: the style record, the one style table of the process with its
// companions, the fixed-attribute flags of text-kind styles and their text form,
// the style-set files and the font-size rule of a style.
//
// Style 1 is the base style (its size in points); styles 1 to Add1 - 1 are the
// user styles that style tags name by shortcut; styles from Add1 on are the
// text-kind styles, text kind k being style Add1 + k (their sizes, like those
// of all styles but the base style, are steps of the font-size list relative to
// the base style).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// Fixed-attribute flags of a text-kind style: which attributes it imposes on a run.
enum FixStyleFlag : int {
    kFixFont = 0,
    kFixSize = 1,  // adds the style's relative size
    kFixColor = 2,
    kFixBold = 3,
    kFixItalic = 4,
    kFixUnderline = 5,
    kFixStrikeThrough = 6,
    kFixSuperScript = 7,
    kFixSubScript = 8,
    kFixHidden = 9,
    kFixBackwards = 10,
};
constexpr int kFixStyleCount = 11;
constexpr int kParaFactCount = 7;

struct StyleRec {
    QString StyleName;
    QString Shortcut;  // one character
    QString FontName;
    float Size = 0;     // base style: points; others: steps relative to the base style
    int32_t Color = 0;  // &H00BBGGRR, or &H80000000 + n for system colour n
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeThrough = false;
    bool SuperScript = false;
    bool SubScript = false;
    bool Hidden = false;
    bool Backwards = false;  // right-to-left text, reversed for output
    std::array<bool, kFixStyleCount> FixStyle{};
};

// A style table, 1-based (element 0 is never used); its capacity is
// Styles.size() - 1 and only grows (Grow). Loaders keep Count within the capacity.
// The program has one (ProgramStyles); the styles of
// another vocabulary file, read for its keys or its display, are a table of their
// own that is handed to what makes and draws its lines.
struct StyleTable {
    std::vector<StyleRec> Styles = std::vector<StyleRec>(2);
    int32_t Count = 0;  // styles in use: 1 to Count
    int16_t Add1 = 0;   // number of the first text-kind style
    QString Name;       // description of the loaded set
    QString Shortcuts;  // the shortcuts of styles 1 to Count, joined
    // Paragraph factors 1 to 7 (element 0 unused): 1 entry input, 2 training and
    // dictation, 3 viewing and matching, 4 memory game and puzzles, 5 cards, 6
    // lists, 7 crossword.
    std::array<float, kParaFactCount + 1> ParaFact{};
    bool Back = false;  // a user style has the backwards attribute

    // The number of styles the table can hold.
    int32_t Capacity() const { return int32_t(Styles.size()) - 1; }
    // Enlarges the table to n styles when n exceeds its capacity, keeping the
    // styles; new styles are empty. Never shrinks.
    void Grow(int32_t n) {
        if (n > Capacity()) Styles.resize(size_t(n) + 1);
    }
};

// The program's style table: the styles of the learner's open file or of the
// loaded style set. Every function below takes the table it works on; the
// program's table is passed like any other: the windows and the places that load
// it fetch it here and hand it on.
StyleTable& ProgramStyles();

// The eleven-character text of a style's fixed-attribute flags ("1" set, "0" not,
// flag 0 first); "00000000000" for a number outside 1 to the table's count.
QString MakeStyleFlags(const StyleTable& table, int32_t style);
// Sets the fixed-attribute flags of the record from their text: flag i is set
// exactly when character i + 1 of the text is "1".
void ParseStyleFlags(const QString& text, StyleRec& rec);

// The point size to draw a style with, shifted by a number of steps of the
// font-size list; with applyScript a superscript or subscript style is drawn at
// the largest listed size not above two thirds. Limits the stored size of the
// base style in the table to 6 to 80.
float GetStyleFontSize(StyleTable& table, int32_t style, int16_t steps, bool applyScript);

// Recomputes the table's Back from the user styles.
void CheckBackStyles(StyleTable& table);

// Reads a style-set file. Without merge it replaces the whole set; with merge
// each style of the file replaces only the style of equal name and shortcut, and
// the paragraph factors are taken. Failures are reported ("modMain.LoadStyles")
// unless report is false; a failure changes nothing. True when the file was read.
bool LoadStyles(const QString& path, bool merge, StyleTable& table, bool report = true);
// Writes the whole set as a style-set file, creating missing folders first.
// Failures are reported ("modMain.SaveStyles").
void SaveStyles(const QString& path, StyleTable& table);
