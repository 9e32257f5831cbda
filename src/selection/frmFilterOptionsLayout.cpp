// The places of the controls in the options frame of the selection window: the
// captions in a left column as wide as the widest of them, the lists and scales in a
// right column. When both columns do not fit the frame in the window's font, the
// frame's font gets smaller, so that no caption and no list entry is cut off.
#include "selection/frmFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include "platform/PictureBox.h"

#include <algorithm>

namespace {
constexpr int kLeft = 16;  // left margin
constexpr int kRightMargin = 10;
constexpr int kGap = 8;          // between the columns
constexpr int kComboExtra = 30;  // a list's frame and arrow beside its text
constexpr double kSmallestPoint = 7;

QLabel* Caption(QWidget* frame, const char* name) { return frame->findChild<QLabel*>(QString::fromLatin1(name)); }
}  // namespace

void frmFilter::LayoutOptionsFrame() {
    const std::array<const char*, 9> captionNames = {"lblStat_0",       "lblStat_1",    "lblStat_2",
                                                     "lblStat_3",       "lblStat_4",    "lblSizeCapt",
                                                     "lblRestrictCapt", "lblScaleCapt", "lblColScCapt"};
    std::vector<QLabel*> captions;
    for (const char* name : captionNames)
        if (QLabel* l = Caption(f3dOptions, name)) captions.push_back(l);
    std::vector<QComboBox*> combos(cboStats.begin(), cboStats.end());
    combos.push_back(cboDirStyleSizeAdd);
    combos.push_back(cboFurtherFilter);
    const std::vector<QCheckBox*> checks = {chkStatsLeft, chkValFromLearned, chkChapUnderline, chkShowID};

    const int right = f3dOptions->width() - kRightMargin;
    QFont font = this->font();
    int captionWidth = 0;
    for (;;) {
        const QFontMetrics fm(font);
        captionWidth = 0;
        for (const QLabel* l : captions) captionWidth = std::max(captionWidth, fm.horizontalAdvance(l->text()));
        int listWidth = 0;
        for (const QComboBox* c : combos)
            for (int i = 0; i < c->count(); ++i) listWidth = std::max(listWidth, fm.horizontalAdvance(c->itemText(i)));
        int checkWidth = 0;
        for (const QCheckBox* c : checks) checkWidth = std::max(checkWidth, fm.horizontalAdvance(c->text()) + 24);
        const bool fits = kLeft + captionWidth + kGap + listWidth + kComboExtra <= right && kLeft + checkWidth <= right;
        if (fits || font.pointSizeF() <= kSmallestPoint) break;
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    f3dOptions->setFont(font);

    const int column = kLeft + captionWidth + kGap;
    const int columnWidth = right - column;
    for (QLabel* l : captions) l->setGeometry(kLeft, l->y(), captionWidth + 2, l->height());
    for (QComboBox* c : combos) c->setGeometry(column, c->y(), columnWidth, c->height());
    for (QCheckBox* c : checks) c->setGeometry(kLeft, c->y(), right - kLeft, c->height());
    if (QLabel* l = Caption(f3dOptions, "lblStatCapt")) l->move(kLeft, l->y());
    if (QLabel* l = Caption(f3dOptions, "lblMoreCapt")) l->move(kLeft, l->y());
    if (QLabel* l = Caption(f3dOptions, "lblKindCapt")) l->setGeometry(column, l->y(), columnWidth, l->height());

    // The two scales: the low word, the bar, the high word.
    const QFontMetrics fm(font);
    auto scaleRow = [&](const char* lowName, QWidget* bar, const char* highName) {
        QLabel* low = Caption(f3dOptions, lowName);
        QLabel* high = Caption(f3dOptions, highName);
        if (!low || !high) return;
        const int lowWidth = fm.horizontalAdvance(low->text()) + 2;
        const int highWidth = fm.horizontalAdvance(high->text()) + 2;
        low->setGeometry(column, low->y(), lowWidth, low->height());
        high->setGeometry(right - highWidth, high->y(), highWidth, high->height());
        const int barLeft = column + lowWidth + 6;
        bar->setGeometry(barLeft, bar->y(), std::max(20, right - highWidth - 6 - barLeft), bar->height());
    };
    scaleRow("lblScaleLow", hsbColorScale, "lblScaleHigh");
    scaleRow("lblColSc0", picColSc, "lblColSc100");
}
