// A learner starts a vocabulary file of their own from the file menu: the file
// settings window, OK through the command bar, and the new file in the editor;
// then its settings from the edit menu, stored in the file.
#include "OwnScriptFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmHint.h"
#include "editor/frmDBEdit.h"
#include "files/frmFileInfo.h"
#include "platform/Dialogs.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbRecordset.h"
#include "users/frmNewUser.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The sign-in, typing and clean-up of the own-script window tests.
class FileInfoRoadTest : public OwnScriptFixture {};

TEST_F(FileInfoRoadTest, NewFileFromTheFileMenuOpensInTheEditor) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_TRUE(Frame().mnuFileNew->isEnabled());
    Frame().mnuFileNew->trigger();
    QApplication::processEvents();
    frmFileInfo& fi = frmFileInfo::Default();
    ASSERT_TRUE(fi.isVisible());
    Type(fi.txtFolder, "Latein");
    Type(fi.txtName, "Cicero");
    Type(fi.txtLang[1], "Latein");
    Type(fi.txtLang[2], "Deutsch");
    ClickTab(fi.tabInfo, 1);
    for (QCheckBox* box : fi.chkCategory) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // Enter goes to the command bar, whose OK runs the window's OK.
    PressKey(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(fi.isVisible());
    const QString path = Program().Paths.Voc + "Latein/Cicero.vt2";
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(CurrentVocFile().File.Name, "Cicero");
    ASSERT_TRUE(frmDBEdit::Exists());
    EXPECT_TRUE(frmDBEdit::Default().isVisible());
    EXPECT_EQ(CurrentVocFile().Mode, 2);  // the editor holds the file for writing
    // The editor holds the file exclusively: its tables are read through that connection.
    EXPECT_EQ(CurrentVocFile().Db.TableNames().size(), 9 + (CurrentVocFile().Db.TableExists("User_Data") ? 1 : 0));

    // The settings of the open file from the edit menu: a language renamed.
    frmDBEdit::Default().mnuOK->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Frame().mnuFileInfo->isEnabled());
    Frame().mnuFileInfo->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(fi.isVisible());
    EXPECT_EQ(fi.txtLang[1]->text(), "Latein");
    Type(fi.txtLang[2], "Neudeutsch");
    PressKey(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(fi.isVisible());
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_LangName2), "Neudeutsch");
    CloseVocDB(true, CurrentVocFile());
    DbDatabase plain = DbOpenDatabase(path, false, true);
    EXPECT_TRUE(plain.FieldNames("Voc").contains("Neudeutsch"));
    plain.Close();
}

}  // namespace
