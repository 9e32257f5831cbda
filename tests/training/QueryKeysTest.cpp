// Keyboard commands of the query window: key events become the stored key codes
// by the key's place (Shift+1 is 49 on a German layout), the command table with
// its gating, the box keys, Enter, Tab over the active gaps, the recording key,
// and the judgement button the check suggests.
#include "core/settings/Session.h"
#include "support/ProgramOptions.h"
#include "training/query/QueryKeys.h"

#include "core/settings/OptStore.h"
#include "platform/KeyDown.h"
#include "render/RunRec.h"
#include "training/query/QueryLessonOptions.h"
#include "training/query/QueryOptions.h"
#include "training/services/GapFields.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

int16_t CodeOf(int key, Qt::KeyboardModifiers mods, const QString& text, quint32 scan = 0) {
    const QKeyEvent e(QEvent::KeyPress, key, mods, scan, 0, 0, text);
    return QueryKeyCode(e);
}

// Command keys as a training options file might hold them: F-keys for the
// buttons, Ctrl+R for the recording.
KeyContext Context() {
    KeyContext c;
    for (int n = 1; n <= kQueryCommandKeys; ++n) c.keys[size_t(n)] = int16_t(vbKeyF1 + n - 1);
    c.keys[17] = 82;  // R
    c.shifts[17] = vbCtrlMask;
    c.keys[18] = 0;
    c.boxCount = 16;
    c.recordUsable = true;
    return c;
}

}  // namespace

TEST(QueryKeys, KeyEventsBecomeCodesByTheKeyPlace) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        quint32 scan;
        int16_t code;
    };
    const Case cases[] = {
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", 0, 49},       // German and US Shift+1
        {Qt::Key_QuoteDbl, Qt::ShiftModifier, "\"", 0, 50},    // German Shift+2
        {Qt::Key_At, Qt::ShiftModifier, "@", 0, 50},           // US Shift+2
        {Qt::Key_section, Qt::ShiftModifier, "§", 0, 51},      // German Shift+3
        {Qt::Key_Equal, Qt::ShiftModifier, "=", 0, 48},        // German Shift+0
        {Qt::Key_ParenRight, Qt::ShiftModifier, ")", 19, 48},  // US Shift+0 by its place
        {Qt::Key_Ampersand, Qt::ShiftModifier, "&", 16, 55},   // US Shift+7 by its place
        {Qt::Key_1, Qt::NoModifier, "1", 10, 49},
        {Qt::Key_1, Qt::KeypadModifier, "1", 87, 97},  // number block stays apart
        {Qt::Key_A, Qt::ShiftModifier, "A", 0, 65},
        {Qt::Key_F3, Qt::ControlModifier, "", 0, 114},
        {Qt::Key_F13, Qt::NoModifier, "", 0, 0},  // F13 and above: nothing
        {Qt::Key_Return, Qt::NoModifier, "\r", 0, 13},
    };
    for (const Case& c : cases) EXPECT_EQ(CodeOf(c.key, c.mods, QString::fromUtf8(c.text), c.scan), c.code) << c.text;
}

TEST(QueryKeys, CommandTableRunsTheLowestCommandAndTakesGatedKeys) {
    KeyContext c = Context();
    bool held = false;
    c.keys[9] = c.keys[3];  // F3 given to Right (3) and to the next information (9)
    c.judgeByKey = true;
    int16_t code = vbKeyF1 + 2;
    EXPECT_EQ(KeyCommand(code, 0, true, c, held, false).command, 3);
    EXPECT_EQ(code, 0);

    // Without the solution shown (or with the focus in the answer box) the judging
    // keys do nothing and are still taken; "Lösung" and the aids work.
    c.judgeByKey = false;
    for (int n : {2, 3, 4, 6, 7, 8}) {
        code = int16_t(vbKeyF1 + n - 1);
        EXPECT_EQ(KeyCommand(code, 0, true, c, held, false).command, 0) << n;
        EXPECT_EQ(code, 0) << n;
    }
    code = vbKeyF1;
    EXPECT_EQ(KeyCommand(code, 0, true, c, held, false).command, 1);
    code = vbKeyF1 + 9;
    EXPECT_EQ(KeyCommand(code, 0, true, c, held, false).command, 10);
    // Superlearning's back, forward and learned work regardless.
    c.superlearning = true;
    code = vbKeyF1 + 2;
    EXPECT_EQ(KeyCommand(code, 0, true, c, held, false).command, 3);
    code = vbKeyF1 + 6;
    EXPECT_EQ(KeyCommand(code, 0, true, c, held, false).command, 0);
    // A shift state that differs is another key; key up runs no command.
    c.superlearning = false;
    code = vbKeyF1;
    EXPECT_EQ(KeyCommand(code, vbCtrlMask, true, c, held, false).command, 0);
    EXPECT_EQ(code, vbKeyF1);
    EXPECT_EQ(KeyCommand(code, 0, false, c, held, false).command, 0);
    EXPECT_EQ(code, vbKeyF1);
}

TEST(QueryKeys, BoxKeysEnterAndTab) {
    KeyContext c = Context();
    bool held = false;
    c.judgeByKey = true;
    struct Case {
        int16_t code;
        int16_t shift;
        int32_t box;
    };
    for (const Case k : {Case{65, vbShiftMask, 17}, Case{48, vbShiftMask, 0}, Case{51, vbShiftMask, 3},
                         Case{66, vbShiftMask, -1}, Case{51, 0, -1}, Case{51, vbShiftMask | vbCtrlMask, -1}}) {
        int16_t code = k.code;
        EXPECT_EQ(KeyCommand(code, k.shift, true, c, held, false).box, k.box) << k.code << " " << k.shift;
        EXPECT_EQ(code == 0, k.box >= 0);
    }
    c.judgeByKey = false;
    int16_t code = 51;
    EXPECT_EQ(KeyCommand(code, vbShiftMask, true, c, held, false).box, -1);

    // Enter asks for "Lösung" and never reaches the answer box.
    code = vbKeyReturn;
    EXPECT_TRUE(KeyCommand(code, 0, true, c, held, false).solve);
    EXPECT_EQ(code, 0);
    // Tab only with gaps.
    code = vbKeyTab;
    EXPECT_EQ(KeyCommand(code, 0, true, c, held, false).tab, 0);
    EXPECT_EQ(code, vbKeyTab);
    EXPECT_EQ(KeyCommand(code, vbShiftMask, true, c, held, true).tab, -1);
    EXPECT_EQ(code, 0);
}

TEST(QueryKeys, RecordingKeyStartsOnDownAndStopsOnUpOrRepeat) {
    KeyContext c = Context();
    bool held = false;
    int16_t code = 82;
    KeyOutcome o = KeyCommand(code, vbCtrlMask, true, c, held, false);
    EXPECT_EQ(o.record, 1);
    EXPECT_EQ(o.command, 0);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(held);
    code = 82;
    EXPECT_EQ(KeyCommand(code, vbCtrlMask, false, c, held, false).record, -1);
    EXPECT_FALSE(held);
    code = 82;
    KeyCommand(code, vbCtrlMask, true, c, held, false);
    code = 82;
    EXPECT_EQ(KeyCommand(code, vbCtrlMask, true, c, held, false).record, -1);  // a repeat stops
    c.recordUsable = false;
    code = 82;
    EXPECT_EQ(KeyCommand(code, vbCtrlMask, true, c, held, false).record, 0);
}

TEST(QueryKeys, TabWrapsOverTheActiveGaps) {
    GapTable gaps;
    gaps.Recs.assign(6, GapRec{});
    gaps.Base = 1;
    gaps.Count = 4;  // gaps 2..5; gap 4 is not to be answered
    for (int i : {2, 3, 5}) GapKind(gaps.Recs[size_t(i)]) = 1;
    struct Case {
        int32_t focus;
        bool back;
        int32_t to;
    };
    for (const Case c : {Case{5, false, 2}, Case{2, true, 5}, Case{3, false, 5}, Case{0, false, 2}, Case{0, true, 5}})
        EXPECT_EQ(TabTarget(gaps, c.focus, c.back), c.to) << c.focus << c.back;
    GapKind(gaps.Recs[2]) = GapKind(gaps.Recs[5]) = 0;
    EXPECT_EQ(TabTarget(gaps, 3, false), 3);  // one active gap keeps the focus
    EXPECT_EQ(TabTarget(gaps, 3, true), 3);
}

TEST(QueryKeys, SuggestedJudgement) {
    bool focus = true;
    EXPECT_EQ(SuggestJudgement(false, true, false, true, 1, focus), 0);
    EXPECT_FALSE(focus);
    EXPECT_EQ(SuggestJudgement(true, true, false, true, -1, focus), 1);
    EXPECT_TRUE(focus);
    EXPECT_EQ(SuggestJudgement(true, true, false, false, 1, focus), -1);
    EXPECT_EQ(SuggestJudgement(true, true, true, true, 1, focus), 0);  // self-judged: no suggestion
    EXPECT_EQ(SuggestJudgement(true, false, false, true, -1, focus), -1);
    EXPECT_EQ(SuggestJudgement(true, false, false, false, 2, focus), 0);
    EXPECT_TRUE(focus);
    EXPECT_EQ(SuggestJudgement(true, false, false, false, 0, focus), 0);
    EXPECT_FALSE(focus);
}

TEST(QueryKeys, CommandKeysComeFromTheTrainingOptions) {
    ClearProgramOptions();
    CurrentSession().Opts.SetInt(Opt_CmdKey1, 13);
    CurrentSession().Opts.SetInt(72060, 82);
    CurrentSession().Opts.SetInt(72093, 2);
    KeyContext c;
    LoadCommandKeys(CurrentSession().Opts, c);
    EXPECT_EQ(c.keys[1], 13);
    EXPECT_EQ(c.keys[18], 82);
    EXPECT_EQ(c.shifts[18], 2);
    CurrentSession().Opts.SetBool(Opt_SolveOmit, true);
    EXPECT_TRUE(JudgeByKey(CurrentSession().Opts, false, true));
    EXPECT_FALSE(JudgeByKey(CurrentSession().Opts, true, false));
}
