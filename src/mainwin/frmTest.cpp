#include "mainwin/frmTest.h"

#include "platform/richtext/RichTextBox.h"
#include "core/ShortInfo.h"
#include "mainwin/StartPaths.h"
#include "platform/PictureBox.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

namespace {
frmTest* gFrmTest = nullptr;
}

frmTest& frmTest::Default() {
    if (!gFrmTest) gFrmTest = new frmTest();
    return *gFrmTest;
}

bool frmTest::Exists() { return gFrmTest != nullptr; }

frmTest::frmTest(QWidget* parent) : QWidget(parent) {
    setObjectName("frmTest");
    setAttribute(Qt::WA_DontShowOnScreen, true);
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
    LoadPictures();
}

void frmTest::LoadPictures() {
    if (gDataPath.isEmpty()) return;  // the program folder is not known yet
    const QString folder = gDataPath + "Pic/";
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
    const QPixmap hint(folder + "Hint.png");
    if (!hint.isNull()) {
        imgHint->setPixmap(hint);
        imgHint->resize(hint.size());
    }
}

frmTest::~frmTest() {
    if (gFrmTest == this) gFrmTest = nullptr;
}
