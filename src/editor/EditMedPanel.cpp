#include "editor/EditMedPanel.h"

#include "core/text/LocText.h"
#include "core/text/Units.h"
#include "editor/EditMedia.h"
#include "editor/MoveTwips.h"
#include "editor/model/InputLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

namespace {
// The kind symbols, in slot order: audio, picture, video, text, transcription.
const char16_t* const kKindSymbols[5] = {u"\u266A", u"\u25A3", u"\u25B6", u"\u00B6", u"\u0259"};
// Design places (twips, in the frame): slot tops, the symbols' left column and the
// file-name boxes' left column.
constexpr int32_t kSlotTop[5] = {300, 600, 300, 600, 900};
constexpr int32_t kPicLeft = 120, kPicSize = 240, kSlotBoxLeft = 420, kBoxHeight = 285;
constexpr int32_t kDesignWidth = 4980;
}  // namespace

EditMedPanel::EditMedPanel(int16_t panel, QWidget* parent, EditMedia* media)
    : QWidget(parent), Panel(panel), media_(media) {
    const QString n = QString::number(panel);
    setObjectName("medPanel" + n);
    lblMedCapt = new QLabel(this);
    lblMedCapt->setObjectName("lblMed" + n + "Capt");
    lblMedCapt->setWordWrap(false);
    lblMedNum = new QLabel(this);
    lblMedNum->setObjectName("lblMed" + n + "Num");
    lblMedNum->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hsbMed = new QScrollBar(Qt::Horizontal, this);
    hsbMed->setObjectName("hsbMed" + n);
    hsbMed->setRange(0, 0);
    for (int s = 0; s < 5; ++s) {
        auto* pic = new QToolButton(this);
        pic->setObjectName(QStringLiteral("picMed%1_%2").arg(panel).arg(s));
        pic->setText(QString::fromUtf16(kKindSymbols[s]));
        pic->setAutoRaise(true);
        pic->setFocusPolicy(Qt::NoFocus);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtMed%1_%2").arg(panel).arg(s));
        picMed[size_t(s)] = pic;
        txtMed[size_t(s)] = box;
    }
    vsbMed = new QScrollBar(Qt::Vertical, this);
    vsbMed->setObjectName("vsbMed" + n);
    vsbMed->setRange(1, 1);
    vsbMed->setVisible(false);
    // The menu button works on the box that had the focus last; it takes none.
    cmdMed = new QPushButton(
        LocText(panel == 1 ? QStringLiteral("Menü &1§de0023§") : QStringLiteral("Menü &2§de001C§")), this);
    cmdMed->setObjectName("cmdMed" + n);
    cmdMed->setFocusPolicy(Qt::NoFocus);
    cmdMed->setEnabled(false);
    // The places that do not depend on the width.
    for (int s = 0; s < 5; ++s) {
        MoveTwips(picMed[size_t(s)], kPicLeft, kSlotTop[s], kPicSize, kPicSize);
        MoveTwips(txtMed[size_t(s)], kSlotBoxLeft, kSlotTop[s], 1815, kBoxHeight);
    }
    MoveTwips(cmdMed, 420, 1260, 735, 330);
    MoveTwips(lblMedNum, 1200, 1350, 615, 255);
    Arrange(kDesignWidth);
}

void EditMedPanel::Arrange(int32_t width) {
    const MediaLayout m = ArrangeMediaPanel(Panel, width);
    if (QWidget* frame = parentWidget()) setGeometry(0, 0, frame->width(), frame->height());
    MoveTwips(lblMedCapt, 120, 0, width - 120 - PixToTwipsX(2), 255);
    for (int s = 0; s < 5; ++s) {
        QLineEdit* box = txtMed[size_t(s)];
        box->clear();
        box->setModified(false);
        const bool right = s == 2 || s == 3;
        if (right) MoveTwips(picMed[size_t(s)], m.PictureLeft, kSlotTop[s], kPicSize, kPicSize);
        MoveTwips(box, right ? m.BoxLeft : kSlotBoxLeft, kSlotTop[s], s == 4 ? m.WideBoxWidth : m.BoxWidth, kBoxHeight);
    }
    MoveTwips(hsbMed, 1860, 1350, m.LayerBarWidth, 195);
    MoveTwips(vsbMed, m.ScrollLeft, 285, 195, 1260);
}

EditMedPanel::~EditMedPanel() {
    if (media_) media_->ForgetPanel(this);
}
