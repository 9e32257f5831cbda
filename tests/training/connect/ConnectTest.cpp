// The matching window's lesson: screens of matching with pairs and unpaired
// fields, multiple-choice alternatives, judgement by the first link, pick and
// mark, "Vorsagen", booking by the box rules (nothing in an exam), progress and
// grid colours, the field area's clicks and keys, and the lesson file round trip
// of the item and link tables.
#include "support/ProgramOptions.h"
#include "training/connect/ConnectArea.h"
#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "training/connect/ConnectJudge.h"
#include "training/connect/ConnectRounds.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LessonClock.h"
#include "core/text/Random.h"
#include "core/window/ErrorReport.h"
#include "platform/fonts/TextDraw.h"
#include "support/EditorInk.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include <QImage>
#include <QPainter>
#include "lesson/InfoPanel.h"
#include "platform/Dialogs.h"
#include "support/KeptValue.h"
#include "support/TempProgramFolder.h"
#include "training/evaluate/frmExamResult.h"
#include "training/services/Lesson.h"
#include "training/services/ProgressGrid.h"
#include "training/services/UnitFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "support/TestLesson.h"
#include "support/TestSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace {

constexpr int kEntries = 40;

// A file of 40 entries "lat<i>" / "deu<i>" in entry markup.
std::vector<ConnectSource> Sources(int n = kEntries) {
    std::vector<ConnectSource> s;
    for (int i = 1; i <= n; ++i) {
        ConnectSource c;
        c.VocNr = 100 + i;
        c.Words[1] = QStringLiteral("lat%1").arg(i);
        c.Words[2] = QStringLiteral("deu%1").arg(i);
        c.CatKey = i % 2 ? "A/" : "B/";
        s.push_back(c);
    }
    return s;
}

class ConnectTest : public testing::Test {
protected:
    TestLesson lesson;
    void SetUp() override {
        ClearProgramOptions();
        Randomize(7);
        HoldLessonClock(46000, 36000);
        SysRec sys;
        sys.BoxCount = 3;
        for (int b = 1; b <= 3; ++b) {
            sys.RightTarget[b] = int16_t(b + 1);
            sys.WrongTarget[b] = 1;
            sys.RightDelay[b] = 4;
            sys.WrongDelay[b] = 3;
        }
        lesson->UnitSys[0] = sys;
        lesson->BoxCount = {};
        sources = Sources();
    }
    void TearDown() override { ReleaseLessonClock(); }

    // A lesson of the type over the first n entries of the file.
    void Lesson(int16_t type, int16_t mode, int n, int16_t pairs, int16_t wrongL, int16_t wrongR) {
        GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
        CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
        CurrentLesson().Opts().SetInt(Opt_UnitMode, mode);
        CurrentLesson().Opts().SetInt(Opt_ConPairs, pairs);
        CurrentLesson().Opts().SetInt(Opt_ConWrongL, wrongL);
        CurrentLesson().Opts().SetInt(Opt_ConWrongR, wrongR);
        CurrentLesson().Opts().SetBool(Opt_UnitIsTest, mode == 1);
        CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
        CurrentLesson().Opts().SetLong(Opt_UnitCount2, n);
        lesson->UnitList.assign(size_t(n) + 11, gEmptyEntry);
        for (int i = 1; i <= n; ++i) lesson->UnitList[size_t(i)].VocNr = 100 + i;
        lesson->UnitQueue.assign(60, 0);
        lesson->ConItems.assign(1, ConItemRec{});
        lesson->ConLinks.assign(1, ConLinkRec{});
        lesson->ConLinkCount = 0;
        settings = ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts);
        BuildConItems(ProgramStyles(), *lesson, sources);
    }

    // Builds the next screen of a learning lesson from the queue.
    int16_t LearningScreen() {
        std::vector<int32_t> items;
        for (int32_t row : NextQueueRows(*lesson, settings.Pairs)) items.push_back(ItemOfRow(*lesson, row));
        const int16_t screen = int16_t(LastScreen(*lesson) + 1);
        BuildScreen(ProgramStyles(), *lesson, settings, sources, items, screen, false);
        return screen;
    }

    // The right place of the answer of the item at a left place.
    int32_t PartnerOf(int16_t screen, int32_t left) {
        const int32_t item = FieldAt(*lesson, screen, 1, left).item;
        return item ? lesson->ConItems[size_t(item)].Ints[kConRight] : 0;
    }

    std::vector<ConnectSource> sources;
    ConnectSettings settings;
    // The factors by which a booking adapts the learning system (a fresh session's).
    const SysChangeFactors change;
};

TEST_F(ConnectTest, MatchingScreenHoldsEveryPairOnceAndTheUnpairedFields) {
    Lesson(4, 0, 30, 15, 5, 5);
    const int16_t screen = LearningScreen();
    ASSERT_EQ(ItemsOfScreen(*lesson, screen).size(), 15u);
    for (int16_t side : {int16_t(1), int16_t(2)}) {
        EXPECT_EQ(PlacesOn(*lesson, screen, side), 20);
        QSet<QString> texts;
        int paired = 0;
        for (int p = 1; p <= 20; ++p) {
            const ConField f = FieldAt(*lesson, screen, side, p);
            ASSERT_TRUE(f.exists) << side << "/" << p;
            texts.insert(FieldPlain(ProgramStyles(), f.text));
            if (f.item) ++paired;
        }
        EXPECT_EQ(texts.size(), 20) << "a text twice on side " << side;
        EXPECT_EQ(paired, 15);
    }
    // Each item's left field and its answer field belong to the same entry.
    for (int32_t i : ItemsOfScreen(*lesson, screen)) {
        const ConItemRec& c = lesson->ConItems[size_t(i)];
        EXPECT_EQ(FieldAt(*lesson, screen, 2, c.Ints[kConRight]).item, i);
        EXPECT_EQ(c.Texts[0].mid(3), c.Texts[1].mid(3));
    }
}

TEST_F(ConnectTest, MultipleChoiceOffersTheAnswerOnceAmongTheWrongAlternatives) {
    for (int16_t wrong : {int16_t(1), int16_t(4), int16_t(9)}) {
        Lesson(6, 0, 12, 1, 0, wrong);
        const int16_t screen = LearningScreen();
        const std::vector<int32_t> items = ItemsOfScreen(*lesson, screen);
        ASSERT_EQ(items.size(), 1u);
        const ConItemRec& c = lesson->ConItems[size_t(items[0])];
        EXPECT_EQ(PlacesOn(*lesson, screen, 2), wrong + 1);
        int answers = 0;
        for (int p = 1; p <= wrong + 1; ++p) {
            const ConField f = FieldAt(*lesson, screen, 2, p);
            ASSERT_TRUE(f.exists);
            if (FieldPlain(ProgramStyles(), f.text) == c.Texts[2]) ++answers;
        }
        EXPECT_EQ(answers, 1) << wrong;
    }
}

// The plain texts made once as the sources load decide the rounds as the texts
// made at each use did: the same fields in the same places. The words repeat on
// both sides, with and without style tags, so that which texts count as taken
// decides the fields.
TEST_F(ConnectTest, PlainTextsMadeAtLoadingGiveTheSameRounds) {
    for (ConnectSource& src : sources) {
        const int nr = src.VocNr;
        src.Words[1] = (nr % 2 ? QStringLiteral("<sty 1>") : QString()) + QStringLiteral("lat%1").arg(nr % 7);
        src.Words[2] = (nr % 3 ? QStringLiteral("<sty 2>") : QString()) + QStringLiteral("deu%1").arg(nr % 5);
    }
    auto rounds = [this] {
        Randomize(11);
        Lesson(4, 1, kEntries, 4, 2, 3);
        settings.MisGen = false;
        BuildFixedScreens(ProgramStyles(), *lesson, settings, sources);
        QStringList out;
        for (int16_t screen = 1; screen <= LastScreen(*lesson); ++screen)
            for (int16_t side = 1; side <= 2; ++side)
                for (int32_t p = 1; p <= PlacesOn(*lesson, screen, side); ++p)
                    out << FieldAt(*lesson, screen, side, p).text;
        return out;
    };
    const QStringList fresh = rounds();
    for (ConnectSource& src : sources) MakePlainForms(ProgramStyles(), src);
    EXPECT_EQ(rounds(), fresh);
    EXPECT_EQ(SourcePlain(ProgramStyles(), sources[0], 1), QStringLiteral("lat3"));
    EXPECT_EQ(SourcePlain(ProgramStyles(), sources[0], 2), QStringLiteral("deu1"));
}

// An item read from a lesson file of an older version carries no plain answer: its
// answer is still shown once, though other entries have the same word.
TEST_F(ConnectTest, ItemWithoutItsPlainAnswerStillShowsTheAnswerOnce) {
    for (ConnectSource& src : sources) src.Words[2] = QStringLiteral("deu%1").arg(src.VocNr % 3);
    Lesson(6, 0, 12, 1, 0, 5);
    settings.MisGen = false;
    for (ConItemRec& c : lesson->ConItems) c.Texts[2].clear();
    const int16_t screen = LearningScreen();
    const ConItemRec& c = lesson->ConItems[size_t(ItemsOfScreen(*lesson, screen)[0])];
    QStringList shown;
    for (int p = 1; p <= PlacesOn(*lesson, screen, 2); ++p)
        shown << FieldPlain(ProgramStyles(), FieldAt(*lesson, screen, 2, p).text);
    EXPECT_EQ(shown.count(c.Texts[1]), 1) << shown.join(' ').toStdString();
    EXPECT_EQ(shown.size(), 3);
}

// With the choice sorted alphabetically, the answer and its alternatives stand in
// the order their texts are read, screen after screen; without, at random places.
TEST_F(ConnectTest, MultipleChoiceSortedAlphabeticallyWhenTheOptionAsks) {
    for (ConnectSource& src : sources) src.Words[2] = QStringLiteral("%1wort").arg(QChar(u'z' - src.VocNr % 26));
    auto shownTexts = [this](int16_t screen) {
        QStringList shown;
        for (int p = 1; p <= PlacesOn(*lesson, screen, 2); ++p)
            shown << FieldPlain(ProgramStyles(), FieldAt(*lesson, screen, 2, p).text);
        return shown;
    };
    Lesson(6, 0, 12, 1, 0, 5);
    CurrentSession().Opts.SetBool(Opt_MCSort, true);
    settings = ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts);
    for (int round = 0; round < 3; ++round) {
        const QStringList shown = shownTexts(LearningScreen());
        QStringList sorted = shown;
        sorted.sort();
        ASSERT_EQ(shown.size(), 6);
        EXPECT_EQ(shown, sorted) << round;
    }
    CurrentSession().Opts.SetBool(Opt_MCSort, false);
    settings = ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts);
    int unsorted = 0;
    for (int round = 0; round < 3; ++round) {
        const QStringList shown = shownTexts(LearningScreen());
        QStringList sorted = shown;
        sorted.sort();
        unsorted += shown != sorted;
    }
    EXPECT_GT(unsorted, 0);
}

TEST_F(ConnectTest, MultipleChoicePrefersAlternativesOfTheSameCategories) {
    Lesson(6, 0, 12, 1, 0, 5);
    const int16_t screen = LearningScreen();
    const ConItemRec& c = lesson->ConItems[size_t(ItemsOfScreen(*lesson, screen)[0])];
    const QString cat = sources[size_t(lesson->UnitList[size_t(c.Longs[kConRow])].VocNr - 101)].CatKey;
    for (int32_t i = 1; i <= lesson->ConLinkCount; ++i)
        EXPECT_EQ(sources[size_t(lesson->ConLinks[size_t(i)].Long3 - 101)].CatKey, cat);
}

// The words and the given wrong alternatives of an entry side in its markup.
TEST(ConnectMarkupTest, WordsLeaveOutAdditionsAndWrongAlternativesAreReadFromThem) {
    struct Case {
        const char* markup;
        const char* words;
        QStringList wrong;
    };
    const Case cases[] = {
        {"Haus\r\n<ent><wrd><lin>Haus<add><rig>Gebäude</rig><wro>Maus</wro><wro><sep>, </sep>Laus</wro>"
         "<inf>Wohnung</inf></add></lin></wrd></ent>",
         "Haus",
         {"Maus", "Laus"}},
        // Two word lines: each line's alternatives; media and separators dropped,
        // style tags kept; a repeated alternative once.
        {"<ent><wrd><lin><sty 1>amo<add><wro><sty 1>amor<med><aud>a.wav</aud></med></wro></add></lin>"
         "<lin><sep>, </sep>amare<add><wro>amor</wro><wro>ama</wro></add></lin></wrd>"
         "<phr><lin>amo te<add><wro>odi</wro></add></lin></phr></ent>",
         "<sty 1>amo; amare",
         {"<sty 1>amor", "amor", "ama"}},
        // A gap's alternatives stand for the gap only; comment lines do not count.
        {"<ent><wrd><lin>ama<gap>re<add><wro>ri</wro></add></gap></lin><lin.c>Verb<add><wro>x</wro></add></lin>"
         "</wrd></ent>",
         "ama<gap>re</gap>",
         {}},
        {"<ent><wrd><lin>leer<add><wro><sep>, </sep> </wro></add></lin></wrd></ent>", "leer", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordsOfSide(QString::fromUtf8(c.markup)), QString::fromUtf8(c.words)) << c.markup;
        EXPECT_EQ(WrongOfSide(ProgramStyles(), QString::fromUtf8(c.markup)), c.wrong) << c.markup;
    }
}

// With Opt_AltWrong the entries' own wrong alternatives come first, the rest from
// the chosen source; without it they are never shown.
TEST_F(ConnectTest, GivenWrongAlternativesComeFirstWhenTheOptionAsks) {
    // Every entry gives one wrong alternative of its shown side and two of its
    // answer; the first of the answer's repeats the answer itself (never offered).
    for (int i = 1; i <= kEntries; ++i) {
        ConnectSource& c = sources[size_t(i - 1)];
        c.Wrong[1] = QStringList{QStringLiteral("lat%1w").arg(i)};
        c.Wrong[2] = QStringList{QStringLiteral("deu%1").arg(i), QStringLiteral("deu%1w").arg(i),
                                 QStringLiteral("deu%1v").arg(i)};
    }
    auto fieldsOf = [this](int16_t screen, int16_t kind) {
        std::vector<ConLinkRec> out;
        for (int32_t i = 1; i <= lesson->ConLinkCount; ++i)
            if (lesson->ConLinks[size_t(i)].Long1 == screen && lesson->ConLinks[size_t(i)].Int1 == kind)
                out.push_back(lesson->ConLinks[size_t(i)]);
        return out;
    };
    for (const bool use : {true, false}) {
        // Multiple choice, four wrong alternatives: the asked entry's two, then two
        // other entries.
        Lesson(6, 0, 12, 1, 0, 4);
        CurrentLesson().Opts().SetBool(Opt_AltWrong, use);
        settings = ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts);
        const int16_t mc = LearningScreen();
        const int32_t vocNr =
            lesson->UnitList[size_t(lesson->ConItems[size_t(ItemsOfScreen(*lesson, mc)[0])].Longs[kConRow])].VocNr;
        const std::vector<ConLinkRec> alts = fieldsOf(mc, kConFieldRight);
        ASSERT_EQ(alts.size(), 4u);
        int given = 0;
        for (const ConLinkRec& l : alts) {
            EXPECT_NE(l.Text1, QStringLiteral("deu%1").arg(vocNr - 100)) << "the answer as a wrong alternative";
            if (l.Text2 == QLatin1String("g")) {
                ++given;
                EXPECT_EQ(l.Long3, vocNr);
                EXPECT_TRUE(l.Text1.startsWith(QStringLiteral("deu%1").arg(vocNr - 100))) << l.Text1.toStdString();
            } else {
                EXPECT_TRUE(l.Text2.isEmpty());
                EXPECT_NE(l.Long3, vocNr);
            }
        }
        EXPECT_EQ(given, use ? 2 : 0);

        // Matching, 5 pairs with 2 and 3 unpaired fields: all given ones of the
        // screen's own entries, on each side the side's alternatives.
        Lesson(4, 0, 30, 5, 2, 3);
        CurrentLesson().Opts().SetBool(Opt_AltWrong, use);
        settings = ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts);
        const int16_t screen = LearningScreen();
        QSet<int32_t> onScreen;
        for (int32_t i : ItemsOfScreen(*lesson, screen))
            onScreen.insert(lesson->UnitList[size_t(lesson->ConItems[size_t(i)].Longs[kConRow])].VocNr);
        for (const int16_t kind : {kConFieldLeft, kConFieldRight}) {
            const std::vector<ConLinkRec> fields = fieldsOf(screen, kind);
            ASSERT_EQ(fields.size(), kind == kConFieldLeft ? 2u : 3u);
            for (const ConLinkRec& l : fields) {
                EXPECT_EQ(l.Text2 == QLatin1String("g"), use);
                EXPECT_EQ(onScreen.contains(l.Long3), use);
                EXPECT_EQ(l.Text1.endsWith(QLatin1Char('w')) || l.Text1.endsWith(QLatin1Char('v')), use);
                EXPECT_TRUE(l.Text1.startsWith(kind == kConFieldLeft ? QStringLiteral("lat") : QStringLiteral("deu")));
            }
        }
    }
}

// The first link judges the item and books it; later links only finish the pair.
TEST_F(ConnectTest, FirstLinkJudgesAndBooksByTheBoxRules) {
    struct Case {
        const char* name;
        bool firstRight;
        int32_t state, box, wrongLinks;
        int16_t score;
    } cases[] = {
        {"right at once", true, kConRight1, 2, 0, 100},
        {"wrong, then right", false, kConWrongLinked, 1, 1, 0},
    };
    for (const Case& k : cases) {
        Lesson(4, 0, 10, 4, 0, 0);
        const int16_t screen = LearningScreen();
        const int32_t item = FieldAt(*lesson, screen, 1, 1).item;
        const int32_t row = lesson->ConItems[size_t(item)].Longs[kConRow];
        const int32_t partner = PartnerOf(screen, 1);
        if (!k.firstRight) {
            const ConJudgeResult wrong =
                LinkFields(*lesson, change, CurrentSession().Opts, screen, 1, partner == 1 ? 2 : 1);
            EXPECT_TRUE(wrong.judgedNow && !wrong.right) << k.name;
        }
        LinkFields(*lesson, change, CurrentSession().Opts, screen, 1, partner);
        const ConItemRec& c = lesson->ConItems[size_t(item)];
        EXPECT_EQ(c.Longs[kConState], k.state) << k.name;
        EXPECT_EQ(c.Score, k.score) << k.name;
        EXPECT_EQ(lesson->UnitList[size_t(row)].Box, k.box) << k.name;
        EXPECT_EQ(lesson->UnitList[size_t(row)].AskCount, 1) << k.name;
        EXPECT_EQ(WrongLinkCount(*lesson, screen), k.wrongLinks) << k.name;
        // The row waits in the queue for its next query.
        bool queued = false;
        for (int32_t s = 1; s <= CurrentLesson().Opts().Long(Opt_UnitQueueLen); ++s)
            queued |= lesson->UnitQueue[size_t(s)] == row;
        EXPECT_TRUE(queued) << k.name;
        // A linked field takes no further link.
        EXPECT_FALSE(LinkFields(*lesson, change, CurrentSession().Opts, screen, 1, partner == 1 ? 2 : 1).accepted)
            << k.name;
    }
}

// A link books the row of the lesson handed in, also when that is not the
// program's lesson: the program's lesson stays untouched.
TEST_F(ConnectTest, LinkBooksIntoTheLessonItIsHanded) {
    Lesson(4, 0, 10, 4, 0, 0);
    const int16_t screen = LearningScreen();
    const int32_t partner = PartnerOf(screen, 1);
    ::Lesson own = std::move(*lesson);
    *lesson = ::Lesson{};
    const int32_t item = FieldAt(own, screen, 1, 1).item;
    const int32_t row = own.ConItems[size_t(item)].Longs[kConRow];
    const ConJudgeResult r = LinkFields(own, change, CurrentSession().Opts, screen, 1, partner);
    EXPECT_TRUE(r.judgedNow && r.right);
    EXPECT_EQ(own.UnitList[size_t(row)].Box, 2);
    EXPECT_EQ(own.UnitList[size_t(row)].AskCount, 1);
    EXPECT_TRUE(lesson->UnitList.size() <= 1) << "the program's lesson got no rows";
    EXPECT_EQ(lesson->CurEntry.VocNr, 0) << "the program's lesson booked nothing";
}

TEST_F(ConnectTest, ScreenIsDoneWhenEveryPairIsLinkedAndTellingCountsWrong) {
    Lesson(4, 0, 10, 3, 1, 1);
    const int16_t screen = LearningScreen();
    // A link from the field without partner is wrong and judges nobody.
    int32_t unpaired = 0;
    for (int p = 1; p <= 4; ++p)
        if (!FieldAt(*lesson, screen, 1, p).item) unpaired = p;
    const ConJudgeResult stray = LinkFields(*lesson, change, CurrentSession().Opts, screen, unpaired, 1);
    EXPECT_TRUE(stray.accepted && !stray.right && !stray.judgedNow);
    EXPECT_EQ(WrongLinkCount(*lesson, screen), 1);

    const std::vector<int32_t> items = ItemsOfScreen(*lesson, screen);
    LinkFields(*lesson, change, CurrentSession().Opts, screen, lesson->ConItems[size_t(items[0])].Ints[kConLeft],
               lesson->ConItems[size_t(items[0])].Ints[kConRight]);
    LinkFields(*lesson, change, CurrentSession().Opts, screen, lesson->ConItems[size_t(items[1])].Ints[kConLeft],
               lesson->ConItems[size_t(items[1])].Ints[kConRight]);
    EXPECT_FALSE(ScreenDone(*lesson, screen));
    const ConJudgeResult told = TellItem(*lesson, change, CurrentSession().Opts, items[2]);
    EXPECT_TRUE(told.judgedNow && !told.right);
    const int32_t row = lesson->ConItems[size_t(items[2])].Longs[kConRow];
    EXPECT_EQ(lesson->UnitList[size_t(row)].Box, 1) << "booked to the wrong target";
    EXPECT_EQ(lesson->UnitList[size_t(row)].AskCount, 1);
    EXPECT_EQ(lesson->ConItems[size_t(items[2])].Longs[kConState], kConTold);
    EXPECT_EQ(lesson->ConItems[size_t(items[2])].Score, 0);
    EXPECT_TRUE(ScreenDone(*lesson, screen));
}

TEST_F(ConnectTest, ExamBooksNothingAndIsEvaluatedAtTheEnd) {
    Lesson(4, 1, 8, 4, 0, 0);
    ASSERT_EQ(BuildFixedScreens(ProgramStyles(), *lesson, settings, sources), 2);
    const auto boxes = lesson->BoxCount;
    // Screen 1 all right, screen 2: one wrong first, the rest never linked.
    for (int32_t i : ItemsOfScreen(*lesson, 1))
        LinkFields(*lesson, change, CurrentSession().Opts, 1, lesson->ConItems[size_t(i)].Ints[kConLeft],
                   lesson->ConItems[size_t(i)].Ints[kConRight]);
    const int32_t first = ItemsOfScreen(*lesson, 2)[0];
    const int32_t r = lesson->ConItems[size_t(first)].Ints[kConRight];
    LinkFields(*lesson, change, CurrentSession().Opts, 2, lesson->ConItems[size_t(first)].Ints[kConLeft],
               r == 1 ? 2 : 1);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(lesson->UnitList[size_t(i)].Box, 0);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitQueueLen), 0);
    EXPECT_EQ(lesson->BoxCount, boxes);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 0);
    // Progress is the mean processed state: five of eight items handled.
    EXPECT_FLOAT_EQ(UnitProgressOf(*lesson, 0), 500.0f / 8);

    EvaluateConExam(*lesson);
    EXPECT_EQ(lesson->ExamPercent, 50);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitPoints), 40);
    EXPECT_FALSE(CurrentLesson().Opts().Bool(Opt_UnitIsTest));
    EXPECT_EQ(lesson->UnitList[size_t(lesson->ConItems[size_t(first)].Longs[kConRow])].ExamBox, 0);
}

TEST_F(ConnectTest, ViewingMarksBookOnceAndColourTheGrid) {
    Lesson(1, 0, 5, 3, 0, 0);
    BuildFixedScreens(ProgramStyles(), *lesson, settings, sources);
    for (int i = 1; i <= 5; ++i) {
        lesson->UnitQueue[size_t(i)] = i;
        lesson->UnitList[size_t(i)].Box = -1;
    }
    CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 5);
    const ConJudgeResult known = MarkViewed(*lesson, change, CurrentSession().Opts, 1, true);
    const ConJudgeResult unknown = MarkViewed(*lesson, change, CurrentSession().Opts, 2, false);
    EXPECT_TRUE(known.judgedNow && unknown.judgedNow);
    EXPECT_FALSE(MarkViewed(*lesson, change, CurrentSession().Opts, 1, false).accepted) << "the first mark counts";
    EXPECT_EQ(lesson->UnitList[1].Box, 2);
    EXPECT_EQ(lesson->UnitList[2].Box, 1);
    // Viewing passes once: marked rows leave the queue for good.
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitQueueLen), 3);
    EXPECT_EQ(lesson->ConItems[1].Processed, 100);
    EXPECT_FLOAT_EQ(UnitProgressOf(*lesson, 0), 40.0f);
    // Viewing is not rated: the grid shows done and undone cells.
    EXPECT_EQ(GridCellColourIndex(lesson->ConItems[1].Processed, lesson->ConItems[1].Score, false, false), 5);
    EXPECT_EQ(GridCellColourIndex(lesson->ConItems[3].Processed, lesson->ConItems[3].Score, false, false), 3);
    // Rated cells (matching after the evaluation) follow the score.
    EXPECT_EQ(GridCellColourIndex(100, 100, true, false), 6);
    EXPECT_EQ(GridCellColourIndex(100, 0, true, false), 9);
}

TEST_F(ConnectTest, EachItemTakesTheTimeSpentOnItEveryTryIncluded) {
    // Viewing: 70 s on the first pair (counted as the query's 60 s at most), 4 s on the next.
    Lesson(1, 0, 5, 3, 0, 0);
    BuildFixedScreens(ProgramStyles(), *lesson, settings, sources);
    for (int i = 1; i <= 5; ++i) {
        lesson->UnitQueue[size_t(i)] = i;
        lesson->UnitList[size_t(i)].Box = -1;
    }
    CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 5);
    StartConItemClock(*lesson);
    MoveLessonClock(70);
    MarkViewed(*lesson, change, CurrentSession().Opts, 1, true);
    MoveLessonClock(4);
    MarkViewed(*lesson, change, CurrentSession().Opts, 2, false);
    EXPECT_EQ(lesson->UnitList[1].TimeSum, 6000);
    EXPECT_EQ(lesson->UnitList[2].TimeSum, 400);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitGameValue), 6400);

    // Matching: a wrong link after 3 s, the right one 5 s later: 8 s for the pair.
    Lesson(4, 0, 10, 4, 0, 0);
    int16_t screen = LearningScreen();
    StartConItemClock(*lesson);
    int32_t item = FieldAt(*lesson, screen, 1, 1).item;
    int32_t partner = PartnerOf(screen, 1);
    MoveLessonClock(3);
    LinkFields(*lesson, change, CurrentSession().Opts, screen, 1, partner == 1 ? 2 : 1);
    MoveLessonClock(5);
    LinkFields(*lesson, change, CurrentSession().Opts, screen, 1, partner);
    EXPECT_EQ(lesson->UnitList[size_t(lesson->ConItems[size_t(item)].Longs[kConRow])].TimeSum, 800);

    // Exam: the time goes to the exam time and survives the evaluation.
    Lesson(4, 1, 8, 4, 0, 0);
    ASSERT_EQ(BuildFixedScreens(ProgramStyles(), *lesson, settings, sources), 2);
    StartConItemClock(*lesson);
    item = ItemsOfScreen(*lesson, 1)[0];
    MoveLessonClock(6);
    LinkFields(*lesson, change, CurrentSession().Opts, 1, lesson->ConItems[size_t(item)].Ints[kConLeft],
               lesson->ConItems[size_t(item)].Ints[kConRight]);
    EvaluateConExam(*lesson);
    EXPECT_EQ(lesson->UnitList[size_t(lesson->ConItems[size_t(item)].Longs[kConRow])].ExamTime, 600);
}

TEST_F(ConnectTest, PointedHebrewOnACardKeepsEachPointOnItsLetter) {
    // A Hebrew style in the glyph font, right to left, as the Hebrew sample has it.
    ScriptStyles styles;
    for (const char16_t* word : {u"אָדָם", u"אִישׁ", u"בְּרֵאשִׁית בָּרָא"}) {
        const QString text = QString::fromUtf16(word);
        SCOPED_TRACE(text.toStdString());
        // The card draws what the editor's box shows for the stored entry.
        const QString markup = styles.Markup(text);
        QImage card(300, 60, QImage::Format_RGB32);
        card.fill(Qt::white);
        QPainter pc(&card);
        pc.setPen(Qt::black);
        DrawCardText(ProgramStyles(), CurrentVocFile().Opts(), pc, markup, 1, 16, QPointF(10, 10));
        pc.end();
        int ink = 0;
        EXPECT_EQ(InkDifference(
                      card, card.rect(), Qt::black,
                      [&](QPainter& p) {
                          DrawText(p, ScriptStyles::Font(16), EditorBoxCodes(markup), QPointF(10, 10), {},
                                   CodeOrder::Drawn);
                      },
                      &ink),
                  0);
        EXPECT_GT(ink, 20);
    }
}

TEST_F(ConnectTest, FieldAreaLinksByClicksAndKeysAndPicksByKeyLetter) {
    Lesson(4, 0, 10, 4, 0, 0);
    const int16_t screen = LearningScreen();
    ConnectArea area(*lesson, CurrentVocFile().Opts(), CurrentSession().Opts, ProgramStyles());
    area.resize(600, 400);
    area.Type = 4;
    area.Screen = screen;
    area.AlphaKeys = true;
    std::vector<std::pair<int32_t, int32_t>> links;
    area.onLink = [&](int32_t l, int32_t r) { links.push_back({l, r}); };
    // A click on each side, either order, and a digit with a letter.
    int16_t side = 0;
    int32_t place = 0;
    ASSERT_TRUE(area.HitField(area.FieldRect(2, 3).center(), side, place));
    EXPECT_EQ(side, 2);
    EXPECT_EQ(place, 3);
    area.ClickField(1, 2);
    area.ClickField(2, 3);
    area.ClickField(2, 1);
    area.ClickField(1, 4);
    EXPECT_TRUE(area.KeyInput(Qt::Key_3));
    EXPECT_TRUE(area.KeyInput(Qt::Key_B));
    const std::vector<std::pair<int32_t, int32_t>> expected = {{2, 3}, {4, 1}, {3, 2}};
    EXPECT_EQ(links, expected);

    Lesson(6, 0, 10, 1, 0, 3);
    const int16_t mc = LearningScreen();
    area.Type = 6;
    area.Screen = mc;
    area.AlphaKeys = false;
    std::vector<int32_t> picks;
    area.onPick = [&](int32_t p) { picks.push_back(p); };
    EXPECT_TRUE(area.KeyInput(Qt::Key_C));
    EXPECT_FALSE(area.KeyInput(Qt::Key_E)) << "only four alternatives";
    area.ClickField(2, 1);
    EXPECT_EQ(picks, (std::vector<int32_t>{3, 1}));
    // The pick judges: the right place is right, anything else wrong.
    const int32_t item = ItemsOfScreen(*lesson, mc)[0];
    const int32_t right = lesson->ConItems[size_t(item)].Ints[kConRight];
    const ConJudgeResult r = PickAlternative(*lesson, change, CurrentSession().Opts, mc, right == 1 ? 2 : 1);
    EXPECT_TRUE(r.judgedNow && !r.right);
    EXPECT_FALSE(ScreenDone(*lesson, mc));
    PickAlternative(*lesson, change, CurrentSession().Opts, mc, right);
    EXPECT_TRUE(ScreenDone(*lesson, mc));
    EXPECT_EQ(lesson->ConItems[size_t(item)].Score, 0);
}

// An entry of the screen before comes again at once only when nothing else is left.
TEST_F(ConnectTest, NextScreenAvoidsTheRowsOfTheScreenBefore) {
    Lesson(6, 0, 2, 1, 0, 1);
    const std::vector<int32_t> first = NextQueueRows(*lesson, 1);
    ASSERT_EQ(first, std::vector<int32_t>{1});
    // Row 1 still in slot 1 (booked with no delay left): the stock gives row 2.
    EXPECT_EQ(NextQueueRows(*lesson, 1, {}, first), std::vector<int32_t>{2});
    // Stock used up: the queue's other row first, the avoided one when alone.
    EXPECT_EQ(NextQueueRows(*lesson, 1, {}, {2}), std::vector<int32_t>{1});
    lesson->UnitQueue[2] = 0;
    CurrentLesson().Opts().SetLong(Opt_UnitQueueLen, 1);
    EXPECT_EQ(NextQueueRows(*lesson, 1, {}, {1}), std::vector<int32_t>{1});
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitDrawn), 2);
}

TEST_F(ConnectTest, LessonRunsToItsEndByTheLearningSystem) {
    Lesson(6, 0, 6, 1, 0, 2);
    int screens = 0;
    while (!ConLessonDone(*lesson) && screens < 200) {
        const int16_t screen = LearningScreen();
        ++screens;
        const std::vector<int32_t> items = ItemsOfScreen(*lesson, screen);
        ASSERT_EQ(items.size(), 1u);
        PickAlternative(*lesson, change, CurrentSession().Opts, screen,
                        lesson->ConItems[size_t(items[0])].Ints[kConRight]);
    }
    // Always right in a three-box system: three queries per entry.
    EXPECT_EQ(screens, 18);
    EXPECT_EQ(CurrentLesson().Opts().Long(Opt_UnitLearned), 6);
}

TEST(ConnectFileTest, ItemAndLinkTablesRoundTripByteForByte) {
    TestLesson lesson;
    TestSession session;
    // The lesson file path, put back at the end; the test's lesson starts without
    // the parts the windows own.
    const KeptValue<QString> fiPath(CurrentVocFile().FiPath);
    ClearProgramOptions();
    DialogSeam::SetTestMode(true);
    TempProgramFolder prg;
    session->User.TrainingPath = prg.file("Training/");
    QDir().mkpath(session->User.TrainingPath);
    *fiPath = session->User.TrainingPath + "X.tro";
    HoldLessonClock(46000, 50000);
    ErrorReportSeam::SetListener([](int16_t, int32_t n, const QString& routine, const QString& info) {
        ADD_FAILURE() << routine.toStdString() << " " << n << " " << info.toStdString();
    });
    Randomize(3);
    GroupReset(CurrentLesson().Opts(), kOptGroupUnit);
    CurrentVocFile().Opts().SetStr(Opt_FileId, "X");
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingMatch);
    CurrentLesson().Opts().SetInt(Opt_UnitMode, 1);
    CurrentLesson().Opts().SetInt(Opt_ConPairs, 5);
    CurrentLesson().Opts().SetInt(Opt_ConWrongL, 2);
    CurrentLesson().Opts().SetInt(Opt_ConWrongR, 3);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, 12);
    CurrentLesson().Opts().SetLong(Opt_UnitCount2, 12);
    lesson->UnitList.assign(23, gEmptyEntry);
    for (int i = 1; i <= 12; ++i) lesson->UnitList[size_t(i)].VocNr = 100 + i;
    lesson->UnitQueue.assign(20, 0);
    lesson->UnitSys[0] = SysRec{};
    lesson->UnitSys[0].BoxCount = 2;
    auto sources = Sources();
    sources[3].Words[2] = "<sty g>\"quoted\", ÿ\r\nzwei";
    BuildConItems(ProgramStyles(), *lesson, sources);
    BuildFixedScreens(ProgramStyles(), *lesson,
                      ConnectSettings::FromOptions(lesson->Opts(), CurrentVocFile().Opts(), CurrentSession().Opts),
                      sources);
    const SysChangeFactors change;
    LinkFields(*lesson, change, CurrentSession().Opts, 1, 1, 2);
    TellItem(*lesson, change, CurrentSession().Opts, ItemsOfScreen(*lesson, 2)[0]);
    lesson->ConItemPos = 7;
    ASSERT_GT(lesson->ConLinkCount, 5);

    QString path;
    ASSERT_TRUE(SaveUnit(*lesson, path, {*session, CurrentSelection(), CurrentVocFile()}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    const auto items = lesson->ConItems;
    const int32_t links = lesson->ConLinkCount;
    lesson->ConItems.assign(1, ConItemRec{});
    lesson->ConItemCount = lesson->ConLinkCount = lesson->ConItemPos = 0;
    lesson->ConLinks.assign(1, ConLinkRec{});
    ASSERT_TRUE(LoadUnit(*lesson, session->User.TrainingPath, QFileInfo(path).fileName(),
                         {*session, CurrentSelection(), CurrentVocFile()}));
    EXPECT_EQ(lesson->ConItemCount, 12);
    EXPECT_EQ(lesson->ConLinkCount, links);
    EXPECT_EQ(lesson->ConItemPos, 7);
    EXPECT_EQ(lesson->ConItems[4].Texts[1], items[4].Texts[1]);
    QFile::remove(path);
    QString again = path;
    ASSERT_TRUE(SaveUnit(*lesson, again, {*session, CurrentSelection(), CurrentVocFile()}));
    QFile g(again);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), before);
    ReleaseLessonClock();
    ErrorReportSeam::SetListener(nullptr);
}

}  // namespace
