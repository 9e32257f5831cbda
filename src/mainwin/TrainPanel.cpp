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

int Px(int twips) { return twips / 15; }

QColor SlotColor(int slot) {
    const int32_t c = GetRgbColor(SchemeColors()[size_t(slot)]);
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void SetFore(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    if (p.color(QPalette::WindowText) == c) return;
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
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

bool TrainPanel::eventFilter(QObject* w, QEvent* e) {
    const auto t = e->type();
    if (t != QEvent::MouseMove && t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick) return false;
    for (int i = 1; i <= 11; ++i)
        if (w == sub_[size_t(i)]) {
            if (t == QEvent::MouseMove) Move(false, TrainPanelIsActive() ? i : -1);
            else if (t == QEvent::MouseButtonPress) lblTrainSub_MouseDown(i);
            else lblTrainSub_DblClick(i);
            // A move stays with its row: passed on to the frame it would clear the hover again.
            return true;
        }
    for (const QPointer<QLabel>& m : main_)
        if (w == m.data() && t == QEvent::MouseMove) {
            Move(true, 0);
            return true;
        }
    if (w == frame_ && t == QEvent::MouseMove) Move(false, 0);
    return false;
}

// The caption of type 1..11; "Vokabel-Training" for any other number.
QString TrainPanel::Name(int iTrain) const {
    if (iTrain < 1 || iTrain > 11) return QStringLiteral("Vokabel-Training");
    return sub_[size_t(iTrain)] ? sub_[size_t(iTrain)]->text()
                                : LocText(QString::fromUtf8(kTypes[size_t(iTrain)].caption));
}

bool TrainPanelIsActive() {
    const QString a = GetActiveFormName();
    return a == "frmUnit" || a == "frmPrintCard" || a == "frmPrintList" || IsTrainingWindow(a);
}

void TrainPanel::Create(QFrame* f3dTrain, QLabel* lblShpTrain) {
    frame_ = f3dTrain;
    marker_ = lblShpTrain;
    f3dTrain->setMouseTracking(true);
    f3dTrain->installEventFilter(this);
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
        l->installEventFilter(this);
        main_[size_t(h)] = l;
    }
    for (int i = 1; i <= 11; ++i) {
        auto* l = new QLabel(LocText(QString::fromUtf8(kTypes[size_t(i)].caption)), f3dTrain);
        l->setObjectName(QStringLiteral("lblTrainSub(%1)").arg(i));
        l->setFont(subFont);
        l->setGeometry(Px(360 - 180), Px(kTypes[size_t(i)].top), Px(2055 - 360), Px(240));
        l->setMouseTracking(true);
        l->installEventFilter(this);
        sub_[size_t(i)] = l;
    }
    if (marker_) {
        marker_->resize(Px(105), Px(105));
        marker_->setAutoFillBackground(true);
        QPalette p = marker_->palette();
        p.setColor(QPalette::Window, SlotColor(clrFrameLine));
        marker_->setPalette(p);
    }
    Move(false, 0);
}

void TrainPanel::Forget() {
    calls = TrainPanelCalls{};
    for (auto& l : sub_) l = nullptr;
    for (auto& l : main_) l = nullptr;
    marker_ = nullptr;
    frame_ = nullptr;
    for (QString& tag : tags_) tag.clear();
    selected_ = 0;
}

void TrainPanel::Move(bool blnOnTrainMain, int Index) {
    for (int i = 1; i <= 11; ++i) {
        QLabel* l = sub_[size_t(i)];
        if (!l) return;
        const int slot = TrainTypeColorSlot(i, Index, blnOnTrainMain, selected_, tags_[size_t(i)]);
        if (!l->isVisible() && l->parentWidget() && l->parentWidget()->isVisible()) l->show();
        SetFore(l, SlotColor(slot));
    }
}

void TrainPanel::SetMarker(int TrainSub) {
    if (TrainSub < 1 || TrainSub > 11 || !sub_[size_t(TrainSub)]) return;
    QLabel* l = sub_[size_t(TrainSub)];
    if (marker_) {
        // The marker stands in the strip left of the type, centred on its line.
        const QPoint at = l->mapTo(marker_->parentWidget(), QPoint(0, 0));
        marker_->move(at.x() - 12, at.y() + (l->height() - marker_->height()) / 2);
        marker_->show();
        marker_->raise();
    }
    selected_ = TrainSub;
    Move(false, TrainSub);
}

void TrainPanel::SetAvail(int type) {
    const QString flags = file_.File.Name.isEmpty() ? QString() : file_.Opts().Str(Opt_TrainTypes);
    // The file's training types, and only those whose windows this build has.
    for (int i = 1; i <= 9; ++i) {
        tags_[size_t(i)] = i <= flags.size() ? QString(flags.at(i - 1)) : QString();
        if (tags_[size_t(i)] == QLatin1String("1") && !TrainTypeAvailable(i)) tags_[size_t(i)] = QStringLiteral("0");
    }
    SetMarker(type);
    Move(false, type);
}

QString TrainPanel::Tag(int i) const { return i >= 1 && i <= 11 ? tags_[size_t(i)] : QString(); }

// Sets the offered flag of type i (1..9): "1" offered, anything else refused.
void TrainPanel::SetTag(int i, const QString& tag) {
    if (i < 1 || i > 9) return;
    tags_[size_t(i)] = tag;
}

void TrainPanel::lblTrainSub_MouseDown(int Index) {
    if (!TrainPanelIsActive() || Index < 1 || Index > 11) return;
    const TrainPanelCalls& c = calls;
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
        SetMarker(Index);
        const auto& print = Index == 10 ? c.printCards : c.printList;
        if (print) print();
        return;
    }
    if (tags_[size_t(Index)] != "1") {
        MsgBox(
            FormatMsg(QStringLiteral("Der Trainingstyp '~1' steht für die Vokabeldatei ~2 nicht zur Auswahl!"),
                      {Name(Index), file_.File.Name}) +
                "\n\n" +
                QStringLiteral("Ändern Sie ggf. die Einstellungen unter Bearbeiten / Einstellungen / Trainingstypen!"),
            vbOKOnly);
        return;
    }
    if (closed && c.setMenuStep) c.setMenuStep(4);
    if (c.unitSetTrain) c.unitSetTrain(Index);
}

void TrainPanel::lblTrainSub_DblClick(int Index) {
    if (!TrainPanelIsActive() || !calls.imgGenClick) return;
    const QString a = GetActiveFormName();
    if ((a == "frmPrintCard" && Index == 10) || (a == "frmPrintList" && Index == 11)) calls.imgGenClick(6);
    else if (a == "frmUnit" && Index != 10 && Index != 11) calls.imgGenClick(1);
}
