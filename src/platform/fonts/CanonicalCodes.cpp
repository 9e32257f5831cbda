#include "platform/fonts/CanonicalCodes.h"

#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/UnicodeCodes.h"

#include <algorithm>

namespace {

// One letter of the text: the positions of its codes, in the order the
// conversion reads them; kept letters (codes without an identity) stay as given.
struct Letter {
    QList<int> at;
    bool keep = false;
};

// Legacy glyph fonts hold their codes in drawn order: a mark follows the letter it
// is drawn on, or stands before a capital it belongs to.
QList<Letter> LegacyLetters(const QString& legacyName, const QString& codes, const QList<int>& order) {
    QList<Letter> out;
    QList<int> pendingNext;
    auto flushPending = [&] {
        if (!pendingNext.isEmpty()) out.append({pendingNext, true});
        pendingNext.clear();
    };
    for (int i : order) {
        const LegacyEntry e = LegacyTableEntry(legacyName, Asc(codes[i]));
        if (e.cls == LegacyClass::Base) {
            pendingNext.append(i);
            out.append({pendingNext, false});
            pendingNext.clear();
        } else if (e.cls == LegacyClass::Mark && e.attach == LegacyAttach::Next) {
            pendingNext.append(i);
        } else if (e.cls == LegacyClass::Mark && pendingNext.isEmpty() && !out.isEmpty() && !out.last().keep) {
            out.last().at.append(i);
        } else {
            flushPending();
            out.append({{i}, true});
        }
    }
    flushPending();
    return out;
}

// Code pages hold logical order: a combining mark follows its letter.
QList<Letter> CodePageLetters(const ResolvedFace& face, const QString& codes, const QList<int>& order) {
    QList<Letter> out;
    for (int i : order) {
        if (CodeToDisplayChar(face, codes[i]).isMark() && !out.isEmpty()) out.last().at.append(i);
        else out.append({{i}, false});
    }
    return out;
}

// The letters of codes in the order the conversion holds a run that is not
// Backwards (drawn order for a glyph font, logical order for a code page); flip
// tells whether that order is the reverse of the given one.
QList<Letter> GroupLetters(const ResolvedFace& face, const FontSpec& font, const QString& codes, CodeOrder order,
                           bool& flip) {
    const bool legacy = face.kind == FaceKind::Legacy;
    flip = font.Backwards && (legacy ? order == CodeOrder::Reading : order == CodeOrder::Drawn);
    QList<int> positions;
    for (int i = 0; i < codes.size(); ++i) positions.append(i);
    if (flip) std::reverse(positions.begin(), positions.end());
    return legacy ? LegacyLetters(face.legacyName, codes, positions) : CodePageLetters(face, codes, positions);
}

// Codes of Western text in an ordinary font: no code is a mark, and each goes
// through Unicode and back to itself, so the codes are their own canonical form.
bool IsOwnCanonicalForm(const ResolvedFace& face, const QString& codes) {
    if (face.kind != FaceKind::Ordinary || face.codePage != 1252) return false;
    for (const QChar c : codes)
        if (!HasCode1252(c)) return false;
    return true;
}

}  // namespace

QList<int> LetterOfCodes(const FontSpec& font, const QString& codes, CodeOrder order) {
    bool flip = false;
    const QList<Letter> letters = GroupLetters(ResolveFace(font.Name, font.Charset), font, codes, order, flip);
    QList<int> out(codes.size(), 0);
    for (int n = 0; n < letters.size(); ++n)
        for (int i : letters[n].at) out[i] = n;
    return out;
}

CanonicalText CanonicalCodes(const FontSpec& font, const QString& codes, CodeOrder order) {
    // The face is found once for the run, not again for each of its letters.
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    if (IsOwnCanonicalForm(face, codes)) {
        // Each code is a letter of its own; a flipped order numbers them from the end.
        const bool flipped = font.Backwards && order == CodeOrder::Drawn;
        CanonicalText out;
        out.codes = codes;
        out.letterOfInput.reserve(codes.size());
        for (int i = 0; i < codes.size(); ++i) out.letterOfInput.append(flipped ? int(codes.size()) - 1 - i : i);
        out.letterOfCode = out.letterOfInput;
        return out;
    }
    bool flip = false;
    const QList<Letter> letters = GroupLetters(face, font, codes, order, flip);

    FontSpec forward = font;
    forward.Backwards = false;
    CanonicalText out;
    out.letterOfInput = QList<int>(codes.size(), 0);
    for (int n = 0; n < letters.size(); ++n) {
        QString given;
        for (int i : letters[n].at) {
            given += codes[i];
            out.letterOfInput[i] = n;
        }
        QString canonical = given;
        if (!letters[n].keep) {
            const QString shown = UnicodeForCodes(face, forward, given, CodeOrder::Drawn);
            const UnicodeCodes back = CodesForUnicode(face, forward, shown, CodeOrder::Drawn);
            if (back.ok() && !back.codes.isEmpty()) canonical = back.codes;
        }
        out.codes += canonical;
        out.letterOfCode += QList<int>(canonical.size(), n);
    }
    if (flip) {
        std::reverse(out.codes.begin(), out.codes.end());
        std::reverse(out.letterOfCode.begin(), out.letterOfCode.end());
    }
    return out;
}

QList<bool> FlagsOnInput(const CanonicalText& canon, const QList<bool>& flags) {
    QList<bool> letterFlagged;
    for (int i = 0; i < canon.letterOfCode.size() && i < flags.size(); ++i) {
        const int n = canon.letterOfCode[i];
        if (n >= letterFlagged.size()) letterFlagged.resize(n + 1, false);
        if (flags[i]) letterFlagged[n] = true;
    }
    QList<bool> out;
    for (int n : canon.letterOfInput) out.append(n < letterFlagged.size() && letterFlagged[n]);
    return out;
}
