#include "selection/frmOutSimple.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/text/LocText.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/ShortInfo.h"
#include "core/window/WindowPlacement.h"
#include "render/presets/PrintItems.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(left / 15, top / 15, width / 15, height / 15);
}

QComboBox* FixedList(QWidget* parent, const char* name, int left, int top) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    PlaceTwips(box, left, top, 2355, 315);
    return box;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& text, int left, int top, int width) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    PlaceTwips(box, left, top, width, 255);
    return box;
}

int16_t Flag(const QCheckBox* box) { return box->isChecked() ? -1 : 0; }

// "Alle", then "Maximal 1" to "Maximal 10".
void FillLimitList(QComboBox* box, const QString& all, const QString& atMost) {
    box->addItem(all);
    for (int n = 1; n <= 10; ++n) box->addItem(FormatMsg(atMost, {n}));
}
}  // namespace

frmOutSimple& frmOutSimple::Default() {
    return DefaultWindow<frmOutSimple>([] { return new frmOutSimple(MainWindow()); }, &frmOutSimple::Form_Load);
}

bool frmOutSimple::Exists() { return WindowExists<frmOutSimple>(); }

frmOutSimple::~frmOutSimple() {
    ForgetWindow(this);
}

frmOutSimple::frmOutSimple(QWidget* parent)
    : OkCancelDialog(parent,
                     Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmOutSimple");
    setWindowTitle(QStringLiteral("Ausgabeformat einstellen"));
    lblTitle =
        new QLabel(QStringLiteral("Bitte geben Sie an, welche Teile der Vokabel angezeigt werden sollen!"), this);
    lblTitle->setObjectName("lblTitle");
    lblTitle->setWordWrap(true);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    PlaceTwips(lblTitle, 360, 360, 4440, 615);

    chkShowMean = Check(this, "chkShowMean", QStringLiteral("Stich&wörter anzeigen:"), 360, 1080, 2475);
    cboShowMean = FixedList(this, "cboShowMean", 2880, 1050);
    chkShowSent = Check(this, "chkShowSent", QStringLiteral("&Sätze anzeigen:"), 360, 1440, 2475);
    cboShowSent = FixedList(this, "cboShowSent", 2880, 1410);
    lblGapCont = new QLabel(QStringLiteral("Inhalt der &Lücken:"), this);
    lblGapCont->setObjectName("lblGapCont");
    PlaceTwips(lblGapCont, 360, 1800, 2475, 255);
    cboGapCont = FixedList(this, "cboGapCont", 2880, 1770);
    lblGapCont->setBuddy(cboGapCont);
    lblGapStyle = new QLabel(QStringLiteral("&Darstellung der Lücken:"), this);
    lblGapStyle->setObjectName("lblGapStyle");
    PlaceTwips(lblGapStyle, 360, 2160, 2475, 255);
    cboGapStyle = FixedList(this, "cboGapStyle", 2880, 2130);
    lblGapStyle->setBuddy(cboGapStyle);
    chkShowMed = Check(this, "chkShowMed", QStringLiteral("&Media-Verweise"), 360, 2520, 2475);
    cboMedStyle = FixedList(this, "cboMedStyle", 2880, 2490);
    chkShowAdd[0] = Check(this, "chkShowAdd_0", QStringLiteral("&Zusatzinformationen:"), 360, 3000, 2475);
    f3dShowAdd = new QFrame(this);
    f3dShowAdd->setObjectName("f3dShowAdd");
    PlaceTwips(f3dShowAdd, 480, 3240, 3015, 975);
    const QString addTexts[] = {QStringLiteral("&Richtige Alternativen"), QStringLiteral("&Falsche Alternativen"),
                                QStringLiteral("&Info-Texte")};
    for (int i = 1; i <= 3; ++i) {
        const QByteArray name = QStringLiteral("chkShowAdd_%1").arg(i).toLatin1();
        chkShowAdd[i] = Check(f3dShowAdd, name.constData(), addTexts[i - 1], 240, 120 + (i - 1) * 240, 2655);
    }
    cmdCancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
    cmdCancel->setObjectName("cmdCancel");
    PlaceTwips(cmdCancel, 3900, 3360, 1155, 375);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);
    PlaceTwips(cmdOK, 3900, 3720, 1155, 375);
    imgHint = new QLabel(this);
    imgHint->setObjectName("imgHint");
    WatchHintImage();

    for (QCheckBox* box : {chkShowMean, chkShowSent, chkShowMed, chkShowAdd[0]})
        connect(box, &QCheckBox::clicked, this, &frmOutSimple::ShowOutSimpleParts);
    connect(cmdOK, &QPushButton::clicked, this, &frmOutSimple::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmOutSimple::cmdCancel_Click);
    // Wider than the design, so that captions and list entries are not cut off.
    setFixedSize(5400 / 15, 4485 / 15);
}

void frmOutSimple::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
    PlaceHintImg(this, imgHint);
    FillLimitList(cboShowMean, LocText(QStringLiteral("Alle§os1001§")), LocText(QStringLiteral("Maximal ~1§os1002§")));
    FillLimitList(cboShowSent, LocText(QStringLiteral("Alle§os1003§")), LocText(QStringLiteral("Maximal ~1§os1004§")));
    cboShowMean->setCurrentIndex(0);
    cboShowSent->setCurrentIndex(0);
    QString gapCont = LocText(QStringLiteral("Leer zum Ausfüllen#Text ganz eintragen§os1005§"));
    FillComboList(cboGapCont, gapCont, 1);
    QString gapStyle = LocText(QStringLiteral("Unmarkiert#Unterstrich#Rahmen#Grauer Block§os1006§"));
    FillComboList(cboGapStyle, gapStyle, 0);
    QString medStyle =
        LocText(QStringLiteral("Als Symbole#Dateinamen#Dateinamen mit Kurzpfad#Dateinamen mit vollem Pfad§os1007§"));
    FillComboList(cboMedStyle, medStyle, 0);
}

void frmOutSimple::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmOutSimple::Form_Activate() {
    // Coming back from the short information opened by the info image changes nothing.
    if (gSkipActivate) return;
    LoadOutSimple(Input);
    SetDlgHelpTopic(this);
}

void frmOutSimple::LoadOutSimple(const PrintItemRec& p) {
    SetCheckBox(chkShowMean, p.ShowMean != 0);
    SetCheckBox(chkShowSent, p.ShowSent != 0);
    SetCheckBox(chkShowMed, p.ShowMed != 0);
    for (int i = 0; i < 4; ++i) SetCheckBox(chkShowAdd[i], p.ShowAdd[i] != 0);
    SetComboIndex(cboShowMean, p.MaxMean);
    SetComboIndex(cboShowSent, p.MaxSent);
    // A given text (1) is shown as the entered text: the dialog offers only empty
    // gaps and gaps with the whole text.
    SetComboIndex(cboGapCont, p.GapCont <= 0 ? 0 : 1);
    SetComboIndex(cboGapStyle, p.GapStyle);
    SetComboIndex(cboMedStyle, p.MedStyle > 0 ? p.MedStyle - 1 : 0);
    ShowOutSimpleParts();
}

void frmOutSimple::ShowOutSimpleParts() {
    cboShowMean->setVisible(chkShowMean->isChecked());
    cboShowSent->setVisible(chkShowSent->isChecked());
    cboMedStyle->setVisible(chkShowMed->isChecked());
    f3dShowAdd->setVisible(chkShowAdd[0]->isChecked());
}

void frmOutSimple::StoreOutSimple(PrintItemRec& p) {
    p.ShowMean = Flag(chkShowMean);
    p.ShowSent = Flag(chkShowSent);
    p.ShowMed = Flag(chkShowMed);
    for (int i = 0; i < 4; ++i) p.ShowAdd[i] = Flag(chkShowAdd[i]);
    p.MaxMean = int16_t(std::max(0, cboShowMean->currentIndex()));
    p.MaxSent = int16_t(std::max(0, cboShowSent->currentIndex()));
    const int gap = cboGapCont->currentIndex();
    p.GapCont = int16_t(gap == 1 ? 2 : gap);
    p.GapStyle = int16_t(cboGapStyle->currentIndex());
    p.MedStyle = int16_t(cboMedStyle->currentIndex() >= 0 ? cboMedStyle->currentIndex() + 1 : -1);
}

void frmOutSimple::cmdOK_Click() {
    StoreOutSimple(Result);
    CalcOutSimpleCapt(Result);
    HideFormTracked(this);
}

void frmOutSimple::cmdCancel_Click() {
    Result = Input;
    CalcOutSimpleCapt(Result);
    HideFormTracked(this);
}

PrintItemRec ShowOutSimple(const PrintItemRec& format) {
    frmOutSimple& dlg = frmOutSimple::Default();
    dlg.Input = format;
    if (MainWindow()) MainShowWithCmdGen(&dlg, QStringLiteral("frmOutSimple"));
    else ShowFormTracked(&dlg, 1);
    return dlg.Result;
}
