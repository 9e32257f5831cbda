#include "editor/model/EntrySearch.h"

#include "core/settings/OptKeys.h"
#include "core/text/LocText.h"
#include "core/text/MarkupUtils.h"
#include "editor/model/SearchRanges.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRowView.h"
#include "platform/fonts/FontSpec.h"
#include "platform/fonts/ScriptRanges.h"
#include "platform/fonts/ShownKeys.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"


#include <algorithm>
#include <deque>

std::vector<SearchToken> ParsePattern(const QString& text) {
    std::vector<SearchToken> tokens;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('^') && i + 1 < text.size()) {
            const char16_t n = text[i + 1].unicode();
            const int kind = n == 'a'   ? 1
                             : n == 't' ? 2
                             : n == '?' ? 3
                             : n == '#' ? 4
                             : n == '$' ? 5
                             : n == '^' ? 0
                                        : -1;
            if (kind >= 0) {
                tokens.push_back({c, uint8_t(kind)});
                ++i;
                continue;
            }
        }
        if (c == QLatin1Char('<')) tokens.push_back({c, 6});
        else if (c == QLatin1Char('>')) tokens.push_back({c, 7});
        else tokens.push_back({c, 0});
    }
    return tokens;
}

namespace {

const QLatin1String kLinEnd("</lin>");

// The tag stands at index p of the text (a plain comparison: the scan asks this at
// many places of every entry).
inline bool TagAt(QStringView v, qsizetype p, QLatin1String tag) {
    if (p < 0 || p + tag.size() > v.size()) return false;
    const char16_t* s = v.utf16() + p;
    for (qsizetype k = 0; k < tag.size(); ++k)
        if (s[k] != uchar(tag.data()[k])) return false;
    return true;
}

// Lower case, with a quick path for ASCII.
inline QChar Lower(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128) return QChar(u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u);
    return c.toLower();
}

// Per position of a text, the elements it lies in (media, addition, word part,
// phrase part), found in one pass. Position p (1-based) lies in the element opened
// by O and closed by C when, among its first p characters, the last complete O
// exists and no complete C follows it.
class ScopeFlags {
public:
    enum : uint8_t { Med = 1, Add = 2, Wrd = 4, Phr = 8 };

    // The flags live in the buffer of the scanner, kept between texts (no allocation
    // per entry); the reference to it is taken once, not at every position.
    ScopeFlags(const QString& text, std::vector<uint8_t>& buffer) : flags_(buffer) {
        static const QLatin1String open[4] = {MarkupTag::Med, MarkupTag::Add, MarkupTag::Wrd, MarkupTag::Phr};
        static const QLatin1String close[4] = {MarkupTag::MedEnd, MarkupTag::AddEnd, MarkupTag::WrdEnd,
                                               MarkupTag::PhrEnd};
        const qsizetype n = text.size();
        flags_.assign(size_t(n) + 1, 0);
        const QStringView v(text);
        uint8_t inside = 0;
        for (qsizetype p = 1; p <= n; ++p) {
            // A tag that ends with character p is complete within the first p characters.
            if (v[p - 1] == QLatin1Char('>')) {
                for (int k = 0; k < 4; ++k) {
                    const qsizetype lo = p - open[k].size(), lc = p - close[k].size();
                    if (TagAt(v, lo, open[k])) inside |= uint8_t(1 << k);
                    if (TagAt(v, lc, close[k])) inside &= uint8_t(~(1 << k));
                }
            }
            flags_[size_t(p)] = inside;
        }
    }
    // The elements position p (1-based) lies in.
    uint8_t At(int32_t p) const { return p >= 1 && size_t(p) < flags_.size() ? flags_[size_t(p)] : 0; }

private:
    std::vector<uint8_t>& flags_;
};

// Behind the next closing tag at or after p (1-based), or behind the text.
int32_t Behind(const QString& text, QLatin1String close, int32_t p) {
    const qsizetype c = text.indexOf(close, std::max(p - 1, 0));
    return c < 0 ? int32_t(text.size()) + 1 : int32_t(c + close.size()) + 1;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool IsLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 65 && u <= 90) || (u >= 97 && u <= 122) || (u >= 192 && u <= 255);
}

// The letter and the sorted marks of text that shows one letter.
void SplitShown(const QString& shown, bool matchCase, QString& base, QString& marks) {
    base.clear();
    marks.clear();
    for (QChar c : shown) {
        if (c.isMark()) marks += c;
        else base += matchCase ? QString(c) : QString(c).toCaseFolded();
    }
    std::sort(marks.begin(), marks.end());
}

// Per style, the legacy glyph font it writes in (an empty name for the others); empty
// when no style writes in one, so that texts need no table of glyph fonts.
std::vector<FontSpec> GlyphStyles(const StyleTable& styles) {
    std::vector<FontSpec> byStyle(size_t(std::max(styles.Count, 0)) + 1);
    bool any = false;
    for (int32_t st = 1; st <= styles.Count && size_t(st) < styles.Styles.size(); ++st)
        if (HasShownKeys(styles.Styles[size_t(st)].FontName)) {
            byStyle[size_t(st)].Name = styles.Styles[size_t(st)].FontName;
            byStyle[size_t(st)].Backwards = styles.Styles[size_t(st)].Backwards;
            any = true;
        }
    if (!any) byStyle.clear();
    return byStyle;
}

// Per position of a text, the legacy glyph font of the style in force there (an
// empty name elsewhere), and the letters its codes show: each letter with the marks
// drawn on it, wherever the codes of the marks stand (a Hebrew vowel code before its
// letter). Texts of files without such a style need no table.
class GlyphFonts {
public:
    // byStyle: per style of the table the legacy glyph font it writes in (GlyphStyles).
    GlyphFonts(const QString& text, bool matchCase, const std::vector<FontSpec>& byStyle, const StyleTable& styles) {
        if (byStyle.empty()) return;
        fonts_.assign(size_t(text.size()), -1);
        letterOf_.assign(size_t(text.size()), -1);
        int32_t style = std::min<int32_t>(1, int32_t(byStyle.size()) - 1);
        // A stretch of codes between tags in one glyph font: its letters.
        qsizetype from = 0;
        auto flush = [&](qsizetype to) {
            if (to <= from || fonts_[size_t(from)] < 0) return;
            const FontSpec& font = specs_[size_t(fonts_[size_t(from)])];
            for (const ShownLetter& l : ShownLetters(font, text.mid(from, to - from), CodeOrder::Reading)) {
                const auto n = int32_t(letters_.size());
                letters_.push_back({int32_t(from + l.from), int32_t(from + l.to), l.shown, QString(), QString()});
                SplitShown(l.shown, matchCase, letters_.back().Base, letters_.back().Marks);
                for (qsizetype i = from + l.from; i < from + l.to; ++i) letterOf_[size_t(i)] = n;
            }
        };
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('<')) {
                flush(i);
                const qsizetype e = text.indexOf(QLatin1Char('>'), i);
                if (e > i && TagAt(text, i, QLatin1String("<sty "))) {
                    const int32_t st = FindStyleByShortcut(styles, text.mid(i + 5, e - i - 5));
                    style = st >= 1 && size_t(st) < byStyle.size() ? st : 0;
                }
                const qsizetype last = e > i ? e : text.size() - 1;
                for (qsizetype k = i; k <= last; ++k) fonts_[size_t(k)] = -1;
                i = last;
                from = i + 1;
                continue;
            }
            fonts_[size_t(i)] = SpecIndex(byStyle[size_t(std::max(style, 0))]);
            if (i > from && fonts_[size_t(i)] != fonts_[size_t(i - 1)]) {
                flush(i);
                from = i;
            }
        }
        flush(text.size());
    }
    // The glyph font at index p (0-based), or an empty name.
    QString At(qsizetype p) const { return Font(p) ? Font(p)->Name : QString(); }
    const FontSpec* Font(qsizetype p) const {
        return p >= 0 && size_t(p) < fonts_.size() && fonts_[size_t(p)] >= 0 ? &specs_[size_t(fonts_[size_t(p)])]
                                                                             : nullptr;
    }
    struct Letter {
        int32_t From = 0, To = 0;  // the stretch of its codes (0-based, end behind)
        QString Shown;             // what it shows, in canonical decomposition
        QString Base, Marks;       // as SplitShown gives them
    };
    bool AnyLetters() const { return !letters_.empty(); }
    // The letter whose codes include index p, or nullptr.
    const Letter* LetterAt(qsizetype p) const {
        return p >= 0 && size_t(p) < letterOf_.size() && letterOf_[size_t(p)] >= 0
                   ? &letters_[size_t(letterOf_[size_t(p)])]
                   : nullptr;
    }

private:
    int SpecIndex(const FontSpec& font) {
        if (font.Name.isEmpty()) return -1;
        for (size_t k = 0; k < specs_.size(); ++k)
            if (specs_[k].Name == font.Name && specs_[k].Backwards == font.Backwards) return int(k);
        specs_.push_back(font);
        return int(specs_.size()) - 1;
    }
    std::vector<FontSpec> specs_;
    std::vector<int> fonts_;  // per position: index into specs_, -1 none
    std::vector<int32_t> letterOf_;
    std::vector<Letter> letters_;
};

// A letter of the search text with the marks typed on it, as it shows, for glyph
// text: the letter is compared always, the marks only when the search text holds
// any (then in any order). Raw: codes without an identity, compared as codes.
struct GlyphToken {
    uint8_t Kind = 0;  // as SearchToken
    QString Base;      // the letter (case-folded unless the case counts)
    QString Marks;     // its marks, sorted
    QString Raw;
    bool AnyMarks = false;
};

// The ways the search text can be read in a glyph font. Hebrew or Greek letters
// (a keyboard of the script, a paste) are what they are; without any, Latin keys
// stand for the font's codes as typing them in a box in that font gives them: each
// letter followed by its marks, or, in Hebrew, each vowel before its letter as the
// stored text holds it.
std::vector<std::vector<GlyphToken>> ReadGlyphPattern(const std::vector<SearchToken>& tokens, const FontSpec& font,
                                                      bool matchCase) {
    const bool script = std::any_of(tokens.begin(), tokens.end(),
                                    [](const SearchToken& t) { return t.Kind == 0 && IsHebrewOrGreek(t.Char); });
    std::vector<std::vector<GlyphToken>> out;
    auto addLetter = [&](std::vector<GlyphToken>& v, const QString& shown, const QString& raw) {
        GlyphToken g;
        if (shown.isEmpty()) g.Raw = raw;
        else SplitShown(shown, matchCase, g.Base, g.Marks);
        // A mark that shows alone belongs to the letter before it; before any letter
        // it is left out.
        if (g.Raw.isEmpty() && g.Base.isEmpty()) {
            if (!v.empty() && v.back().Kind == 0 && v.back().Raw.isEmpty()) {
                v.back().Marks += g.Marks;
                std::sort(v.back().Marks.begin(), v.back().Marks.end());
            }
            return;
        }
        v.push_back(g);
    };
    std::vector<std::pair<FontSpec, CodeOrder>> readings;
    if (!script) {
        FontSpec typed = font;
        typed.Backwards = false;
        readings.push_back({typed, CodeOrder::Drawn});
        if (GlyphFontScript(font.Name) == GlyphScript::Hebrew) {
            FontSpec stored = font;
            stored.Backwards = true;
            readings.push_back({stored, CodeOrder::Reading});
        }
    } else {
        readings.push_back({font, CodeOrder::Reading});
    }
    for (const auto& reading : readings) {
        // Named copies: a lambda cannot take the names of a structured binding in C++20.
        const FontSpec& face = reading.first;
        const CodeOrder order = reading.second;
        std::vector<GlyphToken> v;
        QString run;
        auto flush = [&] {
            if (run.isEmpty()) return;
            if (script) {
                const QString d = run.normalized(QString::NormalizationForm_D);
                qsizetype i = 0;
                while (i < d.size()) {
                    qsizetype e = i + 1;
                    while (e < d.size() && d[e].isMark()) ++e;
                    addLetter(v, d.mid(i, e - i), d.mid(i, e - i));
                    i = e;
                }
            } else {
                for (const ShownLetter& l : ShownLetters(face, run, order))
                    addLetter(v, l.shown, run.mid(l.from, l.to - l.from));
            }
            run.clear();
        };
        for (const SearchToken& t : tokens) {
            if (t.Kind == 0) {
                run += t.Char;
                continue;
            }
            flush();
            GlyphToken g;
            g.Kind = t.Kind;
            g.Base = t.Char;
            v.push_back(g);
        }
        flush();
        const bool anyMarks = std::none_of(v.begin(), v.end(), [](const GlyphToken& g) { return !g.Marks.isEmpty(); });
        for (GlyphToken& g : v) g.AnyMarks = anyMarks;
        if (std::find_if(out.begin(), out.end(), [&](const std::vector<GlyphToken>& o) {
                return o.size() == v.size() &&
                       std::equal(o.begin(), o.end(), v.begin(), [](const auto& a, const auto& b) {
                           return a.Kind == b.Kind && a.Base == b.Base && a.Marks == b.Marks && a.Raw == b.Raw;
                       });
            }) == out.end())
            out.push_back(std::move(v));
    }
    return out;
}

// The readings of one search text in each glyph font, made once per font for the
// scanner of one search; a scan takes its own copy of each once, not at every
// position.
class GlyphReadings {
public:
    GlyphReadings(const std::vector<SearchToken>& tokens, bool matchCase) : tokens_(tokens), matchCase_(matchCase) {}
    const std::vector<std::vector<GlyphToken>>& For(const FontSpec& font) const {
        for (const auto& [f, r] : seen_)
            if (f.Name == font.Name && f.Backwards == font.Backwards) return r;
        seen_.emplace_back(font, ReadGlyphPattern(tokens_, font, matchCase_));
        return seen_.back().second;
    }

private:
    const std::vector<SearchToken>& tokens_;
    bool matchCase_;
    // A deque keeps the readings handed out in place when another font is added.
    mutable std::deque<std::pair<FontSpec, std::vector<std::vector<GlyphToken>>>> seen_;
};

// Tests one token against the visible character c (a tag when tag is not empty),
// a code of the glyph font glyphFont when that is not empty.
bool TokenMatches(const SearchToken& t, QChar c, QStringView tag, bool matchCase, const QString& glyphFont) {
    const bool glyph = !glyphFont.isEmpty();
    switch (t.Kind) {
        case 0:
            if (!tag.isEmpty()) return false;
            if (matchCase) return t.Char == c;
            // Capitals of a glyph font fold by the letters shown: "D" is not "d".
            if (glyph) return ShownKey(glyphFont, t.Char, true) == ShownKey(glyphFont, c, true);
            return Lower(t.Char) == Lower(c);
        case 1: return IsTag(tag, MarkupTag::Par);
        case 2: return IsTag(tag, MarkupTag::Tab);
        case 3: return true;
        case 4: return tag.isEmpty() && (glyph ? ShownIsDigit(glyphFont, c) : IsDigit(c));
        case 5: return tag.isEmpty() && (glyph ? ShownIsLetter(glyphFont, c) : IsLetter(c));
        case 6: return IsTag(tag, MarkupTag::Lt);
        case 7: return IsTag(tag, MarkupTag::Gt);
        default: return false;
    }
}

// Behind the opening tag of the next line after position g (0-based), or -1.
qsizetype NextLineContent(const QString& text, qsizetype g) {
    const qsizetype nl = text.indexOf(MarkupTag::LinStart, g + 1);
    if (nl < 0) return -1;
    const qsizetype gt = text.indexOf(QLatin1Char('>'), nl);
    return gt < 0 ? -1 : gt + 1;
}

// Steps from q over the tags that show nothing to the next visible character or
// shown tag of the match (c or tag is set). Before the first token (matched false)
// the start s and p move with it. False when the text ends or the match cannot go on.
bool NextVisible(const QString& text, qsizetype& p, qsizetype& s, qsizetype& q, bool matched, QChar& c,
                 QStringView& tag) {
    const qsizetype len = text.size();
    for (;;) {
        if (q >= len) return false;
        if (text[q] != QLatin1Char('<')) {
            c = text[q];
            return true;
        }
        const qsizetype g = text.indexOf(QLatin1Char('>'), q);
        if (g < 0) return false;
        const QStringView tg = QStringView(text).mid(q, g - q + 1);
        if (IsTag(tg, kLinEnd)) {
            // Before the first token the hit would start in the line before: the
            // scan reaches the next line by itself.
            if (!matched) return false;
            q = NextLineContent(text, g);
            if (q < 0) return false;
            continue;
        }
        if (IsTag(tg, MarkupTag::Med) || IsTag(tg, MarkupTag::Add)) {
            const QLatin1String close = IsTag(tg, MarkupTag::Med) ? MarkupTag::MedEnd : MarkupTag::AddEnd;
            const qsizetype e = text.indexOf(close, g + 1);
            if (e < 0) return false;
            q = e + close.size();
            if (!matched) s = q;
            continue;
        }
        if (IsTag(tg, MarkupTag::Par) || IsTag(tg, MarkupTag::Tab) || IsTag(tg, MarkupTag::Lt) ||
            IsTag(tg, MarkupTag::Gt)) {
            tag = tg;
            return true;
        }
        q = g + 1;
        if (!matched) {
            s = q;
            p = q;
        }
    }
}

// Tests one reading of the search text against glyph text: each letter of the text
// with all its codes (a token never takes half a letter), other text and tags as
// TokenMatches does. count receives the codes and tags the hit takes in a box.
bool MatchGlyphAt(const QString& text, qsizetype& p, qsizetype& s, const std::vector<GlyphToken>& tokens,
                  bool matchCase, const GlyphFonts& fonts, int32_t& count) {
    s = p;
    qsizetype q = p;
    bool matched = false;
    count = 0;
    for (const GlyphToken& t : tokens) {
        QChar c;
        QStringView tag;
        if (!NextVisible(text, p, s, q, matched, c, tag)) return false;
        if (!tag.isEmpty()) {
            if (!TokenMatches({t.Base.isEmpty() ? QChar() : t.Base[0], t.Kind}, c, tag, matchCase, QString()))
                return false;
            q += tag.size();
        } else if (const GlyphFonts::Letter* l = fonts.LetterAt(q)) {
            if (l->From != q) return false;
            const QString& base = l->Base;
            const QString& marks = l->Marks;
            bool ok = false;
            switch (t.Kind) {
                case 0:
                    if (!t.Raw.isEmpty() || l->Shown.isEmpty())
                        ok = t.Raw == QStringView(text).mid(l->From, l->To - l->From);
                    else ok = t.Base == base && (t.AnyMarks || t.Marks == marks);
                    break;
                case 3: ok = true; break;
                case 4: ok = !base.isEmpty() && base[0].isDigit(); break;
                case 5: ok = !base.isEmpty() && base[0].isLetter(); break;
                default: break;
            }
            if (!ok) return false;
            count += l->To - l->From - 1;
            q = l->To;
        } else {
            // Text in another font within the hit.
            const QChar want = t.Base.size() == 1 ? t.Base[0] : QChar();
            const bool ok = t.Kind == 0 ? t.Raw.isEmpty() && t.Marks.isEmpty() && !want.isNull() &&
                                              (matchCase ? want == c : Lower(want) == Lower(c))
                                        : TokenMatches({want, t.Kind}, c, tag, matchCase, QString());
            if (!ok) return false;
            ++q;
        }
        ++count;
        matched = true;
    }
    return true;
}

// The first visible character at or after q (0-based), or -1 for a tag the search
// matches, a line end or the text's end.
qsizetype FirstVisible(const QString& text, qsizetype q) {
    qsizetype p = q, s = q;
    QChar c;
    QStringView tag;
    if (!NextVisible(text, p, s, q, false, c, tag) || !tag.isEmpty()) return -1;
    return q;
}

// The match attempt at p (0-based here); p may move over tags in front of the hit.
// count receives the characters the hit takes in a box.
bool MatchAt(const QString& text, qsizetype& p, qsizetype& s, const std::vector<SearchToken>& tokens, bool matchCase,
             const GlyphFonts& fonts, const GlyphReadings& readings, int32_t& count) {
    // A hit that begins in glyph text is matched by what the letters show, and so is
    // a search text in Hebrew or Greek letters that may reach glyph text later on.
    const qsizetype first = FirstVisible(text, p);
    static const FontSpec kScriptLetters;
    const FontSpec* font = fonts.LetterAt(first) ? fonts.Font(first) : nullptr;
    if (!font && fonts.AnyLetters() && std::any_of(tokens.begin(), tokens.end(), [](const SearchToken& t) {
            return t.Kind == 0 && IsHebrewOrGreek(t.Char);
        }))
        font = &kScriptLetters;
    if (font) {
        for (const std::vector<GlyphToken>& reading : readings.For(*font)) {
            qsizetype p1 = p, s1 = s;
            if (MatchGlyphAt(text, p1, s1, reading, matchCase, fonts, count)) {
                p = p1;
                s = s1;
                return true;
            }
        }
        return false;
    }
    s = p;
    qsizetype q = p;
    bool matched = false;
    for (const SearchToken& t : tokens) {
        QChar c;
        QStringView tag;
        if (!NextVisible(text, p, s, q, matched, c, tag)) return false;
        if (!TokenMatches(t, c, tag, matchCase, tag.isEmpty() ? fonts.At(q) : QString())) return false;
        q += tag.isEmpty() ? 1 : tag.size();
        matched = true;
    }
    count = int32_t(tokens.size());
    return true;
}

}  // namespace

struct EntryScanner::Prepared {
    Prepared(const std::vector<SearchToken>& t, const SearchScope& sc, const StyleTable& st)
        : tokens(t), scope(sc), styles(st), byStyle(GlyphStyles(st)), readings(tokens, sc.Case) {
        plainFirst = !tokens.empty() && tokens[0].Kind == 0;
        first = plainFirst ? (scope.Case ? tokens[0].Char : Lower(tokens[0].Char)) : QChar();
    }
    // The character c of a text without glyph fonts can begin a hit (as TokenMatches
    // compares a character token).
    bool CanBegin(QChar c) const { return scope.Case ? c == first : Lower(c) == first; }
    std::vector<SearchToken> tokens;
    SearchScope scope;
    const StyleTable& styles;
    std::vector<FontSpec> byStyle;
    GlyphReadings readings;  // refers to tokens above
    // The element flags of the text being scanned, kept between texts.
    mutable std::vector<uint8_t> flags;
    bool plainFirst = false;
    QChar first;
};

EntryScanner::EntryScanner(const std::vector<SearchToken>& tokens, const SearchScope& scope, const StyleTable& styles)
    : prep_(std::make_unique<Prepared>(tokens, scope, styles)) {}

EntryScanner::~EntryScanner() = default;

ScanHit ScanEntryText(const QString& text, int32_t p1, const std::vector<SearchToken>& tokens, const SearchScope& scope,
                      bool firstPos, const StyleTable& styles) {
    return EntryScanner(tokens, scope, styles).Scan(text, p1, firstPos);
}

ScanHit EntryScanner::Scan(const QString& text, int32_t p1, bool firstPos) const {
    ScanHit hit;
    const std::vector<SearchToken>& tokens = prep_->tokens;
    const SearchScope& scope = prep_->scope;
    if (tokens.empty()) return hit;
    // Without glyph fonts a hit begins with a character its first token matches: a
    // text that holds none from p1 on has no hit.
    const bool plain = prep_->plainFirst && prep_->byStyle.empty();
    if (plain) {
        const QStringView rest = QStringView(text).mid(std::clamp<qsizetype>(p1 - 1, 0, text.size()));
        if (std::none_of(rest.begin(), rest.end(), [&](QChar c) { return prep_->CanBegin(c); })) return hit;
    }
    const ScopeFlags tags(text, prep_->flags);
    const GlyphFonts fonts(text, scope.Case, prep_->byStyle, prep_->styles);
    const GlyphReadings& readings = prep_->readings;
    // The elements the search leaves out.
    const uint8_t outside = uint8_t((scope.Med ? 0 : ScopeFlags::Med) | (scope.Add ? 0 : ScopeFlags::Add) |
                                    (scope.Wrd ? 0 : ScopeFlags::Wrd) | (scope.Phr ? 0 : ScopeFlags::Phr));
    const auto len = int32_t(text.size());
    qsizetype p = p1 - 1;  // 0-based from here
    while (p >= 0 && p < len) {
        if (TagAt(text, p, MarkupTag::Add)) p += MarkupTag::Add.size();
        if (TagAt(text, p, MarkupTag::Med)) p += MarkupTag::Med.size();
        const auto pos1 = int32_t(p + 1);
        int32_t skipTo = 0;
        const uint8_t in = tags.At(pos1) & outside;
        if (in & ScopeFlags::Med) skipTo = Behind(text, MarkupTag::MedEnd, pos1);
        else if (in & ScopeFlags::Add) skipTo = Behind(text, MarkupTag::AddEnd, pos1);
        else if (in & ScopeFlags::Wrd) skipTo = Behind(text, MarkupTag::WrdEnd, pos1);
        else if (in & ScopeFlags::Phr) skipTo = Behind(text, MarkupTag::PhrEnd, pos1);
        if (skipTo > 0) {
            p = skipTo - 1;
        } else {
            if (p >= len) break;
            qsizetype s = p;
            int32_t count = 0;
            // A plain character that the first token does not match begins no hit.
            const bool candidate = !plain || text[p] == QLatin1Char('<') || prep_->CanBegin(text[p]);
            if (candidate && MatchAt(text, p, s, tokens, scope.Case, fonts, readings, count) && !firstPos) {
                hit.Start = int32_t(s + 1);
                hit.Length = count;
                return hit;
            }
            if (p >= len) break;
            if (text[p] != QLatin1Char('<')) {
                ++p;
            } else {
                const qsizetype g = text.indexOf(QLatin1Char('>'), p);
                if (g < 0) break;
                if (IsTag(QStringView(text).mid(p, g - p + 1), kLinEnd)) {
                    p = NextLineContent(text, g);
                    if (p < 0) break;
                } else {
                    p = g + 1;
                }
            }
        }
        firstPos = false;
    }
    return hit;
}

int32_t CountBoxChars(const QString& text, int32_t from, int32_t to) {
    int32_t count = 0;
    qsizetype q = std::max(from, 1) - 1;
    const qsizetype end = std::min<qsizetype>(to - 1, text.size());
    while (q < end) {
        if (text[q] != QLatin1Char('<')) {
            ++count;
            ++q;
            continue;
        }
        const qsizetype g = text.indexOf(QLatin1Char('>'), q);
        if (g < 0) break;
        const QStringView tag = QStringView(text).mid(q, g - q + 1);
        if (IsTag(tag, MarkupTag::Sep) || IsTag(tag, MarkupTag::Add)) {
            const QLatin1String close = IsTag(tag, MarkupTag::Sep) ? MarkupTag::SepEnd : MarkupTag::AddEnd;
            const qsizetype e = text.indexOf(close, g + 1);
            if (e < 0) break;
            q = e + close.size();
        } else if (IsTag(tag, MarkupTag::Med)) {
            const qsizetype e = text.indexOf(MarkupTag::MedEnd, g + 1);
            if (e < 0) break;
            q = e + MarkupTag::MedEnd.size() - 1;  // its last character counts as the segment
        } else if (IsTag(tag, MarkupTag::Gap) || IsTag(tag, MarkupTag::GapEnd) || IsTag(tag, MarkupTag::Srt) ||
                   IsTag(tag, MarkupTag::Lt) || IsTag(tag, MarkupTag::Gt)) {
            q = g + 1;
            ++count;
        } else {
            q = g + 1;
        }
    }
    return count;
}

namespace {

// The content range of stored line L after the first "<ent>": behind its opening
// tag up to its "</lin>"; behind the text when missing.
void StoredLineRange(const QString& text, int32_t line, int32_t& start, int32_t& end) {
    const auto len = int32_t(text.size());
    start = end = len + 1;
    qsizetype p = text.indexOf(MarkupTag::Ent);
    if (p < 0 || line < 1) return;
    for (int32_t i = 0; i < line; ++i) {
        p = text.indexOf(MarkupTag::LinStart, p + 1);
        if (p < 0) return;
    }
    const qsizetype gt = text.indexOf(QLatin1Char('>'), p);
    if (gt < 0) return;
    start = int32_t(gt) + 2;
    const qsizetype e = text.indexOf(MarkupTag::LinEnd, gt + 1);
    end = e < 0 ? len + 1 : int32_t(e) + 1;
}

int16_t StoredLine(const ParsedEntry& parsed, int16_t part, int16_t modelLine, bool inputMode) {
    int16_t l = modelLine;
    if (inputMode && (part == 1 || part == 2) && l > parsed[size_t(part)].WordLineCount) --l;
    return l;
}

}  // namespace

int32_t SearchStartPos(const QString& text, int16_t part, const SearchContext& c) {
    // Without the editor's entry the caret stands in an empty one.
    std::optional<ParsedEntry> none;
    const ParsedEntry& parsed = c.Entry ? *c.Entry : none.emplace();
    int32_t lineStart = 0, lineEnd = 0, pos = 1;
    switch (c.BoxKind) {
        case 0:
            StoredLineRange(text, StoredLine(parsed, part, c.Line, c.InputMode), lineStart, lineEnd);
            CaretToTextPos(text, lineStart, lineEnd, c.SelInTextBox ? 1 : 0, c.SelStart, pos);
            return pos;
        case 1: {
            int16_t owner = 0;
            if ((part == 1 || part == 2) && c.InfoEntry >= 1 && c.InfoEntry <= parsed[size_t(part)].GapCount)
                owner = int16_t(parsed[size_t(part)].Gaps[size_t(c.InfoEntry)].Line);
            const int16_t stored = StoredLine(parsed, part, owner, c.InputMode);
            StoredLineRange(text, stored, lineStart, lineEnd);
            int16_t gapNo = 0;
            int32_t gapStart = 0, gapEnd = 0, addStart = 0, addEnd = 0, start = 0, end = 0;
            FindAddRange(parsed, text, lineStart, lineEnd, part, owner, c.InfoEntry, gapNo, gapStart, gapEnd, addStart,
                         addEnd);
            FindInfoRange(text, addStart, addEnd, c.Kind, c.Line, start, end);
            CaretToTextPos(text, start, end, c.SelInTextBox ? 1 : 0, c.SelStart, pos);
            return pos;
        }
        case 3: {
            StoredLineRange(text, StoredLine(parsed, part, c.Line, c.InputMode), lineStart, lineEnd);
            int32_t start = 0, end = 0, kStart = 0, kEnd = 0;
            FindMedBlockRange(text, lineStart, lineEnd, int16_t(c.MedLayer + 1), start, end);
            FindMedKindRange(text, start, end, c.MedKind, 1, kStart, kEnd);
            CaretToTextPos(text, kStart, kEnd, 0, c.SelStart, pos);
            return pos;
        }
        default: return 1;
    }
}

QString SearchPosLabel(int32_t nr) {
    return LocText(QStringLiteral("Nr")) + (nr >= 0 ? QStringLiteral(" ") : QString()) + QString::number(nr);
}

QString SearchMessage(SearchStatus status) {
    switch (status) {
        case SearchStatus::EmptyPattern: return LocText(QStringLiteral("Bitte geben Sie einen Suchtext ein!"));
        case SearchStatus::NoCurrentEntry: return LocText(QStringLiteral("Kein aktueller Vokabeleintrag!"));
        case SearchStatus::NotFound: return LocText(QStringLiteral("Der gesuchte Text konnte nicht gefunden werden!"));
        default: return QString();
    }
}

namespace {

struct EntryRow {
    int32_t Nr = 0;
    QString Text[3];
};

// Reads table Voc in key order in chunks through one query form, from the start key
// to the end and then from the first key, each entry once.
class VocWalk {
public:
    VocWalk(DbDatabase& db, const QString& col1, const QString& col2) : db_(db) {
        const QString id = DbQuoteName(gKeyField);
        sql_ = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %1 > ? ORDER BY %1 LIMIT %5")
                   .arg(id, DbQuoteName(col1), DbQuoteName(col2), DbQuoteName(kVocTable))
                   .arg(kChunk);
    }
    // The next row after key `after`, wrapping to the first; false when the table is empty.
    bool Next(int32_t after, EntryRow& row) {
        if (pos_ >= rows_.size() || rows_.empty() || rows_[pos_].Nr <= after) Fill(after);
        if (pos_ >= rows_.size()) {
            if (after == INT32_MIN) return false;
            Fill(INT32_MIN);
            if (pos_ >= rows_.size()) return false;
        }
        row = rows_[pos_++];
        return true;
    }

private:
    static constexpr int kChunk = 256;
    void Fill(int32_t after) {
        rows_.clear();
        pos_ = 0;
        db_.ScanRows(sql_, {DbValue(int64_t(after))}, [&](const DbRowView& r) {
            EntryRow e;
            const DbValue nr = r.Value(0);
            e.Nr = nr.isNumber() ? int32_t(nr.asDouble()) : 0;
            for (int k = 1; k <= 2; ++k) {
                const DbValue v = r.Value(k);
                if (v.isText()) e.Text[k] = v.asText();
            }
            rows_.push_back(std::move(e));
        });
    }
    DbDatabase& db_;
    QString sql_;
    std::vector<EntryRow> rows_;
    size_t pos_ = 0;
};

// The hit as the input page shows it: the line box and the selection in it.
void PlaceHit(const QString& text, const ScanHit& hit, bool inputMode, SearchResult& r) {
    const qsizetype ent = text.indexOf(MarkupTag::Ent);
    int32_t n = 0;
    for (qsizetype p = text.indexOf(MarkupTag::LinStart, std::max<qsizetype>(ent, 0)); p >= 0 && p < hit.Start - 1;
         p = text.indexOf(MarkupTag::LinStart, p + 1))
        ++n;
    const bool phrase = IsInsideTag(text, hit.Start, MarkupTag::Phr, MarkupTag::PhrEnd);
    r.BoxLine = int16_t(std::min<int32_t>(phrase && inputMode ? n + 1 : n, 32767));
    const qsizetype lineStart = text.lastIndexOf(MarkupTag::LinStart, hit.Start - 1);
    r.Offset = CountBoxChars(text, lineStart < 0 ? 1 : int32_t(lineStart) + 1, hit.Start);
    r.Length = hit.Length;
}

}  // namespace

SearchResult RunEntrySearch(OpenVocFile& file, const StyleTable& styles, const SearchRequest& q) {
    DbDatabase& db = file.Db;
    SearchResult r;
    if (!db.IsOpen() || (!q.Lang1 && !q.Lang2)) return r;
    const std::vector<SearchToken> tokens = ParsePattern(q.Pattern);
    if (tokens.empty()) {
        r.Status = SearchStatus::EmptyPattern;
        return r;
    }
    const QString col1 = file.Opts().Str(Opt_LangName1), col2 = file.Opts().Str(Opt_LangName2);
    const QStringList fields = db.FieldNames(kVocTable);
    if (!fields.contains(col1, Qt::CaseInsensitive) || !fields.contains(col2, Qt::CaseInsensitive)) return r;
    const EntryScanner scanner(tokens, q.Scope, styles);
    VocWalk walk(db, col1, col2);
    EntryRow row;
    // The start entry: the list's current record, else the first entry.
    if (q.StartNr) {
        if (!walk.Next(*q.StartNr - 1, row) || row.Nr != *q.StartNr) {
            r.Status = SearchStatus::NoCurrentEntry;
            return r;
        }
    } else if (!walk.Next(INT32_MIN, row)) {
        return r;
    }
    const int32_t startNr = row.Nr;
    if (q.Progress && !q.Progress(row.Nr)) {
        r.Status = SearchStatus::Stopped;
        return r;
    }
    const bool langs[3] = {false, q.Lang1, q.Lang2};
    int departures = 0;
    int part = 3;
    int32_t pos = 0;
    bool firstPos = false;
    const bool atCaret = q.StartNr && (q.Context.LastPart == 1 || q.Context.LastPart == 2);
    if (atCaret) {
        part = q.Context.LastPart;
        pos = SearchStartPos(row.Text[part], int16_t(part), q.Context);
        firstPos = true;
    } else if (!q.StartNr) {
        part = 0;  // no current record: the first entry is searched in full
    }
    bool scanNow = atCaret;
    for (;;) {
        if (scanNow) {
            const ScanHit hit = scanner.Scan(row.Text[part], pos, firstPos);
            firstPos = false;
            if (hit.Start > 0) {
                r.Status = SearchStatus::Found;
                r.Nr = row.Nr;
                r.Part = int16_t(part);
                PlaceHit(row.Text[part], hit, q.Context.InputMode, r);
                return r;
            }
        }
        scanNow = false;
        ++part;
        if (part == 1 || part == 2) {
            if (!langs[part]) continue;
            const QString& t = row.Text[part];
            const qsizetype ent = t.indexOf(MarkupTag::Ent);
            const qsizetype lin = ent < 0 ? -1 : t.indexOf(MarkupTag::LinStart, ent);
            if (lin < 0) continue;
            pos = int32_t(lin) + 1;
            scanNow = true;
            continue;
        }
        if (part == 3) continue;  // categories are not searched
        // The entry is done: on to the next one in key order, wrapping around once.
        for (;;) {
            if (row.Nr == startNr && ++departures >= 2) {
                r.Status = SearchStatus::NotFound;
                return r;
            }
            if (!walk.Next(row.Nr, row)) return r;
            if (q.Progress && !q.Progress(row.Nr)) {
                r.Status = SearchStatus::Stopped;
                return r;
            }
            // A filtered list: entries it does not hold are passed over.
            if (row.Nr == startNr || !q.InList || q.InList(row.Nr)) break;
        }
        part = 0;
    }
}
