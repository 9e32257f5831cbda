// Multiple choice on a real vocabulary file whose entries stand in three chapters:
// with a category preferred under the name the lesson settings list it by, the
// wrong alternatives offered come from the asked entry's chapter, for every kind
// of category a file can have.
#include "training/connect/ConnectLessonStart.h"
#include "training/connect/ConnectRounds.h"
#include "training/connect/frmConnect.h"

#include "core/text/LessonClock.h"
#include "vocdb/CategoryColumns.h"
#include "vocdb/VocFileFixture.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"
#include "render/styles/Styles.h"

#include <QSet>
#include <QTest>

namespace {

// Of entries 1 to 10 the odd ones stand in chapter 1, the even ones in chapter 2;
// the other 27 in chapter 3. A lesson on entries 1 to 10 asks from the first two.
constexpr int kEntries = 37;
int ChapterOf(int nr) { return nr > 10 ? 3 : nr % 2 ? 1 : 2; }

class ConnectCategory : public VocFileFixture {
protected:
    TestLesson lesson;
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
        NewTable(CurrentVocFile(), QStringLiteral("Kapitel"), kKindLink, 2, 2, false);
        NewTable(CurrentVocFile(), QStringLiteral("Seite"), kKindNumber, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Stufe"), kKindRange, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Stichwort"), kKindKeyword, 1, 1, false);
        const QStringList levels = {"leicht", "mittel", "schwer"}, words = {"Verb", "Nomen", "Adjektiv"};
        CurrentVocFile().Db.BeginTrans();
        DbRecordset chapters = CurrentVocFile().Db.OpenTable(QStringLiteral("Kapitel"));
        for (int c = 1; c <= 3; ++c) {
            chapters.AddNew();
            chapters.SetValue(QStringLiteral("Kapitel"), DbValue(QStringLiteral("Lektion %1").arg(c)));
            chapters.Update();
        }
        chapters.Close();
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        for (int i = 1; i <= kEntries; ++i) {
            const int c = ChapterOf(i);
            rs.AddNew();
            rs.SetValue(QStringLiteral("Latein"),
                        DbValue(QStringLiteral("<ent><wrd><lin>lat%1</lin></wrd></ent>").arg(i)));
            rs.SetValue(QStringLiteral("Deutsch"),
                        DbValue(QStringLiteral("<ent><wrd><lin>deu%1</lin></wrd></ent>").arg(i)));
            rs.SetValue(QStringLiteral("Kapitel_Nr"), DbValue(c));
            rs.SetValue(QStringLiteral("Seite"), DbValue(double(10 * c)));
            rs.SetValue(QStringLiteral("Stufe"), DbValue(levels[c - 1]));
            rs.SetValue(QStringLiteral("Stichwort"), DbValue(words[c - 1]));
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Db.CommitTrans();
    }
    void TearDown() override {
        if (frmConnect::Exists()) delete &frmConnect::Default();
        VocFileFixture::TearDown();
    }
};

TEST_F(ConnectCategory, AlternativesComeFromTheAskedEntrysChapterForEveryKind) {
    struct Case {
        const char* name;    // as the lesson settings list it
        const char* column;  // the column of Voc that holds the value
    };
    const Case cases[] = {
        {"Kapitel", "Kapitel_Nr"}, {"Seite", "Seite"}, {"Stufe", "Stufe"}, {"Stichwort", "Stichwort"}};
    QStringList offered;
    for (const VocCategory& c : VocCategories(CurrentVocFile().Db)) offered << c.Name;
    ASSERT_EQ(offered, QStringList({"Kapitel", "Seite", "Stufe", "Stichwort"}));
    HoldLessonClock(46000, 36000);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(CategoryColumnOfName(CurrentVocFile().Db, k.name), k.column);
        ConnectLessonStart c;
        c.type = 6;
        c.pairs = 1;
        c.wrongRight = 3;
        c.lang1 = QStringLiteral("Latein");
        c.lang2 = QStringLiteral("Deutsch");
        c.catMatch = QString::fromLatin1(k.name) + QLatin1Char('/');
        frmConnect& w = StartConnectLesson(*lesson, c);
        // Several screens, so that both chapters of the lesson are asked.
        QSet<int> asked;
        for (int round = 0; round < 4; ++round) {
            const int16_t screen = w.CurrentScreen();
            ASSERT_GE(screen, 1);
            const int32_t item = ItemsOfScreen(*lesson, screen).at(0);
            const int chapter =
                ChapterOf(lesson->UnitList[size_t(lesson->ConItems[size_t(item)].Longs[kConRow])].VocNr);
            asked.insert(chapter);
            ASSERT_EQ(PlacesOn(*lesson, screen, 2), 4);
            for (int32_t p = 1; p <= 4; ++p) {
                const QString shown = FieldPlain(ProgramStyles(), FieldAt(*lesson, screen, 2, p).text);
                ASSERT_TRUE(shown.startsWith(QLatin1String("deu"))) << shown.toStdString();
                EXPECT_EQ(ChapterOf(shown.mid(3).toInt()), chapter) << shown.toStdString();
            }
            // Picking the right answer by its key letter ends the screen; Enter goes on.
            QTest::keyClick(&w, Qt::Key(Qt::Key_A + lesson->ConItems[size_t(item)].Ints[kConRight] - 1));
            QTest::keyClick(&w, Qt::Key_Return);
        }
        EXPECT_EQ(asked.size(), 2);
    }
    ReleaseLessonClock();
}

}  // namespace
