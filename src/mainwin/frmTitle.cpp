#include "mainwin/frmTitle.h"

#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormRegistry.h"
#include "core/window/WindowPlacement.h"
#include "mainwin/mdiFrame.h"
#include "platform/ImageControl.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>

namespace {
constexpr int kShadowOffset = 3;

QLabel* TitleLabel(const QString& name, int pointSize, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font(QStringLiteral("Liberation Serif"), pointSize, QFont::Bold);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}
}  // namespace

frmTitle& frmTitle::Default() {
    return DefaultWindow<frmTitle>([] { return new frmTitle(); }, &frmTitle::Form_Load);
}

bool frmTitle::Exists() { return WindowExists<frmTitle>(); }

frmTitle::~frmTitle() {
    ForgetWindow(this);
}

frmTitle::frmTitle(QWidget* parent) : QWidget(parent) {
    setObjectName("frmTitle");
    resize(628, 490);  // 9420 x 7350 twips
    imgTitle = new ImageControl("imgTitle", this);
    // The shadow has the title's size: a larger one reads as a second title beside it.
    lblTitleShadow = TitleLabel("lblTitleShadow", 48, this);
    lblTitle = TitleLabel("lblTitle", 48, this);
    lblLinLogo = new QLabel(this);
    lblLinLogo->setObjectName("lblLinLogo");
    lblLinLogo->setAutoFillBackground(true);
    lblLinLogo->resize(36, 1);
    // A click on the picture or on the title (the labels pass clicks on to the
    // window) brings the sign-in window to the front.
    connect(imgTitle, &ImageControl::Click, this, &frmTitle::BringSignInToFront);
    setFocusPolicy(Qt::StrongFocus);
}

void frmTitle::Form_Load() {
    LocForm(this);
    if (mdiFrame::Exists()) FitToMdi(this);
    mdiFrame::Default().ApplyTitleColors(*this);
    lblTitle->setText(GetPrgTitle(false, 0));
    lblTitleShadow->setText(GetPrgTitle(false, 0));
    lblTitle->adjustSize();
    lblTitleShadow->adjustSize();
    Form_Resize();
}

void frmTitle::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Form_Activate: the picture is looked for once, at the first showing.
    if (!pictureLoaded_) {
        pictureLoaded_ = true;
        LoadTitlePicture();
    }
}

void frmTitle::LoadTitlePicture() {
    try {
        const QDir pic(Program().Paths.Pic);
        QStringList candidates = {"Title-A.jpg", "Title-A.gif", "Title-A.bmp"};
        for (const QString& pattern : {QStringLiteral("Title-A.*"), QStringLiteral("Title*.*")}) {
            const QStringList found = pic.entryList({pattern}, QDir::Files, QDir::Name);
            if (!found.isEmpty()) candidates << found.first();
        }
        for (const QString& name : candidates) {
            if (!QFileInfo::exists(pic.filePath(name))) continue;
            QPixmap picture(pic.filePath(name));
            if (!picture.isNull()) imgTitle->setPixmap(picture);
            return;
        }
    } catch (...) {
        // The title picture is decoration: without it the window shows its texts.
    }
}

void frmTitle::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmTitle::Form_Resize() {
    // The line continues the logo line of the right panel to the panel's edge.
    const int lineTop = mdiFrame::Exists() ? mdiFrame::Default().lblLinLogoHor->y() : height() - 130;
    lblLinLogo->setGeometry(width() - 36, lineTop, 36, 1);
    // The title ends left of the line; it keeps 40 pixels from the left edge even in a
    // narrow window. Its shadow lies 3 pixels right of and below it, behind it, so
    // that the two read as one lettering.
    const int left = std::max(lblLinLogo->x() - lblTitle->width() - 24, 40);
    lblTitle->move(left, lblLinLogo->y() - 53);
    lblTitleShadow->move(left + kShadowOffset, lblTitle->y() + kShadowOffset);
    lblTitleShadow->stackUnder(lblTitle);
    lblTitle->raise();
    lblLinLogo->raise();
    imgTitle->setGeometry(0, 0, width(), height());
    imgTitle->lower();
}

void frmTitle::keyPressEvent(QKeyEvent* event) {
    int key = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) key = 13;
    else if (event->key() == Qt::Key_Escape) key = 27;
    if (key != 0 && mdiFrame::Exists()) {
        mdiFrame::Default().GenKey(key, false);
        if (key == 0) return;
    }
    QWidget::keyPressEvent(event);
}

void frmTitle::mousePressEvent(QMouseEvent* event) {
    BringSignInToFront();
    QWidget::mousePressEvent(event);
}

void frmTitle::BringSignInToFront() {
    if (QWidget* signIn = LoadedForm("frmAskUser"); signIn && signIn->isVisible()) {
        signIn->raise();
        signIn->activateWindow();
    }
}

void frmTitle::CloseForm() { mdiFrame::Default().HideTracked(this); }
