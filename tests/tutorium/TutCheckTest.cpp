// The check of all Tutoriums over a folder of personal settings files.
#include "TutFixture.h"

#include "core/settings/OptGroupLoad.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutorCharacters.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int32_t kToday = 45010;

class TutCheckTest : public TutFixture {
protected:
    void SetUp() override {
        TutFixture::SetUp();
        LoadCharacter(*course);
        QDir().mkpath(CurrentSession().User.TrainingPath);
    }
    // A settings file of a running Tutorium: plan days 45000 .. 45019, study days
    // every second day, targets 5000 a day; traits as a "/"-list.
    void WriteTro(const QString& id, const QString& file, int32_t due1, int32_t due2, const QString& traits,
                  bool running = true) {
        GroupReset(CurrentVocFile().Opts(), 1);
        CurrentVocFile().Opts().SetStr(15001, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(15003, file);
        CurrentVocFile().Opts().SetBool(Opt_FiTutRunning, running);
        CurrentVocFile().Opts().SetInt(Opt_TutDays, 20);
        CurrentVocFile().Opts().SetLong(Opt_TutDue1, due1);
        CurrentVocFile().Opts().SetLong(Opt_TutDue2, due2);
        CurrentVocFile().Opts().SetLong(Opt_TutStartDate, 45000);
        CurrentVocFile().Opts().SetLong(Opt_TutEndDate, 45019);
        CurrentVocFile().Opts().SetLong(Opt_TutState1, 45008);
        CurrentVocFile().Opts().SetLong(Opt_TutProgressBase, 30000);
        CurrentVocFile().Opts().SetLong(Opt_TutTargetToday, 45000);
        CurrentVocFile().Opts().SetInt(Opt_TutListCount, 22);
        CurrentVocFile().Opts().SetStr(Opt_TutList, traits);
        QString marks, targets;
        for (int k = 1; k <= 20; ++k) {
            marks += k % 2 ? QStringLiteral("1/") : QStringLiteral("0/");
            targets += TutDayField(k * 5000);
        }
        CurrentVocFile().Opts().SetStr(Opt_TutDayMarks, marks);
        CurrentVocFile().Opts().SetStr(Opt_TutDayTargets, targets);
        GroupSave(CurrentVocFile().Opts(), 1, CurrentSession().User.TrainingPath + id + QStringLiteral(".tro"));
    }
    static QString Traits(int chosen) {
        QString s;
        for (int i = 1; i <= 22; ++i) s += i == chosen ? QStringLiteral("-1/") : QStringLiteral("0/");
        return s;
    }
};

TEST_F(TutCheckTest, RunningTutoriumsAreListedByUrgencyWithTheirRemarks) {
    // "nüchtern" (16) always has texts without clauses; "zynisch" (22) has none that
    // holds here (the plan has 20 days).
    WriteTro(QStringLiteral("a1"), QStringLiteral("Cicero.vt2"), 45009, kToday, Traits(16));
    WriteTro(QStringLiteral("B2"), QStringLiteral("Caesar.VT2"), 45009, 45005, Traits(22));
    WriteTro(QStringLiteral("c3"), QStringLiteral("Livius.vt2"), 45009, 0, Traits(0));
    WriteTro(QStringLiteral("d4"), QStringLiteral("Nepos.vt2"), 45009, 45005, Traits(16), false);
    WriteTro(QStringLiteral("e5"), QStringLiteral("Ovid.vt2"), 45011, 45012, Traits(16));
    {
        QFile broken(CurrentSession().User.TrainingPath + QStringLiteral("b3.tro"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("20000,20033\r\n5\r\n40\r\n");
    }
    EXPECT_FALSE(GroupLoadReported(CurrentVocFile().Opts(), 1,
                                   CurrentSession().User.TrainingPath + QStringLiteral("b3.tro"), 2));
    // Group 1 of the open file, which the check leaves as it was.
    GroupReset(CurrentVocFile().Opts(), 1);
    CurrentVocFile().Opts().SetStr(Opt_TutPic, QStringLiteral("mine"));
    CurrentVocFile().Opts().SetLong(Opt_TutDue2, 7);
    const QString before = GroupToStr(CurrentVocFile().Opts(), 1);

    CheckTutsOn(course->Statuses, session->User, CurrentVocFile().Opts(), kToday);
    EXPECT_EQ(GroupToStr(CurrentVocFile().Opts(), 1), before);
    ASSERT_EQ(course->Statuses.Count, 4);
    const TutStatusEntry& a = course->Statuses.Rows[1];
    EXPECT_EQ(a.FileName, QStringLiteral("Cicero"));
    EXPECT_EQ(a.Status, 2);
    EXPECT_TRUE(a.Message.startsWith(QStringLiteral("Der Tutor von Latein, Cicero:: "))) << a.Message.toStdString();
    EXPECT_GT(a.Message.size(), QStringLiteral("Der Tutor von Latein, Cicero:: ").size());
    EXPECT_FALSE(a.Message.contains('['));
    const TutStatusEntry& b = course->Statuses.Rows[2];
    EXPECT_EQ(b.FileName, QStringLiteral("Caesar"));
    EXPECT_EQ(b.Status, 3);
    EXPECT_EQ(b.Message, QStringLiteral("Der Tutor von Latein, Caesar:: "));
    EXPECT_EQ(course->Statuses.Rows[3].FileName, QStringLiteral("Livius"));
    EXPECT_EQ(course->Statuses.Rows[3].Status, 1);
    EXPECT_EQ(course->Statuses.Rows[3].Message, QString());
    EXPECT_EQ(course->Statuses.Rows[4].Status, 0);
    EXPECT_EQ(FindTutStatus(course->Statuses, QStringLiteral("latein"), QStringLiteral("CICERO")), 1);
    EXPECT_EQ(FindTutStatus(course->Statuses, QStringLiteral("Latein"), QStringLiteral("Livius")), 0);
}

TEST_F(TutCheckTest, CodeValuesCountStudyDaysWithinThePlan) {
    struct Case {
        int32_t today;
        float HT, HP, GP, HV, ZV;
    };
    // Study days on odd plan days; the last visit on plan day 9; targets 5000 a day.
    const Case cases[] = {
        {45010, 11, 55, 50 - 30 + 1, 6, 5},
        {45000, 1, 5, 5 - 30 + 1, 1, 5},
        {44990, -9, 5, 5 - 30 + 1, 0, 5},       // before the plan: no study day yet
        {45040, 41, 100, 100 - 30 + 1, 10, 5},  // after the plan: all of them
    };
    std::vector<int16_t> marks(21, 0);
    std::vector<int32_t> targets(21, 0);
    for (int k = 1; k <= 20; ++k) {
        marks[size_t(k)] = int16_t(k % 2);
        targets[size_t(k)] = k * 5000;
    }
    for (const Case& c : cases) {
        WriteTro(QStringLiteral("x"), QStringLiteral("X.vt2"), 45011, 45012, Traits(1));
        const TutCodeValueTable values = CalcTutCodeValues(CurrentVocFile().Opts(), c.today, 20, marks, targets);
        SCOPED_TRACE(c.today);
        EXPECT_EQ(values[11], c.HT);
        EXPECT_EQ(values[12], 30.0f);
        EXPECT_EQ(values[13], c.HP);
        EXPECT_EQ(values[26], c.GP);
        EXPECT_EQ(values[22], c.HV);
        EXPECT_EQ(values[18], c.ZV);
        EXPECT_EQ(values[23], 10.0f);
        EXPECT_EQ(values[27], 1.0f);
    }
}

}  // namespace
