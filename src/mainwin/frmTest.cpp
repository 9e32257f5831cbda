#include "mainwin/frmTest.h"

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
}

frmTest::~frmTest() {
    if (gFrmTest == this) gFrmTest = nullptr;
}
