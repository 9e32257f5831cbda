#include "lesson/frmSys.h"

#include "core/hooks/ChildWindows.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/FormTracking.h"
#include "core/window/HelpTopics.h"
#include "core/window/InputKeys.h"
#include "core/window/ShortInfo.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "lesson/SysChart.h"
#include "lesson/SysDiagram.h"
#include "lesson/SysEdit.h"
#include "lesson/SysEditorOpen.h"
#include "lesson/SysSim.h"
#include "media/Sound.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "render/draw/DrawTarget.h"
#include "training/services/Lesson.h"
#include "users/UserFile.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int32_t kRed = 0x0000FF;

// Font of the labels and delays of the diagram.
FontSpec DiagramFont(double size) { return FontSpec{QStringLiteral("Arial"), 0, size}; }

double Width(PictureBox* pic, const FontSpec& font, const QString& text) {
    return TextWidth(font, text, TextDevice{&pic->Image(), 0});
}
double Height(PictureBox* pic, const FontSpec& font) { return TextHeight(font, TextDevice{&pic->Image(), 0}); }

QString KindText(int kind, const char* learn, const char* tutor) {
    return LocText(QString::fromUtf8(kind == 1 ? tutor : learn));
}

}  // namespace

void ShowSysEditor(int kind) {
    if (frmSys::Exists() && frmSys::Default().isVisible()) return;
    frmSys::Default().SetKind(kind);
    if (MainWindow()) MainShowWithCmdGen(&frmSys::Default(), QStringLiteral("frmSys"));
    else ShowFormTracked(&frmSys::Default(), 1);
}

frmSys& frmSys::Default() {
    return DefaultWindow<frmSys>();
}

bool frmSys::Exists() { return WindowExists<frmSys>(); }

frmSys::~frmSys() {
    ForgetWindow(this);
}

int frmSys::Kind() const { return mKind; }

void frmSys::SetKind(int kind) {
    mKind = kind == 1 ? 1 : 0;
    setProperty(kSysEditKindProperty, mKind);
}

int32_t frmSys::RowCount() const { return lstSys->count(); }

frmSys::frmSys(SysEditState& edit, SysChartState& chart, Session& session, Lesson& lesson, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint),
      Edit(edit), Chart(chart), Systems(session.Systems), Unit(lesson), Sess(session), User(session.User),
      UserOpts(session.Opts) {
    setObjectName(QStringLiteral("frmSys"));
    setProperty(kSysEditKindProperty, mKind);
    // 11910 by 8520 twips.
    setFixedSize(794, 568);
    auto label = [this](const char* name, const QString& text, int x, int y, int w, int h) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(x, y, w, h);
        return l;
    };
    auto button = [this](const char* name, const QString& text, int x, int y, int w) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, 25);
        return b;
    };
    // Left column, 4215 twips wide.
    lblSysList = label("lblSysList", QStringLiteral("&Verfügbare Lernsysteme:"), 8, 8, 265, 17);
    lstSys = new QListWidget(this);
    lstSys->setObjectName(QStringLiteral("lstSys"));
    lstSys->setGeometry(8, 26, 265, 120);
    lblSysList->setBuddy(lstSys);
    lblName = label("lblName", QStringLiteral("&Name:"), 8, 154, 265, 17);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setGeometry(8, 171, 265, 22);
    lblName->setBuddy(txtName);
    lblInfoCapt = label("lblInfoCapt", QStringLiteral("&Info:"), 8, 199, 265, 17);
    txtInfo = new QPlainTextEdit(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setGeometry(8, 216, 265, 48);
    txtInfo->setToolTip(QStringLiteral("In diesem Feld können Sie eine genauere Beschreibung zu dem System eingeben."));
    lblInfoCapt->setBuddy(txtInfo);
    lblCurBox = label("lblCurBox", QStringLiteral("Anzahl der Abfrage-&Flächen:"), 8, 275, 190, 17);
    txtnBox = new QLineEdit(this);
    txtnBox->setObjectName(QStringLiteral("txtnBox"));
    txtnBox->setGeometry(200, 272, 40, 22);
    lblCurBox->setBuddy(txtnBox);
    updNBoxUp = new QToolButton(this);
    updNBoxUp->setObjectName(QStringLiteral("updNBoxUp"));
    updNBoxUp->setArrowType(Qt::UpArrow);
    updNBoxUp->setGeometry(241, 272, 17, 11);
    updNBoxDown = new QToolButton(this);
    updNBoxDown->setObjectName(QStringLiteral("updNBoxDown"));
    updNBoxDown->setArrowType(Qt::DownArrow);
    updNBoxDown->setGeometry(241, 283, 17, 11);
    cmdAdd = button("cmdAdd", QStringLiteral("&Hinzufügen"), 8, 304, 85);
    cmdDelete = button("cmdDelete", QStringLiteral("&Löschen"), 98, 304, 85);
    cmdPrefs = button("cmdPrefs", QStringLiteral("&Zurücksetzen"), 188, 304, 85);
    lblInfo = label("lblInfo", QString(), 8, 338, 265, 166);
    lblInfo->setWordWrap(true);
    lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLearnSys = label("lblLearnSys", QString(), 8, 508, 265, 17);
    // The hint and the tutor label are long: they take the smaller dialog size.
    for (QLabel* small : {lblInfo, lblLearnSys}) {
        QFont f = small->font();
        f.setPointSizeF(8);
        small->setFont(f);
    }
    cboLearnSys = new QComboBox(this);
    cboLearnSys->setObjectName(QStringLiteral("cboLearnSys"));
    cboLearnSys->setGeometry(8, 526, 265, 22);

    // Right: the chart (6825 by 3255 twips) above the diagram (6825 by 4455 twips).
    picBox = new PictureBox(this);
    picBox->setObjectName(QStringLiteral("picBox"));
    picBox->SetScaleMode(vbPixels);
    picBox->setGeometry(290, 8, 455, 217);
    SetShowFont(picBox, DiagramFont(8));
    picBoxSum = new PictureBox(this);
    picBoxSum->setObjectName(QStringLiteral("picBoxSum"));
    picBoxSum->SetScaleMode(vbPixels);
    picBoxSum->setGeometry(290, 229, 455, 297);
    picBoxSum->setMouseTracking(true);
    for (int i = 0; i < 2; ++i) {
        txtDelay[i] = new QLineEdit(picBoxSum);
        txtDelay[i]->setObjectName(QStringLiteral("txtDelay%1").arg(i));
        txtDelay[i]->setFrame(false);
        txtDelay[i]->setAlignment(Qt::AlignCenter);
    }
    cmdTakeOver = button("cmdTakeOver", QStringLiteral("&Änderungen übernehmen"), 290, 534, 170);
    cmdTakeOver->hide();
    cmdCancel = button("cmdCancel", QStringLiteral("&Abbrechen"), 570, 534, 85);
    cmdOK = button("cmdOK", QStringLiteral("&OK"), 660, 534, 85);
    cmdOK->setDefault(true);
    imgHint = new QLabel(this);
    imgHint->setObjectName(QStringLiteral("imgHint"));

    connect(lstSys, &QListWidget::currentRowChanged, this, [this] { lstSys_Click(); });
    OnKeyDown(lstSys, [this](int16_t& key, int16_t) {
        if (key != vbKeyUp && key != vbKeyDown) return;
        const int16_t row = SysListStepRow(Systems, Kind(), int16_t(lstSys->currentRow()), key == vbKeyUp ? -1 : 1);
        key = 0;
        if (row != lstSys->currentRow()) lstSys->setCurrentRow(row);
    });
    // A typed name or description is stored at once: the spin buttons and the
    // delay fields redraw the whole system (ShowSys) without leaving the box first.
    connect(txtName, &QLineEdit::textChanged, this, [this] {
        if (!mUpdating) txtName_Validate();
        MarkSysChanged();
    });
    connect(txtName, &QLineEdit::editingFinished, this, &frmSys::txtName_Validate);
    connect(txtInfo, &QPlainTextEdit::textChanged, this, [this] {
        if (!mUpdating) txtInfo_Validate();
        MarkSysChanged();
    });
    connect(txtnBox, &QLineEdit::textChanged, this, &frmSys::txtnBox_Change);
    connect(txtnBox, &QLineEdit::editingFinished, this, &frmSys::txtnBox_Validate);
    OnKeyDown(txtnBox, [this](int16_t& key, int16_t shift) { SpinNumKey(*txtnBox, key, shift, 1, 16, 1, 2, 3); });
    connect(updNBoxUp, &QToolButton::clicked, this, &frmSys::updNBox_UpClick);
    connect(updNBoxDown, &QToolButton::clicked, this, &frmSys::updNBox_DownClick);
    for (int i = 0; i < 2; ++i) {
        connect(txtDelay[i], &QLineEdit::textChanged, this, [this, i] { txtDelay_Change(i); });
        connect(txtDelay[i], &QLineEdit::editingFinished, this, [this, i] { txtDelay_Validate(i); });
        OnKeyDown(txtDelay[i], [this, i](int16_t& key, int16_t shift) { txtDelay_KeyDown(i, key, shift); });
        txtDelay[i]->installEventFilter(this);
    }
    connect(cboLearnSys, &QComboBox::currentIndexChanged, this, [this] { cboLearnSys_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmSys::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmSys::cmdDelete_Click);
    connect(cmdPrefs, &QPushButton::clicked, this, &frmSys::cmdPrefs_Click);
    connect(cmdTakeOver, &QPushButton::clicked, this, &frmSys::cmdTakeOver_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSys::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSys::cmdCancel_Click);
    for (QWidget* w : {static_cast<QWidget*>(picBoxSum), static_cast<QWidget*>(imgHint), static_cast<QWidget*>(txtName),
                       static_cast<QWidget*>(txtInfo), static_cast<QWidget*>(txtnBox)})
        w->installEventFilter(this);
    Form_Load();
}

void frmSys::Form_Load() {
    LocForm(this);
    CenterOnMain(this);
    ApplyColors(this);
    picBoxSum->SetBackColor(MapSysColor(kSysWindow, false));
    picBox->SetBackColor(MapSysColor(kSysWindow, false));
}

void frmSys::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void frmSys::Form_Activate() {
    if (gSkipActivate) return;
    const int kind = Kind();
    Edit.ListDirty = true;
    if (MainWindow()) CenterOnMain(this);
    PlaceHintImg(this, imgHint);
    setWindowTitle(KindText(kind, "Lernsysteme bearbeiten", "Tutorsysteme bearbeiten"));
    lblSysList->setText(KindText(kind, "&Verfügbare Lernsysteme:", "&Verfügbare Tutorsysteme:"));
    ShowSimTip(kind, picBox, 25, 24);
    const QString a =
        KindText(kind,
                 "Die Pfeile und Zahlen über den Flächen geben an, auf welche Fläche eine richtig beantwortete Vokabel "
                 "springt und nach wie vielen Abfragen sie wiederholt wird.",
                 "Die Pfeile und Zahlen über den Flächen geben an, auf welche Fläche eine richtig beantwortete Vokabel "
                 "springt und nach wie vielen Tutoriumslektionen sie wiederholt wird.");
    const QString b =
        LocText(QStringLiteral("Die Pfeile und Zahlen unter den Flächen gelten für falsch beantwortete Vokabeln."));
    const QString c = LocText(QStringLiteral(
        "Klicken Sie auf eine Fläche, um die Wiederholungs-Werte per Tastatur zu verändern (Navigation mit "
        "Strg + Pfeiltasten); die Pfeile können Sie mit der Maus zu verschiedenen Flächen ziehen."));
    lblInfo->setText(a + " " + b + "\r\n\r\n" + c);
    lblLearnSys->setVisible(kind == 1);
    cboLearnSys->setVisible(kind == 1);
    // Without the tutor lesson system the hint takes the whole column.
    lblInfo->setFixedHeight(kind == 1 ? 166 : 220);
    repaint();
    FillSysList();
    SetMouseNormal();
    SetDlgHelpTopic(this);
}

void frmSys::FillSysList() {
    const int kind = Kind();
    mUpdating = true;
    lstSys->clear();
    lstSys->addItems(SysListRows(Systems, kind));
    if (kind == 1) {
        cboLearnSys->clear();
        cboLearnSys->addItems(SysListRows(Systems, 0));
    }
    mEditRow = -1;
    Edit.EditNo[kind] = 0;
    EditSys = SysRec{};
    cmdTakeOver->hide();
    mUpdating = false;
    if (RowCount() > 0) {
        lstSys->setCurrentRow(-1);
        lstSys->setCurrentRow(0);
    }
}

void frmSys::lstSys_Click() {
    if (mUpdating) return;
    const int kind = Kind();
    int16_t row = int16_t(lstSys->currentRow());
    if (row < 0) return;
    if (IsSysListSep(kind, row)) {
        const int16_t next = SysListClickRow(Systems, kind, row);
        mUpdating = true;
        lstSys->setCurrentRow(next);
        mUpdating = false;
        row = next;
    }
    AskTakeOver();
    cmdTakeOver->hide();
    const int32_t no = SysListToNo(kind, row);
    if (no < 1 || no > Systems.Count[kind] || size_t(no) >= Systems.Rows[kind].size()) return;
    mEditRow = row;
    Edit.EditNo[kind] = no;
    EditSys = Systems.Rows[kind][size_t(no)];
    NormalizeSys(EditSys, kind);
    mCurBox = std::clamp<int32_t>(mCurBox, 1, EditSys.BoxCount);
    cmdDelete->setEnabled(row > Systems.BuiltinCount[kind] + 2 && row < RowCount());
    ShowSys(true, true, false, true);
}

void frmSys::ShowSys(bool fill, bool chart, bool counts, bool diagram) {
    const int kind = Kind();
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    SysRec& s = EditSys;
    const int32_t n = std::clamp<int32_t>(s.BoxCount, 1, kSysMaxBoxes);
    if (fill) {
        txtName->setText(LocBuiltinName(s.Name, 1));
        txtName->setCursorPosition(0);
        txtInfo->setPlainText(s.Info);
        txtnBox->setText(LongToText(n));
        mCurBox = std::clamp<int32_t>(mCurBox, 1, n);
        const bool rightLocked = s.RightTarget[mCurBox] > n;
        const bool wrongLocked = s.WrongTarget[mCurBox] > n;
        txtDelay[0]->setReadOnly(rightLocked);
        txtDelay[0]->setText(rightLocked ? QStringLiteral("---") : FormatDelay(kind, s.RightDelay[mCurBox]));
        txtDelay[1]->setReadOnly(wrongLocked);
        txtDelay[1]->setText(wrongLocked ? QStringLiteral("---") : FormatDelay(kind, s.WrongDelay[mCurBox]));
        if (kind == 1) {
            SetComboIndex(cboLearnSys,
                          std::clamp<int32_t>(SysNoToList(0, s.LessonSys[mCurBox]), -1, cboLearnSys->count() - 1));
            lblLearnSys->setText(FormatMsg(LocText(QStringLiteral("Fläche ~1: Lernsystem für die Tutoriumslektion:")),
                                           {LongToText(mCurBox)}));
        }
    }
    if (chart || counts) {
        // The chart draws the editor's working copy.
        const SysSimResult sim = SimulateSys(s, kind, 25, 24);
        const bool showNums = UserOpts.Bool(Opt_BoxShowNums), showSim = UserOpts.Bool(Opt_SysChangeShow);
        UserOpts.SetBool(Opt_BoxShowNums, true);
        UserOpts.SetBool(Opt_SysChangeShow, false);
        if (chart) DrawSysChart(Chart, s, kind, picBox, false);
        for (int32_t b = 1; b <= n; ++b) {
            const int32_t cards = int32_t(std::floor(sim.boxAvg[size_t(b)] + 0.5f));
            if (chart) DrawSysBoxCards(Chart, UserOpts, kind, picBox, b, cards);
            else UpdateSysBoxCards(Chart, UserOpts, s, kind, picBox, b, cards, false);
        }
        UserOpts.SetBool(Opt_BoxShowNums, showNums);
        UserOpts.SetBool(Opt_SysChangeShow, showSim);
    }
    if (diagram) DrawBoxDiagram(false);
    if (fill || diagram) PlaceDelayFields();
    mUpdating = wasUpdating;
}

void frmSys::PlaceDelayFields() {
    const int32_t n = std::clamp<int32_t>(EditSys.BoxCount, 1, kSysMaxBoxes);
    const BoxDiagramLayout l = CalcBoxDiagram(picBoxSum->width(), picBoxSum->height(), n);
    const double size = n > 9 ? 8 : 9;
    const int32_t lh = int32_t(std::ceil(Height(picBoxSum, DiagramFont(size))));
    const int32_t sp = CLng(0.2 * lh);
    const int32_t w = std::max(l.BoxW, 24), h = lh + 2;
    const int32_t x = l.BoxLeft(mCurBox) + l.BoxW / 2 - w / 2;
    const int32_t top = l.BoxTop();
    txtDelay[0]->setGeometry(x, top - sp - h, w, h);
    txtDelay[1]->setGeometry(x, top + l.BoxH + sp, w, h);
    for (QLineEdit* box : txtDelay) {
        QFont f = box->font();
        f.setFamily(QStringLiteral("Liberation Sans"));
        f.setPointSizeF(size);
        box->setFont(f);
        box->raise();
    }
}

void frmSys::DrawBoxDiagram(bool dragging) {
    const int kind = Kind();
    const SysRec& s = EditSys;
    const int32_t n = std::clamp<int32_t>(s.BoxCount, 1, kSysMaxBoxes);
    const BoxDiagramLayout l = CalcBoxDiagram(picBoxSum->width(), picBoxSum->height(), n);
    picBoxSum->Cls();
    DrawTarget t(*picBoxSum);
    const FontSpec labelFont = DiagramFont(n > 9 ? 12 : 18);
    const FontSpec delayFont = DiagramFont(n > 9 ? 8 : 9);
    const int32_t top = l.BoxTop(), bottom = top + l.BoxH;
    for (int32_t k = 0; k <= n + 1; ++k) {
        const ColorSlot slot = k == mCurBox ? clrBoxTop1 : (k >= 1 && k <= n ? clrBoxLeft1 : clrBoxFront1);
        t.FillBox(l.BoxLeft(k), top, l.BoxLeft(k) + l.BoxW - 1, bottom - 1, SchemeColors()[slot]);
        QString label = LongToText(k);
        if (k == 0 || k == n + 1) {
            label = LocText(k == 0 ? QStringLiteral("Vorrat") : QStringLiteral("Gelernt"));
            if (Width(picBoxSum, labelFont, label) > 0.9 * l.BoxW)
                label = LocText(k == 0 ? QStringLiteral("V") : QStringLiteral("G"));
        }
        t.Text(labelFont, label, l.BoxLeft(k) + (l.BoxW - Width(picBoxSum, labelFont, label)) / 2.0,
               top + (l.BoxH - Height(picBoxSum, labelFont)) / 2.0, 0xFFFFFF);
    }
    const int32_t textColour = SchemeColors()[clrSysTextNormal];
    const double lh = Height(picBoxSum, delayFont);
    const int32_t sp = CLng(0.2 * lh);
    for (int32_t k = 1; k <= n; ++k) {
        const QString right = s.RightTarget[k] > n ? QStringLiteral("---") : FormatDelay(kind, s.RightDelay[k]);
        const QString wrong = s.WrongTarget[k] > n ? QStringLiteral("---") : FormatDelay(kind, s.WrongDelay[k]);
        const double centre = l.BoxLeft(k) + l.BoxW / 2.0;
        t.Text(delayFont, right, centre - Width(picBoxSum, delayFont, right) / 2, top - sp - lh, textColour);
        t.Text(delayFont, wrong, centre - Width(picBoxSum, delayFont, wrong) / 2, bottom + sp, textColour);
    }
    const double yUp = top - 2 * sp - lh, yLow = bottom + 2 * sp + lh;
    auto arrow = [&](double x1, double y, double x2, double slope, int32_t colour) {
        if (x1 != x2) DrawCurvedArrow(t, x1, y, x2, y, slope, 1, colour);
    };
    auto px = [&](double f, int32_t k) { return double(CLng(f * l.BoxW + k * l.Pitch + l.Mx)); };
    arrow(CLng(0.6 * l.BoxW + l.Mx), yUp, px(0.1, 1), -1, textColour);
    const bool drag = dragging && mDragArrow != 0 && (mDragX != 0 || mDragY != 0);
    for (int32_t k = 1; k <= n; ++k) {
        if (!(drag && k == mCurBox && mDragArrow == 1))
            arrow(px(0.6, k), yUp, px(0.1, s.RightTarget[k]), -1, textColour);
        if (drag && k == mCurBox && mDragArrow == 2) continue;
        const int32_t target = s.WrongTarget[k];
        if (target < k) arrow(px(0.4, k), yLow, px(0.9, target), -1, textColour);
        else if (target > k) arrow(px(0.6, k), yLow, px(0.1, target), 1, textColour);
        else arrow(px(0.7, k), yLow, px(0.3, target), -2.5, textColour);
    }
    if (drag) {
        const int32_t over = l.BoxAt(mDragX);
        if (mDragArrow == 1) {
            const double x1 = px(0.6, mCurBox);
            const bool allowed = over > mCurBox && over <= n + 1;
            if (x1 != mDragX)
                DrawCurvedArrow(t, x1, yUp, mDragX, mDragY, x1 < mDragX ? -1 : 1, 1, allowed ? textColour : kRed);
        } else {
            const double x1 = px(0.5, mCurBox);
            const bool allowed = over >= 1 && over <= n + 1;
            if (x1 != mDragX)
                DrawCurvedArrow(t, x1, yLow, mDragX, mDragY, x1 < mDragX ? 1 : -1, 1, allowed ? textColour : kRed);
        }
    }
    t.Refresh();
}

bool frmSys::IsSysChanged() const {
    const int kind = Kind();
    const int32_t no = Edit.EditNo[kind];
    if (mEditRow == -1 || no < 1 || size_t(no) >= Systems.Rows[kind].size()) return false;
    return ::IsSysChanged(EditSys, Systems.Rows[kind][size_t(no)], kind);
}

void frmSys::MarkSysChanged() {
    if (!mUpdating) cmdTakeOver->show();
}

void frmSys::AskTakeOver() {
    if (!IsSysChanged()) return;
    const QString question = FormatMsg(KindText(Kind(), "Möchten Sie die Änderungen am Lernsystem '~1' übernehmen?",
                                                "Möchten Sie die Änderungen am Tutorsystem '~1' übernehmen?"),
                                       {txtName->text()});
    if (MsgBox(question, vbYesNo + vbQuestion + vbDefaultButton2) == vbYes) cmdTakeOver_Click();
}

void frmSys::cmdTakeOver_Click() {
    const int kind = Kind();
    const int32_t no = Edit.EditNo[kind];
    if (mEditRow == -1 || no < 1 || size_t(no) >= Systems.Rows[kind].size()) return;
    const bool wasUpdating = mUpdating;
    mUpdating = true;
    const SysRec& stored = Systems.Rows[kind][size_t(no)];
    // A built-in name shown translated keeps its stored form, so it stays translatable.
    if (EditSys.Name == LocBuiltinName(stored.Name, 1)) EditSys.Name = stored.Name;
    NormalizeSys(EditSys, kind);
    Systems.Rows[kind][size_t(no)] = EditSys;
    if (QListWidgetItem* item = lstSys->item(mEditRow)) item->setText(LocBuiltinName(EditSys.Name, 1));
    cmdTakeOver->hide();
    mUpdating = wasUpdating;
}

// --- Fields ---

void frmSys::txtName_Validate() { EditSys.Name = txtName->text(); }
void frmSys::txtInfo_Validate() { EditSys.Info = txtInfo->toPlainText(); }

void frmSys::txtnBox_Change() {
    if (mUpdating) return;
    const int32_t v = ValLong(txtnBox->text(), 0);
    if (v < 1 || v > kSysMaxBoxes) return;
    while (EditSys.BoxCount < v) {
        const int32_t before = EditSys.BoxCount;
        AddSysBox(EditSys, Kind());
        if (EditSys.BoxCount == before) break;
    }
    if (v < EditSys.BoxCount) EditSys.BoxCount = v;
    NormalizeSys(EditSys, Kind());
    ShowSys(true, true, false, true);
    MarkSysChanged();
}

void frmSys::txtnBox_Validate() { ClampTextBox(*txtnBox, 1, 16, 3); }

void frmSys::updNBox_UpClick() {
    if (EditSys.BoxCount > 15) return;
    AddSysBox(EditSys, Kind());
    ShowSys(true, true, false, true);
    MarkSysChanged();
}

void frmSys::updNBox_DownClick() {
    if (EditSys.BoxCount < 2) return;
    --EditSys.BoxCount;
    NormalizeSys(EditSys, Kind());
    ShowSys(true, true, false, true);
    MarkSysChanged();
}

void frmSys::txtDelay_Change(int i) {
    if (mUpdating || txtDelay[i]->isReadOnly()) return;
    const int kind = Kind();
    const float v = ValSng(txtDelay[i]->text(), 0);
    if (!(v >= kSysDelayMin[kind] && v <= kSysDelayMax[kind])) return;
    (i == 0 ? EditSys.RightDelay : EditSys.WrongDelay)[size_t(mCurBox)] = v;
    ShowSys(false, false, true, false);
    MarkSysChanged();
}

void frmSys::txtDelay_Validate(int i) {
    if (txtDelay[i]->isReadOnly()) return;
    const int kind = Kind();
    ClampTextBox(*txtDelay[i], kSysDelayMin[kind], kSysDelayMax[kind], kind == 1 ? 3 : 10);
}

void frmSys::txtDelay_KeyDown(int i, int16_t& key, int16_t shift) {
    const int kind = Kind();
    if (shift & vbCtrlMask) {
        const int32_t n = EditSys.BoxCount;
        if ((key == vbKeyLeft && mCurBox > 1) || (key == vbKeyRight && mCurBox < n)) {
            mCurBox += key == vbKeyLeft ? -1 : 1;
            ShowSys(true, false, true, true);
            key = 0;
            return;
        }
        if (key == vbKeyUp || key == vbKeyDown) {
            SetFocusSafe(txtDelay[key == vbKeyUp ? 0 : 1]);
            key = 0;
            return;
        }
        if (key == vbKeyLeft || key == vbKeyRight) {
            key = 0;
            return;
        }
    }
    if (txtDelay[i]->isReadOnly()) return;
    SpinNumKey(*txtDelay[i], key, shift, kSysDelayMin[kind], kSysDelayMax[kind], kind == 1 ? 0.1f : 1.0f,
               kind == 1 ? 1.0f : 10.0f, kind == 1 ? 3.0f : 10.0f);
}

void frmSys::cboLearnSys_Click() {
    if (mUpdating || Kind() != 1) return;
    int16_t row = int16_t(cboLearnSys->currentIndex());
    if (row < 0) return;
    if (IsSysListSep(0, row) && row + 1 < cboLearnSys->count()) {
        mUpdating = true;
        cboLearnSys->setCurrentIndex(row + 1);
        mUpdating = false;
        ++row;
    }
    EditSys.LessonSys[size_t(mCurBox)] = SysListToNo(0, row);
    MarkSysChanged();
}

// --- Diagram mouse ---

void frmSys::picBoxSum_MouseDown(double x, double y) {
    const int32_t n = EditSys.BoxCount;
    const BoxDiagramLayout l = CalcBoxDiagram(picBoxSum->width(), picBoxSum->height(), n);
    const int32_t k = l.BoxAt(x);
    if (k < 0) return;
    if (k == 0 || k == n + 1) {
        Sound(1);
        return;
    }
    mCurBox = k;
    ShowSys(true, false, false, true);
    const double lh = Height(picBoxSum, DiagramFont(n > 9 ? 8 : 9));
    const int32_t sp = CLng(0.2 * lh);
    const int32_t top = l.BoxTop();
    mDragX = mDragY = 0;
    if (y < top - sp - lh) mDragArrow = 1;
    else if (y > top + l.BoxH + sp + lh) mDragArrow = 2;
    else SetFocusSafe(txtDelay[y < top + l.Half ? 0 : 1]);
}

void frmSys::picBoxSum_MouseMove(bool leftButton, double x, double y) {
    if (leftButton && mDragArrow != 0) {
        mDragX = std::round(x);
        mDragY = std::round(y);
        DrawBoxDiagram(true);
    } else {
        mDragX = mDragY = 0;
    }
}

void frmSys::picBoxSum_MouseUp() {
    if (mDragArrow == 0) return;
    const int arrow = mDragArrow;
    mDragArrow = 0;
    if (mDragX == 0) {
        DrawBoxDiagram(false);
        return;
    }
    const int32_t n = EditSys.BoxCount;
    const BoxDiagramLayout l = CalcBoxDiagram(picBoxSum->width(), picBoxSum->height(), n);
    const int32_t k = l.BoxAt(mDragX);
    bool changed = false;
    if (arrow == 1 && k > mCurBox && k <= n + 1) {
        EditSys.RightTarget[size_t(mCurBox)] = int16_t(k);
        changed = true;
    } else if (arrow == 2 && k >= 1 && k <= n + 1) {
        EditSys.WrongTarget[size_t(mCurBox)] = int16_t(k);
        changed = true;
    }
    mDragX = mDragY = 0;
    if (changed) {
        // An arrow that now leads into a query box needs a delay within the bounds.
        NormalizeSys(EditSys, Kind());
        MarkSysChanged();
    } else {
        Sound(1);
    }
    ShowSys(true, false, true, true);
}

// --- Commands ---

void frmSys::cmdAdd_Click() {
    const int kind = Kind();
    ValidateFocused();
    const int32_t no = Systems.Count[kind] + 1;
    GrowSysTable(Systems, no);
    SysRec added = EditSys;
    added.Name = KindText(kind, "Neues Lernsystem", "Neues Tutorsystem");
    NormalizeSys(added, kind);
    Systems.Rows[kind][size_t(no)] = added;
    Systems.Count[kind] = no;
    mUpdating = true;
    lstSys->addItem(added.Name);
    if (IsSysGroupEnd(kind, no)) lstSys->addItem(SysListSepText());
    mUpdating = false;
    lstSys->setCurrentRow(SysNoToList(kind, int16_t(no)));
}

void frmSys::cmdDelete_Click() {
    const int kind = Kind();
    const int16_t row = int16_t(lstSys->currentRow());
    if (!(row > Systems.BuiltinCount[kind] + 2 && row < RowCount())) return;
    const int32_t no = SysListToNo(kind, row);
    if (no < 1 || no > Systems.Count[kind]) return;
    QString question = FormatMsg(KindText(kind, "Sind Sie sicher, dass Sie das Lernsystem '~1' löschen möchten?",
                                          "Sind Sie sicher, dass Sie das Tutorsystem '~1' löschen möchten?"),
                                 {lstSys->item(row)->text()});
    if (kind == 0 && Systems.Count[0] >= 1) {
        // Lesson setups and tutor systems refer to learning systems by number.
        question += "\r\n\r\n" +
                    FormatMsg(LocText(QStringLiteral("Lektionseinstellungen und Tutorsysteme, die dieses Lernsystem "
                                                     "verwenden, verwenden danach das Lernsystem '~1'.")),
                              {LocBuiltinName(Systems.Rows[0][1].Name, 1)});
    }
    if (MsgBox(question, vbYesNoCancel + vbQuestion + vbDefaultButton3, LocText(QStringLiteral("Löschen"))) != vbYes)
        return;
    auto& rows = Systems.Rows[kind];
    for (int32_t i = no; i < Systems.Count[kind]; ++i) rows[size_t(i)] = rows[size_t(i + 1)];
    --Systems.Count[kind];
    if (kind == 0) mDeleted.push_back(no);
    mUpdating = true;
    lstSys->clear();
    lstSys->addItems(SysListRows(Systems, kind));
    mEditRow = -1;
    mUpdating = false;
    int16_t next = int16_t(std::min<int32_t>(row, RowCount() - 1));
    if (IsSysListSep(kind, next)) next = SysListClickRow(Systems, kind, next);
    lstSys->setCurrentRow(-1);
    lstSys->setCurrentRow(next);
}

void frmSys::cmdPrefs_Click() {
    const int kind = Kind();
    const QString text =
        KindText(kind, "Diese Funktion setzt die ersten zehn Lernsysteme auf ihren Grundzustand zurück.",
                 "Diese Funktion setzt die ersten zehn Tutorsysteme auf ihren Grundzustand zurück.") +
        " " + LocText(QStringLiteral("Alle evtl. Änderungen an diesen Systemen gehen dabei verloren.")) + " " +
        LocText(QStringLiteral("Möchten Sie die Funktion wirklich ausführen?"));
    if (MsgBox(text, vbYesNoCancel + vbExclamation + vbDefaultButton3, LocText(QStringLiteral("Warnung"))) != vbYes)
        return;
    const int32_t before = Systems.Count[kind];
    LoadSys(Systems, false, kind);
    // The learner's own systems after the built-in ones stay.
    if (before > Systems.Count[kind]) Systems.Count[kind] = before;
    FillSysList();
}

void frmSys::ValidateFocused() {
    QWidget* focus = focusWidget();
    if (focus == txtName) txtName_Validate();
    else if (focus == txtInfo) txtInfo_Validate();
    else if (focus == txtnBox) txtnBox_Validate();
    else if (focus == txtDelay[0]) txtDelay_Validate(0);
    else if (focus == txtDelay[1]) txtDelay_Validate(1);
}

void frmSys::cmdOK_Click() {
    const int kind = Kind();
    ValidateFocused();
    txtName_Validate();
    txtInfo_Validate();
    AskTakeOver();
    SaveSys(Systems, true, kind);
    if (kind == 0 && !mDeleted.empty()) {
        bool tutorsChanged = false;
        for (int32_t no : mDeleted)
            tutorsChanged = RenumberLearnSysRefs(Systems, Unit.UnitSys[1], User, Unit.Opts(), no) || tutorsChanged;
        if (tutorsChanged) SaveSys(Systems, true, 1);
        if (!User.ShortName.isEmpty()) SaveUser(User, &Sess);
    }
    mDeleted.clear();
    CloseEditor();
}

void frmSys::cmdCancel_Click() {
    ValidateFocused();
    // Everything since the last save is discarded.
    LoadSys(Systems, true, Kind());
    mDeleted.clear();
    CloseEditor();
}

void frmSys::CloseEditor() {
    mUpdating = true;
    lstSys->clear();
    mEditRow = -1;
    mUpdating = false;
    cmdTakeOver->hide();
    HideFormTracked(this);
}

// --- Events ---

void frmSys::closeEvent(QCloseEvent* event) {
    event->ignore();
    cmdCancel_Click();
}

void frmSys::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmSys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picBoxSum) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) picBoxSum_MouseDown(e->position().x(), e->position().y());
        } else if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            picBoxSum_MouseMove(e->buttons() & Qt::LeftButton, e->position().x(), e->position().y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            picBoxSum_MouseUp();
        }
    } else if (watched == imgHint && event->type() == QEvent::MouseButtonPress) {
        gSkipActivate = true;
        ShowShortInfo(false);
    } else if (event->type() == QEvent::FocusIn) {
        // Select the whole text once the click that gave the focus is done.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, [edit] { SelectAllText(edit); });
        else if (watched == txtInfo) QTimer::singleShot(0, txtInfo, [this] { SelectAllText(txtInfo); });
    } else if (event->type() == QEvent::FocusOut && watched == txtInfo) {
        txtInfo_Validate();
    }
    return QWidget::eventFilter(watched, event);
}
