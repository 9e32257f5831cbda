// The typing aids of the input page: the style list and the special-character bar
// of the edit bar, the function-key text modules, the keyboard maps of the help
// menu and the row labels that step a line's kind.
#include "editor/EditInputPage.h"

#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "core/text/MarkupUtils.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "editor/RowLabel.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/EditView.h"
#include "media/FontMaps.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/SignalSound.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EditorState.h"
#include "render/RtfBuffer.h"
#include "render/RtfInput.h"
#include "render/RtfToMarkup.h"
#include "render/RtfWriter.h"
#include "render/ScriptBarLetters.h"
#include "render/SpecCharBar.h"
#include "render/styles/Styles.h"
#include "training/query/QueryOptions.h"
#include "training/query/SpecialPalette.h"
#include "vocdb/VocDb.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString L(const char* text) { return LocText(QString::fromUtf8(text)); }
}  // namespace

void EditInputPage::BuildTypingAids() {
    // The edit bar: the style list, then the special-character bar, then the
    // structure commands.
    auto* h = qobject_cast<QHBoxLayout*>(f3dEdit->layout());
    cboStyle = new QComboBox(f3dEdit);
    cboStyle->setObjectName(QStringLiteral("cboStyle"));
    cboStyle->setFocusPolicy(Qt::NoFocus);
    cboStyle->setMinimumContentsLength(10);
    // The list drops below the box (not centred on the current style), so a click
    // lands on the style it points at.
    cboStyle->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    picSpecialChar = new PictureBox(f3dEdit);
    picSpecialChar->setObjectName(QStringLiteral("picSpecialChar"));
    picSpecialChar->setFixedHeight(cboStyle->sizeHint().height());
    picSpecialChar->setMinimumWidth(1);
    picSpecialChar->installEventFilter(this);
    if (h) {
        h->addWidget(cboStyle);
        h->addSpacing(7);
        h->addWidget(picSpecialChar, 1);
    }
    connect(cboStyle, &QComboBox::activated, this, [this](int) { cboStyle_Click(); });
    // The bar offers what can be typed in the style of the line at the caret.
    connect(cboStyle, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!picSpecialChar) return;
        if (LineSpecChars(index + 1) != ShownSpecChars) DrawSpecialBar();
    });

    // The text modules below the display settings.
    auto* column = qobject_cast<QGridLayout*>(lblShpVis->layout());
    f3dFuncKeys = new QFrame(lblShpVis);
    f3dFuncKeys->setObjectName(QStringLiteral("f3dFuncKeys"));
    f3dFuncKeys->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(f3dFuncKeys);
    v->setContentsMargins(3, 3, 3, 3);
    v->addWidget(new QLabel(L("Textbausteine"), f3dFuncKeys));
    auto* keys = new QGridLayout;
    keys->setSpacing(1);
    for (int k = 0; k < 12; ++k) {
        auto* lbl = new QLabel(QStringLiteral("F%1").arg(k + 1), f3dFuncKeys);
        lbl->setObjectName(QStringLiteral("lblFuncKey%1").arg(k));
        lbl->setAlignment(Qt::AlignCenter);
        lbl->setAutoFillBackground(true);
        lbl->setFrameShape(QFrame::Box);
        keys->addWidget(lbl, k / 6, k % 6);
        lblFuncKey[size_t(k)] = lbl;
    }
    v->addLayout(keys);
    auto* info = new QLabel(L("Drücken Sie Shift + F2 bis F12, um einen ausgewählten Text auf eine Funktionstaste zu "
                              "speichern. Der Textbaustein kann dann an beliebiger Stelle durch Drücken der "
                              "Funktionstaste eingesetzt werden."),
                            f3dFuncKeys);
    info->setObjectName(QStringLiteral("lblFuncInfo"));
    info->setWordWrap(true);
    v->addWidget(info);
    cmdClearFunc = new QPushButton(L("löschen"), f3dFuncKeys);
    cmdClearFunc->setObjectName(QStringLiteral("cmdClearFunc"));
    chkInsertFont = new QCheckBox(L("Textbausteine berücksichtigen Schriftstil"), f3dFuncKeys);
    chkInsertFont->setObjectName(QStringLiteral("chkInsertFont"));
    v->addWidget(cmdClearFunc);
    v->addWidget(chkInsertFont);
    if (column) column->addWidget(f3dFuncKeys, column->rowCount(), 0, 1, 4);
    connect(cmdClearFunc, &QPushButton::clicked, this, [this] { cmdClearFunc_Click(); });
    connect(chkInsertFont, &QCheckBox::clicked, this,
            [this] { session_.Opts.SetBool(Opt_EdInsertFont, IsChecked(chkInsertFont)); });
}

void EditInputPage::BuildFontMapMenu() {
    // The keyboard maps join the help menu after a separator.
    if (QMenu* help = editor_.mnuInfo) {
        mnuSepFontMap = help->addSeparator();
        for (int i = 0; i < 5; ++i) {
            mnuFontMap[size_t(i)] = help->addAction(QString());
            mnuFontMap[size_t(i)]->setObjectName(QStringLiteral("mnuFontMap(%1)").arg(i + 1));
            connect(mnuFontMap[size_t(i)], &QAction::triggered, this, [this, i] { mnuFontMap_Click(int16_t(i + 1)); });
        }
        SetFontMapMenus(fontMaps_, mnuSepFontMap, mnuFontMap, styles_, editor_.VocFile().Opts());
    }
}

void EditInputPage::RefreshTypingAids() {
    // The styles of the open file, the bar of its special characters, the marks of
    // the text modules and the keyboard maps of its fonts.
    ++BusyCount;
    const int keep = cboStyle->currentIndex();
    cboStyle->clear();
    for (int32_t s = 1; s < styles_.Add1 && s <= styles_.Count && s < int32_t(styles_.Styles.size()); ++s)
        cboStyle->addItem(styles_.Styles[size_t(s)].StyleName);
    cboStyle->setCurrentIndex(keep >= 0 && keep < cboStyle->count() ? keep : (cboStyle->count() > 0 ? 0 : -1));
    --BusyCount;
    FillStyleMenu();
    DrawSpecialBar();
    MarkFuncKeys();
    {
        const QSignalBlocker block(chkInsertFont);
        chkInsertFont->setChecked(session_.Opts.Bool(Opt_EdInsertFont));
    }
    if (mnuSepFontMap) SetFontMapMenus(fontMaps_, mnuSepFontMap, mnuFontMap, styles_, editor_.VocFile().Opts());
}

void EditInputPage::FillStyleMenu() {
    QMenu* menu = editor_.mnuSelStyle;
    if (!menu) return;
    // The items stand above the separator and "Bearbeiten"; made as needed, hidden when unused.
    QAction* separator = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    int32_t last = 0;
    for (int32_t s = 1; s < styles_.Add1 && s <= styles_.Count && s < int32_t(styles_.Styles.size()); ++s) {
        if (size_t(s) > mnuStyle.size()) {
            auto* item = new QAction(menu);
            item->setObjectName(QStringLiteral("mnuStyle(%1)").arg(s));
            connect(item, &QAction::triggered, this, [this, s] { mnuStyle_Click(s); });
            menu->insertAction(separator, item);
            mnuStyle.push_back(item);
        }
        QAction* item = mnuStyle[size_t(s - 1)];
        item->setText(QStringLiteral("&") + styles_.Styles[size_t(s)].Shortcut + QStringLiteral(" = ") +
                      styles_.Styles[size_t(s)].StyleName);
        item->setVisible(true);
        last = s;
    }
    for (size_t i = size_t(last); i < mnuStyle.size(); ++i) mnuStyle[i]->setVisible(false);
}

void EditInputPage::mnuStyle_Click(int32_t index) {
    if (!cboStyle || cboStyle->count() == 0) return;
    cboStyle->setCurrentIndex(std::clamp<int32_t>(index - 1, 0, cboStyle->count() - 1));
    cboStyle_Click();
}

SpecCharSets EditInputPage::LineSpecChars(int32_t lineStyle) {
    const SpecCharSets fileSets = FileSpecCharSets(editor_.VocFile().Opts());
    return WithScriptLetters(SpecCharSetsForLine(fileSets, lineStyle, styles_), lineStyle, styles_);
}

void EditInputPage::DrawSpecialBar() {
    if (!picSpecialChar) return;
    picSpecialChar->show();
    int32_t width = 0;
    ShownSpecChars = LineSpecChars(cboStyle ? cboStyle->currentIndex() + 1 : 0);
    DrawSpecChars(*picSpecialChar, ShownSpecChars, width, styles_);
    SpecCellWidth = width;
}

void EditInputPage::cboStyle_Click() {
    if (BusyCount > 0) return;
    RichTextBox* box = RichBox(active_);
    if (view_.CurBoxKind > 1 || view_.EditPart == 0 || !box) {
        Sound(1);
        return;
    }
    const int32_t s = box->SelStart(), l = box->SelLength();
    const int32_t style = cboStyle->currentIndex() + 1;
    ReadRTF(rtfBuf_, box->TextRTF());
    const QString codes = rtfBuf_.CodeStr, marks = rtfBuf_.MarkStr;
    auto apply = [&](int32_t start, int32_t length, int16_t code) {
        box->setSelStart(start);
        box->setSelLength(length);
        SetRtfSelStyle(*box, style, code, FontSizeFactor, 0, styles_);
    };
    if (s < int32_t(codes.size()) && l != 0) {
        // Run by run, so that the brackets of a gap and the marks keep their codes.
        auto codeAt = [&](int32_t pos) { return pos <= int32_t(codes.size()) ? int16_t(codes[pos - 1].unicode()) : 0; };
        int32_t p = s + 1;
        do {
            int32_t q = p;
            while (q <= s + l && codeAt(q) == 0) ++q;
            if (p < q) apply(p - 1, q - p, 0);
            p = q;
            if (q <= s + l) {
                int16_t code = codeAt(q);
                if (q <= int32_t(marks.size()) && marks[q - 1] == QLatin1Char('E')) code = int16_t(code + 256);
                apply(q - 1, 1, code);
                p = q + 1;
            }
        } while (p <= s + l);
        box->setSelStart(s);
        box->setSelLength(std::max<int32_t>(l, 0));
    } else {
        int16_t plain = 0;
        SetRtfSelStyle(*box, style, plain, FontSizeFactor, 0, styles_);
    }
    dirty_ = true;
    box->setFocus();
}

void EditInputPage::picSpecialChar_MouseDown(int16_t button, int16_t shift, double x, double y) {
    Q_UNUSED(button);
    Q_UNUSED(y);
    if (!picSpecialChar->isVisible() || SpecCellWidth <= 0) return;
    int32_t index = 0;
    const QString picked = SpecCharAt(*picSpecialChar, x, &index);
    InsertSpecChar(picked, index, shift);
}

void EditInputPage::InsertSpecChar(const QString& picked, int32_t index, int16_t shift) {
    if (index <= 0) return;  // nothing, or an arrow that turned the bar's page
    const int32_t count1 = int32_t(ShownSpecChars.chars1.size());
    const int16_t charset =
        PaletteCharset(index, count1, int16_t(ShownSpecChars.charset1), int16_t(ShownSpecChars.charset2));
    RichTextBox* box = RichBox(active_);
    if (!editor_.isVisible() || !box || !box->isEnabled() || !box->isVisible()) return;
    int32_t g = cboStyle->currentIndex() + 1;
    if (g < 1 || g > styles_.Count || g >= int32_t(styles_.Styles.size())) g = 1;
    // Shift gives the capital of what the style's font shows.
    const QString code = PaletteCharFor(picked, shift, charset, styles_.Styles[size_t(g)].FontName);
    // In a glyph font the character goes in as its key does.
    if (TypeBarChar(*box, code, charset, styles_.Styles[size_t(g)].FontName)) return;
    QString sepText;
    box->setSelRTF(MarkupToRtf(PaletteMarkup(styles_.Styles[size_t(g)].Shortcut, charset, code), FontSizeFactor, 0,
                               false, 0, false, sepText, styles_));
    box->setFocus();
    // As after a key: the box is read again, the caret tracked and the empty input
    // row added when due.
    dirty_ = true;
    TrackCaret(active_);
    AutoEmptyRow(active_);
}

void EditInputPage::MarkFuncKeys() {
    const QPalette base = palette();
    for (int k = 2; k <= 12; ++k) {
        QLabel* lbl = lblFuncKey[size_t(k - 1)];
        QPalette pal = lbl->palette();
        const bool set = !user_.FuncKeyTexts[size_t(k)].isEmpty();
        pal.setColor(QPalette::Window, set ? base.color(QPalette::Highlight) : base.color(QPalette::Base));
        pal.setColor(QPalette::WindowText, set ? base.color(QPalette::HighlightedText) : base.color(QPalette::Text));
        lbl->setPalette(pal);
        lbl->setProperty("marked", set);
    }
}

void EditInputPage::cmdClearFunc_Click() {
    if (MsgBox(L("Möchten Sie wirklich alle Textbausteine, mit denen Sie die Funktionstasten belegt haben, löschen?"),
               vbYesNo, L("Warnung")) == vbYes)
        for (int k = 1; k <= 12; ++k) user_.FuncKeyTexts[size_t(k)].clear();
    MarkFuncKeys();
}

void EditInputPage::mnuFontMap_Click(int16_t index) {
    ShowFontMap(fontMaps_, index);
}

void EditInputPage::lblVok_Click(int16_t panel, int16_t row) {
    Panel& P = panels[size_t(panel)];
    if (row < 1 || size_t(row) > P.lblVok.size() || P.lblVok[size_t(row - 1)]->text().isEmpty()) return;
    ValidateFocused();
    if (panel == 1) SetCurVok1(view_, row);
    else SetCurVok2(view_, row);
    if (view_.EditPart == 0) return;
    CycleLineKind(view_);
    // Only the labels change; the boxes keep what they show.
    const int16_t part = PartOf(panel);
    const ScrollBarRec& bar = view_.vsbVok[size_t(panel)];
    const int16_t first = bar.Visible ? bar.Value : 1;
    for (int16_t r = 1; r <= ShownLines(panel); ++r) {
        const int16_t n = int16_t(first + r - 1);
        SetRowLabel(P.lblVok[size_t(r - 1)],
                    n <= LineCount(view_.Parsed, part) ? LineLabel(view_.Parsed, part, n) : QString());
    }
    // The information panel of this part names the line by its new kind ("Zusatz zu W-Anm 1").
    for (int16_t p = 1; p <= 2; ++p) {
        if (InfoPartOf(p) != part || !panels[size_t(p)].f3dAdd) continue;
        ShowInfoEntry(view_, part, p, 0, 1);
        ShowInfoRows(part, p, 0, 1, false);
    }
    editor_.SaveVocRefresh();
    QWidget* to = RichBox(active_) == P.rtfVok[size_t(row - 1)]
                      ? static_cast<QWidget*>(P.rtfVok[size_t(row - 1)])
                      : static_cast<QWidget*>(static_cast<QLineEdit*>(P.txtVok[size_t(row - 1)]));
    if (to->isVisible() && to->isEnabled()) to->setFocus();
}

bool EditInputPage::FuncKey(QKeyEvent* e) {
    const int key = e->key();
    if (key < Qt::Key_F1 || key > Qt::Key_F12) return false;
    const int k = key - Qt::Key_F1 + 1;
    const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    RichTextBox* box = RichBox(active_);
    int16_t shift = 0;
    if (const int32_t cell = SpecCharKeyCell(key, e->modifiers(), shift)) {
        // Ctrl+F1 to Ctrl+F12: the first twelve characters the bar shows.
        if (!picSpecialChar || !picSpecialChar->isVisible() || SpecCellWidth <= 0) return true;
        int32_t index = 0;
        const QString picked = SpecCharShown(*picSpecialChar, cell, &index);
        InsertSpecChar(picked, index, shift);
        return true;
    }
    if (k == 1 || !box) return false;  // F1 is the help key
    if (mods == Qt::ShiftModifier) {
        // Shift+Fk keeps the selection as the key's module, with its styles.
        if (box->SelLength() <= 0) {
            Sound(1);
            return true;
        }
        ReadRTF(rtfBuf_, box->SelRTF());
        user_.FuncKeyTexts[size_t(k)] = RtfBufToVocText(rtfBuf_, styles_, false);
        MarkFuncKeys();
        return true;
    }
    if (mods == Qt::NoModifier) {
        const QString text = user_.FuncKeyTexts[size_t(k)];
        if (text.isEmpty()) {
            Sound(1);
            return true;
        }
        if (IsChecked(chkInsertFont)) {
            QString sepText;
            box->setSelRTF(MarkupToRtf(text, FontSizeFactor, 0, false,
                                       active_.Kind == 1 ? InfoPartOf(active_.Panel) : PartOf(active_.Panel), false,
                                       sepText, styles_));
        } else {
            // The module is stored as markup: "<lt>" and "<gt>" are typed as "<" and ">".
            QString plain = RemoveStyTags(text);
            UnescapeTags(plain);
            box->insertPlainText(plain);
        }
        dirty_ = true;
        AutoEmptyRow(active_);
        return true;
    }
    return false;
}
