#include "print/frmPrintCard.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/SysColors.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "print/ListPrintSettings.h"
#include "print/PrcFile.h"
#include "print/PrintGlobals.h"
#include "print/PrintTexts.h"
#include "print/PresetPage.h"
#include "print/PrintUi.h"
#include "print/SelectionPage.h"
#include "print/SpinSteps.h"
#include "print/frmPreview.h"
#include "print/frmPrintCardInfo.h"
#include "render/presets/PresetLists.h"
#include "render/presets/PrintItems.h"
#include "selection/frmOutSimple.h"
#include "selection/frmSort.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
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
constexpr int32_t kOptFiSort = 15008;
constexpr int32_t kOptPrcStandard = 85042;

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
    return DefaultWindow<frmPrintCard>();
}

bool frmPrintCard::Exists() { return WindowExists<frmPrintCard>(); }

frmPrintCard::~frmPrintCard() {
    ForgetWindow(this);
}

frmPrintCard::frmPrintCard(Session& session, OpenVocFile& file, Selection& selection, PrintRunState& run)
    : session_(session), file_(file), selection_(selection), Run(run) {
    setObjectName(QStringLiteral("frmPrintCard"));
    setWindowTitle(LocText(QStringLiteral("Vokabelkärtchen drucken")));
    BuildPages();
    LocForm(this);
    ApplyColors(this);
    CardPrintSettings start;
    SetCardDefaults(start);
    SetSettings(start);
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(472, 412);
}

void frmPrintCard::BuildPages() {
    // Laid out for the work area between the main window's side panels at
    // 800 x 600 (480 pixels): the pages on the left, the sheet's miniature and the
    // commands on the right.
    tabPrintCard = new QTabWidget(this);
    tabPrintCard->setObjectName(QStringLiteral("tabPrintCard"));
    tabPrintCard->setGeometry(4, 4, 306, 404);
    // Five page captions in 306 pixels: narrower tabs than the style's.
    tabPrintCard->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 4px 5px; }"));
    auto page = [this](const QString& caption) {
        auto* w = new QWidget;
        tabPrintCard->addTab(w, LocText(caption));
        return w;
    };
    // Page 0: the entries and their order.
    selectionPage_ = new SelectionPage(page(QStringLiteral("Aus&wahl")), file_, selection_, QStringLiteral("PrintCard"),
                                       LocText(QStringLiteral("Let&zte Vokabelauswahl")),
                                       LocText(QStringLiteral("Alle Vo&kabeln")), 298);
    selectionPage_->Expose(lblSelected, lblSortCapt, optApplyFilter, optAllVocs, cmdFilter, cmdSort);
    selectionPage_->CloseWindow = [this] { CloseForm(); };
    selectionPage_->Changed = [this] {
        Run.VocCount = selection_.count;
        DrawLayoutPreview();
    };

    // Page 1: the sheet.
    QWidget* p1 = page(QStringLiteral("&Layout"));
    cmdPortrait = MakeButton(p1, "cmdPortrait", LocText(QStringLiteral("&Hochkant")), 8, 8, 104);
    cmdLandscape = MakeButton(p1, "cmdLandscape", LocText(QStringLiteral("&Quer")), 120, 8, 104);
    MakeLabel(p1, "lblDivision", LocText(QStringLiteral("Aufteilung des Blattes")), 8, 44, 276);
    MakeLabel(p1, "lblXDiv", LocText(QStringLiteral("Hori&zontal:")), 16, 68, 78)
        ->setBuddy(txtXDiv = MakeBox(p1, "txtXDiv", "2", 96, 68, 40));
    MakeLabel(p1, "lblYDiv", LocText(QStringLiteral("Verti&kal:")), 16, 94, 78)
        ->setBuddy(txtYDiv = MakeBox(p1, "txtYDiv", "4", 96, 94, 40));
    MakeUpDown(p1, "updXDiv", 137, 68, 22,
               [this](int dir) { SpinBox(txtXDiv, StepWholeText(txtXDiv->text(), dir, 1, kMaxXDiv)); });
    MakeUpDown(p1, "updYDiv", 137, 94, 22, [this](int dir) {
        SpinBox(txtYDiv, StepWholeText(txtYDiv->text(), dir, LeaveBlank() ? 2 : 1, kMaxYDiv));
    });
    const char* presetNames[4] = {"lbl2x4", "lbl2x5", "lbl3x6", "lbl4x8"};
    for (int k = 0; k < 4; ++k) {
        lblPreset[size_t(k)] = MakeButton(p1, presetNames[k], QString(), 170 + (k % 2) * 58, 67 + (k / 2) * 26, 54, 24);
        lblPreset[size_t(k)]->setFlat(true);
    }
    MakeLabel(p1, "lblCardBorder", LocText(QStringLiteral("Ränder der Kärtchen")), 8, 130, 276);
    MakeLabel(p1, "lblXBorder", LocText(QStringLiteral("Horizo&ntal:")), 16, 154, 78)
        ->setBuddy(txtXBorder = MakeBox(p1, "txtXBorder", "10%", 96, 154, 48));
    MakeLabel(p1, "lblYBorder", LocText(QStringLiteral("Ve&rtikal:")), 16, 180, 78)
        ->setBuddy(txtYBorder = MakeBox(p1, "txtYBorder", "10%", 96, 180, 48));
    MakeUpDown(p1, "updXBorder", 145, 154, 22,
               [this](int dir) { SpinBox(txtXBorder, StepBorderText(txtXBorder->text(), dir)); });
    MakeUpDown(p1, "updYBorder", 145, 180, 22,
               [this](int dir) { SpinBox(txtYBorder, StepBorderText(txtYBorder->text(), dir)); });
    chkOnlyPrintable =
        MakeCheck(p1, "chkOnlyPrintable", LocText(QStringLiteral("Nur i&m bedruckbaren Bereich drucken")), 8, 216, 286);
    chkLeaveBlank =
        MakeCheck(p1, "chkLeaveBlank", LocText(QStringLiteral("&Untere Reihe unbedruckt lassen")), 8, 240, 286);
    chkUpsideDown =
        MakeCheck(p1, "chkUpsideDown", LocText(QStringLiteral("Rückseite auf Kopf stehend drucken")), 8, 264, 286);
    chkUpsideDown->setToolTip(
        LocText(QStringLiteral("Wenn Sie diese Option aktivieren, entspricht auf jedem Kärtchen die "
                               "Vorderseiten-Oberkante der Rückseiten-Unterkante.")));

    // Page 2: the text.
    QWidget* p2 = page(QStringLiteral("&Schrift"));
    MakeLabel(p2, "lblFontExpand", LocText(QStringLiteral("Schriftgröße")), 8, 8, 276);
    QLabel* l1 =
        MakeLabel(p2, "Label1",
                  LocText(QStringLiteral(
                      "Die Kärtchen werden innerhalb der hier eingegebenen Grenzen so groß wie möglich bedruckt.")),
                  16, 30, 276, 50);
    l1->setWordWrap(true);
    l1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    MakeLabel(p2, "lblExpMin", LocText(QStringLiteral("&Mindestens:")), 16, 86, 100)
        ->setBuddy(txtExpMin = MakeBox(p2, "txtExpMin", "8 ", 120, 86, 44));
    MakeLabel(p2, "lblExpMax", LocText(QStringLiteral("&Höchstens:")), 16, 112, 100)
        ->setBuddy(txtExpMax = MakeBox(p2, "txtExpMax", "18 ", 120, 112, 44));
    MakeUpDown(p2, "updExpMin", 165, 86, 22,
               [this](int dir) { SpinBox(txtExpMin, StepSizeText(txtExpMin->text(), dir, QStringLiteral(" "))); });
    MakeUpDown(p2, "updExpMax", 165, 112, 22,
               [this](int dir) { SpinBox(txtExpMax, StepSizeText(txtExpMax->text(), dir, QStringLiteral(" "))); });
    MakeLabel(p2, "lblAlignment", LocText(QStringLiteral("Ausrichtung")), 8, 152, 276);
    MakeLabel(p2, "lblXAlign", LocText(QStringLiteral("Hori&zontal:")), 16, 176, 100)
        ->setBuddy(cboXAlign = MakeList(p2, "cboXAlign", 120, 174, 164));
    MakeLabel(p2, "lblYAlign", LocText(QStringLiteral("Verti&kal:")), 16, 204, 100)
        ->setBuddy(cboYAlign = MakeList(p2, "cboYAlign", 120, 202, 164));
    cboXAlign->addItems(SplitHash(QStringLiteral("Linksbündig#Rechtsbündig#Zentriert")));
    cboYAlign->addItems(SplitHash(QStringLiteral("Oben#Unten#Zentriert")));

    // Page 3: the two sides.
    QWidget* p3 = page(QStringLiteral("&Inhalt"));
    const QStringList lines = SplitHash(QStringLiteral("Schneidelinien#Gestrichelt#Punktiert#Keine Linien"));
    for (int i = 0; i < 2; ++i) {
        const int top = 4 + i * 158;
        auto* frame = new QGroupBox(LocText(i == 0 ? QStringLiteral("Vorderseite") : QStringLiteral("Rückseite")), p3);
        frame->setObjectName(i == 0 ? QStringLiteral("f3dFrontPage") : QStringLiteral("f3dBackPage"));
        frame->setGeometry(4, top, 288, 150);
        QComboBox* cont = MakeList(frame, i == 0 ? "cboFrontCont" : "cboBackCont", 72, 22, 206);
        QComboBox* line = MakeList(frame, i == 0 ? "cboFrontLine" : "cboBackLine", 72, 52, 206);
        line->addItems(lines);
        MakeLabel(frame, "lblCont", LocText(i == 0 ? QStringLiteral("In&halt:") : QStringLiteral("Inhalt:")), 8, 24, 62)
            ->setBuddy(cont);
        MakeLabel(frame, "lblLine", LocText(i == 0 ? QStringLiteral("Li&nien:") : QStringLiteral("Linien:")), 8, 54, 62)
            ->setBuddy(line);
        MakeLabel(frame, "lblFormat", LocText(QStringLiteral("Format:")), 8, 84, 62);
        lblOutSimple[size_t(i)] =
            MakeLabel(frame, i == 0 ? "lblOutSimple_0" : "lblOutSimple_1", QString(), 72, 84, 206, 32);
        lblOutSimple[size_t(i)]->setWordWrap(true);
        lblOutSimple[size_t(i)]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        cmdOutSimple[size_t(i)] =
            MakeButton(frame, i == 0 ? "cmdOutSimple_0" : "cmdOutSimple_1",
                       LocText(i == 0 ? QStringLiteral("&ändern") : QStringLiteral("ände&rn")), 198, 118, 80);
        (i == 0 ? cboFrontCont : cboBackCont) = cont;
        (i == 0 ? cboFrontLine : cboBackLine) = line;
    }

    // Page 4: saved settings.
    presets_ =
        new PresetPage(page(QStringLiteral("D&atei")), session_.User, session_.Opts, 1,
                       {LocText(QStringLiteral("Verfügbare Einstellungen laden:")), LocText(QStringLiteral("Laden")),
                        LocText(QStringLiteral("Einstellungen zu Layout, Schrift und Inhalt abspeichern"))},
                       298, 120, true);
    presets_->Expose(lstPrc, cmdLoadPrc, cmdStandardSet, cmdSavePrc, txtPrcFile, txtFileDescription);
    presets_->Load = [this](const QString& name) { return LoadPrc(name); };
    presets_->Write = [this](const QString& fsPath) { WritePrcFile(fsPath, Settings()); };

    // Beside the pages: the miniature, its side and the commands.
    optShowFront[1] = MakeOption(this, "optShowFront_1", LocText(QStringLiteral("&Vorderseite anzeigen")), 316, 6, 154);
    optShowFront[0] = MakeOption(this, "optShowFront_0", LocText(QStringLiteral("R&ückseite anzeigen")), 316, 28, 154);
    optShowFront[1]->setChecked(true);
    picPage = new PictureBox(this);
    picPage->setObjectName(QStringLiteral("picPage"));
    picPage->setGeometry(316, 57, 153, 216);
    lblCalcPages = MakeLabel(this, "lblCalcPages", QString(), 312, 280, 158, 38);
    lblCalcPages->setWordWrap(true);
    lblCalcPages->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    cmdPreview = MakeButton(this, "cmdPreview", LocText(QStringLiteral("V&orschau")), 316, 340, 150);
    cmdStandard = MakeButton(this, "cmdStandard", LocText(QStringLiteral("Standard")), 316, 374, 150);
    cmdStandard->setToolTip(LocText(QStringLiteral("Standardeinstellungen setzen")));

    for (QLineEdit* b : {txtXDiv, txtYDiv, txtXBorder, txtYBorder, txtExpMin, txtExpMax}) {
        SelectAllOnFocus(b);
        connect(b, &QLineEdit::editingFinished, this, [this, b] { ValidateBox(b); });
    }
    OnKeyDown(txtXDiv,
              [this](int16_t& code, int16_t shift) { SpinNumKey(*txtXDiv, code, shift, 1, kMaxXDiv, 1, 2, 2); });
    OnKeyDown(txtYDiv,
              [this](int16_t& code, int16_t shift) { SpinNumKey(*txtYDiv, code, shift, 1, kMaxYDiv, 1, 2, 2); });
    OnKeyDown(txtExpMin,
              [this](int16_t& code, int16_t shift) { SpinSizeKey(*txtExpMin, code, shift, 6, 80, 1, 3, 8); });
    OnKeyDown(txtExpMax,
              [this](int16_t& code, int16_t shift) { SpinSizeKey(*txtExpMax, code, shift, 6, 80, 1, 3, 18); });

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
        if (PresetPage::AskReset(
                LocText(QStringLiteral("Möchten Sie die Einstellungen zum Drucken von Vokabelkärtchen auf "
                                       "Standardwerte zurücksetzen?"))))
            LoadStandard();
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
    s.Formats = formats_;
    return s;
}

void frmPrintCard::SetSettings(const CardPrintSettings& s) {
    formats_ = s.Formats;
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
    for (int i = 0; i < 2; ++i) lblOutSimple[size_t(i)]->setText(formats_[size_t(i)].Capt);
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
        ClampTextBox(*txtXDiv, 1, kMaxXDiv, 1);
    } else if (box == txtYDiv) {
        ClampTextBox(*txtYDiv, LeaveBlank() ? 2 : 1, kMaxYDiv, 2);
    } else if (box == txtXBorder || box == txtYBorder) {
        const double p = BorderPercent(box->text());
        box->setText(QString::number(
                         std::isfinite(p) ? std::clamp<double>(std::nearbyint(p * 1e4) / 1e4, 0, kMaxCardBorder) : 0) +
                     "%");
    } else {
        const double v = BoxDecimal(box->text());
        box->setText(SizeText(std::isfinite(v) ? float(std::clamp(v, kMinCardSize, kMaxCardSize))
                                               : (box == txtExpMin ? 8.0f : 18.0f)));
    }
    DrawLayoutPreview();
}

void frmPrintCard::FillContLists() {
    const QStringList names = {file_.Opts().Str(Opt_LangName1), file_.Opts().Str(Opt_LangName2),
                               LocText(QStringLiteral("--- Leer ---"))};
    for (QComboBox* c : {cboFrontCont, cboBackCont}) {
        const int keep = c->count() == 0 ? (c == cboFrontCont ? 0 : 1) : c->currentIndex();
        c->clear();
        c->addItems(names);
        c->setCurrentIndex(keep);
    }
}

void frmPrintCard::ShowSelCountNow() {
    selectionPage_->ShowCount();
    Run.VocCount = selection_.count;
}

void frmPrintCard::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmPrintCard::Form_Activate() {
    MoveTopLeft(this);
    presets_->Fill();
    FillContLists();
    for (int i = 0; i < 2; ++i) lblOutSimple[size_t(i)]->setText(formats_[size_t(i)].Capt);
    if (session_.FirstPrintCard) {
        session_.FirstPrintCard = false;
        LoadStandard();
    }
    selectionPage_->ShowSortOrder();
    ShowSelCountNow();
    DrawLayoutPreview();
    tabPrintCard->setCurrentIndex(1);
    // Keys typed next reach this window (Enter prints).
    if (!isAncestorOf(QApplication::focusWidget())) tabPrintCard->setFocus();
    QApplication::restoreOverrideCursor();
}

void frmPrintCard::DrawLayoutPreview() {
    if (!picPage) return;
    if (orientation_ != 2) orientation_ = 1;
    const bool portrait = orientation_ == 1;
    picPage->setGeometry(picPage->x(), optShowFront[0]->geometry().bottom() + (portrait ? 7 : 58), 153,
                         portrait ? 216 : 108);
    const int16_t line = optShowFront[1]->isChecked() ? Index(cboFrontLine) : Index(cboBackLine);
    const double W = picPage->width(), H = picPage->height();
    CardPrintSettings s = Settings();
    int x = std::clamp(s.XDivN(), 1, 8), y = std::clamp(s.YDivN(), 1, 12);
    if (LeaveBlank() && y == 1) {
        txtYDiv->setText(QStringLiteral("2"));
        y = 2;
    }
    const double cw = W / x, ch = H / y;
    const double mx = cw * std::clamp(BorderPercent(s.XBorder), 0.0, 40.0) / 100,
                 my = ch * std::clamp(BorderPercent(s.YBorder), 0.0, 40.0) / 100;
    if (optAllVocs->isChecked()) Run.VocCount = file_.Count;
    const int rows = LeaveBlank() ? y - 1 : y;
    const int32_t pages = int32_t(std::floor(double(Run.VocCount) / (x * rows) + 0.999));
    lblCalcPages->setText(VocsOnPagesText(Run.VocCount, pages, true));

    // The three colours of the colour scheme's layout preview.
    const auto scheme = [](ColorSlot slot) { return PictureBox::ToQColor(MapSysColor(SchemeColors()[size_t(slot)], false)); };
    QImage& img = picPage->Image();
    img.fill(scheme(clrCardPrnBack));
    QPainter p(&img);
    const QColor cardColour = scheme(clrCardPrnCards), textColour = scheme(clrCardPrnText);
    for (int k = 0; k <= x; ++k) p.fillRect(QRectF(std::floor(cw * k) - mx, 0, 2 * mx, H), cardColour);
    for (int k = 0; k <= y; ++k) p.fillRect(QRectF(0, std::floor(ch * k) - my, W, 2 * my), cardColour);
    if (line < 3) {
        QPen pen(Qt::black);
        pen.setStyle(line == 1 ? Qt::DashLine : line == 2 ? Qt::DotLine : Qt::SolidLine);
        p.setPen(pen);
        for (int k = 1; k < y; ++k) p.drawLine(QPointF(0, std::floor(ch * k)), QPointF(W, std::floor(ch * k)));
        for (int k = 1; k < x; ++k) p.drawLine(QPointF(std::floor(cw * k), 0), QPointF(std::floor(cw * k), H));
    }
    float lo = float(BoxDecimal(s.ExpMin)), hi = float(BoxDecimal(s.ExpMax));
    const double a = GetFontSizeIndex(lo), b = GetFontSizeIndex(hi);
    const double f = (((b / 2 + a) / 24 - 0.5) * 40 + 60) / 100;
    const double bw = std::floor((cw - 2 * mx) * f), bh = std::floor((ch - 2 * my) * f / 2);
    const int16_t xa = Index(cboXAlign), ya = Index(cboYAlign);
    for (int r = 1; r <= rows; ++r) {
        const double top = ya == 0 ? ch * (r - 1) + my + 1 : ya == 1 ? ch * r - my - bh - 1 : (r - 0.5) * ch - bh * 0.5;
        for (int c = 1; c <= x; ++c) {
            const double left = xa == 0   ? cw * (c - 1) + mx + 1
                                : xa == 1 ? cw * c - mx - bw - 1
                                          : (c - 0.5) * cw - bw * 0.5;
            p.fillRect(QRectF(left, top, bw, bh), textColour);
        }
    }
    p.end();
    picPage->Refresh();
}

bool frmPrintCard::LoadPrc(const QString& name) {
    const QString path = PresetReadPath(session_.User, 1, name);
    bool failed = true;
    if (!path.isEmpty()) {
        CardPrintSettings s = Settings();
        QString problem;
        const PresetLoad r = ReadPrcFile(ToFsPath(path), s, problem);
        if (r == PresetLoad::Loaded) SetSettings(s);
        failed = PresetPage::ReportLoad(r, path, problem, QStringLiteral("frmPrintCard.cmdLoadPrc_Click"), false);
    }
    DrawLayoutPreview();
    return failed;
}

void frmPrintCard::LoadStandard() {
    if (!presets_->LoadStandardFile(kOptPrcStandard)) return;
    CardPrintSettings s;
    s.FileDescription = txtFileDescription->text();
    SetCardDefaults(s);
    SetSettings(s);
}

void frmPrintCard::SpinBox(QLineEdit* box, const QString& text) {
    box->setText(text);
    ValidateBox(box);
}

void frmPrintCard::cmdOutSimple_Click(int i) {
    PrintItemRec& format = formats_[size_t(i)];
    format = ShowOutSimple(format);
    lblOutSimple[size_t(i)]->setText(format.Capt);
    DrawLayoutPreview();
}

void frmPrintCard::cmdPreview_Click() {
    SortSelection(file_, selection_, optAllVocs->isChecked(), file_.Opts().Str(kOptFiSort));
    Run.VocCount = selection_.count;
    if (Run.VocCount == 0) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbExclamation);
        return;
    }
    Run.CardActive = true;
    Run.ListActive = false;
    ShowPrintPreview();
}

void frmPrintCard::cmdPrint_Click() {
    if (QWidget* f = focusWidget())
        if (auto* box = qobject_cast<QLineEdit*>(f)) emit box->editingFinished();
    DrawLayoutPreview();
    SortSelection(file_, selection_, optAllVocs->isChecked(), file_.Opts().Str(kOptFiSort));
    Run.VocCount = selection_.count;
    if (Run.VocCount == 0) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbExclamation);
        return;
    }
    frmPrintCardInfo& run = frmPrintCardInfo::Default();
    if (MainWindow()) MainShowWithCmdGen(&run, QStringLiteral("frmPrintCardInfo"));
    else ShowFormTracked(&run, 1);
}

void frmPrintCard::cmdBack_Click() {
    // The box being edited is checked as if it were left.
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget())) emit box->editingFinished();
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
    // Enter is Print and Escape is Back, through the main window's command bar as
    // its buttons; on the page of saved settings Enter stays with the boxes.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (escape || (enter && tabPrintCard->currentIndex() != 4)) {
        int key = enter ? 13 : 27;
        if (MainWindow()) MainGenKey(key, false);
        if (key != 0) {
            if (enter) cmdPrint_Click();
            else cmdBack_Click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}
