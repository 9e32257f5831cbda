#include "print/frmPreview.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/InputKeys.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "platform/CurrentPrinter.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "print/CardPrinter.h"
#include "print/ListPrinter.h"
#include "print/PreviewRender.h"
#include "print/PrintGlobals.h"
#include "print/PrintPage.h"
#include "print/PrintTexts.h"
#include "print/PrintUi.h"
#include "print/frmPrintCard.h"
#include "print/frmPrintList.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QMainWindow>
#include <QCloseEvent>
#include <QWheelEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

namespace {
constexpr int32_t Opt_FiPrvPage = 12012, Opt_FiPrvPage2 = 12013, Opt_FiPrvZoom = 12014, Opt_FiPrvZoom2 = 12015,
                  Opt_FiPrvFrontBack = 12016;

int32_t WholeNumber(const QString& text, int32_t fallback) {
    const double v = LeadingNumber(text);
    return std::isfinite(v) && std::fabs(v) < 1e9 ? int32_t(std::nearbyint(v)) : fallback;
}
}  // namespace

frmPreview& frmPreview::Default() {
    return DefaultWindow<frmPreview>();
}

bool frmPreview::Exists() { return WindowExists<frmPreview>(); }

frmPreview::~frmPreview() {
    ForgetWindow(this);
}

frmPreview::frmPreview(Session& session, OpenVocFile& file, const Selection& selection, StyleTable& styles,
                       const PrinterSettings& printerSettings, PrintRunState& run, PrinterSource printer)
    : QWidget(MainWindow(),
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      session_(session), file_(file), selection_(selection), styles_(styles), Run(run), Prn(printerSettings),
      printer_(printer) {
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(LocText(QStringLiteral("Vorschau")));
    loading_ = true;
    MakeLabel(this, "Label1", LocText(QStringLiteral("&Zoom:")), 8, 10, 50)
        ->setBuddy(cboZoom = MakeList(this, "cboZoom", 60, 8, 120));
    cboZoom->setEditable(true);
    cboZoom->addItems(LocText(QStringLiteral("500%#200%#150%#100%#75%#50%#25%#10%#")).split('#', Qt::SkipEmptyParts) +
                      LocText(QStringLiteral("Seitenbreite#Ganze Seite")).split('#'));
    cboZoom->setCurrentIndex(3);
    MakeLabel(this, "lblPage", LocText(QStringLiteral("S&eite:")), 196, 10, 50)
        ->setBuddy(txtPage = MakeBox(this, "txtPage", "1", 246, 8, 60, 24));
    txtPage->setAlignment(Qt::AlignRight);
    SelectAllOnFocus(txtPage);
    MakeUpDown(this, "updPage", 307, 8, 24, [this](int dir) { StepPage(dir); });
    cmdShowPage = MakeButton(this, "cmdShowPage", LocText(QStringLiteral("&Anzeigen")), 334, 6, 80, 28);
    cmdShowPage->hide();
    optFrontBack[0] = MakeOption(this, "optFrontBack_0", LocText(QStringLiteral("&Vorderseite")), 418, 0, 92);
    optFrontBack[1] = MakeOption(this, "optFrontBack_1", LocText(QStringLiteral("&Rückseite")), 418, 20, 92);
    optFrontBack[0]->setChecked(true);
    cmdCancel = MakeButton(this, "cmdCancel", LocText(QStringLiteral("&Schließen")), 512, 6, 80, 28);
    imgHint = MakeLabel(this, "imgHint", QString(), 600, 3, 16, 16);
    WatchHintClick(imgHint);
    picPreview = new PictureBox(this);
    picPreview->setObjectName(QStringLiteral("picPreview"));
    picPreview->SetScaleMode(3);
    picPreview->installEventFilter(this);
    hsbPreview = new QScrollBar(Qt::Horizontal, this);
    hsbPreview->setObjectName(QStringLiteral("hsbPreview"));
    vsbPreview = new QScrollBar(Qt::Vertical, this);
    vsbPreview->setObjectName(QStringLiteral("vsbPreview"));
    for (QScrollBar* b : {hsbPreview, vsbPreview}) {
        b->setRange(0, 100);
        connect(b, &QScrollBar::valueChanged, this, [this] { ShowPreviewPage(); });
    }
    connect(cboZoom, &QComboBox::activated, this, [this] { ZoomChosen(); });
    connect(cboZoom->lineEdit(), &QLineEdit::textEdited, this, [this] { cmdShowPage->show(); });
    connect(cboZoom->lineEdit(), &QLineEdit::returnPressed, this, [this] { ShowPreviewPage(); });
    connect(txtPage, &QLineEdit::textEdited, this, [this] { cmdShowPage->show(); });
    connect(txtPage, &QLineEdit::returnPressed, this, [this] { ShowPreviewPage(); });
    connect(txtPage, &QLineEdit::editingFinished, this,
            [this] { ClampTextBox(*txtPage, 1, float(LastPage(99999)), 1); });
    OnKeyDown(txtPage, [this](int16_t& code, int16_t shift) {
        SpinNumKey(*txtPage, code, shift, 1, float(LastPage(9999)), 1, 10, 1);
    });
    connect(cmdShowPage, &QPushButton::clicked, this, [this] { ShowPreviewPage(); });
    connect(cmdCancel, &QPushButton::clicked, this, &frmPreview::cmdCancel_Click);
    for (QRadioButton* o : optFrontBack) connect(o, &QRadioButton::clicked, this, [this] { ShowPreviewPage(); });
    LocForm(this);
    ApplyColors(this);
    resize(632, 480);
    loading_ = false;
}

int32_t frmPreview::LastPage(int32_t fallback) const {
    if (Run.ListActive && Run.ListPageCount > 0) return Run.ListPageCount;
    if (Run.CardActive && Run.CardSheetCount > 0) return Run.CardSheetCount;
    return fallback;
}

void frmPreview::StepPage(int delta) {
    const int32_t p = WholeNumber(txtPage->text(), 1);
    txtPage->setText(QString::number(std::clamp(p + delta, 1, LastPage(99999))));
    ShowPreviewPage();
}

void frmPreview::LoadPreviewOptions() {
    const bool cards = Run.CardActive;
    txtPage->setText(
        QString::number(std::clamp<int32_t>(file_.Opts().Int(cards ? Opt_FiPrvPage : Opt_FiPrvPage2), 1, 32767)));
    int32_t zoom = file_.Opts().Int(cards ? Opt_FiPrvZoom : Opt_FiPrvZoom2);
    if (zoom == 0) zoom = 100;
    cboZoom->setEditText(QString::number(std::clamp(zoom, 1, 1000)) + "%");
    if (cards) optFrontBack[size_t(std::clamp<int32_t>(file_.Opts().Int(Opt_FiPrvFrontBack), 0, 1))]->setChecked(true);
}

void frmPreview::SavePreviewOptions() {
    const bool cards = Run.CardActive;
    file_.Opts().SetInt(cards ? Opt_FiPrvPage : Opt_FiPrvPage2,
                        int16_t(std::clamp(WholeNumber(txtPage->text(), 1), 1, 32767)));
    file_.Opts().SetInt(cards ? Opt_FiPrvZoom : Opt_FiPrvZoom2,
                        int16_t(std::clamp(WholeNumber(cboZoom->currentText(), 100), 1, 1000)));
    if (cards) file_.Opts().SetInt(Opt_FiPrvFrontBack, optFrontBack[1]->isChecked() ? 1 : 0);
}

void frmPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Where no window manager activates a new window, the keys would still go to
    // the main window behind the preview.
    activateWindow();
    Form_Activate();
}

bool frmPreview::Prepare() {
    try {
        if (Run.CardActive) {
            const CardPrintSettings s = frmPrintCard::Default().Settings();
            SetUpPrinter(printer_(), s.Orientation == 2 ? 2 : 1, Prn.Margins);
            page_ = ReadPageMetrics(printer_(), Prn.Margins);
            cardGeometry_ = PrintCardPrep(s, page_, true, Run.VocCount, Run.CardSheetCount);
        } else {
            frmPrintList& w = frmPrintList::Default();
            SetUpPrinter(printer_(), 1, Prn.Margins);
            page_ = ReadPageMetrics(printer_(), Prn.Margins);
            if (!w.PrepareEngine(page_, listGeometry_, true)) return false;
            listPrinter_ = std::make_unique<ListPrinter>(file_, session_.Opts, styles_, w.Settings(), listGeometry_,
                                                         list_, Run.VocCount);
            listPrinter_->InColor = Prn.InColor;
        }
        list_ = PrintListFromSel(selection_, Run.VocCount);
        return true;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmPreview.Prepare"), e.detail());
    } catch (const std::bad_alloc&) {
        ReportError(0, errOutOfMemory, QStringLiteral("frmPreview.Prepare"), QString());
    }
    return false;
}

void frmPreview::Form_Activate() {
    loading_ = true;
    LoadPreviewOptions();
    Layout();
    for (QRadioButton* o : optFrontBack) o->setVisible(Run.CardActive);
    loading_ = false;
    list_ = PrintListFromSel(selection_, Run.VocCount);
    warnedPage_ = 0;
    const bool ok = Prepare();
    QApplication::restoreOverrideCursor();
    if (!ok) {
        cmdCancel_Click();
        return;
    }
    ShowPreviewPage();
    SetDlgHelpTopic(this);
}

void frmPreview::ZoomChosen() {
    if (loading_) return;
    const QString t = cboZoom->currentText();
    const int pw = int(PreviewPixels(page_.Width, 1)), ph = int(PreviewPixels(page_.Height, 1));
    if (t == LocText(QStringLiteral("Ganze Seite")))
        cboZoom->setEditText(FitZoomText(picPreview->width(), picPreview->height(), pw, ph, true));
    else if (t == LocText(QStringLiteral("Seitenbreite")))
        cboZoom->setEditText(FitZoomText(picPreview->width(), picPreview->height(), pw, ph, false));
    ShowPreviewPage();
}

void frmPreview::ShowPreviewPage() {
    if (loading_ || busy_ || !isVisible()) return;
    busy_ = true;
    // The zoom box shows what is drawn: a number from 1 to 1000 with "%".
    const int32_t zoomPercent = std::clamp(WholeNumber(cboZoom->currentText(), 100), 1, 1000);
    cboZoom->setEditText(QString::number(zoomPercent) + "%");
    if (LastPage(0) > 0) ClampTextBox(*txtPage, 1, float(LastPage(0)), 1);
    shownPage_ = txtPage->text();
    shownZoom_ = cboZoom->currentText();
    shownFront_ = optFrontBack[0]->isChecked();
    const double zoom = ZoomFactor(shownZoom_);
    const int w = picPreview->width(), h = picPreview->height();
    const double pageW = PreviewPixels(page_.Width, zoom), pageH = PreviewPixels(page_.Height, zoom);
    hsbPreview->setVisible(w < pageW);
    vsbPreview->setVisible(h < pageH);
    int32_t offX = 0, offY = 0;
    if (w < pageW) {
        hsbPreview->setPageStep(std::clamp(int(std::lround(w / (pageW - w) * 100)), 1, 32000));
        offX = int32_t(std::lround(hsbPreview->value() / 100.0 * (page_.Width - w / (pageW / page_.Width))));
    }
    if (h < pageH) {
        vsbPreview->setPageStep(std::clamp(int(std::lround(h / (pageH - h) * 100)), 1, 32000));
        offY = int32_t(std::lround(vsbPreview->value() / 100.0 * (page_.Height - h / (pageH / page_.Height))));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int32_t notComplete = 0;
    int32_t failed = 0;
    QString failedDetail;
    try {
        QImage canvas = PreviewCanvas(w, h, zoom, page_, offX, offY);
        int32_t pageNo = WholeNumber(shownPage_, 1);
        if (Run.CardActive) {
            CardPrinter cards(file_, session_.Opts, frmPrintCard::Default().Settings(), cardGeometry_, list_,
                              Run.VocCount, styles_);
            cards.InColor = Prn.InColor;
            PreviewCardSheet(canvas, cards, pageNo, optFrontBack[1]->isChecked() ? 1 : 0, offX, offY);
        } else if (listPrinter_) {
            // The list engine draws from the printable area's corner.
            const int32_t shiftX = offX - listGeometry_.OffsetLeft, shiftY = offY - listGeometry_.OffsetTop;
            const bool drawn = PreviewListPage(canvas, *listPrinter_, pageNo, shiftX, shiftY);
            // Once a page reached the end of the list, the page box and the run
            // window know the number of pages.
            if (listPrinter_->ListPageCount > 0) Run.ListPageCount = listPrinter_->ListPageCount;
            if (Run.ListPageCount > 0) ClampTextBox(*txtPage, 1, float(Run.ListPageCount), 1);
            // A page past the end shows the last page, not empty paper.
            if (!drawn && Run.ListPageCount > 0 && pageNo > Run.ListPageCount) {
                pageNo = Run.ListPageCount;
                shownPage_ = txtPage->text();
                canvas = PreviewCanvas(w, h, zoom, page_, offX, offY);
                PreviewListPage(canvas, *listPrinter_, pageNo, shiftX, shiftY);
            }
            // The warning comes once for a page, not again at each scroll or zoom.
            if (listPrinter_->NotComplete > 0 && pageNo != warnedPage_) {
                warnedPage_ = pageNo;
                notComplete = listPrinter_->NotComplete;
            }
        }
        picPreview->Image() = canvas;
        picPreview->Refresh();
        reportedPage_.clear();
    } catch (const RunTimeError& e) {
        failed = e.number();
        failedDetail = e.detail();
    } catch (const std::bad_alloc&) {
        failed = errOutOfMemory;
    }
    QApplication::restoreOverrideCursor();
    if (txtPage->isVisible()) {
        txtPage->setFocus();
        txtPage->selectAll();
    }
    busy_ = false;
    cmdShowPage->setVisible(txtPage->text() != shownPage_ || cboZoom->currentText() != shownZoom_ ||
                            optFrontBack[0]->isChecked() != shownFront_);
    // The page box and zoom stay for another try; a failed page is reported once,
    // not again at each scroll or zoom of the same page.
    if (failed != 0 && reportedPage_ != shownPage_) {
        reportedPage_ = shownPage_;
        ReportError(0, failed, QStringLiteral("frmPreview.ShowPreviewPage"), failedDetail);
    }
    if (notComplete > 0) MsgBox(NotCompleteText(notComplete), vbExclamation);
}

void frmPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
    if (isVisible()) ShowPreviewPage();
}

void frmPreview::Layout() {
    if (width() < 35 + 16 || height() < 76 + 16) return;
    PlaceHintImg(this, imgHint);
    picPreview->setGeometry(0, 42, width() - 16, height() - 42 - 16);
    vsbPreview->setGeometry(width() - 16, 42, 16, height() - 42 - 16);
    hsbPreview->setGeometry(0, height() - 16, width() - 16, 16);
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event) {
    if (watched != picPreview || event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
    // The wheel over the page scrolls it: up and down, sideways with Shift or a
    // tilted wheel.
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint angle = wheel->angleDelta();
    const bool sideways = angle.x() != 0 || (wheel->modifiers() & Qt::ShiftModifier);
    const int delta = angle.x() != 0 ? angle.x() : angle.y();
    QScrollBar* bar = sideways ? hsbPreview : vsbPreview;
    if (!bar->isVisible() || delta == 0) return false;
    // One notch is a quarter of a screen; a touchpad's small steps move at least one.
    const int steps = delta / 120 != 0 ? delta / 120 : (delta > 0 ? 1 : -1);
    bar->setValue(bar->value() - steps * std::max(1, bar->pageStep() / 4));
    return true;
}

void frmPreview::cmdCancel_Click() {
    SavePreviewOptions();
    HideFormTracked(this);
    // Where no window manager passes the activation on, the main window would wait
    // for a click that only activates it.
    if (QWidget* main = MainWindow()) {
        main->activateWindow();
        main->raise();
    }
    listPrinter_.reset();
    // A hidden preview holds no page picture; the next showing lays it out anew.
    picPreview->resize(8, 8);
    picPreview->Image() = QImage();
}

void frmPreview::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}

void frmPreview::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ShowPrintPreview() {
    frmPreview& w = frmPreview::Default();
    if (MainWindow()) MainShowWithCmdGen(&w, QStringLiteral("frmPreview"));
    else ShowFormTracked(&w, 1);
}
