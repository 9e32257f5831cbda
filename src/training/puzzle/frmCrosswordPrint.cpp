// The print panel of the puzzle window: the field's and the questions' print
// settings, the preferences kept per vocabulary file, and printing the field
// through the print preview.
#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/window/WheelFocus.h"
#include "core/settings/UserRec.h"
#include "core/window/DrawHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/InputKeys.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "platform/Dialogs.h"
#include "platform/FocusReturn.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/PuzzlePreview.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/frmCrossword.h"
#include "users/UserFile.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr double kTwipsPerPoint = 20.0;
// The settings page fits a window 480 pixels wide beside its vertical scroll bar.
constexpr int kPrintPageWidth = 440;

QString NumberBoxText(int v) { return v >= 0 ? QStringLiteral(" %1").arg(v) : QString::number(v); }

QComboBox* Combo(QWidget* parent, const QString& name, const QStringList& items, bool editable, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    c->setEditable(editable);
    c->setGeometry(x, y, w, 24);
    return c;
}

QLineEdit* Box(QWidget* parent, const QString& name, const QString& text, int x, int y) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(x, y, 50, 24);
    return e;
}

QLabel* Label(QWidget* parent, const char* text, int x, int y, int w = 150) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(x, y, w, 24);
    return l;
}

// A control's label at its left: the access key of the label moves to the control.
template <typename T>
T* Labelled(QWidget* parent, const char* text, int x, int y, T* control) {
    QLabel* l = Label(parent, text, x, y);
    l->setBuddy(control);
    return control;
}

}  // namespace

void frmCrossword::BuildPrintPanel() {
    f3dPrint = new QFrame(this);
    f3dPrint->setObjectName(QStringLiteral("f3dPrint"));
    f3dPrint->setFrameShape(QFrame::Panel);
    f3dPrint->setAutoFillBackground(true);
    f3dPrint->setGeometry(0, 0, 480, 517);
    f3dPrint->hide();
    // The panel covers the window: its settings stand in one column on a page of
    // their own, centred in a large window and scrolled up and down in a small one
    // (at 800x600 the window is 480 pixels wide); the commands stand in a row below
    // the page, so they are always in sight.
    auto* scroll = new QScrollArea(f3dPrint);
    scroll->setObjectName(QStringLiteral("scrPrint"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(f3dPrint);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->setSpacing(6);
    layout->addWidget(scroll, 1);
    auto* f = new QWidget;
    f->setObjectName(QStringLiteral("picPrintPage"));
    f->resize(kPrintPageWidth, 546);
    scroll->setWidget(f);
    Label(f, "Rätselfeld", 8, 4);
    cboContent = Labelled(f, "Te&xtfelder:", 8, 30,
                          Combo(f, QStringLiteral("cboContent"), PrintContentList(), false, 160, 30, 200));
    cboBlacks = Labelled(f, "'Schwarze' Felder:", 8, 58,
                         Combo(f, QStringLiteral("cboBlacks"), PrintBlacksList(), false, 160, 58, 200));
    cboNumFields = Labelled(f, "&Zahlenfelder:", 8, 86,
                            Combo(f, QStringLiteral("cboNumFields"), PrintNumFieldsList(), false, 160, 86, 200));
    cboSearchLetters =
        Labelled(f, "Buchstaben:", 8, 30,
                 Combo(f, QStringLiteral("cboSearchLetters"), PrintSearchLettersList(), false, 160, 30, 200));
    cboSearchMarks = Labelled(f, "Markierungen:", 8, 58,
                              Combo(f, QStringLiteral("cboSearchMarks"), PrintSearchMarksList(), false, 160, 58, 200));
    cboBorderSolid = Labelled(f, "&Äußere Rahmen:", 8, 118,
                              Combo(f, QStringLiteral("cboBorderSolid"), PrintBorderSolidList(), true, 160, 118, 130));
    cboBorderSolid->setEditText(QStringLiteral("4 (mittel)"));
    cboBorderSoft = Labelled(f, "Rahmen in &Wörtern:", 8, 146,
                             Combo(f, QStringLiteral("cboBorderSoft"), PrintBorderSoftList(), true, 160, 146, 130));
    cboBorderSoft->setEditText(QString::fromUtf8("1 (dünn)"));
    cboHatch =
        Labelled(f, "Schraffur:", 8, 174, Combo(f, QStringLiteral("cboHatch"), PrintHatchList(), true, 160, 174, 130));
    cboHatch->setEditText(QString::fromUtf8("1 (dünn)"));
    Label(f, "Linienstärke / Liniendichte", 8, 202, 400);
    cboHatchLines = Combo(f, QStringLiteral("cboHatchLines"), PrintHatchLinesList(), false, 160, 226, 130);
    cboHatchLines->setCurrentIndex(1);
    txtWidth = Labelled(f, "Maximale &Breite / Höhe:", 8, 260,
                        Box(f, QStringLiteral("txtWidth"), QStringLiteral(" 20"), 160, 260));
    Label(f, "cm  /", 214, 260, 40);
    txtHeight = Box(f, QStringLiteral("txtHeight"), QStringLiteral(" 20"), 254, 260);
    Label(f, "cm", 308, 260, 30);
    chkMaximum = new QCheckBox(QString::fromUtf8("Rätsel so groß wie &möglich drucken"), f);
    chkMaximum->setObjectName(QStringLiteral("chkMaximum"));
    chkMaximum->setGeometry(8, 288, 400, 24);
    Label(f, "Ausrichtung", 8, 316, 100);
    optPortrait = new QRadioButton(QStringLiteral("&Hochkant"), f);
    optPortrait->setObjectName(QStringLiteral("optPortrait"));
    optPortrait->setGeometry(160, 316, 110, 24);
    optPortrait->setChecked(true);
    optLandscape = new QRadioButton(QStringLiteral("&Quer"), f);
    optLandscape->setObjectName(QStringLiteral("optLandscape"));
    optLandscape->setGeometry(280, 316, 80, 24);
    // The four margins in two rows of two.
    Label(f, "Druckränder", 8, 346);
    const char* brdLabels[4] = {"&Links:", "R&echts:", "&Oben:", "&Unten:"};
    QLineEdit** brd[4] = {&txtBrdLeft, &txtBrdRight, &txtBrdUp, &txtBrdDown};
    const char* brdNames[4] = {"txtBrdLeft", "txtBrdRight", "txtBrdUp", "txtBrdDown"};
    const char* brdTexts[4] = {" 3", " 2", " 2", " 2"};
    for (int i = 0; i < 4; ++i) {
        const int x = (i % 2) * 180, y = 372 + (i / 2) * 28;
        *brd[i] = Box(f, QString::fromLatin1(brdNames[i]), QString::fromLatin1(brdTexts[i]), 78 + x, y);
        Label(f, brdLabels[i], 8 + x, y, 66)->setBuddy(*brd[i]);
        Label(f, "cm", 132 + x, y, 24);
    }
    Label(f, "Fragen", 8, 434);
    cboSearchText = Combo(f, QStringLiteral("cboSearchText"), PrintSearchTextList(), false, 160, 434, 200);
    txtFontSize =
        Labelled(f, "Schriftgr&öße:", 8, 462, Box(f, QStringLiteral("txtFontSize"), QStringLiteral("12"), 160, 462));
    txtCols = Box(f, QStringLiteral("txtCols"), QStringLiteral(" 1"), 310, 462);
    Label(f, "Kolum&nen:", 226, 462, 82)->setBuddy(txtCols);
    txtRowDist =
        Labelled(f, "Ze&ilenabstand:", 8, 490, Box(f, QStringLiteral("txtRowDist"), QStringLiteral(" .2"), 160, 490));
    Label(f, "cm zusätzlich", 214, 490, 140);
    chkLine = new QCheckBox(QStringLiteral("Senkre&chte Trennlinie"), f);
    chkLine->setObjectName(QStringLiteral("chkLine"));
    chkLine->setGeometry(8, 518, 300, 24);
    // Below the page: a row for the printing's progress and its cancel command
    // (shown while printing) or the count of printed pages, and the command row
    // with the print commands at the left and the way back at the right.
    auto* status = new QHBoxLayout;
    status->setContentsMargins(8, 0, 8, 0);
    status->setSpacing(6);
    layout->addLayout(status);
    lblDataTransfer = new QLabel(f3dPrint);
    lblDataTransfer->setObjectName(QStringLiteral("lblDataTransfer"));
    lblDataTransfer->hide();
    status->addWidget(lblDataTransfer);
    picStatus = new PictureBox(f3dPrint);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    picStatus->setFixedHeight(16);
    picStatus->hide();
    status->addWidget(picStatus, 1);
    cmdCancelPrint = new QPushButton(QStringLiteral("Drucken &abbrechen"), f3dPrint);
    cmdCancelPrint->setObjectName(QStringLiteral("cmdCancelPrint"));
    cmdCancelPrint->hide();
    status->addWidget(cmdCancelPrint);
    auto* commands = new QHBoxLayout;
    commands->setContentsMargins(8, 0, 8, 0);
    commands->setSpacing(6);
    layout->addLayout(commands);
    cmdPrintCrossword = new QPushButton(QString::fromUtf8("&Rätsel drucken"), f3dPrint);
    cmdPrintCrossword->setObjectName(QStringLiteral("cmdPrintCrossword"));
    cmdPrintQuestions = new QPushButton(QStringLiteral("Fragen &drucken"), f3dPrint);
    cmdPrintQuestions->setObjectName(QStringLiteral("cmdPrintQuestions"));
    cmdBack = new QPushButton(QString::fromUtf8("&Zurück zum Rätsel"), f3dPrint);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    for (QPushButton* b : {cmdPrintCrossword, cmdPrintQuestions, cmdBack}) b->setMinimumHeight(28);
    commands->addWidget(cmdPrintCrossword);
    commands->addWidget(cmdPrintQuestions);
    commands->addStretch(1);
    commands->addWidget(cmdBack);

    connect(cmdPrintCrossword, &QPushButton::clicked, this, [this] { cmdPrintCrossword_Click(); });
    connect(cmdPrintQuestions, &QPushButton::clicked, this, [this] { cmdPrintQuestions_Click(); });
    connect(cmdCancelPrint, &QPushButton::clicked, this, [this] { cmdCancelPrint_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(chkMaximum, &QCheckBox::toggled, this, [this] { chkMaximum_Click(); });
    connect(optPortrait, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optPortrait_Click();
    });
    connect(optLandscape, &QRadioButton::toggled, this, [this](bool on) {
        if (on) optLandscape_Click();
    });
    // The number boxes select their text on focus and step with the keys; leaving
    // one limits its number (the value on error for a text that is no number); the
    // size and margin boxes then fit the field to the page again.
    struct Limits {
        QLineEdit* box;
        float lo, hi, small, large, onError;
        bool limitSize;
    };
    const Limits limits[] = {{txtWidth, 0, 100, 0.5f, 5, 20, true},     {txtHeight, 0, 100, 0.5f, 5, 20, true},
                             {txtBrdLeft, 0, 20, 0.1f, 1, 3, true},     {txtBrdRight, 0, 20, 0.1f, 1, 2, true},
                             {txtBrdUp, 0, 20, 0.1f, 1, 2, true},       {txtBrdDown, 0, 20, 0.1f, 1, 2, true},
                             {txtCols, 1, 4, 1, 1, 1, false},           {txtRowDist, -5, 5, 0.1f, 1, 0, false},
                             {txtFieldSizeX, 5, 200, 1, 10, 25, false}, {txtFieldSizeY, 5, 200, 1, 10, 25, false}};
    for (const Limits& l : limits) {
        l.box->installEventFilter(this);
        OnKeyDown(l.box, [l](int16_t& code, int16_t shift) {
            SpinNumKey(*l.box, code, shift, l.lo, l.hi, l.small, l.large, l.onError);
        });
        connect(l.box, &QLineEdit::editingFinished, this, [this, l] {
            ClampTextBox(*l.box, l.lo, l.hi, l.onError);
            if (l.limitSize && !PrefsBusy) LimitPrintSize();
        });
    }
    txtFontSize->installEventFilter(this);
    OnKeyDown(txtFontSize,
              [this](int16_t& code, int16_t shift) { SpinSizeKey(*txtFontSize, code, shift, 6, 80, 1, 3, 12); });
    // The font size becomes the largest listed size not above the typed one.
    connect(txtFontSize, &QLineEdit::editingFinished, this, [this] {
        static const QRegularExpression number(QStringLiteral("^\\s*[-+]?\\s*(\\d|\\.\\d)"));
        if (!number.match(txtFontSize->text()).hasMatch()) {
            txtFontSize->setText(QStringLiteral("12"));
            return;
        }
        float size = float(LeadingNumber(txtFontSize->text()));
        txtFontSize->setText(QString::number(gFontSizes[size_t(GetFontSizeIndex(size))]));
    });
    WheelOnlyWhenFocused(scroll);
}

PuzzlePrintPanel frmCrossword::PanelValues() const {
    PuzzlePrintPanel p;
    p.Content = cboContent->currentIndex();
    p.Blacks = cboBlacks->currentIndex();
    p.NumFields = cboNumFields->currentIndex();
    p.SearchLetters = cboSearchLetters->currentIndex();
    p.SearchMarks = cboSearchMarks->currentIndex();
    p.SearchText = cboSearchText->currentIndex();
    p.HatchLines = cboHatchLines->currentIndex();
    p.Maximum = chkMaximum->isChecked();
    p.Landscape = optLandscape->isChecked();
    p.Line = chkLine->isChecked();
    p.SizeLocked = txtWidth->isReadOnly();
    p.Width = txtWidth->text();
    p.Height = txtHeight->text();
    p.BorderSolid = cboBorderSolid->currentText();
    p.BorderSoft = cboBorderSoft->currentText();
    p.Hatch = cboHatch->currentText();
    p.FontSize = txtFontSize->text();
    p.Cols = txtCols->text();
    p.RowDist = txtRowDist->text();
    p.BrdLeft = txtBrdLeft->text();
    p.BrdRight = txtBrdRight->text();
    p.BrdUp = txtBrdUp->text();
    p.BrdDown = txtBrdDown->text();
    p.PageW = PageW;
    p.PageH = PageH;
    return p;
}

void frmCrossword::SetPanelValues(const PuzzlePrintPanel& p) {
    cboContent->setCurrentIndex(p.Content);
    cboBlacks->setCurrentIndex(p.Blacks);
    cboNumFields->setCurrentIndex(p.NumFields);
    cboSearchLetters->setCurrentIndex(p.SearchLetters);
    cboSearchMarks->setCurrentIndex(p.SearchMarks);
    cboSearchText->setCurrentIndex(p.SearchText);
    cboHatchLines->setCurrentIndex(p.HatchLines);
    chkMaximum->setChecked(p.Maximum);
    (p.Landscape ? optLandscape : optPortrait)->setChecked(true);
    chkLine->setChecked(p.Line);
    txtWidth->setText(p.Width);
    txtHeight->setText(p.Height);
    txtWidth->setReadOnly(p.SizeLocked);
    txtHeight->setReadOnly(p.SizeLocked);
    cboBorderSolid->setEditText(p.BorderSolid);
    cboBorderSoft->setEditText(p.BorderSoft);
    cboHatch->setEditText(p.Hatch);
    txtFontSize->setText(p.FontSize);
    txtCols->setText(p.Cols);
    txtRowDist->setText(p.RowDist);
    txtBrdLeft->setText(p.BrdLeft);
    txtBrdRight->setText(p.BrdRight);
    txtBrdUp->setText(p.BrdUp);
    txtBrdDown->setText(p.BrdDown);
    PageW = p.PageW;
    PageH = p.PageH;
}

void frmCrossword::LimitPrintSize() {
    PrefsBusy = true;
    PuzzlePrintPanel p = PanelValues();
    ::LimitPrintSize(p);
    SetPanelValues(p);
    PrefsBusy = false;
}

void frmCrossword::PGetPrefs() {
    const QString text = PrintPrefsText(PanelValues());
    file_.Opts().SetStr(Opt_CrossPrintPrefs, text);
    LastPrintPrefs = text;
}

void frmCrossword::PSetPrefs() {
    QString text = file_.Opts().Str(Opt_CrossPrintPrefs);
    if (text.isEmpty()) text = LastPrintPrefs;
    if (text.isEmpty()) return;
    PrefsBusy = true;
    PuzzlePrintPanel p = PanelValues();
    const bool ok = ApplyPrintPrefs(text, p);
    SetPanelValues(p);
    PrefsBusy = false;
    if (!ok) ReportError(2, 6, QStringLiteral("frmCrossword.PSetPrefs"), QString());
}

namespace {
constexpr int32_t Opt_CrossPrintMaximum = 81045, Opt_CrossPrintPortrait = 81046, Opt_CrossPrintLandscape = 81047,
                  Opt_CrossPrintLine = 81048;
constexpr int32_t Opt_CrossPrintContent = 82025;  // to 82032: the lists and the columns
constexpr int32_t Opt_CrossPrintWidth = 84001;    // to 84008: the number boxes
constexpr int32_t Opt_CrossPrintBorderSolid = 85005, Opt_CrossPrintBorderSoft = 85006, Opt_CrossPrintHatch = 85007;

QComboBox* const* ListOf(const frmCrossword& w, int i) {
    static QComboBox* const none = nullptr;
    switch (i) {
        case 0: return &w.cboContent;
        case 1: return &w.cboBlacks;
        case 2: return &w.cboNumFields;
        case 3: return &w.cboSearchLetters;
        case 4: return &w.cboSearchMarks;
        case 5: return &w.cboHatchLines;
        case 7: return &w.cboSearchText;
        default: return &none;
    }
}

QString SngBox(float v) { return v >= 0 ? QLatin1Char(' ') + SngToText(v) : SngToText(v); }
}  // namespace

// The window options of the panel; a stored list index the list lacks leaves it.
void frmCrossword::LoadPrintOptions() {
    PrefsBusy = true;
    chkMaximum->setChecked(session_.Opts.Bool(Opt_CrossPrintMaximum));
    if (session_.Opts.Bool(Opt_CrossPrintLandscape)) optLandscape->setChecked(true);
    else if (session_.Opts.Bool(Opt_CrossPrintPortrait)) optPortrait->setChecked(true);
    chkLine->setChecked(session_.Opts.Bool(Opt_CrossPrintLine));
    for (int i = 0; i < 8; ++i) {
        const int16_t v = session_.Opts.Int(Opt_CrossPrintContent + i);
        if (i == 6) {
            txtCols->setText(NumberBoxText(v));
            continue;
        }
        QComboBox* c = *ListOf(*this, i);
        if (c && v >= 0 && v < c->count()) c->setCurrentIndex(v);
    }
    QLineEdit* boxes[8] = {txtWidth, txtHeight, txtFontSize, txtRowDist, txtBrdLeft, txtBrdRight, txtBrdUp, txtBrdDown};
    for (int i = 0; i < 8; ++i) {
        const float v = session_.Opts.Sng(Opt_CrossPrintWidth + i);
        boxes[i]->setText(i == 2 ? SngToText(v) : SngBox(v));
    }
    cboBorderSolid->setEditText(session_.Opts.Str(Opt_CrossPrintBorderSolid));
    cboBorderSoft->setEditText(session_.Opts.Str(Opt_CrossPrintBorderSoft));
    cboHatch->setEditText(session_.Opts.Str(Opt_CrossPrintHatch));
    PrefsBusy = false;
}

void frmCrossword::SavePrintOptions() {
    session_.Opts.SetBool(Opt_CrossPrintMaximum, chkMaximum->isChecked());
    session_.Opts.SetBool(Opt_CrossPrintPortrait, optPortrait->isChecked());
    session_.Opts.SetBool(Opt_CrossPrintLandscape, optLandscape->isChecked());
    session_.Opts.SetBool(Opt_CrossPrintLine, chkLine->isChecked());
    for (int i = 0; i < 8; ++i) {
        if (i == 6) {
            session_.Opts.SetInt(Opt_CrossPrintContent + i,
                                 int16_t(std::clamp(LeadingNumber(txtCols->text()), 1.0, 4.0)));
            continue;
        }
        session_.Opts.SetInt(Opt_CrossPrintContent + i, int16_t((*ListOf(*this, i))->currentIndex()));
    }
    const QLineEdit* boxes[8] = {txtWidth,   txtHeight,   txtFontSize, txtRowDist,
                                 txtBrdLeft, txtBrdRight, txtBrdUp,    txtBrdDown};
    for (int i = 0; i < 8; ++i) session_.Opts.SetSng(Opt_CrossPrintWidth + i, float(LeadingNumber(boxes[i]->text())));
    session_.Opts.SetStr(Opt_CrossPrintBorderSolid, cboBorderSolid->currentText());
    session_.Opts.SetStr(Opt_CrossPrintBorderSoft, cboBorderSoft->currentText());
    session_.Opts.SetStr(Opt_CrossPrintHatch, cboHatch->currentText());
}

void frmCrossword::chkMaximum_Click() {
    if (!PrefsBusy) LimitPrintSize();
}
void frmCrossword::optPortrait_Click() {
    if (!PrefsBusy) LimitPrintSize();
}
void frmCrossword::optLandscape_Click() {
    if (!PrefsBusy) LimitPrintSize();
}

void frmCrossword::cmdPrint_Click() { cmdPrint2_Click(); }

void frmCrossword::cmdPrint2_Click() {
    if (!f3dPrint || !State) return;
    // The page from the printer, the larger side as its height.
    const QRectF page = printer_().pageLayout().fullRect(QPageLayout::Point);
    const int32_t a = int32_t(page.width() * kTwipsPerPoint), b = int32_t(page.height() * kTwipsPerPoint);
    PageW = std::min(a, b);
    PageH = std::max(a, b);
    NumberCells = ListNumberCells(S());
    LimitPrintSize();
    const bool search = IsSearch();
    for (QWidget* w :
         {static_cast<QWidget*>(cboContent), static_cast<QWidget*>(cboBlacks), static_cast<QWidget*>(cboNumFields)})
        w->setVisible(!search);
    for (QWidget* w : {static_cast<QWidget*>(cboSearchLetters), static_cast<QWidget*>(cboSearchMarks),
                       static_cast<QWidget*>(cboSearchText)})
        w->setVisible(search);
    // The labels of the type's lists go with them.
    for (QLabel* l : f3dPrint->findChildren<QLabel*>())
        if (qobject_cast<QComboBox*>(l->buddy())) l->setVisible(l->buddy()->isVisibleTo(f3dPrint));
    PSetPrefs();
    lblDataTransfer->hide();
    f3dPrint->setGeometry(0, 0, width(), height());
    f3dPrint->show();
    f3dPrint->raise();
    cmdPrintCrossword->setFocus();
}

void frmCrossword::cmdBack_Click() {
    f3dPrint->hide();
    SaveUser(user_, &session_);
}

void frmCrossword::cmdCancelPrint_Click() { PrintCancel = true; }

// Word search: layer 3 shows the marks chosen for printing (0 none, 1 the right
// ones, 2 all entered, 3 the solution); -1 restores the learner's marks.
void frmCrossword::SetPrintMarks(int how) {
    PuzzleState& s = S();
    for (int y = s.FieldY0; y <= s.FieldY0 + s.FieldH1; ++y)
        for (int x = s.RowFirst[0][size_t(y)]; x <= s.RowLast[0][size_t(y)]; ++x) s.Cell(3, y, x) = 0;
    for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        const bool marked = w.MarkX != 0 && w.MarkY != 0;
        const bool right = marked && w.MarkX == w.StartX && w.MarkY == w.StartY && w.MarkStepX == w.StepX &&
                           w.MarkStepY == w.StepY && w.MarkLength == w.Length;
        if (how == 3) MarkWordLinks(s, w.StartX, w.StartY, w.StepX, w.StepY, w.Length);
        else if ((how == 1 && right) || ((how == 2 || how < 0) && marked))
            MarkWordLinks(s, w.MarkX, w.MarkY, w.MarkStepX, w.MarkStepY, w.MarkLength);
    }
}

GridPrintResult frmCrossword::PrintGridOn(QPrinter& printer) {
    PrintCancel = false;
    cmdCancelPrint->show();
    cmdCancelPrint->raise();
    cmdPrintCrossword->setEnabled(false);
    cmdPrintQuestions->setEnabled(false);
    cmdBack->setEnabled(false);
    float zero = 0;
    DrawPercentBar(picStatus, zero, true);
    picStatus->show();
    const bool search = IsSearch();
    if (search) SetPrintMarks(cboSearchMarks->currentIndex());
    GridPrintHooks hooks;
    hooks.Step = [this](float percent) {
        DrawPercentBar(picStatus, percent, true);
        QApplication::processEvents();
        return PrintCancel;
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const GridPrintResult result = PrintGrid(S(), search, PanelValues(), NumberCells, printer, Prn, hooks, styles_);
    QApplication::restoreOverrideCursor();
    if (search) SetPrintMarks(-1);
    picStatus->hide();
    cmdCancelPrint->hide();
    cmdPrintCrossword->setEnabled(true);
    cmdPrintQuestions->setEnabled(true);
    cmdBack->setEnabled(true);
    if (result == GridPrintResult::Failed) MsgBox(LocText(QStringLiteral("Fehler beim Drucken")), vbOKOnly);
    return result;
}

void frmCrossword::cmdPrintCrossword_Click() {
    lblDataTransfer->hide();
    PGetPrefs();
    // The preview shows the page drawn by the same code that prints it.
    QPrintPreviewDialog preview(&printer_(), this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    FitPrintPreview(preview, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* printer) { PrintGridOn(*printer); });
    ExecActive(preview);
}
