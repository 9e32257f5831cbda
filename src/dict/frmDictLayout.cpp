// The dictionary window's layout: the folder, the search fields and the tabs in
// the left column; the entry, the take-over list, the abbreviations and the text
// source in the entry column, which shares its height among them by weight, each
// keeping a few lines; the browse list beside it; the status line and "Schließen"
// along the bottom.
#include "dict/frmDict.h"

#include "core/window/ShortInfo.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The take-over list's share of the entry column's height (see BuildLayout).
constexpr int kTakeOverWeight = 6;

// The height of a text box that shows lines lines of its font.
int LinesHeight(const RichTextBox* box, int lines) {
    const int margin = int(box->document()->documentMargin());
    return lines * box->fontMetrics().lineSpacing() + 2 * (margin + box->frameWidth());
}

QHBoxLayout* Row(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets) row->addWidget(w);
    return row;
}

// A panel that shares the column's height by its weight down to its minimum.
void Shared(QWidget* w, int minimum) {
    w->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    w->setMinimumHeight(minimum);
}

}  // namespace

void frmDict::BuildLayout() {
    // The tabs are never cut: the left column is as wide as all of them.
    tabDict->tabBar()->setUsesScrollButtons(false);
    tabDict->tabBar()->setElideMode(Qt::ElideNone);

    auto* dictPage = new QVBoxLayout(lstDict->parentWidget());
    dictPage->addWidget(lstDict, 1);
    QHBoxLayout* upDown = Row({cmdUp, cmdDown});
    upDown->addStretch(1);
    dictPage->addLayout(upDown);

    QWidget* pageOpt = chkCapitals->parentWidget();
    auto* opt = new QGridLayout(pageOpt);
    int r = 0;
    for (QWidget* w :
         {static_cast<QWidget*>(chkCapitals), static_cast<QWidget*>(chkApprox), static_cast<QWidget*>(chkMedSymbol)})
        opt->addWidget(w, r++, 0, 1, 3);
    opt->addWidget(pageOpt->findChild<QLabel*>(QStringLiteral("lblRTFFontSize")), r, 0, 1, 2);
    opt->addWidget(cboRTFFontSize, r++, 2, Qt::AlignLeft);
    opt->addWidget(chkRtfSearch, r++, 0, 1, 3);
    // The font and character set of the field, indented below its check box.
    opt->addWidget(cboFontName, r, 1);
    opt->addWidget(cboCharset, r++, 2);
    opt->addWidget(chkAbbrev, r++, 0, 1, 3);
    opt->addWidget(chkTextSource, r++, 0, 1, 3);
    opt->addWidget(pageOpt->findChild<QLabel*>(QStringLiteral("lblMedPlay")), r, 0, 1, 2);
    opt->addWidget(cboMedPlay, r++, 2);
    opt->setColumnMinimumWidth(0, style()->pixelMetric(QStyle::PM_IndicatorWidth));
    opt->setColumnStretch(3, 1);
    opt->setRowStretch(r, 1);

    auto* index = new QGridLayout(f3dIndex);
    index->addWidget(lblIndexInfo, 0, 0, 1, 2);
    index->addWidget(lblIndexFile, 1, 0, 1, 2);
    index->addWidget(lblStatus, 2, 0);
    index->addWidget(cmdIndexStop, 2, 1, Qt::AlignRight);

    Grid = new QGridLayout(this);
    // Where the window is too small for every panel's lines, the panels keep them
    // and the column runs on below; the window keeps its size.
    Grid->setSizeConstraint(QLayout::SetNoConstraint);
    QHBoxLayout* folderRow = Row({lblFolder});
    folderRow->addWidget(cboFolder, 1);
    Grid->addLayout(folderRow, 0, 0);
    Grid->addWidget(lblSearch, 1, 0);
    auto* fields = new QHBoxLayout;
    fields->setSpacing(0);
    fields->addWidget(rtfSearch, 1);
    fields->addWidget(cboSearch, 1);
    // The field in the folder's font is at least as high as the plain field;
    // RtfSearchSetStyle raises it to the line of a larger font.
    rtfSearch->setFixedHeight(cboSearch->sizeHint().height());
    Grid->addLayout(fields, 2, 0);
    SearchRow = Row({cmdSearch});
    SearchRow->addWidget(picSpecialChar, 1);
    SearchRow->addStretch(0);
    picSpecialChar->setFixedHeight(cboSearch->sizeHint().height());
    picSpecialChar->installEventFilter(this);
    Grid->addWidget(tabDict, 4, 0);
    Grid->setRowStretch(4, 1);

    // The entry column: the entry weighs 4 (2 per box), the take-over list 6, the
    // abbreviations 1 and the text source 5; the entry keeps a line per box, the
    // take-over list two and the text source two below its buttons. The list weighs
    // most: an entry's example sentences stand below its word and meanings, and the
    // learner sees and ticks them there.
    EntryPane = new QHBoxLayout;
    EntryColumn = new QVBoxLayout;
    EntryColumn->addWidget(lblEntry);
    for (int i = 1; i <= 2; ++i) {
        Shared(rtfText[i], LinesHeight(rtfText[i], 1));
        EntryColumn->addWidget(rtfText[i], 2);
    }
    EntryColumn->addLayout(TakeOver->Box, kTakeOverWeight);
    Shared(rtfAbbrev, LinesHeight(rtfAbbrev, 1));
    EntryColumn->addWidget(rtfAbbrev, 1);
    SourceLayout = new QVBoxLayout;
    SourceButtons = new QGridLayout;
    SourceLayout->addLayout(SourceButtons);
    Shared(rtfText[3], LinesHeight(rtfText[3], 2));
    SourceLayout->addWidget(rtfText[3], 1);
    EntryColumn->addLayout(SourceLayout, 5);
    EntryPane->addLayout(EntryColumn, 2);
    // The browse list takes a third of the pane, at most as much as a headword
    // needs; its place stays while it is hidden, so the entry column keeps its width.
    auto* browse = new QVBoxLayout;
    BrowseHead = Row({lblScroll});
    BrowseHead->addStretch(1);
    browse->addLayout(BrowseHead);
    QSizePolicy browsePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    browsePolicy.setRetainSizeWhenHidden(true);
    lstScroll->setSizePolicy(browsePolicy);
    lstScroll->setMaximumWidth(lstScroll->fontMetrics().averageCharWidth() * 26);
    browse->addWidget(lstScroll, 1);
    EntryPane->addLayout(browse, 1);
    lstScroll->installEventFilter(this);

    QHBoxLayout* bottom = Row({lblMsg});
    bottom->setStretch(0, 1);
    bottom->addWidget(cmdOK);
    Grid->addLayout(bottom, 5, 0, 1, 2);
    Grid->setColumnStretch(0, 2);
    Grid->setColumnStretch(1, 3);
    PlaceHintImg(this, imgHint);
    EntryBelowBar = true;
    PlaceEntryColumn(false);

    // Tab goes round the window as it reads: the folder, the two search fields, the
    // tabs, the entry column from top to bottom, the browse list, "Schließen". The
    // special characters take no focus; Ctrl+F1 to F12 type them.
    picSpecialChar->setFocusPolicy(Qt::NoFocus);
    const std::vector<QWidget*> order = {cboFolder,
                                         rtfSearch,
                                         cboSearch,
                                         cmdSearch,
                                         tabDict,
                                         rtfText[1],
                                         rtfText[2],
                                         TakeOver->chkShowEnterToVoc,
                                         TakeOver->cmdEnterToVocHint,
                                         TakeOver->lstChoice,
                                         TakeOver->cmdEnterToVoc,
                                         rtfAbbrev,
                                         cmdTextClear,
                                         cmdClipText,
                                         cmdClipRTF,
                                         TakeOver->cmdEnterToVocAll,
                                         TakeOver->cmdEnterToVocAllCancel,
                                         rtfText[3],
                                         lstScroll,
                                         cmdOK};
    for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void frmDict::PlaceEntryColumn(bool belowBar) {
    if (belowBar == EntryBelowBar) return;
    EntryBelowBar = belowBar;
    // Taken out, the two rows belong to no layout until they are placed again.
    Grid->removeItem(EntryPane);
    Grid->removeItem(SearchRow);
    EntryPane->setParent(nullptr);
    SearchRow->setParent(nullptr);
    Grid->removeWidget(imgHint);
    BrowseHead->removeWidget(imgHint);
    if (belowBar) {
        // The special characters take the width of the window.
        Grid->addLayout(SearchRow, 3, 0, 1, 2);
        Grid->addLayout(EntryPane, 4, 1);
        Grid->addWidget(imgHint, 0, 1, Qt::AlignRight | Qt::AlignTop);
    } else {
        Grid->addLayout(SearchRow, 3, 0);
        Grid->addLayout(EntryPane, 0, 1, 5, 1);
        BrowseHead->addWidget(imgHint, 0, Qt::AlignRight | Qt::AlignTop);
    }
}

bool frmDict::ArrangeSourceButtons() {
    std::vector<QPushButton*> buttons = {cmdTextClear, cmdClipText, cmdClipRTF};
    // "Alle übernehmen" and its Stop share the fourth place.
    if (TakeOver) {
        buttons.push_back(TakeOver->cmdEnterToVocAll);
        buttons.push_back(TakeOver->cmdEnterToVocAllCancel);
    }
    int wide = 0;
    for (QPushButton* b : buttons) wide = std::max(wide, b->sizeHint().width());
    const int places = TakeOver ? 4 : 3;
    const int gap = style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    const int row = places * wide + (places - 1) * gap;
    const int width = EntryColumn->geometry().width();
    const int arrangement = width >= lblTextSource->sizeHint().width() + gap + row ? 0 : width >= row ? 1 : 2;
    if (arrangement == SourceArrangement) return false;
    SourceArrangement = arrangement;
    while (QLayoutItem* item = SourceButtons->takeAt(0)) delete item;
    const int perRow = arrangement == 2 ? 2 : places;
    const int first = arrangement == 0 ? 1 : 0;
    SourceButtons->addWidget(lblTextSource, 0, 0, 1, arrangement == 0 ? 1 : perRow);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int place = int(std::min<size_t>(i, 3));
        const int rowOf = arrangement == 0 ? 0 : 1 + place / perRow;
        SourceButtons->addWidget(buttons[i], rowOf, first + place % perRow);
        buttons[i]->setMinimumWidth(wide);
    }
    for (int c = 0; c < SourceButtons->columnCount(); ++c) SourceButtons->setColumnStretch(c, 0);
    SourceButtons->setColumnStretch(first + perRow, 1);
    return true;
}

void frmDict::UpdatePanels() {
    if (!Grid) return;
    PlaceEntryColumn(picSpecialChar && !picSpecialChar->isHidden());
    const bool two = !rtfText[2]->isHidden();
    EntryColumn->setStretchFactor(rtfText[1], two ? 2 : 4);
    const bool abbrev = chkAbbrev && chkAbbrev->isChecked();
    const bool source = chkTextSource && chkTextSource->isChecked();
    rtfAbbrev->setVisible(abbrev);
    for (QWidget* w :
         {static_cast<QWidget*>(lblTextSource), static_cast<QWidget*>(cmdTextClear), static_cast<QWidget*>(cmdClipText),
          static_cast<QWidget*>(cmdClipRTF), static_cast<QWidget*>(rtfText[3])})
        w->setVisible(source);
    // Without the take-over list its check box (or the hint) keeps one row.
    TakeOver->ShowParts();
    EntryColumn->setStretchFactor(TakeOver->Box, TakeOver->ListWanted() ? kTakeOverWeight : 0);
    const bool allowed = source && !file_.File.Name.isEmpty();
    TakeOver->cmdEnterToVocAll->setVisible(allowed && !TakeAllRunning);
    TakeOver->cmdEnterToVocAllCancel->setVisible(allowed && TakeAllRunning);
    ShowSearchFields();
    Grid->activate();
    if (ArrangeSourceButtons()) Grid->activate();
}

void frmDict::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The layout has placed the panels for the new size by now.
    if (Grid && ArrangeSourceButtons()) Grid->activate();
    f3dIndex->adjustSize();
    f3dIndex->move((width() - f3dIndex->width()) / 2, (height() - f3dIndex->height()) / 2);
}
