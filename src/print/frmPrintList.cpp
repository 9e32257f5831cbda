#include "print/frmPrintList.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/window/ColorScheme.h"
#include "core/window/DefaultWindows.h"
#include "core/window/ErrorReport.h"
#include "core/window/FormRegistry.h"
#include "core/window/FormTracking.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "platform/CurrentPrinter.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/SignalSound.h"
#include "print/ListLimits.h"
#include "print/ListPrinter.h"
#include "print/PrintGlobals.h"
#include "platform/RunTimeError.h"
#include "print/PrintTexts.h"
#include "print/PresetPage.h"
#include "print/PrintUi.h"
#include "print/SelectionPage.h"
#include "print/SpinSteps.h"
#include "print/PrcFile.h"
#include "print/PrlFile.h"
#include "print/RowEdit.h"
#include "print/frmPreview.h"
#include "print/frmPrintListInfo.h"
#include "render/presets/PresetLists.h"
#include "render/styles/Styles.h"
#include "selection/frmOutSimple.h"
#include "selection/frmSort.h"
#include "vocdb/FieldNames.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolTip>
#include <cmath>

namespace {
constexpr int32_t kOptFiSort = 15008, kOptPrlStandard = 85044;
const QString kDashes = QString(30, '-');

QString CmText(double cm) { return LocaleNumText(std::nearbyint(cm * (cm < 1 ? 100 : 10)) / (cm < 1 ? 100 : 10)); }
float BaseSize(const StyleTable& styles) { return styles.Styles.size() > 1 ? styles.Styles[1].Size : 10.0f; }
}  // namespace

QString frmPrintList::Lang(int side) const { return file_.Opts().Str(side == 1 ? Opt_LangName1 : Opt_LangName2); }

frmPrintList& frmPrintList::Default() {
    return DefaultWindow<frmPrintList>();
}

bool frmPrintList::Exists() { return WindowExists<frmPrintList>(); }

frmPrintList::~frmPrintList() {
    ForgetWindow(this);
}

frmPrintList::frmPrintList(Session& session, OpenVocFile& file, Selection& selection, StyleTable& styles,
                           PrintRunState& run, PrinterSource printer)
    : session_(session), file_(file), selection_(selection), styles_(styles), Run(run), Prn(session.Printer),
      printer_(printer) {
    setObjectName(QStringLiteral("frmPrintList"));
    setWindowTitle(LocText(QStringLiteral("Vokabelliste / Vokabeltest drucken")));
    BuildPages();
    BuildRowEditor();
    LocForm(this);
    ApplyColors(this);
    s_.Row.assign(1, RowElement());
    SetDefaultPrintItem(s_.Row[0].OutSimple);
    setFocusPolicy(Qt::ClickFocus);
    setFixedSize(472, 456);
}

void frmPrintList::BuildPages() {
    // Laid out for the work area between the main window's side panels at
    // 800 x 600 (480 pixels): the pages with the page sketch and the commands
    // beside them, the row editor below.
    tabPrintList = new QTabWidget(this);
    tabPrintList->setObjectName(QStringLiteral("tabPrintList"));
    tabPrintList->setGeometry(4, 4, 318, 262);
    auto page = [this](const QString& caption) {
        auto* w = new QWidget;
        tabPrintList->addTab(w, LocText(caption));
        return w;
    };
    selectionPage_ = new SelectionPage(page(QStringLiteral("Aus&wahl")), file_, selection_, QStringLiteral("PrintList"),
                                       LocText(QStringLiteral("&Letzte Vokabelauswahl")),
                                       LocText(QStringLiteral("Alle V&okabeln")), 310);
    selectionPage_->Expose(lblSelected, lblSortCapt, optApplyFilter, optAllVocs, cmdFilter, cmdSort);
    selectionPage_->CloseWindow = [this] { CloseForm(); };
    selectionPage_->Changed = [this] { DrawPageSketch(); };

    QWidget* p1 = page(QStringLiteral("&Kolumnen"));
    MakeLabel(p1, "Label1", LocText(QStringLiteral("Kolumnen:")), 8, 6, 294);
    const char* colNames[3] = {"eine", "zwei", "drei"};
    for (int c = 1; c <= 3; ++c) {
        picCols[size_t(c)] = new PictureBox(p1);
        picCols[size_t(c)]->setObjectName(QStringLiteral("picCols_%1").arg(c));
        picCols[size_t(c)]->SetScaleMode(3);
        picCols[size_t(c)]->setGeometry(8 + (c - 1) * 62, 26, 54, 40);
        picCols[size_t(c)]->setCursor(Qt::PointingHandCursor);
        lblCols[size_t(c)] = MakeLabel(p1, QStringLiteral("lblCols_%1").arg(c).toLatin1().constData(),
                                       LocText(QString::fromLatin1(colNames[c - 1])), 8 + (c - 1) * 62, 68, 54, 18);
        lblCols[size_t(c)]->setAlignment(Qt::AlignCenter);
        for (QWidget* w : {static_cast<QWidget*>(picCols[size_t(c)]), static_cast<QWidget*>(lblCols[size_t(c)])})
            w->installEventFilter(this);
    }
    chkLine = MakeCheck(p1, "chkLine", LocText(QStringLiteral("Senkrechte Trenn&linie")), 8, 90, 290);
    MakeLabel(p1, "Label8", LocText(QStringLiteral("Abstände zwischen ...")), 8, 118, 294);
    MakeLabel(p1, "lblBetween", LocText(QStringLiteral("Ele&menten:")), 16, 142, 84)
        ->setBuddy(txtBetween = MakeBox(p1, "txtBetween", "0.5 cm", 102, 142, 64));
    hsbBetween = new QScrollBar(Qt::Horizontal, p1);
    hsbBetween->setObjectName(QStringLiteral("hsbBetween"));
    hsbBetween->setGeometry(172, 144, 126, 18);
    lblDist = MakeLabel(p1, "lblDist", LocText(QStringLiteral("Kol&umnen:")), 16, 168, 84);
    lblDist->setBuddy(txtDistance = MakeBox(p1, "txtDistance", "1.0 cm", 102, 168, 64));
    hsbDistance = new QScrollBar(Qt::Horizontal, p1);
    hsbDistance->setObjectName(QStringLiteral("hsbDistance"));
    hsbDistance->setGeometry(172, 170, 126, 18);
    hsbBetween->setRange(0, 100);
    hsbBetween->setValue(5);
    hsbDistance->setRange(0, 100);
    hsbDistance->setValue(10);
    MakeLabel(p1, "lblFontSiz", LocText(QStringLiteral("S&chriftgröße:")), 8, 202, 92)
        ->setBuddy(txtFontSize = MakeBox(p1, "txtFontSize", "12", 102, 202, 44));
    MakeUpDown(p1, "updFontSize", 147, 202, 22, [this](int dir) {
        txtFontSize->setText(StepSizeText(txtFontSize->text(), dir, QString()));
        s_ = Settings();
        DrawPageSketch();
    });

    QWidget* p2 = page(QStringLiteral("&Sonstiges"));
    MakeLabel(p2, "Label2", LocText(QStringLiteral("Druckränder")), 8, 6, 294);
    const char* brdLabels[4] = {"&Links:", "&Rechts:", "&Oben:", "&Unten:"};
    const char* brdNames[4] = {"txtBrdLeft", "txtBrdRight", "txtBrdUp", "txtBrdDown"};
    const char* brdLabelNames[4] = {"lblBrdLeft", "lblBrdRight", "lblBrdUp", "lblBrdDown"};
    QLineEdit** brd[4] = {&txtBrdLeft, &txtBrdRight, &txtBrdUp, &txtBrdDown};
    for (int i = 0; i < 4; ++i) {
        *brd[i] = MakeBox(p2, brdNames[i], QString(), 72 + (i % 2) * 150, 28 + (i / 2) * 26, 70);
        MakeLabel(p2, brdLabelNames[i], LocText(QString::fromUtf8(brdLabels[i])), 16 + (i % 2) * 150, 28 + (i / 2) * 26,
                  54)
            ->setBuddy(*brd[i]);
    }
    MakeLabel(p2, "Label10", LocText(QStringLiteral("Zeilenabstände")), 8, 88, 294);
    MakeLabel(p2, "lblRowDist", LocText(QStringLiteral("Zwis&chen Vokabeln (zusätzlich):")), 16, 110, 206)
        ->setBuddy(txtRowDist = MakeBox(p2, "txtRowDist", "0.2 cm", 224, 110, 70));
    MakeLabel(p2, "Label4", LocText(QStringLiteral("Innerhalb von Vokabeln (&Faktor):")), 16, 136, 206)
        ->setBuddy(txtParaFact = MakeBox(p2, "txtParaFact", "1", 224, 136, 70));
    MakeLabel(p2, "lblNum", LocText(QStringLiteral("&Nummerierung beginnen mit:")), 8, 172, 214)
        ->setBuddy(txtNum = MakeBox(p2, "txtNum", "1", 224, 172, 70));

    presets_ = new PresetPage(
        page(QStringLiteral("D&atei")), session_.User, session_.Opts, 2,
        {LocText(QStringLiteral("Ver&fügbare Einstellungen laden:")), LocText(QStringLiteral("&Laden")),
         LocText(QStringLiteral("Einstellungen zu Zeilenaufbau, Elementen, Kolumnen und Sonstigem abspeichern"))},
        310, 70, false);
    presets_->Expose(lstPrl, cmdLoadPrl, cmdStandardSet, cmdSavePrl, txtPrlFile, txtFileDescription);
    presets_->Load = [this](const QString& name) { return LoadPrl(name); };
    presets_->Write = [this](const QString& fsPath) { WritePrlFile(fsPath, Settings()); };

    // The page sketch, the count and the commands beside the pages.
    picPage = new PictureBox(this);
    picPage->setObjectName(QStringLiteral("picPage"));
    picPage->SetScaleMode(3);
    picPage->setGeometry(342, 8, 112, 158);
    cmdCalcPages = MakeButton(this, "cmdCalcPages", LocText(QStringLiteral("Seiten&zahl berechnen")), 326, 172, 144);
    cmdCalcPages->setToolTip(LocText(QStringLiteral("Anzahl der Seiten berechnen")));
    cmdCalcPagesStop = MakeButton(this, "cmdCalcPagesStop", LocText(QStringLiteral("Stop")), 326, 172, 144);
    cmdCalcPagesStop->hide();
    lblCalcPages = MakeLabel(this, "lblCalcPages", QString(), 326, 200, 144, 34);
    lblCalcPages->setWordWrap(true);
    lblCalcPages->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    cmdPreview = MakeButton(this, "cmdPreview", LocText(QStringLiteral("&Vorschau")), 326, 238, 70, 28);
    cmdStandard = MakeButton(this, "cmdStandard", LocText(QStringLiteral("Standard")), 400, 238, 70, 28);
    cmdStandard->setToolTip(LocText(QStringLiteral("Standardeinstellungen setzen")));

    for (QLineEdit* b : {txtBetween, txtDistance, txtFontSize, txtBrdLeft, txtBrdRight, txtBrdUp, txtBrdDown,
                         txtRowDist, txtParaFact, txtNum}) {
        SelectAllOnFocus(b);
        connect(b, &QLineEdit::editingFinished, this, [this, b] { LimitBox(b); });
    }
    OnKeyDown(txtFontSize,
              [this](int16_t& code, int16_t shift) { SpinSizeKey(*txtFontSize, code, shift, 6, 80, 1, 3, 12); });
    // Up and Down step the boxes by the small step, Page Up and Page Down by the
    // large one, Ctrl+End and Ctrl+Home give the ends; leaving the box limits them.
    // Every box but the numbering takes a decimal number.
    const struct {
        QLineEdit* box;
        float lo, hi, small, large, fallback;
    } spins[] = {{txtDistance, 0, 10, 0.1f, 1, 1}, {txtBrdLeft, 0, 10, 0.1f, 1, 3}, {txtBrdRight, 0, 10, 0.1f, 1, 3},
                 {txtBrdUp, 0, 10, 0.1f, 1, 3},    {txtBrdDown, 0, 10, 0.1f, 1, 3}, {txtRowDist, -5, 5, 0.1f, 1, 0},
                 {txtParaFact, 0, 10, 0.1f, 1, 1}, {txtNum, -1e9f, 1e9f, 1, 10, 1}};
    for (const auto& sp : spins) {
        QLineEdit* box = sp.box;
        const auto c = sp;
        OnKeyDown(box, [box, c](int16_t& code, int16_t shift) {
            SpinNumKey(*box, code, shift, c.lo, c.hi, c.small, c.large, c.fallback);
        });
    }
    OnKeyDown(txtBetween, [this](int16_t& code, int16_t shift) {
        SpinNumKey(*txtBetween, code, shift, 0, float(hsbBetween->maximum() / 10.0), 0.1f, 1, 0.5f);
    });
    // Every change of a box's text makes a page count void.
    for (QLineEdit* b : {txtBetween, txtDistance, txtFontSize, txtBrdLeft, txtBrdRight, txtBrdUp, txtBrdDown,
                         txtRowDist, txtParaFact, txtNum})
        connect(b, &QLineEdit::textChanged, this, [this] { ResetPageCount(); });
    connect(hsbBetween, &QScrollBar::valueChanged, this, [this](int v) {
        txtBetween->setText(FormatCmBox(QString::number(v / 10.0), 0, hsbBetween->maximum() / 10.0));
        s_.Between = txtBetween->text();
        ShowElement(false);
    });
    connect(hsbDistance, &QScrollBar::valueChanged, this, [this](int v) {
        txtDistance->setText(FormatCmBox(QString::number(v / 10.0), 0, hsbDistance->maximum() / 10.0));
        s_.Distance = txtDistance->text();
        CalcScrollMax();
    });
    connect(chkLine, &QCheckBox::toggled, this, [this](bool on) {
        s_.Line = on;
        DrawPageSketch();
    });
    connect(cmdCalcPages, &QPushButton::clicked, this, &frmPrintList::cmdCalcPages_Click);
    connect(cmdCalcPagesStop, &QPushButton::clicked, this, [this] { stop_ = true; });
    connect(cmdPreview, &QPushButton::clicked, this, &frmPrintList::cmdPreview_Click);
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        if (PresetPage::AskReset(LocText(QStringLiteral(
                "Möchten Sie die Einstellungen zum Drucken von Vokabellisten auf Standardwerte zurücksetzen?"))))
            LoadStandardPrl();
    });
}

void frmPrintList::BuildRowEditor() {
    MakeLabel(this, "lblRowCapt", LocText(QStringLiteral("Zeile:")), 4, 272, 60);
    lblRowWidth = MakeLabel(this, "lblRowWidth", LocText(QStringLiteral("Breite")), 300, 272, 168);
    lblRowWidth->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    picRow = new PictureBox(this);
    picRow->setObjectName(QStringLiteral("picRow"));
    picRow->SetScaleMode(3);
    picRow->setGeometry(4, 294, 464, 30);
    picRow->setMouseTracking(true);
    picRow->installEventFilter(this);
    lblElemCapt = MakeLabel(this, "lblElemCapt", LocText(QStringLiteral("Element:")), 4, 330, 90);
    lblElemWidth = MakeLabel(this, "lblElemWidth", LocText(QStringLiteral("Breite")), 100, 330, 160);
    txtCont = MakeBox(this, "txtCont", QString(), 4, 352, 198);
    cboElements = MakeList(this, "cboElements", 208, 351, 132);
    cboAlignment = MakeList(this, "cboAlignment", 346, 351, 122);
    cboAlignment->addItems(LocText(QStringLiteral("Linksbündig#Rechtsbündig#Zentriert")).split('#'));
    cmdAdd = MakeButton(this, "cmdAdd", LocText(QStringLiteral("Te&ilen")), 4, 384, 90);
    cmdDel = MakeButton(this, "cmdDel", LocText(QStringLiteral("L&öschen")), 100, 384, 90);
    cmdOutSimple = MakeButton(this, "cmdOutSimple", LocText(QStringLiteral("Format &ändern")), 196, 384, 130);
    lblOutSimple = MakeLabel(this, "lblOutSimple", QString(), 4, 416, 464, 36);
    lblOutSimple->setWordWrap(true);
    lblOutSimple->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    connect(txtCont, &QLineEdit::textChanged, this, [this] { ContChanged(); });
    connect(cboAlignment, &QComboBox::activated, this, [this](int i) {
        if (s_.SelElem >= 1 && s_.SelElem <= s_.ElemCount()) s_.Row[size_t(s_.SelElem)].Alignment = int16_t(i);
        DrawRow();
    });
    connect(cboElements, &QComboBox::activated, this, [this](int i) {
        const QString name = cboElements->itemText(i);
        cboElements->setCurrentIndex(0);
        if (i < 2 || name.startsWith(QStringLiteral("-----"))) return;
        const int pos = txtCont->hasSelectedText() ? txtCont->selectionStart() : txtCont->cursorPosition();
        const int len = txtCont->hasSelectedText() ? int(txtCont->selectedText().size()) : 0;
        txtCont->setText(InsertReference(txtCont->text(), pos, len, name));
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] {
        if (!SplitElement(s_, s_.SelElem)) {
            Sound(1);
            return;
        }
        ShowElement(true);
    });
    connect(cmdDel, &QPushButton::clicked, this, [this] {
        DeleteElement(s_);
        ShowElement(true);
    });
    connect(cmdOutSimple, &QPushButton::clicked, this, [this] {
        if (s_.SelElem < 1 || s_.SelElem > s_.ElemCount()) return;
        const PrintItemRec result = ShowOutSimple(s_.Row[size_t(s_.SelElem)].OutSimple);
        s_.Row[size_t(s_.SelElem)].OutSimple = result;
        ShowOutFormat();
        ResetPageCount();
    });
}

ListPrintSettings frmPrintList::Settings() const {
    ListPrintSettings s = s_;
    s.FileDescription = txtFileDescription->text();
    s.Line = chkLine->isChecked();
    s.Distance = txtDistance->text();
    s.FontSize = txtFontSize->text();
    s.Between = txtBetween->text();
    s.BrdLeft = txtBrdLeft->text();
    s.BrdRight = txtBrdRight->text();
    s.BrdUp = txtBrdUp->text();
    s.BrdDown = txtBrdDown->text();
    s.RowDist = txtRowDist->text();
    s.ParaFact = txtParaFact->text();
    s.Num = txtNum->text();
    return s;
}

void frmPrintList::SetSettings(const ListPrintSettings& s) {
    s_ = s;
    showing_ = true;
    txtFileDescription->setText(s.FileDescription);
    chkLine->setChecked(s.Line);
    txtDistance->setText(s.Distance);
    txtFontSize->setText(s.FontSize);
    txtBetween->setText(s.Between);
    txtBrdLeft->setText(s.BrdLeft);
    txtBrdRight->setText(s.BrdRight);
    txtBrdUp->setText(s.BrdUp);
    txtBrdDown->setText(s.BrdDown);
    txtRowDist->setText(s.RowDist);
    txtParaFact->setText(s.ParaFact);
    txtNum->setText(s.Num);
    showing_ = false;
    CalcScrollMax();
    ShowElement(true);
}

void frmPrintList::SetCols(int n) {
    s_ = Settings();
    s_.Cols = int16_t(n);
    CalcScrollMax();
}

void frmPrintList::CalcScrollMax() {
    s_ = Settings();
    if (s_.Cols > 1) hsbDistance->setMaximum(ColumnDistanceTenths(s_, Page()));
    hsbBetween->setMaximum(ElementDistanceTenths(s_, Page()));
    const QSignalBlocker block(hsbBetween);
    hsbBetween->setValue(int(std::floor(BoxCm(txtBetween->text()) * 10 + 0.5)));
    txtBetween->setText(FormatCmBox(txtBetween->text(), 0, hsbBetween->maximum() / 10.0));
    s_.Between = txtBetween->text();
    ShowElement(true);
}

void frmPrintList::LimitBox(QLineEdit* box) {
    if (showing_) return;
    // The one set of limits, which a setting read from a file is kept in too.
    const auto limit = [this](QLineEdit* b, CmRange ListLimits::*range) {
        const CmRange r = ListBoxLimits(Settings(), Page()).*range;
        b->setText(FormatCmBox(b->text(), r.Lo, std::max(r.Lo, r.Hi)));
    };
    if (box == txtBetween || box == txtDistance) {
        QScrollBar* bar = box == txtBetween ? hsbBetween : hsbDistance;
        limit(box, box == txtBetween ? &ListLimits::Between : &ListLimits::Distance);
        const QSignalBlocker block(bar);
        bar->setValue(int(std::floor(BoxCm(box->text()) * 10 + 0.5)));
        CalcScrollMax();
    } else if (box == txtBrdLeft || box == txtBrdRight) {
        // The box left first, then the opposite border within what it leaves.
        const bool left = box == txtBrdLeft;
        limit(box, left ? &ListLimits::BrdLeft : &ListLimits::BrdRight);
        QLineEdit* other = left ? txtBrdRight : txtBrdLeft;
        const ListLimits l = ListBoxLimits(Settings(), Page());
        const CmRange r = OppositeBorder(left ? l.BrdRight : l.BrdLeft, box->text(), Page().Width);
        other->setText(FormatCmBox(other->text(), r.Lo, r.Hi));
        CalcScrollMax();
    } else if (box == txtBrdUp || box == txtBrdDown) {
        const bool up = box == txtBrdUp;
        limit(box, up ? &ListLimits::BrdUp : &ListLimits::BrdDown);
        QLineEdit* other = up ? txtBrdDown : txtBrdUp;
        const ListLimits l = ListBoxLimits(Settings(), Page());
        const CmRange r = OppositeBorder(up ? l.BrdDown : l.BrdUp, box->text(), Page().Height);
        other->setText(FormatCmBox(other->text(), r.Lo, r.Hi));
        DrawPageSketch();
    } else if (box == txtRowDist) {
        limit(box, &ListLimits::RowDist);
        ResetPageCount();
    } else if (box == txtFontSize) {
        float size = float(BoxDecimal(box->text()));
        box->setText(QString::number(gFontSizes[size_t(GetFontSizeIndex(size))]));
        DrawPageSketch();
    } else if (box == txtParaFact) {
        ClampTextBox(*box, 0, 10, 1);
        styles_.ParaFact[6] = float(BoxDecimal(box->text()));
        ResetPageCount();
    } else if (box == txtNum) {
        ClampTextBox(*box, -1e9f, 1e9f, 1);
        DrawPageSketch();
    }
    s_ = Settings();
}

double frmPrintList::RowCm(int32_t x) const {
    const int32_t r = std::max(1, picRow->width() - 1);
    return columnCm_ * x / r;
}

void frmPrintList::DrawRow() {
    if (!picRow) return;
    const int32_t n = s_.ElemCount();
    const int32_t r = std::max(1, picRow->width() - 1);
    ListGeometry g;
    const QString marks = PrintListPrep(Settings(), Page(), BaseSize(styles_), g);
    columnCm_ = TwipsToCm(int32_t(std::lround(g.ColWidth)));
    const QString rowCapt = FormatMsg(LocText(QStringLiteral("Breite: ~1 cm")), {CmText(columnCm_)});
    if (lblRowWidth->text() != rowCapt) lblRowWidth->setText(rowCapt);
    gapPixels_ = g.ColWidth > 0 ? double(CmToTwips(float(BoxCm(s_.Between)))) / g.ColWidth * r : 0;
    QImage& img = picRow->Image();
    img.fill(Qt::white);
    QPainter p(&img);
    const QColor selColour(0xC0, 0x40, 0x40), boxColour(0x40, 0x60, 0xA0);
    for (int32_t k = 1; k <= n; ++k) {
        RowElement& e = s_.Row[size_t(k)];
        const RowBox b = ElementBox(s_, k, r, gapPixels_);
        e.BoxLeft = b.Left;
        e.BoxRight = b.Right;
        if (b.Right >= b.Left)
            p.fillRect(QRect(b.Left, 0, b.Right - b.Left + 1, img.height()), k == s_.SelElem ? selColour : boxColour);
        QString text = RefsToNames(e.Cont, Lang(1), Lang(2));
        const int room = b.Right - b.Left - 2;
        if (room < 1) continue;
        const QFontMetrics fm(p.font());
        if (fm.horizontalAdvance(text) > room) {
            // The longest beginning that fits, found by halving.
            int lo = 1, hi = int(text.size());
            while (lo + 1 < hi) {
                const int mid = int(std::nearbyint((lo + hi) / 2.0));
                if (fm.horizontalAdvance(text.left(mid)) <= room) lo = mid;
                else hi = mid;
            }
            text = text.left(lo);
        }
        const int w = fm.horizontalAdvance(text);
        const int x = e.Alignment == 1 ? b.Right - 1 - w : e.Alignment == 2 ? (b.Left + b.Right - w) / 2 : b.Left + 1;
        p.setPen(marks.size() >= k && marks[k - 1] == 'x' ? Qt::yellow : Qt::white);
        p.drawText(QRect(x, 0, w + 1, img.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    p.setPen(Qt::black);
    for (int32_t k = 1; k < n; ++k) {
        const int32_t x = int32_t(std::nearbyint(s_.Row[size_t(k)].Border * r));
        p.drawLine(x, 0, x, img.height());
        s_.Row[size_t(k)].BorderX = x;
    }
    p.end();
    picRow->Refresh();
    ResetPageCount();
}

void frmPrintList::ShowElement(bool sketch) {
    DrawRow();
    const int32_t sel = s_.SelElem;
    if (sel >= 1 && sel <= s_.ElemCount()) {
        const RowElement& e = s_.Row[size_t(sel)];
        lblElemCapt->setText(FormatMsg(LocText(QStringLiteral("Element ~1:")), {sel}));
        lblElemWidth->setText(
            FormatMsg(LocText(QStringLiteral("Breite: ~1 cm")), {CmText(RowCm(e.BoxRight) - RowCm(e.BoxLeft))}));
        const QSignalBlocker block(txtCont);
        txtCont->setText(RefsToNames(e.Cont, Lang(1), Lang(2)));
        cboAlignment->setCurrentIndex(std::clamp<int>(e.Alignment, 0, 2));
        cmdDel->show();
    }
    ShowOutFormat();
    if (sketch) DrawPageSketch();
}

void frmPrintList::ShowOutFormat() {
    const int32_t sel = s_.SelElem;
    const QString c = txtCont->text();
    const bool lang = sel >= 1 && sel <= s_.ElemCount() && (c == "[" + Lang(1) + "]" || c == "[" + Lang(2) + "]");
    cmdOutSimple->setVisible(lang);
    lblOutSimple->setVisible(lang);
    if (lang) {
        const QString capt = LocText(QStringLiteral("Format:")) + " " + s_.Row[size_t(sel)].OutSimple.Capt;
        if (lblOutSimple->text() != capt) lblOutSimple->setText(capt);
    }
}

void frmPrintList::ContChanged() {
    const int32_t sel = s_.SelElem;
    if (sel >= 1 && sel <= s_.ElemCount()) {
        const QString ruled = ApplyContentRules(txtCont->text(), Lang(1), Lang(2));
        if (ruled != txtCont->text()) {
            const QSignalBlocker block(txtCont);
            txtCont->setText(ruled);
        }
        s_.Row[size_t(sel)].Cont = NamesToRefs(ruled, Lang(1), Lang(2));
        DrawRow();
    }
    ShowOutFormat();
}

bool frmPrintList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int c = 1; c <= 3; ++c)
            if (watched == picCols[size_t(c)] || watched == lblCols[size_t(c)]) {
                SetCols(c);
                return true;
            }
    if (watched == picRow && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                              event->type() == QEvent::MouseButtonRelease)) {
        RowMouse(event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPrintList::RowMouse(QEvent* event) {
    auto* m = static_cast<QMouseEvent*>(event);
    const int x = int(m->position().x()), y = int(m->position().y());
    const int32_t n = s_.ElemCount();
    const int32_t r = std::max(1, picRow->width() - 1);
    if (event->type() == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        dragBorder_ = 0;
        for (int32_t k = 1; k <= n; ++k) {
            const RowElement& e = s_.Row[size_t(k)];
            if (x >= e.BoxLeft && x <= e.BoxRight) {
                s_.SelElem = int16_t(k);
                ShowElement(true);
                return;
            }
            if (k < n && std::abs(x - e.BorderX) < 3) {
                dragBorder_ = k;
                dragFraction_ = e.Border;
                return;
            }
        }
        return;
    }
    if (event->type() == QEvent::MouseMove && !(m->buttons() & Qt::LeftButton)) {
        QString tip;
        picRow->setCursor(Qt::ArrowCursor);
        for (int32_t k = 1; k <= n; ++k) {
            const RowElement& e = s_.Row[size_t(k)];
            if (x >= e.BoxLeft && x <= e.BoxRight)
                tip =
                    FormatMsg(LocText(QStringLiteral("Breite ~1 cm")), {CmText(RowCm(e.BoxRight) - RowCm(e.BoxLeft))});
            else if (k < n && std::abs(x - e.BorderX) < 3) {
                tip = CmText(columnCm_ * e.Border) + " " + LocText(QStringLiteral("cm"));
                picRow->setCursor(Qt::SizeHorCursor);
            }
        }
        picRow->setToolTip(tip);
        return;
    }
    if (dragBorder_ <= 0 || dragBorder_ >= n) return;
    int32_t lo = 0, hi = 0;
    BorderDragRange(s_, dragBorder_, r, gapPixels_, lo, hi);
    if (event->type() == QEvent::MouseMove) {
        const int32_t bx = std::min(std::max(x, lo), hi);
        s_.Row[size_t(dragBorder_)].Border = float(bx) / float(r);
        ShowElement(false);
    } else if (event->type() == QEvent::MouseButtonRelease && m->button() == Qt::LeftButton) {
        // Released far off the picture: the border goes back where it was.
        if (x >= lo - 2 && x <= hi + 2 && y >= 0 && y < picRow->height())
            s_.Row[size_t(dragBorder_)].Border = float(std::min(std::max(x, lo), hi)) / float(r);
        else s_.Row[size_t(dragBorder_)].Border = dragFraction_;
        dragBorder_ = 0;
        ShowElement(true);
    }
}

void frmPrintList::DrawPageSketch() {
    if (sketching_ || !picPage) return;
    sketching_ = true;
    const ListPrintSettings s = Settings();
    ListGeometry g;
    const QString marks = PrintListPrep(s, Page(), BaseSize(styles_), g);
    const double W = picPage->width(), H = picPage->height();
    const double fx = Page().Width > 0 ? W / Page().Width : 1, fy = Page().Height > 0 ? H / Page().Height : 1;
    QImage& img = picPage->Image();
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QColor(0x90, 0x90, 0x90));
    p.drawRect(0, 0, int(W) - 1, int(H) - 1);
    const double top = (g.TextTop + g.OffsetTop) * fy, bottom = (g.TextBottom + g.OffsetTop) * fy;
    const double rowH = std::max(2.0, (BoxDecimal(s.FontSize) * 20 * 1.4 + std::max(0, g.RowGap)) * fy);
    bool narrow = false;
    for (int c = 1; c <= s.Cols; ++c) {
        const double colLeft = ((g.ColWidth + g.ColGap) * (c - 1) + g.TextLeft + g.OffsetLeft) * fx;
        for (double y = top; y + rowH * 0.6 < bottom; y += rowH)
            for (int32_t k = 1; k <= s.ElemCount(); ++k) {
                const bool x = marks.size() >= k && marks[k - 1] == 'x';
                narrow = narrow || x;
                p.fillRect(QRectF(colLeft + g.ElemX[size_t(k - 1)] * fx, y, std::max(1.0, g.ElemW[size_t(k - 1)] * fx),
                                  rowH * 0.6),
                           x ? QColor(0xD0, 0x20, 0x20) : QColor(0x70, 0x80, 0xA0));
            }
        if (s.Line && c > 1) {
            p.setPen(Qt::black);
            p.drawLine(QPointF(colLeft - g.ColGap / 2 * fx, top), QPointF(colLeft - g.ColGap / 2 * fx, bottom));
        }
    }
    p.end();
    picPage->setToolTip(narrow
                            ? LocText(QStringLiteral("Rot dargestellte Elemente sind zu schmal. Bitte klicken Sie auf "
                                                     "'Vorschau', um genauere Informationen zu erhalten."))
                            : QString());
    picPage->Refresh();
    DrawColIcons();
    // The distance between columns and their dividing line only mean something with two or three.
    for (QWidget* w : {static_cast<QWidget*>(lblDist), static_cast<QWidget*>(txtDistance),
                       static_cast<QWidget*>(hsbDistance), static_cast<QWidget*>(chkLine)})
        w->setVisible(s.Cols > 1);
    sketching_ = false;
    ResetPageCount();
}

void frmPrintList::DrawColIcons() {
    const QPalette pal = palette();
    for (int n = 1; n <= 3; ++n) {
        PictureBox* pic = picCols[size_t(n)];
        const bool chosen = n == s_.Cols;
        const int w = pic->width(), h = pic->height();
        const int a = int(std::nearbyint(0.06 * h));
        const int c = 2 * ((int(std::nearbyint(0.94 * h)) - a) / 2);
        QImage& img = pic->Image();
        img.fill(pal.color(chosen ? QPalette::Highlight : QPalette::Base));
        QPainter p(&img);
        p.setPen(pal.color(chosen ? QPalette::HighlightedText : QPalette::Text));
        constexpr int g = 3;
        const int colW = int(std::nearbyint((0.8 * w - g * (n - 1)) / n));
        for (int j = 1; j <= n; ++j) {
            const int left = int(std::nearbyint(0.12 * w + (g + colW) * (j - 1)));
            for (int y = a; y <= c; y += 2) p.drawLine(left, y, left + colW - 1, y);
        }
        p.end();
        pic->Refresh();
        QFont f = lblCols[size_t(n)]->font();
        f.setBold(chosen);
        lblCols[size_t(n)]->setFont(f);
    }
}

void frmPrintList::ResetPageCount() {
    // A count of settings that changed means nothing: a running one stops.
    if (counting_) stop_ = true;
    lblCalcPages->clear();
}

bool frmPrintList::PrepareEngine(const PageMetrics& page, ListGeometry& g, bool showMsg) {
    const ListPrintSettings s = Settings();
    const QString problem = CheckListRanges(s);
    if (!problem.isEmpty()) {
        if (showMsg)
            MsgBox(FormatMsg(LocText(QStringLiteral("Die Einstellungen enthalten ungültige Werte (~1).")), {problem}),
                   vbExclamation);
        return false;
    }
    const QString marks = PrintListPrep(s, page, BaseSize(styles_), g);
    Run.ListPageCount = -1;
    const int first = int(marks.indexOf('x'));
    if (first < 0) return true;
    if (showMsg) {
        tabPrintList->setCurrentIndex(1);
        MsgBox(NarrowElementMessage(s, g, first + 1, Lang(1), Lang(2)), vbExclamation,
               LocText(QStringLiteral("Fehler")));
    }
    return false;
}

void frmPrintList::cmdCalcPages_Click() {
    if (counting_) return;
    lblCalcPages->clear();
    SortSelection(file_, selection_, optAllVocs->isChecked(), file_.Opts().Str(kOptFiSort));
    Run.VocCount = selection_.count;
    if (Run.VocCount == 0) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbExclamation);
        return;
    }
    SetUpPrinter(printer_(), 1, Prn.Margins);
    ListGeometry g;
    if (!PrepareEngine(ReadPageMetrics(printer_(), Prn.Margins), g, true)) return;
    const std::vector<int32_t> list = PrintListFromSel(selection_, Run.VocCount);
    ListPrinter lp(file_, session_.Opts, styles_, Settings(), g, list, Run.VocCount);
    lp.InColor = Prn.InColor;
    counting_ = true;
    stop_ = false;
    // While counting, the preview would lay out the same list a second time.
    cmdPreview->setEnabled(false);
    cmdCalcPages->hide();
    cmdCalcPagesStop->show();
    lp.ColumnDone = [this] {
        QApplication::processEvents();
        return stop_;
    };
    lp.PageDone = [this](int32_t page, int32_t used) {
        lblCalcPages->setText(VocsOnPagesText(used, page, false));
        lblCalcPages->repaint();
    };
    try {
        lp.PrintPages(100000, 100000, ListMode::Count, nullptr);
        if (lp.ListPageCount > 0) Run.ListPageCount = lp.ListPageCount;
    } catch (const RunTimeError& e) {
        // The report names the counting, the engine's step and the reason, as a
        // failed printing does.
        ReportError(1, e.number(), QStringLiteral("frmPrintList.cmdCalcPages_Click#%1").arg(lp.At), e.detail());
    } catch (const std::exception& e) {
        ReportError(1, 482, QStringLiteral("frmPrintList.cmdCalcPages_Click#%1").arg(lp.At),
                    LocText(QStringLiteral("Fehler beim Drucken")) + ": " + QString::fromLocal8Bit(e.what()));
    }
    counting_ = false;
    cmdCalcPagesStop->hide();
    cmdCalcPages->show();
    cmdPreview->setEnabled(true);
    if (stop_) lblCalcPages->clear();
    if (lp.NotComplete > 0 && !stop_) MsgBox(NotCompleteText(lp.NotComplete), vbExclamation);
}

void frmPrintList::cmdPreview_Click() {
    SortSelection(file_, selection_, optAllVocs->isChecked(), file_.Opts().Str(kOptFiSort));
    Run.VocCount = selection_.count;
    if (Run.VocCount == 0) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbExclamation);
        return;
    }
    Run.ListActive = true;
    Run.CardActive = false;
    ShowPrintPreview();
}

void frmPrintList::cmdPrint_Click() {
    if (counting_) return;
    if (QWidget* f = focusWidget())
        if (auto* box = qobject_cast<QLineEdit*>(f)) emit box->editingFinished();
    SortSelection(file_, selection_, optAllVocs->isChecked(), file_.Opts().Str(kOptFiSort));
    Run.VocCount = selection_.count;
    if (Run.VocCount == 0) {
        MsgBox(LocText(QStringLiteral("Es sind keine Vokabeln geladen oder ausgewählt!")), vbExclamation);
        return;
    }
    frmPrintListInfo& run = frmPrintListInfo::Default();
    run.txtFromPage->setText(QStringLiteral("1"));
    run.txtToPage->setText(QStringLiteral("999"));
    if (MainWindow()) MainShowWithCmdGen(&run, QStringLiteral("frmPrintListInfo"));
    else ShowFormTracked(&run, 1);
}

bool frmPrintList::LoadPrl(const QString& name) {
    const QString path = PresetReadPath(session_.User, 2, name);
    bool failed = true;
    if (!path.isEmpty()) {
        ListPrintSettings s = Settings();
        QString problem;
        const PresetLoad r = ReadPrlFile(ToFsPath(path), s, problem);
        // A setting made on another paper or with other printer margins is kept
        // in the limits of this one, as the boxes keep what is typed.
        if (r == PresetLoad::Loaded) {
            KeepListInLimits(s, Page());
            SetSettings(s);
        }
        failed = PresetPage::ReportLoad(r, path, problem, QStringLiteral("frmPrintList.LoadPrl"), true);
    }
    CalcScrollMax();
    return failed;
}

void frmPrintList::LoadStandardPrl() {
    if (!presets_->LoadStandardFile(kOptPrlStandard)) return;
    ListPrintSettings s;
    s.FileDescription = txtFileDescription->text();
    SetListDefaults(s, styles_.ParaFact[6]);
    SetSettings(s);
}

void frmPrintList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmPrintList::Form_Activate() {
    MoveTopLeft(this);
    try {
        SetUpPrinter(printer_(), 1, Prn.Margins);
        page_ = ReadPageMetrics(printer_(), Prn.Margins);
    } catch (const std::exception&) {
        // No usable printer: the sketch uses the default paper, and printing or
        // counting reports the printer's failure itself.
        page_ = PageMetrics();
    }
    if (s_.ElemCount() < 1) {
        ListPrintSettings s = Settings();
        SetListDefaults(s, styles_.ParaFact[6]);
        SetSettings(s);
    }
    presets_->Fill();
    cboElements->clear();
    cboElements->addItems(
        FormatMsg(LocText(QStringLiteral("Inhalt:#~3#~1#~2#Unterstrich#Nummer#~3")), {Lang(1), Lang(2), kDashes})
            .split('#'));
    FillFieldCombo(file_.Db, cboElements, true, true, true);
    cboElements->setCurrentIndex(0);
    txtParaFact->setText(SngToText(styles_.ParaFact[6]));
    if (session_.FirstPrintList) {
        session_.FirstPrintList = false;
        LoadStandardPrl();
    }
    selectionPage_->ShowSortOrder();
    selectionPage_->ShowCount();
    tabPrintList->setCurrentIndex(1);
    CalcScrollMax();
    // Keys typed next reach this window (Enter prints).
    if (!isAncestorOf(QApplication::focusWidget())) tabPrintList->setFocus();
    QApplication::restoreOverrideCursor();
}

void frmPrintList::cmdCancel_Click() {
    if (QWidget* f = focusWidget())
        if (auto* box = qobject_cast<QLineEdit*>(f)) emit box->editingFinished();
    CloseForm();
    MainShowMenu(1, 3);
}

void frmPrintList::CloseForm() {
    stop_ = true;
    QApplication::processEvents();
    closingByProgram_ = true;
    HideFormTracked(this);
    closingByProgram_ = false;
}

void frmPrintList::ChooseApplyFilter() { optApplyFilter->setChecked(true); }
void frmPrintList::ChooseAllVocs() { optAllVocs->setChecked(true); }
void frmPrintList::EnableCalcPages() {
    cmdCalcPages->setVisible(!counting_);
    cmdCalcPages->setEnabled(true);
    cmdPreview->setEnabled(true);
}

void frmPrintList::closeEvent(QCloseEvent* event) {
    if (closingByProgram_) return;
    event->ignore();
    cmdCancel_Click();
}

void frmPrintList::keyPressEvent(QKeyEvent* event) {
    // Enter is Print and Escape is Back, through the main window's command bar as
    // its buttons; on the page of saved settings Enter stays with the boxes.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (escape || (enter && tabPrintList->currentIndex() != 3)) {
        int key = enter ? 13 : 27;
        if (MainWindow()) MainGenKey(key, false);
        if (key != 0) {
            if (enter) cmdPrint_Click();
            else cmdCancel_Click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}
