#pragma once
// Controls of the file windows made at their design place in pixels.
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <type_traits>

// A control of type W under parent, named and placed; labels and buttons get text.
template <class W>
W* Make(QWidget* parent, const char* name, int x, int y, int w, int h, const QString& text = QString()) {
    auto* c = new W(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, h);
    if constexpr (std::is_base_of_v<QLabel, W> || std::is_base_of_v<QAbstractButton, W>)
        if (!text.isEmpty()) c->setText(text);
    return c;
}
