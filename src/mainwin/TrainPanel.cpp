// The training-type panel; see TrainPanel.h.
#include "mainwin/TrainPanel.h"

#include "lesson/TrainAvail.h"

#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/SysColors.h"
#include "platform/Dialogs.h"
#include "vocdb/VocDb.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

TrainPanelCalls gTrainPanelCalls;

namespace {

struct TypeRow {
    const char* caption;
    int top;  // twips
};
const std::array<TypeRow, 12> kTypes = {{{"", 0},
                                         {"Ansehen", 840},
                                         {"Superlearning", 1200},
                                         {"Trainieren", 2280},
                                         {"Zuordnen", 2640},
                                         {"Diktat", 3000},
                                         {"Multiple Choice", 3360},
                                         {"Memo", 4440},
                                         {"Suchrätsel", 4800},
                                         {"Kreuzworträtsel", 5160},
                                         {"Kärtchen", 6240},
                                         {"Liste", 6600}}};
const std::array<TypeRow, 4> kHeadings = {{{"Lernen", 360}, {"Üben", 1800}, {"Spielen", 3960}, {"Drucken", 5760}}};

// Guarded: the panel's labels go with their main window.
std::array<QPointer<QLabel>, 12> gSub{};
std::array<QPointer<QLabel>, 4> gMain{};
QPointer<QLabel> gMarker;
QPointer<QFrame> gFrame;
std::array<QString, 12> gTags;
int gSelected = 0;

int Px(int twips) { return twips / 15; }

QColor SlotColor(int slot) {
    const int32_t c = GetRgbColor(gColors[size_t(slot)]);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void SetFore(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    if (p.color(QPalette::WindowText) == c) return;
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

class PanelEvents : public QObject {
public:
    bool eventFilter(QObject* w, QEvent* e) override {
        const auto t = e->type();
        if (t != QEvent::MouseMove && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return false;
        for (int i = 1; i <= 11; ++i)
            if (w == gSub[size_t(i)]) {
                if (t == QEvent::MouseMove) TrainMove(false, TrainPanelIsActive() ? i : -1);
                else if (t == QEvent::MouseButtonPress) lblTrainSub_MouseDown(i);
                else lblTrainSub_DblClick(i);
                // A move stays with its row: passed on to the frame it would clear the hover again.
                return true;
            }
        for (const QPointer<QLabel>& m : gMain)
            if (w == m.data() && t == QEvent::MouseMove) {
                TrainMove(true, 0);
                return true;
            }
        if (w == gFrame && t == QEvent::MouseMove) TrainMove(false, 0);
        return false;
    }
};

PanelEvents* Events() {
    static PanelEvents* e = new PanelEvents;
    return e;
}

bool IsTrainingWindow(const QString& name) {
    return name == "frmAbfrage" || name == "frmConnect" || name == "frmMemory" || name == "frmCrossword";
}

}  // namespace

int TrainTypeColorSlot(int i, int hovered, bool onTrainMain, int selected, const QString& tag) {
    int slot = i == hovered && !onTrainMain ? clrPanelHover : clrPanelNotChosen;
    if (selected == i) slot = clrPanelChosen;
    if (i >= 1 && i <= 9 && tag != "1") slot = clrPanelDisabled;
    return slot;
}

// The caption of type 1..11; "Vokabel-Training" for any other number.
QString PanelTrainName(int iTrain) {
    if (iTrain < 1 || iTrain > 11) return QStringLiteral("Vokabel-Training");
    return gSub[size_t(iTrain)] ? gSub[size_t(iTrain)]->text()
                                : LocText(QString::fromUtf8(kTypes[size_t(iTrain)].caption));
}

bool TrainPanelIsActive() {
    const QString a = GetActiveFormName();
    return a == "frmUnit" || a == "frmPrintCard" || a == "frmPrintList" || IsTrainingWindow(a);
}

void CreateTrainPanel(QFrame* f3dTrain, QLabel* lblShpTrain) {
    gFrame = f3dTrain;
    gMarker = lblShpTrain;
    f3dTrain->setMouseTracking(true);
    f3dTrain->installEventFilter(Events());
    QFont mainFont(QStringLiteral("Liberation Sans"));
    mainFont.setPointSizeF(12);
    mainFont.setBold(true);
    QFont subFont(QStringLiteral("Liberation Sans"));
    subFont.setPointSizeF(9.75);
    subFont.setBold(true);
    // Design places are in the left strip; the frame starts 180 twips in.
    for (int h = 0; h < 4; ++h) {
        auto* l = new QLabel(LocText(QString::fromUtf8(kHeadings[size_t(h)].caption)), f3dTrain);
        l->setObjectName(QStringLiteral("lblTrainMain(%1)").arg(h));
        l->setFont(mainFont);
        l->setGeometry(Px(180 - 180), Px(kHeadings[size_t(h)].top), Px(2055 - 180), Px(285));
        SetFore(l, SlotColor(clrPanelNotChosen));
        l->setMouseTracking(true);
        l->installEventFilter(Events());
        gMain[size_t(h)] = l;
    }
    for (int i = 1; i <= 11; ++i) {
        auto* l = new QLabel(LocText(QString::fromUtf8(kTypes[size_t(i)].caption)), f3dTrain);
        l->setObjectName(QStringLiteral("lblTrainSub(%1)").arg(i));
        l->setFont(subFont);
        l->setGeometry(Px(360 - 180), Px(kTypes[size_t(i)].top), Px(2055 - 360), Px(240));
        l->setMouseTracking(true);
        l->installEventFilter(Events());
        gSub[size_t(i)] = l;
    }
    if (gMarker) {
        gMarker->resize(Px(105), Px(105));
        gMarker->setAutoFillBackground(true);
        QPalette p = gMarker->palette();
        p.setColor(QPalette::Window, SlotColor(clrFrameLine));
        gMarker->setPalette(p);
    }
    TrainMove(false, 0);
}

bool TrainPanelCreated() { return !gSub[1].isNull(); }

void ForgetTrainPanel() {
    for (auto& l : gSub) l = nullptr;
    for (auto& l : gMain) l = nullptr;
    gMarker = nullptr;
    gFrame = nullptr;
    for (QString& tag : gTags) tag.clear();
    gSelected = 0;
}

void PanelTrainMove(bool blnOnTrainMain, int Index) {
    for (int i = 1; i <= 11; ++i) {
        QLabel* l = gSub[size_t(i)];
        if (!l) return;
        const int slot = TrainTypeColorSlot(i, Index, blnOnTrainMain, gSelected, gTags[size_t(i)]);
        if (!l->isVisible() && l->parentWidget() && l->parentWidget()->isVisible()) l->show();
        SetFore(l, SlotColor(slot));
    }
}

void PanelSetShpTrain(int TrainSub) {
    if (TrainSub < 1 || TrainSub > 11 || !gSub[size_t(TrainSub)]) return;
    QLabel* l = gSub[size_t(TrainSub)];
    if (gMarker) {
        // The marker stands in the strip left of the type, centred on its line.
        const QPoint at = l->mapTo(gMarker->parentWidget(), QPoint(0, 0));
        gMarker->move(at.x() - 12, at.y() + (l->height() - gMarker->height()) / 2);
        gMarker->show();
        gMarker->raise();
    }
    gSelected = TrainSub;
    TrainMove(false, TrainSub);
}

void SetTrainAvail(int type) {
    const QString flags = CurrentVocFile().File.Name.isEmpty() ? QString() : GetOptStr(Opt_TrainTypes);
    // The file's training types, and only those whose windows this build has.
    for (int i = 1; i <= 9; ++i) {
        gTags[size_t(i)] = i <= flags.size() ? QString(flags.at(i - 1)) : QString();
        if (gTags[size_t(i)] == QLatin1String("1") && !TrainTypeAvailable(i)) gTags[size_t(i)] = QStringLiteral("0");
    }
    SetShpTrain(type);
    TrainMove(false, type);
}

int SelectedTrainType() { return gSelected; }
QString TrainTag(int i) { return i >= 1 && i <= 11 ? gTags[size_t(i)] : QString(); }

// Sets the offered flag of type i (1..9): "1" offered, anything else refused.
void PanelSetTrainTag(int i, const QString& tag) {
    if (i < 1 || i > 9) return;
    gTags[size_t(i)] = tag;
}

void lblTrainSub_MouseDown(int Index) {
    if (!TrainPanelIsActive() || Index < 1 || Index > 11) return;
    TrainPanelCalls& c = gTrainPanelCalls;
    const QString request = QStringLiteral("4 %1").arg(Index);
    if (c.setNavRequest) c.setNavRequest(request);
    if (IsTrainingWindow(GetActiveFormName())) {
        if (c.cancelTraining) c.cancelTraining();
        return;
    }
    if (c.setNavRequest) c.setNavRequest(QString());
    bool closed = false;
    for (const auto& [keepType, form] : {std::pair{11, "frmPrintList"}, std::pair{10, "frmPrintCard"}}) {
        if (Index != keepType && c.formVisible && c.formVisible(form)) {
            if (c.closeForm) c.closeForm(form);
            closed = true;
        }
    }
    if (Index == 10 || Index == 11) {
        SetShpTrain(Index);
        const auto& print = Index == 10 ? c.printCards : c.printList;
        if (print) print();
        return;
    }
    if (gTags[size_t(Index)] != "1") {
        MsgBox(
            FormatMsg(QStringLiteral("Der Trainingstyp '~1' steht für die Vokabeldatei ~2 nicht zur Auswahl!"),
                      {TrainName(Index), CurrentVocFile().File.Name}) +
                "\n\n" +
                QStringLiteral("Ändern Sie ggf. die Einstellungen unter Bearbeiten / Einstellungen / Trainingstypen!"),
            vbOKOnly);
        return;
    }
    if (closed && c.setMenuStep) c.setMenuStep(4);
    if (c.unitSetTrain) c.unitSetTrain(Index);
}

void lblTrainSub_DblClick(int Index) {
    if (!TrainPanelIsActive() || !gTrainPanelCalls.imgGenClick) return;
    const QString a = GetActiveFormName();
    if ((a == "frmPrintCard" && Index == 10) || (a == "frmPrintList" && Index == 11)) gTrainPanelCalls.imgGenClick(6);
    else if (a == "frmUnit" && Index != 10 && Index != 11) gTrainPanelCalls.imgGenClick(1);
}
