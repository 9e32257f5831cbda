#include "render/composer/Misspelling.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "platform/fonts/ShownKeys.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

enum class Script { Latin, Greek, Hebrew };

struct Classes {
    QString vowels, consonants, lConsonants, wVowels;
};

const Classes& LetterClasses() {
    static const Classes c{LocText(QStringLiteral("aeiouäöüáéíóúàèìòùâêîôû§xm128C§")),
                           LocText(QStringLiteral("nstrdflmgkbhpwvcxyzjqßñ§xm128D§")),
                           LocText(QStringLiteral("bcdfghjklmnpqrstvwxyzß§xm128E§")),
                           LocText(QStringLiteral("aeiouäöü§xm128F§"))};
    return c;
}

const QString kLatinBounds = QStringLiteral(" ,.:-!?;");
const QString kGreekBounds = QStringLiteral(" $%&()\\*Ä@#");
const QString kHebrewBounds = QStringLiteral(" `ÖÄ-");

QString LowerEach(const QString& s) {
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) out[i] = s[i].toLower();
    return out;
}

// Whether one of the user styles writes the script in a glyph font.
bool UserStyleHasGlyphFont(const StyleTable& styles, GlyphScript script) {
    for (int32_t s = 1; s < styles.Add1 && s <= styles.Count && size_t(s) < styles.Styles.size(); ++s)
        if (GlyphFontScript(styles.Styles[size_t(s)].FontName) == script) return true;
    return false;
}

// Whether text of the word stands in a glyph font: the style in force at its
// start (style 1 without a tag) or one it names.
bool WordInGlyphFont(const StyleTable& styles, const QString& word) {
    auto glyph = [&styles](int32_t s) {
        return s >= 1 && s <= styles.Count && size_t(s) < styles.Styles.size() &&
               HasShownKeys(styles.Styles[size_t(s)].FontName);
    };
    if (!word.startsWith(QLatin1String("<sty ")) && glyph(1)) return true;
    for (qsizetype a = word.indexOf(QLatin1String("<sty ")); a >= 0; a = word.indexOf(QLatin1String("<sty "), a + 1)) {
        const qsizetype e = word.indexOf(QLatin1Char('>'), a);
        if (e > a && glyph(FindStyleByShortcut(styles, word.mid(a + 5, e - a - 5)))) return true;
    }
    return false;
}

// What a working text and its mask give as a misspelling: escapes written back
// outside style tags, the two added blanks dropped unless a rule replaced them.
QString Candidate(const QString& text, const QString& mask) {
    QString out, outMask;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (mask[i] != QLatin1Char('s') && (c == QLatin1Char('<') || c == QLatin1Char('>'))) {
            out += c == QLatin1Char('<') ? QLatin1String("<lt>") : QLatin1String("<gt>");
            outMask += QLatin1String("....");
        } else {
            out += c;
            outMask += mask[i];
        }
    }
    if (outMask.endsWith(QLatin1Char(' '))) out.chop(1);
    if (outMask.startsWith(QLatin1Char(' '))) out.remove(0, 1);
    return out.isNull() ? QString(QLatin1String("")) : out;
}

struct Generator {
    Script script = Script::Latin;
    bool noRules = false;  // a glyph-font word without rules of its script
    int32_t entry = 0;
    int group = 0;
    std::vector<int32_t> rules;
    QString word, text, lower, mask;
    int32_t changes = 0;

    const QString& Bounds() const {
        return script == Script::Greek ? kGreekBounds : script == Script::Hebrew ? kHebrewBounds : kLatinBounds;
    }
    const QString& Cmp() const { return script == Script::Latin ? lower : text; }

    void FillRules() {
        rules.clear();
        if (noRules) return;
        const SpellWrongTable& spell = Program().Tables.Spell;
        if (spell.GroupMax < 2 || size_t(entry) >= spell.RuleFirst.size() ||
            size_t(group) >= spell.RuleFirst[size_t(entry)].size())
            throw std::runtime_error("misspelling rules: no usable group");
        rules.clear();
        const int32_t first = spell.RuleFirst[size_t(entry)][size_t(group)];
        const int32_t last = spell.RuleLast[size_t(entry)][size_t(group)];
        if (first == 0 || first > last) return;
        for (int32_t r = first; r <= last; ++r) rules.push_back(r);
    }

    bool Matches(const QString& p, qsizetype at) const {
        const QString& t = Cmp();
        const Classes& cls = LetterClasses();
        QChar l, w;
        for (qsizetype j = 0; j < p.size(); ++j) {
            const QChar pc = p[j], tc = t[at + j];
            if (pc == QLatin1Char(' ')) {
                if (!Bounds().contains(tc)) return false;
                continue;
            }
            if (script != Script::Latin) {
                if (pc != tc) return false;
                continue;
            }
            switch (pc.unicode()) {
                case 'V':
                    if (!cls.vowels.contains(tc)) return false;
                    break;
                case 'K':
                    if (!cls.consonants.contains(tc)) return false;
                    break;
                case 'L':
                    if (!cls.lConsonants.contains(tc) || (!l.isNull() && tc != l)) return false;
                    l = tc;
                    break;
                case 'W':
                    if (!cls.wVowels.contains(tc) || (!w.isNull() && tc != w)) return false;
                    w = tc;
                    break;
                default:
                    if (pc != tc) return false;
            }
        }
        for (qsizetype j = 0; j < p.size(); ++j)
            if (mask[at + j] != QLatin1Char(' ')) return false;
        return true;
    }

    void TryRule() {
        const int32_t n = int32_t(rules.size());
        const int32_t r = std::min<int32_t>(int32_t(Rnd() * float(n)), n - 1);
        const int32_t rule = rules[size_t(r)];
        const SpellWrongTable& spell = Program().Tables.Spell;
        if (rule < 0 || size_t(rule) >= spell.RuleFrom.size() || size_t(rule) >= spell.RuleTo.size())
            throw std::runtime_error("misspelling rules: rule number outside the table");
        const QString& P = spell.RuleFrom[size_t(rule)];
        const QString& R = spell.RuleTo[size_t(rule)];
        const qsizetype m = P.size();

        std::vector<qsizetype> at;
        if (m > 0 && m <= text.size()) {
            const QChar c0 = P[0];
            const bool classLed = script == Script::Latin && (c0 == QLatin1Char('V') || c0 == QLatin1Char('K') ||
                                                              c0 == QLatin1Char('L') || c0 == QLatin1Char('W'));
            if (classLed) {
                for (qsizetype p = 0; p + m <= text.size(); ++p)
                    if (Matches(P, p)) at.push_back(p);
            } else {
                for (qsizetype p = Cmp().indexOf(c0); p >= 0 && p + m <= text.size(); p = Cmp().indexOf(c0, p + 1))
                    if (Matches(P, p)) at.push_back(p);
            }
        }
        if (!at.empty()) Apply(P, R, at);
        rules[size_t(r)] = rules.back();
        rules.pop_back();
    }

    void Apply(const QString& P, const QString& R, const std::vector<qsizetype>& at) {
        const QString keepText = text, keepMask = mask;
        const int32_t k = ClampLong(int32_t(Rnd() * float(at.size())) + 1, 1, int32_t(at.size()));
        const qsizetype p = at[size_t(k - 1)], m = P.size();
        const QString& src = Cmp();
        QString added;
        for (QChar c : R) {
            if (c >= QLatin1Char('1') && c <= QLatin1Char('9')) {
                const qsizetype i = p + (c.unicode() - '1');
                if (i < src.size()) added += src[i];
            } else {
                added += c;
            }
        }
        QString fresh = text.left(p) + added;
        if (script == Script::Latin) {
            // A capital (or a boundary character) stays a capital. A lower-case
            // letter without a capital form ("ß") counts as lower case, so that it
            // never turns the letters written in its place into capitals.
            auto capital = [](QChar c) { return c == c.toUpper() && !c.isLower(); };
            if (fresh.size() > p && text.size() > p && capital(text[p])) fresh[p] = fresh[p].toUpper();
            if (fresh.size() > p + 1 && P.startsWith(QLatin1Char(' ')) && R.startsWith(QLatin1Char(' ')) &&
                text.size() > p + 1 && capital(text[p + 1]))
                fresh[p + 1] = fresh[p + 1].toUpper();
        }
        text = fresh + text.mid(p + m);
        // One mark per written character, so that text and mask stay equally long
        // when a digit reached past the end of the text and wrote nothing.
        mask = mask.left(p) + QString(added.size(), QLatin1Char('!')) + mask.mid(p + m);
        bool blank = true;
        for (QChar c : text)
            if (c != QLatin1Char(' ')) blank = false;
        // A change that gives the word back (a rule undoing an earlier one) is no
        // misspelling: undone, so that the right answer is never offered as wrong.
        if (blank || Candidate(text, mask) == word) {
            text = keepText;
            mask = keepMask;
            return;
        }
        ++changes;
        lower = LowerEach(text);
    }

    void Prepare() {
        text = QLatin1Char(' ') + word + QLatin1Char(' ');
        MakeStyMask(mask, text, text.size());
        for (const char* esc : {"<lt>", "<gt>"}) {
            const QLatin1String e(esc);
            const QChar ch = esc[1] == 'l' ? QLatin1Char('<') : QLatin1Char('>');
            for (qsizetype i = text.indexOf(e); i >= 0; i = text.indexOf(e, i + 1)) {
                text.replace(i, 4, ch);
                mask.replace(i, 4, QLatin1Char(' '));
            }
        }
        lower = LowerEach(text);
        changes = 0;
    }

    // The finished candidate of an attempt, or a null string when it yields nothing.
    QString Finish() const { return text.size() <= 2 ? QString() : Candidate(text, mask); }
};

void ChooseEntry(const StyleTable& styles, const QString& language, Generator& g) {
    const QString key = QLatin1Char('*') + language.trimmed().toLower() + QLatin1Char('*');
    const SpellWrongTable& spell = Program().Tables.Spell;
    for (int32_t i = 1; i <= spell.LangMax && size_t(i) < spell.LangNames.size(); ++i) {
        const QString names = spell.LangNames[size_t(i)].toLower();
        if (!names.contains(key)) continue;
        if (names.contains(QStringLiteral("*griechisch*"))) {
            if (!UserStyleHasGlyphFont(styles, GlyphScript::Greek)) continue;
            g.script = Script::Greek;
        } else if (names.contains(QStringLiteral("*hebräisch*"))) {
            if (!UserStyleHasGlyphFont(styles, GlyphScript::Hebrew)) continue;
            g.script = Script::Hebrew;
        }
        g.entry = i;
        break;
    }
    // Latin rules would read the codes of a glyph font as Latin letters (a vowel
    // class, capitals): such a word gets no rules of a Latin entry.
    if (g.script == Script::Latin && WordInGlyphFont(styles, g.word)) g.noRules = true;
}

}  // namespace

void MakeStyMask(QString& mask, const QString& text, qsizetype length) {
    mask = QString(std::max<qsizetype>(0, length), QLatin1Char(' '));
    for (qsizetype a = text.indexOf(QLatin1String("<sty ")); a >= 0; a = text.indexOf(QLatin1String("<sty "), a + 1)) {
        const qsizetype e = text.indexOf(QLatin1Char('>'), a);
        if (e < 0) continue;
        for (qsizetype i = a; i <= e && i < mask.size(); ++i) mask[i] = QLatin1Char('s');
    }
}

QString MakeMisspelling(const StyleTable& styles, const QString& word, const QString& language, int16_t minimum,
                        int16_t maximum, int16_t count) {
    if (word.isEmpty() || count <= 0) return QString();
    if (Program().Tables.Spell.LangMax < 1) {
        // The rules are read on first use and stay in the program data from then on.
        LoadProgramTable(LoadSpellWrong, &ProgramTables::Spell);
    }
    Generator g;
    g.word = word;
    ChooseEntry(styles, language, g);
    g.group = 0;
    g.FillRules();
    int32_t attempts = count, retries = 0;
    const int32_t maxRetries = 4 * int32_t(count) + 4;
    QString result = kMisspellSep;
    while (attempts > 0) {
        g.Prepare();
        const int32_t wanted = minimum + int32_t(std::floor(float(maximum - minimum + 1) * Rnd()));
        int passes = 0;
        do {
            if (!g.rules.empty()) {
                do {
                    g.TryRule();
                } while (g.changes < wanted && !g.rules.empty());
            }
            ++passes;
            g.group = (g.group + 1) % 3;
            g.FillRules();
            MakeStyMask(g.mask, g.text, g.text.size());
        } while (passes <= 3 && g.changes < wanted);

        // Only new misspellings that differ from the word are kept: the right answer
        // or one text twice in a choice list is a wrong exercise. A failed attempt is
        // tried again a few times; after that the result is shorter.
        const QString cand = g.Finish();
        if (!cand.isNull()) {
            const bool isNew = !result.contains(kMisspellSep + cand + kMisspellSep);
            if (isNew && cand != word) {
                result += cand + kMisspellSep;
            } else if (retries < maxRetries) {
                ++retries;
                ++attempts;
            }
        }
        --attempts;
    }
    if (result.startsWith(kMisspellSep)) result.remove(0, kMisspellSep.size());
    if (result.endsWith(kMisspellSep)) result.chop(kMisspellSep.size());
    return result;
}
