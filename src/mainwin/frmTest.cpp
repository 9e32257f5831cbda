#include "mainwin/frmTest.h"

#include "platform/richtext/RichTextBox.h"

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
}

frmTest::~frmTest() {
    if (gFrmTest == this) gFrmTest = nullptr;
}
