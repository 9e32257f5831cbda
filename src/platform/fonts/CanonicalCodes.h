#pragma once
// The one form in which codes are compared. Two code sequences that show the same
// letters with the same marks (vav then holam and the code of vav with holam; final
// kaf then sheva and the code of both; a Greek letter with breathing and accent as
// two mark codes or as one) are the same text to a reader, so answers are graded on
// this form. Each letter with its marks goes through Unicode and back: its marks in
// Unicode's order, and the codes the conversion from Unicode picks (which joins a
// letter and a mark where the font has one code for both). Codes without an
// identity stay as they are.
#include "platform/fonts/FontSpec.h"

#include <QList>
#include <QString>

struct CanonicalText {
    QString codes;             // the canonical codes, in the order the codes were given
    QList<int> letterOfCode;   // per canonical code: the number of the letter it belongs to
    QList<int> letterOfInput;  // per given code: the number of its letter
};

// Per given code: the number of the letter it belongs to, as CanonicalCodes groups
// a letter with its marks (letterOfInput), without making the canonical codes.
QList<int> LetterOfCodes(const FontSpec& font, const QString& codes, CodeOrder order);

// The canonical form of codes in the font of a run, held in the given order.
CanonicalText CanonicalCodes(const FontSpec& font, const QString& codes, CodeOrder order);

// Per given code: whether any canonical code of its letter is flagged (flags holds
// one entry per canonical code), so that marks set on the canonical form land on
// what was typed.
QList<bool> FlagsOnInput(const CanonicalText& canon, const QList<bool>& flags);
