#include "training/memory/MemoCardText.h"

#include "training/services/LessonRecords.h"

int16_t MemoQuestionHalf(int16_t askDir, float r) { return askDir == 1 || (askDir == 2 && r < 0.5f) ? 2 : 1; }

void MemoFillCardBox(TextBoxRec& box, const UnitEntry& e, int32_t listPos, int16_t side, const QString& half1,
                     const QString& half2, float r, int16_t dispSent) {
    box = TextBoxRec{};
    box.ListPos = listPos;
    box.PartKind = e.PartKind;
    box.IsForms = e.IsForms;
    const int16_t qHalf = MemoQuestionHalf(e.Direction, r);
    const int16_t aHalf = e.IsForms != 0 ? qHalf : int16_t(3 - qHalf);
    const int16_t half = side == 0 ? qHalf : aHalf;
    box.Text = half == 1 ? half1 : half2;
    box.Side = half;
    box.WinInt = side == 0 ? 1 : 2;
    const bool answerMarks = side == 1 && e.IsForms != 1;
    box.WordMask = answerMarks ? e.AnWordMask : e.QuWordMask;
    box.SentMask = answerMarks ? e.AnSentMask : e.QuSentMask;
    box.ShowSent = (dispSent == 1 || dispSent == 2) && e.PartKind == 1 ? 0 : -1;
}

QString MemoShownSentences(const TextBoxRec& box, int16_t dispSent, int16_t& hidden) {
    QString phrases = box.SentMask;
    hidden = 0;
    if (box.PartKind == 1 && box.ShowSent >= 0) {
        for (qsizetype i = box.ShowSent; i < phrases.size(); ++i) {
            if (phrases[i] == QLatin1Char('0')) continue;
            ++hidden;
            if (dispSent == 2) phrases[i] = QLatin1Char('4');
        }
        if (dispSent == 1) phrases.truncate(box.ShowSent);
    }
    return phrases;
}

QString MemoCardTemplate(const QString& words, const QString& phrases, bool full, int16_t sameSide, int16_t cardKind,
                         bool showPho) {
    QString t = QStringLiteral("0<a><b><c>");
    t += QStringLiteral("<p>01<a><=><b><=><c><e><wrd>Mx") + words;
    t += QStringLiteral("<p>01<a><=><b><=><c><e><phr>Mx") + phrases;
    if (full) {
        for (int i = 0; i < 3; ++i) t += QStringLiteral("<+><a> (<b><c>)<p>01<a><=><b><=><c><e><inf>Mx");
        t += QStringLiteral("<+><a><b><c><p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt>");
        if (showPho) t += QStringLiteral("<p>01<a><c><e><pho>");
        t += QStringLiteral("<p>01<a><c><e><aud>");
    } else {
        t += QStringLiteral("<+><+><+><+>");
    }
    if (sameSide == 0) t += QStringLiteral("<+>0103<a><b>");
    else t += cardKind == 1 ? QStringLiteral("<+>1113<a><b>") : QStringLiteral("<+>1123<a><b>");
    t += QStringLiteral("<+>100110");
    return t;
}

int MemoAidCommand(int16_t keyCode, int16_t shift, const std::array<int16_t, 19>& keys,
                   const std::array<int16_t, 19>& shifts) {
    if (keyCode == 0) return -2;
    for (int n = 1; n <= 18; ++n) {
        if (keys[size_t(n)] != keyCode || shifts[size_t(n)] != shift) continue;
        switch (n) {
            case 9: return 0;
            case 10: return 1;
            case 13: return 2;
            case 14: return 3;
            case 11: return 10;
            case 12: return 11;
            case 15: return 12;
            case 16: return 13;
            default: return -1;
        }
    }
    return -2;
}
