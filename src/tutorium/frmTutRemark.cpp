#include "tutorium/frmTutRemark.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/WindowPlacement.h"
#include "tutorium/TutRecord.h"
#include "tutorium/TutorPic.h"
#include "vocdb/OpenVocFile.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kSep = QStringLiteral(":: ");
}  // namespace

int TutRemarkFontSize(const QString& text) { return text.size() <= 250 ? 14 : 12; }

QString TutRemarkDisplayText(const QString& text) {
    const int at = text.indexOf(kSep);
    if (at < 0) return QString();
    return text.left(at) + QStringLiteral(":\r\n\r\n") + text.mid(at + kSep.size());
}

frmTutRemark& frmTutRemark::Default() {
    return DefaultWindow<frmTutRemark>();
}

bool frmTutRemark::Exists() { return WindowExists<frmTutRemark>(); }

frmTutRemark::~frmTutRemark() {
    ForgetWindow(this);
}

frmTutRemark::frmTutRemark(const UserRec& user, const OpenVocFile& file, QWidget* parent)
    : QDialog(parent), User(user), VocFile(file) {
    setObjectName("frmTutRemark");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setFixedSize(8910 / 15, 5445 / 15);
    imgTutPic = new QLabel(this);
    imgTutPic->setObjectName("imgTutPic");
    imgTutPic->setGeometry(360 / 15, 240 / 15, 3255 / 15, 4815 / 15);
    imgTutPic->setScaledContents(true);
    txtTutRemark = new QPlainTextEdit(this);
    txtTutRemark->setObjectName("txtTutRemark");
    txtTutRemark->setFrameShape(QFrame::NoFrame);
    txtTutRemark->setReadOnly(true);
    txtTutRemark->setFocusPolicy(Qt::NoFocus);
    txtTutRemark->setGeometry(3960 / 15, 360 / 15, 4725 / 15, 4335 / 15);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    f.setItalic(true);
    txtTutRemark->setFont(f);
    cmdCancel = new QPushButton(LocText(QStringLiteral("&OK")), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(7200 / 15, 4800 / 15, 1455 / 15, 495 / 15);
    cmdCancel->setDefault(true);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTutRemark::cmdCancel_Click);
    LocForm(this);
    ApplyColors(this);
    // The picture's design place, in twips, for fitting the picture into it.
    imgTutPic->setProperty("Tag", QStringLiteral("360,240,3255,4815"));
    textLeft_ = txtTutRemark->x();
    picLeft_ = imgTutPic->x();
}

void frmTutRemark::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmTutRemark::Form_Activate() {
    CenterOnMain(this);
    txtTutRemark->clear();
    imgTutPic->setGeometry(360 / 15, 240 / 15, 3255 / 15, 4815 / 15);
    const bool shown = ShowTutorPicRef(VocFile.Opts().Str(Opt_TutPic), User, imgTutPic);
    imgTutPic->setVisible(shown);
    const int left = shown ? textLeft_ : picLeft_;
    txtTutRemark->setGeometry(left, txtTutRemark->y(), std::max(width() - left - 15, 8), txtTutRemark->height());
    const QString text = TutRemarkDisplayText(RemarkText);
    if (!text.isEmpty()) {
        QFont f = txtTutRemark->font();
        f.setPointSize(TutRemarkFontSize(RemarkText));
        txtTutRemark->setFont(f);
        txtTutRemark->setPlainText(text);
    }
}

void frmTutRemark::cmdCancel_Click() {
    unloadByCode_ = true;
    HideFormTracked(this);
    done(QDialog::Accepted);
    close();
}

void frmTutRemark::reject() { cmdCancel_Click(); }

void frmTutRemark::closeEvent(QCloseEvent* event) {
    if (unloadByCode_) {
        event->accept();
        return;
    }
    // The window's own way out; when that unloaded it, this closing goes on.
    cmdCancel_Click();
    if (unloadByCode_) event->accept();
    else event->ignore();
}
