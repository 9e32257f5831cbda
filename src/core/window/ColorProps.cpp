#include "core/window/ColorProps.h"

#include "core/window/SysColors.h"
#include "platform/PictureBox.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVariant>
#include <QWidget>

namespace {

const char* PropName(ColorProp prop) {
    switch (prop) {
        case ColorProp::BackColor: return "BackColor";
        case ColorProp::ForeColor: return "ForeColor";
        case ColorProp::FillColor: return "FillColor";
        case ColorProp::BorderColor: return "BorderColor";
        case ColorProp::BackColorSel: return "BackColorSel";
        case ColorProp::ForeColorSel: return "ForeColorSel";
        case ColorProp::BackColorFixed: return "BackColorFixed";
        case ColorProp::ForeColorFixed: return "ForeColorFixed";
        case ColorProp::GridColorFixed: return "GridColorFixed";
        case ColorProp::BackColorBkg: return "BackColorBkg";
    }
    return "BackColor";
}

// Controls whose face is an input field: their design colours are the window colours.
bool IsInputKind(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

bool IsButtonKind(const QWidget* w) {
    return qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
}

// The value a control of this kind is designed with.
int32_t DesignedColor(const QWidget* w, ColorProp prop) {
    const QString prefix = w->objectName().left(3).toLower();
    const bool input = IsInputKind(w) || prefix == "txt" || prefix == "lst" || prefix == "cbo" || prefix == "rtf" ||
                       prefix == "grd" || prefix == "dbg" || prefix == "drv" || prefix == "dir" || prefix == "fil";
    switch (prop) {
        case ColorProp::BackColor: return (input || prefix == "shp") ? kSysWindow : kSysButtonFace;
        case ColorProp::ForeColor: return input ? kSysWindowText : kSysButtonText;
        case ColorProp::FillColor: return 0;
        case ColorProp::BorderColor: return kSysWindowText;
        case ColorProp::BackColorSel: return kSysHighlight;
        case ColorProp::ForeColorSel: return kSysHighlightText;
        case ColorProp::BackColorFixed: return kSysButtonFace;
        case ColorProp::ForeColorFixed: return kSysButtonText;
        case ColorProp::GridColorFixed: return 0;
        case ColorProp::BackColorBkg: return SysColor(12);  // application workspace
    }
    return 0;
}

QColor ToQColor(int32_t colour) {
    const int32_t rgb = GetRgbColor(colour);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void SetRoles(QWidget* w, std::initializer_list<QPalette::ColorRole> roles, const QColor& c) {
    QPalette p = w->palette();
    for (QPalette::ColorRole r : roles) p.setColor(r, c);  // all colour groups
    w->setPalette(p);
}

void SetHeaderRoles(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    auto* table = qobject_cast<QTableView*>(w);
    if (!table) return;
    SetRoles(table->horizontalHeader(), {role}, c);
    SetRoles(table->verticalHeader(), {role}, c);
}

void Paint(QWidget* w, ColorProp prop, const QColor& c) {
    switch (prop) {
        case ColorProp::BackColor:
            if (IsButtonKind(w)) {
                SetRoles(w, {QPalette::Button}, c);
            } else if (IsInputKind(w)) {
                SetRoles(w, {QPalette::Base, QPalette::Window}, c);
            } else {
                // Check boxes and option buttons fill their background with their own role.
                SetRoles(w, {QPalette::Window, w->backgroundRole()}, c);
                w->setAutoFillBackground(true);
            }
            break;
        case ColorProp::ForeColor:
            // A window's fore colour is not the text colour of its command buttons.
            if (IsButtonKind(w)) SetRoles(w, {QPalette::ButtonText}, c);
            else SetRoles(w, {QPalette::WindowText, QPalette::Text}, c);
            break;
        case ColorProp::FillColor: break;  // shapes are painted by their owner from the property
        case ColorProp::BorderColor: SetRoles(w, {QPalette::WindowText}, c); break;
        case ColorProp::BackColorSel: SetRoles(w, {QPalette::Highlight}, c); break;
        case ColorProp::ForeColorSel: SetRoles(w, {QPalette::HighlightedText}, c); break;
        case ColorProp::BackColorFixed:
            SetHeaderRoles(w, QPalette::Button, c);
            SetHeaderRoles(w, QPalette::Window, c);
            break;
        case ColorProp::ForeColorFixed: SetHeaderRoles(w, QPalette::ButtonText, c); break;
        case ColorProp::GridColorFixed: break;  // kept on the control for its own drawing
        case ColorProp::BackColorBkg: SetRoles(w, {QPalette::Window}, c); break;
    }
}

}  // namespace

int32_t GetColorProp(const QWidget* control, ColorProp prop) {
    const QVariant v = control->property(PropName(prop));
    if (v.isValid()) return int32_t(v.toLongLong());
    // A picture box keeps its drawing colours itself.
    if (auto* pic = qobject_cast<const PictureBox*>(control)) {
        if (prop == ColorProp::BackColor) return pic->BackColor();
        if (prop == ColorProp::ForeColor) return pic->ForeColor();
    }
    return DesignedColor(control, prop);
}

void SetColorProp(QWidget* control, ColorProp prop, int32_t colour) {
    control->setProperty(PropName(prop), QVariant(qint64(colour)));
    Paint(control, prop, ToQColor(colour));
    if (auto* pic = qobject_cast<PictureBox*>(control)) {
        if (prop == ColorProp::BackColor) pic->SetBackColor(GetRgbColor(colour));
        if (prop == ColorProp::ForeColor) pic->SetForeColor(GetRgbColor(colour));
    }
}
