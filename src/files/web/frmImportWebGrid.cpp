// The table part of the download list window: sorting, filtering and filling the
// grid, the selection with its details and statistics, the news and the date box.
#include "files/web/WebDetails.h"
#include "files/web/WebTable.h"
#include "files/web/frmImportWeb.h"

#include "core/settings/OptStore.h"
#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ControlHelpers.h"
#include "core/window/InputKeys.h"
#include "media/FileInfo.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/RunTimeError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <cmath>

void frmImportWeb::SortWebFiles() {
    if (list_.Files.empty()) {
        order_.clear();
        return;
    }
    order_ = ::SortWebFiles(list_.Files, cboSortWeb[1]->currentIndex(), cboSortWeb[2]->currentIndex());
}

QString frmImportWeb::TickedCategories() const {
    QStringList ticked;
    for (int i = 0; i < lstGroup->count(); ++i)
        if (lstGroup->item(i)->checkState() == Qt::Checked) ticked << lstGroup->item(i)->text();
    return TickedCategoriesText(ticked);
}

int32_t frmImportWeb::DateThreshold() const {
    if (!IsChecked(chkFilterDate)) return -1;
    double day = 0;
    if (!TextToDate(txtDate->text(), day)) return kWebFirstDay;
    return int32_t(std::llround(day));
}

void frmImportWeb::FillWebGrid() {
    const bool wasBusy = busy_;
    busy_ = true;  // the grid's own signals while it is rebuilt are not the user's
    const QString ticked = TickedCategories();
    const int32_t threshold = DateThreshold();
    const bool hideLoaded = IsChecked(chkFilterNew);
    if (order_.size() != list_.Files.size()) SortWebFiles();
    shown_.clear();
    for (int e : order_)
        if (IsWebFileShown(list_.Files[size_t(e)], ticked, threshold, hideLoaded)) shown_.push_back(e);
    if (shown_.empty()) {
        grdWeb->clear();
        grdWeb->setRowCount(0);
        grdWeb->setColumnCount(6);
        grdWeb->hide();
        lblNoFiles->setVisible(!list_.Files.empty());
        busy_ = wasBusy;
        return;
    }
    lblNoFiles->hide();
    grdWeb->setUpdatesEnabled(false);
    grdWeb->clear();
    grdWeb->setColumnCount(6);
    grdWeb->setRowCount(int(shown_.size()));
    cmdStart->hide();
    const QStringList header = WebGridHeader();
    grdWeb->setHorizontalHeaderLabels(header);
    // Every column is at least as wide as its heading needs in the heading's font;
    // the fixed columns also as the design says and as their longest texts need.
    const QFontMetrics fm(grdWeb->font());
    // A heading needs its text and the header's margins (the list is sorted by the
    // boxes below it, so no sort mark takes room); a cell its text and the margins
    // of a cell.
    const QFontMetrics fmHead(grdWeb->horizontalHeader()->font());
    const int headMargin = grdWeb->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grdWeb);
    auto head = [&](int c) { return fmHead.horizontalAdvance(header[c]) + 2 * headMargin + 2; };
    auto need = [&](int c, int design, const QString& sample) {
        return std::max({design, fm.horizontalAdvance(sample) + 8, head(c)});
    };
    const int wCount = need(2, 40, QStringLiteral("88.888")), wDate = need(3, 64, QStringLiteral("88.88.8888")),
              wDpm = need(4, 32, QStringLiteral("8.888")), wLoaded = 16;
    const int fixed = wCount + wDate + wDpm + wLoaded;
    // The folder and file names share what the fixed columns leave, so every column
    // is in sight without scrolling sideways; a long name ends in "...".
    // Room is kept for the upright scroll bar that a long list brings.
    const int inside = grdWeb->width() - 2 * grdWeb->frameWidth() -
                       grdWeb->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdWeb);
    const int share = inside - fixed;
    const int wFolder = std::max(share / 2, head(0));
    const int wName = std::max(share - wFolder, head(1));
    const int widths[] = {wFolder, wName, wCount, wDate, wDpm, wLoaded};
    const Qt::Alignment aligns[] = {Qt::AlignLeft,  Qt::AlignLeft,  Qt::AlignRight,
                                    Qt::AlignRight, Qt::AlignRight, Qt::AlignHCenter};
    for (int c = 0; c < 6; ++c) grdWeb->setColumnWidth(c, widths[c]);
    for (size_t r = 0; r < shown_.size(); ++r) {
        const QStringList cells = WebGridCells(list_.Files[size_t(shown_[r])]);
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(aligns[c] | Qt::AlignVCenter);
            grdWeb->setItem(int(r), c, item);
        }
    }
    grdWeb->setCurrentCell(0, 0);
    grdWeb->clearSelection();
    grdWeb->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 5), true);
    grdWeb->setUpdatesEnabled(true);
    grdWeb->show();
    busy_ = wasBusy;
    ShowWebStats(0);
    grdWeb_SelChange();
}

void frmImportWeb::GetGridSelRows(int& first, int& last) const {
    // Rows count from 1 as in the grid with its header row.
    first = last = grdWeb->currentRow() + 1;
    const QList<QTableWidgetSelectionRange> ranges = grdWeb->selectedRanges();
    if (!ranges.isEmpty()) {
        first = ranges.first().topRow() + 1;
        last = ranges.first().bottomRow() + 1;
        for (const QTableWidgetSelectionRange& r : ranges) {
            first = std::min(first, r.topRow() + 1);
            last = std::max(last, r.bottomRow() + 1);
        }
    }
}

void frmImportWeb::grdWeb_SelChange() {
    int first = 0, last = 0;
    GetGridSelRows(first, last);
    const int count = first > 0 ? last - first + 1 : 0;
    cmdStart->setVisible(count > 0 && !installing_);
    grdWeb_Click();
}

void frmImportWeb::grdWeb_Click() {
    ShowWebStats(1);
    int first = 0, last = 0;
    GetGridSelRows(first, last);
    if (first == last && first > 0 && first <= int(shown_.size())) {
        ShowWebFileInfo(shown_[size_t(first - 1)]);
    } else {
        lblFileName->clear();
        lblFileInfo->clear();
    }
}

void frmImportWeb::ShowWebFileInfo(int entry) {
    if (entry < 0 || entry >= int(list_.Files.size())) return;
    const WebFileEntry& e = list_.Files[size_t(entry)];
    // A name longer than the panel ends in "..." and is whole in the tip.
    const QString name = WebFileNameText(e);
    lblFileName->setText(lblFileName->fontMetrics().elidedText(name, Qt::ElideMiddle, lblFileName->width()));
    lblFileName->setToolTip(name);
    lblFileInfo->setText(QString(WebFileInfoText(e)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmImportWeb::ShowWebStats(int which) {
    std::vector<const WebFileEntry*> rows;
    int first = 1, last = int(shown_.size());
    if (which == 1) GetGridSelRows(first, last);
    for (int r = std::max(first, 1); r <= last && r <= int(shown_.size()); ++r)
        rows.push_back(&list_.Files[size_t(shown_[size_t(r - 1)])]);
    const WebStats s = WebStatsOf(rows);
    lblFolders[size_t(which)]->setText(s.Folders);
    lblFiles[size_t(which)]->setText(s.Files);
    lblVocs[size_t(which)]->setText(s.Vocs);
    lblBytesCompr[size_t(which)]->setText(s.KiloBytes);
}

void frmImportWeb::ShowWebNews(bool newOnly, bool reportNone) {
    double newest = kWebFirstDay;
    const QString text = WebNewsText(list_.News, newOnly, lastCall_, newest);
    if (!text.isEmpty()) {
        ShowTextReport(text);
    } else if (reportNone) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Seit dem ~1 liegen keine neuen Nachrichten vor!§iw102C§")),
                         {DateToText(std::floor(newest))}),
               vbOKOnly);
    }
}

void frmImportWeb::cmdNewsAll_Click() { ShowWebNews(false, true); }
void frmImportWeb::cmdNewsNew_Click() { ShowWebNews(true, true); }

void frmImportWeb::txtDate_Validate() {
    double day = 0;
    // A text that does not read as a date is not taken silently: the filter falls
    // back to the first day of its range and the learner is told why.
    const bool read = TextToDate(txtDate->text(), day);
    if (!read) day = kWebFirstDay;
    day = std::clamp(std::floor(day), double(kWebFirstDay), double(kWebLastDay));
    // The date written back must read as the same day again; when the date form
    // cannot carry it, the learner is told how to set a readable one, and the filter
    // keeps the first day of its range.
    double back = 0;
    try {
        const QString text = DateToText(day);
        if (!TextToDate(text, back) || back != day) RaiseError(errTypeMismatch, text);
        txtDate->setText(text);
        // Written back before the message opens, so that the focus leaving the box
        // for the message finds a readable date and does not warn a second time.
        if (!read) ShowDateFormatError();
    } catch (const RunTimeError&) {
        ShowDateFormatError();
        txtDate->setText(QString());
    }
    if (!list_.Files.empty()) FillWebGrid();
}

bool frmImportWeb::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDate) {
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, txtDate, [this] { SelectAllText(txtDate); });
        } else if (event->type() == QEvent::FocusOut) {
            txtDate_Validate();
        } else if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                txtDate_Validate();
                SetFocusSafe(grdWeb);
                return true;
            }
            int16_t code = KeyCodeOf(*key);
            const int16_t shift = ShiftOf(key->modifiers());
            if (code == vbKeyUp || code == vbKeyDown || code == vbKeyPageUp || code == vbKeyPageDown ||
                ((code == vbKeyHome || code == vbKeyEnd) && (shift & vbCtrlMask))) {
                SpinDateKey(*txtDate, code, shift, kWebFirstDay, kWebLastDay, 1, 1, kWebFirstDay);
                if (code == 0) return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
