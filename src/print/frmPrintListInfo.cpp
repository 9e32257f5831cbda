#include "print/frmPrintListInfo.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/DrawHelpers.h"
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
#include "print/ListPrinter.h"
#include "print/PrintGlobals.h"
#include "print/PrintTexts.h"
#include "print/PrintJob.h"
#include "print/PrintPage.h"
#include "print/PrintTarget.h"
#include "print/PrintUi.h"
#include "print/frmPrintList.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QMainWindow>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <cmath>

namespace {
// The top of "Abbrechen" below OK while no job runs.
constexpr int kIdleCancelTop = 80;
int32_t BoxValue(const QLineEdit* box) {
    const double v = LeadingNumber(box->text());
    return std::isfinite(v) && std::fabs(v) < 1e9 ? int32_t(std::nearbyint(v)) : 0;
}
}  // namespace

frmPrintListInfo& frmPrintListInfo::Default() {
    return DefaultWindow<frmPrintListInfo>();
}

bool frmPrintListInfo::Exists() { return WindowExists<frmPrintListInfo>(); }

frmPrintListInfo::~frmPrintListInfo() {
    ForgetWindow(this);
}

frmPrintListInfo::frmPrintListInfo(Session& session, OpenVocFile& file, const Selection& selection, StyleTable& styles,
                                   const PrinterSettings& printerSettings, PrintRunState& run, PrinterSource printer,
                                   QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), file_(file), selection_(selection), styles_(styles), Run(run), Prn(printerSettings),
      printer_(printer) {
    setObjectName(QStringLiteral("frmPrintListInfo"));
    setWindowTitle(LocText(QStringLiteral("Vokabelliste drucken")));
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(12);
    QLabel* l1 = MakeLabel(this, "Label1", LocText(QStringLiteral("&Seitenbereich:")), 16, 16, 200, 24);
    l1->setFont(big);
    txtFromPage = MakeBox(this, "txtFromPage", QStringLiteral("1"), 16, 48, 57, 24);
    MakeLabel(this, "Label2", QStringLiteral("-"), 74, 48, 20, 24)->setFont(big);
    txtToPage = MakeBox(this, "txtToPage", QStringLiteral("99999"), 96, 48, 57, 24);
    l1->setBuddy(txtFromPage);
    cmdPrint = MakeButton(this, "cmdPrint", LocText(QStringLiteral("&Drucken")), 176, 46, 73, 26);
    cmdOK = MakeButton(this, "cmdOK", LocText(QStringLiteral("&OK")), 264, 46, 73, 26);
    cmdCancel = MakeButton(this, "cmdCancel", LocText(QStringLiteral("&Abbrechen")), 264, 46, 73, 26);
    cmdCancel->hide();
    f3dPrinting = new QFrame(this);
    f3dPrinting->setObjectName(QStringLiteral("f3dPrinting"));
    f3dPrinting->setGeometry(16, 80, 321, 57);
    f3dPrinting->hide();
    lblPrinting = MakeLabel(f3dPrinting, "lblPrinting", LocText(QStringLiteral("Drucken:")), 0, 4, 190, 18);
    picStatus = new PictureBox(f3dPrinting);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    picStatus->setGeometry(0, 30, 193, 17);
    MakeLabel(f3dPrinting, "lblVocs", LocText(QStringLiteral("Vokabeln:")), 200, 4, 60, 18);
    lblVocsPrinted = MakeLabel(f3dPrinting, "lblVocsPrinted", QStringLiteral("0"), 200, 28, 56, 20);
    MakeLabel(f3dPrinting, "lblPages", LocText(QStringLiteral("Seiten:")), 264, 4, 56, 18);
    lblPagesPrinted = MakeLabel(f3dPrinting, "lblPagesPrinted", QString(), 264, 28, 56, 20);
    for (QLabel* l : {lblVocsPrinted, lblPagesPrinted}) {
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    for (QLineEdit* b : {txtFromPage, txtToPage}) {
        b->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(b);
        OnKeyDown(
            b, [this, b](int16_t& code, int16_t shift) { SpinNumKey(*b, code, shift, 1, float(Limit()), 1, 10, 1); });
        connect(b, &QLineEdit::editingFinished, this,
                [this, b] { ClampTextBox(*b, 1, float(Limit()), float(Limit())); });
    }
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrintListInfo::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintListInfo::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintListInfo::cmdCancel_Click);
    imgHint = MakeLabel(this, "imgHint", QString(), 334, 0, 16, 16);
    WatchHintClick(imgHint);
    setFixedSize(354, 154);
    LocForm(this);
    ApplyColors(this);
}

int32_t frmPrintListInfo::Limit() const { return Run.ListPageCount > 0 ? Run.ListPageCount : 99999; }

void frmPrintListInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmPrintListInfo::Form_Activate() {
    CenterOnMain(this);
    PlaceHintImg(this, imgHint);
    float zero = 0;
    DrawPercentBar(picStatus, zero, true);
    lblVocsPrinted->setText(QStringLiteral("0"));
    lblPagesPrinted->setText(QStringLiteral("0"));
    bool ok = false;
    try {
        SetUpPrinter(printer_(), 1, Prn.Margins);
        ok = frmPrintList::Default().PrepareEngine(ReadPageMetrics(printer_(), Prn.Margins), g_, true);
    } catch (const std::exception&) {
        ReportError(0, 482, QStringLiteral("frmPrintListInfo.PrintListPrep"),
                    LocText(QStringLiteral("Fehler beim Vorbereiten des Druckens")));
    }
    QApplication::restoreOverrideCursor();
    if (!ok) {
        CancelAndClose();
        MainShowWithCmdGen(&frmPrintList::Default(), QStringLiteral("frmPrintList"));
        return;
    }
    SetRunning(false);
    printed_ = false;
    if (isVisible()) txtFromPage->setFocus();
    SetDlgHelpTopic(this);
}

void frmPrintListInfo::SetRunning(bool on) {
    running_ = on;
    f3dPrinting->setVisible(on);
    // "Abbrechen" closes the box unprinted; while a job runs it stands in the
    // place of OK and stops the job.
    cmdCancel->move(cmdOK->x(), on ? cmdOK->y() : kIdleCancelTop);
    cmdCancel->show();
    cmdOK->setVisible(!on);
    cmdPrint->setEnabled(!on);
    txtFromPage->setEnabled(!on);
    txtToPage->setEnabled(!on);
}

void frmPrintListInfo::cmdPrint_Click() {
    if (running_) return;
    if (BoxValue(txtFromPage) > BoxValue(txtToPage)) txtToPage->setText(txtFromPage->text());
    const int32_t first = BoxValue(txtFromPage), last = BoxValue(txtToPage);
    // Without a printer and a file chosen, the learner says where the list goes.
    QPrinter& printer = printer_();
    QString asked;
    if (WritesUnchosenPdf(printer)) {
        asked = AskPdfJobPath(LocText(QStringLiteral("Vokabelliste")));
        if (asked.isEmpty()) {
            if (isVisible() && isEnabled()) txtFromPage->setFocus();
            return;
        }
    }
    cancel_ = false;
    pagesPrinted_ = 0;
    lblPrinting->setText(FormatMsg(LocText(QStringLiteral("Berechne bis Seite ~1")), {first}));
    lblVocsPrinted->clear();
    lblPagesPrinted->clear();
    SetRunning(true);
    float percent = 0;
    DrawPercentBar(picStatus, percent, true);
    QApplication::processEvents();
    const std::vector<int32_t> list = PrintListFromSel(selection_, Run.VocCount);
    ListPrinter lp(file_, session_.Opts, styles_, frmPrintList::Default().Settings(), g_, list, Run.VocCount);
    lp.InColor = Prn.InColor;
    lp.ColumnDone = [this] {
        QApplication::processEvents();
        return cancel_;
    };
    lp.PageStarted = [this](int32_t page) {
        lblPrinting->setText(FormatMsg(LocText(QStringLiteral("Drucke Seite ~1...")), {page}));
    };
    lp.EntryPrinted = [this](int32_t n) {
        lblVocsPrinted->setText(QString::number(n));
        lblVocsPrinted->repaint();
    };
    lp.PageDone = [this, last](int32_t page, int32_t used) {
        lblPagesPrinted->setText(QString::number(page));
        if (last > 0 && Run.VocCount > 0) {
            float p = float(100.0 * std::max(double(page) / last, double(used) / Run.VocCount));
            DrawPercentBar(picStatus, p, true);
        }
    };
    const PdfJobFile file(printer, LocText(QStringLiteral("Vokabelliste")), QString(), asked);
    const JobResult r = PrintListJob(printer, lp, first, last);
    pagesPrinted_ = r.End == JobEnd::Printed ? lp.PagesOut : 0;
    if (r.End == JobEnd::Printed) printed_ = true;
    if (lp.ListPageCount > 0) Run.ListPageCount = lp.ListPageCount;
    SetRunning(false);
    if (r.End == JobEnd::Failed) {
        ReportError(1, 482, QStringLiteral("frmPrintListInfo.PrintPages#%1").arg(lp.At),
                    LocText(QStringLiteral("Fehler beim Drucken")) + (r.Error.isEmpty() ? QString() : ": " + r.Error));
    } else if (r.End == JobEnd::Printed && lp.NotComplete > 0) {
        MsgBox(NotCompleteText(lp.NotComplete), vbExclamation);
    }
    if (r.End == JobEnd::Printed && lp.PagesOut > 0 && !file.Path().isEmpty())
        MsgBox(PdfWrittenText(file.Path()), vbInformation);
    if (isVisible() && isEnabled()) txtFromPage->setFocus();
}

void frmPrintListInfo::cmdCancel_Click() {
    if (running_) cancel_ = true;
    else CancelAndClose();
}

void frmPrintListInfo::cmdOK_Click() {
    if (running_) return;
    // OK confirms the range: a range not yet printed is printed first. A print that
    // failed or was cancelled keeps the window open, its message already shown.
    if (!printed_) {
        cmdPrint_Click();
        if (!printed_) return;
    }
    CancelAndClose();
}

void frmPrintListInfo::CancelAndClose() {
    cancel_ = true;
    HideFormTracked(this);
}

void frmPrintListInfo::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (running_) cmdCancel_Click();
    else CancelAndClose();
}

void frmPrintListInfo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (running_) cmdCancel_Click();
        else CancelAndClose();
        return;
    }
    QWidget::keyPressEvent(event);
}
