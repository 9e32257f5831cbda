// The media dialog: its controls, the activation for an entry part, the drive,
// folder and file lists, showing a kind's file, restore, OK and cancel, and the
// stored options. Recording and cutting are in frmMediaAudio.cpp, the format bar
// in frmMediaText.cpp, the voice-recording list in frmMediaWavFind.cpp.
#include "media/medlink/frmMedia.h"

#include "core/files/PathHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/WheelFocus.h"
#include "core/settings/ProgramData.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "platform/Dialogs.h"
#include "platform/DriveList.h"
#include "platform/FolderList.h"
#include "platform/FsPath.h"
#include "platform/ImageFile.h"
#include "platform/PictureBox.h"
#include "platform/RegularFile.h"
#include "platform/media/MMControl.h"
#include "platform/richtext/RichTextBox.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const char* const kTabCaptions[5] = {"A&udio", "&Bild", "&Video", "&Text", "&Phonetik"};
const char* const kKindWord[4] = {"Audio", "Bild", "Video", "Text"};
const char* const kCopyCaption[4] = {"Sound &speichern als", "Bild &speichern als", "Video &speichern als",
                                     "Text &speichern als"};

QString FileNameOf(const QString& path) {
    return path.mid(std::max(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
}
QString ExtOf(const QString& name) {
    const QString file = FileNameOf(name);
    const qsizetype dot = file.lastIndexOf('.');
    return dot < 0 ? QString() : file.mid(dot + 1);
}
}  // namespace

frmMedia& frmMedia::Default() {
    return DefaultWindow<frmMedia>(&frmMedia::Form_Load);
}

bool frmMedia::Exists() { return WindowExists<frmMedia>(); }

frmMedia::~frmMedia() {
    ForgetWindow(this);
}

frmMedia::frmMedia(const UserRec& user, OptTable& userOpts, OpenVocFile& file, StyleTable& styles, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), user_(user), styles_(styles),
      userOpts_(userOpts), file_(file) {
    setObjectName("frmMedia");
    setWindowTitle(QStringLiteral("Vokabelteil mit Media-Dateien verknüpfen"));
    setWindowModality(Qt::ApplicationModal);
    auto* top = new QHBoxLayout(this);
    tabMedia = new QTabWidget(this);
    tabMedia->setObjectName("tabMedia");
    tabMedia->addTab(BuildAudioTab(), LocText(QString::fromUtf8(kTabCaptions[0])));
    tabMedia->addTab(BuildPictureTab(), LocText(QString::fromUtf8(kTabCaptions[1])));
    tabMedia->addTab(BuildVideoTab(), LocText(QString::fromUtf8(kTabCaptions[2])));
    tabMedia->addTab(BuildTextTab(), LocText(QString::fromUtf8(kTabCaptions[3])));
    tabMedia->addTab(new QWidget(tabMedia), LocText(QString::fromUtf8(kTabCaptions[4])));
    // The pages scroll when the screen is lower than they are: the lists and the
    // buttons beside them stay in view.
    scrMedia = new QScrollArea(this);
    scrMedia->setObjectName("scrMedia");
    scrMedia->setFrameShape(QFrame::NoFrame);
    scrMedia->setWidgetResizable(true);
    scrMedia->setWidget(tabMedia);
    WheelOnlyWhenFocused(scrMedia);
    top->addWidget(scrMedia, 1);
    auto* side = new QWidget(this);
    side->setFixedWidth(230);
    BuildSharedLists(side);
    top->addWidget(side);
    connect(tabMedia, &QTabWidget::currentChanged, this, [this] { tabMedia_Click(); });
}

QGroupBox* frmMedia::BuildOptFrame(int k, QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QStringLiteral("f3dOpt_%1").arg(k));
    auto* grid = new QGridLayout(frame);
    optReplace[k] = new QRadioButton(frame);
    optCopy[k] = new QRadioButton(LocText(QString::fromUtf8(kCopyCaption[k])), frame);
    optRef[k] = new QRadioButton(
        LocText(QStringLiteral("Auf die &externe %1-Datei verweisen").arg(QString::fromLatin1(kKindWord[k]))), frame);
    txtReplace[k] = new QLineEdit(frame);
    txtReplace[k]->setReadOnly(true);
    txtFilName[k] = new QLineEdit(frame);
    txtPath[k] = new QLineEdit(frame);
    txtRef[k] = new QLineEdit(frame);
    txtRef[k]->setReadOnly(true);
    const QString n = QString::number(k);
    optReplace[k]->setObjectName("optReplace_" + n);
    optCopy[k]->setObjectName("optCopy_" + n);
    optRef[k]->setObjectName("optRef_" + n);
    txtReplace[k]->setObjectName("txtReplace_" + n);
    txtFilName[k]->setObjectName("txtFilName_" + n);
    txtPath[k]->setObjectName("txtPath_" + n);
    txtRef[k]->setObjectName("txtRef_" + n);
    grid->addWidget(optReplace[k], 0, 0);
    grid->addWidget(txtReplace[k], 0, 1, 1, 3);
    grid->addWidget(optCopy[k], 1, 0);
    grid->addWidget(txtFilName[k], 1, 1);
    auto* in = new QLabel(LocText(QStringLiteral("&in")), frame);
    in->setObjectName("lblIn_" + QString::number(k));
    in->setBuddy(txtPath[k]);
    grid->addWidget(in, 1, 2);
    grid->addWidget(txtPath[k], 1, 3);
    grid->addWidget(optRef[k], 2, 0);
    grid->addWidget(txtRef[k], 2, 1, 1, 3);
    txtFilName[k]->installEventFilter(this);
    txtPath[k]->installEventFilter(this);
    f3dOpt[k] = frame;
    return frame;
}

QWidget* frmMedia::BuildPictureTab() {
    auto* page = new QWidget(tabMedia);
    auto* v = new QVBoxLayout(page);
    f3dPic = new QFrame(page);
    f3dPic->setObjectName("f3dPic");
    f3dPic->setFrameShape(QFrame::Box);
    f3dPic->setMinimumSize(360, 260);
    imgDisplay = new QLabel(f3dPic);
    imgDisplay->setObjectName("imgDisplay");
    imgDisplay->setScaledContents(true);
    imgDisplay->hide();
    v->addWidget(f3dPic, 1);
    v->addWidget(BuildOptFrame(1, page));
    return page;
}

QWidget* frmMedia::BuildVideoTab() {
    auto* page = new QWidget(tabMedia);
    auto* v = new QVBoxLayout(page);
    picVideo = new QWidget(page);
    picVideo->setObjectName("picVideo");
    picVideo->setMinimumSize(360, 260);
    picVideo->setAutoFillBackground(true);
    v->addWidget(picVideo, 1);
    v->addWidget(BuildOptFrame(2, page));
    return page;
}

void frmMedia::BuildSharedLists(QWidget* side) {
    auto* v = new QVBoxLayout(side);
    imgHint = new QLabel(side);
    imgHint->setObjectName("imgHint");
    imgHint->installEventFilter(this);
    v->addWidget(imgHint, 0, Qt::AlignRight);
    drvMed = new DriveList(side);
    drvMed->setObjectName("drvMed");
    dirMed = new FolderList(side);
    dirMed->setObjectName("dirMed");
    filMed = new QListWidget(side);
    filMed->setObjectName("filMed");
    cboPattern = new QComboBox(side);
    cboPattern->setObjectName("cboPattern");
    v->addWidget(drvMed);
    v->addWidget(dirMed, 1);
    v->addWidget(filMed, 1);
    v->addWidget(cboPattern);
    cmdRestore = new QPushButton(LocText(QStringLiteral("Alte Datei wiederherstellen")), side);
    cmdRestore->setObjectName("cmdRestore");
    cmdOK = new QPushButton(LocText(QStringLiteral("&OK")), side);
    cmdOK->setObjectName("cmdOK");
    cmdCancel = new QPushButton(LocText(QStringLiteral("&Abbrechen")), side);
    cmdCancel->setObjectName("cmdCancel");
    v->addWidget(cmdRestore);
    v->addWidget(cmdOK);
    v->addWidget(cmdCancel);
    connect(drvMed, &DriveList::Change, this, &frmMedia::drvMed_Change);
    connect(dirMed, &FolderList::Change, this, &frmMedia::dirMed_Change);
    connect(filMed, &QListWidget::itemClicked, this, [this] { filMed_Click(); });
    connect(cboPattern, qOverload<int>(&QComboBox::activated), this, [this] { cboPattern_Click(); });
    connect(cmdRestore, &QPushButton::clicked, this, &frmMedia::cmdRestore_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmMedia::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmMedia::cmdCancel_Click);
}

void frmMedia::Form_Load() {
    LocForm(this);
    // Centred at the size its layout asks for, within the screen's free area.
    if (const QScreen* s = screen()) {
        const QSize pages = tabMedia->sizeHint();
        const QSize room = s->availableGeometry().size() - QSize(230 + 60, 80);  // side column, frame, title
        QSize fit = pages.boundedTo(room);
        if (fit.height() < pages.height()) fit.rwidth() += scrMedia->verticalScrollBar()->sizeHint().width();
        if (fit.width() < pages.width()) fit.rheight() += scrMedia->horizontalScrollBar()->sizeHint().height();
        scrMedia->setMinimumSize(fit.boundedTo(room));
    }
    adjustSize();
    if (const QScreen* s = screen()) resize(size().boundedTo(s->availableGeometry().size()));
    if (MainWindow()) CenterOnMain(this);
    if (const QScreen* s = screen()) {
        const QRect room = s->availableGeometry();
        move(std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - frameGeometry().width())),
             std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - frameGeometry().height())));
    }
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
    for (const QString& item :
         LocText(QStringLiteral("Alle Dateien (*.*)#Alle Media-Dateien#Dieser Media-Typ")).split('#'))
        cboPattern->addItem(item);
    cboPattern->setCurrentIndex(2);
    LoadWavList(Program().Paths.Cfg + QStringLiteral("WavList.dat"));
    tabMedia->setTabVisible(4, false);
}

void frmMedia::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmMedia::Form_Activate() {
    if (gSkipActivate || activating_) return;
    activating_ = true;
    ForgetTrustedMedPaths();
    // The style list of the format bar follows the styles of the open file.
    {
        ++suppress_;
        cboStyle->clear();
        const StyleTable& styles = styles_;
        for (int32_t s = 1; s < styles.Add1 && s <= styles.Count; ++s)
            cboStyle->addItem(LocBuiltinName(styles.Styles[size_t(s)].StyleName, 3));
        --suppress_;
    }
    LoadMediaOpt();
    {
        RichTextBox scratch;
        scratch.setTextRTF(link_.PartRtf);
        txtWavFind->setText(scratch.Text());
    }
    for (int k = 0; k < 4; ++k) {
        optRef[k]->hide();
        txtRef[k]->hide();
        overwrite_[size_t(k)] = false;
        if (!link_.Old[size_t(k)].isEmpty()) {
            ShowReplaceOpt(k, false);
            optReplace[k]->setChecked(true);
        } else {
            for (QRadioButton* b : {optReplace[k], optCopy[k], optRef[k]}) b->setAutoExclusive(false);
            for (QRadioButton* b : {optReplace[k], optCopy[k], optRef[k]}) b->setChecked(false);
            for (QRadioButton* b : {optReplace[k], optCopy[k], optRef[k]}) b->setAutoExclusive(true);
            optReplace[k]->hide();
            txtReplace[k]->hide();
            txtReplace[k]->clear();
        }
        txtFilName[k]->setText(link_.BaseName + "*");
        txtPath[k]->setText(MedFilePath(file_, user_.MediaPath, QString(), k) + link_.BaseName.left(4));
        txtPath[k]->setCursorPosition(int(txtPath[k]->text().size()));
        link_.ExtFile[size_t(k)].clear();
        txtRef[k]->clear();
    }
    link_.New = link_.Old;
    textTyped_ = false;
    textLoadedFrom_.clear();
    for (int k = 0; k < 4; ++k) DisplayMed(link_.New[size_t(k)], k, false);
    textTyped_ = false;  // what the activation put into the text box is no edit
    const int start = std::clamp<int>(link_.StartKind, 0, 4);
    if (tabMedia->currentIndex() != start) tabMedia->setCurrentIndex(start);
    else tabMedia_Click();
    drvMed->Refresh();
    dirMed->Refresh();
    cboPattern_Click();
    SetFocusSafe(dirMed);
    activating_ = false;
    SetDlgHelpTopic(this);
}

void frmMedia::tabMedia_Click() {
    CurKind = tabMedia->currentIndex();
    const int k = CurKind;
    if (k == 4) {
        cmdRestore->setVisible(!link_.Old[4].isEmpty());
        return;
    }
    if (cboPattern->currentIndex() == 2) cboPattern_Click();
    if (!link_.BrowseFolder[size_t(k)].isEmpty()) {
        listsMovedByDialog_ = true;
        SetDriveOfPath(drvMed, link_.BrowseFolder[size_t(k)]);
        SetDirPath(dirMed, link_.BrowseFolder[size_t(k)]);
        listsMovedByDialog_ = false;
    }
    cmdRestore->setVisible(!link_.Old[size_t(k)].isEmpty() && link_.Old[size_t(k)] != link_.New[size_t(k)]);
}

void frmMedia::drvMed_Change() {
    if (suppress_ > 0) return;
    SetDirPath(dirMed, drvMed->Drive());
}

void frmMedia::dirMed_Change() {
    cboPattern_Click();
    const QString folder = dirMed->Path();
    if (CurKind == 0 && !listsMovedByDialog_) {
        if (WavLangFolders.isEmpty()) WavLangFolders << QString();
        WavLangFolders[0] = folder;
    }
    if (CurKind != 4) link_.BrowseFolder[size_t(CurKind)] = folder;
}

void frmMedia::cboPattern_Click() {
    QString pattern;
    switch (cboPattern->currentIndex()) {
        case 0: pattern = QStringLiteral("*.*"); break;
        case 1: pattern = MedKindPattern(-1); break;
        case 2: pattern = MedKindPattern(std::min(CurKind, 3)); break;
        default: return;
    }
    const QString keep = filMed->currentItem() ? filMed->currentItem()->text() : QString();
    filMed->clear();
    const QDir dir(ToFsPath(dirMed->Path()));
    QStringList filters;
    for (const QString& p : pattern.split(';')) filters << p;
    QStringList files = dir.entryList(filters, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    filMed->addItems(files);
    for (int i = 0; i < filMed->count(); ++i)
        if (filMed->item(i)->text() == keep) filMed->setCurrentRow(i);
}

void frmMedia::filMed_Click() {
    const int k = CurKind;
    if (k == 4 || !filMed->currentItem()) return;
    const QString name = filMed->currentItem()->text();
    const QString e = ExtOf(name);
    if (!MedExtAllowed(k, e)) {
        MsgBox(MedKindMessage(k), vbExclamation);
        return;
    }
    const QString full = JoinPath(dirMed->Path(), name);
    TrustMedPath(full);
    link_.ExtFile[size_t(k)] = full;
    link_.New[size_t(k)] = full;
    ShowRefOpt(k);
    const QString folder = MedKindFolder(file_, user_.MediaPath, k);
    const QString oldFull =
        link_.Old[size_t(k)].isEmpty() ? QString() : MedFilePath(file_, user_.MediaPath, link_.Old[size_t(k)], k);
    if (!oldFull.isEmpty() && PathInsideFolder(oldFull, folder) && ExtOf(oldFull).toLower() == e.toLower()) {
        ShowReplaceOpt(k, true);
    } else if (!optRef[k]->isChecked() && !optCopy[k]->isChecked()) {
        optCopy[k]->setChecked(true);
    }
    // A file outside the kind's folder cannot be referred to: the player follows
    // no link out of it.
    if (!PathInsideFolder(full, folder)) {
        optRef[k]->hide();
        txtRef[k]->hide();
        if (optRef[k]->isChecked()) optCopy[k]->setChecked(true);
    }
    const QString proposal = txtFilName[k]->text();
    txtFilName[k]->setText(proposal.left(proposal.indexOf('.') < 0 ? proposal.size() : proposal.indexOf('.')) + "." +
                           e);
    if (!link_.Old[size_t(k)].isEmpty()) cmdRestore->show();
    DisplayMed(full, k, true);
}

void frmMedia::ShowReplaceOpt(int kind, bool overwrite) {
    if (kind < 0 || kind > 3) return;
    optReplace[kind]->show();
    txtReplace[kind]->show();
    overwrite_[size_t(kind)] = overwrite;
    const QString caption =
        overwrite ? LocText(QStringLiteral("Überschreiben"))
                  : LocText(QStringLiteral("Bis&herige %1-Datei").arg(QString::fromLatin1(kKindWord[kind])));
    optReplace[kind]->setText(caption + ":");
    txtReplace[kind]->setText(MedFilePath(file_, user_.MediaPath, link_.Old[size_t(kind)], kind));
    txtReplace[kind]->setCursorPosition(int(txtReplace[kind]->text().size()));
}

void frmMedia::ShowRefOpt(int kind) {
    if (kind < 0 || kind > 3) return;
    optRef[kind]->show();
    txtRef[kind]->show();
    txtRef[kind]->setText(MedFilePath(file_, user_.MediaPath, link_.ExtFile[size_t(kind)], kind));
    txtRef[kind]->setCursorPosition(int(txtRef[kind]->text().size()));
}

void frmMedia::DisplayMed(const QString& path, int k, bool play) {
    if (k < 0 || k > 3) return;
    const QString full = path.isEmpty() ? QString() : MedFilePath(file_, user_.MediaPath, path, k);
    const bool exists = !FileNameOf(path).isEmpty() && !full.isEmpty() && FileExists(full);
    if (!exists) {
        switch (k) {
            case 0: ClearAudio(); break;
            case 1: imgDisplay->hide(); break;
            case 2: picVideo->update(); break;
            default:
                rtfInput->clear();
                textLoadedFrom_.clear();
                break;
        }
        return;
    }
    if (k == 0) {
        if (play && chkSoundFromFil->isChecked()) PlayAudio(full);
        DrawOscillationInto(full);
        return;
    }
    if (k == 1) {
        imgDisplay->hide();
        const QImage image = ReadImageFile(ToFsPath(full));
        if (image.isNull()) return;
        const double fw = f3dPic->width(), fh = f3dPic->height();
        double w = image.width(), h = image.height();
        const double rw = fw / w, rh = fh / h;
        const bool stretch = userOpts_.Bool(71031);
        if (rw >= rh) {
            if (rh < 1 || stretch) {
                w = rh * w;
                h = fh;
            }
        } else if (rw < 1 || stretch) {
            h = rw * h;
            w = fw;
        }
        imgDisplay->setPixmap(QPixmap::fromImage(image));
        imgDisplay->setGeometry(int((fw - w) / 2), int((fh - h) / 2), int(w), int(h));
        imgDisplay->show();
        return;
    }
    if (k == 2) {
        if (!play || !frmTest::Exists()) return;
        MMControl& dev = *frmTest::Default().mmcMed;
        try {
            dev.Command("close");
            dev.hWndDisplay = picVideo;
            dev.Wait = true;
            dev.Shareable = false;
            dev.DeviceType = QStringLiteral("AviVideo");
            dev.FileName = full;
            dev.Command("open");
            dev.Notify = true;
            dev.Wait = false;
            dev.Command("play");
            while (dev.Mode() == kMciModePlay && isVisible())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        } catch (...) {
            // A sound that cannot be played is skipped; the dialog's choice is unchanged.
            try {
                dev.Command("Close");
            } catch (...) {
                // Closing a device that already failed: nothing is open that could be lost.
            }
        }
        return;
    }
    // Text: only a regular file within the text bound, RTF through the reader.
    const QString ext = ExtOf(full);
    FileRefusal why = FileRefusal::None;
    if (!IsReadableRegularFile(ToFsPath(full))) return;
    QByteArray probe;
    if (!ReadRegularFile(ToFsPath(full), kMaxTextFileSize, probe, &why)) return;
    const bool plain = ext.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
    const bool rich = ext.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0;
    if (!plain && !rich) return;
    ++suppress_;
    if (plain) {
        rtfInput->clear();
        rtfInput->setSelAlignment(0);
        if (cboStyle->count() > 0) {
            cboStyle->setCurrentIndex(0);
            --suppress_;
            cboStyle_Click();
            ++suppress_;
        }
        rtfInput->LoadFile(full, 1);
    } else {
        rtfInput->LoadFile(full, 0);
    }
    --suppress_;
    textLoadedFrom_ = full;
    textTyped_ = false;
}

void frmMedia::cmdRestore_Click() {
    const int k = CurKind;
    if (k != 4 && link_.Old[size_t(k)].isEmpty()) {
        MsgBox(LocText(QStringLiteral("Alte Datei konnte nicht wiederhergestellt werden!")), vbExclamation);
        return;
    }
    link_.New[size_t(k)] = link_.Old[size_t(k)];
    DisplayMed(link_.New[size_t(k)], k, false);
    if (k != 4) {
        ShowReplaceOpt(k, false);
        optReplace[k]->setChecked(true);
    }
}

void frmMedia::cmdOK_Click() {
    if (frmTest::Exists()) {
        try {
            frmTest::Default().mmcMed->Command("close");
        } catch (...) {
            // Closing a device that is not open: nothing is lost.
        }
    }
    // The text first: text that cannot be saved keeps the dialog open with the text
    // in its box, before any file of another kind is touched.
    for (const int k : {3, 0, 1, 2, 4}) {
        MedTakeOver t;
        t.kind = k;
        if (k < 4) {
            t.choice = !optReplace[k]->isHidden() && optReplace[k]->isChecked() ? MedChoice::Keep
                       : optCopy[k]->isChecked()                                ? MedChoice::Copy
                       : !optRef[k]->isHidden() && optRef[k]->isChecked()       ? MedChoice::Refer
                                                                                : MedChoice::None;
            t.overwrite = overwrite_[size_t(k)];
            t.copyFolder = txtPath[k]->text();
            t.copyName = txtFilName[k]->text();
        }
        if (k == 3) {
            const bool hasText = !rtfInput->Text().isEmpty();
            // The box is written only when the user typed or formatted in it, so an
            // unread or unchanged file is never replaced.
            t.textToWrite = textTyped_;
            if (t.choice == MedChoice::Copy && !textTyped_ && !hasText) t.choice = MedChoice::None;
            t.rtf = rtfInput->TextRTF();
            t.plainText = rtfInput->Text();
        }
        // A work file of the Temp folder (a recording, a cut) is copied, never referred to.
        if (t.choice == MedChoice::Refer &&
            !PathInsideFolder(MedFilePath(file_, user_.MediaPath, link_.New[size_t(k)], k),
                              MedKindFolder(file_, user_.MediaPath, k)))
            t.choice = MedChoice::Copy;
        bool textNotSaved = false;
        link_.Result[size_t(k)] = TakeOverKind(file_, user_.MediaPath, link_, t, &textNotSaved);
        if (textNotSaved) {
            tabMedia->setCurrentIndex(3);
            SetFocusSafe(rtfInput);
            return;
        }
    }
    SetMouseBusy();
    SaveMediaOpt();
    HideFormTracked(this);
    SetMouseNormal();
}

void frmMedia::cmdCancel_Click() {
    if (frmTest::Exists()) {
        try {
            frmTest::Default().mmcMed->Command("close");
        } catch (...) {
            // Closing a device that is not open: nothing is lost.
        }
    }
    link_.Result = link_.Old;
    HideFormTracked(this);
}

void frmMedia::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}

void frmMedia::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmMedia::LoadMediaOpt() {
    chkShowAudioOpt->setChecked(userOpts_.Bool(81160));
    f3dAudioOpt->setVisible(chkShowAudioOpt->isChecked());
    optOscStyle[size_t(std::clamp<int>(userOpts_.Int(82177), 0, 1))]->setChecked(true);
    chkShowXAxis->setChecked(userOpts_.Bool(81161));
    chkPlayBackRecording->setChecked(userOpts_.Bool(81162));
    chkSoundFromFil->setChecked(userOpts_.Bool(81163));
    SetComboIndex(cboStyle, std::clamp<int32_t>(userOpts_.Int(82178), -1, cboStyle->count() - 1));
    RestoreTextFormat();
    SetComboIndex(cboPattern, userOpts_.Int(82176));
    for (int k = 0; k < 4; ++k) {
        const QString folder = file_.Opts().Str(15071 + k);
        link_.BrowseFolder[size_t(k)] = folder.isEmpty() ? MedKindFolder(file_, user_.MediaPath, k) : folder;
    }
}

void frmMedia::SaveMediaOpt() {
    userOpts_.SetBool(81160, chkShowAudioOpt->isChecked());
    userOpts_.SetInt(82177, optOscStyle[0]->isChecked() ? 0 : optOscStyle[1]->isChecked() ? 1 : -1);
    userOpts_.SetBool(81161, chkShowXAxis->isChecked());
    userOpts_.SetBool(81162, chkPlayBackRecording->isChecked());
    userOpts_.SetBool(81163, chkSoundFromFil->isChecked());
    userOpts_.SetInt(82178, int16_t(cboStyle->currentIndex()));
    StoreTextFormat();
    userOpts_.SetInt(82176, int16_t(cboPattern->currentIndex()));
    for (int k = 0; k < 4; ++k) file_.Opts().SetStr(15071 + k, link_.BrowseFolder[size_t(k)]);
    SaveWavFindLangs();
}

bool frmMedia::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == imgHint) {
        ShowShortInfo(false);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == lblColor) {
        MediaColourBoxClicked(*this);
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        for (int k = 0; k < 4; ++k)
            if (watched == txtFilName[k] || watched == txtPath[k]) {
                auto* box = static_cast<QLineEdit*>(watched);
                QMetaObject::invokeMethod(
                    box, [box] { SelectAllText(box); }, Qt::QueuedConnection);
                optCopy[k]->setChecked(true);
            }
    }
    return AudioEventFilter(watched, event) || QWidget::eventFilter(watched, event);
}

MedLinks OpenMedDialog() {
    frmMedia& dlg = frmMedia::Default();
    if (frmTest::Exists()) {
        for (MMControl* dev : {frmTest::Default().mmcMed, frmTest::Default().mmcAvi}) {
            try {
                dev->Wait = true;
                dev->Command("close");
            } catch (...) {
                // Closing a device that is not open: nothing is lost.
            }
        }
    }
    dlg.Link().Result = dlg.Link().Old;
    ShowFormTracked(&dlg, 1);
    return dlg.Link().Result;
}
