#include "mainwin/frmTest.h"

#include "media/Music.h"
#include "platform/media/MMControl.h"
#include "core/ShortInfo.h"

#include <QLabel>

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
    mmcMed = new MMControl("mmcMed", this);
    mmcAvi = new MMControl("mmcAvi", this);
    mmcMid = new MMControl("mmcMid", this);
    connect(mmcMid, &MMControl::Done, this, &mmcMid_Done);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    imgHint->setPixmap(DrawHintSymbol());
    imgHint->resize(imgHint->pixmap().size());
}

frmTest::~frmTest() {
    if (gFrmTest == this) gFrmTest = nullptr;
}
