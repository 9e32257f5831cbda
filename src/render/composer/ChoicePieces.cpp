#include "render/composer/ChoicePieces.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/MarkupUtils.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "platform/db/DbCollation.h"
#include "render/AnswerCanon.h"
#include "render/PlainText.h"
#include "render/RunRec.h"
#include "render/composer/Misspelling.h"
#include "render/draw/ShownOrder.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <QStringList>

#include <cmath>

namespace {

const char* const kMediaTags[5][2] = {
    {"<aud>", "</aud>"}, {"<pic>", "</pic>"}, {"<vid>", "</vid>"}, {"<txt>", "</txt>"}, {"<pho>", "</pho>"}};

// The media texts of a result part: the non-empty texts of its media blocks.
QString PartMediaTexts(const ResultPart& part) {
    QString out;
    const QString& m = part.MediaText;
    for (qsizetype a = m.indexOf(QLatin1String("<med>")); a >= 0; a = m.indexOf(QLatin1String("<med>"), a + 1)) {
        const qsizetype e = m.indexOf(QLatin1String("</med>"), a + 5);
        if (e < 0) break;
        if (e > a + 5) {
            if (!out.isEmpty()) out += QLatin1String("</med>");
            out += QStringView(m).mid(a + 5, e - a - 5);
        }
        a = e;
    }
    return out;
}

// The media-kind tags of every numbered media tag of the answer whose link the
// part has (the media box given).
QString AnswerMedia(const MediaBox& box, const QString& answer) {
    QString out;
    for (qsizetype q = answer.indexOf(QLatin1String("</med")); q >= 0;
         q = answer.indexOf(QLatin1String("</med"), q + 1)) {
        const qsizetype gt = answer.indexOf(QLatin1Char('>'), q);
        if (gt < 0) break;
        const int32_t n = answer.mid(q + 5, gt - q - 5).toInt();
        if (n < 1 || n > box.LayerCount) continue;
        for (int k = 0; k < kMediaKinds; ++k) {
            if (size_t(n) >= box.File[size_t(k)].size()) continue;
            const QString& path = box.File[size_t(k)][size_t(n)];
            if (path.isEmpty()) continue;
            out += QLatin1String(kMediaTags[k][0]) + path + QLatin1String(kMediaTags[k][1]);
        }
    }
    return out;
}

// The letters the learner sees of a choice text: style tags do not count, and
// codes that show the same letters with the same marks are the same.
QString ShownLetters(const StyleTable& styles, const QString& text) { return StripTags(CanonicalMarkup(styles, text)); }

// True when a choice text among first..last shows the same text as text.
bool ListHolds(const StyleTable& styles, const ChoiceTables& c, const QString& text, int32_t first, int32_t last) {
    const QString shown = ShownLetters(styles, text);
    for (int32_t i = std::max(first, 1); i <= last && size_t(i) < c.TextPieces.size(); ++i)
        if (ShownLetters(styles, c.TextPieces[size_t(i)].text) == shown) return true;
    return false;
}

// True when a wrong alternative would show the solution or a text the gap's list
// (from firstPiece on; 0: nothing yet) already holds.
bool ShownTwice(const StyleTable& styles, const ChoiceTables& c, const QString& text, const QString& solution,
                int32_t firstPiece) {
    if (ShownLetters(styles, text) == ShownLetters(styles, solution)) return true;
    return firstPiece > 0 && ListHolds(styles, c, text, firstPiece, c.TextPieceCount);
}

}  // namespace

void GrowTextPieces(ChoiceTables& c, int32_t n) {
    if (n >= 0 && size_t(n) + 1 > c.TextPieces.size()) c.TextPieces.resize(size_t(n) + 1);
}

void GrowAnswerItems(ChoiceTables& c, int32_t n) {
    if (n >= 0 && size_t(n) + 1 > c.AnswerItems.size()) c.AnswerItems.resize(size_t(n) + 1);
}

TextPiece& AppendTextPiece(ChoiceTables& c) {
    const int32_t n = ++c.TextPieceCount;
    if (size_t(n) >= c.TextPieces.size()) GrowTextPieces(c, n + 10);
    TextPiece& p = c.TextPieces[size_t(n)];
    p = TextPiece();
    return p;
}

AnswerItem& AppendAnswerItem(ChoiceTables& c) {
    const int32_t n = ++c.AnswerItemCount;
    if (size_t(n) >= c.AnswerItems.size()) GrowAnswerItems(c, n + 10);
    AnswerItem& a = c.AnswerItems[size_t(n)];
    a = AnswerItem();
    return a;
}

int32_t VisibleLen(const QString& text) {
    int32_t len = int32_t(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype a = text.indexOf(QLatin1Char('<'), from);
        if (a < 0) break;
        const qsizetype b = text.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0) break;
        len -= int32_t(b - a + 1);
        from = b + 1;
    }
    return len;
}

QString CollectMedTexts(const QString& text) {
    QString out;
    bool any = false;
    qsizetype from = 0;
    for (;;) {
        const qsizetype a = text.indexOf(QLatin1String("<med>"), from);
        if (a < 0) break;
        const qsizetype e = text.indexOf(QLatin1String("</med>"), a + 5);
        if (e < 0) break;
        if (any) out += QLatin1String("</med>");
        out += QStringView(text).mid(a + 5, e - a - 5);
        any = true;
        from = e + 6;
    }
    return out;
}

void OrderChoicePieces(const StyleTable& styles, const OptTable& userOpts, ChoiceTables& c, int32_t first,
                       int32_t last) {
    if (first <= 0 || first >= last || size_t(last) >= c.TextPieces.size()) return;
    if (userOpts.Bool(Opt_MCSort)) {
        // Lower-case texts by their codes; texts in a glyph font by what they show.
        std::vector<EntryLine> lines;
        for (int32_t i = first; i <= last; ++i) lines.push_back(MakeEntryLine(styles, c.TextPieces[size_t(i)].text));
        QStringList shown = ShownSortTexts(lines);
        const bool byShown = !shown.isEmpty();
        std::vector<QString> keys;
        for (int32_t i = first; i <= last; ++i)
            keys.push_back(byShown ? shown[i - first] : CaseFoldedMarkup(styles, c.TextPieces[size_t(i)].text));
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (int32_t i = first; i < last; ++i) {
                QString& a = keys[size_t(i - first)];
                QString& b = keys[size_t(i - first + 1)];
                if ((byShown ? DbCollationCompare(a, b) : QString::compare(a, b, Qt::CaseSensitive)) > 0) {
                    std::swap(a, b);
                    std::swap(c.TextPieces[size_t(i)], c.TextPieces[size_t(i + 1)]);
                    swapped = true;
                }
            }
        }
        return;
    }
    for (int32_t i = first; i <= last; ++i) {
        const int32_t j = ClampLong(int32_t(float(last - first + 1) * Rnd()) + first, first, last);
        if (j != i) std::swap(c.TextPieces[size_t(i)], c.TextPieces[size_t(j)]);
    }
}

void ResetChoiceTables(ChoiceTables& c) {
    c.TextPieceCount = 0;
    c.AnswerItemCount = 0;
    c.WrongTerms.clear();
    if (c.TextPieces.empty()) GrowTextPieces(c, 20);
    if (c.AnswerItems.empty()) GrowAnswerItems(c, 20);
}

void ComposeChoicePieces(const StyleTable& styles, const OptTable& lessonOpts, const OptTable& userOpts,
                         ChoiceTables& c, GapTable& gaps, const PartBoxes& boxes, const ChoiceSource& src) {
    GapRec& g = gaps.Recs[size_t(src.gap)];
    const ResultBox& box = boxes.Results[0];
    QString answer = RemoveLeadSep(src.sourceText);
    const QString media = AnswerMedia(boxes.Media[0], answer);
    answer = RemoveMedTags(answer);
    g.elementNo = int16_t(src.elementNo);
    g.mediaTags = media;

    if (g.state == 1) {
        g.displayText = g.typedText.isEmpty() ? src.stylePrefix : g.typedText;
    } else {
        g.displayText = src.stylePrefix;
        g.typedText = src.stylePrefix;
    }
    g.solution = src.stylePrefix + answer;
    g.solutionLen = VisibleLen(g.solution);
    g.firstPiece = 0;
    g.lastPiece = 0;

    const int32_t wrongCount = src.hasResults ? box.Count[2] : 0;
    const int16_t misGen = lessonOpts.Int(Opt_AltMisGen), ifNec = lessonOpts.Int(Opt_GapMisGenIfNec);
    const int16_t altNum = lessonOpts.Int(Opt_GapFixAltNum);
    const bool fixNum = lessonOpts.Bool(Opt_GapFixAltNumUse);
    if (g.state == 2) {
        int32_t used = 0;
        bool taken = false;
        if (wrongCount > 0 && (ifNec == -1 || misGen == 0)) {
            g.firstPiece = int16_t(c.TextPieceCount + 1);
            int32_t n = wrongCount;
            if (fixNum) n = ClampInt(int16_t(n), 1, int16_t(altNum - 1));
            for (int32_t k = 1; k <= n; ++k) {
                const ResultPart& part = box.Parts[2][size_t(k)];
                const QString text = RemoveMedTags(RemoveLeadSep(part.Text));
                if (ShownTwice(styles, c, text, g.solution, g.firstPiece)) continue;
                TextPiece& p = AppendTextPiece(c);
                p.text = text;
                p.mediaTags = PartMediaTexts(part);
            }
            g.lastPiece = int16_t(c.TextPieceCount);
            g.generated = false;
            used = g.lastPiece - g.firstPiece + 1;
            taken = true;
        }
        if (misGen != 0 && (!(taken && ifNec != 0) || (fixNum && used + 1 < altNum))) {
            if (g.firstPiece == 0) g.firstPiece = int16_t(c.TextPieceCount + 1);
            const int32_t wanted = altNum - 1;
            const QString made = MakeMisspelling(styles, answer, src.language, userOpts.Int(Opt_SpellMisMin),
                                                 userOpts.Int(Opt_SpellMisMax), int16_t(wanted - used));
            for (const QString& m : made.split(kMisspellSep)) {
                if (m.isEmpty() || ShownTwice(styles, c, src.stylePrefix + m, g.solution, g.firstPiece)) continue;
                AppendTextPiece(c).text = src.stylePrefix + m;
            }
            g.lastPiece = int16_t(c.TextPieceCount);
            g.generated = true;
            used = g.lastPiece - g.firstPiece + 1;
        }
        // Nothing given and nothing made (a word no rule changes into something
        // new): the gap has no choice texts, as when nothing was generated.
        if (used <= 0) g.firstPiece = g.lastPiece = 0;
        if (used > 0) {
            TextPiece& right = AppendTextPiece(c);
            right.text = g.solution;
            right.mediaTags = media;
            g.lastPiece = int16_t(c.TextPieceCount);
            int64_t sum = g.solutionLen;
            for (int32_t i = g.firstPiece; i < g.lastPiece; ++i) sum += VisibleLen(c.TextPieces[size_t(i)].text);
            g.solutionLen = int32_t(std::nearbyint(double(sum) / (g.lastPiece - g.firstPiece + 1)));
        }
    }
    g.chosenPiece = 0;
    OrderChoicePieces(styles, userOpts, c, g.firstPiece, g.lastPiece);

    if (g.state == 3 && lessonOpts.Bool(Opt_GapAddWrongUse) && (ifNec == -1 || misGen == 0) &&
        lessonOpts.Int(Opt_GapAddWrong) > 0 && wrongCount > 0) {
        for (int32_t k = 1; k <= wrongCount; ++k) {
            const ResultPart& part = box.Parts[2][size_t(k)];
            c.WrongTerms.push_back(WrongTerm{RemoveMedTags(RemoveLeadSep(part.Text)), PartMediaTexts(part)});
        }
    }

    AnswerItem& first = AppendAnswerItem(c);
    first.text = g.solution;
    first.mediaTags = media;
    g.firstAnswer = g.lastAnswer = int16_t(c.AnswerItemCount);
    g.marksValid = false;
    g.result = -1;
    g.spellResult = 0;
    g.side = src.side;
    g.mediaSet = 0;
    if (src.hasResults) {
        for (int32_t k = 1; k <= box.Count[1]; ++k) {
            const ResultPart& part = box.Parts[1][size_t(k)];
            AnswerItem& a = AppendAnswerItem(c);
            a.text = RemoveMedTags(RemoveLeadSep(part.Text));
            a.mediaTags = PartMediaTexts(part);
        }
        g.lastAnswer = int16_t(c.AnswerItemCount);
    }
    for (int32_t k = g.firstAnswer; k <= g.lastAnswer; ++k) {
        AnswerItem& a = c.AnswerItems[size_t(k)];
        a.compareText = MakePlainText(styles, a.text);
        a.checkValue = 0;
    }
}

void BuildCrossOffList(const StyleTable& styles, const OptTable& lessonOpts, const OptTable& userOpts, ChoiceTables& c,
                       GapTable& gaps, const QString& language) {
    const int32_t start = c.TextPieceCount;
    for (int32_t g = gaps.Base + 1; g <= gaps.Base + gaps.Count; ++g)
        if (gaps.Recs[size_t(g)].state == 3) AppendTextPiece(c).text = gaps.Recs[size_t(g)].solution;
    const int32_t solutions = c.TextPieceCount - start;
    const int16_t addWrong = lessonOpts.Int(Opt_GapAddWrong);
    if (lessonOpts.Bool(Opt_GapAddWrongUse) && addWrong > 0) {
        int32_t wrong = int32_t(std::floor(addWrong / 100.0 * solutions + 0.5));
        const int16_t misGen = lessonOpts.Int(Opt_AltMisGen), ifNec = lessonOpts.Int(Opt_GapMisGenIfNec);
        if (wrong > 0 && (ifNec == -1 || misGen == 0)) {
            while (wrong >= 1 && !c.WrongTerms.empty()) {
                const int32_t n = int32_t(c.WrongTerms.size());
                const int32_t pos = ClampLong(int32_t(float(n) * Rnd()) + 1, 1, n) - 1;
                TextPiece& p = AppendTextPiece(c);
                p.text = RemoveMedTags(c.WrongTerms[size_t(pos)].text);
                p.mediaTags = c.WrongTerms[size_t(pos)].mediaTags;
                c.WrongTerms[size_t(pos)] = c.WrongTerms.back();
                c.WrongTerms.pop_back();
                --wrong;
            }
        }
        if (wrong > 0 && misGen != 0) {
            const int32_t m = c.TextPieceCount - start;
            for (int32_t t = 0; t < wrong && m > 0; ++t) {
                // A misspelling that is empty or already in the list is replaced by
                // one of another text of the list; after a few tries the list stays shorter.
                for (int tries = 0; tries < 2 * m + 2; ++tries) {
                    const int32_t pick = start + ClampLong(int32_t(float(m) * Rnd()) + 1, 1, m);
                    const TextPiece source = c.TextPieces[size_t(pick)];
                    const QString made = MakeMisspelling(styles, source.text, language, userOpts.Int(Opt_SpellMisMin),
                                                         userOpts.Int(Opt_SpellMisMax), 1);
                    if (StripTags(made).trimmed().isEmpty() || ListHolds(styles, c, made, start + 1, c.TextPieceCount))
                        continue;
                    TextPiece& p = AppendTextPiece(c);
                    p.text = made;
                    p.mediaTags = source.mediaTags;
                    break;
                }
            }
        }
    }
    OrderChoicePieces(styles, userOpts, c, start + 1, c.TextPieceCount);
    if (c.TextPieceCount > start)
        for (int32_t g = gaps.Base + 1; g <= gaps.Base + gaps.Count; ++g)
            if (gaps.Recs[size_t(g)].state == 3) {
                gaps.Recs[size_t(g)].firstPiece = int16_t(start + 1);
                gaps.Recs[size_t(g)].lastPiece = int16_t(c.TextPieceCount);
            }
}
