// The file settings window driven by keys and clicks: a new file with its example
// categories, the settings of the open file changed and found in the file, the
// language presets, and Back.
#include "FileInfoFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "files/FileInfoRules.h"
#include "core/hooks/MainWindow.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ShortInfo.h"
#include "platform/Dialogs.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/UnicodeCodes.h"
#include "selection/frmSort.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class FileInfoWindow : public FileInfoFixture {
protected:
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        // Characters beyond ASCII come with their text, as a German keyboard sends them.
        for (const QChar c : text) {
            if (c.unicode() < 128) QTest::keyClick(box, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Answers the modal sort dialog once its own event loop shows it: a timer that
    // fired before the dialog was up would click a hidden dialog and leave the test
    // waiting in the dialog's loop.
    static void AnswerSortDialog(std::function<void(frmSort&)> answer) {
        auto* poll = new QTimer;
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            if (!frmSort::Default().isVisible()) return;
            poll->stop();
            poll->deleteLater();
            answer(frmSort::Default());
        });
        poll->start();
    }
    static void ClickItem(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Makes the public file Latein/Meine Wörter with all example categories.
    frmFileInfo& MakeNewFile() {
        CurrentVocFile().File.LangFolder.clear();
        OpenFileInfo(1);
        frmFileInfo& f = frmFileInfo::Default();
        Type(f.txtFolder, "Latein");
        Type(f.txtName, "Meine Wörter");
        Type(f.txtLang[1], "Latein");
        Type(f.txtLang[2], "Deutsch");
        f.tabInfo->setCurrentIndex(1);
        QApplication::processEvents();
        for (QCheckBox* box : f.chkCategory) QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QTest::keyClick(&f, Qt::Key_Return);
        return f;
    }
};

TEST_F(FileInfoWindow, NewFileWithItsExampleCategoriesAndOptions) {
    frmFileInfo& f = MakeNewFile();
    EXPECT_FALSE(f.isVisible());
    const QString path = Program().Paths.Voc + "Latein/Meine Wörter.vt2";
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(CurrentVocFile().File.Name, "Meine Wörter");
    EXPECT_TRUE(CurrentVocFile().Db.IsOpen());
    CloseVocDB(true, CurrentVocFile());
    const QStringList tables = Sql(path,
                                   "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                                   "('Voc', 'Style', '_Properties', 'sqlite_sequence') ORDER BY name");
    EXPECT_EQ(tables.size(), 7) << tables.join(", ").toStdString();
    const OptTable stored = ReadStoredOptions(path);
    EXPECT_EQ(stored.Str(35003 + 10000), "Latein");
    EXPECT_EQ(stored.Str(35004 + 10000), "Deutsch");
    EXPECT_EQ(stored.Str(Opt_SpecialChars1 + 10000), QString::fromUtf8("âêîôûëïæœ"));  // the Latin preset
    EXPECT_EQ(stored.Str(Opt_TrainTypes + 10000), "11111111100000000000");
    EXPECT_EQ(stored.Str(Opt_TrainCont + 10000), "33330000");
    EXPECT_EQ(stored.Str(Opt_Content + 10000), QString::fromUtf8("Persönlicher Wortschatz"));
    EXPECT_TRUE(f.lblWarning->isVisibleTo(f.tabInfo->widget(1)));  // "Kapitel" and "Lektion" both ticked
}

TEST_F(FileInfoWindow, BackDropsTheEditsAndShowsTheStoredValues) {
    MakeNewFile();
    OpenFileInfo(0);
    frmFileInfo& f = frmFileInfo::Default();
    Type(f.txtLang[2], "Griechisch");
    Type(f.txtAuthor, "Jemand");
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(CurrentVocFile().File.Name, "Meine Wörter");
    OpenFileInfo(0);
    EXPECT_EQ(f.txtLang[2]->text(), "Deutsch");
    EXPECT_EQ(f.txtAuthor->text(), CurrentSession().User.FullName);
    // The statistics page is computed when shown.
    f.tabInfo->setCurrentIndex(6);
    EXPECT_FALSE(f.lblChars->text().isEmpty());  // the example items count
    EXPECT_EQ(f.lblVoc->text(), "0 ");
}

TEST_F(FileInfoWindow, TypedLanguageNamesPresetScriptDirectionAndCharacters) {
    CurrentVocFile().File.LangFolder.clear();
    OpenFileInfo(1);
    frmFileInfo& f = frmFileInfo::Default();
    const int western = FindCharsetRow(0) - 1;
    const struct {
        const char* lang;
        int mirror;
        int tableScript;  // charset of the table's script
        const char* firstSpecial;
    } cases[] = {
        {"Hebräisch", 1, 177, ""},
        {"Griechisch", 0, 161, ""},
        {"Latein", 0, 0, "â"},
    };
    for (const auto& c : cases) {
        SetComboIndex(f.cboMainCS[0], western);
        SetComboIndex(f.cboMainCS[1], western);
        Type(f.txtLang[1], QString::fromUtf8(c.lang));
        EXPECT_EQ(f.cboAlignMirror[1]->currentIndex(), c.mirror) << c.lang;
        EXPECT_EQ(f.cboMainCS[1]->currentIndex(), western) << c.lang;  // special fonts use the Western script
        EXPECT_EQ(Charsets()[size_t(f.cboMainCS[0]->currentIndex() + 1)].Number, c.tableScript) << c.lang;
        // The special fonts' characters are kept as the table stores them.
        EXPECT_FALSE(f.txtSpecialChar[1]->text().isEmpty()) << c.lang;
    }
    // A name no row lists leaves the choices as they were.
    Type(f.txtLang[1], "Klingonisch");
    EXPECT_EQ(f.cboAlignMirror[1]->currentIndex(), 0);
    EXPECT_TRUE(f.txtSpecialChar[1]->text().startsWith(QString::fromUtf8("â")));
    // A full stop cannot be typed into the name; the close box is OK and keeps the
    // window with the message for the missing name.
    Type(f.txtName, "a.b");
    EXPECT_EQ(f.txtName->text(), "ab");
    Type(f.txtFolder, "Latein");
    Type(f.txtName, "");
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    f.close();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(TakeShown(), QStringList{"Bitte geben Sie Ihrer Vokabeldatei einen Namen!"});
}

TEST_F(FileInfoWindow, ANewFileTakesItsOwnLanguagesScriptStylesAndBar) {
    // The folder list stood on Hebrew: the window starts with Hebrew and German.
    file_.File.LangFolder = QString::fromUtf8("Hebräisch");
    OpenFileInfo(1);
    frmFileInfo& f = frmFileInfo::Default();
    auto tableScript = [&] { return Charsets()[size_t(f.cboMainCS[0]->currentIndex() + 1)].Number; };
    ASSERT_EQ(f.txtLang[1]->text(), QString::fromUtf8("Hebräisch"));
    EXPECT_EQ(tableScript(), 177);
    EXPECT_EQ(f.cboStyFile->currentText(), QString::fromUtf8("Hebräisch"));
    EXPECT_EQ(f.cboMainSty[1]->currentText(), QString::fromUtf8("Hebräisch"));
    // The box holds the glyph font's vowel codes and shows them in that font.
    EXPECT_EQ(f.SpecialChars(1), QStringLiteral(";',ei]\\/ou."));
    EXPECT_EQ(ShownFont(f.txtSpecialChar[1]).Name.toLower(), "bwhebb");
    EXPECT_EQ(f.txtSpecialChar[1]->font().family(), ProgramFontFamily("bwhebb"));
    // Another language in its place: the table script and the styles follow it.
    const struct {
        const char* lang1;
        const char* lang2;
        int tableScript;
        const char* preset;
    } cases[] = {
        {"Latein", "Deutsch", 0, "Latein"},
        {"Griechisch", "Deutsch", 161, "Griechisch"},
        {"Englisch", "Deutsch", 0, "(Standard)"},
        {"Deutsch", "Hebräisch", 177, "(Standard)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang1);
        Type(f.txtLang[1], "Hebräisch");
        Type(f.txtLang[2], "Deutsch");
        ASSERT_EQ(tableScript(), 177);
        Type(f.txtLang[1], QString::fromUtf8(c.lang1));
        Type(f.txtLang[2], QString::fromUtf8(c.lang2));
        EXPECT_EQ(tableScript(), c.tableScript);
        EXPECT_EQ(f.cboStyFile->currentText(), QString::fromUtf8(c.preset));
    }
    // At the width the window opens with, the lists show their choices whole.
    Type(f.txtLang[1], "Griechisch");
    Type(f.txtLang[2], "Hebräisch");
    SetComboIndex(f.cboMainCS[0], FindCharsetRow(177) - 1);
    QApplication::processEvents();
    auto showsWhole = [](QComboBox* c) {
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        return field.width() >= c->fontMetrics().horizontalAdvance(c->currentText());
    };
    for (int k = 1; k <= 2; ++k)
        for (QComboBox* c :
             {f.cboMainSty[size_t(k)], f.cboMainCS[size_t(k)], f.cboIMESupport[size_t(k)], f.cboAlignMirror[size_t(k)]})
            EXPECT_TRUE(showsWhole(c)) << c->objectName().toStdString() << " " << c->currentText().toStdString()
                                       << " in " << c->width();
    EXPECT_TRUE(showsWhole(f.cboMainCS[0])) << f.cboMainCS[0]->currentText().toStdString();
    EXPECT_GE(f.txtLang[1]->width(), f.txtLang[1]->fontMetrics().horizontalAdvance("Griechisch"));
}

// The points and accents of the "Sonderzeichen" box stand each on a dotted circle
// for its letter, not bare; the file keeps only the codes, also after typing.
TEST_F(FileInfoWindow, MarksInTheCharacterBoxStandOnACircle) {
    file_.File.LangFolder = QString::fromUtf8("Hebräisch");
    OpenFileInfo(1);
    frmFileInfo& f = frmFileInfo::Default();
    const QChar circle(0x25CC);
    // Each point or accent of the glyph font has a circle beside it.
    auto everyMarkOnABase = [&](const QString& shown) {
        const QString font = ShownFont(f.txtSpecialChar[1]).Name.toLower();
        int marks = 0;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (LegacyTableEntry(font, shown[i].unicode()).cls != LegacyClass::Mark) continue;
            ++marks;
            const bool before = i > 0 && shown[i - 1] == circle;
            const bool after = i + 1 < shown.size() && shown[i + 1] == circle;
            if (!before && !after) return false;
        }
        return marks > 0;
    };
    const struct {
        const char* lang;
        const char* codes;  // the glyph font's codes the box holds
    } cases[] = {
        {"Hebräisch", ";',ei]\\/ou."},
        {"Griechisch", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        Type(f.txtLang[1], QString::fromUtf8(c.lang));
        const QString shown = f.txtSpecialChar[1]->text();
        EXPECT_TRUE(everyMarkOnABase(shown)) << shown.toStdString();
        EXPECT_FALSE(f.SpecialChars(1).contains(circle));
        if (c.codes != nullptr) {
            EXPECT_EQ(f.SpecialChars(1), QString::fromLatin1(c.codes));
        }
    }
    // A point typed at the end stands on a circle of its own; the codes gain only it.
    Type(f.txtLang[1], QString::fromUtf8("Hebräisch"));
    const QString before = f.SpecialChars(1);
    // A click into the box, the window active as on a desktop.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(f.txtSpecialChar[1], Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f.txtSpecialChar[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), ';');
    EXPECT_EQ(f.SpecialChars(1), before + ";");
    EXPECT_TRUE(everyMarkOnABase(f.txtSpecialChar[1]->text())) << f.txtSpecialChar[1]->text().toStdString();
}

// A letter pasted into the character box keeps its points: shin with its shin dot
// is the one code of both, not shin and a refused dot.
TEST_F(FileInfoWindow, ALetterPastedIntoTheCharacterBoxKeepsItsPoints) {
    file_.File.LangFolder = QString::fromUtf8("Hebräisch");
    OpenFileInfo(1);
    frmFileInfo& f = frmFileInfo::Default();
    const QString before = f.SpecialChars(1);
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QTest::mouseClick(f.txtSpecialChar[1], Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), f.txtSpecialChar[1]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    DialogSeam::Clear();
    QApplication::clipboard()->setText(QString::fromUtf8("\u05E9\u05C1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.SpecialChars(1), before + "v");
    EXPECT_EQ(UnicodeForCodes(ShownFont(f.txtSpecialChar[1]), QStringLiteral("v")), QString::fromUtf8("\u05E9\u05C1"));
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(FileInfoWindow, PersonalFileFromTheFolderList) {
    file_.File.LangFolder = "Englisch";
    OpenFileInfo(2);
    frmFileInfo& f = frmFileInfo::Default();
    EXPECT_EQ(f.txtName->text(), QString::fromUtf8("Persönlicher Wortschatz"));
    EXPECT_TRUE(f.optPrivate[1]->isChecked());
    EXPECT_EQ(f.txtLang[1]->text(), "Englisch");
    EXPECT_EQ(f.txtLang[2]->text(), "Deutsch");
    EXPECT_EQ(f.tabInfo->currentIndex(), 0);
    QTest::keyClick(&f, Qt::Key_Escape);
    file_.File.LangFolder = "Deutsch als Fremdsprache";
    OpenFileInfo(2);
    EXPECT_TRUE(f.txtLang[2]->text().isEmpty());
    EXPECT_EQ(f.focusWidget(), f.txtLang[2]);
}

}  // namespace

TEST_F(FileInfoWindow, TheIndexFrameBuildsAndChecksTheOpenFilesIndex) {
    MakeNewFile();
    OpenFileInfo(0);
    frmFileInfo& f = frmFileInfo::Default();
    f.IndexStatusShow();
    EXPECT_EQ(f.lblIndexStatus->text(), "Status: Index wurde noch nicht erstellt.");
    ASSERT_TRUE(f.cmdIndexCreate->isEnabled());
    f.cmdIndexCreate->click();
    EXPECT_EQ(f.lblIndexStatus->text(), "Status: Index ist aktuell.");
    QTest::keyClick(&f, Qt::Key_Escape);
}

// The sort dialog makes the main window, which then takes Enter and Escape of the
// later windows to its command bar: this test runs last.
TEST_F(FileInfoWindow, SettingsOfTheOpenFileReachTheFile) {
    MakeNewFile();
    const QString path = Program().Paths.Voc + "Latein/Meine Wörter.vt2";
    OpenFileInfo(0);
    frmFileInfo& f = frmFileInfo::Default();
    EXPECT_TRUE(f.tabInfo->isTabVisible(6));
    EXPECT_FALSE(f.tabInfo->isTabVisible(1));
    EXPECT_TRUE(f.txtName->isReadOnly());
    Type(f.txtLang[1], "Lateinisch");
    f.tabInfo->setCurrentIndex(4);
    // The automatic short information would open its own modal window over the dialog.
    CurrentSession().Opts.SetBool(kOptHintOff, true);
    AnswerSortDialog([](frmSort& d) {
        d.cboSort[1]->setCurrentIndex(d.cboSort[1]->findText("Nr"));
        d.chkDesc[1]->setChecked(true);
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(f.cmdSort, Qt::LeftButton);
    EXPECT_EQ(f.EditedSort, "{Voc.[Nr] DESC}");
    f.tabInfo->setCurrentIndex(3);
    ClickItem(f.lstTrainType, 8);  // "Kreuzworträtsel" off
    f.cboTrainCont[1]->setCurrentIndex(2);
    // The sort dialog made the main window, so Enter now goes to its command bar,
    // whose "FileInfo OK" row runs the window's OK.
    if (MainWindow()) f.cmdOK_Click();
    else QTest::keyClick(&f, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    CloseVocDB(true, CurrentVocFile());
    EXPECT_TRUE(VocColumns(path).contains("Lateinisch"));
    EXPECT_FALSE(VocColumns(path).contains("Latein"));
    const OptTable stored = ReadStoredOptions(path);
    EXPECT_EQ(stored.Str(35003 + 10000), "Lateinisch");
    EXPECT_EQ(stored.Str(Opt_Sort + 10000), "{Voc.[Nr] DESC}");
    EXPECT_EQ(stored.Str(Opt_TrainTypes + 10000), "11111111000000000000");
    EXPECT_EQ(stored.Str(Opt_TrainCont + 10000), "32330000");
}
