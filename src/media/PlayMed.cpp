#include "media/PlayMed.h"

#include "core/files/PathHelpers.h"
#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/Units.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/frmTest.h"
#include "media/MedFolders.h"
#include "media/MediaDevices.h"
#include "media/frmMedNotFound.h"
#include "media/frmMedShow.h"
#include "platform/FsPath.h"
#include "platform/ImageFile.h"
#include "platform/PictureBox.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EntryWork.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/ResultParts.h"
#include "vocdb/VocDb.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <cmath>

namespace {
constexpr int32_t Opt_PlayModeBase = 72108;  // + kind: Opt_PlayMode1 .. Opt_PlayMode3
constexpr int32_t Opt_PlayAudioDelayClick = 74008;
constexpr int32_t Opt_ShowBox = 71001;
constexpr int16_t kDictation = 5;

// The picture area of a window that shows media itself.
struct PictureArea {
    QWidget* picBox = nullptr;
    QLabel* imgBitmap = nullptr;
    PictureBox* picAvi = nullptr;
    RichTextBox* rtfDisplay = nullptr;
    bool complete() const { return imgBitmap && picAvi && rtfDisplay; }
};

PictureArea AreaOf(QWidget* window) {
    PictureArea a;
    if (!window) return a;
    a.picBox = window->findChild<QWidget*>("picBox");
    a.imgBitmap = window->findChild<QLabel*>("imgBitmap");
    a.picAvi = window->findChild<PictureBox*>("picAvi");
    a.rtfDisplay = window->findChild<RichTextBox*>("rtfDisplay");
    return a;
}

QString CellName(const EntryWork* composed, int16_t box, int16_t kind, int16_t part, const PartBoxes* parsed) {
    if (parsed) {
        if (box < 0 || box >= kMediaBoxes || kind < 0 || kind >= kMediaKinds) return {};
        const auto& layers = parsed->Media[box].File[kind];
        return part >= 0 && part < static_cast<int>(layers.size()) ? layers[part] : QString();
    }
    if (!composed || box < 0 || box >= kTextSlots || kind < 0 || kind >= kSlotMediaKinds) return {};
    const auto& sets = composed->SlotMedia[box][kind];
    return part >= 0 && part < static_cast<int>(sets.size()) ? sets[part] : QString();
}

void ShowMediaWindow() {
    gSkipEditActivate = true;
    frmMedShow& w = frmMedShow::Default();
    // The main window places the media window beside itself while a training runs.
    if (MainWindow()) MainShowWithCmdGen(&w, "frmMedShow");
    else ShowFormTracked(&w, 0);
    w.raise();
}

void RestoreCardBox(const OptTable& userOpts, const PictureArea& a) {
    if (!a.picBox) return;
    a.picBox->setVisible(userOpts.Bool(Opt_ShowBox));
    if (a.picBox->isVisible()) a.picBox->raise();
}

void StartSound(const QString& path, const QString& name) {
    MMControl& dev = *frmTest::Default().mmcMed;
    try {
        dev.Command("Close");
        dev.Notify = false;
        dev.Wait = false;
        dev.Shareable = false;
        dev.DeviceType = GetMciDevType(path);
        dev.FileName = path;
        dev.Command("open");
        dev.Command("play");
    } catch (const RunTimeError& e) {
        try {
            dev.Command("close");
        } catch (const RunTimeError&) {
        }
        // A sound system that does not answer skips the sound without a message,
        // which would otherwise come at every card and entry.
        ReportError(e.number() == errDeviceUnavailable ? 2 : 1, e.number(), QStringLiteral("frmAbfrage.PlayMed"),
                    FormatMsg(QStringLiteral("Fehler beim Abspielen der Datei ~1"), {name}));
    }
}

// A sound waiting for its start delay. The delay runs on a timer, not in a local
// event loop, so that the window that asked for the sound goes on at once: a query
// shows its next entry and takes the next key while the sound is still to come. A
// sound asked for meanwhile replaces the one that waits, as the later play would
// close it anyway. The timer belongs to the sound device, made at its first
// delayed sound; the sound waiting stands in its properties.
const char* const kPendingSound = "pendingSound";
const char* const kPendingPath = "soundPath";
const char* const kPendingName = "soundName";

QTimer& PendingSound(MMControl& dev) {
    auto* timer = dev.findChild<QTimer*>(QLatin1String(kPendingSound), Qt::FindDirectChildrenOnly);
    if (timer) return *timer;
    timer = new QTimer(&dev);
    timer->setObjectName(QLatin1String(kPendingSound));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        StartSound(timer->property(kPendingPath).toString(), timer->property(kPendingName).toString());
    });
    return *timer;
}

void PlaySound(const OptTable& userOpts, const QString& path, const QString& name) {
    QTimer& pending = PendingSound(*frmTest::Default().mmcMed);
    pending.stop();
    // A delay of up to one second is kept; none, or a longer one, plays at once.
    const float delay = userOpts.Sng(Opt_PlayAudioDelayClick);
    if (!(delay > 0) || delay > 1) {
        StartSound(path, name);
        return;
    }
    pending.setProperty(kPendingPath, path);
    pending.setProperty(kPendingName, name);
    pending.start(int(std::ceil(double(delay) * 1000.0)));
}

// Pictures and texts are read whole: one larger than the bound of its kind is
// treated as missing, before anything of it is read.
bool FitsReadBound(const QString& path, int16_t kind) {
    if (kind != 1 && kind != 3) return true;
    return QFileInfo(ToFsPath(path)).size() <= (kind == 1 ? kMaxPictureFileSize : kMaxTextFileSize);
}

void ShowPicture(const OptTable& userOpts, const QString& path, bool inMediaWindow, const PictureArea& a) {
    const QImage image = ReadImageFile(ToFsPath(path));
    if (inMediaWindow) {
        frmMedShow& w = frmMedShow::Default();
        w.picAvi->Cls();
        w.txtPreview->hide();
        w.picAvi->hide();
        w.rtfDisplay->hide();
        w.imgBitmap->hide();
        if (image.isNull()) {
            w.setVisible(false);
            return;
        }
        w.SetPicture(QPixmap::fromImage(image));
        w.setProperty("Tag",
                      image.width() > 0 ? QString::number(double(image.height()) / image.width(), 'g', 15) : QString());
        ShowMediaWindow();
        w.Form_Activate();
        return;
    }
    a.picAvi->hide();
    a.rtfDisplay->hide();
    a.imgBitmap->hide();
    if (image.isNull()) {
        RestoreCardBox(userOpts, a);
        return;
    }
    a.imgBitmap->setScaledContents(true);
    a.imgBitmap->setPixmap(QPixmap::fromImage(image));
    const QRect box = a.picBox ? a.picBox->geometry() : a.imgBitmap->parentWidget()->rect();
    const double ratio = double(image.height()) / image.width();
    double w = box.width();
    double h = w * ratio;
    if (h > box.height()) {
        w = box.height() * (w / h);
        h = box.height();
    }
    a.imgBitmap->setGeometry(qRound(box.left() + (box.width() - w) / 2), qRound(box.top() + (box.height() - h) / 2),
                             qRound(w), qRound(h));
    a.imgBitmap->show();
    a.imgBitmap->raise();
    if (a.picBox) a.picBox->hide();
}

void ShowVideo(const OptTable& userOpts, const QString& path, bool inMediaWindow, const PictureArea& a) {
    MMControl& dev = *frmTest::Default().mmcAvi;
    PictureBox* target = inMediaWindow ? frmMedShow::Default().picAvi : a.picAvi;
    try {
        if (inMediaWindow) {
            frmMedShow& w = frmMedShow::Default();
            w.txtPreview->hide();
            w.imgBitmap->hide();
            w.rtfDisplay->hide();
            target->Cls();
            target->setGeometry(8, 8, w.width() - 16, w.height() - 16);
            target->show();
            w.setProperty("Tag", QString());
            ShowMediaWindow();
        } else {
            a.imgBitmap->hide();
            a.rtfDisplay->hide();
            target->Cls();
            if (a.picBox) {
                a.picBox->hide();
                target->setGeometry(a.picBox->geometry());
            }
            target->show();
            target->raise();
        }
        dev.Command("close");
        dev.hWndDisplay = target;
        dev.Wait = true;
        dev.Shareable = false;
        dev.DeviceType = "AviVideo";
        dev.FileName = path;
        dev.Command("open");
        dev.Notify = true;
        dev.Wait = false;
        dev.Command("play");
        // The video plays to its end; other events, another media mark among them, run meanwhile.
        while (dev.Mode() == kMciModePlay) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    } catch (const RunTimeError&) {
        try {
            dev.Command("Close");
        } catch (const RunTimeError&) {
        }
    }
    if (!inMediaWindow) {
        RestoreCardBox(userOpts, a);
        target->hide();
        target->Cls();
    }
}

void ShowText(const QString& path, bool inMediaWindow, const PictureArea& a) {
    RichTextBox* box = inMediaWindow ? frmMedShow::Default().rtfDisplay : a.rtfDisplay;
    // What the calling window showed, shown again when the text cannot be read.
    bool hidBitmap = false, hidBox = false;
    if (inMediaWindow) {
        frmMedShow& w = frmMedShow::Default();
        w.txtPreview->hide();
        w.imgBitmap->hide();
        w.picAvi->hide();
        w.setProperty("Tag", QString());
    } else {
        hidBitmap = a.imgBitmap->isVisible();
        hidBox = a.picBox && a.picBox->isVisible();
        if (a.picBox) box->setGeometry(a.picBox->geometry());
    }
    const QString ending = path.right(4).toLower();
    bool ok = true;
    if (ending == ".txt") {
        box->clear();
        ok = box->LoadFile(ToFsPath(path), 1);
    } else if (ending == ".rtf") {
        ok = box->LoadFile(ToFsPath(path), 0);
    }
    if (!ok) {
        if (!inMediaWindow) {
            box->hide();
            a.imgBitmap->setVisible(hidBitmap);
            if (a.picBox) {
                a.picBox->setVisible(hidBox);
                if (hidBox) a.picBox->raise();
            }
        }
        return;
    }
    box->show();
    if (inMediaWindow) {
        ShowMediaWindow();
    } else {
        box->raise();
        a.imgBitmap->hide();
        a.picAvi->hide();
    }
}
}  // namespace

void PlayMed(const MediaOwners& owners, const EntryWork* composed, int16_t box, int16_t kind, int16_t part,
             const PartBoxes* parsed, int16_t windowMode, int16_t soundMode, int16_t pictureMode, QWidget* caller) {
    if (kind == 0 && (soundMode == 0 || soundMode == 2)) return;
    if (kind >= 1 && kind <= 3 &&
        (pictureMode == 0 || (pictureMode == 2 && owners.userOpts.Int(Opt_PlayModeBase + kind) == 2)))
        return;
    bool inMediaWindow = windowMode == 1 || (windowMode == 2 && owners.userOpts.Int(Opt_PlayModeBase + kind) == 1);
    const PictureArea area = AreaOf(caller);
    // A window without a picture area of its own shows the media in the media window.
    if (!inMediaWindow && !area.complete()) inMediaWindow = true;
    if (kind < 0 || kind > 3) return;

    QString name = CellName(composed, box, kind, part, parsed).trimmed();
    const OpenVocFile& file = owners.file;
    const OptTable& fileOpts = file.Opts();
    if (fileOpts.Str(Opt_FileId) == "Eng-Gru-20020202-020202-QBW" && fileOpts.Long(Opt_FileFormat) == 20000) {
        if (name == "08\\En-0807-01.wav") name = "08\\En-0808-01.wav";
        else if (name == "08\\En-0808-01.wav") name = "08\\En-0807-01.wav";
    }
    const QString folder = ResolveFileMedFolder(file, owners.userMediaRoot, fileOpts.Str(Opt_MedFolder0 + kind), true);
    QString path = MediaLinkPath(folder, name);
    if (path.isEmpty() || !FileExists(path) || !FitsReadBound(path, kind)) {
        if (owners.trainingType != kDictation && file.MedNotFoundOff) return;
        path = ShowMedNotFound(MissingMedia{name, folder, int16_t(kind)});
        if (path.isEmpty()) return;
    }
    switch (kind) {
        case 0: PlaySound(owners.userOpts, path, name); break;
        case 1: ShowPicture(owners.userOpts, path, inMediaWindow, area); break;
        case 2: ShowVideo(owners.userOpts, path, inMediaWindow, area); break;
        case 3: ShowText(path, inMediaWindow, area); break;
        default: break;
    }
}

void ClearMedShow() {
    frmMedShow& w = frmMedShow::Default();
    w.rtfDisplay->clear();
    w.SetPicture(QPixmap());
    w.imgBitmap->clear();
    w.picAvi->Cls();
}
