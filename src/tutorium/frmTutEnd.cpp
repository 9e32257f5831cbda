#include "tutorium/frmTutEnd.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainCommands.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/WindowPlacement.h"
#include "training/services/Lesson.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutEnd.h"
#include "tutorium/TutRecord.h"
#include "vocdb/VocDb.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

namespace {
QLabel* NumberLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = l->font();
    f.setPointSize(12);
    f.setBold(true);
    l->setFont(f);
    return l;
}
}  // namespace

frmTutEnd& frmTutEnd::Default() {
    return DefaultWindow<frmTutEnd>();
}

bool frmTutEnd::Exists() { return WindowExists<frmTutEnd>(); }

frmTutEnd::~frmTutEnd() {
    ForgetWindow(this);
}

frmTutEnd::frmTutEnd(TutCourse& course, const Lesson& lesson, OpenVocFile& file, Session& session, QWidget* parent)
    : QWidget(parent), Course(course), Unit(lesson), VocFile(file), Sess(session) {
    setObjectName("frmTutEnd");
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
    lblFinished = new QLabel(this);
    lblFinished->setObjectName("lblFinished");
    lblFinished->setAlignment(Qt::AlignCenter);
    lblFinished->setWordWrap(true);
    QFont big = lblFinished->font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    lblFinished->setFont(big);
    lblFinished->setGeometry(10, 10, 440, 60);
    lblAsked = NumberLabel(this, "lblAsked");
    lblAsked->setGeometry(10, 85, 90, 26);
    lblAskd = new QLabel(LocText(QStringLiteral("Vokabeln hat Sie der Tutor abgefragt;")), this);
    lblAskd->setObjectName("lblAskd");
    lblAskd->setGeometry(110, 85, 340, 26);
    lblLearned = NumberLabel(this, "lblLearned");
    lblLearned->setGeometry(10, 120, 90, 26);
    lblStars = new QLabel(LocText(QStringLiteral("davon haben das Tutorium komplett durchlaufen.")), this);
    lblStars->setObjectName("lblStars");
    lblStars->setGeometry(110, 120, 340, 26);
    lblPoints = new QLabel(LocText(QStringLiteral("Sie haben insgesamt 0 Punkte gesammelt.")), this);
    lblPoints->setObjectName("lblPoints");
    lblPoints->setGeometry(10, 165, 440, 40);
    lblPoints->setWordWrap(true);
    LocForm(this);
    ApplyColors(this);
}

void frmTutEnd::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmTutEnd::Form_Activate() {
    CenterInMdi(this);
    setWindowTitle(FormatMsg(LocText(QStringLiteral("Tutorium ~1")), {VocFile.File.Name}));
    const TutEndView v = CalcTutEnd(Course.Rec, Unit, VocFile);
    lblFinished->setText(v.Finished);
    lblPoints->setText(v.Points);
    lblAsked->setText(v.Asked);
    lblLearned->setText(v.Learned);
}

void frmTutEnd::cmdOK_Click() {
    // The course ends whichever way the window is left.
    EndTutorium(VocFile);
    unloadByCode_ = true;
    MainHideTracked(this);
    close();
    // The main window builds its file list anew ("CreateFileList", checking every
    // course first), so that the ended course's name no longer shows as running.
    if (MainWindow()) RunMainCommand(QStringLiteral("CreateFileList"));
    else CheckTuts(Course.Statuses, Sess.User, VocFile.Opts());
    MainShowMenu(3, 3);
}

void frmTutEnd::closeEvent(QCloseEvent* event) {
    if (unloadByCode_) {
        event->accept();
        return;
    }
    // The window's own way out; when that unloaded it, this closing goes on.
    cmdOK_Click();
    if (unloadByCode_) event->accept();
    else event->ignore();
}

void frmTutEnd::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return;
    MainGenKey(key, false);
}
