#include "print/frmPrinter.h"

#include "core/hooks/MainWindow.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "platform/CurrentPrinter.h"
#include "platform/KeyDown.h"
#include "print/ListPrintSettings.h"
#include "platform/Dialogs.h"
#include "print/PrintTarget.h"
#include "print/PrintUi.h"
#include "print/TestPage.h"
#include "platform/FocusReturn.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMainWindow>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

frmPrinter& frmPrinter::Default() {
    return DefaultWindow<frmPrinter>();
}

bool frmPrinter::Exists() { return WindowExists<frmPrinter>(); }

frmPrinter::~frmPrinter() {
    ForgetWindow(this);
}

frmPrinter::frmPrinter(PrinterSettings& settings, PrinterSource printer, QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      printer_(settings), printerSource_(printer) {
    setObjectName(QStringLiteral("frmPrinter"));
    setWindowTitle(LocText(QStringLiteral("Drucker-Einstellungen")));
    QLabel* head = MakeLabel(this, "Label13", LocText(QStringLiteral("Nicht bedruckbarer Bereich:")), 16, 12, 260);
    QFont bold = head->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    head->setFont(bold);
    const char* labels[4] = {"&Links", "&Rechts", "O&ben", "&Unten"};
    const char* names[4] = {"txtMarginL", "txtMarginR", "txtMarginT", "txtMarginB"};
    QLineEdit** boxes[4] = {&txtMarginL, &txtMarginR, &txtMarginT, &txtMarginB};
    for (int i = 0; i < 4; ++i) {
        const int x = 16 + (i % 2) * 150, y = 40 + (i / 2) * 30;
        *boxes[i] = MakeBox(this, names[i], QString(), x + 60, y, 70);
        MakeLabel(this, "lblMargin", LocText(QString::fromUtf8(labels[i])), x, y, 58)->setBuddy(*boxes[i]);
        QLineEdit* box = *boxes[i];
        SelectAllOnFocus(box);
        OnKeyDown(box, [box](int16_t& code, int16_t shift) { SpinNumKey(*box, code, shift, 0, 5, 0.1f, 1, 0.5f); });
        connect(box, &QLineEdit::editingFinished, this, [box] { box->setText(FormatCmBox(box->text(), 0, 5)); });
    }
    chkPrintInColor =
        MakeCheck(this, "chkPrintInColor", LocText(QStringLiteral("Vokabeln farbig dru&cken")), 16, 104, 280);
    cmdTestPage = MakeButton(this, "cmdTestPage", LocText(QStringLiteral("&Testseite drucken")), 16, 136, 150);
    cmdTestPage->setToolTip(
        LocText(QStringLiteral("An der Testseite können Sie die Größe des nicht bedruckbaren Bereiches abmessen")));
    cmdPrintDlg = MakeButton(this, "cmdPrintDlg", LocText(QStringLiteral("&Druckermenü anzeigen")), 172, 136, 150);
    cmdOK = MakeButton(this, "cmdOK", LocText(QStringLiteral("&OK")), 116, 168, 100);
    cmdOK->setDefault(true);
    cmdCancel = MakeButton(this, "cmdCancel", LocText(QStringLiteral("&Abbrechen")), 222, 168, 100);
    imgHint = MakeLabel(this, "imgHint", QString(), 308, 0, 16, 16);
    WatchHintImage();
    connect(cmdOK, &QPushButton::clicked, this, &frmPrinter::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmPrinter::cmdCancel_Click);
    connect(cmdTestPage, &QPushButton::clicked, this, &frmPrinter::cmdTestPage_Click);
    connect(cmdPrintDlg, &QPushButton::clicked, this, [this] {
        const FocusReturn back(this);
        // Made for this answer; ExecAnswered keeps it for the keys typed right after.
        ExecAnswered(*new QPrintDialog(&printerSource_(), this), back);
    });
    setFixedSize(340, 204);
    LocForm(this);
    ApplyColors(this);
}

void frmPrinter::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    CenterOnMain(this);
    PlaceHintImg(this, imgHint);
    ShowMargins();
    SetDlgHelpTopic(this);
}

void frmPrinter::ShowMargins() {
    const PrinterMargins& m = printer_.Margins;
    const float margins[4] = {m.Left, m.Right, m.Top, m.Bottom};
    QLineEdit* boxes[4] = {txtMarginL, txtMarginR, txtMarginT, txtMarginB};
    for (int i = 0; i < 4; ++i) boxes[i]->setText(FormatCmBox(SngToText(margins[i]), 0, 5));
    chkPrintInColor->setChecked(printer_.InColor);
}

void frmPrinter::StoreMargins() {
    printer_.Margins = {float(BoxCm(txtMarginL->text())), float(BoxCm(txtMarginR->text())),
                        float(BoxCm(txtMarginT->text())), float(BoxCm(txtMarginB->text()))};
    printer_.InColor = chkPrintInColor->isChecked();
}

void frmPrinter::cmdTestPage_Click() {
    QPrinter& printer = printerSource_();
    // Without a printer and a file chosen, the learner says where the page goes.
    const QString stem = LocText(QStringLiteral("Drucker-Testseite"));
    QString asked;
    if (WritesUnchosenPdf(printer)) {
        asked = AskPdfJobPath(stem);
        if (asked.isEmpty()) return;
    }
    const PdfJobFile file(printer, stem, QString(), asked);
    QString why;
    if (!PrintTestPage(printer, printer_.Margins, chkPrintInColor->isChecked(), why))
        ReportError(0, 482, QStringLiteral("frmPrinter.cmdTestPage_Click"),
                    LocText(QStringLiteral("Fehler beim Drucken der Testseite")) + ": " + why);
    else if (!file.Path().isEmpty()) MsgBox(PdfWrittenText(file.Path()), vbInformation);
}

void frmPrinter::cmdOK_Click() {
    for (QLineEdit* b : {txtMarginL, txtMarginR, txtMarginT, txtMarginB}) b->setText(FormatCmBox(b->text(), 0, 5));
    StoreMargins();
    SavePrinter(printer_, true);
    HideFormTracked(this);
}

void frmPrinter::cmdCancel_Click() { HideFormTracked(this); }

void frmPrinter::keyPressEvent(QKeyEvent* event) {
    // Escape is the Cancel button's key; only when it reaches the window itself,
    // with no control holding the focus, it takes the values as OK does.
    if (event->key() == Qt::Key_Escape) {
        QWidget* focus = focusWidget();
        if (!focus || focus == this) cmdOK_Click();
        else cmdCancel_Click();
        return;
    }
    OkCancelDialog::keyPressEvent(event);
}
