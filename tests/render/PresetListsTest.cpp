// Saved settings lists: shared and personal names listed once, the standard mark,
// deleting personal files, and names typed for saving.
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "render/presets/PresetLists.h"
#include "support/KeptValue.h"
#include "support/ProgramOptions.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace {

class PresetListTest : public testing::Test {
protected:
    void SetUp() override {
        ClearProgramOptions();
        data_.emplace([&](ProgramData& d) { d.Paths.Data = dir.filePath("Data") + "/"; });
        user_->PrcPath = dir.filePath("user/Prc") + "/";
        user_->StyPath = dir.filePath("user/Sty") + "/";
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
    }
    void TearDown() override {
        data_.reset();
        DialogSeam::Clear();
    }
    void Touch(const QString& folder, const QString& name) {
        QDir().mkpath(folder);
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList Entries() const {
        QStringList s;
        for (int i = 0; i < list.count(); ++i) s << list.item(i)->text();
        s.sort(Qt::CaseInsensitive);
        return s;
    }
    QTemporaryDir dir;
    std::optional<ProgramDataScope> data_;
    KeptValue<UserRec> user_{CurrentSession().User};
    QListWidget list;
    QPushButton button;
};

}  // namespace

TEST_F(PresetListTest, SharedAndPersonalNamesAreListedOnceWithTheStandardMarked) {
    Touch(Program().Paths.Data + "Prc/", "Karten.prc");
    Touch(Program().Paths.Data + "Prc/", "Gross.PRC");
    Touch(CurrentSession().User.PrcPath, "karten.prc");
    Touch(CurrentSession().User.PrcPath, "Meine.prc");
    Touch(CurrentSession().User.PrcPath, "andere.txt");
    CurrentSession().Opts.SetStr(85042, "karten");
    button.setVisible(true);
    FillPresetList(CurrentSession().User, CurrentSession().Opts, 1, &list, &button);
    EXPECT_EQ(Entries(), (QStringList{"Gross", "Karten" + gStdMark, "Meine"}));
    EXPECT_EQ(gStdMark, QString(QChar(160)) + "(Standard)");
    // The shared "Karten" comes before every personal name.
    EXPECT_EQ(list.item(2)->text(), "Meine");
    EXPECT_TRUE(button.isHidden());
    // A name saved later is added once.
    AddPresetToList(CurrentSession().Opts, 1, "MEINE", &list);
    AddPresetToList(CurrentSession().Opts, 1, "Neu", &list);
    EXPECT_EQ(list.count(), 4);
    // Style sets have no standard.
    Touch(Program().Paths.Data + "Sty/", "karten.sty");
    FillPresetList(CurrentSession().User, CurrentSession().Opts, 0, &list, &button);
    EXPECT_EQ(Entries(), QStringList{"karten"});
}

TEST_F(PresetListTest, DeleteAsksForPersonalFilesAndRefusesSharedOnes) {
    Touch(Program().Paths.Data + "Prc/", "Karten.prc");
    Touch(CurrentSession().User.PrcPath, "Karten.prc");
    Touch(CurrentSession().User.PrcPath, "Meine.prc");
    FillPresetList(CurrentSession().User, CurrentSession().Opts, 1, &list, &button);
    // No keeps the file; Yes deletes it and the shared entry of that name stays listed.
    DialogSeam::QueueButton(vbNo);
    FileListKillElement(CurrentSession().User, CurrentSession().Opts, 1, "Karten", &list, &button);
    EXPECT_TRUE(QFile::exists(CurrentSession().User.PrcPath + "Karten.prc"));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text,
              "Möchten Sie die persönlichen Einstellungen mit dem Namen 'Karten' wirklich löschen?");
    EXPECT_EQ(DialogSeam::Shown()[0].defaultButton, 3);
    EXPECT_EQ(DialogSeam::Shown()[0].title, "Warnung");
    DialogSeam::QueueButton(vbYes);
    FileListKillElement(CurrentSession().User, CurrentSession().Opts, 1, "Karten", &list, &button);
    EXPECT_FALSE(QFile::exists(CurrentSession().User.PrcPath + "Karten.prc"));
    EXPECT_EQ(Entries(), (QStringList{"Karten", "Meine"}));
    // A shared entry is refused; a vanished one is reported and the list rebuilt.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    FileListKillElement(CurrentSession().User, CurrentSession().Opts, 1, "Karten", &list, &button);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].text, "Sie können nur Ihre persönlichen Einstellungen löschen!");
    EXPECT_TRUE(QFile::exists(Program().Paths.Data + "Prc/Karten.prc"));
    QFile::remove(CurrentSession().User.PrcPath + "Meine.prc");
    DialogSeam::QueueButton(vbOK);
    FileListKillElement(CurrentSession().User, CurrentSession().Opts, 1, "Meine", &list, &button);
    EXPECT_EQ(DialogSeam::Shown().last().text, "Datei nicht gefunden!");
    EXPECT_EQ(Entries(), QStringList{"Karten"});
    // A name that is not one path element deletes nothing.
    Touch(CurrentSession().User.PrcPath, "x.prc");
    DialogSeam::Clear();
    FileListKillElement(CurrentSession().User, CurrentSession().Opts, 1, "../Prc/x", &list, &button);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_TRUE(QFile::exists(CurrentSession().User.PrcPath + "x.prc"));
}

TEST(PresetNames, MakeFileNameTextKeepsOnePathElement) {
    struct Case {
        QString in;
        int16_t max;
        QString want;
    };
    const Case cases[] = {
        {" a:b*c?d<e>f|g\\h/i ", 40, "a b cd-e-f-g-h-i"},
        {QString(50, 'k'), 40, QString(40, 'k')},
        {"  ?? ?  ", 40, ""},
        {"\"Karten\"", 40, "Karten"},
        {"..", 40, ""},
        {"../../etc/passwd", 40, "..-..-etc-passwd"},
        {"abc   def", 4, "abc"},
    };
    for (const Case& c : cases) EXPECT_EQ(MakeFileNameText(c.in, c.max), c.want) << c.in.toStdString();
}
