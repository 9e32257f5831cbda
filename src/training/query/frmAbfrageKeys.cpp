// Keys of the query window: the window sees every key before the control that
// has the focus (key preview), turns the configured command keys into its
// buttons' commands, Shift with a digit into a learning box, Enter into "Lösung"
// and Tab into the next gap; then the answer box's own keys follow. The events of
// the controls reach their handlers here too.
#include "training/query/frmAbfrage.h"

#include "core/settings/Session.h"
#include "core/settings/SysRec.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "platform/richtext/BoxClipboard.h"
#include "platform/richtext/RichTextBox.h"
#include "training/query/QueryKeys.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

void frmAbfrage::ConnectLessonHandlers() {
    connect(cmdSolve, &QPushButton::clicked, this, [this] { cmdSolve_Click(); });
    connect(cmdSolve2, &QPushButton::clicked, this, [this] { cmdSolve2_Click(); });
    connect(cmdRight, &QPushButton::clicked, this, [this] { cmdRight_Click(); });
    connect(cmdWrong, &QPushButton::clicked, this, [this] { cmdWrong_Click(); });
    connect(cmdLearned, &QPushButton::clicked, this, [this] { cmdLearned_Click(); });
    connect(cmdRight2, &QPushButton::clicked, this, [this] { cmdRight2_Click(); });
    connect(cmdWrong2, &QPushButton::clicked, this, [this] { cmdWrong2_Click(); });
    connect(cmdLearned2, &QPushButton::clicked, this, [this] { cmdLearned2_Click(); });
    for (int k = 0; k < 4; ++k) {
        connect(cmdAddInfo[size_t(k)], &QPushButton::clicked, this, [this, k] { cmdAddInfo_Click(k); });
        connect(cmdAddSent[size_t(k)], &QPushButton::clicked, this, [this, k] { cmdAddSent_Click(k); });
    }
    connect(cmdRecord, &QPushButton::pressed, this, [this] { cmdRecord_MouseDown(1); });
    connect(cmdRecord, &QPushButton::released, this, [this] { cmdRecord_MouseUp(1); });
    connect(cmdReplay, &QPushButton::clicked, this, [this] { cmdReplay_Click(); });
    connect(rtfInput, &RichTextBox::KeyPress, this, [this](int16_t& key) { rtfInput_KeyPress(key); });
    mnuSelStyle->setTitle(QStringLiteral("&Schriftstil"));
    connect(mnuSelStyle, &QMenu::triggered, this,
            [this](QAction* a) { mnuStyle_Click(int(mnuSelStyle->actions().indexOf(a)) + 1); });

    // Key preview: every control that can hold the focus, and the window itself.
    installEventFilter(this);
    rtfInput->installEventFilter(this);
    rtfInput->viewport()->installEventFilter(this);
    for (PictureBox* p : picText)
        if (p) p->installEventFilter(this);
    picBox->installEventFilter(this);
    imgBitmap->installEventFilter(this);
    BuildLessonMenus();
    RegisterLessonHooks();
}

bool frmAbfrage::LessonEventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress: {
            // A key the focused control leaves goes on to the window: seen once only.
            if (watched == this) return false;
            auto* ke = static_cast<QKeyEvent*>(event);
            int16_t code = QueryKeyCode(*ke);
            const int16_t shift = ShiftOf(ke->modifiers());
            // An empty answer box holds one blank in its style: the first key replaces
            // it, also a letter of a Hebrew or Greek keyboard, which has no key code.
            const bool typesLetter = ke->text().size() == 1 && ke->text()[0] > QLatin1Char(' ') &&
                                     !(ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (watched == rtfInput && (code != 0 || typesLetter) && rtfInput->Text() == QLatin1String(" "))
                ShowStyle();
            if (code == 0) return false;
            Form_KeyDown(code, shift);
            if (code == 0) return true;
            if (watched == rtfInput) {
                rtfInput_KeyDown(code, shift);
                if (code == 0) return true;
            }
            const QString text = ke->text();
            if (text.size() == 1 && text[0] >= QLatin1Char(' ')) {
                int16_t ascii = int16_t(Asc(text[0]));
                Form_KeyPress(ascii);
            }
            return false;
        }
        case QEvent::KeyRelease: {
            if (watched == this) return false;
            auto* ke = static_cast<QKeyEvent*>(event);
            int16_t code = QueryKeyCode(*ke);
            const int16_t shift = ShiftOf(ke->modifiers());
            if (code == 0) return false;
            Form_KeyUp(code, shift);
            if (watched == rtfInput && code != 0) rtfInput_KeyUp(code, shift);
            return false;
        }
        case QEvent::FocusIn:
            if (watched == rtfInput) rtfInput_GotFocus();
            else if (watched == picText[0]) FocusOnText = true;
            return false;
        case QEvent::MouseButtonRelease:
            if (watched == rtfInput->viewport()) {
                rtfInput_MouseUp();
                rtfInput_Click();
            }
            return false;
        case QEvent::MouseButtonDblClick:
            if (watched == rtfInput->viewport()) rtfInput_DblClick();
            return false;
        case QEvent::Drop:
            if (watched == rtfInput->viewport() && !DroppingAnswer)
                return DropIntoAnswer(watched, static_cast<QDropEvent*>(event));
            return false;
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (watched == picBox && me->button() == Qt::LeftButton) {
                picBox_MouseDown(1, ShiftOf(me->modifiers()), picBox->FromPixels(me->position().x()),
                                 picBox->FromPixels(me->position().y()));
                return true;
            }
            if (watched == imgBitmap) {
                imgBitmap_Click();
                return true;
            }
            return false;
        }
        case QEvent::Show:
            if (watched == this) {
                RegisterLessonHooks();
                ShowLessonMenus(true);
            }
            return false;
        case QEvent::Hide:
            if (watched == this) ShowLessonMenus(false);
            return false;
        default: return false;
    }
}

bool frmAbfrage::DropIntoAnswer(QObject* viewport, QDropEvent* drop) {
    const QMimeData* data = drop->mimeData();
    if (drop->source() == viewport || !OffersText(data)) return false;
    // The blank an empty answer box holds is no text of the learner's: the drop
    // replaces it in its style, as a paste does.
    if (rtfInput->Text() == QLatin1String(" ")) {
        ShowStyle();
        rtfInput->setSelText(QString());
    }
    DroppingAnswer = true;
    QCoreApplication::sendEvent(viewport, drop);
    DroppingAnswer = false;
    // What the key of a paste (Ctrl+V) sets off after it.
    constexpr int16_t kKeyV = vbKeyA + ('V' - 'A');
    rtfInput_KeyUp(kKeyV, vbCtrlMask);
    return true;
}

void frmAbfrage::Form_KeyDown(int16_t& keyCode, int16_t shift) { KeyCommand(keyCode, shift, true); }

void frmAbfrage::Form_KeyUp(int16_t& keyCode, int16_t shift) { KeyCommand(keyCode, shift, false); }

void frmAbfrage::Form_KeyPress(int16_t& keyAscii) {
    // A character picks an alternative of a choice gap; the key goes on.
    if (Hooks.chooseByKey && keyAscii > 0) Hooks.chooseByKey(QChar(char16_t(keyAscii)));
}

void frmAbfrage::KeyCommand(int16_t& keyCode, int16_t shift, bool keyDown) {
    try {
        if (Ending || !EntryShown) return;
        KeyContext c;
        LoadCommandKeys(Sess.Opts, c);
        c.superlearning = WindowMode == 2;
        c.judgeByKey = JudgeByKey(Sess.Opts, SolutionShown, FocusOnText);
        c.boxCount = Unit.UnitSys[0].BoxCount;
        c.recordUsable = IsButtonActive(cmdRecord);
        const KeyOutcome o = ::KeyCommand(keyCode, shift, keyDown, c, RecordKeyHeld, Gaps.Count > 0);
        if (o.record == 1) cmdRecord_MouseDown(1);
        else if (o.record == -1) cmdRecord_MouseUp(1);
        if (o.command > 0) RunCommand(o.command);
        if (o.box >= 0) PutIntoBox(o.box);
        if (o.solve && IsButtonActive(cmdSolve)) cmdSolve_Click();
        if (o.tab != 0) {
            const int32_t gap = TabTarget(Gaps, Unit.FocusGap, o.tab < 0);
            SetInputFocus(false);
            FillInFocus(gap);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.KeyCommand"), QString());
    }
}

// Command n of the command-key table, carried out on its button when usable.
void frmAbfrage::RunCommand(int16_t n) {
    const bool super = WindowMode == 2;
    QPushButton* button = nullptr;
    switch (n) {
        case 1: button = super ? cmdSuperPauseResume : cmdSolve; break;
        case 2: button = super ? cmdSuperWrong : cmdWrong; break;
        case 3: button = super ? cmdSuperRight : cmdRight; break;
        case 4: button = super ? cmdSuperLearned : cmdLearned; break;
        case 5: button = cmdSolve2; break;
        case 6: button = cmdWrong2; break;
        case 7: button = cmdRight2; break;
        case 8: button = cmdLearned2; break;
        case 9: button = cmdAddInfo[0]; break;
        case 10: button = cmdAddInfo[1]; break;
        case 11: button = cmdAddSent[0]; break;
        case 12: button = cmdAddSent[1]; break;
        case 13: button = cmdAddInfo[2]; break;
        case 14: button = cmdAddInfo[3]; break;
        case 15: button = cmdAddSent[2]; break;
        case 16: button = cmdAddSent[3]; break;
        case 18: button = cmdReplay; break;
        default: break;
    }
    if (button && IsButtonActive(button)) button->click();
}
