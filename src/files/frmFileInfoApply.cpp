// The file settings window: OK (the settings stored, the new file created, the
// language columns renamed) and Back.
#include "files/FileInfoOpen.h"
#include "core/settings/Session.h"
#include "files/NewVocFile.h"
#include "files/frmFileInfo.h"

#include "core/files/FileNameRule.h"
#include "core/files/PathHelpers.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/StartTables.h"
#include "core/text/TextHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DrawHelpers.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "media/frmMedShow.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "selection/ChapterCombos.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

void Leave(frmFileInfo* form) {
    SetMouseNormal();
    if (MainWindow()) MainHideTracked(form);
    else form->hide();
}

}  // namespace

void frmFileInfo::StoreSettings(bool existing) {
    const int lastMain = std::max(1, styles_.Add1 - 1);
    for (int k = 1; k <= 2; ++k) {
        const size_t i = size_t(k);
        file_.Opts().SetInt(Opt_MainSty0 + k, int16_t(std::clamp(cboMainSty[i]->currentIndex() + 1, 1, lastMain)));
        file_.Opts().SetStr(Opt_SpecialChars1 + k - 1, SpecialChars(k).trimmed());
        file_.Opts().SetBool(Opt_IMESupport0 + k, cboIMESupport[i]->currentIndex() == 1);
        file_.Opts().SetBool(Opt_AlignMirror0 + k, cboAlignMirror[i]->currentIndex() == 1);
        file_.Opts().SetStr(Opt_HAPILang1 + k - 1, QString());
    }
    for (int k = 0; k <= 2; ++k) {
        const int row = std::clamp(cboMainCS[size_t(k)]->currentIndex() + 1, 0, kCharsetCount - 1);
        file_.Opts().SetInt(Opt_CharSet0 + k, row == 0 ? 2 : Charsets()[size_t(row)].Number);
    }
    file_.Opts().SetInt(Opt_MainSty0, file_.Opts().Int(Opt_MainSty0 + 1));
    file_.Opts().SetInt(Opt_FilterSort, int16_t(std::max(0, cboFilterSort->currentIndex())));
    file_.Opts().SetStr(Opt_Author, txtAuthor->text());
    file_.Opts().SetStr(Opt_Copyright, txtCopyright->text());
    file_.Opts().SetBool(Opt_EnterAuthor, IsChecked(chkEnterAuthor));
    file_.Opts().SetStr(Opt_Content, txtContent->text());
    file_.Opts().SetStr(Opt_Comment, txtComm->toPlainText());
    file_.Opts().SetStr(Opt_Abbrev, rtfAbbrev->Text().isEmpty() ? QString() : rtfAbbrev->TextRTF());
    for (int i = 0; i < 4; ++i)
        file_.Opts().SetStr(Opt_MedFolder0 + i, CleanFolderPath(txtMedFolder[size_t(i)]->text(), true));
    if (!txtStandardFolder->text().isEmpty()) file_.Opts().SetStr(Opt_StandardFolder, txtStandardFolder->text());
    std::array<bool, 9> types{};
    for (int i = 0; i < 9; ++i) types[size_t(i)] = lstTrainType->item(i)->isSelected();
    file_.Opts().SetStr(Opt_TrainTypes, TrainTypesText(types));
    std::array<int, 8> cont{};
    for (int i = 0; i < 8; ++i) cont[size_t(i)] = cboTrainCont[size_t(i)]->currentIndex();
    file_.Opts().SetStr(Opt_TrainCont, TrainContText(cont));
    if (existing) {
        file_.Opts().SetStr(Opt_Sort, EditedSort);
        file_.Opts().SetStr(Opt_SortTut, EditedSortTut);
        file_.Opts().SetStr(Opt_Chapter, CboChapterRead({cboChapter[0], cboChapter[1], cboChapter[2]}, file_));
    }
}

void frmFileInfo::cmdOK_Click() {
    SuggestStop = true;
    const bool existing = !file_.File.Name.isEmpty();
    QString folderText, fileName, folderPath;
    if (!existing) {
        folderText = CleanNewName(txtFolder->text());
        if (folderText.isEmpty()) {
            MsgBox(LocText(
                QStringLiteral("Bitte geben Sie ein, in welchem Verzeichnis die Vokabeldatei gespeichert werden "
                               "soll! (Beispiel: 'Englisch', 'Französisch')§fi1001§")));
            SetFocusSafe(txtFolder);
            return;
        }
        const QString name = CleanNewName(StripSuffix(txtName->text().trimmed(), kVocExt));
        if (name.isEmpty()) {
            MsgBox(LocText(QStringLiteral("Bitte geben Sie Ihrer Vokabeldatei einen Namen!§fi1002§")));
            SetFocusSafe(txtName);
            return;
        }
        fileName = name + kVocExt;
        const QString root = IsOptionOn(optPrivate[0]) ? Program().Paths.Voc : user_.VocPath;
        folderPath = JoinPath(root, folderText) + QLatin1Char('/');
        if (FileExists(folderPath + fileName)) {
            MsgBox(FormatMsg(LocText(QStringLiteral("Die Datei ~1 existiert bereits. Bitte geben Sie der neuen "
                                                    "Vokabeldatei einen anderen Namen!§fi1003§")),
                             {folderPath + fileName}));
            return;
        }
    }
    if (txtLang[1]->text().isEmpty() || txtLang[2]->text().isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie die Sprachen dieser Vokabeldatei ein!§fi1007§")));
        if (tabInfo->isTabVisible(0)) tabInfo->setCurrentIndex(0);
        SetFocusSafe(txtLang[1]);
        return;
    }
    QString l1 = txtLang[1]->text(), l2 = txtLang[2]->text();
    if (l1 == l2) {
        MsgBox(
            FormatMsg(LocText(QStringLiteral("Da in der Vokabeldatei keine zwei Spalten denselben Namen haben dürfen, "
                                             "werden die Spaltennamen ~1 und ~2 verwendet.§fi1008§")),
                      {l1 + QStringLiteral("_1"), l1 + QStringLiteral("_2")}));
        l2 = l1 + QStringLiteral("_2");
        l1 += QStringLiteral("_1");
    }
    SetMouseBusy();
    if (!existing) {
        CreateFolderPath(folderPath, false);
        if (gFileInfoMainCalls.createPathList) gFileInfoMainCalls.createPathList();
        LoadStylesDat(true, styles_);
        StyFileLoad();
        NewFileRequest r;
        r.Folder = folderPath;
        r.FileName = fileName;
        r.LangFolder = folderText;
        r.Private = IsOptionOn(optPrivate[1]);
        r.Lang1 = l1;
        r.Lang2 = l2;
        for (int i = 0; i < kExampleCategories; ++i) r.Categories[size_t(i)] = IsChecked(chkCategory[size_t(i)]);
        const bool made =
            CreateVocFile(file_, session_, selection_, mainState_, styles_, r, [this] { StoreSettings(false); });
        if (gFileInfoMainCalls.createFileList) gFileInfoMainCalls.createFileList(folderText);
        if (made && gFileInfoMainCalls.showVFileMark) gFileInfoMainCalls.showVFileMark();
        if (made) {
            // The title and the status line name the new file and its folder at once.
            mainState_.CurLangRec = folderText;
            mainState_.StatusFile = StripSuffix(fileName, kVocExt);
        }
        UpdateStatusLine();
        Leave(this);
        if (made && file_.Db.IsOpen()) {
            // The editor loads the new file in full, even when the media window was
            // shown since the editor's last activation (a picture in a lesson).
            gSkipEditActivate = false;
            if (MainWindow()) MainShowWithCmdGen(FormByName(QStringLiteral("frmDBEdit")), QStringLiteral("frmDBEdit"));
        } else {
            MainShowMenu(1, 2);
        }
        return;
    }

    // The open file: the language columns first, then every setting.
    const QString o1 = file_.Opts().Str(Opt_LangName1), o2 = file_.Opts().Str(Opt_LangName2);
    if (o1 == l2 && o2 == l1) {
        const QString swap = QStringLiteral("Swap_Voc_Lang");
        file_.Opts().SetStr(Opt_LangName1, LangRename(file_, selection_, o1, swap, Opt_LangName1, 1));
        file_.Opts().SetStr(Opt_LangName2, LangRename(file_, selection_, o2, l2, Opt_LangName2, 2));
        if (file_.Opts().Str(Opt_LangName1) == swap)
            file_.Opts().SetStr(Opt_LangName1, LangRename(file_, selection_, swap, l1, Opt_LangName1, 1));
    } else {
        if (o1 != l1) file_.Opts().SetStr(Opt_LangName1, LangRename(file_, selection_, o1, l1, Opt_LangName1, 1));
        if (o2 != l2) file_.Opts().SetStr(Opt_LangName2, LangRename(file_, selection_, o2, l2, Opt_LangName2, 2));
    }
    const int16_t oldScript = file_.Opts().Int(Opt_CharSet0);
    StoreSettings(true);
    SaveFi(file_);
    const QString path = file_.File.Folder + file_.File.Name + kVocExt;
    CloseVocDB(true, file_);
    if (OpenVocDB(file_, path, true, selection_) >= 0 && file_.Mode == 2) {
        if (file_.Opts().Int(Opt_CharSet0) != oldScript) RebuildKeys();
        SavePropCount(file_);
        CloseVocDB(true, file_);
        OpenVocDB(file_, path, false, selection_);
    }
    UpdateStatusLine();
    Leave(this);
    if (file_.Db.IsOpen()) {
        CloseVocDB(true, file_);
        OpenVocDB(file_, path, false, selection_);
        MainShowMenu(3, 4);
    } else {
        MainShowMenu(1, 2);
    }
}

void frmFileInfo::RebuildKeys() {
    lblKeyStatus->show();
    picKeyStatus->show();
    // The row gets its place now, not at the next pass of the event loop, so that
    // the bar is drawn where it stands.
    if (layout()) layout()->activate();
    float percent = 0;
    SetTag(picKeyStatus, QString());
    DrawPercentBar(picKeyStatus, percent, true);
    // The bar is painted at once; no other event is handled while the file is written.
    VocKeysRebuild(file_, [this](int64_t done, int64_t total) {
        float p = total > 0 ? float(double(done) / double(total) * 100.0) : 100.0f;
        DrawPercentBar(picKeyStatus, p, true);
    });
    lblKeyStatus->hide();
    picKeyStatus->hide();
    if (layout()) layout()->activate();
}

void frmFileInfo::cmdCancel_Click() {
    SuggestStop = true;
    if (mode_ != 0) {
        file_.File.Name.clear();
        file_.File.Private = false;
    }
    Leave(this);
    MainShowMenu(1, 3);
}
