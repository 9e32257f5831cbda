#include "training/services/TextBoxServices.h"

#include "core/text/MarkupUtils.h"
#include "core/window/InputKeys.h"
#include "render/EntryWork.h"
#include "render/PlainText.h"
#include "render/RunRec.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/GrowGapTable.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/ResultParts.h"

#include <algorithm>

namespace {

const ParsedSlot* Parsed(const ParsedEntry& parsed, int32_t textSlot) {
    return textSlot >= 0 && textSlot < kParsedSlots ? &parsed[size_t(textSlot)] : nullptr;
}

bool Learnable(int32_t kind) { return kind == 0 || kind == 3; }

TextBoxRec* Box(Lesson& lesson, int32_t slot) {
    return slot >= 0 && slot < kTextBoxSlots ? &lesson.TextBoxes[size_t(slot)] : nullptr;
}

// The default style tag of a side; the tag of style 1 when the side has none.
QString SideStyleTag(const StyleTable& styles, int16_t side) {
    QString tag = GetColStyleTag(side);
    if (tag.isEmpty() && styles.Styles.size() > 1)
        tag = QStringLiteral("<sty ") + styles.Styles[1].Shortcut + QLatin1Char('>');
    return tag;
}

// Places of the font-size list between 14 points and the size of style 1.
int16_t AnswerSizeStep(const StyleTable& styles) {
    float big = 14;
    float base = styles.Styles.size() > 1 ? styles.Styles[1].Size : 10;
    return int16_t(GetFontSizeIndex(big) - GetFontSizeIndex(base));
}

}  // namespace

int32_t ColLineNo(const ParsedEntry& parsed, int32_t textSlot, int32_t line) {
    const ParsedSlot* p = Parsed(parsed, textSlot);
    if (!p || line < 1 || line > p->LineCount || line >= int32_t(p->Lines.size())) return 0;
    if (!Learnable(p->Lines[size_t(line)].Kind)) return 0;
    const int32_t first = line <= p->WordLineCount ? 1 : p->WordLineCount + 1;
    int32_t n = 0;
    for (int32_t j = first; j <= line; ++j)
        if (Learnable(p->Lines[size_t(j)].Kind)) ++n;
    return n;
}

QString MakePartMaskOf(const ParsedEntry& parsed, const QString& wordMask, const QString& sentMask, int32_t textSlot) {
    const ParsedSlot* p = Parsed(parsed, textSlot);
    if (!p) return {};
    const int32_t words = std::min<int32_t>(p->WordLineCount, int32_t(p->Lines.size()) - 1);
    const int32_t lines = std::min<int32_t>(p->LineCount, int32_t(p->Lines.size()) - 1);
    QString mask;
    qsizetype next = 0;
    for (int32_t j = 1; j <= words && next < wordMask.size(); ++j)
        mask += Learnable(p->Lines[size_t(j)].Kind) ? wordMask[next++] : QChar(' ');
    mask = mask.leftJustified(std::max(words, 0), QChar('0'));
    next = 0;
    for (int32_t j = words + 1; j <= lines && next < sentMask.size(); ++j)
        mask += Learnable(p->Lines[size_t(j)].Kind) ? sentMask[next++] : QChar('0');
    return mask.leftJustified(std::max(lines, 0), QChar('0'));
}

QString MakePartMask(Lesson& lesson, const ParsedEntry& parsed, int32_t slot, int32_t textSlot) {
    const TextBoxRec* b = Box(lesson, slot);
    return b ? MakePartMaskOf(parsed, b->WordMask, b->SentMask, textSlot) : QString();
}

void MakeAnswerParts(Lesson& lesson, ParsedEntry& parsed, GapTable& gaps, ChoiceTables& choices, PartBoxes& boxes,
                     int32_t slot, int32_t textSlot, const StyleTable& styles) {
    const TextBoxRec* b = Box(lesson, slot);
    const ParsedSlot* p = Parsed(parsed, textSlot);
    if (!b || !p) return;
    GrowAnswerItems(choices, 1);
    choices.AnswerItems[0] = AnswerItem();
    choices.AnswerItemCount = 0;
    choices.TextPieceCount = 0;
    int16_t answerLine = 0;
    QString joined;

    auto addItem = [&](const QString& text, const QString& media) {
        AnswerItem& item = AppendAnswerItem(choices);
        item = AnswerItem();
        item.text = text;
        item.mediaTags = media;
        item.answerLine = answerLine;
    };
    for (qsizetype i = 0; i < b->PartMask.size(); ++i) {
        if (b->PartMask[i] != QLatin1Char('3')) continue;
        const int32_t line = int32_t(i) + 1;
        if (line >= int32_t(p->Lines.size())) break;
        const ParsedLine& pl = p->Lines[size_t(line)];
        ++answerLine;
        addItem(pl.Text, pl.MediaText);
        joined += pl.Text;
        if (pl.OwnGap < 1 || pl.OwnGap > p->GapCount) continue;
        ParseGapResults(boxes, parsed, textSlot, 0, pl.OwnGap, false);
        const ResultBox& r = boxes.Results[0];
        if (choices.AnswerItemCount == 1 && r.Count[0] >= 1) choices.AnswerItems[0].text = r.Parts[0][1].Text;
        for (int32_t n = 1; n <= r.Count[1]; ++n) addItem(r.Parts[1][size_t(n)].Text, r.Parts[1][size_t(n)].MediaText);
        for (int32_t n = 1; n <= r.Count[2]; ++n) {
            TextPiece& piece = AppendTextPiece(choices);
            piece.text = r.Parts[2][size_t(n)].Text;
            piece.mediaTags = r.Parts[2][size_t(n)].MediaText;
        }
    }
    for (int32_t k = 0; k <= choices.AnswerItemCount; ++k) {
        AnswerItem& item = choices.AnswerItems[size_t(k)];
        item.text = RemoveGapTags(RemoveMedTags(RemoveLeadSep(item.text)));
        item.compareText = MakePlainText(styles, item.text);
    }
    if (choices.AnswerItemCount > 0 && choices.AnswerItems[size_t(choices.AnswerItemCount)].answerLine == 1)
        for (int32_t k = 1; k <= choices.AnswerItemCount; ++k) choices.AnswerItems[size_t(k)].answerLine = 0;
    if (choices.AnswerItems[0].text.isEmpty() && choices.AnswerItemCount > 0) {
        const QString& first = choices.AnswerItems[1].text;
        choices.AnswerItems[0].text = first.startsWith(QStringLiteral("<sty")) && first.contains(QLatin1Char('>'))
                                          ? first.left(first.indexOf(QLatin1Char('>')) + 1)
                                          : GetColStyleTag(b->Side);
    }

    const QString tag = SideStyleTag(styles, b->Side);
    const QString lineBreak = QStringLiteral("<sep><par></sep>");
    while (joined.startsWith(lineBreak)) joined.remove(0, lineBreak.size());
    joined.replace(QStringLiteral("<sep>"), tag).replace(QStringLiteral("</sep>"), tag);
    joined = RemoveGapTags(joined);

    gaps.Count = 1;
    if (int32_t(gaps.Recs.size()) - 1 < gaps.Base + 1) GrowGapTable(gaps, gaps.Base + 11);
    GapRec& g = gaps.Recs[size_t(gaps.Base + 1)];
    g = GapRec();
    GapKind(g) = 4;
    GapGivenText(g) = GapTypedText(g) = choices.AnswerItems[0].text;
    GapFirstItem(g) = int16_t(choices.AnswerItemCount > 0 ? 1 : 0);
    GapLastItem(g) = int16_t(choices.AnswerItemCount);
    GapFirstChoice(g) = int16_t(choices.TextPieceCount > 0 ? 1 : 0);
    GapLastChoice(g) = int16_t(choices.TextPieceCount);
    GapSizeStep(g) = AnswerSizeStep(styles);
    GapPart(g) = -1;
    GapFirstGrade(g) = -1;
    GapGraded(g) = 0;
    GapResult(g) = 0;
    GapSide(g) = b->Side;
    GapSolutionText(g) = RemoveRedundantSty(joined);
    lesson.PartsRebuilt = true;
}

void ShowNextInfo(Lesson& lesson, ParsedEntry& parsed, int16_t button, int32_t slot, int32_t textSlot) {
    TextBoxRec* b = Box(lesson, slot);
    if (!b || textSlot < 0 || textSlot >= kParsedSlots) return;
    ParsedSlot& p = parsed[size_t(textSlot)];
    if (p.GapCount < 1) return;
    const bool all = button == 2 || button == 3;
    int32_t pass = b->ShowSent >= 1 ? b->ShowSent : -1;
    const int32_t gaps = std::min<int32_t>(p.GapCount, int32_t(p.Gaps.size()) - 1);
    for (;;) {
        bool revealed = false;
        for (int32_t g = 1; g <= gaps; ++g) {
            ParsedGap& gap = p.Gaps[size_t(g)];
            const bool sentence = gap.Line > p.WordLineCount;
            const int32_t lineNo = ColLineNo(parsed, textSlot, gap.Line);
            if (sentence && b->ShowSent >= 0 && b->ShowSent < lineNo) continue;  // still hidden
            if (!all) {
                const bool qualifies = pass > 0 ? sentence && lineNo == pass : pass == -1 ? !sentence : true;
                if (!qualifies) continue;
            }
            for (auto& c : gap.InfState) {
                if (c != QLatin1Char('1') && c != QLatin1Char('2')) continue;
                c = QLatin1Char('3');
                revealed = true;
                if (!all) return;
            }
        }
        if (all || revealed) return;
        if (pass > 0) pass = -1;
        else if (pass == -1) pass = -2;
        else return;
    }
}

void ShowNextSent(Lesson& lesson, int16_t button, int32_t slot) {
    TextBoxRec* b = Box(lesson, slot);
    if (!b || b->PartKind != 1 || b->ShowSent < 0 || b->ShowSent >= b->SentMask.size()) return;
    if (button == 2 || button == 3) {
        b->ShowSent = int16_t(b->SentMask.size());
        return;
    }
    for (qsizetype i = b->ShowSent; i < b->SentMask.size(); ++i) {
        if (b->SentMask[i] != QLatin1Char('0')) {
            b->ShowSent = int16_t(i + 1);
            return;
        }
    }
}

int16_t ClickTextPart(const MediaOwners& owners, const EntryWork& work, ParsedEntry& parsed, int32_t textSlot, double x,
                      double y, int16_t button, int16_t pass, QWidget* window, int16_t side) {
    if (textSlot < 0 || textSlot >= kTextSlots) return 0;
    const SlotLayout& layout = work.SlotLayouts[size_t(textSlot)];
    const auto& runs = work.Runs[size_t(textSlot)];
    const int16_t windowKind = button == 1 ? 1 : 0;
    for (const FragmentRec& f : layout.Fragments) {
        if (f.ShowSymbol == 0 || x < f.X || x > f.Right || y < f.Y || y > f.Bottom) continue;
        if (f.Run < 1 || f.Run >= int32_t(runs.size())) continue;
        const RunRec& run = runs[size_t(f.Run)];
        if (pass == 34) {
            if (run.kind == 3) {
                int16_t kind = run.mediaKind;
                PlayPartMed(owners, &work, int16_t(textSlot), kind, run.mediaSet, nullptr, side, windowKind, 1, 1,
                            window);
                return 1;
            }
            if (run.kind == 4 && textSlot < kParsedSlots) {
                ParsedSlot& p = parsed[size_t(textSlot)];
                const int32_t gap = run.partNo, aid = run.resultNo;
                if (gap >= 1 && gap <= p.GapCount && gap < int32_t(p.Gaps.size()) && aid >= 1 &&
                    aid <= p.Gaps[size_t(gap)].InfState.size()) {
                    p.Gaps[size_t(gap)].InfState[aid - 1] = QLatin1Char('3');
                    return 2;
                }
            }
            if (run.kind == 5) return 3;
        } else if (pass == 12 && (run.kind == 1 || run.kind == 2) && run.mediaSet >= 1) {
            bool any = false;
            for (int k = 0; k <= 3 && !any; ++k) {
                const auto& sets = work.SlotMedia[size_t(textSlot)][size_t(k)];
                any = run.mediaSet < int32_t(sets.size()) && !sets[size_t(run.mediaSet)].trimmed().isEmpty();
            }
            if (!any) continue;
            int16_t kind = -1;
            PlayPartMed(owners, &work, int16_t(textSlot), kind, run.mediaSet, nullptr, side, windowKind, 1, 1, window);
            return 1;
        }
    }
    return 0;
}

void MakeSolutionEntry(Lesson& lesson, ParsedEntry& parsed, int32_t slot) {
    TextBoxRec* b = Box(lesson, slot);
    if (!b) return;
    const QString mask = b->WordMask + b->SentMask;
    const QString& text = b->Text;
    const QString nl = QStringLiteral("\r\n");
    QString lines;
    int32_t count = 0, i = 0;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QStringLiteral("<lin"), pos);
        if (open < 0) break;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open);
        if (close < 0) break;
        pos = close + 1;
        const QString tag = text.mid(open, close - open + 1);
        const bool form = tag == QLatin1String("<lin.f>");
        if (tag != QLatin1String("<lin>") && !form) continue;
        if (++i > mask.size()) break;
        if (mask[i - 1] != QLatin1Char('3')) continue;
        qsizetype end = text.indexOf(QStringLiteral("</lin>"), pos);
        if (end < 0) end = text.size();
        const QString content = RemoveLeadSep(text.mid(pos, end - pos));
        auto take = [&](const QString& sep, const QString& t) {
            lines += nl + QStringLiteral("  <lin>") + sep + t + QStringLiteral("</lin>");
            ++count;
        };
        if (!content.contains(QStringLiteral("<gap"))) {
            if (form) take(count == 0 ? QString() : QStringLiteral("<sep><par></sep>"), content);
            continue;
        }
        bool firstGap = true;
        qsizetype at = 0;
        for (;;) {
            const qsizetype g = content.indexOf(QStringLiteral("<gap"), at);
            if (g < 0) break;
            const qsizetype gt = content.indexOf(QLatin1Char('>'), g);
            const qsizetype ge = gt < 0 ? -1 : content.indexOf(QStringLiteral("</gap>"), gt);
            if (ge < 0) break;
            QString sep;
            if (!firstGap) sep = QStringLiteral("<sep> / </sep><sty 0>");
            else if (count > 0) sep = QStringLiteral("<sep><par></sep><sty 0>");
            take(sep, content.mid(gt + 1, ge - gt - 1));
            firstGap = false;
            at = ge + 6;
        }
    }
    b->Text = nl + QStringLiteral("<ent>") + nl + QStringLiteral(" <wrd>") + lines + nl + QStringLiteral(" </wrd>") +
              nl + QStringLiteral("</ent>");
    b->IsForms = 0;
    b->WordMask = QString(count, QLatin1Char('3'));
    b->SentMask.clear();
    b->PartMask.clear();
    b->ShowSent = -1;
    b->PartKind = 1;
    parsed.GapCounter = 0;
}

QString GetGapTexts(const QString& text, const StyleTable& styles) {
    QString result;
    const QString style1 = styles.Styles.size() > 1 ? styles.Styles[1].Shortcut : QStringLiteral("0");
    qsizetype at = 0;
    for (;;) {
        const qsizetype g = text.indexOf(QStringLiteral("<gap"), at);
        if (g < 0) break;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), g);
        if (gt < 0) break;
        const qsizetype ge = text.indexOf(QStringLiteral("</gap>"), gt);
        if (ge < 0) break;
        const QString content = text.mid(gt + 1, ge - gt - 1);
        if (!content.isEmpty()) {
            if (!result.isEmpty()) result += QChar(0);
            result += QStringLiteral("<sty ") + GetStyAt(text, g + 1, style1) + QLatin1Char('>') + content;
        }
        at = ge + 6;
    }
    return RemoveGapTags(result.isEmpty() ? text : result);
}

bool HasPlayableMedia(const EntryWork& work, int32_t slot, int32_t set) {
    for (int k = 0; k <= 3; ++k) {
        const auto& sets = work.SlotMedia[size_t(slot)][size_t(k)];
        if (set >= 0 && set < int32_t(sets.size()) && !sets[size_t(set)].trimmed().isEmpty()) return true;
    }
    return false;
}
