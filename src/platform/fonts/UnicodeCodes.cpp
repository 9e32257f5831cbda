#include "platform/fonts/UnicodeCodes.h"

#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"

#include <QList>

#include <algorithm>

namespace {

constexpr char16_t kSheva = 0x05B0;
constexpr char16_t kHiriq = 0x05B4;
constexpr char16_t kHolamHaser = 0x05BA;  // holam written for a vav consonant
constexpr char16_t kHolam = 0x05B9;

// A letter (or any spacing character) with the combining marks that follow it.
struct Cluster {
    QChar base;
    QString marks;
};

// Punctuation a font may hold in another form, tried in turn when it lacks the
// form given: hyphens as the hyphen-minus; the typographic apostrophes of elided
// Greek words, the plain one and the Hebrew geresh as one another; the Hebrew
// gershayim and the double quote.
QString OtherForms(QChar c) {
    static const QString kGroups[] = {
        QStringLiteral("-\u2010\u2011"),
        QStringLiteral("'\u2019\u02BC\u1FBD\u05F3"),
        QStringLiteral("\"\u05F4"),
    };
    for (const QString& g : kGroups)
        if (g.contains(c)) return QString(g).remove(c);
    return {};
}

QString Sorted(QString s) {
    std::sort(s.begin(), s.end());
    return s;
}

// Both strings sorted: does whole hold every character of part (as often)?
bool Holds(const QString& whole, const QString& part) {
    return std::includes(whole.begin(), whole.end(), part.begin(), part.end());
}

QString Minus(const QString& whole, const QString& part) {
    QString out;
    std::set_difference(whole.begin(), whole.end(), part.begin(), part.end(), std::back_inserter(out));
    return out;
}

// The order in which equal candidates are preferred: the small Latin letters (the
// plain keys) first, then the other codes upwards.
const QList<int>& PreferenceOrder() {
    static const QList<int> order = [] {
        QList<int> o;
        for (int c = 'a'; c <= 'z'; ++c) o.append(c);
        for (int c = 32; c < 256; ++c)
            if (c < 'a' || c > 'z') o.append(c);
        return o;
    }();
    return order;
}

QList<Cluster> SplitClusters(const QString& nfd, QString& unencodable) {
    QList<Cluster> out;
    for (QChar c : nfd) {
        if (c.isMark()) {
            if (out.isEmpty()) {
                unencodable += c;  // a mark with no letter to go on
                continue;
            }
            out.last().marks += c == QChar(kHolamHaser) ? QChar(kHolam) : c;
        } else {
            out.append({c, {}});
        }
    }
    return out;
}

// How well a mark code fits its letter: 2 the form made for it, 1 a usable form, 0 another.
int Fit(const LegacyEntry& mark, const LegacyEntry& letter, bool hebrew) {
    if (hebrew) {
        QString wanted = QStringLiteral("wide");
        if (letter.variant == QLatin1String("narrow")) {
            wanted = QStringLiteral("narrow");
        } else if (letter.variant == QLatin1String("lamed")) {
            wanted = QStringLiteral("lamed");
        } else if (letter.variant == QLatin1String("stem")) {
            // dalet and resh take the vowels drawn as one column under their stem
            const bool column = mark.display == QString(QChar(kHiriq)) || mark.display == QString(QChar(kSheva));
            wanted = column ? QStringLiteral("narrow") : QStringLiteral("wide");
        }
        if (mark.variant == wanted) return 2;
        return mark.variant == QLatin1String("wide") ? 1 : 0;
    }
    const bool capital = !letter.display.isEmpty() && letter.display[0].isUpper();
    return (mark.attach == LegacyAttach::Next) == capital ? 2 : 0;
}

// The mark codes that show marks on a letter, best-fitting and largest first;
// marks without a code are added to unencodable.
QList<int> MarkCodes(const QString& font, const LegacyEntry& letter, QString marks, bool hebrew, QString& unencodable) {
    QList<int> codes;
    while (!marks.isEmpty()) {
        int best = -1;
        int bestSize = 0;
        int bestFit = -1;
        QString bestMarks;
        for (int code = 32; code < 256; ++code) {
            const LegacyEntry e = LegacyTableEntry(font, code);
            if (e.cls != LegacyClass::Mark || e.display.isEmpty()) continue;
            const QString own = Sorted(e.display);
            if (!Holds(marks, own)) continue;
            const int fit = Fit(e, letter, hebrew);
            if (own.size() > bestSize || (own.size() == bestSize && fit > bestFit)) {
                best = code;
                bestSize = static_cast<int>(own.size());
                bestFit = fit;
                bestMarks = own;
            }
        }
        if (best < 0) {
            unencodable += marks;
            break;
        }
        codes.append(best);
        marks = Minus(marks, bestMarks);
    }
    // Marks in their canonical order (accents over the letter before the iota under it).
    std::stable_sort(codes.begin(), codes.end(), [&font](int a, int b) {
        return LegacyTableEntry(font, a).display[0].combiningClass() <
               LegacyTableEntry(font, b).display[0].combiningClass();
    });
    return codes;
}

// The letter code that shows base with the most of its marks while leaving the
// fewest marks that no mark code shows (final kaf with sheva leaves a dagesh that
// only the code of final kaf with dagesh and sheva holds); covered gets the marks
// the letter code shows.
int LetterCode(const QString& font, QChar base, const QString& marks, bool hebrew, QString& covered) {
    int best = -1;
    qsizetype bestLost = 0;
    for (int code : PreferenceOrder()) {
        const LegacyEntry e = LegacyTableEntry(font, code);
        if (e.cls != LegacyClass::Base || e.display.isEmpty() || e.display[0] != base) continue;
        const QString own = Sorted(e.display.mid(1));
        if (!Holds(marks, own)) continue;
        QString lost;
        MarkCodes(font, e, Minus(marks, own), hebrew, lost);
        if (best < 0 || lost.size() < bestLost || (lost.size() == bestLost && own.size() > covered.size())) {
            best = code;
            covered = own;
            bestLost = lost.size();
        }
    }
    return best;
}

// The codes of a legacy font in drawn order.
QString LegacyDrawnCodes(const QString& font, const QString& text, QString& unencodable) {
    const bool hebrew = LegacyCodeOfLetter(font, QChar(0x05D0)) >= 0;
    QStringList pieces;
    for (const Cluster& cl : SplitClusters(text.normalized(QString::NormalizationForm_D), unencodable)) {
        const QString marks = Sorted(cl.marks);
        QString covered;
        int letter = LetterCode(font, cl.base, marks, hebrew, covered);
        for (const QChar other : OtherForms(cl.base))
            if (letter < 0) letter = LetterCode(font, other, marks, hebrew, covered);
        if (letter < 0) {
            unencodable += cl.base + cl.marks;
            continue;
        }
        const LegacyEntry entry = LegacyTableEntry(font, letter);
        QString before;
        QString after;
        for (int code : MarkCodes(font, entry, Minus(marks, covered), hebrew, unencodable)) {
            if (LegacyTableEntry(font, code).attach == LegacyAttach::Next) before += Chr(code);
            else after += Chr(code);
        }
        pieces.append(before + Chr(letter) + after);
    }
    if (hebrew) std::reverse(pieces.begin(), pieces.end());
    return pieces.join(QString());
}

QString Reversed(QString s) {
    std::reverse(s.begin(), s.end());
    return s;
}

}  // namespace

UnicodeCodes CodesForUnicode(const FontSpec& font, const QString& text, CodeOrder order) {
    return CodesForUnicode(ResolveFace(font.Name, font.Charset), font, text, order);
}

UnicodeCodes CodesForUnicode(const ResolvedFace& face, const FontSpec& font, const QString& text, CodeOrder order) {
    UnicodeCodes out;
    if (face.kind == FaceKind::Legacy) {
        const QString drawn = LegacyDrawnCodes(face.legacyName, text, out.unencodable);
        out.codes = font.Backwards && order == CodeOrder::Reading ? Reversed(drawn) : drawn;
        return out;
    }
    // Code pages hold precomposed letters where they have them (Greek with tonos).
    QString logical;
    for (QChar c : text.normalized(QString::NormalizationForm_C)) {
        int code = DisplayCharToCode(face, c);
        for (const QChar other : OtherForms(c))
            if (code < 0) code = DisplayCharToCode(face, other);
        if (code >= 0) {
            logical += Chr(code);
            continue;
        }
        // A letter with marks the page does not hold as one character keeps its
        // letter with the marks the page has (Greek without its breathing, Latin
        // without its macron); the others are left out and named, so the learner
        // reads the word and knows what is missing rather than losing the letter.
        const QString parts = QString(c).normalized(QString::NormalizationForm_D);
        if (parts.size() < 2 || DisplayCharToCode(face, parts[0]) < 0) {
            out.unencodable += c;
            continue;
        }
        QString letter(parts[0]);
        QString apart;  // marks the page holds as characters of their own
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString joined = (letter + parts[i]).normalized(QString::NormalizationForm_C);
            if (joined.size() == 1 && DisplayCharToCode(face, joined[0]) >= 0) letter = joined;
            else if (DisplayCharToCode(face, parts[i]) >= 0) apart += parts[i];
            else out.unencodable += parts[i];
        }
        logical += Chr(DisplayCharToCode(face, letter[0]));
        for (const QChar m : apart) logical += Chr(DisplayCharToCode(face, m));
    }
    out.codes = font.Backwards && order == CodeOrder::Drawn ? Reversed(logical) : logical;
    return out;
}

QString UnicodeForCodes(const FontSpec& font, const QString& codes, CodeOrder order) {
    return UnicodeForCodes(ResolveFace(font.Name, font.Charset), font, codes, order);
}

QString UnicodeForCodes(const ResolvedFace& face, const FontSpec& font, const QString& codes, CodeOrder order) {
    if (face.kind != FaceKind::Legacy) {
        const QString logical = font.Backwards && order == CodeOrder::Drawn ? Reversed(codes) : codes;
        return CodesToDisplay(face, logical).normalized(QString::NormalizationForm_C);
    }
    // In drawn order each letter is followed by the marks drawn over its left
    // neighbour's place (Prev) and preceded by those that stand before a capital (Next).
    const QString drawn = font.Backwards && order == CodeOrder::Reading ? Reversed(codes) : codes;
    QStringList clusters;
    QString pendingNext;
    for (QChar c : drawn) {
        const LegacyEntry e = LegacyTableEntry(face.legacyName, Asc(c));
        if (e.cls == LegacyClass::Base) {
            clusters.append(e.display + pendingNext);
            pendingNext.clear();
        } else if (e.cls == LegacyClass::Mark) {
            if (e.attach == LegacyAttach::Next || clusters.isEmpty()) pendingNext += e.display;
            else clusters.last() += e.display;
        }
    }
    if (!pendingNext.isEmpty()) clusters.append(pendingNext);
    // Hebrew letters run backwards in drawn order.
    if (LegacyCodeOfLetter(face.legacyName, QChar(0x05D0)) >= 0) std::reverse(clusters.begin(), clusters.end());
    return clusters.join(QString()).normalized(QString::NormalizationForm_C);
}
