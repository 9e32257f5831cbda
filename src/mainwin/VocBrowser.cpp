// The browser's rows, marks, clicks and the opening of a file; see VocBrowser.h.
#include "mainwin/VocBrowser.h"
#include "core/hooks/MainState.h"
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
#include "render/styles/Styles.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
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
    explicit BrowserAlone(VocBrowser& browser) : b_(browser) {}
    int MenuStep() const override { return 0; }
    void SetMenuStep(bool, int) override {}
    void ShowMenu(int16_t, int16_t) override {}
    bool LeaveActiveWindow(const QString&) override { return false; }
    void CloseFile() override {
        CloseVocFile(b_.VocFile, b_.Sel);
        ClearFileRec(b_.VocFile);
    }
    void OpenFileAt(int32_t n) override {
        const FileList& files = b_.Lists.Files;
        if (n < 1 || n > files.Count) return;
        const FileListEntry& row = files.Entries[size_t(n)];
        OpenVFile(b_, row.Path, row.Folder, row.Name, row.Private != 0);
    }
    void NewPersonalFile() override {}
    void OfferUnitContinue() override {}
    void PopupBrowserMenu(bool, bool) override {}

private:
    VocBrowser& b_;
};

const QChar kNbsp(160);

QColor SchemeColor(ColorSlot slot) {
    const int32_t c = GetRgbColor(SchemeColors()[slot]);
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
void TellSkippedNames(QSet<QString>& told, const QStringList& skipped, bool folders, const QString& where) {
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

int StepNow(VocBrowser& b) { return b.Window().MenuStep(); }

void GoStep(VocBrowser& b, bool doEvents, int step) { b.Window().SetMenuStep(doEvents, step); }

// Mouse events of the rows, frames and the language label.
class BrowserEvents : public QObject {
public:
    explicit BrowserEvents(VocBrowser& browser) : b_(browser) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove) return false;
        auto* me = static_cast<QMouseEvent*>(event);
        const BrowserControls& ctl = b_.Controls();
        const QString name = watched->objectName();
        const int button = me->button() == Qt::RightButton ? 2 : me->button() == Qt::LeftButton ? 1 : 0;
        auto indexOf = [&](std::vector<QLabel*>* rows) {
            for (size_t i = 0; i < rows->size(); ++i)
                if ((*rows)[i] == watched) return int(i);
            return -1;
        };
        if (watched == ctl.lblLang) {
            if (type == QEvent::MouseButtonPress && button == 1) lblLang_Click(b_);
            return false;
        }
        if (int i = indexOf(ctl.lblVPath); i >= 0) {
            if (type == QEvent::MouseButtonPress) lblVPath_MouseDown(b_, i, button);
            else {
                b_.State.VPathHover = i;
                ShowVPathMark(b_);
            }
            // The move stays with the row: passed on, the panel would clear the hover again.
            return true;
        }
        if (int i = indexOf(ctl.lblVFile); i >= 0) {
            if (type == QEvent::MouseButtonPress) lblVFile_MouseDown(b_, i, button);
            else {
                b_.State.VFileHover = i;
                ShowVFileMark(b_);
            }
            return true;
        }
        if (type == QEvent::MouseMove && (watched == ctl.f3dVPath || watched == ctl.f3dVFile)) {
            const bool files = watched == ctl.f3dVFile;
            std::vector<QLabel*>& rows = files ? *ctl.lblVFile : *ctl.lblVPath;
            const int fit = files ? b_.State.VFileRows : b_.State.VPathRows;
            const int y = me->position().toPoint().y();
            int hover = -1;
            for (int i = 0; i < fit && i < int(rows.size()); ++i)
                if (rows[size_t(i)]->y() <= y && y <= rows[size_t(i)]->y() + rows[size_t(i)]->height()) {
                    hover = i;
                    break;
                }
            (files ? b_.State.VFileHover : b_.State.VPathHover) = hover;
            files ? ShowVFileMark(b_) : ShowVPathMark(b_);
            return true;
        } else if (type == QEvent::MouseMove && watched == ctl.picRight) {
            b_.State.VFileHover = b_.State.VPathHover = -1;
            ShowVFileMark(b_);
            ShowVPathMark(b_);
        }
        return false;
    }

private:
    VocBrowser& b_;
};

// Makes row labels while the list has more entries than labels and one more fits
// the frame; returns the number of rows that fit. Shows labels 1..min(fit, count)
// and sets the scroll bar.
int SetUpRows(VocBrowser& b, QFrame* frame, std::vector<QLabel*>& rows, QScrollBar* bar, int32_t count,
              bool resetValue) {
    const int limit = frame->height() - rows[0]->y();
    while (int32_t(rows.size()) < count) {
        QLabel* last = rows.back();
        if (!(limit > last->y() + 2 * last->height())) break;
        auto* label = new QLabel(frame);
        label->setObjectName(
            QStringLiteral("%1(%2)").arg(frame == b.Controls().f3dVPath ? "lblVPath" : "lblVFile").arg(rows.size()));
        label->setGeometry(last->x(), last->y() + last->height(), last->width(), last->height());
        label->setFont(rows[0]->font());
        label->setPalette(rows[0]->palette());
        label->setTextFormat(Qt::PlainText);
        label->setAttribute(Qt::WA_TranslucentBackground);
        b.Watch(label);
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

void PlaceMarker(const BrowserControls& ctl, QLabel* marker, QFrame* frame, QLabel* row) {
    const int left = ctl.lblLinLogoVert ? ctl.lblLinLogoVert->x() : frame->x();
    marker->move(left - marker->width() / 2 + 1, frame->y() + row->y() + row->height() / 2 - marker->height() / 2);
    marker->show();
    marker->raise();
}

}  // namespace

VocBrowser::VocBrowser(Session& session, OpenVocFile& file, MainState& main, TutCourse& tutorium, Selection& selection,
                       StyleTable& styles)
    : Sess(session), VocFile(file), Main(main), Tutorium(tutorium), Sel(selection), Styles(styles),
      AskSaveAs(ShowSaveAs), alone_(std::make_unique<BrowserAlone>(*this)), window_(alone_.get()),
      events_(std::make_unique<BrowserEvents>(*this)) {}

VocBrowser::~VocBrowser() = default;

void VocBrowser::Watch(QWidget* w) {
    if (!w) return;
    w->setMouseTracking(true);
    w->installEventFilter(events_.get());
}

void VocBrowser::Attach(const BrowserControls& controls, BrowserFrontend& window) {
    ctl_ = controls;
    attached_ = true;
    window_ = &window;
    const BrowserControls& ctl = ctl_;
    for (QLabel* l : *ctl.lblVPath) Watch(l);
    for (QLabel* l : *ctl.lblVFile) Watch(l);
    Watch(ctl.f3dVPath);
    Watch(ctl.f3dVFile);
    Watch(ctl.picRight);
    Watch(ctl.lblLang);
    // The markers stand on the panel's line, outside the frames; they show only
    // beside a chosen row.
    for (auto [marker, frame] : {std::pair{ctl.lblShpVPath, ctl.f3dVPath}, std::pair{ctl.lblShpVFile, ctl.f3dVFile}}) {
        if (!marker) continue;
        if (marker->parentWidget() == frame) marker->setParent(ctl.picRight);
        marker->hide();
    }
    // Connected with the browser's event object as context: they go with the browser.
    QObject::connect(ctl.vsbVPath, &QScrollBar::valueChanged, events_.get(), [this] {
        State.VPathHover = -1;
        ShowVPathRows(*this);
    });
    QObject::connect(ctl.vsbVFile, &QScrollBar::valueChanged, events_.get(), [this] {
        State.VFileHover = -1;
        ShowVFileRows(*this);
    });
}

void VocBrowser::Detach() {
    ctl_ = BrowserControls{};
    attached_ = false;
    window_ = alone_.get();
    State = BrowserState{};
}

int VPathOffset(const VocBrowser& b) {
    const BrowserControls& ctl = b.Controls();
    return b.Attached() && ctl.vsbVPath->isVisibleTo(ctl.picRight) ? ctl.vsbVPath->value() : 0;
}
int VFileOffset(const VocBrowser& b) {
    const BrowserControls& ctl = b.Controls();
    return b.Attached() && ctl.vsbVFile->isVisibleTo(ctl.picRight) ? ctl.vsbVFile->value() : 0;
}

bool PicRightIsActive() {
    static const QStringList kStepWindows = {"frmFilter",  "frmTutUnit", "frmUnit",      "frmPrintCard", "frmPrintList",
                                             "frmAbfrage", "frmConnect", "frmCrossword", "frmMemory",    "frmTitle"};
    const QString active = GetActiveFormName();
    return active.isEmpty() || kStepWindows.contains(active);
}

void CreatePathList(VocBrowser& b, bool blnProceedToMenuStep2) {
    const BrowserControls& ctl = b.Controls();
    if (blnProceedToMenuStep2) UpdateStatusLine();
    b.Lists.ListedFolder.clear();
    b.State.VPathRightClick = 0;
    QStringList skipped;
    BuildFolderList(b.Lists, PublicVocRoot(), PrivateVocRoot(b.Sess.User), true, &skipped);
    TellSkippedNames(b.ToldSkipped, skipped, true, PublicVocRoot() + QChar(0) + PrivateVocRoot(b.Sess.User));
    if (blnProceedToMenuStep2) {
        if (b.Lists.Folders.Count == 0) {
            b.VocFile.File.LangFolder.clear();
            GoStep(b, true, 2);
            return;
        }
        if (b.Lists.Folders.Count == 1) {
            const QString only = b.Lists.Folders.Names[1];
            b.VocFile.File.LangFolder = only;
            b.Main.CurLangRec = only;
            UpdateStatusLine();
            b.VocFile.File.Folder = PublicVocRoot() + only + "/";
            GoStep(b, true, 2);
            return;
        }
        b.VocFile.File.LangFolder.clear();
    } else if (b.Lists.Folders.Count < 2) {
        return;
    }
    if (!b.Attached()) return;
    b.State.VPathRows = SetUpRows(b, ctl.f3dVPath, *ctl.lblVPath, ctl.vsbVPath, b.Lists.Folders.Count, false);
    if (blnProceedToMenuStep2) ctl.vsbVPath->setVisible(b.Lists.Folders.Count > b.State.VPathRows);
    b.State.VPathHover = -1;
    if (blnProceedToMenuStep2) ShowVPathRows(b);
}

void ShowVPathRows(VocBrowser& b) {
    const BrowserControls& ctl = b.Controls();
    if (!b.Attached()) return;
    const int offset = VPathOffset(b);
    for (int i = 0; i < b.State.VPathRows; ++i) {
        QLabel* row = (*ctl.lblVPath)[size_t(i)];
        const int32_t p = offset + i + 1;
        const QString name =
            p <= b.Lists.Folders.Count ? b.Lists.Folders.Names[size_t(b.Lists.Folders.Index[size_t(p)])] : QString();
        SetRowText(row, name, name);
    }
    ctl.f3dVPath->show();
    ShowVPathMark(b);
}

void ShowVPathMark(VocBrowser& b) {
    const BrowserControls& ctl = b.Controls();
    if (!b.Attached()) return;
    const int step = StepNow(b);
    if (step > 1 || !ctl.f3dVPath->isVisible()) return;
    const QString active = GetActiveFormName();
    const bool hoverable = active.isEmpty() || active == "frmTitle";
    bool marked = false;
    for (int r = 0; r < b.State.VPathRows; ++r) {
        QLabel* row = (*ctl.lblVPath)[size_t(r)];
        ColorSlot slot = r == b.State.VPathHover && hoverable ? clrPanelHover : clrPanelNotChosen;
        if (!b.VocFile.File.LangFolder.isEmpty() && RowText(row) == b.VocFile.File.LangFolder && row->isVisible()) {
            slot = clrPanelChosen;
            PlaceMarker(ctl, ctl.lblShpVPath, ctl.f3dVPath, row);
            marked = true;
        }
        SetForeIfChanged(row, SchemeColor(slot));
    }
    if (!marked) ctl.lblShpVPath->hide();
}

void CreateFileList(VocBrowser& b, const QString& Folder) {
    const BrowserControls& ctl = b.Controls();
    // The due Tutoriums first: their names blink in the list.
    CheckTuts(b.Tutorium.Statuses, b.Sess.User, b.VocFile.Opts());
    if (b.Attached() && ctl.lblLang) {
        const int top = b.Lists.OneLangFolder ? ctl.lblLang->y() : ctl.lblLang->y() + 40;
        if (ctl.f3dVFile->y() != top) {
            ctl.f3dVFile->move(ctl.f3dVFile->x(), top);
            FitVFileRows(b, false);
        }
    }
    b.State.VFileRightClick = 0;
    QStringList skipped;
    BuildFileList(b.Lists, Folder, PublicVocRoot(), PrivateVocRoot(b.Sess.User), &skipped);
    TellSkippedNames(b.ToldSkipped, skipped, false,
                     PublicVocRoot() + QChar(0) + PrivateVocRoot(b.Sess.User) + QChar(0) + Folder);
    if (!b.Attached()) return;
    b.State.VFileRows = SetUpRows(b, ctl.f3dVFile, *ctl.lblVFile, ctl.vsbVFile, b.Lists.Files.Count, true);
    if (b.Lists.Files.Count > b.State.VFileRows) ctl.vsbVFile->show();
    b.State.VFileHover = -1;
    ShowVFileRows(b);
}

void ShowVFileRows(VocBrowser& b) {
    const BrowserControls& ctl = b.Controls();
    if (!b.Attached()) return;
    const int offset = VFileOffset(b);
    for (int i = 0; i < b.State.VFileRows; ++i) {
        QLabel* row = (*ctl.lblVFile)[size_t(i)];
        const int32_t p = offset + i + 1;
        if (p > b.Lists.Files.Count) {
            row->setText(QString());
            row->setToolTip(QString());
            continue;
        }
        const FileListEntry& e = b.Lists.Files.Entries[size_t(b.Lists.Files.SortIdx[size_t(p)])];
        SetUnderline(row, false);
        SetRowText(
            row, e.Private ? QStringLiteral("*") + kNbsp + e.Name : e.Name,
            e.Name + " " +
                (e.Private ? QStringLiteral("(private Vokabeldatei)") : QStringLiteral("(öffentliche Vokabeldatei)")));
    }
    ctl.f3dVFile->show();
    ShowVFileMark(b);
}

void ShowVFileMark(VocBrowser& b) {
    const BrowserControls& ctl = b.Controls();
    if (!b.Attached()) return;
    if (!ctl.f3dVFile->isVisible() || !ctl.picRight->isVisible() || b.Lists.Files.Count == 0) return;
    const int offset = VFileOffset(b);
    const bool active = PicRightIsActive();
    bool marked = false;
    for (int r = 0; r < b.State.VFileRows; ++r) {
        QLabel* row = (*ctl.lblVFile)[size_t(r)];
        ColorSlot slot = r == b.State.VFileHover && active ? clrPanelHover : clrPanelNotChosen;
        if (!b.VocFile.File.Name.isEmpty() && r < b.Lists.Files.Count && offset + r + 1 <= b.Lists.Files.Count) {
            const FileListEntry& e = b.Lists.Files.Entries[size_t(b.Lists.Files.SortIdx[size_t(offset + r + 1)])];
            if (!e.Path.isEmpty() && e.Name == b.VocFile.File.Name && (e.Private != 0) == b.VocFile.File.Private &&
                e.Folder == b.VocFile.File.LangFolder) {
                slot = clrPanelChosen;
                PlaceMarker(ctl, ctl.lblShpVFile, ctl.f3dVFile, row);
                marked = true;
            }
        }
        SetForeIfChanged(row, SchemeColor(slot));
    }
    if (!marked) ctl.lblShpVFile->hide();
}

void FitVFileRows(VocBrowser& b, bool rebuild) {
    const BrowserControls& ctl = b.Controls();
    if (!b.Attached()) return;
    QFrame* frame = ctl.f3dVFile;
    if (ctl.imgLogo) frame->resize(frame->width(), std::max(0, ctl.imgLogo->y() - frame->y() - 13));
    std::vector<QLabel*>& rows = *ctl.lblVFile;
    int fit = int(rows.size());
    const int limit = frame->height() - rows[0]->y();
    for (int i = 0; i < int(rows.size()); ++i) {
        if (rows[size_t(i)]->y() + rows[size_t(i)]->height() > limit) {
            rows[size_t(i)]->hide();
            fit = std::min(fit, i);
        }
    }
    b.State.VFileRows = fit;
    if (fit > 0)
        ctl.vsbVFile->setGeometry(ctl.vsbVFile->x(), frame->y() + rows[0]->y(), ctl.vsbVFile->width(),
                                  std::max(0, frame->height() - rows[0]->y()));
    if (rebuild && b.Lists.Files.Count > 0 && StepNow(b) > 1) CreateFileList(b, b.VocFile.File.LangFolder);
}

void lblLang_Click(VocBrowser& b) {
    // A running training is asked to end first; the request "1" is then carried out
    // when it has ended.
    if (b.Window().LeaveActiveWindow(QStringLiteral("1"))) return;
    if (!b.VocFile.File.Name.isEmpty()) CloseVocFile(b.VocFile, b.Sel);
    b.VocFile.File = OpenFileRec{};
    GoStep(b, true, 1);
}

void lblVPath_MouseDown(VocBrowser& b, int index, int button) {
    const BrowserControls& ctl = b.Controls();
    if (!b.Attached() || index < 0 || index >= int(ctl.lblVPath->size())) return;
    const QString caption = RowText((*ctl.lblVPath)[size_t(index)]);
    if (button == 1) {
        const QString active = GetActiveFormName();
        if (!(active.isEmpty() || active == "frmTitle") || caption.isEmpty()) return;
        b.Main.CurLangRec = caption;
        UpdateStatusLine();
        b.VocFile.File.LangFolder = caption;
        b.VocFile.File.Folder = PublicVocRoot() + caption + "/";
        b.VocFile.File.Name.clear();
        GoStep(b, true, 2);
    } else if (button == 2) {
        b.State.VPathRightClick = index;
        b.Window().PopupBrowserMenu(false, false);
    }
}

void lblVFile_MouseDown(VocBrowser& b, int index, int button) {
    const int32_t p = VFileOffset(b) + index + 1;
    if (p < 1 || p > b.Lists.Files.Count) return;
    const int32_t n = b.Lists.Files.SortIdx[size_t(p)];
    if (button == 1) {
        if (PicRightIsActive()) b.Window().OpenFileAt(n);
        return;
    }
    if (button != 2) return;
    b.State.VFileRightClick = n;
    const FileListEntry& e = b.Lists.Files.Entries[size_t(n)];
    if (!e.Path.isEmpty()) {
        b.Window().PopupBrowserMenu(true, e.Private != 0);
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
    b.State.VFileRightClick = 0;
}

void OpenVFile(VocBrowser& b, const QString& path, const QString& langFolder, const QString& name, bool isPrivate) {
    const BrowserControls& ctl = b.Controls();
    // A second call while a file loads must not close the file being loaded, so
    // the loading flag is checked before anything is closed or rebuilt.
    if (b.Loading) return;
    // A name from stored data (the recent files of the user file) is checked as a
    // typed one: what leads out of its vocabulary root is refused as missing.
    if (!path.isEmpty() && !IsInsideVocRoot(b.Sess.User, path, ForceSuffix(name, kVocExt), isPrivate)) {
        ShowOpenRefused(path + ForceSuffix(name, kVocExt), errFileNotFound);
        RemoveRecentFile(b.Sess.User, isPrivate, langFolder, ForceSuffix(name, kVocExt));
        return;
    }
    if (!b.VocFile.File.Name.isEmpty()) CloseVocFile(b.VocFile, b.Sel);
    if (langFolder != b.VocFile.File.LangFolder) {
        CreateFileList(b, langFolder);
        b.VocFile.File.LangFolder = langFolder;
    }
    QString bare = name;
    if (bare.endsWith(kVocExt, Qt::CaseInsensitive)) bare.chop(kVocExt.size());
    b.Main.CurLangRec = langFolder;
    b.Main.StatusFile = bare;
    b.VocFile.Count = 0;
    UpdateStatusLine();
    if (b.Attached() && ctl.f3dVPath->isVisible()) {
        ctl.f3dVPath->hide();
        ctl.vsbVPath->hide();
        ctl.lblShpVPath->hide();
    }
    b.VocFile.File.Folder = path;
    b.VocFile.File.Private = isPrivate;
    if (path.isEmpty()) {
        b.Window().NewPersonalFile();
        return;
    }
    b.Loading = true;
    const bool loaded = LoadFile(path, bare + kVocExt, false, b.VocFile, b.Sess, b.Sel, b.Styles);
    b.Loading = false;
    if (!loaded || b.VocFile.File.Name.isEmpty()) {
        b.VocFile.File.Name.clear();
        b.VocFile.File.Private = false;
        b.Main.StatusFile.clear();
        UpdateStatusLine();
        ShowVFileMark(b);
        RemoveRecentFile(b.Sess.User, isPrivate, langFolder, bare + kVocExt);
        // No file is open now: the main window shows the file list over its
        // background again, not the empty area of the file it was leaving.
        GoStep(b, false, 2);
        return;
    }
    AddRecentFile(b.Sess.User, b.VocFile.File.Private, b.VocFile.File.LangFolder, b.VocFile.File.Name + kVocExt);
    ShowVFileMark(b);
    // A running Tutorium shows its lesson in step 3; saved lessons are offered
    // only when no Tutorium lesson is pending.
    constexpr int32_t kOptFiVal = 12001;
    OptTable& fileOpts = b.VocFile.Opts();
    bool offer = true;
    if (fileOpts.Bool(Opt_FiTutRunning)) {
        fileOpts.SetInt(kOptFiVal, int16_t(fileOpts.Int(kOptFiVal) | 2));
        offer = b.Sess.User.TrainingPath.isEmpty() ||
                !FileExists(b.Sess.User.TrainingPath + fileOpts.Str(Opt_FileId) + ".tut");
    } else {
        fileOpts.SetInt(kOptFiVal, int16_t(fileOpts.Int(kOptFiVal) & 1));
    }
    GoStep(b, false, 3);
    if (offer) b.Window().OfferUnitContinue();
}

void ShowLangLabel(VocBrowser& b) {
    const BrowserControls& ctl = b.Controls();
    if (!b.Attached() || !ctl.lblLang) return;
    ctl.lblLang->setText(b.Main.CurLangRec);
    const bool show = !b.Main.CurLangRec.isEmpty() && !b.Lists.OneLangFolder;
    ctl.lblLang->setVisible(show);
    if (ctl.lblShpLang) ctl.lblShpLang->setVisible(show);
}
