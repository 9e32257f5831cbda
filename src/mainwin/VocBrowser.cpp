// The browser's rows, marks, clicks and the opening of a file; see VocBrowser.h.
#include "mainwin/VocBrowser.h"
#include "core/settings/Session.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutRecord.h"

#include "core/files/PathConfig.h"
#include "core/files/PathHelpers.h"
#include "core/files/StartPaths.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/SysColors.h"
#include "mainwin/FileList.h"
#include "mainwin/StatusLine.h"
#include "mainwin/VFileOps.h"
#include "mainwin/VocBrowse.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "vocdb/LoadFile.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>

namespace {
// The browser without a main window: it closes and opens files itself and has no
// step machine, windows or context menus to ask.
class BrowserAlone : public BrowserFrontend {
public:
    int MenuStep() const override { return 0; }
    void SetMenuStep(bool, int) override {}
    void ShowMenu(int16_t, int16_t) override {}
    bool LeaveActiveWindow(const QString&) override { return false; }
    void CloseFile() override {
        CloseVocFile();
        ClearFileRec();
    }
    void OpenFileAt(int32_t n) override {
        if (n < 1 || n > gFileListCount) return;
        const FileListEntry& row = gFileList[size_t(n)];
        OpenVFile(row.Path, row.Folder, row.Name, row.Private != 0);
    }
    void NewPersonalFile() override {}
    void OfferUnitContinue() override {}
    void PopupBrowserMenu(bool, bool) override {}
};

BrowserAlone gAlone;
BrowserFrontend* gWindow = &gAlone;
}  // namespace

BrowserFrontend& BrowserWindow() { return *gWindow; }

bool gLoadingVFile = false;
BrowserState gBrowserState;

namespace {

BrowserControls gCtl;
bool gAttached = false;

const QChar kNbsp(160);

QColor SchemeColor(ColorSlot slot) {
    const int32_t c = GetRgbColor(gColors[slot]);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void SetForeIfChanged(QLabel* label, const QColor& colour) {
    QPalette pal = label->palette();
    if (pal.color(QPalette::WindowText) == colour) return;
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}

void SetUnderline(QLabel* label, bool on) {
    QFont f = label->font();
    if (f.underline() == on) return;
    f.setUnderline(on);
    label->setFont(f);
}

// A row shows its name whole when it fits, else cut at the end with "…"; the
// tool tip always holds the whole name. The whole name stays in the row's
// property "fullText" for whoever compares rows with names.
void SetRowText(QLabel* row, const QString& text, const QString& tip) {
    row->setProperty("fullText", text);
    const int room = row->width() - row->contentsMargins().left() - row->contentsMargins().right();
    row->setText(room > 0 ? row->fontMetrics().elidedText(text, Qt::ElideRight, room) : text);
    row->setToolTip(tip);
}

// The whole text of a row, also when it is shown cut.
QString RowText(const QLabel* row) {
    const QVariant full = row->property("fullText");
    return full.isValid() ? full.toString() : row->text();
}

// Names on disk that cannot be listed (a line break or another control
// character in them) are told once per run, with the reason, rather than left
// out without a word. A name is told once per place it stands in: the same name
// in another language folder or another learner's folder is another file.
void TellSkippedNames(const QStringList& skipped, bool folders, const QString& where) {
    static QSet<QString> told;
    QStringList fresh;
    for (const QString& name : skipped)
        if (!told.contains(where + QChar(0) + name)) {
            told.insert(where + QChar(0) + name);
            fresh << "'" + ShownName(name) + "'";
        }
    if (fresh.isEmpty()) return;
    MsgBox(FormatMsg(folders ? QStringLiteral("Diese Ordner werden nicht als Sprachordner angezeigt: ~1")
                             : QStringLiteral("Diese Vokabeldateien werden nicht angezeigt: ~1"),
                     {fresh.join(", ")}) +
               "\n\n" +
               QStringLiteral("Ihr Name enthält einen Zeilenumbruch oder ein anderes Steuerzeichen, das in keinem "
                              "Namen stehen darf. Bitte benennen Sie sie außerhalb des Programms um."),
           vbOKOnly | vbExclamation);
}

int StepNow() { return BrowserWindow().MenuStep(); }

void GoStep(bool doEvents, int step) { BrowserWindow().SetMenuStep(doEvents, step); }

// Mouse events of the rows, frames and the language label.
class BrowserEvents : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return false;
        auto* me = static_cast<QMouseEvent*>(event);
        const QString name = watched->objectName();
        const int button = me->button() == Qt::RightButton ? 2 : me->button() == Qt::LeftButton ? 1 : 0;
        auto indexOf = [&](std::vector<QLabel*>* rows) {
            for (size_t i = 0; i < rows->size(); ++i)
                if ((*rows)[i] == watched) return int(i);
            return -1;
        };
        if (watched == gCtl.lblLang) {
            if (type == QEvent::MouseButtonPress && button == 1) lblLang_Click();
            return false;
        }
        if (int i = indexOf(gCtl.lblVPath); i >= 0) {
            if (type == QEvent::MouseButtonPress) lblVPath_MouseDown(i, button);
            else {
                gBrowserState.VPathHover = i;
                ShowVPathMark();
            }
            // The move stays with the row: passed on, the panel would clear the hover again.
            return true;
        }
        if (int i = indexOf(gCtl.lblVFile); i >= 0) {
            if (type == QEvent::MouseButtonPress) lblVFile_MouseDown(i, button);
            else {
                gBrowserState.VFileHover = i;
                ShowVFileMark();
            }
            return true;
        }
        if (type == QEvent::MouseMove && (watched == gCtl.f3dVPath || watched == gCtl.f3dVFile)) {
            const bool files = watched == gCtl.f3dVFile;
            std::vector<QLabel*>& rows = files ? *gCtl.lblVFile : *gCtl.lblVPath;
            const int fit = files ? gBrowserState.VFileRows : gBrowserState.VPathRows;
            const int y = me->position().toPoint().y();
            int hover = -1;
            for (int i = 0; i < fit && i < int(rows.size()); ++i)
                if (rows[size_t(i)]->y() <= y && y <= rows[size_t(i)]->y() + rows[size_t(i)]->height()) {
                    hover = i;
                    break;
                }
            (files ? gBrowserState.VFileHover : gBrowserState.VPathHover) = hover;
            files ? ShowVFileMark() : ShowVPathMark();
            return true;
        } else if (type == QEvent::MouseMove && watched == gCtl.picRight) {
            gBrowserState.VFileHover = gBrowserState.VPathHover = -1;
            ShowVFileMark();
            ShowVPathMark();
        }
        return false;
    }
};

BrowserEvents* Events() {
    static BrowserEvents* e = new BrowserEvents;
    return e;
}

void Watch(QWidget* w) {
    if (!w) return;
    w->setMouseTracking(true);
    w->installEventFilter(Events());
}

// Makes row labels while the list has more entries than labels and one more fits
// the frame; returns the number of rows that fit. Shows labels 1..min(fit, count)
// and sets the scroll bar.
int SetUpRows(QFrame* frame, std::vector<QLabel*>& rows, QScrollBar* bar, int32_t count, bool resetValue) {
    const int limit = frame->height() - rows[0]->y();
    while (int32_t(rows.size()) < count) {
        QLabel* last = rows.back();
        if (!(limit > last->y() + 2 * last->height())) break;
        auto* label = new QLabel(frame);
        label->setObjectName(
            QStringLiteral("%1(%2)").arg(frame == gCtl.f3dVPath ? "lblVPath" : "lblVFile").arg(rows.size()));
        label->setGeometry(last->x(), last->y() + last->height(), last->width(), last->height());
        label->setFont(rows[0]->font());
        label->setPalette(rows[0]->palette());
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TranslucentBackground);
        Watch(label);
        rows.push_back(label);
    }
    const int fit = int(rows.size());
    for (int i = 0; i < fit; ++i) rows[size_t(i)]->setVisible(i + 1 <= std::min<int32_t>(fit, count));
    if (count > fit) {
        bar->setRange(0, count - fit);
        bar->setSingleStep(1);
        bar->setPageStep(fit);
        if (bar->value() < 0 || bar->value() > count - fit) bar->setValue(0);
    } else {
        bar->hide();
        bar->setMinimum(0);
        if (resetValue) bar->setValue(0);
        bar->setMaximum(0);
    }
    return fit;
}

void PlaceMarker(QLabel* marker, QFrame* frame, QLabel* row) {
    const int left = gCtl.lblLinLogoVert ? gCtl.lblLinLogoVert->x() : frame->x();
    marker->move(left - marker->width() / 2 + 1, frame->y() + row->y() + row->height() / 2 - marker->height() / 2);
    marker->show();
    marker->raise();
}

}  // namespace

void AttachBrowser(const BrowserControls& controls, BrowserFrontend& window) {
    gCtl = controls;
    gAttached = true;
    gWindow = &window;
    for (QLabel* l : *gCtl.lblVPath) Watch(l);
    for (QLabel* l : *gCtl.lblVFile) Watch(l);
    Watch(gCtl.f3dVPath);
    Watch(gCtl.f3dVFile);
    Watch(gCtl.picRight);
    Watch(gCtl.lblLang);
    // The markers stand on the panel's line, outside the frames; they show only
    // beside a chosen row.
    for (auto [marker, frame] :
         {std::pair{gCtl.lblShpVPath, gCtl.f3dVPath}, std::pair{gCtl.lblShpVFile, gCtl.f3dVFile}}) {
        if (!marker) continue;
        if (marker->parentWidget() == frame) marker->setParent(gCtl.picRight);
        marker->hide();
    }
    QObject::connect(gCtl.vsbVPath, &QScrollBar::valueChanged, [] {
        gBrowserState.VPathHover = -1;
        ShowVPathRows();
    });
    QObject::connect(gCtl.vsbVFile, &QScrollBar::valueChanged, [] {
        gBrowserState.VFileHover = -1;
        ShowVFileRows();
    });
}

void DetachBrowser() {
    gCtl = BrowserControls{};
    gAttached = false;
    gWindow = &gAlone;
    gBrowserState = BrowserState{};
}

bool BrowserAttached() { return gAttached; }
const BrowserControls& Browser() { return gCtl; }

int VPathOffset() { return gAttached && gCtl.vsbVPath->isVisibleTo(gCtl.picRight) ? gCtl.vsbVPath->value() : 0; }
int VFileOffset() { return gAttached && gCtl.vsbVFile->isVisibleTo(gCtl.picRight) ? gCtl.vsbVFile->value() : 0; }

bool PicRightIsActive() {
    static const QStringList kStepWindows = {"frmFilter",  "frmTutUnit", "frmUnit",      "frmPrintCard", "frmPrintList",
                                             "frmAbfrage", "frmConnect", "frmCrossword", "frmMemory",    "frmTitle"};
    const QString active = GetActiveFormName();
    return active.isEmpty() || kStepWindows.contains(active);
}

void CreatePathList(bool blnProceedToMenuStep2) {
    if (blnProceedToMenuStep2) UpdateStatusLine();
    gListedFolder.clear();
    gBrowserState.VPathRightClick = 0;
    QStringList skipped;
    BuildFolderList(PublicVocRoot(), PrivateVocRoot(), true, &skipped);
    TellSkippedNames(skipped, true, PublicVocRoot() + QChar(0) + PrivateVocRoot());
    if (blnProceedToMenuStep2) {
        if (gFolderList.Count == 0) {
            CurrentVocFile().File.LangFolder.clear();
            GoStep(true, 2);
            return;
        }
        if (gFolderList.Count == 1) {
            const QString only = gFolderList.Names[1];
            CurrentVocFile().File.LangFolder = only;
            CurrentMainState().CurLangRec = only;
            UpdateStatusLine();
            CurrentVocFile().File.Folder = PublicVocRoot() + only + "/";
            GoStep(true, 2);
            return;
        }
        CurrentVocFile().File.LangFolder.clear();
    } else if (gFolderList.Count < 2) {
        return;
    }
    if (!gAttached) return;
    gBrowserState.VPathRows = SetUpRows(gCtl.f3dVPath, *gCtl.lblVPath, gCtl.vsbVPath, gFolderList.Count, false);
    if (blnProceedToMenuStep2) gCtl.vsbVPath->setVisible(gFolderList.Count > gBrowserState.VPathRows);
    gBrowserState.VPathHover = -1;
    if (blnProceedToMenuStep2) ShowVPathRows();
}

void ShowVPathRows() {
    if (!gAttached) return;
    const int offset = VPathOffset();
    for (int i = 0; i < gBrowserState.VPathRows; ++i) {
        QLabel* row = (*gCtl.lblVPath)[size_t(i)];
        const int32_t p = offset + i + 1;
        const QString name =
            p <= gFolderList.Count ? gFolderList.Names[size_t(gFolderList.Index[size_t(p)])] : QString();
        SetRowText(row, name, name);
    }
    gCtl.f3dVPath->show();
    ShowVPathMark();
}

void ShowVPathMark() {
    if (!gAttached) return;
    const int step = StepNow();
    if (step > 1 || !gCtl.f3dVPath->isVisible()) return;
    const QString active = GetActiveFormName();
    const bool hoverable = active.isEmpty() || active == "frmTitle";
    bool marked = false;
    for (int r = 0; r < gBrowserState.VPathRows; ++r) {
        QLabel* row = (*gCtl.lblVPath)[size_t(r)];
        ColorSlot slot = r == gBrowserState.VPathHover && hoverable ? clrPanelHover : clrPanelNotChosen;
        if (!CurrentVocFile().File.LangFolder.isEmpty() && RowText(row) == CurrentVocFile().File.LangFolder &&
            row->isVisible()) {
            slot = clrPanelChosen;
            PlaceMarker(gCtl.lblShpVPath, gCtl.f3dVPath, row);
            marked = true;
        }
        SetForeIfChanged(row, SchemeColor(slot));
    }
    if (!marked) gCtl.lblShpVPath->hide();
}

void CreateFileList(const QString& Folder) {
    // The due Tutoriums first: their names blink in the list.
    CheckTuts(CurrentTutorium().Statuses);
    if (gAttached && gCtl.lblLang) {
        const int top = gOneLangFolder ? gCtl.lblLang->y() : gCtl.lblLang->y() + 40;
        if (gCtl.f3dVFile->y() != top) {
            gCtl.f3dVFile->move(gCtl.f3dVFile->x(), top);
            FitVFileRows(false);
        }
    }
    gBrowserState.VFileRightClick = 0;
    QStringList skipped;
    BuildFileList(Folder, PublicVocRoot(), PrivateVocRoot(), &skipped);
    TellSkippedNames(skipped, false, PublicVocRoot() + QChar(0) + PrivateVocRoot() + QChar(0) + Folder);
    if (!gAttached) return;
    gBrowserState.VFileRows = SetUpRows(gCtl.f3dVFile, *gCtl.lblVFile, gCtl.vsbVFile, gFileListCount, true);
    if (gFileListCount > gBrowserState.VFileRows) gCtl.vsbVFile->show();
    gBrowserState.VFileHover = -1;
    ShowVFileRows();
}

void ShowVFileRows() {
    if (!gAttached) return;
    const int offset = VFileOffset();
    for (int i = 0; i < gBrowserState.VFileRows; ++i) {
        QLabel* row = (*gCtl.lblVFile)[size_t(i)];
        const int32_t p = offset + i + 1;
        if (p > gFileListCount) {
            row->setText(QString());
            row->setToolTip(QString());
            continue;
        }
        const FileListEntry& e = gFileList[size_t(gFileSortIdx[size_t(p)])];
        SetUnderline(row, false);
        SetRowText(
            row, e.Private ? QStringLiteral("*") + kNbsp + e.Name : e.Name,
            e.Name + " " +
                (e.Private ? QStringLiteral("(private Vokabeldatei)") : QStringLiteral("(öffentliche Vokabeldatei)")));
    }
    gCtl.f3dVFile->show();
    ShowVFileMark();
}

void ShowVFileMark() {
    if (!gAttached) return;
    if (!gCtl.f3dVFile->isVisible() || !gCtl.picRight->isVisible() || gFileListCount == 0) return;
    const int offset = VFileOffset();
    const bool active = PicRightIsActive();
    bool marked = false;
    for (int r = 0; r < gBrowserState.VFileRows; ++r) {
        QLabel* row = (*gCtl.lblVFile)[size_t(r)];
        ColorSlot slot = r == gBrowserState.VFileHover && active ? clrPanelHover : clrPanelNotChosen;
        if (!CurrentVocFile().File.Name.isEmpty() && r < gFileListCount && offset + r + 1 <= gFileListCount) {
            const FileListEntry& e = gFileList[size_t(gFileSortIdx[size_t(offset + r + 1)])];
            if (!e.Path.isEmpty() && e.Name == CurrentVocFile().File.Name &&
                (e.Private != 0) == CurrentVocFile().File.Private && e.Folder == CurrentVocFile().File.LangFolder) {
                slot = clrPanelChosen;
                PlaceMarker(gCtl.lblShpVFile, gCtl.f3dVFile, row);
                marked = true;
            }
        }
        SetForeIfChanged(row, SchemeColor(slot));
    }
    if (!marked) gCtl.lblShpVFile->hide();
}

void FitVFileRows(bool rebuild) {
    if (!gAttached) return;
    QFrame* frame = gCtl.f3dVFile;
    if (gCtl.imgLogo) frame->resize(frame->width(), std::max(0, gCtl.imgLogo->y() - frame->y() - 13));
    std::vector<QLabel*>& rows = *gCtl.lblVFile;
    int fit = int(rows.size());
    const int limit = frame->height() - rows[0]->y();
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows[size_t(i)]->y() + rows[size_t(i)]->height() > limit) {
            rows[size_t(i)]->hide();
            fit = std::min(fit, i);
        }
    }
    gBrowserState.VFileRows = fit;
    if (fit > 0)
        gCtl.vsbVFile->setGeometry(gCtl.vsbVFile->x(), frame->y() + rows[0]->y(), gCtl.vsbVFile->width(),
                                   std::max(0, frame->height() - rows[0]->y()));
    if (rebuild && gFileListCount > 0 && StepNow() > 1) CreateFileList(CurrentVocFile().File.LangFolder);
}

void lblLang_Click() {
    // A running training is asked to end first; the request "1" is then carried out
    // when it has ended.
    if (BrowserWindow().LeaveActiveWindow(QStringLiteral("1"))) return;
    if (!CurrentVocFile().File.Name.isEmpty()) CloseVocFile();
    CurrentVocFile().File = OpenFileRec{};
    GoStep(true, 1);
}

void lblVPath_MouseDown(int index, int button) {
    if (!gAttached || index < 0 || index >= int(gCtl.lblVPath->size())) return;
    const QString caption = RowText((*gCtl.lblVPath)[size_t(index)]);
    if (button == 1) {
        const QString active = GetActiveFormName();
        if (!(active.isEmpty() || active == "frmTitle") || caption.isEmpty()) return;
        CurrentMainState().CurLangRec = caption;
        UpdateStatusLine();
        CurrentVocFile().File.LangFolder = caption;
        CurrentVocFile().File.Folder = PublicVocRoot() + caption + "/";
        CurrentVocFile().File.Name.clear();
        GoStep(true, 2);
    } else if (button == 2) {
        gBrowserState.VPathRightClick = index;
        BrowserWindow().PopupBrowserMenu(false, false);
    }
}

void lblVFile_MouseDown(int index, int button) {
    const int32_t p = VFileOffset() + index + 1;
    if (p < 1 || p > gFileListCount) return;
    const int32_t n = gFileSortIdx[size_t(p)];
    if (button == 1) {
        if (PicRightIsActive()) BrowserWindow().OpenFileAt(n);
        return;
    }
    if (button != 2) return;
    gBrowserState.VFileRightClick = n;
    const FileListEntry& e = gFileList[size_t(n)];
    if (!e.Path.isEmpty()) {
        BrowserWindow().PopupBrowserMenu(true, e.Private != 0);
        return;
    }
    const QString title = GetPrgTitle(false, 0);
    MsgBox(QStringLiteral("Die rechte Maustaste ist auf diesem Feld ohne Funktion!") + "\n\n" +
               FormatMsg(QStringLiteral("Bitte klicken Sie mit der linken Maustaste auf '~1', wenn Sie einen "
                                        "neuen, persönlichen Wortschatz erstellen und eigene Vokabeln eingeben "
                                        "möchten."),
                         {e.Name}) +
               "\n\n" +
               FormatMsg(QStringLiteral("Erst, wenn Sie diesen Wortschatz tatsächlich erstellen lassen, legt der ~1 "
                                        "eine Vokabeldatei dafür an,"),
                         {title}) +
               " " +
               QStringLiteral("die Sie dann bei Bedarf mit der rechten Maustaste umbenennen, verschieben, kopieren "
                              "oder löschen können."),
           vbOKOnly);
    gBrowserState.VFileRightClick = 0;
}

void OpenVFile(const QString& path, const QString& langFolder, const QString& name, bool isPrivate) {
    // A second call while a file loads must not close the file being loaded, so
    // the loading flag is checked before anything is closed or rebuilt.
    if (gLoadingVFile) return;
    // A name from stored data (the recent files of the user file) is checked as a
    // typed one: what leads out of its vocabulary root is refused as missing.
    if (!path.isEmpty() && !IsInsideVocRoot(path, ForceSuffix(name, kVocExt), isPrivate)) {
        ShowOpenRefused(path + ForceSuffix(name, kVocExt), errFileNotFound);
        RemoveRecentFile(isPrivate, langFolder, ForceSuffix(name, kVocExt));
        return;
    }
    if (!CurrentVocFile().File.Name.isEmpty()) CloseVocFile();
    if (langFolder != CurrentVocFile().File.LangFolder) {
        CreateFileList(langFolder);
        CurrentVocFile().File.LangFolder = langFolder;
    }
    QString bare = name;
    if (bare.endsWith(kVocExt, Qt::CaseInsensitive)) bare.chop(kVocExt.size());
    CurrentMainState().CurLangRec = langFolder;
    CurrentMainState().StatusFile = bare;
    CurrentVocFile().Count = 0;
    UpdateStatusLine();
    if (gAttached && gCtl.f3dVPath->isVisible()) {
        gCtl.f3dVPath->hide();
        gCtl.vsbVPath->hide();
        gCtl.lblShpVPath->hide();
    }
    CurrentVocFile().File.Folder = path;
    CurrentVocFile().File.Private = isPrivate;
    if (path.isEmpty()) {
        BrowserWindow().NewPersonalFile();
        return;
    }
    gLoadingVFile = true;
    const bool loaded = LoadFile(path, bare + kVocExt, false);
    gLoadingVFile = false;
    if (!loaded || CurrentVocFile().File.Name.isEmpty()) {
        CurrentVocFile().File.Name.clear();
        CurrentVocFile().File.Private = false;
        CurrentMainState().StatusFile.clear();
        UpdateStatusLine();
        ShowVFileMark();
        RemoveRecentFile(isPrivate, langFolder, bare + kVocExt);
        // No file is open now: the main window shows the file list over its
        // background again, not the empty area of the file it was leaving.
        GoStep(false, 2);
        return;
    }
    AddRecentFile(CurrentVocFile().File.Private, CurrentVocFile().File.LangFolder,
                  CurrentVocFile().File.Name + kVocExt);
    ShowVFileMark();
    // A running Tutorium shows its lesson in step 3; saved lessons are offered
    // only when no Tutorium lesson is pending.
    constexpr int32_t kOptFiVal = 12001;
    bool offer = true;
    if (GetOptBool(Opt_FiTutRunning)) {
        SetOptInt(kOptFiVal, int16_t(GetOptInt(kOptFiVal) | 2));
        offer = CurrentSession().User.TrainingPath.isEmpty() || !FileExists(CurrentSession().User.TrainingPath + GetOptStr(Opt_FileId) + ".tut");
    } else {
        SetOptInt(kOptFiVal, int16_t(GetOptInt(kOptFiVal) & 1));
    }
    GoStep(false, 3);
    if (offer) BrowserWindow().OfferUnitContinue();
}

void ShowLangLabel() {
    if (!gAttached || !gCtl.lblLang) return;
    gCtl.lblLang->setText(CurrentMainState().CurLangRec);
    const bool show = !CurrentMainState().CurLangRec.isEmpty() && !gOneLangFolder;
    gCtl.lblLang->setVisible(show);
    if (gCtl.lblShpLang) gCtl.lblShpLang->setVisible(show);
}
