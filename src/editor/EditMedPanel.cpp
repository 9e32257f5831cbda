#include "editor/EditMedPanel.h"

#include "core/text/LocText.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {
// The kind symbols, in slot order: audio, picture, video, text, transcription.
const char16_t* const kKindSymbols[5] = {u"\u266A", u"\u25A3", u"\u25B6", u"\u00B6", u"\u0259"};
}  // namespace

EditMedPanel::EditMedPanel(int16_t panel, QWidget* parent) : QWidget(parent), Panel(panel) {
    const QString n = QString::number(panel);
    setObjectName("medPanel" + n);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(2, 2, 2, 2);
    g->setSpacing(1);
    lblMedCapt = new QLabel(this);
    lblMedCapt->setObjectName("lblMed" + n + "Capt");
    lblMedCapt->setWordWrap(false);
    lblMedNum = new QLabel(this);
    lblMedNum->setObjectName("lblMed" + n + "Num");
    lblMedNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(lblMedCapt, 0, 0, 1, 2);
    g->addWidget(lblMedNum, 0, 2, 1, 2);
    hsbMed = new QScrollBar(Qt::Horizontal, this);
    hsbMed->setObjectName("hsbMed" + n);
    hsbMed->setRange(0, 0);
    g->addWidget(hsbMed, 1, 0, 1, 3);
    for (int s = 0; s < 5; ++s) {
        auto* pic = new QToolButton(this);
        pic->setObjectName(QStringLiteral("picMed%1_%2").arg(panel).arg(s));
        pic->setText(QString::fromUtf16(kKindSymbols[s]));
        pic->setAutoRaise(true);
        pic->setFocusPolicy(Qt::NoFocus);
        pic->setFixedWidth(22);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtMed%1_%2").arg(panel).arg(s));
        g->addWidget(pic, 2 + s, 0);
        g->addWidget(box, 2 + s, 1, 1, 2);
        picMed[size_t(s)] = pic;
        txtMed[size_t(s)] = box;
    }
    vsbMed = new QScrollBar(Qt::Vertical, this);
    vsbMed->setObjectName("vsbMed" + n);
    vsbMed->setRange(1, 1);
    vsbMed->setVisible(false);
    g->addWidget(vsbMed, 2, 3, 5, 1);
    // The menu button works on the box that had the focus last; it takes none.
    cmdMed = new QPushButton(LocText(panel == 1 ? QStringLiteral("Menü &1§de0023§") : QStringLiteral("Menü &2§de001C§")),
                             this);
    cmdMed->setObjectName("cmdMed" + n);
    cmdMed->setFocusPolicy(Qt::NoFocus);
    cmdMed->setEnabled(false);
    g->addWidget(cmdMed, 7, 0, 1, 3);
    g->setColumnStretch(1, 1);
    g->setRowStretch(8, 1);
}
