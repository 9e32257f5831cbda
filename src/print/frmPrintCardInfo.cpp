#include "print/frmPrintCardInfo.h"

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
#include "core/window/ShortInfo.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "platform/CurrentPrinter.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "print/PrintGlobals.h"
#include "print/PrintJob.h"
#include "print/PrintPage.h"
#include "print/PrintTarget.h"
#include "print/PrintTexts.h"
#include "print/PrintUi.h"
#include "print/frmPrintCard.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QMainWindow>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPrinter>
#include <cmath>

namespace {
int32_t BoxValue(const QLineEdit* box) {
    const double v = LeadingNumber(box->text());
    return std::isfinite(v) && std::fabs(v) < 1e9 ? int32_t(std::nearbyint(v)) : 0;
}
}  // namespace

frmPrintCardInfo& frmPrintCardInfo::Default() {
    return DefaultWindow<frmPrintCardInfo>();
}

bool frmPrintCardInfo::Exists() { return WindowExists<frmPrintCardInfo>(); }

frmPrintCardInfo::~frmPrintCardInfo() {
    ForgetWindow(this);
}

frmPrintCardInfo::frmPrintCardInfo(Session& session, OpenVocFile& file, const Selection& selection, StyleTable& styles,
                                   PrintRunState& run, PrinterSource printer, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), file_(file), selection_(selection), styles_(styles), Run(run), Prn(session.Printer),
      printer_(printer) {
    setObjectName(QStringLiteral("frmPrintCardInfo"));
    setWindowTitle(LocText(QStringLiteral("Vokabelkärtchen drucken")));
    QFont big = font();
    big.setBold(true);
    big.setPointSizeF(12);
    QLabel* l1 = MakeLabel(this, "Label1", LocText(QStringLiteral("&Seitenbereich:")), 16, 16, 130, 24);
    l1->setFont(big);
    txtFromPage = MakeBox(this, "txtFromPage", QStringLiteral("1"), 150, 16, 52, 24);
    MakeLabel(this, "Label2", QStringLiteral("-"), 206, 16, 12, 24)->setFont(big);
    txtToPage = MakeBox(this, "txtToPage", QStringLiteral("99999"), 220, 16, 52, 24);
    l1->setBuddy(txtFromPage);
    for (QLineEdit* b : {txtFromPage, txtToPage}) {
        b->setAlignment(Qt::AlignRight);
        SelectAllOnFocus(b);
    }
    // Room for "(1000 Vokabeln auf 125 Seiten)" left of the info symbol.
    lblVocsOnPages =
        MakeLabel(this, "lblVocsOnPages", LocText(QStringLiteral("(0 Vokabeln auf 0 Seiten)")), 276, 18, 202, 22);
    cmdPrintFront =
        MakeButton(this, "cmdPrintFront", LocText(QStringLiteral("&Vorderseiten drucken")), 16, 56, 200, 28);
    lblStatus1 = MakeLabel(this, "lblStatus1", QString(), 224, 58, 60, 24);
    cmdPrintBack = MakeButton(this, "cmdPrintBack", LocText(QStringLiteral("&Rückseiten drucken")), 16, 90, 200, 28);
    lblStatus2 = MakeLabel(this, "lblStatus2", QString(), 224, 92, 60, 24);
    for (QLabel* s : {lblStatus1, lblStatus2}) {
        s->setFrameShape(QFrame::Box);
        s->setAlignment(Qt::AlignCenter);
    }
    picStatus = new PictureBox(this);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    picStatus->setGeometry(300, 62, 200, 16);
    picStatus->hide();
    cmdCancel = MakeButton(this, "cmdCancel", LocText(QStringLiteral("&Abbrechen")), 300, 90, 120, 28);
    cmdCancel->hide();
    chkOneByOne = MakeCheck(this, "chkOneByOne",
                            LocText(QStringLiteral("&Je eine Seite mit Vorder- und Rückseite drucken")), 16, 128, 420);
    cmdInfo = MakeButton(this, "cmdInfo", LocText(QStringLiteral("&Hinweis zum Drucken anzeigen")), 16, 160, 250, 28);
    cmdOK = MakeButton(this, "cmdOK", LocText(QStringLiteral("&OK")), 400, 160, 100, 28);
    lblSwallowed = MakeLabel(this, "lblSwallowed", QString(), 16, 196, 484, 44);
    lblSwallowed->setWordWrap(true);
    lblSwallowed->setAlignment(Qt::AlignCenter);
    lblSwallowed->setStyleSheet(QStringLiteral("color: white; background: #800000;"));
    lblSwallowed->hide();
    imgHint = MakeLabel(this, "imgHint", QString(), 496, 0, 16, 16);
    WatchHintClick(imgHint);
    setFixedSize(516, 248);

    connect(cmdPrintFront, &QPushButton::clicked, this, &frmPrintCardInfo::cmdPrintFront_Click);
    connect(cmdPrintBack, &QPushButton::clicked, this, &frmPrintCardInfo::cmdPrintBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrintCardInfo::cmdCancel_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmPrintCardInfo::cmdOK_Click);
    connect(cmdInfo, &QPushButton::clicked, this,
            [this] { MsgBox(PrintHint(), vbOKOnly, LocText(QStringLiteral("Hinweis zum Drucken"))); });
    connect(chkOneByOne, &QCheckBox::clicked, this, [this] {
        txtFromPage->setText(QStringLiteral("1"));
        txtToPage->setText(chkOneByOne->isChecked() ? QStringLiteral("1") : QString::number(Run.CardSheetCount));
        ShowPrintCapts();
    });
    for (QLineEdit* b : {txtFromPage, txtToPage}) {
        OnKeyDown(b, [this, b](int16_t& code, int16_t shift) {
            SpinNumKey(*b, code, shift, 1, float(std::max(1, Run.CardSheetCount)), 1, 10,
                       b->objectName() == "txtFromPage" ? 1 : float(Run.CardSheetCount));
        });
        connect(b, &QLineEdit::editingFinished, this,
                [this, b] { ClampPageBox(b, b == txtFromPage ? 1 : Run.CardSheetCount); });
    }
    LocForm(this);
    ApplyColors(this);
}

void frmPrintCardInfo::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmPrintCardInfo::Form_Activate() {
    CenterOnMain(this);
    PlaceHintImg(this, imgHint);
    chkOneByOne->setChecked(session_.Opts.Bool(Opt_CardOneByOne));
    ResetSwallowed();
    // Prepare for printing: the settings window's values on the printer's page.
    const CardPrintSettings s = frmPrintCard::Default().Settings();
    upsideDown_ = s.UpsideDown;
    orientation_ = s.Orientation == 2 ? 2 : 1;
    bool failed = false;
    try {
        SetUpPrinter(printer_(), orientation_, Prn.Margins);
        PrintCardPrep(s, ReadPageMetrics(printer_(), Prn.Margins), false, Run.VocCount, Run.CardSheetCount);
    } catch (const std::exception&) {
        failed = true;
    }
    txtFromPage->setText(QStringLiteral("1"));
    txtToPage->setText(chkOneByOne->isChecked() ? QStringLiteral("1") : QString::number(Run.CardSheetCount));
    lblStatus1->clear();
    lblStatus2->clear();
    ShowPrintCapts();
    QApplication::restoreOverrideCursor();
    if (failed) {
        ReportError(1, 482, QStringLiteral("frmPrintCardInfo.Form_Activate"),
                    LocText(QStringLiteral("Fehler beim Vorbereiten des Druckens")));
        CancelAndClose();
        MainShowWithCmdGen(&frmPrintCard::Default(), QStringLiteral("frmPrintCard"));
        return;
    }
    lblVocsOnPages->setText("(" + VocsOnPagesText(Run.VocCount, Run.CardSheetCount, false) + ")");
    if (isVisible()) txtFromPage->setFocus();
    SetDlgHelpTopic(this);
}

void frmPrintCardInfo::ClampPageBox(QLineEdit* box, int32_t fallback) {
    const double v = LeadingNumber(box->text());
    const int32_t n = std::isfinite(v) && std::fabs(v) < 1e9 ? int32_t(std::nearbyint(v)) : fallback;
    box->setText(QString::number(std::clamp(n, 1, std::max(1, Run.CardSheetCount))));
    ShowPrintCapts();
}

void frmPrintCardInfo::ShowPrintCapts() {
    const bool several = BoxValue(txtToPage) != BoxValue(txtFromPage);
    cmdPrintFront->setText(
        LocText(several ? QStringLiteral("&Vorderseiten drucken") : QStringLiteral("&Vorderseite drucken")));
    cmdPrintBack->setText(
        LocText(several ? QStringLiteral("&Rückseiten drucken") : QStringLiteral("&Rückseite drucken")));
}

void frmPrintCardInfo::ResetSwallowed() {
    SwallowedCount = 0;
    SwallowedPages = QStringLiteral("*");
    lblSwallowed->hide();
    lblSwallowed->setToolTip(QString());
}

void frmPrintCardInfo::ShowSwallowed() {
    if (SwallowedCount == 0) return;
    const QString tail = LocText(QStringLiteral(" Bitte verringern Sie die Mindest-Schriftgröße!"));
    lblSwallowed->setText(
        SwallowedCount == 1
            ? LocText(QStringLiteral("Achtung: 1 Kärtchen konnte nicht oder nur unvollständig gedruckt werden.")) + tail
            : FormatMsg(
                  LocText(QStringLiteral("Achtung: ~1 Kärtchen konnten nicht oder nur unvollständig gedruckt werden.")),
                  {SwallowedCount}) +
                  tail);
    QString list = SwallowedPages.mid(1, SwallowedPages.size() - 2);
    list.replace('*', QStringLiteral(", "));
    lblSwallowed->setToolTip(FormatMsg(LocText(QStringLiteral("Seite: ~1")), {list}));
    lblSwallowed->show();
}

QString frmPrintCardInfo::PrintHint() const {
    const bool portrait = orientation_ == 1;
    const char* edge = !upsideDown_ ? (portrait ? "oberen" : "rechten") : (portrait ? "unteren" : "linken");
    return LocText(QStringLiteral("Für präzises Drucken muß der 'nicht bedruckbare Bereich' in den "
                                  "Drucker-Einstellungen angegeben sein!")) +
           "\n\n" +
           LocText(QStringLiteral(
               "Um Blätter beidseitig zu bedrucken, legen Sie die einseitig bedruckten Blätter so in den Drucker ein, "
               "dass die erste Seite zuerst eingezogen und ihre Rückseite bedruckt wird.")) +
           "\n\n" +
           LocText(QStringLiteral(
                       "Bitte achten Sie darauf, dass die Blätter mit der %1 Kante (der schon bedruckten Seiten) voran "
                       "eingezogen werden.")
                       .arg(QString::fromLatin1(edge)));
}

void frmPrintCardInfo::SetRunning(bool on) {
    running_ = on;
    // A second print or OK while a job runs would interleave with it.
    for (QWidget* w :
         {static_cast<QWidget*>(cmdPrintFront), static_cast<QWidget*>(cmdPrintBack), static_cast<QWidget*>(cmdOK),
          static_cast<QWidget*>(chkOneByOne), static_cast<QWidget*>(txtFromPage), static_cast<QWidget*>(txtToPage)})
        w->setEnabled(!on);
    cmdCancel->setVisible(on);
    picStatus->setVisible(on);
}

void frmPrintCardInfo::PrintSide(int16_t side) {
    if (running_) return;
    if (BoxValue(txtFromPage) > BoxValue(txtToPage)) txtToPage->setText(txtFromPage->text());
    const int32_t from = std::max(1, BoxValue(txtFromPage)),
                  to = std::min(BoxValue(txtToPage), std::max(1, Run.CardSheetCount));
    QPrinter& printer = printer_();
    // Printed into files, each side gets a file of its own; a part of the sheets
    // is named in it, so that printing sheet by sheet overwrites nothing.
    const QString stem = LocText(QStringLiteral("Vokabelkärtchen"));
    QString suffix = LocText(side == 0 ? QStringLiteral(" - Vorderseiten") : QStringLiteral(" - Rückseiten"));
    if (from != 1 || to != Run.CardSheetCount)
        suffix += from == to ? FormatMsg(LocText(QStringLiteral(" Seite ~1")), {from})
                             : FormatMsg(LocText(QStringLiteral(" Seiten ~1-~2")), {from, to});
    // Without a printer and a file chosen, the learner says where each side goes.
    QString asked;
    if (WritesUnchosenPdf(printer)) {
        asked = AskPdfJobPath(stem, suffix);
        if (asked.isEmpty()) {
            if (isVisible() && isEnabled()) (side == 0 ? cmdPrintFront : cmdPrintBack)->setFocus();
            return;
        }
    }
    ResetSwallowed();
    cancel_ = false;
    float percent = 0;
    DrawPercentBar(picStatus, percent, true);
    if (side == 0) lblStatus2->clear();
    SetRunning(true);
    const CardPrintSettings s = frmPrintCard::Default().Settings();
    QLabel* status = side == 0 ? lblStatus1 : lblStatus2;
    const PdfJobFile file(printer, stem, suffix, asked);
    JobResult r;
    int32_t sheetStep = -1;
    try {
        SetUpPrinter(printer, orientation_, Prn.Margins);
        int32_t sheets = 0;
        const CardGeometry g = PrintCardPrep(s, ReadPageMetrics(printer, Prn.Margins), false, Run.VocCount, sheets);
        const std::vector<int32_t> list = PrintListFromSel(selection_, Run.VocCount);
        CardPrinter cards(file_, session_.Opts, s, g, list, Run.VocCount, styles_);
        cards.InColor = Prn.InColor;
        cards.Step = [this](float p) {
            DrawPercentBar(picStatus, p, true);
            QApplication::processEvents();
            return cancel_;
        };
        r = PrintCardJob(printer, orientation_, cards, from, to, side, [&](int32_t p) {
            status->setText(QString::number(p));
            status->repaint();
            QApplication::processEvents();
            return cancel_;
        });
        sheetStep = r.End == JobEnd::Failed ? cards.At : -1;
        SwallowedCount += cards.SwallowedCount;
        for (const QString& tag : cards.SwallowedPages.split('*', Qt::SkipEmptyParts))
            if (!SwallowedPages.contains("*" + tag + "*")) SwallowedPages += tag + "*";
    } catch (const std::exception& e) {
        r = {JobEnd::Failed, QString::fromUtf8(e.what())};
    }
    SetRunning(false);
    if (r.End == JobEnd::Failed)
        ReportError(1, 482,
                    sheetStep >= 0 ? QStringLiteral("frmPrintCardInfo.PrintPage#%1").arg(sheetStep)
                    : side == 0    ? QStringLiteral("frmPrintCardInfo.cmdPrintFront_Click")
                                   : QStringLiteral("frmPrintCardInfo.cmdPrintBack_Click"),
                    LocText(sheetStep >= 0 ? QStringLiteral("Fehler beim Drucken")
                            : side == 0    ? QStringLiteral("Fehler beim Drucken der Vorderseite(n)")
                                           : QStringLiteral("Fehler beim Drucken der Rückseite(n)")) +
                        (r.Error.isEmpty() ? QString() : ": " + r.Error));
    else if (r.End == JobEnd::Printed && !file.Path().isEmpty()) MsgBox(PdfWrittenText(file.Path()), vbInformation);
    ShowSwallowed();
    if (side == 0) {
        if (isVisible()) cmdPrintBack->setFocus();
        return;
    }
    lblStatus1->clear();
    lblStatus2->clear();
    if (chkOneByOne->isChecked() && BoxValue(txtToPage) < Run.CardSheetCount && r.End == JobEnd::Printed) {
        const QString next = QString::number(BoxValue(txtToPage) + 1);
        txtFromPage->setText(next);
        txtToPage->setText(next);
        ShowPrintCapts();
        if (isVisible()) cmdPrintFront->setFocus();
    } else if (isVisible()) {
        txtFromPage->setFocus();
    }
}

void frmPrintCardInfo::cmdPrintFront_Click() { PrintSide(0); }
void frmPrintCardInfo::cmdPrintBack_Click() { PrintSide(1); }
void frmPrintCardInfo::cmdCancel_Click() { cancel_ = true; }

void frmPrintCardInfo::cmdOK_Click() {
    if (running_) return;
    session_.Opts.SetBool(Opt_CardOneByOne, chkOneByOne->isChecked());
    CancelAndClose();
}

void frmPrintCardInfo::cmdBack_Click() { CancelAndClose(); }

void frmPrintCardInfo::CancelAndClose() {
    cmdCancel_Click();
    HideFormTracked(this);
}

void frmPrintCardInfo::closeEvent(QCloseEvent* event) {
    event->ignore();
    // Closing while printing only asks the job to stop.
    if (running_) cmdCancel_Click();
    else cmdBack_Click();
}

void frmPrintCardInfo::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        if (running_) cmdCancel_Click();
        else cmdBack_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
