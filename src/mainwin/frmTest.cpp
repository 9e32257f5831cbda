#include "mainwin/frmTest.h"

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
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    imgHint->setPixmap(DrawHintSymbol());
    imgHint->resize(imgHint->pixmap().size());
}

frmTest::~frmTest() {
    if (gFrmTest == this) gFrmTest = nullptr;
}
