// The file settings window: filling it for the open file or a new one, its page
// changes, media-folder page, sort page, index frame, keys and size.
#include "files/FileInfoOpen.h"
#include "core/settings/Session.h"
#include "files/frmFileInfo.h"

#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "platform/PictureBox.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/StartTables.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DoEvents.h"
#include "core/window/WindowPlacement.h"
#include "media/MedFolders.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/RunTimeError.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"
#include "selection/ChapterCombos.h"
#include "selection/frmSort.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>

void frmFileInfo::FramePos() {
    if (!MainWindow()) return;
    const int inner = int(MainScaleHeight() / 15);
    if (inner >= 500) {
        resize(width(), 500);
        CenterInMdi(this);
    } else {
        PlaceCenterFull(this);
    }
}

void frmFileInfo::Form_Activate() {
    FramePos();
    SetMouseBusy();
    FillGuard = true;
    MainStyFill();
    for (QComboBox* box : cboMainCS) {
        box->clear();
        for (int row = 1; row < kCharsetCount; ++row) box->addItem(Charsets()[size_t(row)].Name);
    }
    const bool existing = !file_.File.Name.isEmpty();
    txtPath->setVisible(existing);
    lblPath->setVisible(existing);
    tabInfo->setTabVisible(1, !existing);
    tabInfo->setTabVisible(4, existing);
    tabInfo->setTabVisible(6, existing);
    txtName->setReadOnly(existing);
    txtFolder->setReadOnly(existing);
    txtFolder->setText(file_.File.LangFolder);
    cmdSuggestion->setVisible(existing);
    picStatus->hide();
    cmdStopSuggestion->hide();
    for (QRadioButton* b : optPrivate) b->setEnabled(!existing);
    f3dIndex->setVisible(existing);
    f3dSty->setVisible(!existing);
    if (existing) ShowOpenFile();
    else ShowNewFile();
    MedPathInfo();
    ClearStat();
    PointMediaLists(IsOptionOn(optPrivate[0]) ? Program().Paths.Media : user_.MediaPath);
    FillGuard = false;
    update();
    if (!existing && txtName->isVisible()) {
        tabInfo->setCurrentIndex(0);
        QWidget* focus = txtName;
        for (int k = 1; k <= 2; ++k)
            if (txtLang[size_t(k)]->text().isEmpty()) {
                focus = txtLang[size_t(k)];
                break;
            }
        SetFocusSafe(focus);
    }
    if (tabInfo->currentIndex() == 6 && existing) CalcStat();
    SetMouseNormal();
}

void frmFileInfo::ShowOpenFile() {
    txtName->setText(file_.File.Name);
    SetOptionButton(optPrivate[file_.File.Private ? 1 : 0], true);
    for (int k = 1; k <= 2; ++k) {
        const size_t i = size_t(k);
        txtLang[i]->setText(file_.Opts().Str(Opt_LangName1 + k - 1));
        lblStatLang[i]->setText(txtLang[i]->text() + QLatin1Char(':'));
        SetComboIndex(cboMainSty[i],
                      std::clamp(file_.Opts().Int(Opt_MainSty0 + k) - 1, -1, cboMainSty[i]->count() - 1));
        SetSpecialChars(k, file_.Opts().Str(Opt_SpecialChars1 + k - 1));
        SetComboIndex(cboIMESupport[i], file_.Opts().Bool(Opt_IMESupport0 + k) ? 1 : 0);
        SetComboIndex(cboAlignMirror[i], file_.Opts().Bool(Opt_AlignMirror0 + k) ? 1 : 0);
    }
    for (int k = 0; k <= 2; ++k)
        SetComboIndex(cboMainCS[size_t(k)], FindCharsetRow(file_.Opts().Int(Opt_CharSet0 + k)) - 1);
    OldScript = file_.Opts().Int(Opt_CharSet0);
    for (int i = 0; i < 4; ++i) txtMedFolder[size_t(i)]->setText(file_.Opts().Str(Opt_MedFolder0 + i));
    txtStandardFolder->setText(file_.Opts().Str(Opt_StandardFolder));
    txtPath->setText(file_.File.Folder);
    const QString types = file_.Opts().Str(Opt_TrainTypes);
    for (int i = 0; i < 9; ++i) lstTrainType->item(i)->setSelected(i < types.size() && types[i] == QLatin1Char('1'));
    TrainContFill(txtLang[1]->text(), txtLang[2]->text());
    const QString cont = file_.Opts().Str(Opt_TrainCont);
    for (int i = 0; i < 8; ++i) SetComboIndex(cboTrainCont[size_t(i)], TrainContIndex(cont, i));
    EditedSort = file_.Opts().Str(Opt_Sort);
    EditedSortTut = file_.Opts().Str(Opt_SortTut);
    ShowSortCapt(EditedSort, lblSetSort, true, file_);
    ShowSortCapt(EditedSortTut, lblSetSortTut, true, file_);
    SetComboIndex(cboFilterSort, file_.Opts().Int(Opt_FilterSort));
    const ChapterCombos combos = {cboChapter[0], cboChapter[1], cboChapter[2]};
    CboChapterRefresh(combos, file_);
    CboChapterSet(combos, file_, session_.Opts, file_.Opts().Str(Opt_Chapter));
    txtAuthor->setText(file_.Opts().Str(Opt_Author));
    txtCopyright->setText(file_.Opts().Str(Opt_Copyright));
    SetCheckBox(chkEnterAuthor, file_.Opts().Bool(Opt_EnterAuthor));
    txtContent->setText(file_.Opts().Str(Opt_Content));
    txtComm->setPlainText(file_.Opts().Str(Opt_Comment));
    rtfAbbrev->setTextRTF(file_.Opts().Str(Opt_Abbrev));
    const double when = file_.Opts().Long(Opt_CreateDate) + file_.Opts().Long(Opt_CreateTime) / 8640000.0;
    lblDateTime->setText(FormatMsg(LocText(QStringLiteral("am ~1 Uhr§fi102A§")), {DateToText(when)}));
    CountVocs(file_);
    lblVoc->setText(Grouped(std::clamp<int64_t>(file_.Count, 0, 10000000)) + QLatin1Char(' '));
    lblStyles->setText(Grouped(std::max(0, styles_.Add1 - 1)) + QLatin1Char(' '));
    IndexStatusShow();
}

void frmFileInfo::ShowNewFile() {
    for (int k = 1; k <= 2; ++k) {
        txtLang[size_t(k)]->clear();
        txtSpecialChar[size_t(k)]->clear();
        SetComboIndex(cboMainSty[size_t(k)], 0);
        lblStatLang[size_t(k)]->setText(LocText(QStringLiteral("Sprache§fi1023§")) + QStringLiteral(" %1:").arg(k));
        SetComboIndex(cboIMESupport[size_t(k)], -1);
        SetComboIndex(cboAlignMirror[size_t(k)], -1);
    }
    for (QComboBox* box : cboMainCS) SetComboIndex(box, FindCharsetRow(0) - 1);
    OldScript = 0;
    FillStyFileList();
    FillGuard = false;
    txtName->setText(mode_ == 2 ? LocText(QStringLiteral("Persönlicher Wortschatz§xm12F9§")) : QString());
    SetOptionButton(optPrivate[mode_ == 2 ? 1 : 0], true);
    const QString folder = file_.File.LangFolder;
    txtLang[1]->setText(folder);
    const bool german = folder.toLower().contains(LocText(QStringLiteral("deutsch§fi1024§")).toLower());
    txtLang[2]->setText(!folder.isEmpty() && !german ? LocText(QStringLiteral("Deutsch§fi1025§")) : QString());
    optPrivate_Click();
    FillGuard = true;
    for (QCheckBox* c : chkCategory) SetCheckBox(c, false);
    lblWarning->hide();
    for (QLineEdit* box : txtMedFolder) box->setText(QStringLiteral("*"));
    txtStandardFolder->clear();
    txtPath->clear();
    for (int i = 0; i < 9; ++i) lstTrainType->item(i)->setSelected(true);
    TrainContFill(LocText(QStringLiteral("Sprache 1§fi1028§")), LocText(QStringLiteral("Sprache 2§fi1029§")));
    for (int i = 0; i < 8; ++i) SetComboIndex(cboTrainCont[size_t(i)], TrainContIndex(QStringLiteral("33330000"), i));
    EditedSort.clear();
    EditedSortTut.clear();
    SetComboIndex(cboFilterSort, 0);
    txtAuthor->setText(user_.FullName);
    txtCopyright->setText(LocText(QStringLiteral("(c)§fi1026§")) + QLatin1Char(' ') + user_.FullName);
    SetCheckBox(chkEnterAuthor, false);
    txtContent->setText(LocText(QStringLiteral("Persönlicher Wortschatz§fi1027§")));
    txtComm->clear();
    rtfAbbrev->setTextRTF(QString());
    lblDateTime->clear();
}

void frmFileInfo::tabInfo_Click() {
    if (FillGuard) return;
    const int page = tabInfo->currentIndex();
    if (page == 3) {
        const QString l1 = txtLang[1]->text(), l2 = txtLang[2]->text();
        if (l1.isEmpty() || l2.isEmpty())
            TrainContFill(LocText(QStringLiteral("Sprache 1§fi103A§")), LocText(QStringLiteral("Sprache 2§fi103B§")));
        else TrainContFill(l1, l2);
    } else if (page == 6 && lblChars->text().isEmpty()) {
        CalcStat();
    }
}

void frmFileInfo::optPrivate_Click() {
    if (FillGuard) return;
    MedFolderDefault();
    MedPathInfo();
}

void frmFileInfo::chkCategory_Click() {
    lblWarning->setVisible(IsChecked(chkCategory[0]) && IsChecked(chkCategory[1]));
}

void frmFileInfo::PointMediaLists(const QString& folder) {
    if (folder.isEmpty()) return;
    CreateFolderPath(folder, false);
    const bool old = FillGuard;
    FillGuard = true;
    try {
        drvMultiMedia->SetDrive(folder);
        dirMultiMedia->SetPath(folder);
    } catch (const RunTimeError&) {
        // A media root that cannot be shown leaves the lists where they were; the
        // boxes of the page still take any folder typed.
    }
    FillGuard = old;
}

void frmFileInfo::MedFolderDefault() {
    if (!file_.File.Name.isEmpty()) return;
    for (QLineEdit* box : txtMedFolder) box->setText(QStringLiteral("*"));
    PointMediaLists(IsOptionOn(optPrivate[0]) ? Program().Paths.Media : user_.MediaPath);
}

void frmFileInfo::MedPathInfo() {
    const QString folder = ResolveMedFolder(QStringLiteral("*"), true, txtPath->text(), txtFolder->text(),
                                            txtName->text(), IsOptionOn(optPrivate[1]), user_.MediaPath);
    lblInfoMedPath->setText(
        FormatMsg(LocText(QStringLiteral("Hinweis: * steht für das Verzeichnis ~1.§fi1041§")), {folder}));
}

void frmFileInfo::cmdMedFolder_Click(int i) {
    txtMedFolder[size_t(i)]->setText(dirMultiMedia->Path() + QLatin1Char('/'));
}

void frmFileInfo::cmdSort_Click() {
    SortChangeStr(EditedSort, file_.Opts().Str(Opt_Sort), file_.Opts().Str(kOptAvailBase + 1), EditedSort, lblSetSort,
                  true, file_);
}

void frmFileInfo::cmdSortTut_Click() {
    SortChangeStr(EditedSortTut, file_.Opts().Str(Opt_Sort), file_.Opts().Str(kOptAvailBase + 1), EditedSortTut,
                  lblSetSortTut, true, file_);
}

void frmFileInfo::IndexStatusShow() {
    if (!gFileIndexCalls.check) {
        // This build has no dictionary: the file has no index to show.
        lblIndexStatus->setText(LocText(QStringLiteral("Status: Index wurde noch nicht erstellt.§fi1044§")));
        cmdIndexCreate->setEnabled(false);
        return;
    }
    cmdIndexCreate->setEnabled(true);
    bool priv = file_.File.Private;
    int r = gFileIndexCalls.check(file_.Db, priv, user_);
    if (r == -4 && !priv) r = gFileIndexCalls.check(file_.Db, true, user_);
    if (r == -3) lblIndexStatus->setText(LocText(QStringLiteral("Status: Index ist veraltet.§fi1043§")));
    else if (r == 0) lblIndexStatus->setText(LocText(QStringLiteral("Status: Index ist aktuell.§fi1042§")));
    else if (r == -4)
        lblIndexStatus->setText(LocText(QStringLiteral("Status: Index wurde noch nicht erstellt.§fi1044§")));
    else lblIndexStatus->setText(LocText(QStringLiteral("Status: Fehler bei Index-Überprüfung.§fi1045§")));
}

void frmFileInfo::IndexCreatePre() {
    lblIndexStatus->setText(LocText(QStringLiteral("Status: Index wird erstellt ...§fi1046§")));
    lblStatus->show();
    cmdIndexStop->show();
    cmdIndexCreate->hide();
    MainShowCmdGen(QString());
    repaint();
}

void frmFileInfo::IndexCreatePost() {
    lblStatus->hide();
    cmdIndexStop->hide();
    cmdIndexCreate->show();
    MainShowCmdGen(QStringLiteral("OB"));
    IndexStatusShow();
}

void frmFileInfo::cmdIndexCreate_Click() {
    if (!gFileIndexCalls.build) return;
    IndexCreatePre();
    const bool priv = file_.File.Private;
    IndexStop = false;
    int r = gFileIndexCalls.build(file_.Db, priv, user_, lblStatus, &IndexStop);
    if (r < 0 && !priv && !IndexStop) gFileIndexCalls.build(file_.Db, true, user_, lblStatus, &IndexStop);
    IndexCreatePost();
}

void frmFileInfo::closeEvent(QCloseEvent* event) {
    if (ClosingByProgram) {
        QWidget::closeEvent(event);
        return;
    }
    // A close the program did not ask for is OK; the window stays when OK keeps it.
    event->ignore();
    cmdOK_Click();
}

void frmFileInfo::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape || (enter && tabInfo->currentIndex() != 5)) {
        int code = key == Qt::Key_Escape ? 27 : 13;
        if (MainWindow()) MainGenKey(code, tabInfo->currentIndex() == 5);
        else if (code == 27) cmdCancel_Click();
        else cmdOK_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmFileInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Placed as it is shown, so that it never appears where it stood last or where
    // the main window's area puts a new child.
    if (!event->spontaneous()) FramePos();
}

void frmFileInfo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int page = tabInfo->currentIndex();
    if (page >= 0 && page < 7) PlaceTabBack(lblShpFileInfo[size_t(page)], tabInfo);
}

bool frmFileInfo::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (!text.isEmpty()) {
            QString refused;
            if (watched == txtFolder) refused = QStringLiteral("?\\/:*<>|\"");
            else if (watched == txtName) refused = QStringLiteral("\\/:*?<>|\".");
            else if (watched == txtLang[1] || watched == txtLang[2]) refused = QStringLiteral("\"");
            if (!refused.isEmpty() && refused.contains(text[0])) return true;
            if (watched == txtComm && text == QStringLiteral("\"")) {
                txtComm->insertPlainText(QStringLiteral("'"));
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            if (box != txtFolder && !(box == txtName && box->isReadOnly()))
                QMetaObject::invokeMethod(
                    box, [box] { SelectAllText(box); }, Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}
