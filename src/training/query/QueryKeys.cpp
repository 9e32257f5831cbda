#include "training/query/QueryKeys.h"

#include "core/settings/OptTable.h"
#include "platform/KeyDown.h"
#include "render/RunRec.h"
#include "training/services/GapFields.h"

#include <QKeyEvent>
#include <algorithm>

namespace {

constexpr int32_t kOptSolveOmit = 71029;  // Boolean: judging allowed before the solution
constexpr int32_t kOptCmdKey0 = 72042;    // Integer: Opt_CmdKey1..18 are 72042 + n
constexpr int32_t kOptCmdShift0 = 72075;  // Integer: Opt_CmdShift1..18 are 72075 + n

// X key codes of the digit row "1" to "9" and "0" (evdev codes + 8): the same on
// every layout.
constexpr quint32 kScanDigit1 = 10;
constexpr quint32 kScanDigit0 = 19;

// The characters that Shift with a digit gives on German and US layouts; where
// the two differ the German one counts.
int16_t ShiftedDigit(int key) {
    switch (key) {
        case Qt::Key_Exclam: return 49;
        case Qt::Key_QuoteDbl:
        case Qt::Key_At: return 50;
        case Qt::Key_section:
        case Qt::Key_NumberSign: return 51;
        case Qt::Key_Dollar: return 52;
        case Qt::Key_Percent: return 53;
        case Qt::Key_Ampersand:
        case Qt::Key_AsciiCircum: return 54;
        case Qt::Key_Slash: return 55;
        case Qt::Key_ParenLeft:
        case Qt::Key_Asterisk: return 56;
        case Qt::Key_ParenRight: return 57;
        case Qt::Key_Equal: return 48;
        default: return 0;
    }
}

// Commands that judge the entry and so need judging by key.
bool IsJudging(int n, bool superlearning) {
    if (n >= 6 && n <= 8) return true;
    return n >= 2 && n <= 4 && !superlearning;
}

}  // namespace

int16_t QueryKeyCode(const QKeyEvent& event) {
    const quint32 scan = event.nativeScanCode();
    if (scan >= kScanDigit1 && scan <= kScanDigit0 && !event.modifiers().testFlag(Qt::KeypadModifier))
        return scan == kScanDigit0 ? int16_t(48) : int16_t(49 + (scan - kScanDigit1));
    if (event.modifiers().testFlag(Qt::ShiftModifier) && !event.modifiers().testFlag(Qt::KeypadModifier)) {
        const int16_t digit = ShiftedDigit(event.key());
        if (digit != 0) return digit;
    }
    return KeyCodeOf(event);
}

void LoadCommandKeys(const OptTable& sessionOpts, KeyContext& context) {
    for (int n = 1; n <= kQueryCommandKeys; ++n) {
        context.keys[size_t(n)] = sessionOpts.Int(kOptCmdKey0 + n);
        context.shifts[size_t(n)] = sessionOpts.Int(kOptCmdShift0 + n);
    }
}

bool JudgeByKey(const OptTable& sessionOpts, bool solutionShown, bool focusOnText) {
    return (sessionOpts.Bool(kOptSolveOmit) || solutionShown) && focusOnText;
}

KeyOutcome KeyCommand(int16_t& keyCode, int16_t shift, bool keyDown, const KeyContext& c, bool& recordKeyHeld,
                      bool hasGaps) {
    KeyOutcome out;
    if (keyCode == 0) return out;
    if (keyCode == c.keys[17] && shift == c.shifts[17] && c.recordUsable) {
        if (!keyDown || recordKeyHeld) {
            out.record = -1;
            recordKeyHeld = false;
        } else {
            out.record = 1;
            recordKeyHeld = true;
        }
    }
    if (!keyDown) return out;
    for (int n = 1; n <= kQueryCommandKeys; ++n) {
        if (keyCode != c.keys[size_t(n)] || shift != c.shifts[size_t(n)]) continue;
        // Command 17 is the recording key, carried out above.
        if (n != 17 && (!IsJudging(n, c.superlearning) || c.judgeByKey)) out.command = int16_t(n);
        keyCode = 0;
        return out;
    }
    if (c.judgeByKey && shift == vbShiftMask && keyCode >= 48 && keyCode <= 49 + c.boxCount) {
        out.box = keyCode - 48;
        keyCode = 0;
        return out;
    }
    if (keyCode == vbKeyReturn && shift == 0) {
        out.solve = true;
        keyCode = 0;
        return out;
    }
    if (keyCode == vbKeyTab && (shift == 0 || shift == vbShiftMask) && hasGaps) {
        out.tab = shift == 0 ? 1 : -1;
        keyCode = 0;
    }
    return out;
}

int32_t TabTarget(const GapTable& gaps, int32_t focusGap, bool backward) {
    const int32_t first = gaps.Base + 1;
    const int32_t last = std::min<int32_t>(gaps.Base + gaps.Count, int32_t(gaps.Recs.size()) - 1);
    if (last < first) return 0;
    const bool focused = focusGap >= first && focusGap <= last;
    int32_t cur = focused ? focusGap : first - 1;
    const int32_t stop = focused ? focusGap : backward ? first : last;
    for (;;) {
        if (backward) cur = cur - 1 < first ? last : cur - 1;
        else cur = cur + 1 > last ? first : cur + 1;
        if (cur == stop || GapKind(gaps.Recs[size_t(cur)]) > 0) return cur;
    }
}

int16_t SuggestJudgement(bool solutionShown, bool gapFocused, bool selfJudged, bool ratingRight, int16_t entryJudgement,
                         bool& focusAnswerBox) {
    focusAnswerBox = false;
    if (!solutionShown) return 0;
    if (gapFocused) {
        focusAnswerBox = true;
        if (selfJudged) return 0;
        return ratingRight ? int16_t(1) : int16_t(-1);
    }
    if (entryJudgement != 0) focusAnswerBox = true;
    if (entryJudgement == -1) return -1;
    if (entryJudgement == 1) return 1;
    return 0;
}
