#pragma once
// The rich-text box's own RTF reading and writing: a document of paragraphs made
// of formatted runs, and the RTF subset of the program (font table with
// \fcharset, colour table, \f, \cf, \fs, \b, \i, \ul, \strike, \super, \sub, \up,
// \dn, \'hh, \uN, \par, \plain, \pard, groups). Other control words are ignored and
// other destinations skipped. Run text is held as the box shows it: the Unicode of
// each byte in the code page of its run (Windows-1252 for character set 0 and for
// the legacy Greek and Hebrew fonts, whose bytes are their codes).
#include "platform/fonts/FontResolver.h"

#include <QString>
#include <cstdint>
#include <vector>

struct RtfCharFormat {
    QString fontName;
    int charset = 0;
    int halfPoints = 24;
    bool bold = false, italic = false, underline = false, strike = false;
    int offsetHalfPoints = 0;  // raised (positive) or lowered text
    int32_t colour = -1;       // red + 256 green + 65536 blue; -1 the automatic colour
    bool operator==(const RtfCharFormat&) const = default;
};

struct RtfRun {
    RtfCharFormat format;
    QString text;
};

struct RtfParagraph {
    int alignment = 0;  // 0 left, 1 right, 2 centred
    std::vector<RtfRun> runs;
};

struct RtfDocument {
    std::vector<RtfParagraph> paragraphs;
};

// The face that draws a run with this font and character set (the font module's
// resolver), which also says how the run's codes are shown.
ResolvedFace RunFace(const QString& fontName, int charset);

// Reads RTF text. Never fails: text that is not RTF becomes one plain run per
// paragraph; broken RTF gives what could be read.
RtfDocument ParseRtfDocument(const QString& rtf);

// The RTF text of a document. Characters are written as their code-page bytes
// ("\'hh" for bytes outside printable ASCII); a character its code page lacks is
// written as "\uN?".
QString WriteRtfDocument(const RtfDocument& doc);
