#include "render/composer/SpellCheck.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/AnswerFold.h"
#include "core/window/ErrorReport.h"
#include "platform/fonts/CanonicalCodes.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/ShownKeys.h"
#include "render/AnswerCanon.h"
#include "render/PlainText.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString kSeparators = QStringLiteral(",.;:/\\ ");
constexpr float kWeights[4] = {0, 0.25f, 0.5f, 0.25f};

struct Gram {
    QString text;
    int32_t count = 0;  // occurrences in the answer, reduced by chosen items
    int32_t claim = 0;  // last item found to hold it; -1 once consumed
};

struct Match {
    int32_t gram = 0;
    int32_t count = 0;
};

int32_t CountOverlapping(const QString& s, const QString& g, qsizetype from) {
    int32_t n = 0;
    for (qsizetype p = s.indexOf(g, from); p >= 0; p = s.indexOf(g, p + 1)) ++n;
    return n;
}

bool HasSeparator(const QString& g) {
    for (QChar c : g)
        if (kSeparators.contains(c)) return true;
    return false;
}

// Whether capitals and accents count in the codes of a font in a character set.
void SwitchesOfFont(const QString& font, int charset, bool& keepCase, bool& keepAccents) {
    // The codes of a glyph font mean what the font shows, whatever the character
    // set says: accents count, and capitals fold by the letters shown.
    if (HasShownKeys(font)) {
        keepCase = false;
        keepAccents = true;
        return;
    }
    keepCase = charset == 2 || charset == 177 || charset == 178;
    keepAccents = charset != 0;
}

// The switches of a side: its main style's font and character set, and accents
// kept for a language that has a character set of its own.
void DecideSwitches(const StyleTable& table, const OptTable& fileOpts, int16_t side, bool& keepCase,
                    bool& keepAccents) {
    SwitchesOfFont(SideAnswerFont(table, fileOpts, side).Name, fileOpts.Int(Opt_CharSet0 + side), keepCase,
                   keepAccents);
    if (keepAccents) return;
    const QString lang = fileOpts.Str(Opt_LangName1 - 1 + side).toLower();
    for (int32_t i = 1; i <= Program().Tables.Langs.Count && size_t(i) < Program().Tables.Langs.Rows.size(); ++i) {
        const LangInfoRec& info = Program().Tables.Langs.Rows[size_t(i)];
        if (info.Charset == 0) continue;
        // An empty name occurs in every non-empty list.
        if (lang.isEmpty() ? !info.Names.isEmpty() : info.Names.contains(lang)) {
            keepAccents = true;
            return;
        }
    }
}

// How the codes of one run are compared: the font they are read in and whether
// capitals and accents count.
struct RunRule {
    FontSpec font;
    bool keepCase = false, keepAccents = false;
};

// The rule of a run by its own style: text in the side's main style (the base
// style when the side names none) follows the side's settings; text in another
// style is read in that style's font and character set, so that Hebrew or Greek
// among German or Latin words keeps its points and accents, and Latin words among
// Hebrew fold their capitals as Latin.
RunRule RuleOfRun(const StyleTable& table, const OptTable& fileOpts, int16_t side, int32_t style, int charset) {
    RunRule r;
    int32_t main = fileOpts.Int(Opt_MainSty0 + side);
    if (main < 1 || main > table.Count) main = 1;
    if (style == main || style < 1 || style > table.Count) {
        r.font = SideAnswerFont(table, fileOpts, side);
        DecideSwitches(table, fileOpts, side, r.keepCase, r.keepAccents);
        return r;
    }
    r.font = StyleAnswerFont(table, style, charset);
    SwitchesOfFont(r.font.Name, charset, r.keepCase, r.keepAccents);
    return r;
}

// Codes of a run in their comparison form: capitals of another code page than
// Western fold by the letters of that code page, not as Western letters.
QString FoldRun(const RunRule& rule, const OptTable& sessionOpts, const QString& codes) {
    const int page = CodePageOfCharset(rule.font.Charset);
    if (HasShownKeys(rule.font.Name) || page == 0 || page == 1252 || rule.keepCase ||
        sessionOpts.Bool(Opt_RateCapitals))
        return FoldAnswerCodes(sessionOpts, rule.font.Name, codes, rule.keepCase, rule.keepAccents);
    return FoldAnswerCodes(sessionOpts, rule.font.Name, CodePageTextToLower(codes, page), true, rule.keepAccents);
}

// A plain text (drawn order) as it is graded: each run of one style and character
// set in the canonical form of its own font, then folded by its own rule.
struct PreparedText {
    CanonicalText canon;
    QString folded;
};

PreparedText PrepareRuns(const StyleTable& table, const OptTable& fileOpts, const OptTable& sessionOpts,
                         const QString& plain, const QString& styles, const QString& charsets, int16_t side) {
    PreparedText p;
    int letters = 0;
    const qsizetype n = plain.size();
    auto styleAt = [&](qsizetype i) { return i < styles.size() ? int32_t(styles[i].unicode()) : 0; };
    auto charsetAt = [&](qsizetype i) { return i < charsets.size() ? int(charsets[i].unicode()) : 0; };
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i + 1;
        while (j < n && styleAt(j) == styleAt(i) && charsetAt(j) == charsetAt(i)) ++j;
        const RunRule rule = RuleOfRun(table, fileOpts, side, styleAt(i), charsetAt(i));
        const CanonicalText run = CanonicalCodes(rule.font, plain.mid(i, j - i), CodeOrder::Drawn);
        p.canon.codes += run.codes;
        int count = 0;
        for (int letter : run.letterOfCode) {
            p.canon.letterOfCode.append(letters + letter);
            count = std::max(count, letter + 1);
        }
        for (int letter : run.letterOfInput) {
            p.canon.letterOfInput.append(letters + letter);
            count = std::max(count, letter + 1);
        }
        letters += count;
        p.folded += FoldRun(rule, sessionOpts, run.codes);
        i = j;
    }
    return p;
}

// The plain text of markup with the style and character set of each character; a
// text without style tags (as an answer box holds it) is written in the side's
// main style.
QString PlainOfSide(const StyleTable& table, const OptTable& fileOpts, const QString& markup, int16_t side,
                    QString& styles, QString& charsets) {
    StyledPlainText styled = MakeStyledPlainText(table, markup);
    const QString plain = styled.text;
    styles = std::move(styled.styles);
    charsets = std::move(styled.charsets);
    if (!markup.contains(MarkupTag::StyOpen))
        styles = QString(plain.size(), QChar(ushort(std::max<int32_t>(fileOpts.Int(Opt_MainSty0 + side), 1) % 256)));
    return plain;
}

// An accepted answer as it is graded, its runs read from its markup.
PreparedText PrepareItem(const StyleTable& table, const OptTable& fileOpts, const OptTable& sessionOpts,
                         const AnswerItem& item, int16_t side) {
    QString styles, charsets;
    const QString plain = PlainOfSide(table, fileOpts, item.text, side, styles, charsets);
    // A compare form made otherwise than from the text is graded as one run.
    if (plain != item.compareText)
        return PrepareRuns(table, fileOpts, sessionOpts, item.compareText, QString(), QString(), side);
    return PrepareRuns(table, fileOpts, sessionOpts, plain, styles, charsets, side);
}

struct Grader {
    QString A;
    int32_t N = 0;
    std::array<std::vector<Gram>, 4> grams;
    std::array<QHash<QString, int32_t>, 4> gramIndex;  // text -> index in grams
    std::array<std::vector<Match>, 4> matches;         // 1-based; element 0 unused
    std::vector<QString> folded;                       // per item k - first
    std::vector<QList<int>> letters;                   // per item: the letter of each folded code
    int32_t first = 0, last = 0, M = 0;
    int16_t side = 0;
    const StyleTable* table = nullptr;  // the styles the runs name
    const OptTable* fileOpts = nullptr;     // the file's options (the sides' fonts and languages)
    const OptTable* sessionOpts = nullptr;  // the session's options (whether capitals count)
    ChoiceTables* choices = nullptr;    // the accepted answers graded against
    QString marks;                    // the error marks being made

    AnswerItem& Item(int32_t k) { return choices->AnswerItems[size_t(k)]; }
    const QString& S(int32_t k) const { return folded[size_t(k - first)]; }

    void CollectGrams() {
        for (int n = 1; n <= 3; ++n) {
            for (int32_t i = 0; i + n <= N; ++i) {
                const QString g = A.mid(i, n);
                auto it = gramIndex[n].find(g);
                if (it == gramIndex[n].end()) {
                    gramIndex[n].insert(g, int32_t(grams[n].size()));
                    grams[n].push_back(Gram{g, 1, 0});
                } else {
                    ++grams[n][size_t(*it)].count;
                }
            }
        }
    }

    void MatchItems() {
        for (int n = 1; n <= 3; ++n) matches[n].assign(1, Match{});
        for (int32_t k = first; k <= last; ++k) {
            AnswerItem& it = Item(k);
            PreparedText prepared = PrepareItem(*table, *fileOpts, *sessionOpts, it, side);
            folded.push_back(prepared.folded);
            letters.push_back(prepared.canon.letterOfCode);
            const QString& s = folded.back();
            const int32_t L = int32_t(s.size());
            it.checkValue = 0;
            M = std::max(M, L);
            for (int n = 1; n <= 3; ++n) {
                it.matchFirst[n] = int16_t(matches[n].size());
                it.matchLast[n] = 0;
                for (int32_t i = 0; i + n <= L; ++i) {
                    const auto found = gramIndex[n].constFind(s.mid(i, n));
                    if (found == gramIndex[n].constEnd()) continue;
                    Gram& g = grams[n][size_t(*found)];
                    if (g.claim == k) continue;
                    matches[n].push_back(Match{*found, CountOverlapping(s, g.text, i)});
                    g.claim = k;
                    it.matchLast[n] = int16_t(matches[n].size() - 1);
                }
                if (it.matchLast[n] == 0) it.matchFirst[n] = 0;
            }
        }
    }

    // Rates every item not yet chosen; returns how many are open.
    int32_t Rate() {
        int32_t open = 0;
        for (int32_t k = first; k <= last; ++k) {
            AnswerItem& it = Item(k);
            if (it.checkValue != 0 && it.checkValue != -1) continue;
            ++open;
            const int32_t L = int32_t(S(k).size());
            int32_t matched = 0, total = 0;
            for (int n = 1; n <= 3; ++n) {
                const int32_t c = std::max(0, L - n + 1);
                int32_t miss = c;
                if (it.matchFirst[n] > 0)
                    for (int32_t e = it.matchFirst[n]; e <= it.matchLast[n]; ++e) {
                        const Match& m = matches[n][size_t(e)];
                        miss -= m.count;
                        const int32_t excess = m.count - std::max(0, grams[n][size_t(m.gram)].count);
                        if (excess > 0) miss += excess;
                    }
                miss = std::max(0, miss);
                it.missing[n] = int16_t(miss);
                matched += c - miss;
                total += c;
            }
            it.checkValue = total / 2.0 > matched ? -1 : 0;
            if (total != 0 && M != 0)
                it.rank = int16_t(std::nearbyint(double(matched) / total * 100 + double(L) / M * 20));
            else it.rank = -1;
        }
        return open;
    }

    // The best item of state 0, or 0.
    int32_t Pick() {
        int32_t best = 0, pick = 0;
        for (int32_t k = first; k <= last; ++k) {
            const AnswerItem& it = Item(k);
            if (it.checkValue != 0) continue;
            if (it.rank < best && best != 0) continue;
            const qsizetype pickLen = pick ? S(pick).size() : 0;
            if (it.rank > best || S(k).size() < pickLen) {
                pick = k;
                best = it.rank;
            }
        }
        return pick;
    }

    void Consume(int32_t k) {
        AnswerItem& it = Item(k);
        for (int n = 1; n <= 3; ++n) {
            if (it.matchFirst[n] <= 0) continue;
            for (int32_t e = it.matchFirst[n]; e <= it.matchLast[n]; ++e) {
                Gram& g = grams[n][size_t(matches[n][size_t(e)].gram)];
                g.count -= matches[n][size_t(e)].count;
                g.claim = -1;
            }
        }
        it.checkValue = 1;
    }

    void Choose() {
        int32_t open = Rate();
        bool resetDone = false;
        for (;;) {
            const int32_t k = open > 0 ? Pick() : 0;
            if (k > 0) {
                Consume(k);
                if (--open > 0) open = Rate();
                continue;
            }
            int32_t chosen = 0;
            for (int32_t j = first; j <= last; ++j)
                if (Item(j).checkValue == 1) ++chosen;
            // Nothing chosen: the best-ranked alternative is taken after all, once;
            // items without any text can never be picked, so the second round ends.
            if (chosen > 0 || resetDone) return;
            resetDone = true;
            for (int32_t j = first; j <= last; ++j) Item(j).checkValue = 0;
            open = last - first + 1;
        }
    }

    void MarkGram(const QString& g) {
        const int n = int(g.size());
        for (qsizetype p = A.indexOf(g); p >= 0; p = A.indexOf(g, p + 1)) {
            bool free = true;
            for (int j = 0; j < n; ++j)
                if (marks[p + j] != QLatin1Char(' ')) free = false;
            if (free)
                for (int j = 0; j < n; ++j) marks[p + j] = QLatin1Char('x');
        }
    }

    float Score() {
        int32_t chosen = 0;
        for (int32_t k = first; k <= last; ++k)
            if (Item(k).checkValue == 1) ++chosen;
        float score = 0;
        double prevRounded = 0;
        for (int n = 1; n <= 3; ++n) {
            int32_t err = 0, sep = 0, total = N - n + 1;
            for (const Gram& g : grams[n]) {
                if (g.count > 0) {
                    if (HasSeparator(g.text)) sep += g.count;
                    else if (g.claim != -1) MarkGram(g.text);
                }
                err += std::abs(g.count);
            }
            sep = std::clamp(sep, 0, std::max(0, (chosen - 1) * (n + 1)));
            err = std::max(0, err - sep);
            for (int32_t k = first; k <= last; ++k) {
                if (Item(k).checkValue != 1) continue;
                total += int32_t(S(k).size()) - n + 1;
                err += Item(k).missing[n];
            }
            float s;
            if (total > 0) s = std::clamp(float(100.0 - double(err) / total * 100.0), 0.0f, 100.0f);
            else s = n == 1 ? 100.0f : float(prevRounded);
            score = float(score + kWeights[n] * s);
            prevRounded = std::nearbyint(s);
        }
        return score;
    }

    // Whether the code at index at of item k's folded text belongs to the same
    // letter as the code before it (a mark written after its letter).
    bool LacksMarkOfLetterBefore(int32_t k, int32_t at) const {
        const QList<int>& letter = letters[size_t(k - first)];
        return at >= 1 && at < letter.size() && letter[at] == letter[at - 1];
    }

    void SecondMarkPass() {
        int32_t pos = 0;  // 0-based
        while (pos < N) {
            int32_t found = 0, longestEqual = 0;
            for (int32_t k = first; k <= last; ++k) {
                if (Item(k).checkValue != 1) continue;
                const QString& s = S(k);
                const qsizetype L = s.size();
                if (pos + L > N || QStringView(A).mid(pos, L) != s) continue;
                longestEqual = std::max<int32_t>(longestEqual, int32_t(L));
                const bool ends = pos + L == N || kSeparators.contains(A[pos + L]);
                if (ends && (found == 0 || L > S(found).size())) found = k;
            }
            if (found > 0) {
                Item(found).checkValue = 2;
                pos += int32_t(S(found).size());
                while (pos < N && kSeparators.contains(A[pos])) ++pos;
                continue;
            }
            int32_t m = 0, longest = 0;  // longest: the first item with the longest common start
            for (int32_t k = first; k <= last; ++k) {
                if (Item(k).checkValue != 1) continue;
                const QString& s = S(k);
                int32_t common = 0;
                while (pos + common < N && common < s.size() && A[pos + common] == s[common]) ++common;
                if (longest == 0 || common > m) longest = k;
                m = std::max(m, common);
            }
            const int32_t wrong = pos + std::max(m, longestEqual);
            // What the answer lacks there may be a point, accent or breathing of the
            // letter before it: the mark goes on that letter, not on the next one
            // (which only a pair of letters marked by the first pass would hold)
            // nor beyond the end.
            if (m >= longestEqual && m > 0 && LacksMarkOfLetterBefore(longest, m)) {
                if (wrong < N)
                    for (int32_t j = 0; j <= wrong; ++j) marks[j] = QLatin1Char(' ');
                marks[wrong - 1] = QLatin1Char('x');
                return;
            }
            if (wrong < N) {
                for (int32_t j = 0; j < wrong; ++j) marks[j] = QLatin1Char(' ');
                marks[wrong] = QLatin1Char('x');
            } else if (wrong == N) {
                marks += QLatin1Char('x');
            }
            return;
        }
    }
};

// The marks of the canonical answer on the answer as typed: a character is
// wrong when its letter is; a mark beyond the end stays beyond the end.
QString MarksOnTyped(const CanonicalText& canon, const QString& marks) {
    QList<bool> flags;
    for (qsizetype i = 0; i < canon.codes.size(); ++i) flags.append(i < marks.size() && marks[i] == QLatin1Char('x'));
    QString out;
    for (bool f : FlagsOnInput(canon, flags)) out += f ? QLatin1Char('x') : QLatin1Char(' ');
    if (marks.size() > canon.codes.size()) out += marks.mid(canon.codes.size());
    return out;
}

}  // namespace

SpellGrade SpellCheck(const StyleTable& table, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                      ChoiceTables& choices, const QString& answer, int32_t gapIndex, int16_t side) {
    QString styles, charsets;
    const QString plain = PlainOfSide(table, fileOpts, answer, side, styles, charsets);
    return SpellCheck(table, fileOpts, sessionOpts, gaps, choices, plain, styles, charsets, gapIndex, side);
}

SpellGrade SpellCheck(const StyleTable& table, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                      ChoiceTables& choices, const QString& plain, const QString& styles, const QString& charsets,
                      int32_t gapIndex, int16_t side) {
    SpellGrade grade;
    if (gapIndex < 0 || size_t(gapIndex) >= gaps.Recs.size()) {
        ReportError(0, 9, QStringLiteral("modMain.SpellCheck"), QString());
        return grade;
    }
    GapRec& gap = gaps.Recs[size_t(gapIndex)];
    Grader g;
    g.side = side;
    g.table = &table;
    g.fileOpts = &fileOpts;
    g.sessionOpts = &sessionOpts;
    g.choices = &choices;
    QString a = plain;
    if (a.endsWith(QLatin1Char(' '))) a.chop(1);
    // Graded in the canonical form of the codes, each run by its own style; the
    // marks go back onto the characters as typed.
    const PreparedText prepared = PrepareRuns(table, fileOpts, sessionOpts, a, styles, charsets, side);
    const CanonicalText& canon = prepared.canon;
    g.A = prepared.folded;
    g.N = int32_t(g.A.size());
    grade.marks = QString(a.size(), QLatin1Char(' '));

    g.first = gap.firstAnswer;
    g.last = gap.lastAnswer;
    if (g.first == 0 || g.last == 0 || g.first > g.last) {
        grade.score = 100;
        grade.marks.clear();
        gap.markText.clear();
        return grade;
    }
    bool blanks = true;
    for (QChar c : g.A)
        if (c != QLatin1Char(' ')) blanks = false;
    if (blanks) {
        grade.score = -1;
        gap.markText.clear();
        return grade;
    }
    if (g.last > choices.AnswerItemCount || size_t(g.last) >= choices.AnswerItems.size() || g.first < 1) {
        ReportError(0, 9, QStringLiteral("modMain.SpellCheck"), QString());
        return grade;
    }
    g.marks = QString(g.N, QLatin1Char(' '));
    g.CollectGrams();
    g.MatchItems();
    g.Choose();
    grade.score = g.Score();
    g.SecondMarkPass();
    grade.marks = MarksOnTyped(canon, g.marks);
    gap.markText = grade.marks;
    return grade;
}
