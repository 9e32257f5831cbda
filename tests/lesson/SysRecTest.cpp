#include "core/settings/SysRec.h"

#include "platform/RunTimeError.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const QChar kNul(char16_t(0));

struct Box {
    float rightDelay;
    int16_t rightTarget;
    float wrongDelay;
    int16_t wrongTarget;
    int16_t lessonSys = 0;
};

SysRec MakeSys(const std::vector<Box>& boxes, const QString& name = "Test") {
    SysRec s;
    s.Name = name;
    s.BoxCount = int32_t(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        s.RightDelay[i + 1] = boxes[i].rightDelay;
        s.RightTarget[i + 1] = boxes[i].rightTarget;
        s.WrongDelay[i + 1] = boxes[i].wrongDelay;
        s.WrongTarget[i + 1] = boxes[i].wrongTarget;
        s.LessonSys[i + 1] = boxes[i].lessonSys;
    }
    return s;
}

// Standard arrows: right into the next box, wrong into the one before, box 1
// wrong into itself.
SysRec Standard4() { return MakeSys({{4, 2, 3, 1}, {6, 3, 5, 1}, {8, 4, 7, 2}, {9, 5, 11, 3}}); }

// A system in the old short form: old delays of boxes 1 .. n in RightDelay.
SysRec OldForm(const std::vector<float>& oldDelays) {
    SysRec s;
    s.BoxCount = int32_t(oldDelays.size());
    for (size_t i = 0; i < oldDelays.size(); ++i) s.RightDelay[i + 1] = oldDelays[i];
    return s;
}

}  // namespace

TEST(SysText, FormatGivesTheDocumentedText) {
    const SysRec written = MakeSys({{10, 2, 10, 1}, {0, 3, 12, 1}});
    const QString expected = "Test" + QString(kNul) + kNul + "2/10/2/10/1/0/0/3/12/1/0/0/";
    EXPECT_EQ(FormatSys(written), expected);
    SysRec read;
    ParseSys(read, expected);
    EXPECT_EQ(read, written);
}

TEST(SysText, ParseToleratesShortAndDamagedTexts) {
    // The closing value is missing.
    SysRec sys;
    ParseSys(sys, "Test" + QString(kNul) + kNul + "1/5/2/7/1/0/");
    EXPECT_EQ(sys.Name, "Test");
    EXPECT_EQ(sys.BoxCount, 1);
    EXPECT_EQ(sys.RightDelay[1], 5.0f);
    EXPECT_EQ(sys.RightTarget[1], 2);
    EXPECT_EQ(sys.WrongDelay[1], 7.0f);
    EXPECT_EQ(sys.WrongTarget[1], 1);
    EXPECT_EQ(sys.LessonSys[1], 0);
    EXPECT_EQ(sys.Final, 0.0f);

    // Without Chr(0): empty name and info, the numbers read from the start; the
    // record starts empty, so nothing of the system before survives.
    sys = Standard4();
    ParseSys(sys, "2/ 3 /2/x/1/0/.5/3/4.5/2.5/1/");
    EXPECT_EQ(sys.Name, QString());
    EXPECT_EQ(sys.Info, QString());
    EXPECT_EQ(sys.BoxCount, 2);
    EXPECT_EQ(sys.RightDelay[1], 3.0f);
    EXPECT_EQ(sys.WrongDelay[1], 0.0f);
    EXPECT_EQ(sys.RightDelay[2], 0.5f);
    EXPECT_EQ(sys.WrongTarget[2], 2);  // 2.5 rounds to the even neighbour
    EXPECT_EQ(sys.LessonSys[2], 1);
    EXPECT_EQ(sys.RightDelay[3], 0.0f);
    EXPECT_EQ(sys.Final, 0.0f);
}

TEST(SysText, RoundTripKeepsEveryField) {
    SysRec s;
    s.Name = "Name mit " + QString(kNul) + QChar(255) + "\"Zitat\" und €";
    s.Info = "Zeile 1\r\nZeile 2 / mit Schrägstrich";
    s.BoxCount = kSysMaxBoxes;
    for (int i = 1; i <= kSysMaxBoxes; ++i) {
        s.RightDelay[i] = 0.5f * float(i);
        s.RightTarget[i] = int16_t(std::min(i + 2, kSysMaxBoxes + 1));
        s.WrongDelay[i] = 1000.0f / float(i);
        s.WrongTarget[i] = int16_t(std::max(i - 3, 1));
        s.LessonSys[i] = int16_t(i % 4);
    }
    s.Final = 2.5f;
    const QString text = FormatSys(s);
    EXPECT_TRUE(text.contains(QString(kNul) + "16/.5/3/1000/1/1/1/"));
    EXPECT_EQ(text.count(kNul), 2);  // the name's own Chr(0) is escaped
    SysRec read;
    ParseSys(read, text);
    // Sevenths and the like lose digits beyond the seventh, exactly once.
    EXPECT_EQ(read.Name, s.Name);
    EXPECT_EQ(read.Info, s.Info);
    EXPECT_EQ(FormatSys(read), text);
    for (int i = 1; i <= kSysMaxBoxes; ++i) EXPECT_NEAR(read.WrongDelay[i], s.WrongDelay[i], 1e-4);
    EXPECT_EQ(read.Final, 2.5f);
}

TEST(SysText, MoreThanSixteenBoxesFailAfterBoxSixteen) {
    QString text = "Zu viele" + QString(kNul) + kNul + "17/";
    for (int i = 1; i <= 17; ++i) text += QString::number(i) + "/2/3/1/0/";
    SysRec sys;
    try {
        ParseSys(sys, text);
        FAIL() << "no failure";
    } catch (const RunTimeError& e) {
        EXPECT_EQ(e.number(), errSubscriptOutOfRange);
    }
    EXPECT_EQ(sys.RightDelay[16], 16.0f);
    // What is left of the record stays harmless for the writer.
    EXPECT_TRUE(FormatSys(sys).startsWith("Zu viele"));
}

TEST(SysOldForm, ConvertsOldDelays) {
    struct Case {
        const char* what;
        int kind;
        bool oldStored;
        std::vector<float> old;
        std::vector<Box> expected;
    };
    const std::vector<Case> cases = {
        {"old default tutor series, revised and divided by 20",
         1,
         true,
         {60, 90, 180, 540},
         {{5, 2, 3, 1}, {10, 3, 3, 1}, {30, 4, 5, 2}, {0, 5, 10, 3}}},
        {"other tutor series, only divided", 1, true, {40, 80, 120}, {{4, 2, 2, 1}, {6, 3, 2, 1}, {0, 4, 4, 2}}},
        {"tutor system of a saved lesson, not divided", 1, false, {60, 90}, {{90, 2, 60, 1}, {0, 3, 60, 1}}},
        {"learning system", 0, true, {5, 10, 20}, {{10, 2, 5, 1}, {20, 3, 5, 1}, {0, 4, 10, 2}}},
        {"one box without delay: wrong answers also learned", 0, true, {0}, {{0, 2, 0, 2}}},
        {"one box with a delay", 0, true, {4}, {{0, 2, 4, 1}}},
    };
    for (const Case& c : cases) {
        SysRec sys = OldForm(c.old);
        sys.LessonSys[1] = 7;
        sys.Final = 9;
        ConvertOldSysDelays(sys, c.kind, c.oldStored);
        SysRec expected = MakeSys(c.expected, QString());
        expected.LessonSys[1] = 7;  // kept as read
        EXPECT_EQ(sys, expected) << c.what;
    }
}

TEST(SysOldForm, DamagedBoxCountFailsBeforeAnyChange) {
    SysRec sys = OldForm(std::vector<float>(16, 3.0f));
    sys.BoxCount = 17;
    const SysRec before = sys;
    EXPECT_THROW(ConvertOldSysDelays(sys, 1, true), RunTimeError);
    EXPECT_EQ(sys, before);
}

TEST(SysOldForm, OldDelaysComeBackFromTheConvertedSystem) {
    // Tutor system whose box 1 falls back into itself after 3 lessons.
    SysRec sys = MakeSys({{5, 2, 3, 1}, {8, 3, 4, 1}});
    EXPECT_EQ(GetSysOldDelay(sys, 1, 1), 60.0f);
    EXPECT_EQ(GetSysOldDelay(sys, 1, 2), 100.0f);
    EXPECT_EQ(GetSysOldDelay(sys, 1, 3), 0.0f);
    // Box 1 whose wrong arrow leads to the learned box has no old delay.
    sys.WrongTarget[1] = 3;
    EXPECT_EQ(GetSysOldDelay(sys, 0, 1), 0.0f);

    // Converting and writing back gives the old delays again, up to box 8 of 8.
    const std::vector<float> old = {2, 4, 6, 8, 10, 12, 14, 16};
    sys = OldForm(old);
    ConvertOldSysDelays(sys, 0, false);
    for (int b = 1; b <= 8; ++b) EXPECT_EQ(GetSysOldDelay(sys, 0, b), old[b - 1]) << b;
    EXPECT_EQ(GetSysOldDelay(sys, 0, 9), 0.0f);
}

TEST(SysRules, DelaysOfArrival) {
    const SysRec tutor = Standard4();
    // An arrow of the answer's kind leads into the box: its delay.
    EXPECT_EQ(GetSysDelayRight(tutor, 3), 6.0f);  // right arrow of box 2
    EXPECT_EQ(GetSysDelayWrong(tutor, 2), 7.0f);  // wrong arrow of box 3
    EXPECT_EQ(GetSysDelayWrong(tutor, 1), 3.0f);  // box 1 into itself comes before box 2
    // No right arrow into box 1: box 1's own right arrow stays in the scheme.
    EXPECT_EQ(GetSysDelayRight(tutor, 1), 4.0f);
    // The stock box: nothing leads there and its own entries are 0.
    EXPECT_EQ(GetSysDelayRight(tutor, 0), 0.0f);
    EXPECT_EQ(GetSysDelayWrong(tutor, 0), 0.0f);

    // No right arrow into box 3 and its own right arrow leaves the scheme: the
    // wrong arrows decide; with none of them the answer is 10.
    SysRec s = MakeSys({{4, 2, 3, 1}, {6, 4, 5, 1}, {8, 5, 7, 2}, {9, 5, 11, 3}});
    EXPECT_EQ(GetSysDelayRight(s, 3), 11.0f);
    s.WrongTarget[4] = 2;
    EXPECT_EQ(GetSysDelayRight(s, 3), 10.0f);
    // The mirror image: no wrong arrow into box 4, its own leaves the scheme.
    s.WrongTarget[4] = 5;
    EXPECT_EQ(GetSysDelayWrong(s, 4), 6.0f);  // right arrow of box 2 decides
}

TEST(SysRules, FinalAndFallBoxes) {
    SysRec s = Standard4();
    EXPECT_EQ(GetSysFallBox(s, 4), 1);
    EXPECT_EQ(GetSysFallBox(s, 1), 1);
    EXPECT_FALSE(IsSysBoxFinal(s, 4));  // its wrong arrow falls back
    s.WrongTarget[4] = 5;
    EXPECT_TRUE(IsSysBoxFinal(s, 4));
    EXPECT_EQ(GetSysFallBox(s, 4), 5);  // the learned box ends the chain

    // Box 3 falls to 2, box 2 jumps up to 4: the chain stops at 2.
    const SysRec tutor = MakeSys({{4, 2, 3, 1}, {6, 3, 5, 4}, {8, 4, 7, 2}, {9, 5, 11, 3}});
    EXPECT_EQ(GetSysFallBox(tutor, 3), 2);
}

TEST(SysRules, BoxOutsideTheTablesFails) {
    const SysRec s = Standard4();
    for (const int32_t box : {17, -1}) {
        EXPECT_THROW(GetSysDelayRight(s, box), RunTimeError) << box;
        EXPECT_THROW(GetSysDelayWrong(s, box), RunTimeError);
        EXPECT_THROW(IsSysBoxFinal(s, box), RunTimeError);
        EXPECT_THROW(GetSysFallBox(s, box), RunTimeError);
    }
}

TEST(SysList, RowsAndNumbers) {
    const std::pair<int16_t, int16_t> rowToNo[] = {{0, 1}, {2, 3}, {3, 4},   {4, 4},   {6, 6},
                                                   {7, 7}, {8, 7}, {11, 10}, {12, 10}, {13, 11}};
    for (const auto& [row, no] : rowToNo) EXPECT_EQ(SysListToNo(0, row), no) << row;
    const std::pair<int16_t, int16_t> noToRow[] = {{1, 0}, {3, 2}, {4, 4}, {7, 8}, {10, 12}, {11, 13}};
    for (const auto& [no, row] : noToRow) EXPECT_EQ(SysNoToList(1, no), row) << no;
    for (int16_t row = 0; row < 16; ++row) EXPECT_EQ(IsSysListSep(0, row), row == 3 || row == 7 || row == 11) << row;
    // Any other kind answers 0 or False.
    EXPECT_EQ(SysListToNo(2, 5), 0);
    EXPECT_EQ(SysNoToList(-1, 5), 0);
    EXPECT_FALSE(IsSysListSep(2, 3));
    EXPECT_FALSE(IsSysGroupEnd(2, 3));
}

TEST(SysList, FilledListAndSelection) {
    const QString sep(80, u'-');
    SysTables systems;
    GrowSysTable(systems, 10);
    for (int no = 1; no <= 10; ++no) systems.Rows[1][no].Name = "System " + QString::number(no);

    systems.Count[1] = 3;
    EXPECT_EQ(SysListRows(systems, 1), QStringList({"System 1", "System 2", "System 3", sep}));
    // The separator at the end has no row after it: the click keeps the last system.
    EXPECT_EQ(SysListClickRow(systems, 1, 3), 2);

    systems.Count[1] = 10;
    const QStringList rows = SysListRows(systems, 1);
    ASSERT_EQ(rows.size(), 13);
    for (int r = 0; r < 13; ++r) EXPECT_EQ(rows[r] == sep, IsSysListSep(1, int16_t(r))) << r;
    EXPECT_EQ(rows[12], "System 10");
    EXPECT_EQ(SysListClickRow(systems, 1, 7), 8);
    EXPECT_EQ(SysListClickRow(systems, 1, 5), 5);
    // Up and Down step from system to system, never onto a separator.
    EXPECT_EQ(SysListStepRow(systems, 1, 2, +1), 4);
    EXPECT_EQ(SysListStepRow(systems, 1, 4, -1), 2);
    EXPECT_EQ(SysListStepRow(systems, 1, 10, +1), 12);
    EXPECT_EQ(SysListStepRow(systems, 1, 12, +1), 12);
    EXPECT_EQ(SysListStepRow(systems, 1, 0, -1), 0);
    EXPECT_TRUE(SysListRows(systems, 2).isEmpty());
}

TEST(SysTable, GrowKeepsRows) {
    SysTables systems;
    GrowSysTable(systems, 3);
    systems.Rows[0][3].Name = "drei";
    GrowSysTable(systems, 40);
    EXPECT_GE(systems.Rows[0].size(), 41u);
    EXPECT_GE(systems.Rows[1].size(), 41u);
    EXPECT_EQ(systems.Rows[0][3].Name, "drei");
    GrowSysTable(systems, 2);  // never shrinks
    EXPECT_GE(systems.Rows[0].size(), 41u);
}
