#include "platform/fonts/LetterJoin.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/UnicodeCodes.h"

#include <algorithm>

namespace {

QString Sorted(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

// True when some letter code of the font shows base with at least the given marks.
bool SomeLetterHolds(const QString& legacyName, QChar base, const QString& sortedMarks) {
    for (int code = 32; code < 256; ++code) {
        const LegacyEntry e = LegacyTableEntry(legacyName, code);
        if (e.cls != LegacyClass::Base || e.display.isEmpty()) continue;
        const QString nfd = e.display.normalized(QString::NormalizationForm_D);
        if (nfd[0] != base) continue;
        const QString own = Sorted(nfd.mid(1));
        if (std::includes(own.begin(), own.end(), sortedMarks.begin(), sortedMarks.end())) return true;
    }
    return false;
}

}  // namespace

JoinedLetter JoinMarksOnLetter(const FontSpec& font, const QString& letterCodes, const QString& marks) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    if (face.kind != FaceKind::Legacy || letterCodes.isEmpty() || marks.isEmpty()) return {};
    for (const QChar c : letterCodes)
        if (LegacyTableEntry(face.legacyName, Asc(c)).cls == LegacyClass::None) return {};
    const QString letter = UnicodeForCodes(font, letterCodes, CodeOrder::Drawn);
    const QString nfd = (letter + marks).normalized(QString::NormalizationForm_D);
    if (nfd.isEmpty() || nfd[0].isMark()) return {};
    // Exactly one letter: its marks must not spill onto a neighbour.
    for (qsizetype i = 1; i < nfd.size(); ++i)
        if (!nfd[i].isMark()) return {};
    const UnicodeCodes u = CodesForUnicode(font, nfd, CodeOrder::Drawn);
    JoinedLetter out;
    if (u.ok() && !u.codes.isEmpty()) {
        out.codes = u.codes;
        return out;
    }
    out.waits = SomeLetterHolds(face.legacyName, nfd[0], Sorted(nfd.mid(1)));
    return out;
}
