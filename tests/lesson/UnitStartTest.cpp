#include "LessonFixture.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "lesson/ScannedLines.h"
#include "lesson/UnitContentScan.h"
#include "lesson/UnitList.h"
#include "lesson/UnitSettings.h"
#include "lesson/UnitStart.h"
#include "users/UserFile.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <functional>

namespace {

class UnitStart : public LessonFixture {
protected:
    StartResult Start() { return PrepareLessonStart(*lesson, f, StartState()); }
    StartResult StartExpectingMessage() {
        DialogSeam::QueueButton(vbOK);
        return Start();
    }
};

}  // namespace

TEST_F(UnitStart, MatchingFieldCounts) {
    AddSelected(Words("<lin>amo</lin>"), Words("<lin>lieben</lin>"), 3);
    f.TrainType = kTrainingMatch;
    f.txtConPairs = "15";
    f.txtConWrongL = "10";
    f.txtConWrongR = "10";
    const StartResult r = Start();
    ASSERT_EQ(r.outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(r.window, "frmConnect");
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConPairs), 15);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConWrongL), 5);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConWrongR), 5);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConFieldsLeft), 20);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConFieldsRight), 20);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConFieldsTotal), 40);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_GapPercMC), 100);

    f.TrainType = kTrainingChoice;
    f.txtMCnAlt = "25";
    f.lstCatMatch = {"Wortart", "Genus"};
    f.lstCatSel = {false, true};
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConPairs), 1);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConPairsR), 1);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConWrongL), 0);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_ConWrongR), 19);
    EXPECT_EQ(CurrentLesson().Opts().Str(Opt_CatMatch), "Genus/");
}

TEST_F(UnitStart, TimeLimitPerEntryAndSentence) {
    AddSelected(Words("<lin>a</lin><lin>b</lin>", "<lin>s</lin>"), Words("<lin>x</lin>", "<lin>t</lin>"));
    AddSelected(Words("<lin>c</lin>", "<lin>u</lin>"), Words("<lin>y</lin>", "<lin>v</lin>"));
    f.chkModusUse = {true, true};
    f.chkTimeUse[0] = true;
    f.optTimePartUse[0] = true;
    f.txtTimeVoc[0] = "20";
    f.txtTimeSent[0] = "45";
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitTimeLimit), 150);
    EXPECT_TRUE(CurrentLesson().Opts().Bool(Opt_UnitTimeUse));
    EXPECT_TRUE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    f.optTimePartUse[0] = false;
    f.optTimeAllUse[0] = true;
    f.txtTimeAll[0] = "7";
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitTimeLimit), 420);
}

TEST_F(UnitStart, GapShares) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    struct Case {
        std::array<int16_t, 3> bars;
        std::array<int16_t, 3> shares;
    };
    for (const Case& c : {Case{{1, 1, 1}, {33, 33, 33}}, Case{{0, 0, 0}, {100, 0, 0}}, Case{{2, 1, 1}, {50, 25, 25}}}) {
        f.hsbGapPerc = c.bars;
        ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
        EXPECT_EQ(CurrentLesson().Opts().Int(Opt_GapPercTyping), c.shares[0]);
        EXPECT_EQ(CurrentLesson().Opts().Int(Opt_GapPercMC), c.shares[1]);
        EXPECT_EQ(CurrentLesson().Opts().Int(Opt_GapPercCross), c.shares[2]);
    }
    f.TrainType = kTrainingDictation;
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_GapPercTyping), 100);
}

TEST_F(UnitStart, DirectionsMakeItems) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"), 10);
    f.cmdDirecTag[0] = "41234";
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitCount), 20);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitCount2), 20);
    EXPECT_EQ(lesson->UnitList[1].VocNr,
              lesson->UnitList[2].VocNr);  // both directions follow each other
    EXPECT_EQ(lesson->UnitList[1].Direction, 0);
    EXPECT_EQ(lesson->UnitList[2].Direction, 1);

    f.cmdDirecTag[0] = "3123";
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitCount), 10);  // one drawn direction per entry
    f.TrainType = kTrainingDictation;
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitCount), 20);  // dictation: both halves
    EXPECT_EQ(lesson->ResultCount, 10);
}

TEST_F(UnitStart, MemoRefusesMoreThanAThousandCards) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"), 1000);
    f.TrainType = kTrainingMemo;
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitCount), 1000);
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    EXPECT_EQ(StartExpectingMessage().outcome, StartOutcome::Refused);
    EXPECT_EQ(TakeShown(), QStringList{"Sie können maximal 1000 Vokabeln für das Memo-Spiel auswählen!"});
    EXPECT_FALSE(lesson->VocRs.IsOpen());
}

TEST_F(UnitStart, ExamModeHasNoLearningSystem) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    f.LearnMode = 1;
    f.cboLearnSys = 5;
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitLearnSys), 0);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitMode), 1);
    EXPECT_TRUE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    f.LearnMode = 0;
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(CurrentLesson().Opts().Int(Opt_UnitLearnSys), 5);  // row 5 is system 5
    EXPECT_EQ(lesson->UnitSys[0].Name, "System 5");
    EXPECT_FALSE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
}

TEST_F(UnitStart, DeletedEntryLosesItsFlagAndSystemState) {
    const int32_t last = AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"), 3);
    file_.List.SetSysPos(last - 1, 9);
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = ?"), {DbValue(int64_t(last - 1))});
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_EQ(lesson->ResultCount, 2);
    EXPECT_EQ(file_.List.Sel(last - 1), 0);
    EXPECT_EQ(file_.List.SysPos(last - 1), 0);
    EXPECT_EQ(lesson->Results[1].VocNr, last - 2);
    EXPECT_EQ(lesson->Results[2].VocNr, last);
    EXPECT_TRUE(lesson->VocRs.IsOpen());  // the training window seeks through it
}

TEST_F(UnitStart, NothingSelectedClosesTheRecordset) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    file_.List.SetSel(1, 0);
    EXPECT_EQ(StartExpectingMessage().outcome, StartOutcome::NoSelection);
    EXPECT_EQ(TakeShown(), QStringList{"Es wurden keine Vokabeln für die Lektion ausgewählt."});
    EXPECT_FALSE(lesson->VocRs.IsOpen());
}

TEST_F(UnitStart, NothingToLearnNamesTheMissingPartAndShowsPageZero) {
    AddSelected(Words("<lin.f>a</lin.f>"), Words("<lin>b</lin>"));
    const QString head = "Zu diesen Einstellungen konnte kein Lernstoff gefunden werden!\n\n";
    const QString tail = "\n\nBitte ändern Sie die Einstellungen im Register 'Lerninhalt'.";
    f.shown.insert("tabUnit", true);
    f.shown.insert("tabUnit(0)", true);
    struct Case {
        Pair parts;
        const char* reason;
    };
    for (const Case& c :
         {Case{{true, false}, "Die für diese Lektion ausgewählten Vokabeln enthalten keine Vokabeln."},
          Case{{true, true}, "Die für diese Lektion ausgewählten Vokabeln enthalten keine Beispielsätze."}}) {
        f.chkModusUse = c.parts;
        f.currentPage = 3;
        EXPECT_EQ(StartExpectingMessage().outcome, StartOutcome::NothingToLearn);
        EXPECT_EQ(TakeShown(), QStringList{head + c.reason + tail});
        EXPECT_EQ(f.currentPage, 0);
        EXPECT_FALSE(lesson->VocRs.IsOpen());
    }
}

TEST_F(UnitStart, SettingsAreStoredForTheNextTime) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    f.TrainType = kTrainingMatch;
    f.UnitContent = 0;
    f.txtConPairs = "6";
    FormToOpt(f, lesson->Opts());
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    const int n = SetupTextNo(4, 0);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_UnitSetupUser0 + n), f.SetupTexts[size_t(n)]);
    EXPECT_FALSE(CurrentVocFile().Opts().Str(Opt_UnitSetupUser0).isEmpty());
    EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_LastTrainType), 4);
    EXPECT_EQ(session->User.LastSetupIndex, n);
    EXPECT_EQ(session->User.LessonSetups[size_t(n)], f.SetupTexts[size_t(n)]);
    StrToGroup(CurrentLesson().Opts(), kOptGroupSetup, session->User.LessonSetups[0]);
    EXPECT_EQ(CurrentLesson().Opts().Int(52034), 6);
}

TEST_F(UnitStart, DamagedLearningSystemIsRefused) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    session->Systems.Rows[0][2].WrongTarget[3] = 9;  // an arrow out of the system
    f.cboLearnSys = 1;
    EXPECT_EQ(StartExpectingMessage().outcome, StartOutcome::Refused);
    ASSERT_EQ(TakeShown().size(), 1);
    EXPECT_FALSE(lesson->VocRs.IsOpen());
    session->Systems.Rows[0][2].BoxCount = 17;
    EXPECT_FALSE(IsSysUsable(session->Systems, 2));
    EXPECT_TRUE(IsSysUsable(session->Systems, 3));
}

TEST_F(UnitStart, TypeWithoutItsWindowIsRefused) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    UnregisterForm("frmCrossword");
    f.TrainType = kTrainingCrossword;
    EXPECT_EQ(StartExpectingMessage().outcome, StartOutcome::Refused);
    EXPECT_TRUE(TakeShown().first().startsWith("Der Trainingstyp"));
}

TEST_F(UnitStart, LessonFileAndStamps) {
    AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
    EXPECT_TRUE(lesson->UnitFile.endsWith("/Cicero_001.tru")) << lesson->UnitFile.toStdString();
    EXPECT_TRUE(lesson->UnitNew);
    EXPECT_GT(CurrentLesson().Opts().Long(Opt_UnitStartDate), 40000);
    EXPECT_EQ(lesson->AutoSaveDay, CurrentLesson().Opts().Long(Opt_UnitStartDate) - 2);
}

// The start reads the selected entries alone: a few of a file by their keys, most of
// it in a pass. Either way the lesson holds them in key order, an entry deleted
// since its selection loses its flag, and the content scan sees the selected texts
// only (a gap in an entry not selected is no content of the lesson).
TEST_F(UnitStart, SelectedEntriesAloneInKeyOrderForAnyShare) {
    struct Case {
        const char* name;
        std::vector<int32_t> chosen;  // positions 1 to 40 among the added entries
    };
    const std::vector<Case> cases = {{"a few of the file", {3, 17, 18, 30}},
                                     {"most of the file", {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                           16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc"), {});
        const int32_t last = AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"), 40);
        const int32_t first = last - 39;
        // Position 40 has a gap but is not selected; position 18 is deleted.
        CurrentVocFile().Db.Execute(QStringLiteral("UPDATE Voc SET Latein = ? WHERE Nr = ?"),
                                    {DbValue(Words("<lin>a <gap>x</gap></lin>")), DbValue(int64_t(last))});
        CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = ?"), {DbValue(int64_t(first + 17))});
        LoadMaxVocNr(CurrentVocFile());
        for (int32_t n = 1; n <= last; ++n) file_.List.SetSel(n, 0);
        for (int32_t p : c.chosen) file_.List.SetSel(first + p - 1, 1);
        file_.List.SetSysPos(first + 17, 9);
        EXPECT_FALSE(ScanSelectedContent(file_).HasVocGaps);
        ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
        std::vector<int32_t> expected, got;
        for (int32_t p : c.chosen)
            if (p != 18) expected.push_back(first + p - 1);
        for (int32_t k = 1; k <= lesson->ResultCount; ++k) got.push_back(lesson->Results[size_t(k)].VocNr);
        EXPECT_EQ(got, expected);
        EXPECT_EQ(file_.List.Sel(first + 17), 0);
        EXPECT_EQ(file_.List.SysPos(first + 17), 0);
        lesson->VocRs.Close();
        // Selected, the entry with the gap is found.
        file_.List.SetSel(last, 1);
        EXPECT_TRUE(ScanSelectedContent(file_).HasVocGaps);
    }
}

namespace {
// The six flags as letters: V voc lines, F voc forms, G voc gaps, then s, f, g for
// the sentence part; "-" where a flag is not set.
QString FlagLetters(const ContentFlags& k) {
    QString s;
    for (const auto& [set, letter] :
         {std::pair{k.HasVocLines, 'V'}, std::pair{k.HasVocForms, 'F'}, std::pair{k.HasVocGaps, 'G'},
          std::pair{k.HasSentLines, 's'}, std::pair{k.HasSentForms, 'f'}, std::pair{k.HasSentGaps, 'g'}})
        s += set ? QLatin1Char(letter) : QLatin1Char('-');
    return s;
}
}  // namespace

// The content scan finds each kind of line and gap in the part it stands in: the
// words part from <ent> to <phr>, the sentences after it. Nothing before <ent>
// counts and a text without <ent> has no content. The stored text of the file and
// the same text in memory give the same flags.
TEST_F(UnitStart, ContentScanFindsEachKindInItsPart) {
    struct Case {
        const char* name;
        QString lang1, lang2;
        const char* flags;
    };
    const std::vector<Case> cases = {
        {"a word line", Words("<lin>a</lin>"), "", "V-----"},
        {"form and gap in the words", Words("<lin.f>a</lin><lin>b<gap>c</gap></lin>"), "", "VFG---"},
        {"sentences only", Words("", "<lin>s</lin><lin.f>t</lin><lin>u <gap>v</gap></lin>"), "", "---sfg"},
        {"a gap in a sentence is none in the words", Words("<lin>a</lin>", "<lin>b<gap>c</gap></lin>"), "", "V--s-g"},
        {"tags before <ent> do not count", "<lin.f>x<gap>y</gap><phr>" + Words("<lin>a</lin>"), "", "V-----"},
        {"no <ent>", "<lin>a</lin><phr><lin.f>b</lin>", "<gap>", "------"},
        {"the second text adds its own", Words("<lin>a</lin>"), Words("", "<lin.f>b</lin>"), "V---f-"},
        {"a tag cut short", Words("<lin.f"), Words("<ga", "<lin"), "------"},
        {"text beyond ASCII", Words("<lin>äöü ש</lin><lin.f>β</lin>", "<lin>ε <gap>ζ</gap></lin>"), "", "VF-s-g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContentFlags inMemory;
        ScanEntryContent(inMemory, c.lang1, c.lang2);
        EXPECT_EQ(FlagLetters(inMemory), QLatin1String(c.flags));
        CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc"), {});
        AddSelected(c.lang1, c.lang2);
        EXPECT_EQ(FlagLetters(ScanSelectedContent(file_)), QLatin1String(c.flags));
    }
}

namespace {
// The lesson list as text: per row the entry, direction, part and the four masks.
QStringList ListRows(const Lesson& l) {
    QStringList rows;
    for (int32_t k = 1; k <= l.Opts().Long(Opt_UnitCount); ++k) {
        const UnitEntry& e = l.UnitList[size_t(k)];
        rows << QStringLiteral("%1 %2 %3 %4/%5/%6/%7")
                    .arg(e.VocNr)
                    .arg(e.Direction)
                    .arg(e.PartKind)
                    .arg(e.QuWordMask, e.AnWordMask, e.QuSentMask, e.AnSentMask);
    }
    return rows;
}
}  // namespace

// The start takes the lines the content scan kept instead of reading the entries
// again, and builds the list the file gives; an entry changed, added or removed
// after the scan, or a changed selection, makes the start read the file itself.
// A scan that stops early keeps the entries up to there and the start reads the rest.
TEST_F(UnitStart, KeptScanLinesGiveTheListOfTheFile) {
    struct Case {
        const char* name;
        bool allKinds;                        // the first entry has every kind: the scan stops there
        std::function<void(int32_t)> change;  // after the scan, given the last number
        bool fits;                            // the kept lines still fit
    };
    const std::vector<Case> cases = {
        {"nothing changed", false, [](int32_t) {}, true},
        {"a text changed", false,
         [](int32_t last) {
             CurrentVocFile().Db.Execute(
                 QStringLiteral("UPDATE Voc SET Latein = ? WHERE Nr = ?"),
                 {DbValue(Words("<lin>a <gap>g</gap></lin>", "<lin.f>s</lin>")), DbValue(int64_t(last - 2))});
         },
         false},
        {"an entry removed", false,
         [](int32_t last) {
             CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = ?"), {DbValue(int64_t(last - 1))});
         },
         false},
        {"an entry added", false, [this](int32_t) { AddSelected(Words("<lin.f>n</lin>"), Words("<lin>m</lin>")); },
         false},
        {"the selection changed", false, [this](int32_t last) { file_.List.SetSel(last - 3, 0); }, false},
        {"the scan stopped early", true, [](int32_t) {}, true},
    };
    f.UnitContent = 1;  // forms and gaps: the lines' kinds and gaps make the masks
    f.chkModusUse = {true, true};
    f.chkShowForms = {true, true};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc"), {});
        LoadMaxVocNr(CurrentVocFile());
        for (int32_t n = 1; n <= file_.List.Size(); ++n) file_.List.SetSel(n, 0);
        if (c.allKinds)
            AddSelected(Words("<lin>a</lin><lin.f>b</lin><lin>c <gap>d</gap></lin>",
                              "<lin>s</lin><lin.f>t</lin><lin>u <gap>v</gap></lin>"),
                        Words("<lin>x</lin>"));
        AddSelected(Words("<lin>a</lin><lin.f>b</lin>", "<lin>s <gap>t</gap></lin>"), Words("<lin>x</lin>"), 3);
        const int32_t last =
            AddSelected(Words("<lin.c>c</lin><lin>a <gap>g</gap></lin>"), Words("<lin>y</lin>", "<lin>z</lin>"), 3);
        auto scanned = std::make_shared<ScannedLines>();
        f.Content = ScanSelectedContent(file_, scanned.get());
        f.Scanned = scanned;
        EXPECT_EQ(scanned->Count(), c.allKinds ? 1u : 6u);
        c.change(last);
        LoadMaxVocNr(CurrentVocFile());
        EXPECT_EQ(scanned->Fits(file_, SelectedVocNumbers(file_), EntryTextsQuery(file_)), c.fits);
        ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
        const QStringList withKept = ListRows(*lesson);
        lesson->VocRs.Close();
        f.Scanned.reset();
        ASSERT_EQ(Start().outcome, StartOutcome::OpenWindow);
        EXPECT_EQ(withKept, ListRows(*lesson));
        EXPECT_FALSE(withKept.isEmpty());
        lesson->VocRs.Close();
    }
}
