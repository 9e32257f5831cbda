// The audio tab of the media dialog: recording while the button is held, the
// waveform, the marks set with the left and right mouse button, cutting and playing.
#include "core/files/PathHelpers.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/frmTest.h"
#include "media/MediaDevices.h"
#include "media/medlink/WavCut.h"
#include "media/medlink/frmMedia.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/PictureBox.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "platform/media/MMControl.h"
#include "platform/WorkFileName.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <QVBoxLayout>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

int16_t gWavCutState = 0;

namespace {
QString TempFile(const QString& tempPath, const QString& name) {
    // The fixed work names lie in a folder only the user may read.
    if (!tempPath.isEmpty()) {
        if (!DirExists(tempPath)) CreateFolderPath(tempPath, false);
        const QByteArray native = QFile::encodeName(ToFsPath(tempPath));
        struct stat info {};
        if (::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid())
            ::chmod(native.constData(), 0700);
    }
    return TempWorkFileName(tempPath, name);
}

MMControl* Med() { return frmTest::Exists() ? frmTest::Default().mmcMed : nullptr; }

void PrintCentred(PictureBox* box, const QString& text) {
    QImage& img = box->Image();
    QPainter p(&img);
    p.setPen(PictureBox::ToQColor(box->ForeColor()));
    const QFontMetrics m(p.font());
    const int x = int(std::nearbyint((img.width() - m.horizontalAdvance(text)) / 2.0));
    const int y = int(std::nearbyint((img.height() - m.height()) / 2.0));
    p.drawText(x, y + m.ascent(), text);
    p.end();
    box->Refresh();
}
}  // namespace

void DrawOscillation(const QString& path, PictureBox* box, int style, bool xAxis) {
    gWavCutState = 0;
    box->Cls();
    const int step = box->ScaleMode() == vbTwips ? 15 : box->ScaleMode() == vbPixels ? 1 : 0;
    if (step == 0) return;
    FileRefusal why = FileRefusal::None;
    qint64 size = 0;
    const int fd = OpenRegularFile(ToFsPath(path), kMaxSoundFileSize, &why, &size);
    WavScan scan;
    QFile file;
    bool ok = fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (!ok && fd >= 0) ::close(fd);
    ok = ok && ScanWavHeader(file, size, false, scan);
    if (!ok) {
        gWavCutState = 3;
        PrintCentred(box, LocText(QStringLiteral("Dieses Audioformat kann leider nicht angezeigt werden.")));
        return;
    }
    const double sw = box->ScaleWidth(), sh = box->ScaleHeight();
    const int32_t mid = int32_t(std::nearbyint(sh / 2));
    const int32_t amp = int32_t(std::nearbyint(sh * 0.48));
    const int32_t width = int32_t(std::nearbyint(sw));
    const std::vector<int32_t> ys = OscillationColumns(file, scan, width, step, amp);
    QImage& img = box->Image();
    QPainter p(&img);
    p.setPen(PictureBox::ToQColor(box->ForeColor()));
    const auto px = [box](double units) { return box->ToPixels(units); };
    if (xAxis) p.drawLine(QPointF(0, px(mid)), QPointF(px(sw - 1), px(mid)));
    QPointF prev(-1, px(mid));
    for (size_t c = 0; c < ys.size(); ++c) {
        const double x = double(c) * step;
        if (style == 1) {
            const QPointF pt(px(x), px(mid - ys[c]));
            p.drawLine(prev, pt);
            prev = pt;
        } else {
            p.drawLine(QPointF(px(x), px(mid - ys[c])), QPointF(px(x), px(mid + ys[c])));
        }
    }
    p.end();
    box->Refresh();
    gWavCutState = 1;  // drawn: marking and cutting are allowed
}

QWidget* frmMedia::BuildAudioTab() {
    auto* page = new QWidget(tabMedia);
    auto* v = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    cmdRecord = new QPushButton(LocText(QStringLiteral("Aufnahme")), page);
    cmdRecord->setObjectName("cmdRecord");
    cmdRecord->setToolTip(LocText(QStringLiteral("Zum Aufnehmen gedrückt halten")));
    cmdReplay = new QPushButton(LocText(QStringLiteral("Abspielen")), page);
    cmdReplay->setObjectName("cmdReplay");
    row->addWidget(cmdRecord);
    row->addWidget(cmdReplay);
    row->addStretch(1);
    chkShowAudioOpt = new QCheckBox(LocText(QStringLiteral("Optionen an&zeigen")), page);
    chkShowAudioOpt->setObjectName("chkShowAudioOpt");
    row->addWidget(chkShowAudioOpt);
    v->addLayout(row);
    picOscillation = new PictureBox(page);
    picOscillation->setObjectName("picOscillation");
    picOscillation->SetScaleMode(vbPixels);
    picOscillation->setMinimumSize(400, 110);
    picOscillation->SetForeColor(0x800000);
    picOscillation->installEventFilter(this);
    v->addWidget(picOscillation);
    lblCutInfo = new QLabel(LocText(QStringLiteral("Zum Schneiden von Aufnahmen markieren Sie einen Ausschnitt in der "
                                                   "Grafik mit der linken und rechten Maustaste!")),
                            page);
    lblCutInfo->setObjectName("lblCutInfo");
    lblCutInfo->setWordWrap(true);
    v->addWidget(lblCutInfo);
    // Two buttons a row, so that the dialog fits a small screen.
    auto* cuts = new QGridLayout;
    cmdPlaySel = new QPushButton(LocText(QStringLiteral("Nur Ausschnitt spielen")), page);
    cmdPlayNotSel = new QPushButton(LocText(QStringLiteral("Ohne Ausschnitt spielen")), page);
    cmdCutNotSel = new QPushButton(LocText(QStringLiteral("Ränder abschneiden")), page);
    cmdCutSel = new QPushButton(LocText(QStringLiteral("Ausschnitt wegschneiden")), page);
    cmdPlaySel->setObjectName("cmdPlaySel");
    cmdPlayNotSel->setObjectName("cmdPlayNotSel");
    cmdCutNotSel->setObjectName("cmdCutNotSel");
    cmdCutSel->setObjectName("cmdCutSel");
    cuts->addWidget(cmdPlaySel, 0, 0);
    cuts->addWidget(cmdPlayNotSel, 0, 1);
    cuts->addWidget(cmdCutNotSel, 1, 0);
    cuts->addWidget(cmdCutSel, 1, 1);
    v->addLayout(cuts);

    f3dAudioOpt = new QGroupBox(LocText(QStringLiteral("Darstellung der Aufnahmen:")), page);
    f3dAudioOpt->setObjectName("f3dAudioOpt");
    auto* og = new QGridLayout(f3dAudioOpt);
    optOscStyle[0] = new QRadioButton(LocText(QStringLiteral("Als &Kurve zeichnen")), f3dAudioOpt);
    optOscStyle[1] = new QRadioButton(LocText(QStringLiteral("Als &Fläche zeichnen")), f3dAudioOpt);
    optOscStyle[0]->setObjectName("optOscStyle_0");
    optOscStyle[1]->setObjectName("optOscStyle_1");
    chkShowXAxis = new QCheckBox(LocText(QStringLiteral("&X-Achse anzeigen")), f3dAudioOpt);
    chkShowXAxis->setObjectName("chkShowXAxis");
    chkPlayBackRecording = new QCheckBox(
        LocText(QStringLiteral("&Neue Aufnahme automatisch nach einer Sekunde wiedergeben")), f3dAudioOpt);
    chkPlayBackRecording->setObjectName("chkPlayBackRecording");
    chkSoundFromFil = new QCheckBox(
        LocText(QStringLiteral("Audio-&Datei bei Klick auf die Dateiliste sofort abspielen")), f3dAudioOpt);
    chkSoundFromFil->setObjectName("chkSoundFromFil");
    og->addWidget(optOscStyle[0], 0, 0);
    og->addWidget(optOscStyle[1], 1, 0);
    og->addWidget(chkShowXAxis, 0, 1);
    og->addWidget(chkPlayBackRecording, 2, 0, 1, 2);
    og->addWidget(chkSoundFromFil, 3, 0, 1, 2);
    v->addWidget(f3dAudioOpt);

    // The voice-recording list.
    auto* find = new QGridLayout;
    lblWavFind = new QLabel(LocText(QStringLiteral("In vorhandenen Vertonungen suchen:")), page);
    lblWavFind->setObjectName("lblWavFind");
    txtWavFind = new QLineEdit(page);
    txtWavFind->setObjectName("txtWavFind");
    lstWavFind = new QListWidget(page);
    lstWavFind->setObjectName("lstWavFind");
    lstWavFind->setMaximumHeight(110);
    chkWavFindWrd = new QCheckBox(LocText(QStringLiteral("Stichwörter suchen")), page);
    chkWavFindWrd->setObjectName("chkWavFindWrd");
    chkWavFindWrd->setChecked(true);
    chkWavFindPhr = new QCheckBox(LocText(QStringLiteral("Sätze suchen")), page);
    chkWavFindPhr->setObjectName("chkWavFindPhr");
    chkWavFindPhr->setChecked(true);
    f3dWavFind = new QGroupBox(LocText(QStringLiteral("Sprachen:")), page);
    f3dWavFind->setObjectName("f3dWavFind");
    // The language boxes stand one under the other, 240 twips (16 pixels) apart.
    auto* langs = new QVBoxLayout(f3dWavFind);
    langs->setSpacing(0);
    chkWavFindLang.assign(1, nullptr);
    lblWavFindCurFile = new QLabel(page);
    lblWavFindCurFile->setObjectName("lblWavFindCurFile");
    cmdWavFindUse = new QPushButton(LocText(QStringLiteral("&Übernehmen")), page);
    cmdWavFindUse->setObjectName("cmdWavFindUse");
    find->addWidget(lblWavFind, 0, 0);
    find->addWidget(txtWavFind, 1, 0);
    find->addWidget(lstWavFind, 2, 0, 3, 1);
    find->addWidget(chkWavFindWrd, 1, 1);
    find->addWidget(chkWavFindPhr, 2, 1);
    find->addWidget(f3dWavFind, 3, 1);
    find->addWidget(lblWavFindCurFile, 5, 0);
    find->addWidget(cmdWavFindUse, 5, 1);
    v->addLayout(find);
    v->addWidget(BuildOptFrame(0, page));

    connect(cmdReplay, &QPushButton::clicked, this, &frmMedia::cmdReplay_Click);
    connect(cmdPlaySel, &QPushButton::clicked, this, &frmMedia::cmdPlaySel_Click);
    connect(cmdPlayNotSel, &QPushButton::clicked, this, &frmMedia::cmdPlayNotSel_Click);
    connect(cmdCutNotSel, &QPushButton::clicked, this, &frmMedia::cmdCutNotSel_Click);
    connect(cmdCutSel, &QPushButton::clicked, this, &frmMedia::cmdCutSel_Click);
    connect(cmdRecord, &QPushButton::pressed, this, &frmMedia::cmdRecord_MouseDown);
    connect(cmdRecord, &QPushButton::released, this, &frmMedia::cmdRecord_MouseUp);
    connect(chkShowAudioOpt, &QCheckBox::clicked, this, [this] {
        f3dAudioOpt->setVisible(chkShowAudioOpt->isChecked());
        if (!chkShowAudioOpt->isChecked()) DisplayMed(link_.New[0], 0, false);
    });
    connect(txtWavFind, &QLineEdit::textChanged, this, [this] { FindInWavList(); });
    connect(lstWavFind, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { txtWavFind->setText(item->text()); });
    connect(chkWavFindWrd, &QCheckBox::clicked, this, [this] {
        if (!chkWavFindWrd->isChecked()) chkWavFindPhr->setChecked(true);
        if (suppress_ == 0) FindInWavList();
    });
    connect(chkWavFindPhr, &QCheckBox::clicked, this, [this] {
        if (!chkWavFindPhr->isChecked()) chkWavFindWrd->setChecked(true);
        if (suppress_ == 0) FindInWavList();
    });
    connect(cmdWavFindUse, &QPushButton::clicked, this, &frmMedia::cmdWavFindUse_Click);
    return page;
}

void frmMedia::ClearAudio() {
    picOscillation->Cls();
    CutStartX = CutEndX = kMarkUnset;
    gWavCutState = 0;
    CutRestFile.clear();
    CutPartFile.clear();
    UpdateCutButtons();
}

void frmMedia::DrawOscillationInto(const QString& fullPath) {
    DrawOscillation(fullPath, picOscillation, optOscStyle[0]->isChecked() ? 1 : 2, chkShowXAxis->isChecked());
    CutStartX = CutEndX = kMarkUnset;
    CutRestFile.clear();
    CutPartFile.clear();
    UpdateCutButtons();
}

void frmMedia::UpdateCutButtons() {
    cmdReplay->setEnabled(!link_.New[0].isEmpty());
    const bool marks = CutStartX > kMarkUnset && CutEndX > kMarkUnset && gWavCutState == 1;
    for (QPushButton* b : {cmdPlaySel, cmdPlayNotSel, cmdCutNotSel, cmdCutSel}) b->setEnabled(marks);
    lblCutInfo->setVisible(marks);
}

void frmMedia::DrawCutMarks(bool show) {
    if (show || CutStartX > kMarkUnset) {
        const double lo = std::min(CutStartX, CutEndX), hi = std::max(CutStartX, CutEndX);
        QImage& img = picOscillation->Image();
        QPainter p(&img);
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        const double x1 = picOscillation->ToPixels(lo), x2 = picOscillation->ToPixels(hi);
        p.fillRect(QRectF(x1, 0, std::max(1.0, x2 - x1 + 1), img.height()), Qt::white);
        p.end();
        picOscillation->Refresh();
    }
    UpdateCutButtons();
}

void frmMedia::picOscillation_MouseDown(Qt::MouseButton button, double x) {
    if (gWavCutState <= 0) return;
    if (button == Qt::LeftButton) {
        if (gWavCutState != 1) {
            MsgBox(LocText(QStringLiteral("Audio-Dateien dieses Typs können leider nicht geschnitten werden!")));
            return;
        }
        DrawCutMarks(false);
        CutStartX = int32_t(std::nearbyint(x));
        if (CutEndX <= kMarkUnset) CutEndX = CutStartX;
    } else if (button == Qt::RightButton) {
        if (gWavCutState != 1) {
            MsgBox(LocText(QStringLiteral("Sounddateien dieses Typs können leider nicht geschnitten werden!")));
            return;
        }
        DrawCutMarks(false);
        if (CutStartX <= kMarkUnset) CutStartX = int32_t(std::nearbyint(x));
        CutEndX = int32_t(std::nearbyint(x));
    } else {
        return;
    }
    CutRestFile.clear();
    CutPartFile.clear();
    DrawCutMarks(true);
}

void frmMedia::picOscillation_MouseMove(Qt::MouseButtons buttons, double x) {
    const bool left = buttons & Qt::LeftButton, right = buttons & Qt::RightButton;
    if (left != right) picOscillation_MouseDown(left ? Qt::LeftButton : Qt::RightButton, x);
}

void frmMedia::picOscillation_MouseUp() {
    if (CutStartX > CutEndX) std::swap(CutStartX, CutEndX);
}

bool frmMedia::AudioEventFilter(QObject* watched, QEvent* event) {
    if (watched != picOscillation) return false;
    // Only mouse events are taken as such: the picture gets paint and other events too.
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* m = static_cast<QMouseEvent*>(event);
            picOscillation_MouseDown(m->button(), picOscillation->FromPixels(m->position().x()));
            return true;
        }
        case QEvent::MouseMove: {
            const auto* m = static_cast<QMouseEvent*>(event);
            picOscillation_MouseMove(m->buttons(), picOscillation->FromPixels(m->position().x()));
            return true;
        }
        case QEvent::MouseButtonRelease: picOscillation_MouseUp(); return true;
        default: return false;
    }
}

void frmMedia::CutWave() {
    if (CutStartX <= kMarkUnset || CutEndX <= kMarkUnset) {
        MsgBox(
            LocText(QStringLiteral("Bitte markieren Sie zunächst einen Ausschnitt, indem Sie mit der linken und der "
                                   "rechten Maustaste auf die Grafik klicken!")));
        CutRestFile.clear();
        CutPartFile.clear();
        return;
    }
    SetMouseBusy();
    const QString source = MedFilePath(file_, user_.MediaPath, link_.New[0], 0);
    QString rest = TempFile(user_.TempPath, QStringLiteral("WavCut_1")),
            part = TempFile(user_.TempPath, QStringLiteral("WavCut_2"));
    if (rest.compare(source, Qt::CaseInsensitive) == 0) rest = TempFile(user_.TempPath, QStringLiteral("WavCut_3"));
    if (part.compare(source, Qt::CaseInsensitive) == 0) part = TempFile(user_.TempPath, QStringLiteral("WavCut_3"));
    const WavCutResult r = source.isEmpty() ? WavCutResult::Failed
                                            : CutWaveFile(source, int32_t(std::nearbyint(picOscillation->ScaleWidth())),
                                                          CutStartX, CutEndX, rest, part);
    SetMouseNormal();
    if (r == WavCutResult::Ok) {
        CutRestFile = rest;
        CutPartFile = part;
        TrustMedPath(rest);
        TrustMedPath(part);
        return;
    }
    if (r == WavCutResult::NotCuttable)
        MsgBox(LocText(QStringLiteral("Dieses Dateiformat kann leider nicht entschlüsselt werden.")));
    CutRestFile.clear();
    CutPartFile.clear();
}

bool frmMedia::EnsureCut(bool part) {
    QString& file = part ? CutPartFile : CutRestFile;
    if (file.isEmpty()) {
        if (MMControl* dev = Med()) {
            try {
                dev->Command("Close");
            } catch (...) {
                // Closing a device that is not open: nothing is lost.
            }
        }
        CutWave();
    }
    if (file.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Schneiden fehlgeschlagen!")));
        return false;
    }
    return true;
}

void frmMedia::TakeCutResult(const QString& file) {
    link_.New[0] = file;
    link_.ExtFile[0].clear();
    if (optRef[0]->isChecked()) optCopy[0]->setChecked(true);
    optRef[0]->hide();
    txtRef[0]->hide();
    DisplayMed(file, 0, false);
}

void frmMedia::cmdPlaySel_Click() {
    if (EnsureCut(true)) PlayAudio(CutPartFile);
}
void frmMedia::cmdPlayNotSel_Click() {
    if (EnsureCut(false)) PlayAudio(CutRestFile);
}
void frmMedia::cmdCutNotSel_Click() {
    if (EnsureCut(true)) TakeCutResult(CutPartFile);
}
void frmMedia::cmdCutSel_Click() {
    if (EnsureCut(false)) TakeCutResult(CutRestFile);
}

void frmMedia::cmdReplay_Click() {
    const QString link = link_.New[0];
    const QString name = link.mid(std::max(link.lastIndexOf('/'), link.lastIndexOf('\\')) + 1);
    if (!name.isEmpty()) {
        const QString full = MedFilePath(file_, user_.MediaPath, link, 0);
        if (!full.isEmpty()) PlayAudio(full);
    } else {
        picOscillation->Cls();
        CutStartX = CutEndX = kMarkUnset;
        gWavCutState = 0;
        CutRestFile.clear();
        CutPartFile.clear();
    }
    UpdateCutButtons();
}

void frmMedia::PlayAudio(const QString& path) {
    MMControl* dev = Med();
    if (!dev) return;
    try {
        dev->Command("Close");
        dev->Notify = false;
        dev->Wait = false;
        dev->Shareable = false;
        dev->DeviceType = GetMciDevType(path);
        dev->FileName = path;
        dev->Command("open");
        dev->Command("play");
    } catch (const RunTimeError& e) {
        try {
            dev->Command("close");
        } catch (...) {
            // Closing a device that already failed; the failure is reported below.
        }
        ReportError(1, e.number(), QStringLiteral("frmMedia.PlayAudio"),
                    FormatMsg(LocText(QStringLiteral("Fehler beim Abspielen der Datei ~1")), {path}));
    }
}

void frmMedia::cmdRecord_MouseDown() {
    QString why;
    if (!StartRecord(TempFile(user_.TempPath, QStringLiteral("RecMedia")), &why)) {
        MsgBox(LocText(QStringLiteral("Die Aufnahme konnte nicht gestartet werden. Bitte prüfen Sie, ob ein Mikrofon "
                                      "angeschlossen und eingeschaltet ist.")),
               vbExclamation);
        recordFailed_ = true;
        return;
    }
    recordFailed_ = false;
}

void frmMedia::cmdRecord_MouseUp() {
    if (recordFailed_) return;
    const QString path = TempFile(user_.TempPath, QStringLiteral("RecMedia"));
    MMControl* dev = Med();
    try {
        StopRecord(path);
        if (dev) {
            dev->Notify = false;
            dev->Wait = true;
        }
    } catch (const RunTimeError&) {
        if (dev) {
            try {
                dev->Notify = false;
                dev->Wait = true;
                dev->Command("Close");
            } catch (...) {
                // Closing a device that already failed; the recording stays as it was.
            }
        }
        return;  // the audio file stays as it was
    }
    TrustMedPath(path);
    link_.New[0] = path;
    if (!link_.Old[0].isEmpty()) {
        ShowReplaceOpt(0, true);
        optReplace[0]->setChecked(true);
    } else {
        optCopy[0]->setChecked(true);
    }
    DisplayMed(path, 0, false);
    if (chkPlayBackRecording->isChecked() && dev) {
        // One second on a monotonic clock, holding the window.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 1000) QThread::msleep(10);
        try {
            dev->Command("Prev");
            dev->Notify = false;
            dev->Wait = false;
            dev->Shareable = false;
            dev->Command("Play");
        } catch (...) {
            // Playing the recording back is a convenience; the recorded file stays as it is.
        }
    }
}
