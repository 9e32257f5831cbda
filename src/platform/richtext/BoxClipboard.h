#pragma once
// What a rich-text box puts on the clipboard and takes from it. Other programs read
// Unicode: the plain text of a copy is the Unicode of its codes (Hebrew and Greek
// letters with their points and accents, in reading order). The codes themselves go
// as RTF under the program's own format, so that a paste inside the program is
// exact; RTF from other programs is read as well.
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

// The Unicode text of the codes in the box's selection (paragraphs parted by "\n").
QString SelectionUnicode(const QTextEdit* box);

// What a copy of the box's selection puts on the clipboard: the codes as the
// program's own RTF, their Unicode as plain text.
QMimeData* SelectionMime(const RichTextBox& box);
