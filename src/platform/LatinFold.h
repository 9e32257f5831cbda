#pragma once
// The folds of Windows-1252 text (each character a Windows-1252 character), in the
// one place every Latin comparison reads them from: the lower case within the code
// page, and the plain form of an accented letter or a special sign. Glyph-font
// codes are never folded by these (they are compared by what they show).
#include <QChar>
#include <QString>

// The lower-case letter of a capital whose lower case has a Windows-1252 code
// (of the code page's own: A to Z, À to Þ but not ×, Š, Œ, Ž, Ÿ); every other
// character stays.
QChar LatinLower(QChar c);
// The plain letter of an accented letter ("Ä" gives "A", "Œ" "O", "ð" "d"; "ß"
// stays) and the plain sign of a special sign ("¿" gives "?", "²" "2"); every
// other character stays. Always one character for one.
QChar LatinPlain(QChar c);
// The text with each character replaced by LatinPlain.
QString LatinPlainText(const QString& text);
