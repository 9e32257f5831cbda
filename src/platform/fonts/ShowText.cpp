#include "platform/fonts/ShowText.h"

#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPlainTextEdit>
#include <QTableWidgetItem>
#include <QTextEdit>
#include <QVariant>

namespace {

constexpr const char* kSpecProperty = "glossaShowFont";

void StoreSpec(QWidget* widget, const FontSpec& font) {
    widget->setProperty(kSpecProperty,
                        QVariantList{font.Name, font.Charset, font.Size, font.Bold, font.Italic,
                                     font.Underline, font.Strike});
}

// The display text of codes shown in a widget: logical order, the platform's bidi.
QString Shown(const FontSpec& font, const QString& codes, ResolvedFace* faceOut) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    const QString display = CodesToDisplay(face, codes);
    *faceOut = ResolveFaceForText(font.Name, font.Charset, display);
    return display;
}

}  // namespace

FontSpec ShownFont(const QWidget* widget) {
    FontSpec fontSpec;
    const QVariantList v = widget->property(kSpecProperty).toList();
    if (v.size() == 7) {
        fontSpec.Name = v[0].toString();
        fontSpec.Charset = v[1].toInt();
        fontSpec.Size = v[2].toDouble();
        fontSpec.Bold = v[3].toBool();
        fontSpec.Italic = v[4].toBool();
        fontSpec.Underline = v[5].toBool();
        fontSpec.Strike = v[6].toBool();
    }
    return fontSpec;
}

void SetShowFont(QWidget* widget, const FontSpec& font) {
    if (widget == nullptr) return;
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    widget->setFont(MakeQFont(font, face.family));
    StoreSpec(widget, font);
}

void ShowText(QWidget* widget, const FontSpec& font, const QString& codes) {
    if (widget == nullptr) return;
    ResolvedFace face;
    const QString display = Shown(font, codes, &face);
    widget->setFont(MakeQFont(font, face.family));
    StoreSpec(widget, font);
    if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        e->setText(display);
    } else if (auto* t = qobject_cast<QTextEdit*>(widget)) {
        t->setPlainText(display);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(widget)) {
        p->setPlainText(display);
    } else if (auto* l = qobject_cast<QLabel*>(widget)) {
        l->setText(display);
    } else if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        b->setText(display);
    } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        if (c->isEditable()) c->setEditText(display);
    }
}

void ShowText(QListWidgetItem* item, const FontSpec& font, const QString& codes) {
    if (item == nullptr) return;
    ResolvedFace face;
    item->setText(Shown(font, codes, &face));
    item->setFont(MakeQFont(font, face.family));
}

void ShowText(QTableWidgetItem* item, const FontSpec& font, const QString& codes) {
    if (item == nullptr) return;
    ResolvedFace face;
    item->setText(Shown(font, codes, &face));
    item->setFont(MakeQFont(font, face.family));
}

QString ShownCodes(const QWidget* widget) {
    if (widget == nullptr) return {};
    QString shown;
    if (auto* e = qobject_cast<const QLineEdit*>(widget)) {
        shown = e->text();
    } else if (auto* t = qobject_cast<const QTextEdit*>(widget)) {
        shown = t->toPlainText();
    } else if (auto* p = qobject_cast<const QPlainTextEdit*>(widget)) {
        shown = p->toPlainText();
    } else if (auto* l = qobject_cast<const QLabel*>(widget)) {
        shown = l->text();
    } else if (auto* b = qobject_cast<const QAbstractButton*>(widget)) {
        shown = b->text();
    } else if (auto* c = qobject_cast<const QComboBox*>(widget)) {
        shown = c->currentText();
    }
    const FontSpec font = ShownFont(widget);
    return DisplayToCodes(ResolveFace(font.Name, font.Charset), shown);
}
