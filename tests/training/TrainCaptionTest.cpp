#include "core/settings/Session.h"
#include "core/settings/TrainTypes.h"
#include "lesson/LessonFixture.h"
#include "support/TestShell.h"
#include "mainwin/MenuStates.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocSchema.h"

#include <QAction>
#include <QMainWindow>

namespace {

class TrainCaption : public LessonFixture {
protected:
    // A chapter table "name" with one chapter, linked from entry nr.
    void Chapter(const QString& name, const QString& text, int32_t nr) {
        NewTable(CurrentVocFile(), name, kKindLink, 1, 1, false);
        CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO \"%1\" (\"%1\") VALUES (?)").arg(name),
                                    {DbValue(text)});
        CurrentVocFile().Db.Execute(
            QStringLiteral("UPDATE Voc SET \"%1_Nr\" = (SELECT MAX(Nr) FROM \"%1\") WHERE Nr = ?").arg(name),
            {DbValue(int64_t(nr))});
    }
};

}  // namespace

TEST_F(TrainCaption, DeletedEntryText) {
    EXPECT_EQ(MakeDeletedVocText(),
              "\r\n<ent>\r\n <wrd>\r\n  <lin>[Vokabeleintrag wurde gelöscht]</lin>\r\n </wrd>\r\n <phr>\r\n"
              "  <lin><sep><ent></sep>[Vokabeleintrag wurde gelöscht]</lin>\r\n </phr>\r\n</ent>");
}

TEST_F(TrainCaption, TrainingNameAndChapter) {
    const int32_t nr = AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    Chapter("Lektion", "Erste\\Zweite", nr);
    Chapter("Kapitel", "Anderes", nr);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    CurrentSession().Opts.SetBool(Opt_ShowChapter, false);
    EXPECT_EQ(TrainCaptionText(file_, *lesson, CurrentSession().Opts, nr), "Trainieren");
    CurrentSession().Opts.SetBool(Opt_ShowChapter, true);
    EXPECT_EQ(TrainCaptionText(file_, *lesson, CurrentSession().Opts, 0), "Trainieren");
    // "Lektion" was made first, so it is the chapter table.
    EXPECT_EQ(TrainCaptionText(file_, *lesson, CurrentSession().Opts, nr), "Trainieren: Erste: Zweite");
    EXPECT_EQ(TrainCaptionText(file_, *lesson, CurrentSession().Opts, nr + 5), "Trainieren");
}

// A chapter that cannot be read leaves the main window's caption as it was,
// the chapter of the entry before included.
TEST_F(TrainCaption, AnUnreadableChapterLeavesTheCaption) {
    QMainWindow window;
    TestShell shell;
    shell.window = &window;
    const int32_t nr = AddSelected(Words("<lin>a</lin>"), Words("<lin>b</lin>"));
    CurrentLesson().Opts().SetInt(Opt_TrainingType, kTrainingQuery);
    CurrentSession().Opts.SetBool(Opt_ShowChapter, true);
    ShowTrainCaption(file_, *lesson, CurrentSession().Opts, 0);
    EXPECT_EQ(window.windowTitle(), "Trainieren");
    // A chapter table without its key field: seeking the chapter fails.
    CurrentVocFile().Db.Execute(QStringLiteral("CREATE TABLE \"Lektion\" (\"Lektion\" TEXT)"));
    window.setWindowTitle(QStringLiteral("Trainieren: Erste"));
    ShowTrainCaption(file_, *lesson, CurrentSession().Opts, nr);
    EXPECT_EQ(window.windowTitle(), "Trainieren: Erste");
}

TEST_F(TrainCaption, InfoMenusFollowTheOpenFile) {
    QAction sep, info, abbrev, music;
    music.setVisible(false);
    CurrentVocFile().Opts().SetStr(Opt_Abbrev, "");
    SetInfoMenus(CurrentVocFile(), &sep, &info, &abbrev, &music);
    EXPECT_EQ(info.text(), "Cicero - I&nfo");
    EXPECT_EQ(abbrev.text(), "Cicero - &Abkürzungen");
    EXPECT_FALSE(abbrev.isEnabled());
    EXPECT_TRUE(sep.isVisible());
    CurrentVocFile().File.Name.clear();
    SetInfoMenus(CurrentVocFile(), &sep, &info, &abbrev, &music);
    EXPECT_FALSE(info.isVisible());
    EXPECT_FALSE(sep.isVisible());
    music.setVisible(true);
    SetInfoMenus(CurrentVocFile(), &sep, &info, &abbrev, &music);
    EXPECT_TRUE(sep.isVisible());
}
