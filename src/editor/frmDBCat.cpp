#include "editor/frmDBCat.h"

#include "core/hooks/MainWindow.h"
#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "core/window/FormTracking.h"
#include "core/window/InputKeys.h"
#include "editor/CatChoice.h"
#include "editor/CatLoad.h"
#include "editor/DialogShow.h"
#include "editor/EntryListQuery.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/Twips.h"
#include "selection/frmSort.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>

namespace {
QString L(const char* t) { return LocText(QString::fromUtf8(t)); }

// The width a caption needs in its control (mnemonic marks left out).
int CaptionWidth(const QWidget* w, const QString& text, int padding) {
    QString t = text;
    t.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return w->fontMetrics().horizontalAdvance(t) + padding;
}

// Captions keep the places and sizes of the window's design; one that does not fit
// its control in the font at hand gets a smaller font, so nothing is cut.
void FitCaptions(QWidget* window) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString text;
        int padding = 0;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->pixmap().isNull()) {
            text = l->text();
            padding = 2;
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            padding = qobject_cast<QCheckBox*>(w) ? 22 : 10;
        }
        if (text.isEmpty()) continue;
        QFont f = w->font();
        while (CaptionWidth(w, text, padding) > w->width() && f.pointSizeF() > 6.0) {
            f.setPointSizeF(f.pointSizeF() - 0.5);
            w->setFont(f);
        }
    }
}

template <class W>
W* Place(W* w, int left, int top, int width, int height) {
    w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
    return w;
}

QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
    auto* b = new QPushButton(L(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* NumberBox(QWidget* parent, const char* text, const char* name) {
    auto* t = new QLineEdit(QString::fromLatin1(text), parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setAlignment(Qt::AlignRight);
    return t;
}

bool YesNoCancel(const QString& text, const QString& title, bool yesFirst) {
    return MsgBox(text, vbYesNoCancel | vbQuestion | (yesFirst ? vbDefaultButton1 : vbDefaultButton2), title) == vbYes;
}
}  // namespace

frmDBCat* frmDBCat::Current() { return KeptWindow<frmDBCat>(); }

frmDBCat::~frmDBCat() {
    ForgetWindow(this);
}

frmDBCat* frmDBCat::Load(OpenVocFile& file, Selection& selection) {
    return new frmDBCat(file, selection, static_cast<QWidget*>(MainWindow()));
}

void frmDBCat::Open(OpenVocFile& file, Selection& selection) {
    frmDBCat* w = Load(file, selection);
    KeepWindow(w);
    if (w->Form_Activate()) {
        // The help topic is set (and the short information may show) once the
        // window stands on the screen.
        QTimer::singleShot(0, w, [w] { SetDlgHelpTopic(w); });
        ShowEditorDialog(w, w->objectName());
    }
    ForgetWindow(w);
    w->deleteLater();
}

frmDBCat::frmDBCat(OpenVocFile& file, Selection& selection, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      file_(file), selection_(selection) {
    setObjectName(QStringLiteral("frmDBCat"));
    setWindowTitle(L("Zusatzkategorien bearbeiten"));
    setFixedSize(9480 / kTwipsPerPixel, 7845 / kTwipsPerPixel);
    cboCat = Place(new QComboBox(this), 240, 240, 2175, 315);
    cboCat->setObjectName(QStringLiteral("cboCat"));
    txtCell = Place(new QLineEdit(this), 2640, 255, 3375, 285);
    txtCell->setObjectName(QStringLiteral("txtCell"));
    grdCat = Place(new QTableWidget(this), 240, 720, 5775, 6975);
    grdCat->setObjectName(QStringLiteral("grdCat"));
    grdCat->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCat->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCat->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdCat->verticalHeader()->setDefaultSectionSize(18);
    QFont bold = font();
    bold.setBold(true);
    auto* lblEdit = Place(new QLabel(L("Ausgewählte Zeilen bearbeiten:"), this), 6240, 420, 3135, 255);
    lblEdit->setFont(bold);
    cmdCut = Place(Button(this, "Aus&schneiden", "cmdCut"), 6240, 720, 1575, 375);
    cmdDelete = Place(Button(this, "L&öschen", "cmdDelete"), 7800, 720, 1575, 375);
    cmdPaste = Place(Button(this, "&Einfügen", "cmdPaste"), 6240, 1080, 1575, 375);
    cmdCopy = Place(Button(this, "&Kopieren", "cmdCopy"), 7800, 1080, 1575, 375);
    lblClipboard = Place(new QLabel(ClipboardText(0), this), 6240, 1530, 3135, 255);
    cmdAlphabet = Place(Button(this, "Alphabetisch sortieren", "cmdAlphabet"), 6240, 1800, 1815, 375);
    chkDesc = Place(new QCheckBox(L("Abwärts"), this), 8160, 1860, 1095, 255);
    cmdEmpty = Place(Button(this, "&Leerzeilen einfügen", "cmdEmpty"), 6240, 2160, 1815, 375);
    txtEmpty = Place(NumberBox(this, "1", "txtEmpty"), 8160, 2205, 615, 285);
    lblEmpty = Place(new QLabel(L("Zeile"), this), 8880, 2250, 615, 255);
    auto* lblMove = Place(new QLabel(L("Ausgewählte Zeilen verschieben:"), this), 6240, 2820, 3135, 255);
    lblMove->setFont(bold);
    cmdMoveUp = Place(Button(this, "Nach o&ben", "cmdMoveUp"), 6240, 3120, 1095, 375);
    cmdMoveDown = Place(Button(this, "Nach &unten", "cmdMoveDown"), 6240, 3480, 1095, 375);
    txtMove = Place(NumberBox(this, "1", "txtMove"), 7440, 3315, 615, 285);
    lblMovePos = Place(new QLabel(L("&Position"), this), 8280, 3360, 855, 255);
    lblMovePos->setBuddy(txtMove);
    f3dSplit = Place(new QWidget(this), 6240, 4140, 3225, 2655);
    f3dSplit->hide();
    auto* lblSplit = Place(new QLabel(L("Anzahl der Zeilen ändern:"), f3dSplit), 0, 0, 3135, 255);
    lblSplit->setFont(bold);
    cmdMerge = Place(Button(f3dSplit, "Zu einer Zeile &zusammenfügen", "cmdMerge"), 0, 300, 3135, 375);
    cmdSplit = Place(Button(f3dSplit, "In &mehrere Zeilen aufteilen:", "cmdSplit"), 0, 660, 3135, 375);
    Place(new QLabel(L("- Anzahl:"), f3dSplit), 0, 1140, 1095, 255);
    txtSplit = Place(NumberBox(f3dSplit, "2", "txtSplit"), 1200, 1095, 615, 285);
    Place(new QLabel(L("Zeilen"), f3dSplit), 2040, 1140, 1095, 255);
    auto* lblTitle = Place(new QLabel(L("- Bes&chriftung:"), f3dSplit), 0, 1500, 1095, 255);
    txtSplitTitle = Place(new QLineEdit(f3dSplit), 1200, 1455, 1935, 285);
    txtSplitTitle->setObjectName(QStringLiteral("txtSplitTitle"));
    lblTitle->setBuddy(txtSplitTitle);
    Place(new QLabel(L("- Sortierung:"), f3dSplit), 0, 1860, 1095, 255);
    lblSortCapt = Place(new QLabel(f3dSplit), 1200, 1860, 2025, 735);
    lblSortCapt->setWordWrap(true);
    lblSortCapt->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cmdSort = Place(Button(f3dSplit, "Ändern", "cmdSort"), 120, 2160, 975, 285);
    cmdCount = Place(Button(this, "Spalte 'Anzahl' aktualisieren", "cmdCount"), 6240, 4200, 3135, 375);
    cmdCount->hide();
    lblChanged = Place(new QLabel(L("Änderungen:"), this), 6240, 7020, 3135, 255);
    lblChanged->setFont(bold);
    lblChanged->hide();
    cmdReject = Place(Button(this, "Ver&werfen", "cmdReject"), 6240, 7320, 1575, 375);
    cmdReject->hide();
    cmdWrite = Place(Button(this, "&Übernehmen", "cmdWrite"), 7800, 7320, 1575, 375);
    cmdWrite->hide();
    cmdOK = Place(Button(this, "&OK", "cmdOK"), 7800, 7320, 1575, 375);

    connect(cboCat, &QComboBox::currentIndexChanged, this, [this](int) { cboCat_Click(); });
    connect(grdCat, &QTableWidget::itemSelectionChanged, this, [this] { GridCellChanged(); });
    connect(grdCat, &QTableWidget::currentCellChanged, this, [this](int, int, int, int) { GridCellChanged(); });
    connect(txtCell, &QLineEdit::textEdited, this, [this](const QString&) { txtCell_Change(); });
    txtCell->installEventFilter(this);
    connect(cmdCut, &QPushButton::clicked, this, &frmDBCat::cmdCut_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmDBCat::cmdCopy_Click);
    connect(cmdPaste, &QPushButton::clicked, this, &frmDBCat::cmdPaste_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmDBCat::cmdDelete_Click);
    connect(cmdEmpty, &QPushButton::clicked, this, &frmDBCat::cmdEmpty_Click);
    connect(cmdAlphabet, &QPushButton::clicked, this, &frmDBCat::cmdAlphabet_Click);
    connect(cmdMoveUp, &QPushButton::clicked, this, &frmDBCat::cmdMoveUp_Click);
    connect(cmdMoveDown, &QPushButton::clicked, this, &frmDBCat::cmdMoveDown_Click);
    connect(cmdMerge, &QPushButton::clicked, this, &frmDBCat::cmdMerge_Click);
    connect(cmdSplit, &QPushButton::clicked, this, &frmDBCat::cmdSplit_Click);
    connect(cmdSort, &QPushButton::clicked, this, &frmDBCat::cmdSort_Click);
    connect(cmdCount, &QPushButton::clicked, this, &frmDBCat::cmdCount_Click);
    connect(cmdReject, &QPushButton::clicked, this, &frmDBCat::cmdReject_Click);
    connect(cmdWrite, &QPushButton::clicked, this, &frmDBCat::cmdWrite_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmDBCat::CloseForm);
    // The number boxes: whole text on focus, stepping keys, limited on leaving.
    struct NumRule {
        QLineEdit* box;
        float min, max, def;
    };
    for (const NumRule& r :
         {NumRule{txtEmpty, 1, 100, 1}, NumRule{txtMove, 1, 1000, 1}, NumRule{txtSplit, 2, 100, 2}}) {
        QLineEdit* box = r.box;
        box->installEventFilter(this);
        OnKeyDown(
            box, [box, r](int16_t& code, int16_t shift) { SpinNumKey(*box, code, shift, r.min, r.max, 1, 10, r.def); });
        connect(box, &QLineEdit::editingFinished, this, [box, r] { ClampTextBox(*box, r.min, r.max, r.def); });
    }
    connect(txtEmpty, &QLineEdit::textChanged, this,
            [this](const QString& t) { lblEmpty->setText(PickSgPl(L("Zeile"), L("Zeilen"), ValSng(t, 0))); });
    connect(txtMove, &QLineEdit::textChanged, this, [this](const QString& t) {
        lblMovePos->setText(PickSgPl(L("&Position"), L("&Positionen"), ValSng(t, 0)));
    });
    imgHint = new QLabel(this);
    imgHint->setObjectName(QStringLiteral("imgHint"));
    imgHint->installEventFilter(this);
    // A click into the grid gives the cell box the focus (a single cell).
    grdCat->viewport()->installEventFilter(this);
    Form_Load();
}

void frmDBCat::Form_Load() {
    LocForm(this);
    // Centred on the main window when there is one; placing a dialog never makes
    // the main window (without one, as in tests, it stays where the system puts it).
    if (MainWindow()) CenterOnMain(this);
    ApplyColors(this);
    FitCaptions(this);
    PlaceHintImg(this, imgHint);
    // The fixed cells of the grid and their lines in the colour of the current gap.
    const QColor fixed = QColor(SchemeColors()[clrGapCurrent] & 0xFF, (SchemeColors()[clrGapCurrent] >> 8) & 0xFF,
                                (SchemeColors()[clrGapCurrent] >> 16) & 0xFF);
    const QString css =
        QStringLiteral("QHeaderView::section { background-color: %1; border: 1px solid %1; }").arg(fixed.name());
    grdCat->horizontalHeader()->setStyleSheet(css);
    grdCat->verticalHeader()->setStyleSheet(css);
}

bool frmDBCat::Form_Activate() {
    splitSort = file_.Opts().Str(Opt_FiSort);
    ShowSortCapt(splitSort, lblSortCapt, true, file_);
    std::vector<OfferedCategory> cats;
    try {
        cats = ListCatCategories(file_.Db);
    } catch (...) {
        cats.clear();  // only read: no category is offered, and nothing is written
    }
    ++depth_;
    cboCat->clear();
    for (const OfferedCategory& c : cats) cboCat->addItem(c.name, int(c.type));
    --depth_;
    if (cats.empty()) {
        MsgBox(L("Zu dieser Vokabeldatei wurden noch keine Zusatzkategorien erstellt!"));
        return false;
    }
    ++depth_;
    cboCat->setCurrentIndex(0);
    --depth_;
    cboCat_Click();
    return true;
}

void frmDBCat::cboCat_Click() {
    if (depth_ > 0 || cboCat->currentIndex() < 0) return;
    const QString name = cboCat->currentText();
    const auto kind = int16_t(cboCat->currentData().toInt());
    if (!LoadCatTable(file_.Db, rows, name, kind)) {
        // Nothing half-loaded is offered for applying.
        MsgBox(FormatMsg(L("Die Zusatzkategorie '~1' konnte nicht geladen werden!"), {name}));
    }
    ShowRows(0, 0);
}

void frmDBCat::ShowRow(int32_t line) {
    for (int c = 0; c < grdCat->columnCount(); ++c) {
        auto* item = grdCat->item(line - 1, c);
        if (!item) {
            item = new QTableWidgetItem;
            grdCat->setItem(line - 1, c, item);
        }
        item->setText(CatCellText(rows.rows[size_t(line)], line, rows.last, c, rows.kind));
        const int ck = ColKind(c, rows.kind);
        const bool left = ck == 1 || ck == 4 || ck == 5 || ck == 6;
        item->setTextAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
}

void frmDBCat::ShowRows(int32_t first, int32_t last) {
    f3dSplit->setVisible(rows.kind == kKindLink);
    ShowChanged();
    ShowCountButton();
    ++depth_;
    grdCat->setUpdatesEnabled(false);
    const QStringList headers = CatHeaders(rows.name, rows.kind);
    grdCat->clear();
    grdCat->setColumnCount(headers.size());
    grdCat->setRowCount(rows.last);
    grdCat->setHorizontalHeaderLabels(headers);
    grdCat->verticalHeader()->hide();
    const int usable = grdCat->width() - 20;
    for (int c = 0; c < headers.size(); ++c)
        grdCat->setColumnWidth(c, c == 1 ? std::max(usable - 40 * int(headers.size() - 1), 8) : 40);
    for (int32_t i = 1; i <= rows.last; ++i) ShowRow(i);
    if (first > 0 && last > 0) {
        grdCat->clearSelection();
        grdCat->setCurrentCell(first - 1, 1);
        grdCat->setRangeSelected(
            QTableWidgetSelectionRange(first - 1, 0, std::min(last, rows.last) - 1, int(headers.size()) - 1), true);
    }
    grdCat->setUpdatesEnabled(true);
    --depth_;
    GridCellChanged();
}

void frmDBCat::ShowChanged() {
    lblChanged->setVisible(rows.changed);
    cmdReject->setVisible(rows.changed);
    cmdWrite->setVisible(rows.changed);
    cmdOK->setVisible(!rows.changed);
    cboCat->setEnabled(!rows.changed);
}

void frmDBCat::ShowCountButton() { cmdCount->setVisible(rows.kind != kKindLink && rows.countsStale); }

void frmDBCat::ShowClipboard() { lblClipboard->setText(ClipboardText(int32_t(rows.clip.size()))); }

bool frmDBCat::GetSelRange(int32_t& first, int32_t& last, bool allowNew) const {
    const auto ranges = grdCat->selectedRanges();
    int32_t row = grdCat->currentRow() + 1, rowSel = row;
    if (!ranges.isEmpty()) {
        row = ranges.first().topRow() + 1;
        rowSel = ranges.first().bottomRow() + 1;
    }
    return rows.GetSelRange(row, rowSel, grdCat->rowCount() + 1, allowNew, first, last);
}

void frmDBCat::GridCellChanged() {
    if (depth_ > 0) return;
    ++depth_;
    const auto ranges = grdCat->selectedRanges();
    const bool range = !ranges.isEmpty() && ranges.first().rowCount() > 1;
    const int r = grdCat->currentRow(), c = grdCat->currentColumn();
    if (range || r < 0) {
        txtCell->clear();
        txtCell->setReadOnly(true);
    } else {
        const auto* item = grdCat->item(r, c);
        txtCell->setText(item ? item->text() : QString());
        const int ck = ColKind(c, rows.kind);
        txtCell->setReadOnly(ck == 0 || ck == 7 || ck == -1);
    }
    --depth_;
}

void frmDBCat::txtCell_Change() {
    if (depth_ > 0 || txtCell->isReadOnly()) return;
    const int r = grdCat->currentRow(), c = grdCat->currentColumn();
    if (r < 0) return;
    const int32_t line = r + 1;
    const bool wasNew = line == rows.last;
    if (!rows.SetCell(line, c, txtCell->text())) return;
    ++depth_;
    if (wasNew) {
        grdCat->setRowCount(rows.last);
        ShowRow(line);
        ShowRow(rows.last);
        grdCat->setCurrentCell(r, c);
    }
    if (auto* item = grdCat->item(r, c)) item->setText(txtCell->text());
    --depth_;
    ShowCountButton();
    ShowChanged();
}

bool frmDBCat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgHint && event->type() == QEvent::MouseButtonRelease) {
        ShowShortInfo(false);
        return true;
    }
    if (watched == grdCat->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto ranges = grdCat->selectedRanges();
        const bool single = ranges.size() == 1 && ranges.first().rowCount() == 1;
        if (single) {
            GridCellChanged();
            SetFocusSafe(txtCell);
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) SelectAllText(box);
    }
    if (watched == txtCell && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const auto ranges = grdCat->selectedRanges();
        if (grdCat->rowCount() < 1 || (!ranges.isEmpty() && ranges.first().rowCount() > 1)) return false;
        const int rowsN = grdCat->rowCount();  // lines 1 .. last
        int row = grdCat->currentRow() + 1;
        const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        bool take = true;
        if (mods == Qt::NoModifier &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down))
            row += 1;
        else if (mods == Qt::NoModifier && k->key() == Qt::Key_Up) row -= 1;
        else if (mods == Qt::NoModifier && k->key() == Qt::Key_PageUp) row -= 10;
        else if (mods == Qt::NoModifier && k->key() == Qt::Key_PageDown) row += 10;
        else if (mods == Qt::ControlModifier && k->key() == Qt::Key_End) row = rowsN;
        else if (mods == Qt::ControlModifier && k->key() == Qt::Key_Home) row = 1;
        else take = false;
        if (!take) return false;
        row = std::clamp(row, 1, rowsN);
        grdCat->setCurrentCell(row - 1, std::max(grdCat->currentColumn(), 0));
        GridCellChanged();
        txtCell->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDBCat::cmdCut_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    rows.Cut(f, l);
    ShowRows(f, f);
    ShowClipboard();
}

void frmDBCat::cmdCopy_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    rows.Copy(f, l);
    ShowClipboard();
}

void frmDBCat::cmdPaste_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, true)) f = 1;
    if (rows.clip.empty()) {
        MsgBox(L("Der Zwischenspeicher ist leer!"));
        return;
    }
    if (rows.clipKind != rows.kind &&
        !YesNoCancel(L("Die Zeilen im Zwischenspeicher gehören zu einem anderen Typ von Zusatzkategorien. Sind Sie "
                       "sicher, dass Sie sie hier einfügen möchten?"),
                     L("Zeilen einfügen"), false))
        return;
    int32_t a, b;
    if (!rows.Paste(f, a, b)) return;
    ShowRows(a, b);
    ShowClipboard();
}

void frmDBCat::cmdDelete_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    const QString text = f == l ? L("Sind Sie sicher, dass Sie die ausgewählte Zeile löschen möchten?")
                                : L("Sind Sie sicher, dass Sie die ausgewählten Zeilen löschen möchten?");
    if (!YesNoCancel(text, L("Ausgewählte Zeilen löschen"), false)) return;
    rows.Delete(f, l);
    ShowRows(f, f);
}

void frmDBCat::cmdEmpty_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, true)) f = rows.last;
    const int32_t n = ValLong(txtEmpty->text(), 0);
    if (n <= 0) return;
    rows.InsertEmpty(f, n);
    ShowRows(f, f + n - 1);
}

void frmDBCat::cmdAlphabet_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    if (rows.SortAlpha(f, l, chkDesc->isChecked())) ShowRows(f, l);
}

void frmDBCat::cmdMoveDown_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    int32_t k = ValLong(txtMove->text(), 1);
    const bool one = f == l;
    const int32_t most = rows.MaxMoveDown(l);
    if (most <= 0) {
        MsgBox(one ? L("Diese Zeile kann nicht weiter nach unten verschoben werden!")
                   : L("Diese Zeilen können nicht weiter nach unten verschoben werden!"));
        return;
    }
    if (k > most) {
        const QString q = FormatMsg(one ? L("Diese Zeile kann maximal ~1 nach unten verschoben werden.")
                                        : L("Diese Zeilen können maximal ~1 nach unten verschoben werden."),
                                    {PositionsText(most)}) +
                          "\n\n" +
                          (one ? L("Möchten Sie die Zeile ans Ende der Liste verschieben?")
                               : L("Möchten Sie die Zeilen ans Ende der Liste verschieben?"));
        if (!YesNoCancel(q, L("Ausgewählte Zeilen nach unten verschieben"), true)) return;
        k = most;
    }
    rows.MoveDown(f, l, k);
    ShowRows(f + k, l + k);
}

void frmDBCat::cmdMoveUp_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    int32_t k = ValLong(txtMove->text(), 1);
    const bool one = f == l;
    const int32_t most = rows.MaxMoveUp(f);
    if (most <= 0) {
        MsgBox(one ? L("Diese Zeile kann nicht weiter nach oben verschoben werden!")
                   : L("Diese Zeilen können nicht weiter nach oben verschoben werden!"));
        return;
    }
    if (k > most) {
        const QString q = FormatMsg(one ? L("Diese Zeile kann maximal ~1 nach oben verschoben werden.")
                                        : L("Diese Zeilen können maximal ~1 nach oben verschoben werden."),
                                    {PositionsText(most)}) +
                          "\n\n" +
                          (one ? L("Möchten Sie die Zeile an den Anfang der Liste verschieben?")
                               : L("Möchten Sie die Zeilen an den Anfang der Liste verschieben?"));
        if (!YesNoCancel(q, L("Ausgewählte Zeilen nach oben verschieben"), true)) return;
        k = most;
    }
    rows.MoveUp(f, l, k);
    ShowRows(f - k, l - k);
}

void frmDBCat::cmdMerge_Click() {
    if (rows.kind != kKindLink) return;
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    if (l - f + 1 < 2) {
        MsgBox(L("Um diese Funktion aufrufen zu können, müssen mindestens zwei Zeilen ausgewählt sein!"));
        return;
    }
    rows.Merge(f, l, txtSplitTitle->text());
    ShowRows(f, f);
}

void frmDBCat::cmdSplit_Click() {
    if (rows.kind != kKindLink) return;
    int32_t f, l;
    if (!GetSelRange(f, l, false)) return;
    if (txtSplitTitle->text().isEmpty()) {
        MsgBox(L("Bitte geben Sie die Beschriftung der Zeilen an, die Sie erstellen möchten!"));
        txtSplitTitle->setFocus();
        return;
    }
    const int32_t n = ValLong(txtSplit->text(), 0);
    if (n < 2) return;
    rows.Split(f, l, n, txtSplitTitle->text());
    ShowRows(f, f + n - 1);
}

void frmDBCat::cmdSort_Click() {
    QString result = splitSort;
    SortChangeStr(splitSort, file_.Opts().Str(kOptAvailBase + 1), file_.Opts().Str(Opt_FiSort), result, lblSortCapt,
                  true, file_);
    splitSort = result;
}

void frmDBCat::cmdCount_Click() {
    int32_t f, l;
    if (!GetSelRange(f, l, false)) f = l = 0;
    CountCatValues(file_.Db, rows);
    ShowRows(f, l);
}

void frmDBCat::cmdReject_Click() {
    if (!YesNoCancel(FormatMsg(L("Sind Sie sicher, dass Sie die Änderungen an der Zusatzkategorie '~1' verwerfen "
                                 "möchten?"),
                               {cboCat->currentText()}),
                     L("Änderungen verwerfen"), false))
        return;
    rows.changed = false;
    cboCat_Click();
}

void frmDBCat::cmdWrite_Click() {
    const QString q = L("Warnung: Dieser Vorgang kann nicht mehr rückgängig gemacht werden.") + "\n\n" +
                      FormatMsg(L("Sind Sie sicher, dass Sie die Änderungen an der Zusatzkategorie '~1' in die "
                                  "Vokabeldatei übertragen möchten?"),
                                {cboCat->currentText()});
    if (!YesNoCancel(q, L("Änderungen übernehmen"), false)) return;
    setCursor(Qt::WaitCursor);
    if (!ApplyCatChanges(file_, selection_, rows, splitSort)) MsgBox(L("Fehler beim Übernehmen der Änderungen!"));
    unsetCursor();
    if (file_.Db.IsOpen()) cboCat_Click();
}

bool frmDBCat::MayDropChanges() {
    if (!rows.changed) return true;
    return YesNoCancel(FormatMsg(L("Sind Sie sicher, dass Sie die Änderungen an der Zusatzkategorie '~1' verwerfen "
                                   "möchten?"),
                                 {cboCat->currentText()}),
                       L("Änderungen verwerfen"), false);
}

void frmDBCat::CloseForm() {
    closing_ = true;
    HideFormTracked(this);
    close();
}

void frmDBCat::closeEvent(QCloseEvent* event) {
    if (closing_) return;
    event->ignore();
    if (MayDropChanges()) CloseForm();
}

void frmDBCat::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (MayDropChanges()) CloseForm();
        return;
    }
    QWidget::keyPressEvent(event);
}
