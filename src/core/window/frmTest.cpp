#include "core/window/frmTest.h"

#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ShortInfo.h"
#include "platform/PictureBox.h"
#include "platform/media/MMControl.h"
#include "platform/richtext/RichTextBox.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>

void (*gMusicDoneHook)(int16_t notifyCode) = nullptr;
void (*gMediaTimerHook)(const QString& request) = nullptr;

frmTest& frmTest::Default() {
    return DefaultWindow<frmTest>([] { return new frmTest(); }, &frmTest::Form_Load);
}

bool frmTest::Exists() { return WindowExists<frmTest>(); }

frmTest::frmTest(QWidget* parent) : QWidget(parent) {
    setObjectName("frmTest");
    setAttribute(Qt::WA_DontShowOnScreen, true);
    mmcMed = new MMControl("mmcMed", this);
    mmcAvi = new MMControl("mmcAvi", this);
    mmcMid = new MMControl("mmcMid", this);
    connect(mmcMid, &MMControl::Done, this, [](int16_t code) {
        if (gMusicDoneHook) gMusicDoneHook(code);
    });
    rtfDummy = new RichTextBox(this);
    rtfDummy->setObjectName("rtfDummy");
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    imgHint->setPixmap(DrawHintSymbol());
    imgHint->resize(imgHint->pixmap().size());
    picDummy = new PictureBox(this);
    picDummy->setObjectName("picDummy");
    picDummy->SetScaleMode(vbPixels);
    picDummy->resize(64, 64);
    for (int k = 1; k < int(picIcon.size()); ++k) {
        picIcon[size_t(k)] = new PictureBox(this);
        picIcon[size_t(k)]->setObjectName(QString("picIcon%1").arg(k));
        picIcon[size_t(k)]->SetScaleMode(vbPixels);
    }
    tmrMedia = new QTimer(this);
    tmrMedia->setObjectName("tmrMedia");
    tmrMedia->setSingleShot(true);
    tmrMedia->setProperty("Tag", QString());
    connect(tmrMedia, &QTimer::timeout, this, &frmTest::tmrMedia_Timer);
    LoadPictures();
}

void frmTest::tmrMedia_Timer() {
    tmrMedia->stop();
    const QString request = tmrMedia->property("Tag").toString();
    tmrMedia->setProperty("Tag", QString());
    if (request.isEmpty() || !gMediaTimerHook) return;
    gMediaTimerHook(request);
}

void frmTest::LoadPictures() {
    if (Program().Paths.Data.isEmpty()) return;  // the program folder is not known yet
    const QString folder = Program().Paths.Data + "Pic/";
    for (int k = 1; k < int(picIcon.size()); ++k) {
        PictureBox* box = picIcon[size_t(k)];
        const QImage picture(folder + QString("Icon%1.png").arg(k));
        box->resize(picture.size());
        box->SetBackColor(0xFFFFFF);
        if (!picture.isNull()) {
            QPainter p(&box->Image());
            p.drawImage(0, 0, picture);
        }
    }
    for (int k = 0; k < int(imgInfo.size()); ++k) imgInfo[size_t(k)] = QPixmap(folder + QString("Info%1.png").arg(k));
    imgMediaCursor = QPixmap(folder + "CursorMedia.png");
    const QPixmap hint(folder + "Hint.png");
    if (!hint.isNull()) {
        imgHint->setPixmap(hint);
        imgHint->resize(hint.size());
    }
}

frmTest::~frmTest() {
    ForgetWindow(this);
}

void frmTest::Form_Load() {
    LocForm(this);
    ApplyColors(this);
}
