#include "training/query/KeptAnswers.h"

#include "core/text/ValueHelpers.h"
#include "render/PlainText.h"
#include "render/composer/ChoicePieces.h"
#include "training/query/QueryJudge.h"
#include "training/services/GapFields.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QChar kEnd = QChar(0);

// The fields of a kept text one after the other.
class KeptFields {
public:
    explicit KeptFields(const QString& text) : text_(text) {}
    // The next complete field; false when none is left.
    bool Next(QString& field) {
        const qsizetype end = text_.indexOf(kEnd, pos_);
        if (end < 0) return false;
        field = text_.mid(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }

private:
    const QString& text_;
    qsizetype pos_ = 0;
};

bool ChoiceRows(const GapRec& g) { return g.firstPiece > 0 && g.lastPiece >= g.firstPiece; }
bool AnswerRows(const GapRec& g) { return g.firstAnswer > 0 && g.lastAnswer >= g.firstAnswer; }

}  // namespace

KeptShare GradeKeptGaps(const StyleTable& styles, const OptTable& fileOpts, const OptTable& sessionOpts, GapTable& gaps,
                        ChoiceTables& choices, int32_t base, int32_t count) {
    int32_t active = 0, answered = 0, sum = 0;
    for (int32_t i = base + 1; i <= base + count; ++i) {
        GapRec* g = GapAt(gaps, i);
        if (!g || GapKind(*g) <= 0) continue;
        GapFirstGrade(*g) = -1;
        FillInFate(styles, fileOpts, sessionOpts, gaps, choices, i, true);
        ++active;
        const int16_t grade = GapFirstGrade(*g);
        if (grade >= 0) {
            ++answered;
            sum += grade == 101 ? 0 : grade;
        }
    }
    KeptShare share;
    if (active == 0) return share;
    share.box = int16_t(std::clamp<int32_t>(int32_t(std::nearbyint(100.0 * answered / active)), 0, 100));
    share.errSum = std::clamp<int32_t>(int32_t(std::nearbyint(double(sum) / active)), 0, 100);
    return share;
}

QString MakeKeptText(const ChoiceTables& choices, const GapRec& g, bool firstGap, bool partsRebuilt,
                     const QString& questionMask, const QString& answerMask) {
    QString kept;
    auto add = [&kept](const QString& field) {
        kept += field;
        kept += kEnd;
    };
    if (firstGap) {
        add(partsRebuilt ? QStringLiteral("-1") : QStringLiteral("0"));
        if (partsRebuilt) {
            add(questionMask);
            add(answerMask);
        }
    }
    if (ChoiceRows(g))
        for (int32_t r = g.firstPiece; r <= g.lastPiece; ++r)
            add(size_t(r) < choices.TextPieces.size() ? choices.TextPieces[size_t(r)].text : QString());
    if (AnswerRows(g)) {
        for (int32_t i = g.firstAnswer; i <= g.lastAnswer; ++i) {
            const bool there = size_t(i) < choices.AnswerItems.size();
            add(there ? choices.AnswerItems[size_t(i)].text : QString());
            add(QString::number(there ? choices.AnswerItems[size_t(i)].answerLine : 0));
        }
    }
    return kept;
}

void ReadKeptText(const StyleTable& styles, ChoiceTables& choices, const GapRec& g, bool firstGap, bool& partsRebuilt,
                  QString& questionMask, QString& answerMask) {
    KeptFields fields(g.trainText);
    QString field;
    if (firstGap) {
        questionMask.clear();
        answerMask.clear();
        if (!fields.Next(field)) return;
        partsRebuilt = field.trimmed() != QLatin1String("0");
        if (partsRebuilt) {
            if (!fields.Next(questionMask)) return;
            if (!fields.Next(answerMask)) return;
        }
    }
    if (ChoiceRows(g)) {
        GrowTextPieces(choices, g.lastPiece);
        for (int32_t r = g.firstPiece; r <= g.lastPiece; ++r) {
            if (!fields.Next(field)) return;
            choices.TextPieces[size_t(r)].text = field;
            choices.TextPieces[size_t(r)].mediaTags.clear();
            choices.TextPieceCount = std::max<int32_t>(choices.TextPieceCount, r);
        }
    }
    if (AnswerRows(g)) {
        GrowAnswerItems(choices, g.lastAnswer);
        for (int32_t i = g.firstAnswer; i <= g.lastAnswer; ++i) {
            AnswerItem& item = choices.AnswerItems[size_t(i)];
            if (!fields.Next(field)) return;
            item.text = field;
            item.compareText = MakePlainText(styles, field);
            if (!fields.Next(field)) return;
            // The kind flag comes from a lesson file: bounded before it becomes a 16-bit number.
            const float kind = ValSng(field, 0);
            item.answerLine =
                std::isnan(kind) ? int16_t(0) : int16_t(std::clamp(std::nearbyint(kind), -32768.0f, 32767.0f));
            choices.AnswerItemCount = std::max<int32_t>(choices.AnswerItemCount, i);
        }
    }
}
