#pragma once
// Greek writes sigma as ς at the end of a word and as σ elsewhere. A learner who
// types an answer in Greek on a keyboard that gives σ for "s" ends a word with σ;
// these rules find such a σ so that the answer box writes ς there, in whatever
// font the Greek is typed (a legacy glyph font or the Greek code page).
#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

// One typed code with the font it is typed in.
struct TypedCode {
    QChar code;
    QString font;
    int16_t charset = 0;
};

// The code of the small ordinary sigma and of the final sigma in a font; null
// characters when the font writes no Greek.
struct SigmaCodes {
    QChar medial, final;
};
SigmaCodes SigmaCodesOf(const QString& font, int16_t charset);

// The positions (from 0) of the ordinary sigmas that end a word: a σ after a
// letter (with or without accents and breathings between them), followed by the end of the text or by a code that is
// neither a letter nor an accent or breathing of its font.
std::vector<int32_t> WordEndSigmas(const std::vector<TypedCode>& text);
