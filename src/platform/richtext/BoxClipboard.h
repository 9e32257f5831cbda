#pragma once
// What a rich-text box puts on the clipboard and takes from it. Other programs read
// Unicode: a copy offers the Unicode of its codes (Hebrew and Greek letters with
// their points and accents, each line in reading order) as plain text, and as RTF
// and HTML in fonts that have those letters. The codes themselves go as RTF under
// the program's own format, so that a paste inside the program is exact. What other
// programs give is read as Unicode (their RTF through each run's font) and becomes
// the codes of the font at the caret, as typed text does.
#include <QString>

class QMimeData;
class QTextEdit;
class RichTextBox;

// The clipboard format of the program's own RTF (codes, as boxes write it).
QString ProgramRtfMime();

// The RTF of a clipboard's content: the program's own first, else what another
// program gave as RTF; empty when there is none.
QString ClipboardRtf(const QMimeData* data);
bool HasClipboardRtf(const QMimeData* data);
// True when the content holds the program's own RTF (a copy from one of its boxes).
bool HasProgramRtf(const QMimeData* data);

// The Unicode text of RTF as a reader reads it: Unicode escapes as they are,
// code-page bytes through their character set, a glyph font's codes through its
// table, each line in reading order; paragraphs parted by "\n", control characters
// left out, no break at the end.
QString RtfUnicode(const QString& rtf);

// True when the content holds text a box can take: the program's own RTF, another
// program's RTF, plain text in any character set, or HTML (a web page's copy may
// offer nothing else).
bool OffersText(const QMimeData* data);

// The Unicode text another program offers: its RTF when that holds text in a glyph
// font (its plain text would be the font's Latin codes), else its plain text (in
// whatever character set it is offered), else its RTF read as above, else the text
// of its HTML. Paragraphs parted by "\n"; control characters left out. In whatever
// normal form it comes: the one conversion of the fonts makes it codes.
QString OfferedUnicode(const QMimeData* data);

// The Unicode text of the codes in the box's selection (paragraphs parted by "\n").
QString SelectionUnicode(const QTextEdit* box);

// What a copy of the box's selection puts on the clipboard: the codes as the
// program's own RTF; their Unicode as plain text, RTF and HTML.
QMimeData* SelectionMime(const RichTextBox& box);
