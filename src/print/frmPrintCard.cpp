#include "print/frmPrintCard.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/InputKeys.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "print/PrcFile.h"
#include "print/PrintGlobals.h"
#include "print/PrintTexts.h"
#include "print/PrintUi.h"
#include "print/frmPreview.h"
#include "print/frmPrintCardInfo.h"
#include "render/presets/PresetLists.h"
#include "render/presets/PrintItems.h"
#include "selection/frmOutSimple.h"
#include "selection/frmSort.h"
#include "vocdb/FileOptions.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/SortEngine.h"
#include "vocdb/VocCount.h"
#include "vocdb/VocDb.h"

#include <QApplication>
#include <QMainWindow>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

namespace {
frmPrintCard* gForm = nullptr;
constexpr int32_t kOptFiSort = 15008;
constexpr int32_t kOptSort = 35033;
constexpr int32_t kOptFieldTemplate1 = 35041;
constexpr int32_t kOptPrcStandard = 85042;
constexpr int32_t kOptFiLastSelCount = 13015;
const QString kStdMark = QString(QChar(160)) + QStringLiteral("(Standard)");

// The presets by orientation: portrait, then landscape divisions.
constexpr int kPresets[2][4][2] = {{{2, 4}, {2, 5}, {3, 6}, {4, 8}}, {{2, 2}, {3, 3}, {4, 4}, {6, 6}}};

QStringList SplitHash(const QString& text) { return LocText(text).split('#'); }

int16_t Index(const QComboBox* c) { return int16_t(c->currentIndex()); }

QString SizeText(float size) {
    GetFontSizeIndex(size);
    return QString::number(gFontSizes[size_t(GetFontSizeIndex(size))]) + " ";
}
}  // namespace

frmPrintCard& frmPrintCard::Default() {
    if (!gForm) gForm = new frmPrintCard();
    return *gForm;
}

bool frmPrintCard::Exists() { return gForm != nullptr; }

frmPrintCard::~frmPrintCard() {
    if (gForm == this) gForm = nullptr;
}

frmPrintCard::frmPrintCard() {
    setObjectName(QStringLiteral("frmPrintCard"));
    setWindowTitle(LocText(QStringLiteral("Vokabelkärtchen drucken")));
    BuildPages();
    LocForm(this);
    ApplyColors(this);
    GrowPrintItems(3);
    ResetOutSimple();
    SetSettings(CardPrintSettings());
    setMinimumSize(600, 400);
    resize(600, 400);
}

void frmPrintCard::BuildPages() {
    tabPrintCard = new QTabWidget(this);
    tabPrintCard->setObjectName(QStringLiteral("tabPrintCard"));
    tabPrintCard->setGeometry(8, 8, 400, 340);
    auto page = [this](const QString& caption) {
        auto* w = new QWidget;
        tabPrintCard->addTab(w, LocText(caption));
        return w;
    };
    // Page 0: the entries and their order.
    QWidget* p0 = page(QStringLiteral("Aus&wahl"));
    lblSelected = MakeLabel(p0, "lblSelected", LocText(QStringLiteral("Vokabelauswahl:")), 12, 12, 370);
    optApplyFilter = MakeOption(p0, "optApplyFilter", LocText(QStringLiteral("Let&zte Vokabelauswahl")), 24, 40, 300);
    optAllVocs = MakeOption(p0, "optAllVocs", LocText(QStringLiteral("Alle Vo&kabeln")), 24, 64, 300);
    optApplyFilter->setChecked(true);
    cmdFilter = MakeButton(p0, "cmdFilter", LocText(QStringLiteral("Vokabeln &neu auswählen")), 24, 94, 220);
    MakeLabel(p0, "lblSortTitle", LocText(QStringLiteral("Sortiert nach:")), 12, 140, 200);
    lblSortCapt = MakeLabel(p0, "lblSortCapt", QString(), 24, 162, 350, 60);
    lblSortCapt->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lblSortCapt->setWordWrap(true);
    cmdSort = MakeButton(p0, "cmdSort", LocText(QStringLiteral("Sortierung ändern")), 24, 228, 220);

    // Page 1: the sheet.
    QWidget* p1 = page(QStringLiteral("&Layout"));
    cmdPortrait = MakeButton(p1, "cmdPortrait", LocText(QStringLiteral("&Hochkant")), 12, 10, 110);
    cmdLandscape = MakeButton(p1, "cmdLandscape", LocText(QStringLiteral("&Quer")), 130, 10, 110);
    MakeLabel(p1, "lblDivision", LocText(QStringLiteral("Aufteilung des Blattes")), 12, 44, 200);
    MakeLabel(p1, "lblXDiv", LocText(QStringLiteral("Hori&zontal:")), 24, 68, 80)->setBuddy(txtXDiv = MakeBox(p1, "txtXDiv", "2", 110, 68, 50));
    MakeLabel(p1, "lblYDiv", LocText(QStringLiteral("Verti&kal:")), 24, 94, 80)->setBuddy(txtYDiv = MakeBox(p1, "txtYDiv", "4", 110, 94, 50));
    const char* presetNames[4] = {"lbl2x4", "lbl2x5", "lbl3x6", "lbl4x8"};
    for (int k = 0; k < 4; ++k) {
        lblPreset[size_t(k)] = MakeButton(p1, presetNames[k], QString(), 180 + (k % 2) * 70, 68 + (k / 2) * 26, 64, 24);
        lblPreset[size_t(k)]->setFlat(true);
    }
    MakeLabel(p1, "lblCardBorder", LocText(QStringLiteral("Ränder der Kärtchen")), 12, 130, 200);
    MakeLabel(p1, "lblXBorder", LocText(QStringLiteral("Horizo&ntal:")), 24, 154, 80)->setBuddy(txtXBorder = MakeBox(p1, "txtXBorder", "10%", 110, 154, 50));
    MakeLabel(p1, "lblYBorder", LocText(QStringLiteral("Ve&rtikal:")), 24, 180, 80)->setBuddy(txtYBorder = MakeBox(p1, "txtYBorder", "10%", 110, 180, 50));
    chkOnlyPrintable = MakeCheck(p1, "chkOnlyPrintable", LocText(QStringLiteral("Nur i&m bedruckbaren Bereich drucken")), 12, 216, 370);
    chkLeaveBlank = MakeCheck(p1, "chkLeaveBlank", LocText(QStringLiteral("&Untere Reihe unbedruckt lassen")), 12, 240, 370);
    chkUpsideDown = MakeCheck(p1, "chkUpsideDown", LocText(QStringLiteral("Rückseite auf Kopf stehend drucken")), 12, 264, 370);
    chkUpsideDown->setToolTip(LocText(QStringLiteral("Wenn Sie diese Option aktivieren, entspricht auf jedem Kärtchen die "
                                                     "Vorderseiten-Oberkante der Rückseiten-Unterkante.")));

    // Page 2: the text.
    QWidget* p2 = page(QStringLiteral("&Schrift"));
    MakeLabel(p2, "lblFontExpand", LocText(QStringLiteral("Schriftgröße")), 12, 10, 200);
    QLabel* l1 = MakeLabel(p2, "Label1", LocText(QStringLiteral("Die Kärtchen werden innerhalb der hier eingegebenen Grenzen so groß wie möglich bedruckt.")), 24, 32, 350, 40);
    l1->setWordWrap(true);
    MakeLabel(p2, "lblExpMin", LocText(QStringLiteral("&Mindestens:")), 24, 80, 100)->setBuddy(txtExpMin = MakeBox(p2, "txtExpMin", "8 ", 130, 80, 50));
    MakeLabel(p2, "lblExpMax", LocText(QStringLiteral("&Höchstens:")), 24, 106, 100)->setBuddy(txtExpMax = MakeBox(p2, "txtExpMax", "18 ", 130, 106, 50));
    MakeLabel(p2, "lblAlignment", LocText(QStringLiteral("Ausrichtung")), 12, 146, 200);
    MakeLabel(p2, "lblXAlign", LocText(QStringLiteral("Hori&zontal:")), 24, 170, 100)->setBuddy(cboXAlign = MakeList(p2, "cboXAlign", 130, 168, 160));
    MakeLabel(p2, "lblYAlign", LocText(QStringLiteral("Verti&kal:")), 24, 198, 100)->setBuddy(cboYAlign = MakeList(p2, "cboYAlign", 130, 196, 160));
    cboXAlign->addItems(SplitHash(QStringLiteral("Linksbündig#Rechtsbündig#Zentriert")));
    cboYAlign->addItems(SplitHash(QStringLiteral("Oben#Unten#Zentriert")));

    // Page 3: the two sides.
    QWidget* p3 = page(QStringLiteral("&Inhalt"));
    const QStringList lines = SplitHash(QStringLiteral("Schneidelinien#Gestrichelt#Punktiert#Keine Linien"));
    for (int i = 0; i < 2; ++i) {
        const int top = 8 + i * 140;
        auto* frame = new QGroupBox(LocText(i == 0 ? QStringLiteral("Vorderseite") : QStringLiteral("Rückseite")), p3);
        frame->setObjectName(i == 0 ? QStringLiteral("f3dFrontPage") : QStringLiteral("f3dBackPage"));
        frame->setGeometry(8, top, 376, 130);
        QComboBox* cont = MakeList(frame, i == 0 ? "cboFrontCont" : "cboBackCont", 100, 22, 200);
        QComboBox* line = MakeList(frame, i == 0 ? "cboFrontLine" : "cboBackLine", 100, 52, 200);
        line->addItems(lines);
        MakeLabel(frame, "lblCont", LocText(i == 0 ? QStringLiteral("In&halt:") : QStringLiteral("Inhalt:")), 12, 24, 80)->setBuddy(cont);
        MakeLabel(frame, "lblLine", LocText(i == 0 ? QStringLiteral("Li&nien:") : QStringLiteral("Linien:")), 12, 54, 80)->setBuddy(line);
        MakeLabel(frame, "lblFormat", LocText(QStringLiteral("Format:")), 12, 84, 80);
        lblOutSimple[size_t(i)] = MakeLabel(frame, i == 0 ? "lblOutSimple_0" : "lblOutSimple_1", QString(), 100, 82, 190, 40);
        lblOutSimple[size_t(i)]->setWordWrap(true);
        lblOutSimple[size_t(i)]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        cmdOutSimple[size_t(i)] = MakeButton(frame, i == 0 ? "cmdOutSimple_0" : "cmdOutSimple_1",
                                             LocText(i == 0 ? QStringLiteral("&ändern") : QStringLiteral("ände&rn")), 296, 82, 72);
        (i == 0 ? cboFrontCont : cboBackCont) = cont;
        (i == 0 ? cboFrontLine : cboBackLine) = line;
    }

    // Page 4: saved settings.
    QWidget* p4 = page(QStringLiteral("D&atei"));
    MakeLabel(p4, "lblAvailable", LocText(QStringLiteral("Verfügbare Einstellungen laden:")), 12, 8, 300);
    lstPrc = new QListWidget(p4);
    lstPrc->setObjectName(QStringLiteral("lstPrc"));
    lstPrc->setGeometry(12, 30, 250, 120);
    cmdLoadPrc = MakeButton(p4, "cmdLoadPrc", LocText(QStringLiteral("Laden")), 270, 30, 110);
    cmdStandardSet = MakeButton(p4, "cmdStandardSet", LocText(QStringLiteral("Standard festlegen")), 270, 62, 110);
    cmdStandardSet->setToolTip(LocText(QStringLiteral("Legt die zuletzt angeklickte Datei als Standardeinstellung fest")));
    cmdStandardSet->hide();
    MakeLabel(p4, "lblPrcFile", LocText(QStringLiteral("Einstellungen zu Layout, Schrift und Inhalt abspeichern")), 12, 160, 370);
    MakeLabel(p4, "lblPrcFileName", LocText(QStringLiteral("&Name und Beschreibung der Einstellungen:")), 12, 182, 370)
        ->setBuddy(txtPrcFile = MakeBox(p4, "txtPrcFile", QString(), 12, 204, 250));
    txtFileDescription = MakeBox(p4, "txtFileDescription", QString(), 12, 232, 370);
    txtFileDescription->setToolTip(LocText(QStringLiteral("Geben Sie hier eine kurze Zusammenfassung der aktuellen Einstellungen ein")));
    cmdSavePrc = MakeButton(p4, "cmdSavePrc", LocText(QStringLiteral("S&peichern")), 270, 202, 110);

    // Outside the pages: the miniature, its side and the commands.
    optShowFront[1] = MakeOption(this, "optShowFront_1", LocText(QStringLiteral("&Vorderseite anzeigen")), 420, 8, 170);
    optShowFront[0] = MakeOption(this, "optShowFront_0", LocText(QStringLiteral("R&ückseite anzeigen")), 420, 30, 170);
    optShowFront[1]->setChecked(true);
    picPage = new PictureBox(this);
    picPage->setObjectName(QStringLiteral("picPage"));
    picPage->setGeometry(420, 60, 153, 216);
    lblCalcPages = MakeLabel(this, "lblCalcPages", QString(), 416, 300, 180);
    cmdStandard = MakeButton(this, "cmdStandard", LocText(QStringLiteral("Standard")), 8, 356, 120);
    cmdStandard->setToolTip(LocText(QStringLiteral("Standardeinstellungen setzen")));
    cmdPreview = MakeButton(this, "cmdPreview", LocText(QStringLiteral("V&orschau")), 136, 356, 120);

    for (QLineEdit* b : {txtXDiv, txtYDiv, txtXBorder, txtYBorder, txtExpMin, txtExpMax, txtPrcFile}) SelectAllOnFocus(b);
    for (QLineEdit* b : {txtXDiv, txtYDiv, txtXBorder, txtYBorder, txtExpMin, txtExpMax})
        connect(b, &QLineEdit::editingFinished, this, [this, b] { ValidateBox(b); });
    OnKeyDown(txtXDiv, [this](int16_t& code, int16_t shift) { SpinNumKey(*txtXDiv, code, shift, 1, 8, 1, 2, 2); });
    OnKeyDown(txtYDiv, [this](int16_t& code, int16_t shift) { SpinNumKey(*txtYDiv, code, shift, 1, 12, 1, 2, 2); });
    OnKeyDown(txtExpMin, [this](int16_t& code, int16_t shift) { SpinSizeKey(*txtExpMin, code, shift, 6, 80, 1, 3, 8); });
    OnKeyDown(txtExpMax, [this](int16_t& code, int16_t shift) { SpinSizeKey(*txtExpMax, code, shift, 6, 80, 1, 3, 18); });
    OnKeyDown(lstPrc, [this](int16_t& code, int16_t shift) {
        if (code != Qt::Key_Delete || shift != 0 || !lstPrc->currentItem()) return;
        const QString name = PresetBaseName(lstPrc->currentItem()->text(), QStringLiteral(".prc"));
        txtPrcFile->setText(name);
        FileListKillElement(1, name, lstPrc, cmdStandardSet);
        code = 0;
    });

    connect(optAllVocs, &QRadioButton::clicked, this, [this] {
        ShowSelCountNow();
        DrawLayoutPreview();
    });
    connect(optApplyFilter, &QRadioButton::clicked, this, [this] {
        if (GetOptLong(kOptFiLastSelCount) != 0 && gSelMade) {
            ShowSelCountNow();
            DrawLayoutPreview();
        } else {
            cmdFilter->click();
        }
    });
    connect(cmdFilter, &QPushButton::clicked, this, [this] {
        CloseForm();
        gFilterCaller = QStringLiteral("PrintCard");
        gFilterReturnTo = QStringLiteral("PrintCard");
        if (QWidget* filter = FormByName(QStringLiteral("frmFilter"))) MainShowWithCmdGen(filter, QStringLiteral("frmFilter"));
    });
    connect(cmdSort, &QPushButton::clicked, this, [this] {
        SortChangeOp(GetOptStr(kOptFiSort), GetOptStr(kOptSort), GetOptStr(kOptFieldTemplate1), kOptFiSort, lblSortCapt, true);
    });
    connect(cmdPortrait, &QPushButton::clicked, this, [this] {
        orientation_ = 1;
        ShowPresetCapts();
        DrawLayoutPreview();
    });
    connect(cmdLandscape, &QPushButton::clicked, this, [this] {
        orientation_ = 2;
        ShowPresetCapts();
        DrawLayoutPreview();
    });
    for (int k = 0; k < 4; ++k) connect(lblPreset[size_t(k)], &QPushButton::clicked, this, [this, k] { SetPreset(k); });
    connect(chkOnlyPrintable, &QCheckBox::toggled, this, [this](bool on) {
        chkLeaveBlank->setVisible(!on);
        DrawLayoutPreview();
    });
    connect(chkLeaveBlank, &QCheckBox::toggled, this, [this] { DrawLayoutPreview(); });
    connect(cboFrontCont, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < 2) cboBackCont->setCurrentIndex(1 - i);
    });
    for (QComboBox* c : {cboFrontLine, cboBackLine, cboXAlign, cboYAlign})
        connect(c, &QComboBox::activated, this, [this] { DrawLayoutPreview(); });
    for (int i = 0; i < 2; ++i) {
        connect(cmdOutSimple[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOutSimple_Click(i); });
        connect(optShowFront[size_t(i)], &QRadioButton::clicked, this, [this] { DrawLayoutPreview(); });
    }
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrintCard::cmdPreview_Click);
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        const int answer = MsgBox(LocText(QStringLiteral("Möchten Sie die Einstellungen zum Drucken von Vokabelkärtchen auf "
                                                         "Standardwerte zurücksetzen?")) +
                                      "\n\n" +
                                      LocText(QStringLiteral("(Tipp: Im Register 'Datei' können Sie eigene Einstellungen "
                                                             "abspeichern und in späteren Sitzungen wieder laden.)")),
                                  vbYesNoCancel | vbQuestion, LocText(QStringLiteral("Standardeinstellungen")));
        if (answer == vbYes) LoadStandard();
    });
    connect(cmdStandardSet, &QPushButton::clicked, this, &frmPrintCard::cmdStandardSet_Click);
    connect(cmdSavePrc, &QPushButton::clicked, this, &frmPrintCard::cmdSavePrc_Click);
    connect(cmdLoadPrc, &QPushButton::clicked, this, [this] { LoadPrc(txtPrcFile->text()); });
    connect(lstPrc, &QListWidget::itemClicked, this, [this] { lstPrc_Click(); });
    connect(lstPrc, &QListWidget::itemDoubleClicked, this, [this] {
        lstPrc_Click();
        LoadPrc(txtPrcFile->text());
    });
    connect(txtFileDescription, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.contains('"')) {
            const int pos = txtFileDescription->cursorPosition();
            txtFileDescription->setText(QString(t).replace('"', '\''));
            txtFileDescription->setCursorPosition(pos);
        }
    });
    connect(txtPrcFile, &QLineEdit::textEdited, this, [this](const QString& t) {
        QString clean = t;
        for (QChar c : QStringLiteral("\"?\\/:*<>|")) clean.remove(c);
        if (clean != t) txtPrcFile->setText(clean);
    });
}

CardPrintSettings frmPrintCard::Settings() const {
    CardPrintSettings s;
    s.FileDescription = txtFileDescription->text();
    s.Orientation = orientation_;
    s.XDiv = txtXDiv->text();
    s.YDiv = txtYDiv->text();
    s.XBorder = txtXBorder->text();
    s.YBorder = txtYBorder->text();
    s.OnlyPrintable = chkOnlyPrintable->isChecked();
    s.LeaveBlankBox = chkLeaveBlank->isChecked();
    s.ExpMin = txtExpMin->text();
    s.ExpMax = txtExpMax->text();
    s.XAlign = Index(cboXAlign);
    s.YAlign = Index(cboYAlign);
    s.FrontCont = Index(cboFrontCont);
    s.FrontLine = Index(cboFrontLine);
    s.BackCont = Index(cboBackCont);
    s.BackLine = Index(cboBackLine);
    s.UpsideDown = chkUpsideDown->isChecked();
    return s;
}

void frmPrintCard::SetSettings(const CardPrintSettings& s) {
    txtFileDescription->setText(s.FileDescription);
    orientation_ = s.Orientation == 2 ? 2 : 1;
    ShowPresetCapts();
    txtXDiv->setText(s.XDiv);
    txtYDiv->setText(s.YDiv);
    txtXBorder->setText(s.XBorder);
    txtYBorder->setText(s.YBorder);
    chkOnlyPrintable->setChecked(s.OnlyPrintable);
    chkLeaveBlank->setChecked(s.LeaveBlankBox);
    chkLeaveBlank->setVisible(!s.OnlyPrintable);
    txtExpMin->setText(s.ExpMin);
    txtExpMax->setText(s.ExpMax);
    cboXAlign->setCurrentIndex(s.XAlign);
    cboYAlign->setCurrentIndex(s.YAlign);
    if (cboFrontCont->count() == 0) FillContLists();
    cboFrontCont->setCurrentIndex(s.FrontCont);
    cboFrontLine->setCurrentIndex(s.FrontLine);
    cboBackCont->setCurrentIndex(s.BackCont);
    cboBackLine->setCurrentIndex(s.BackLine);
    chkUpsideDown->setChecked(s.UpsideDown);
    for (int i = 0; i < 2; ++i) lblOutSimple[size_t(i)]->setText(gPrintItems[size_t(i + 2)].Capt);
    DrawLayoutPreview();
}

bool frmPrintCard::LeaveBlank() const { return chkLeaveBlank->isChecked() && !chkOnlyPrintable->isChecked(); }

void frmPrintCard::ShowPresetCapts() {
    const int o = orientation_ == 1 ? 0 : 1;
    for (int k = 0; k < 4; ++k)
        lblPreset[size_t(k)]->setText(QStringLiteral("%1 x %2").arg(kPresets[o][k][0]).arg(kPresets[o][k][1]));
}

void frmPrintCard::SetPreset(int k) {
    const int o = orientation_ == 1 ? 0 : 1;
    txtXDiv->setText(QString::number(kPresets[o][k][0]));
    txtYDiv->setText(QString::number(kPresets[o][k][1]));
    DrawLayoutPreview();
}

void frmPrintCard::ValidateBox(QLineEdit* box) {
    if (box == txtXDiv) {
        ClampTextBox(*txtXDiv, 1, 8, 1);
    } else if (box == txtYDiv) {
        ClampTextBox(*txtYDiv, LeaveBlank() ? 2 : 1, 12, 2);
    } else if (box == txtXBorder || box == txtYBorder) {
        const double p = BorderPercent(box->text());
        box->setText(QString::number(std::isfinite(p) ? std::clamp<double>(std::nearbyint(p * 1e4) / 1e4, 0, 40) : 0) + "%");
    } else {
        const double v = LeadingNumber(box->text());
        box->setText(SizeText(std::isfinite(v) ? float(std::clamp(v, 6.0, 80.0)) : (box == txtExpMin ? 8.0f : 18.0f)));
    }
    DrawLayoutPreview();
}

void frmPrintCard::FillContLists() {
    const QStringList names = {GetOptStr(Opt_LangName1), GetOptStr(Opt_LangName2), LocText(QStringLiteral("--- Leer ---"))};
    for (QComboBox* c : {cboFrontCont, cboBackCont}) {
        const int keep = c->count() == 0 ? (c == cboFrontCont ? 0 : 1) : c->currentIndex();
        c->clear();
        c->addItems(names);
        c->setCurrentIndex(keep);
    }
}

void frmPrintCard::ShowSelCountNow() {
    ShowSelCount(optApplyFilter, lblSelected);
    gPrintVocCount = gSelCount;
}

void frmPrintCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmPrintCard::Form_Activate() {
    FillPresetList(1, lstPrc, cmdStandardSet);
    FillContLists();
    for (int i = 0; i < 2; ++i) lblOutSimple[size_t(i)]->setText(gPrintItems[size_t(i + 2)].Capt);
    if (gFirstPrintCard) {
        gFirstPrintCard = false;
        LoadStandard();
    }
    ShowSortCapt(GetOptStr(kOptFiSort), lblSortCapt, true);
    ShowSelCountNow();
    DrawLayoutPreview();
    tabPrintCard->setCurrentIndex(1);
    QApplication::restoreOverrideCursor();
}

void frmPrintCard::DrawLayoutPreview() {
    if (!picPage) return;
    if (orientation_ != 2) orientation_ = 1;
    const bool portrait = orientation_ == 1;
    picPage->setGeometry(picPage->x(), optShowFront[0]->geometry().bottom() + (portrait ? 7 : 58), 153, portrait ? 216 : 108);
    const int16_t line = optShowFront[1]->isChecked() ? Index(cboFrontLine) : Index(cboBackLine);
    const double W = picPage->width(), H = picPage->height();
    CardPrintSettings s = Settings();
    int x = std::clamp(s.XDivN(), 1, 8), y = std::clamp(s.YDivN(), 1, 12);
    if (LeaveBlank() && y == 1) {
        txtYDiv->setText(QStringLiteral("2"));
        y = 2;
    }
    const double cw = W / x, ch = H / y;
    const double mx = cw * std::clamp(BorderPercent(s.XBorder), 0.0, 40.0) / 100, my = ch * std::clamp(BorderPercent(s.YBorder), 0.0, 40.0) / 100;
    if (optAllVocs->isChecked()) gPrintVocCount = gVocCount;
    const int rows = LeaveBlank() ? y - 1 : y;
    const int32_t pages = int32_t(std::floor(double(gPrintVocCount) / (x * rows) + 0.999));
    lblCalcPages->setText(VocsOnPagesText(gPrintVocCount, pages, true));

    QImage& img = picPage->Image();
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor cardColour(0xE0, 0xE8, 0xF8), textColour(0x60, 0x70, 0x90);
    for (int k = 0; k <= x; ++k) p.fillRect(QRectF(std::floor(cw * k) - mx, 0, 2 * mx, H), cardColour);
    for (int k = 0; k <= y; ++k) p.fillRect(QRectF(0, std::floor(ch * k) - my, W, 2 * my), cardColour);
    if (line < 3) {
        QPen pen(Qt::black);
        pen.setStyle(line == 1 ? Qt::DashLine : line == 2 ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        for (int k = 1; k < y; ++k) p.drawLine(QPointF(0, std::floor(ch * k)), QPointF(W, std::floor(ch * k)));
        for (int k = 1; k < x; ++k) p.drawLine(QPointF(std::floor(cw * k), 0), QPointF(std::floor(cw * k), H));
    }
    float lo = float(LeadingNumber(s.ExpMin)), hi = float(LeadingNumber(s.ExpMax));
    const double a = GetFontSizeIndex(lo), b = GetFontSizeIndex(hi);
    const double f = (((b / 2 + a) / 24 - 0.5) * 40 + 60) / 100;
    const double bw = std::floor((cw - 2 * mx) * f), bh = std::floor((ch - 2 * my) * f / 2);
    const int16_t xa = Index(cboXAlign), ya = Index(cboYAlign);
    for (int r = 1; r <= rows; ++r) {
        const double top = ya == 0 ? ch * (r - 1) + my + 1 : ya == 1 ? ch * r - my - bh - 1 : (r - 0.5) * ch - bh * 0.5;
        for (int c = 1; c <= x; ++c) {
            const double left = xa == 0 ? cw * (c - 1) + mx + 1 : xa == 1 ? cw * c - mx - bw - 1 : (c - 0.5) * cw - bw * 0.5;
            p.fillRect(QRectF(left, top, bw, bh), textColour);
        }
    }
    p.end();
    picPage->Refresh();
}

bool frmPrintCard::LoadPrc(const QString& name) {
    const QString path = PresetReadPath(1, name);
    if (path.isEmpty()) {
        DrawLayoutPreview();
        return true;
    }
    CardPrintSettings s = Settings();
    QString problem;
    const PresetLoad r = ReadPrcFile(ToFsPath(path), s, problem);
    bool failed = false;
    switch (r) {
    case PresetLoad::Loaded:
        SetSettings(s);
        break;
    case PresetLoad::OldFormat:
        MsgBox(LocText(QStringLiteral("Diese Einstellungen wurden in einem alten Dateiformat gespeichert und können leider nicht geladen werden!")),
               vbExclamation);
        break;
    case PresetLoad::Refused:
        MsgBox(FormatMsg(LocText(QStringLiteral("Die Einstellungen in der Datei ~1 enthalten ungültige Werte (~2) und wurden nicht geladen.")),
                         {path, problem}),
               vbExclamation);
        failed = true;
        break;
    default:
        ReportError(0, 62, QStringLiteral("frmPrintCard.cmdLoadPrc_Click"), path);
        failed = true;
        break;
    }
    DrawLayoutPreview();
    return failed;
}

void frmPrintCard::LoadStandard() {
    const QString standard = GetOptStr(kOptPrcStandard);
    if (!standard.isEmpty()) {
        if (!LoadPrc(standard)) return;
        SetOptStr(kOptPrcStandard, QString());
    }
    CardPrintSettings s;
    s.FileDescription = txtFileDescription->text();
    SetCardDefaults(s);
    SetSettings(s);
}

void frmPrintCard::lstPrc_Click() {
    QListWidgetItem* item = lstPrc->currentItem();
    cmdStandardSet->setVisible(item != nullptr);
    if (!item) return;
    const QString name = PresetBaseName(item->text(), QStringLiteral(".prc"));
    txtPrcFile->setText(name);
    const QString path = PresetReadPath(1, name);
    txtFileDescription->setText(path.isEmpty() ? QString() : ReadPresetDescription(ToFsPath(path)));
}

void frmPrintCard::cmdStandardSet_Click() {
    QListWidgetItem* item = lstPrc->currentItem();
    if (!item) {
        MsgBox(LocText(QStringLiteral("Bitte klicken Sie zuerst einen Eintrag in der Liste der verfügbaren Einstellungen an!")), vbExclamation);
        return;
    }
    SetOptStr(kOptPrcStandard, item->text().endsWith(kStdMark) ? QString() : PresetBaseName(item->text(), QStringLiteral(".prc")));
    FillPresetList(1, lstPrc, cmdStandardSet);
}

void frmPrintCard::cmdSavePrc_Click() {
    const QString name = PresetSaveName(txtPrcFile->text(), QStringLiteral(".prc"));
    if (name.isEmpty()) {
        MsgBox(LocText(QStringLiteral("Bitte geben Sie einen Namen für die Einstellungen ein!")), vbExclamation);
        txtPrcFile->setFocus();
        return;
    }
    const QString folder = PresetPersonalFolder(1);
    const QString path = folder + name + ".prc";
    if (QFile::exists(ToFsPath(path)) &&
        MsgBox(FormatMsg(LocText(QStringLiteral("Möchten Sie die Datei ~1 wirklich überschreiben?")), {name + ".prc"}),
               vbYesNo | vbQuestion | vbDefaultButton2, LocText(QStringLiteral("Einstellungen speichern"))) != vbYes)
        return;
    try {
        QDir().mkpath(ToFsPath(folder));
        WritePrcFile(ToFsPath(path), Settings());
    } catch (const std::exception&) {
        ReportError(0, 75, QStringLiteral("frmPrintCard.cmdSavePrc_Click"), path);
        return;
    }
    AddPresetToList(1, name, lstPrc);
}

void frmPrintCard::cmdOutSimple_Click(int i) {
    gPrintItems[0] = gPrintItems[size_t(i + 2)];
    ShowOutSimple();
    GrowPrintItems(3);
    gPrintItems[size_t(i + 2)] = gPrintItems[1];
    lblOutSimple[size_t(i)]->setText(gPrintItems[size_t(i + 2)].Capt);
    DrawLayoutPreview();
}

void frmPrintCard::cmdPreview_Click() {
    SortSelection(optAllVocs->isChecked(), GetOptStr(kOptFiSort));
    gPrintVocCount = gSelCount;
    if (gPrintVocCount == 0) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbExclamation);
        return;
    }
    gCardPrintActive = true;
    gListPrintActive = false;
    ShowPrintPreview();
}

void frmPrintCard::cmdPrint_Click() {
    if (QWidget* f = focusWidget())
        if (auto* box = qobject_cast<QLineEdit*>(f)) emit box->editingFinished();
    DrawLayoutPreview();
    SortSelection(optAllVocs->isChecked(), GetOptStr(kOptFiSort));
    gPrintVocCount = gSelCount;
    if (gPrintVocCount == 0) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbExclamation);
        return;
    }
    frmPrintCardInfo& run = frmPrintCardInfo::Default();
    if (MainWindow()) MainShowWithCmdGen(&run, QStringLiteral("frmPrintCardInfo"));
    else ShowFormTracked(&run, 1);
}

void frmPrintCard::cmdBack_Click() {
    CloseForm();
    MainShowMenu(1, 3);
}

void frmPrintCard::CloseForm() {
    closingByProgram_ = true;
    HideFormTracked(this);
    closingByProgram_ = false;
}

void frmPrintCard::ChooseApplyFilter() { optApplyFilter->setChecked(true); }
void frmPrintCard::ChooseAllVocs() { optAllVocs->setChecked(true); }

void frmPrintCard::closeEvent(QCloseEvent* event) {
    if (closingByProgram_) return;
    event->ignore();
    cmdBack_Click();
}

void frmPrintCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdBack_Click();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && tabPrintCard->currentIndex() != 4) {
        cmdPrint_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}
