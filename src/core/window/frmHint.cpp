#include "core/window/frmHint.h"

#include "core/settings/ProgramData.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/help/HelpFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QCloseEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The design places, in pixels (15 twips each).
constexpr int kMargin = 16;            // 240 twips
constexpr int kInnerWidth = 361;       // 5415 twips
constexpr int kHintTop = 40;           // 600 twips
constexpr int kGap = 12;               // pixels between the text, the options and the bottom
constexpr int32_t kLoginTopic = 25;    // the help topic of the sign-in window
constexpr int kWindowOptionGroup = 8;  // the window options, where the hint switches live

QFont DialogFont(bool bold, double size = 9.75) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

}  // namespace

frmHint& frmHint::Default() {
    return DefaultWindow<frmHint>();
}

bool frmHint::Exists() { return WindowExists<frmHint>(); }

frmHint::~frmHint() {
    ForgetWindow(this);
}

frmHint::frmHint(UserRec& user, OptTable& opts, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      user_(user), opts_(opts) {
    setObjectName(QStringLiteral("frmHint"));
    setWindowTitle(QStringLiteral("Kurzinformation"));
    resize(393, 213);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(kMargin, kMargin, kInnerWidth, 17);
    lblTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblTitle->setFont(DialogFont(true));

    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setGeometry(kMargin, kHintTop, kInnerWidth, 17);
    lblHint->setWordWrap(true);
    lblHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHint->setFont(DialogFont(false));

    f3dOptions = new QFrame(this);
    f3dOptions->setObjectName(QStringLiteral("f3dOptions"));
    f3dOptions->setFrameShape(QFrame::NoFrame);
    f3dOptions->setGeometry(kMargin, 128, kInnerWidth, 73);

    lblLinLine = new QLabel(f3dOptions);
    lblLinLine->setObjectName(QStringLiteral("lblLinLine"));
    lblLinLine->setGeometry(0, 0, 360, 1);

    chkHintAuto = new QCheckBox(f3dOptions);
    chkHintAuto->setObjectName(QStringLiteral("chkHintAuto"));
    chkHintAuto->setText(QStringLiteral("Kurzinformation zu diesem Thema &nicht mehr automatisch anzeigen"));
    chkHintAuto->setGeometry(0, 8, kInnerWidth, 17);

    chkHintOff = new QCheckBox(f3dOptions);
    chkHintOff->setObjectName(QStringLiteral("chkHintOff"));
    chkHintOff->setText(QStringLiteral("&Automatische Anzeige von Kurzinformationen ganz ausschalten"));
    chkHintOff->setGeometry(0, 24, kInnerWidth, 17);

    cmdShowHelp = new QPushButton(f3dOptions);
    cmdShowHelp->setObjectName(QStringLiteral("cmdShowHelp"));
    cmdShowHelp->setText(QStringLiteral("Ausführliche &Hilfe zu diesem Kontext anzeigen"));
    cmdShowHelp->setGeometry(0, 48, 265, 25);

    cmdOK = new QPushButton(f3dOptions);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setText(QStringLiteral("&OK"));
    cmdOK->setGeometry(280, 48, 81, 25);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    // The window and all its controls are designed in the highlight colours.
    SetColorProp(this, ColorProp::BackColor, kSysHighlight);
    SetColorProp(this, ColorProp::ForeColor, kSysHighlightText);
    for (QWidget* w :
         {static_cast<QWidget*>(lblTitle), static_cast<QWidget*>(lblHint), static_cast<QWidget*>(f3dOptions),
          static_cast<QWidget*>(chkHintAuto), static_cast<QWidget*>(chkHintOff)}) {
        SetColorProp(w, ColorProp::BackColor, kSysHighlight);
        SetColorProp(w, ColorProp::ForeColor, kSysHighlightText);
    }
    // Command buttons have a back colour only; their text keeps the button text colour.
    SetColorProp(cmdShowHelp, ColorProp::BackColor, kSysHighlight);
    SetColorProp(cmdOK, ColorProp::BackColor, kSysHighlight);
    SetColorProp(lblLinLine, ColorProp::BackColor, kSysHighlightText);

    for (QWidget* w :
         {static_cast<QWidget*>(chkHintAuto), static_cast<QWidget*>(chkHintOff), static_cast<QWidget*>(cmdShowHelp)})
        w->setFont(DialogFont(false, 8.25));
    cmdOK->setFont(DialogFont(true, 8.25));
    FitWidth();

    connect(cmdOK, &QPushButton::clicked, this, &frmHint::cmdOK_Click);
    connect(cmdShowHelp, &QPushButton::clicked, this, &frmHint::cmdShowHelp_Click);
    Form_Load();
}

void frmHint::Form_Load() {
    LocForm(this);
    ApplyColors(this);
    // The line is a label whose back colour draws it; the scheme maps it with the rest.
    SetColorProp(lblLinLine, ColorProp::BackColor, MapSysColor(GetColorProp(lblLinLine, ColorProp::BackColor), false));
}

// Our sans face is wider than the design's: the window grows so that the texts of
// the switches and buttons are shown whole.
void frmHint::FitWidth() {
    int inner = kInnerWidth;
    for (QWidget* w : {static_cast<QWidget*>(chkHintAuto), static_cast<QWidget*>(chkHintOff)})
        inner = std::max(inner, w->sizeHint().width());
    const int buttons = cmdShowHelp->sizeHint().width() + 15 + cmdOK->width();
    inner = std::max(inner, buttons);
    setFixedWidth(inner + 2 * kMargin);
    lblTitle->setFixedWidth(inner);
    f3dOptions->setFixedWidth(inner);
    lblLinLine->setFixedWidth(inner);
    chkHintAuto->setFixedWidth(inner);
    chkHintOff->setFixedWidth(inner);
    cmdShowHelp->setFixedWidth(std::max(cmdShowHelp->width(), cmdShowHelp->sizeHint().width()));
    cmdOK->move(inner - cmdOK->width(), cmdOK->y());
}

void frmHint::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmHint::Form_Activate() {
    LoadSwitches();
    lblHint->setFixedWidth(width() - 2 * lblHint->x());
    QString text = GetShortInfo(gHelpTopic);
    // Without an installed help file the window offers no help: no button, and the
    // first-start text keeps only its first paragraph (the later ones point to the
    // help and to the introduction).
    const bool help = !HelpHtmlPath().isEmpty();
    if (!help && gHelpTopic == 16 && text.contains(QStringLiteral("\r\n\r\n")))
        text.truncate(text.indexOf(QStringLiteral("\r\n\r\n")));
    cmdShowHelp->setVisible(help);
    const int hash = text.indexOf('#');
    if (hash >= 0) {
        lblTitle->setText(text.left(hash));
        lblHint->setText(text.mid(hash + 1));
    } else {
        lblTitle->clear();
        lblHint->setText(text);
    }
    // The label's height follows its text; its last fixed height must not count.
    lblHint->setMinimumHeight(0);
    lblHint->setMaximumHeight(QWIDGETSIZE_MAX);
    lblHint->setFixedHeight(lblHint->heightForWidth(lblHint->width()));
    f3dOptions->move(f3dOptions->x(), lblHint->y() + lblHint->height() + kGap);
    setFixedHeight(f3dOptions->y() + f3dOptions->height() + kGap);
    cmdShowHelp->setText(gHelpTopic == 16 ? QStringLiteral("&Einführung ins Programm anzeigen")
                                          : QStringLiteral("Ausführliche &Hilfe zu diesem Kontext anzeigen"));
    // Without the main window (a window shown on its own) it stays where it is
    // rather than making the main window.
    if (MainWindow()) CenterOnMain(this);
}

void frmHint::LoadSwitches() {
    chkHintOff->setChecked(opts_.Bool(kOptHintOff));
    chkHintAuto->setChecked(gHelpTopic > 0 && HintAutoLeft(opts_, gHelpTopic) == 0);
}

void frmHint::SaveSwitches() {
    opts_.SetBool(kOptHintOff, chkHintOff->isChecked());
    if (gHelpTopic > 0) {
        const int left = HintAutoLeft(opts_, gHelpTopic);
        if (chkHintAuto->isChecked()) {
            SetHintAutoLeft(opts_, gHelpTopic, 0);
        } else if (left == 0) {
            SetHintAutoLeft(opts_, gHelpTopic, 1);
        } else {
            SetHintAutoLeft(opts_, gHelpTopic, left);  // extends the text; the count stays
        }
    }
    // Before anyone signs in, the window options in memory are the program's own:
    // signing in replaces them with the user's copy, and only that copy is saved
    // later. The switches chosen here (at the sign-in hint) are therefore written
    // to the program's copy at once, which the next start reads. A program folder
    // without its settings folder (a window shown on its own) keeps nothing.
    if (user_.ShortName.isEmpty() && !Program().Paths.Def.isEmpty() && QDir(Program().Paths.Def).exists()) {
        SaveOptWin(opts_, false);
    } else if (chkHintOff->isChecked() || (gHelpTopic == kLoginTopic && chkHintAuto->isChecked())) {
        KeepLoginHintOff();
    }
}

// The sign-in hint comes before any user is known, so it follows the program's
// copy of the window options, never a user's. A signed-in user who switches the
// automatic hints off (or this one) has it no more at the next start either: the
// program's copy marks the sign-in hint as shown. Only that mark is written, so a
// new user still starts with the automatic hints on; the user's options in memory
// stay as they are. A program's copy that cannot be read whole is left as it is
// (its damage was named when it was read): writing the mark would write the whole
// group over it.
void frmHint::KeepLoginHintOff() {
    const QString file = QStringLiteral("OptWin.dat");
    if (Program().Paths.Def.isEmpty() || !QFileInfo(Program().Paths.Def + file).isFile()) return;
    if (IsKeptUnreadSettingsFile(false, file, Program().Paths.Def + file)) return;
    const QString usersOptions = GroupToStr(opts_, kWindowOptionGroup);
    LoadOptWin(opts_, false);
    if (HintAutoLeft(opts_, kLoginTopic) != 0) {
        SetHintAutoLeft(opts_, kLoginTopic, 0);
        SaveOptWin(opts_, false);
    }
    StrToGroup(opts_, kWindowOptionGroup, usersOptions);
}

void frmHint::CloseHint() {
    SaveSwitches();
    HideFormTracked(this);
    setFixedHeight(lblHint->y() + kGap + f3dOptions->height() + kGap);
}

void frmHint::cmdOK_Click() { CloseHint(); }

void frmHint::cmdShowHelp_Click() {
    const int32_t topic = gHelpTopic;
    CloseHint();
    const int32_t context = gHelpIds[topic == 16 ? 3 : (topic >= 0 && topic <= kHelpTopicMax ? topic : 0)];
    try {
        if (ShowHelpContext(context)) user_.HelpCalls = CapCount(user_.HelpCalls + 1);
    } catch (const RunTimeError&) {
        MsgBox(LocText(QStringLiteral("Fehler beim Anzeigen des Hilfetextes!")), vbOKOnly);
    }
}

void frmHint::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        CloseHint();
        return;
    }
    // The window is no dialog, so its default button does not take Return by itself:
    // Return presses the focused button, else OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* button = qobject_cast<QPushButton*>(focusWidget());
        (button && button->isVisible() ? button : cmdOK)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmHint::closeEvent(QCloseEvent* event) {
    // The user closing the window closes it as OK does; the window itself stays loaded.
    event->ignore();
    CloseHint();
}
