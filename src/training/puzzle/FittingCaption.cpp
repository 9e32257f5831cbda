#include "training/puzzle/FittingCaption.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace {
const char* const kForms = "captionForms";
}

void SetFittingCaption(QLabel* label, const QStringList& forms) {
    label->setProperty(kForms, forms);
    RefitCaption(label);
}

void RefitCaption(QLabel* label) {
    const QStringList forms = label->property(kForms).toStringList();
    if (forms.isEmpty()) return;
    // The style sheet may make the caption bold: measure with the font it is drawn in.
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    const int room = label->contentsRect().width();
    QString shown = forms.last();
    for (const QString& form : forms)
        if (metrics.horizontalAdvance(form) <= room) {
            shown = form;
            break;
        }
    label->setText(shown);
    label->setToolTip(shown == forms.first() ? QString() : forms.first());
}
