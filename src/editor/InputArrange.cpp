// The arrangement of the input page: the display settings of the left column, the
// placing of the chosen panels in the layout rectangle (in twips, as the page
// geometry computes them), the row counts and heights each panel's grid takes,
// the factor buttons and the resize of the window.
#include "editor/EditInputPage.h"

#include "core/window/ColorScheme.h"

#include "core/window/ColorProps.h"

#include "core/text/LocText.h"
#include "core/text/Units.h"
#include "core/window/ControlHelpers.h"
#include "core/window/InputKeys.h"
#include "editor/InputPanelGrid.h"
#include "editor/LineBoxFont.h"
#include "editor/MoveTwips.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditOptions.h"
#include "editor/model/EditView.h"
#include "editor/model/InputLayout.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/SignalSound.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString L(const char* text) { return LocText(QString::fromUtf8(text)); }

int32_t TwHeight(const QWidget* w) { return PixToTwipsY(w->height()); }

// A raise of a counter for the length of a scope.
struct Busy {
    int& n;
    explicit Busy(int& c) : n(c) { ++n; }
    ~Busy() { --n; }
};

}  // namespace

void EditInputPage::BuildOtherPanels(int16_t panel) {
    Panel& P = panels[size_t(panel)];
    const QString n = QString::number(panel);
    P.f3dMed = new QFrame(lblShpBorders);
    P.f3dMed->setObjectName("f3dMed" + n);
    P.f3dMed->setFrameShape(QFrame::StyledPanel);
    MoveTwips(P.f3dMed, 0, 0, 4980, 1755);
    P.f3dMed->hide();

    P.f3dView = new QFrame(lblShpBorders);
    P.f3dView->setObjectName("f3dView" + n);
    P.f3dView->setFrameShape(QFrame::StyledPanel);
    P.lblViewCapt = new QLabel(L("Vorschau"), P.f3dView);
    P.lblViewCapt->setObjectName("lblView" + n + "Capt");
    P.picView = new PictureBox(P.f3dView);
    P.picView->setObjectName("picView" + n);
    // The preview lays out and takes mouse positions in pixels.
    P.picView->SetScaleMode(vbPixels);
    P.vsbView = new QScrollBar(Qt::Vertical, P.f3dView);
    P.vsbView->setObjectName("vsbView" + n);
    P.vsbView->hide();
    MakePreviewGrid(P.f3dView, P.lblViewCapt, P.picView, P.vsbView);
    P.f3dView->hide();
    P.picView->setMouseTracking(true);
    P.picView->installEventFilter(this);
    connect(P.vsbView, &QScrollBar::valueChanged, this, [this, panel](int) {
        if (view_.EventLock == 0) ShowPreviewText(PreviewPart(panel), panel);
    });
}

void EditInputPage::BuildDisplayColumn() {
    lblShpVis->setFixedWidth(lblShpVis->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 34);
    auto* g = new QGridLayout(lblShpVis);
    g->setContentsMargins(4, 4, 4, 4);
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(4);
    int row = 0;
    auto check = [&](QCheckBox*& box, const char* name) {
        box = new QCheckBox(lblShpVis);
        box->setObjectName(QLatin1String(name));
        connect(box, &QCheckBox::clicked, this, [this] { PanelSwitch_Click(); });
        return box;
    };
    auto label = [&](QLabel*& lbl, const char* name, const char* caption) {
        lbl = new QLabel(L(caption), lblShpVis);
        lbl->setObjectName(QLatin1String(name));
        lbl->installEventFilter(this);
        return lbl;
    };
    // A line count: 1 to 9, stepped by the spin keys, limited when the box is left.
    auto lines = [&](QLineEdit*& box, const char* name, const char* text, float spinDefault, float validDefault) {
        box = new QLineEdit(QLatin1String(text), lblShpVis);
        box->setObjectName(QLatin1String(name));
        box->setToolTip(L("Anzahl der Eingabezeilen"));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 10);
        QLineEdit* b = box;
        OnKeyDown(b, [b, spinDefault](int16_t& code, int16_t shift) {
            SpinNumKey(*b, code, shift, 1, 9, 1, 1, spinDefault);
        });
        connect(box, &QLineEdit::editingFinished, this, [this, b, validDefault] {
            ClampTextBox(*b, 1, 9, validDefault);
            if (BusyCount == 0 && IsChecked(chkShowImmediately)) cmdShow_Click();
        });
        return box;
    };
    g->addWidget(label(lblVok, "lblVok", "Vokabel"), row, 0);
    g->addWidget(check(chkVok1, "chkVok1"), row, 1);
    g->addWidget(check(chkVok2, "chkVok2"), row, 2);
    g->addWidget(lines(txtVokLines, "txtVokLines", "5", kVokLinesDefault, kVokLinesDefault), row++, 3);
    g->addWidget(label(lblAdd, "lblAdd", "Zusatz"), row, 0);
    g->addWidget(check(chkAdd1, "chkAdd1"), row, 1);
    g->addWidget(check(chkAdd2, "chkAdd2"), row, 2);
    g->addWidget(lines(txtAddLines, "txtAddLines", "7", kAddLinesSpinDefault, kAddLinesDefault), row++, 3);
    g->addWidget(label(lblMed, "lblMed", "Media"), row, 0);
    g->addWidget(check(chkMed1, "chkMed1"), row, 1);
    g->addWidget(check(chkMed2, "chkMed2"), row++, 2);
    g->addWidget(label(lblView, "lblView", "Vorschau"), row, 0);
    g->addWidget(check(chkView1, "chkView1"), row, 1);
    g->addWidget(check(chkView2, "chkView2"), row++, 2);
    g->addWidget(label(lblTab, "lblTab", "Kategorie"), row, 0);
    g->addWidget(check(chkTab, "chkTab"), row, 1);
    g->addWidget(lines(txtTabLines, "txtTabLines", "3", kTabLinesDefault, kTabLinesDefault), row++, 3);
    g->addWidget(label(lblSearch, "lblSearch", "Suchen"), row, 0);
    g->addWidget(check(chkSearch, "chkSearch"), row++, 1);
    for (QCheckBox* c : {chkVok1, chkVok2, chkAdd1, chkAdd2}) c->setChecked(true);

    auto steps = [&](const char* caption, QPushButton*& smaller, QPushButton*& normal, QPushButton*& larger,
                     const char* prefix, const char* tipSmaller, const char* tipNormal, const char* tipLarger) {
        g->addWidget(new QLabel(L(caption), lblShpVis), row, 0);
        auto* h = new QHBoxLayout;
        h->setSpacing(1);
        auto button = [&](QPushButton*& b, const char* text, const char* suffix, const char* tip) {
            b = new QPushButton(QLatin1String(text), lblShpVis);
            b->setObjectName(QLatin1String(prefix) + QLatin1String(suffix));
            b->setToolTip(L(tip));
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 6);
            h->addWidget(b);
        };
        button(smaller, "<", "Smaller", tipSmaller);
        button(normal, "s", "Normal", tipNormal);
        button(larger, ">", "Larger", tipLarger);
        h->addStretch();
        g->addLayout(h, row++, 1, 1, 3);
    };
    steps("Höhe", cmdHeightSmaller, cmdHeightNormal, cmdHeightLarger, "cmdHeight", "Höhe der Eingabezeilen verringern",
          "Höhe der Eingabezeilen auf Standardwert setzen", "Höhe der Eingabezeilen vergrößern");
    steps("Schrift", cmdDisplaySmaller, cmdDisplayNormal, cmdDisplayLarger, "cmdDisplay",
          "Schriftgröße der Eingabezeilen verringern", "Schriftgröße der Eingabezeilen auf Standardwert setzen",
          "Schriftgröße der Eingabezeilen erhöhen");
    cmdShow = new QPushButton(L("OK"), lblShpVis);
    cmdShow->setObjectName(QStringLiteral("cmdShow"));
    cmdShow->setToolTip(L("Einstellungen anzeigen"));
    g->addWidget(cmdShow, row++, 0, 1, 4);
    lblNoRoom = new QLabel(lblShpVis);
    lblNoRoom->setObjectName(QStringLiteral("lblNoRoom"));
    lblNoRoom->setWordWrap(true);
    lblNoRoom->setToolTip(L("Vergrößern Sie das Fenster oder wählen Sie weniger Eingabezeilen."));
    lblNoRoom->hide();
    g->addWidget(lblNoRoom, row++, 0, 1, 4);
    g->addWidget(commands_, row++, 0, 1, 4);
    g->setRowStretch(row, 1);
    connect(cmdShow, &QPushButton::clicked, this, [this] { cmdShow_Click(); });
    connect(cmdHeightSmaller, &QPushButton::clicked, this, [this] { cmdHeightStep(-1); });
    connect(cmdHeightNormal, &QPushButton::clicked, this, [this] { cmdHeightStep(0); });
    connect(cmdHeightLarger, &QPushButton::clicked, this, [this] { cmdHeightStep(1); });
    connect(cmdDisplaySmaller, &QPushButton::clicked, this, [this] { cmdDisplayStep(-1); });
    connect(cmdDisplayNormal, &QPushButton::clicked, this, [this] { cmdDisplayStep(0); });
    connect(cmdDisplayLarger, &QPushButton::clicked, this, [this] { cmdDisplayStep(1); });

    // The immediate mode and the order of the two line panels stand on the settings
    // page, which the window makes after this page (PlaceSettings).
    chkShowImmediately = new QCheckBox(L("Bildelemente sofort zuschalten"), this);
    chkShowImmediately->setObjectName(QStringLiteral("chkShowImmediately"));
    chkShowImmediately->hide();
    cboLayoutVok = new QComboBox(this);
    cboLayoutVok->setObjectName(QStringLiteral("cboLayoutVok"));
    cboLayoutVok->addItems({L("Immer nebeneinander"), L("Möglichst untereinander"), L("Immer untereinander")});
    cboLayoutVok->setCurrentIndex(1);
    cboLayoutVok->hide();
    connect(chkShowImmediately, &QCheckBox::clicked, this, [this] { chkShowImmediately_Click(); });
}

void EditInputPage::ColourPanels() {
    const int32_t back = SchemeColors()[clrEditHalfBack], text = SchemeColors()[clrEditHalfText];
    std::vector<QWidget*> frames{f3dTab};
    for (int16_t p = 1; p <= 2; ++p) {
        const Panel& P = panels[size_t(p)];
        frames.insert(frames.end(), {P.f3dVok, P.f3dAdd, P.f3dView, P.f3dMed});
    }
    for (QWidget* f : frames) {
        if (!f) continue;
        SetColorProp(f, ColorProp::BackColor, back);
        SetColorProp(f, ColorProp::ForeColor, text);
        f->setAutoFillBackground(true);
        // Captions, row labels and numbers: the text colour on the panel's ground.
        for (QLabel* l : f->findChildren<QLabel*>()) {
            SetColorProp(l, ColorProp::BackColor, back);
            SetColorProp(l, ColorProp::ForeColor, text);
        }
    }
    SetColorProp(lblShpBorders, ColorProp::BackColor, back);
    lblShpBorders->setAutoFillBackground(true);
}

void EditInputPage::PlaceSettings() {
    // The group "Sonstiges" of the settings page takes the immediate mode and the
    // field arrangement after its keyword switch; the text modules get their place
    // beside it.
    QGroupBox* other = editor_.fraOther;
    auto* v = other ? qobject_cast<QVBoxLayout*>(other->layout()) : nullptr;
    if (!v || chkShowImmediately->parentWidget() == other) return;
    // The keyword switch stands with its wrapping caption in a row of the group.
    int at = 0;
    for (int i = 0; i < v->count(); ++i) {
        QLayout* row = v->itemAt(i)->layout();
        if (row && editor_.chkAutoComma && row->indexOf(editor_.chkAutoComma) >= 0) at = i + 1;
    }
    chkShowImmediately->setParent(other);
    auto* h = new QGridLayout;
    h->addWidget(new QLabel(L("Anordnung der Eingabefelder Sprache 1 / 2:"), other), 0, 0, 1, 2);
    cboLayoutVok->setParent(other);
    h->addWidget(cboLayoutVok, 1, 0);
    h->setColumnStretch(1, 1);
    v->insertWidget(at, chkShowImmediately);
    v->insertLayout(at + 1, h);
    chkShowImmediately->show();
    cboLayoutVok->show();
    if (QWidget* keys = editor_.fraFuncKeys; keys && f3dFuncKeys) {
        f3dFuncKeys->setParent(keys);
        if (auto* kv = qobject_cast<QVBoxLayout*>(keys->layout())) kv->addWidget(f3dFuncKeys);
        f3dFuncKeys->show();
    }
}

PageInput EditInputPage::ReadPageInput() const {
    PageInput in;
    PageSwitches& s = in.Switches;
    s.Vok1 = IsChecked(chkVok1);
    s.Vok2 = IsChecked(chkVok2);
    s.Add1 = IsChecked(chkAdd1);
    s.Add2 = IsChecked(chkAdd2);
    s.Med1 = IsChecked(chkMed1);
    s.Med2 = IsChecked(chkMed2);
    s.View1 = IsChecked(chkView1);
    s.View2 = IsChecked(chkView2);
    s.Tab = IsChecked(chkTab);
    s.Search = IsChecked(chkSearch);
    in.LayoutVok = int16_t(cboLayoutVok ? cboLayoutVok->currentIndex() : 1);
    in.VokLines = LineCountOf(txtVokLines->text());
    in.AddLines = LineCountOf(txtAddLines->text());
    in.TabLines = LineCountOf(txtTabLines->text());
    in.LineHeightFactor = LineHeightFactor;
    in.LineBasePx = LineBoxFontPx(styles_, file_.Opts(), FontSizeFactor, *panels[1].rtfVok[0]);
    in.RectLeft = 0;
    in.RectTop = 0;
    in.RectWidth = PixToTwipsX(lblShpBorders->width());
    in.RectHeight = PixToTwipsY(lblShpBorders->height());
    in.RightLimit = in.RectWidth - PixToTwipsX(1);
    in.EditBarHeight = TwHeight(f3dEdit);
    in.MedHeight = TwHeight(panels[1].f3dMed);
    in.SearchHeight = TwHeight(f3dSearch);
    for (int16_t p = 1; p <= 2; ++p) {
        in.LoadedVok[size_t(p)] = int16_t(panels[size_t(p)].rtfVok.size());
        in.LoadedAdd[size_t(p)] = int16_t(panels[size_t(p)].rtfAdd.size());
    }
    in.LoadedCat = LoadedCat;
    return in;
}

void EditInputPage::ArrangeInput(QFrame* panel, int32_t& left, int32_t& top, int32_t& width, int32_t& height,
                                 int32_t lineBasePx) {
    if (!panel) return;
    // The panel ends at the rectangle's bottom at the latest.
    height = ClipPanelHeight(top, height, 0, PixToTwipsY(lblShpBorders->height()));
    int16_t index = 0, kind = -1;  // kind 0 lines, 1 info, 2 media, 3 preview, 4 categories
    for (int16_t p = 1; p <= 2; ++p) {
        const Panel& P = panels[size_t(p)];
        if (panel == P.f3dVok) index = p, kind = 0;
        else if (panel == P.f3dAdd) index = p, kind = 1;
        else if (panel == P.f3dMed) index = p, kind = 2;
        else if (panel == P.f3dView) index = p, kind = 3;
    }
    if (panel == f3dTab) kind = 4;
    if (kind < 0) return;
    MoveTwips(panel, left, top, width, kind == 2 ? TwHeight(panel) : height);
    Panel& P = panels[size_t(std::max<int16_t>(index, 1))];
    if (kind == 0 || kind == 1) {
        const bool info = kind == 1;
        const int16_t existing = int16_t(info ? P.rtfAdd.size() : P.rtfVok.size());
        if (lineBasePx <= 0) lineBasePx = LineBoxFontPx(styles_, file_.Opts(), FontSizeFactor, *panels[1].rtfVok[0]);
        const RowPanelLayout l = ArrangeRowPanel(info, existing, width, height, LineHeightFactor, lineBasePx);
        while (int16_t(info ? P.rtfAdd.size() : P.rtfVok.size()) < l.Rows.Existing) {
            if (info) AddInfoRow(index);
            else AddLineRow(index);
        }
        const int16_t rows = int16_t(info ? P.rtfAdd.size() : P.rtfVok.size());
        ++showDepth_;
        for (int16_t i = 1; i <= rows; ++i) {
            QLineEdit* cell = info ? P.txtAdd[size_t(i - 1)] : P.txtVok[size_t(i - 1)];
            RichTextBox* box = info ? P.rtfAdd[size_t(i - 1)] : P.rtfVok[size_t(i - 1)];
            QLabel* lbl = info ? P.lblAdd[size_t(i - 1)] : P.lblVok[size_t(i - 1)];
            cell->clear();
            box->clear();
            lbl->clear();
            for (QWidget* w : {static_cast<QWidget*>(cell), static_cast<QWidget*>(box), static_cast<QWidget*>(lbl)})
                w->setVisible(i <= l.Rows.Shown);
        }
        --showDepth_;
        if (!info) {
            view_.ShownVok[size_t(index)] = l.Rows.Shown;
            LoadedVok[size_t(index)] = rows;
        } else {
            view_.ShownAdd[size_t(index)] = l.Rows.Shown;
            LoadedAdd[size_t(index)] = rows;
        }
        panel->resize(panel->width(), TwipsToPixY(l.PanelHeight));
        FitRowGrid(panel, l);
    } else if (kind == 2) {
        if (ArrangeMedSlots) ArrangeMedSlots(index, width);
    } else if (kind == 3) {
        LayOutNow(panel);
    } else {
        int16_t loaded = LoadedCat, shown = ShownCat;
        if (ArrangeCatLines) ArrangeCatLines(width, height, loaded, shown);
        LoadedCat = loaded;
        ShownCat = shown;
    }
}

void EditInputPage::cmdShow_Click() {
    ++ArrangeCount;
    const PageInput in = ReadPageInput();
    const PageLayout lay = ArrangePage(in);
    // Rows that do not fit stay ticked and hidden; the column names them, so that
    // the learner knows why they are missing.
    QStringList without = RowsWithoutRoom(in.Switches, lay.Switches);
    for (QString& row : without) row = LocText(row);
    lblNoRoom->setText(without.isEmpty() ? QString() : L("Kein Platz für:") + QLatin1Char(' ') + without.join(", "));
    lblNoRoom->setVisible(!without.isEmpty());
    MoveTwips(f3dEdit, lay.EditBar.Left, lay.EditBar.Top, lay.EditBar.Width, lay.EditBar.Height);
    f3dEdit->show();
    auto arrange = [&](QFrame* panel, const EditPanelRect& r) {
        if (!r.Shown) {
            panel->hide();
            return;
        }
        // The rectangle of a line or information panel holds the height fitted to
        // its rows; fitting again to that height gives the same rows.
        int32_t l = r.Left, t = r.Top, w = r.Width, h = r.Height;
        ArrangeInput(panel, l, t, w, h, in.LineBasePx);
        panel->show();
    };
    for (int16_t p = 1; p <= 2; ++p) {
        Panel& P = panels[size_t(p)];
        arrange(P.f3dVok, lay.Vok[size_t(p)]);
        arrange(P.f3dAdd, lay.Add[size_t(p)]);
        arrange(P.f3dMed, lay.Med[size_t(p)]);
        arrange(P.f3dView, lay.View[size_t(p)]);
    }
    arrange(f3dTab, lay.Tab);
    // The search panel keeps its height and stands at the bottom.
    if (lay.Search.Shown) {
        MoveTwips(f3dSearch, lay.Search.Left, lay.Search.Top, lay.Search.Width, TwHeight(f3dSearch));
        f3dSearch->show();
    } else {
        f3dSearch->hide();
    }
    view_.VokPanelCount = lay.VokPanelCount;
    view_.AddPanelCount = lay.AddPanelCount;
    view_.MedPanelCount = lay.MedPanelCount;
    ViewPanelCount = lay.ViewPanelCount;
    view_.chkVok2 = lay.Switches.Vok2;
    view_.chkAdd2 = lay.Switches.Add2;
    if (!lay.Tab.Shown) ShownCat = 0;
    SetTabOrder();
    // The first line box of the left panel becomes the current box.
    SetCurVok1(view_, 1);
    editor_.FocusFirstBox();
    if (editor_.CurVocNr < 0) {
        editor_.ClearInput();
        for (int16_t part = 1; part <= 2; ++part) {
            view_.Parsed[size_t(part)].LineCount = 0;
            view_.Parsed[size_t(part)].GapCount = 0;
        }
        const bool keep = editor_.PosBarLock;
        editor_.PosBarLock = true;
        editor_.vsbNum->setValue(std::clamp(1, editor_.vsbNum->minimum(), editor_.vsbNum->maximum()));
        editor_.PosBarLock = keep;
    } else if (editor_.List.Bound()) {
        int keep = 0;
        editor_.LoadVoc(keep);
    }
}

void EditInputPage::SetTabOrder() {
    QWidget* last = nullptr;
    auto chain = [&](QWidget* w) {
        if (last) QWidget::setTabOrder(last, w);
        last = w;
    };
    for (int16_t p = 1; p <= 2; ++p) {
        const Panel& P = panels[size_t(p)];
        if (!P.f3dVok->isVisibleTo(this)) continue;
        for (int16_t i = 1; i <= ShownLines(p); ++i) {
            chain(P.txtVok[size_t(i - 1)]);
            chain(P.rtfVok[size_t(i - 1)]);
        }
    }
    for (int16_t p = 1; p <= 2; ++p) {
        const Panel& P = panels[size_t(p)];
        if (!P.f3dAdd->isVisibleTo(this)) continue;
        for (int16_t i = 1; i <= ShownInfos(p); ++i) {
            chain(P.txtAdd[size_t(i - 1)]);
            chain(P.rtfAdd[size_t(i - 1)]);
        }
    }
}

void EditInputPage::Form_Resize(int widthPx, int heightPx, bool visible, bool minimized) {
    // What is typed goes into the entry first, at every size.
    editor_.CommitInput();
    if (!visible || minimized || widthPx < 70 || heightPx < 70) return;
    // The entry grid's columns follow its new width (its rows follow by themselves,
    // so the list is not read again).
    if (editor_.List.Bound()) editor_.SetGridColumns();
    cmdShow_Click();
    // The special-character bar is drawn anew for its new width.
    DrawSpecialBar();
    if (editor_.tabEdit->currentIndex() == 1) {
        if (editor_.cmdNext->isVisible() && editor_.cmdNext->isEnabled()) editor_.cmdNext->setFocus();
        editor_.ResetCurPart();
    }
    // The media menu buttons follow the current part (none after the reset).
    EnableMedMenus();
}

void EditInputPage::chkEmpty_Click() {
    if (BusyCount > 0 || view_.EventLock > 0) return;
    ValidateFocused();
    editor_.ResetCurPart();
    active_ = BoxRef();
    int keep = 0;
    editor_.LoadVoc(keep);
}

void EditInputPage::chkShowImmediately_Click() { cmdShow->setVisible(!IsChecked(chkShowImmediately)); }

void EditInputPage::PanelSwitch_Click() {
    if (BusyCount == 0 && IsChecked(chkShowImmediately)) cmdShow_Click();
}

void EditInputPage::PairLabel_Click(QCheckBox* one, QCheckBox* two) {
    if (BusyCount > 0 || !IsChecked(chkShowImmediately)) return;
    // The label takes no focus: the part-1 switch takes it, which stores the box
    // being edited.
    if (one->isVisible() && one->isEnabled()) one->setFocus();
    ValidateFocused();
    {
        Busy busy(BusyCount);
        bool a = IsChecked(one), b = IsChecked(two);
        TogglePair(a, b);
        one->setChecked(a);
        two->setChecked(b);
    }
    cmdShow_Click();
}

void EditInputPage::cmdDisplayStep(int direction) {
    if (direction == 0) FontSizeFactor = 1.0f;
    else if (StepFactor(FontSizeFactor, direction > 0, 0.2f, 5.0f)) Sound(1);
    int keep = 0;
    if (editor_.List.Bound() && editor_.CurVocNr >= 0) editor_.LoadVoc(keep);
    SetInputFontSize();
    // The line boxes are as high as their font needs: a new size arranges them anew.
    cmdShow_Click();
}

void EditInputPage::cmdHeightStep(int direction) {
    if (direction == 0) LineHeightFactor = 1.0f;
    else if (StepFactor(LineHeightFactor, direction > 0, 0.5f, 5.0f)) Sound(1);
    cmdShow_Click();
}

void EditInputPage::SetInputFontSize() {
    const float size = InputFontSize(FontSizeFactor, styles_);
    for (int16_t p = 1; p <= 2; ++p)
        for (auto* list : {&panels[size_t(p)].txtVok, &panels[size_t(p)].txtAdd})
            for (QLineEdit* cell : *list) {
                QFont f = cell->font();
                f.setPointSizeF(size);
                cell->setFont(f);
            }
}
