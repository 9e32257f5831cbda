// LocForm: passes every text of a window through LocText when the window loads.
// A control's name (its Qt objectName) begins with three letters naming its kind;
// they decide which of its texts carry a marker.
#include "core/text/LocText.h"

#include "platform/FormProps.h"

#include <QMenu>
#include <QTabWidget>
#include <QWidget>

namespace {

enum TextSet { kNone, kCaptionToolTip, kTextToolTip, kToolTip, kCaption, kTab };

TextSet TextSetOf(const QString& name) {
    const QString prefix = name.left(3).toLower();
    static const QStringList captionKinds = {"lab", "lbl", "cmd", "chk", "opt", "f3d", "dbg", "dat", "pan"};
    static const QStringList toolTipKinds = {"cbo", "pic", "lst", "drv", "dir", "fil", "rtf", "img", "upd", "grd"};
    if (captionKinds.contains(prefix)) return kCaptionToolTip;
    if (toolTipKinds.contains(prefix)) return kToolTip;
    if (prefix == "txt") return kTextToolTip;
    if (prefix == "mnu") return kCaption;
    if (prefix == "tab") return kTab;
    return kNone;
}

// Each pass skips a control that lacks the property and leaves a text that
// LocText does not change as it is (no needless reset of a text box's cursor).
void LocCaption(QObject* obj) {
    QString s;
    if (GetCaption(obj, s) && LocText(s) != s) SetCaption(obj, LocText(s));
}

void LocToolTip(QObject* obj) {
    QString s;
    if (GetToolTip(obj, s) && LocText(s) != s) SetToolTip(obj, LocText(s));
}

void LocTextProp(QObject* obj) {
    QString s;
    if (GetText(obj, s) && LocText(s) != s) SetText(obj, LocText(s));
}

void LocTabs(QObject* obj) {
    auto* tab = qobject_cast<QTabWidget*>(obj);
    if (!tab) return;
    for (int i = 0; i < tab->count(); ++i) tab->setTabText(i, LocText(tab->tabText(i)));
}

void LocControl(QObject* obj) {
    switch (TextSetOf(obj->objectName())) {
        case kCaptionToolTip:
            LocCaption(obj);
            LocToolTip(obj);
            break;
        case kTextToolTip:
            LocTextProp(obj);
            LocToolTip(obj);
            break;
        case kToolTip: LocToolTip(obj); break;
        case kCaption: LocCaption(obj); break;
        case kTab:
            LocCaption(obj);
            LocToolTip(obj);
            LocTabs(obj);
            break;
        case kNone: break;
    }
}

// Every control of the window, menus and menu entries included. Another window
// owned by this one (a dialog) is not a control of it and is left alone; popup
// menus are windows to Qt but belong to the window's menu bar.
void LocChildren(QObject* parent) {
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w)) continue;
        LocControl(child);
        LocChildren(child);
    }
}

}  // namespace

void LocForm(QWidget* window) {
    if (!window) return;
    window->setWindowTitle(LocText(window->windowTitle()));
    LocChildren(window);
}
