#pragma once
// The styled-character buffer: what a rich-text box holds, read from its RTF text.
// The characters (codes 0-255, each the Windows-1252 character of its code) and,
// per character, its style number, mark code, mark kind and the character set of
// its font. The style and the mark come from the colour identity code of the run's
// colour (RtfColourCode.h); fonts, sizes and attributes are never trusted.
// Each owner (a window reading its boxes, a test) keeps its own buffer and hands it
// to the functions that fill and read it.
#include <QString>

struct StyleTable;

// The colour table of a buffer's last parse and its decoded per-colour strings, kept
// so that typing (one parse per key) does not decode an unchanged table again. The
// decoding depends on the open file's number of styles too, so that is kept with it.
struct RtfColourTable {
    bool valid = false;
    QString tableText;
    int32_t styleLimit = 0;
    QString styles, codes, kinds;
};

struct RtfBuf {
    QString Text;
    QString StyleStr;    // per character Chr(style number)
    QString CodeStr;     // per character Chr(mark code): 0 none, 1-253 gap, 254 sort, 255 media
    QString MarkStr;     // per character "B" gap begin, "E" gap end, " " none, Chr(0) cleared
    QString CharsetStr;  // per character Chr(character set of its font)
    QString SourceRtf;   // the RTF parsed last; "" makes the next ReadRTF parse again
    bool Reversed = false;
    QString FlipText, FlipStyleStr, FlipCodeStr, FlipMarkStr, FlipCharsetStr;
    RtfColourTable Colours;
};

// Parses the RTF text of a box into buf; does nothing when it equals SourceRtf.
// RTF without a font table or a colour table leaves the buffer empty. A "\f" with a
// font number the font table does not have is reported ("modMain.ReadRTF") and
// ends the parse, keeping what was read so far.
void ReadRTF(RtfBuf& buf, const QString& rtf);

// Inserts the five equal-length strings before the 1-based position pos of the
// strings of buf (length + 1 appends) and invalidates SourceRtf.
void InsertStyledText(RtfBuf& buf, int32_t pos, const QString& text, const QString& styles, const QString& codes,
                      const QString& marks, const QString& charsets);

// Builds the work copy (Flip*): every run of characters in a backwards style
// reversed, each of the five strings on its own. With apply the buffer takes the
// work copy and Reversed flips. Always invalidates SourceRtf. The buffer's styles are
// those of the table.
void ReverseBackRuns(RtfBuf& buf, bool apply, const StyleTable& styles);
