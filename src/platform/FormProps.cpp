#include "platform/FormProps.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
constexpr const char* kCaption = "Caption";
constexpr const char* kTag = "Tag";
}  // namespace

QVariant GetDesignProp(const QObject* obj, const char* name) { return obj ? obj->property(name) : QVariant(); }

void SetDesignProp(QObject* obj, const char* name, const QVariant& value) {
    if (obj) obj->setProperty(name, value);
}

QString GetTag(const QObject* obj) { return GetDesignProp(obj, kTag).toString(); }

void SetTag(QObject* obj, const QString& tag) { SetDesignProp(obj, kTag, tag); }

bool GetCaption(const QObject* obj, QString& caption) {
    if (!obj) return false;
    if (auto* w = qobject_cast<const QLabel*>(obj)) caption = w->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(obj)) caption = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(obj)) caption = g->title();
    else if (auto* m = qobject_cast<const QMenu*>(obj)) caption = m->title();
    else if (auto* a = qobject_cast<const QAction*>(obj)) caption = a->text();
    else if (const QVariant v = obj->property(kCaption); v.isValid()) caption = v.toString();
    else if (auto* win = qobject_cast<const QWidget*>(obj); win && win->isWindow()) caption = win->windowTitle();
    else return false;
    return true;
}

bool SetCaption(QObject* obj, const QString& caption) {
    if (!obj) return false;
    if (auto* w = qobject_cast<QLabel*>(obj)) w->setText(caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(obj)) b->setText(caption);
    else if (auto* g = qobject_cast<QGroupBox*>(obj)) g->setTitle(caption);
    else if (auto* m = qobject_cast<QMenu*>(obj)) m->setTitle(caption);
    else if (auto* a = qobject_cast<QAction*>(obj)) a->setText(caption);
    else if (obj->property(kCaption).isValid()) obj->setProperty(kCaption, caption);
    else if (auto* win = qobject_cast<QWidget*>(obj); win && win->isWindow()) win->setWindowTitle(caption);
    else return false;
    return true;
}

bool GetText(const QObject* obj, QString& text) {
    if (auto* e = qobject_cast<const QLineEdit*>(obj)) text = e->text();
    else if (auto* t = qobject_cast<const QTextEdit*>(obj)) text = t->toPlainText();
    else if (auto* p = qobject_cast<const QPlainTextEdit*>(obj)) text = p->toPlainText();
    else return false;
    return true;
}

bool SetText(QObject* obj, const QString& text) {
    if (auto* e = qobject_cast<QLineEdit*>(obj)) e->setText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(obj)) t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(obj)) p->setPlainText(text);
    else return false;
    return true;
}

bool GetToolTip(const QObject* obj, QString& toolTip) {
    if (auto* w = qobject_cast<const QWidget*>(obj)) toolTip = w->toolTip();
    else if (auto* a = qobject_cast<const QAction*>(obj)) toolTip = a->toolTip();
    else return false;
    return true;
}

bool SetToolTip(QObject* obj, const QString& toolTip) {
    if (auto* w = qobject_cast<QWidget*>(obj)) w->setToolTip(toolTip);
    else if (auto* a = qobject_cast<QAction*>(obj)) a->setToolTip(toolTip);
    else return false;
    return true;
}
