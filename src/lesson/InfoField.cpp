#include "lesson/InfoField.h"

#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "training/services/PanelGeometry.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Rows stand kRowPixels apart; row 1 starts at the field's top margin.
constexpr int kRowPixels = 20, kTopPixels = 4, kFieldHeight = 136;
// The widths of a row's caption and value, and the height of its labels.
constexpr int kCaptionWidth = 92, kValueWidth = 62, kLabelHeight = 18;

QLabel* Label(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

}  // namespace

void InfoFieldControls::MakeInfoField(QWidget* window) {
    f3dInfo = new QFrame(window);
    f3dInfo->setObjectName(QStringLiteral("f3dInfo"));
    f3dInfo->setGeometry(0, 0, kInfoPanelPixels, kFieldHeight);
    lblShpInfo = Label(f3dInfo, QStringLiteral("lblShpInfo"));
    for (size_t i = 0; i < lblInfo.size(); ++i) {
        const int y = kTopPixels + (int(i) - 1) * kRowPixels;
        lblInfoCapt[i] = Label(f3dInfo, QStringLiteral("lblInfoCapt(%1)").arg(i));
        lblInfoCapt[i]->setGeometry(6, y, kCaptionWidth, kLabelHeight);
        imgInfoCapt[i] = Label(f3dInfo, QStringLiteral("imgInfoCapt(%1)").arg(i));
        imgInfoCapt[i]->setGeometry(6, y, kLabelHeight, kLabelHeight);
        lblInfo[i] = Label(f3dInfo, QStringLiteral("lblInfo(%1)").arg(i));
        lblInfo[i]->setGeometry(kInfoPanelPixels - 73, y, kValueWidth, kLabelHeight);
        lblInfo[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblLinInfoHor[i] = Label(f3dInfo, QStringLiteral("lblLinInfoHor(%1)").arg(i));
        lblLinInfoHor[i]->setGeometry(6, y + kRowPixels - 1, kInfoPanelPixels - 17, 1);
        lblLinInfoVert[i] = Label(f3dInfo, QStringLiteral("lblLinInfoVert(%1)").arg(i));
        lblLinInfoVert[i]->setGeometry(kInfoPanelPixels - 9, y, 1, kRowPixels);
        for (QLabel* l : {lblInfoCapt[i], imgInfoCapt[i], lblInfo[i], lblLinInfoHor[i], lblLinInfoVert[i]}) l->hide();
    }
    cmdExamEval = new QPushButton(QStringLiteral("Auswerten"), f3dInfo);
    cmdExamEval->setObjectName(QStringLiteral("cmdExamEval"));
    cmdExamEval->setFocusPolicy(Qt::NoFocus);
    cmdExamEval->setGeometry(8, 106, kInfoPanelPixels - 16, 24);
    cmdExamEval->hide();
}

void InfoFieldControls::ColorInfoLines() {
    for (size_t i = 0; i < lblInfo.size(); ++i)
        for (QLabel* line : {lblLinInfoHor[i], lblLinInfoVert[i]}) {
            line->setAutoFillBackground(true);
            SetColorProp(line, ColorProp::BackColor, SchemeColors()[clrFrameLine]);
        }
}

void InfoFieldControls::ShowInfoRow(int row, const QString& text, const QPixmap* picture, bool symbols) {
    const size_t r = size_t(row);
    const bool on = !text.isEmpty();
    lblInfoCapt[r]->setText(on ? text + QLatin1Char(':') : QString());
    if (on && picture) imgInfoCapt[r]->setPixmap(*picture);
    imgInfoCapt[r]->setToolTip(text);
    lblInfo[r]->setToolTip(text);
    for (QLabel* l : {lblInfo[r], lblLinInfoHor[r], lblLinInfoVert[r]}) l->setVisible(on);
    lblInfoCapt[r]->setVisible(on && !symbols);
    imgInfoCapt[r]->setVisible(on && symbols);
    // The caption stands above the row's background, which is laid over it.
    lblInfoCapt[r]->raise();
    imgInfoCapt[r]->raise();
}
