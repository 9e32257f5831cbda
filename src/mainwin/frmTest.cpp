#include "mainwin/frmTest.h"

#include "core/LocText.h"
#include "core/ShortInfo.h"
#include "mainwin/StartPaths.h"
#include "render/ColorScheme.h"

#include <QLabel>

namespace {
frmTest* gFrmTest = nullptr;
}

frmTest& frmTest::Default() {
    if (!gFrmTest) {
        gFrmTest = new frmTest();
        gFrmTest->Form_Load();
    }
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

QString BarPictureName(const QString& kind, int index) {
    return index > 0 || kind == "FullScreen" ? QStringLiteral("%1%2.png").arg(kind).arg(index)
                                             : kind + QStringLiteral(".png");
}

void frmTest::Form_Load() {
    LocForm(this);
    ApplyColors(this);
    const QString folder = gPicPath + "Bar/";
    auto load = [&](const QString& kind, int index = 0) { return QPixmap(folder + BarPictureName(kind, index)); };
    for (int i = 1; i <= 10; ++i) {
        imgGenUp[i] = load("GenUp", i);
        imgGenDown[i] = load("GenDown", i);
    }
    imgDictUp = load("DictUp");
    imgDictDown = load("DictDown");
    imgCorrectUp = load("CorrectUp");
    imgCorrectDown = load("CorrectDown");
    imgEditUp = load("EditUp");
    imgEditDown = load("EditDown");
    imgInfoUp = load("InfoUp");
    imgInfoDown = load("InfoDown");
    imgFullScreen[0] = load("FullScreen", 0);
    imgFullScreen[1] = load("FullScreen", 1);
    for (int i = 1; i <= 3; ++i) {
        imgUserLevelOn[i] = load("UserLevelOn", i);
        imgUserLevelOff[i] = load("UserLevelOff", i);
    }
}
