// The window of the style editor: its controls, the style list and the editing
// of the selected style, the preview and the paragraph factors. The modes, OK,
// Cancel, saved sets and the shortcut box are in frmStyleModes.cpp.
#include "render/styleedit/frmStyle.h"

#include "core/hooks/CommandBar.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/Session.h"
#include "vocdb/OpenVocFile.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/DefaultWindows.h"
#include "core/window/InputKeys.h"
#include "core/window/SysColors.h"
#include "core/window/WindowPlacement.h"
#include "platform/ColorDialog.h"
#include "platform/Dialogs.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ProgramFonts.h"
#include "platform/fonts/TextDraw.h"
#include "render/presets/PresetLists.h"
#include "render/styleedit/StyleEditRules.h"
#include "render/styleedit/StyleModes.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
constexpr int32_t kButtonFace = int32_t(0x8000000F);
constexpr int kFontNameMax = 32;  // the column of table Style holds 32 characters

QColor ToQColor(int32_t colour) {
    const int32_t rgb = GetRgbColor(colour);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

void SetSampleColour(QLabel* sample, int32_t colour) {
    sample->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(ToQColor(colour).name()));
    sample->setProperty("colour", colour);
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(LocText(text), parent);
    if (buddy) l->setBuddy(buddy);
    return l;
}

// A guard flag set for the time of a scope.
struct Guard {
    bool& flag;
    bool old;
    explicit Guard(bool& f) : flag(f), old(f) { flag = true; }
    ~Guard() { flag = old; }
};

const char* const kAttrCaptions[8] = {"&Fett",         "&Kursiv",       "&Unterstrichen", "&Durchgestrichen",
                                      "&Hochgestellt", "&Tiefgestellt", "Ver&borgen",     "Rück&wärts"};
const char* const kFactorLabels[7] = {
    "Vokabeleingabe:",  "Training / Diktat:", "Ansehen / Zuordnen:", "Memo-Spiel / Rätsel:",
    "Vokabelkärtchen:", "Vokabelliste:",      "Kreuzworträtsel:"};
}  // namespace

frmStyle* frmStyle::Make() {
    auto* form = MakeWindow<frmStyle>();
    form->Form_Load();
    return form;
}

frmStyle::~frmStyle() = default;

frmStyle::frmStyle(const Session& session, OpenVocFile& file, Selection& selection, QWidget* parent)
    : QWidget(parent), session_(session), user_(session.User), file_(file), selection_(selection) {
    setObjectName("frmStyle");
    setWindowTitle(QStringLiteral("Schriftstile bearbeiten"));
    // Laid out to fit the main window's work area beside the right panel at 800 x 600
    // (about 620 x 480 pixels under a title bar): tight margins, lists that give up
    // rows before anything is cut. Each opening sizes it to the work area.
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(6);

    auto* left = new QVBoxLayout;
    lstStyle = new QListWidget(this);
    lstStyle->setObjectName("lstStyle");
    lstStyle->setMinimumWidth(140);
    lstStyle->setMinimumHeight(80);
    left->addWidget(lstStyle, 1);
    auto* buttons = new QHBoxLayout;
    cmdAdd = new QPushButton(LocText(QStringLiteral("Hin&zufügen")), this);
    cmdAdd->setObjectName("cmdAdd");
    cmdDelete = new QPushButton(LocText(QStringLiteral("&Löschen")), this);
    cmdDelete->setObjectName("cmdDelete");
    buttons->addWidget(cmdAdd);
    buttons->addWidget(cmdDelete);
    left->addLayout(buttons);
    top->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    optPrivate[0] = new QRadioButton(
        LocText(QStringLiteral("Grundeinstellungen für alle Anwender dieser Vokabeldatei bearbeiten")), this);
    optPrivate[1] = new QRadioButton(LocText(QStringLiteral("Persönliche Einstellungen bearbeiten")), this);
    for (int i = 0; i < 2; ++i) {
        optPrivate[i]->setObjectName(QStringLiteral("optPrivate_%1").arg(i));
        right->addWidget(optPrivate[i]);
    }
    tabStyle = new QTabWidget(this);
    tabStyle->setObjectName("tabStyle");
    auto* page0 = new QWidget(tabStyle);
    auto* page1 = new QWidget(tabStyle);
    auto* page2 = new QWidget(tabStyle);
    BuildPropsPage(page0);
    BuildFactorPage(page1);
    BuildFilePage(page2);
    tabStyle->addTab(page0, LocText(QStringLiteral("&Eigenschaften")));
    tabStyle->addTab(page1, LocText(QStringLiteral("Ab&sätze")));
    tabStyle->addTab(page2, LocText(QStringLiteral("Date&i")));
    right->addWidget(tabStyle, 1);
    cmdLoadPrefs = new QPushButton(LocText(QStringLiteral("Auf &Voreinstellungen setzen")), this);
    cmdLoadPrefs->setObjectName("cmdLoadPrefs");
    right->addWidget(cmdLoadPrefs, 0, Qt::AlignRight);
    top->addLayout(right, 1);

    connect(lstStyle, &QListWidget::currentRowChanged, this, [this] { lstStyle_Click(); });
    connect(cmdAdd, &QPushButton::clicked, this, &frmStyle::cmdAdd_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmStyle::cmdDelete_Click);
    connect(cmdLoadPrefs, &QPushButton::clicked, this, &frmStyle::cmdLoadPrefs_Click);
    for (int i = 0; i < 2; ++i)
        connect(optPrivate[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) optPrivate_Click(i);
        });
}

void frmStyle::BuildPropsPage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setVerticalSpacing(3);
    txtStyle = new QLineEdit(page);
    txtStyle->setObjectName("txtStyle");
    txtStyle->setMaxLength(32);
    txtShortcut = new QLineEdit(page);
    txtShortcut->setObjectName("txtShortcut");
    txtShortcut->setMaximumWidth(40);
    txtName = new QLineEdit(page);
    txtName->setObjectName("txtName");
    lstFonts = new QListWidget(page);
    lstFonts->setObjectName("lstFonts");
    txtSize = new QLineEdit(page);
    txtSize->setObjectName("txtSize");
    lstSize = new QListWidget(page);
    lstSize->setObjectName("lstSize");
    txtSizeRel = new QLineEdit(page);
    txtSizeRel->setObjectName("txtSizeRel");
    txtSizeRel->setReadOnly(true);
    lstSizeRel = new QListWidget(page);
    lstSizeRel->setObjectName("lstSizeRel");
    lblColorSample = new QLabel(page);
    lblColorSample->setObjectName("lblColorSample");
    lblColorSample->setMinimumSize(60, 20);
    lblColorSample->installEventFilter(this);
    cmdColor = new QPushButton(LocText(QStringLiteral("Farbe &ändern")), page);
    cmdColor->setObjectName("cmdColor");
    for (int i = 0; i < 11; ++i) {
        chkFixStyle[i] = new QCheckBox(page);
        chkFixStyle[i]->setObjectName(QStringLiteral("chkFixStyle_%1").arg(i));
        chkFixStyle[i]->setToolTip(LocText(QStringLiteral("Eigenschaft für diese Textart festlegen")));
    }
    picPreview = new PictureBox(page);
    picPreview->setObjectName("picPreview");
    picPreview->SetScaleMode(vbPixels);
    picPreview->setMinimumHeight(36);
    for (QListWidget* list : {lstFonts, lstSize, lstSizeRel}) list->setMinimumHeight(64);

    grid->addWidget(Caption(QStringLiteral("Na&me des Schriftstils:"), txtStyle, page), 0, 0);
    grid->addWidget(txtStyle, 0, 1, 1, 2);
    grid->addWidget(Caption(QStringLiteral("Menü-K&ürzel:"), txtShortcut, page), 0, 3);
    grid->addWidget(txtShortcut, 0, 4);
    grid->addWidget(Caption(QStringLiteral("Schrift&art:"), txtName, page), 1, 0);
    grid->addWidget(chkFixStyle[0], 1, 1);
    grid->addWidget(txtName, 1, 2);
    grid->addWidget(lstFonts, 2, 2, 1, 1);
    grid->addWidget(Caption(QStringLiteral("Schriftgr&öße:"), txtSize, page), 1, 3);
    grid->addWidget(chkFixStyle[1], 1, 4);
    // One pair of size boxes shows at a time (absolute for the base style, relative
    // for the others): the page's least size counts one pair from the start, since
    // the tab widget does not learn of a page that shrinks later.
    txtSizeRel->hide();
    lstSizeRel->hide();
    auto* sizeBox = new QVBoxLayout;
    sizeBox->addWidget(txtSize);
    sizeBox->addWidget(txtSizeRel);
    sizeBox->addWidget(lstSize);
    sizeBox->addWidget(lstSizeRel);
    grid->addLayout(sizeBox, 2, 3, 1, 2);
    grid->addWidget(Caption(QStringLiteral("Fa&rbe:"), cmdColor, page), 3, 0);
    grid->addWidget(chkFixStyle[2], 3, 1);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(lblColorSample);
    colourRow->addWidget(cmdColor);
    grid->addLayout(colourRow, 3, 2);

    auto* attrs = new QGroupBox(LocText(QStringLiteral("Stilmerkmale:")), page);
    attrs->setObjectName("f3dStyle");
    auto* attrGrid = new QGridLayout(attrs);
    attrGrid->setContentsMargins(6, 2, 6, 2);
    attrGrid->setVerticalSpacing(0);
    for (int i = 0; i < 8; ++i) {
        chkStyle[i] = new QCheckBox(LocText(QString::fromUtf8(kAttrCaptions[i])), attrs);
        chkStyle[i]->setObjectName(QStringLiteral("chkStyle_%1").arg(i));
        chkFixStyle[i + 3]->setParent(attrs);
        attrGrid->addWidget(chkFixStyle[i + 3], i % 4, (i / 4) * 2);
        attrGrid->addWidget(chkStyle[i], i % 4, (i / 4) * 2 + 1);
    }
    grid->addWidget(attrs, 4, 0, 1, 5);
    grid->addWidget(Caption(QStringLiteral("Vorschau:"), nullptr, page), 5, 0);
    grid->addWidget(picPreview, 5, 1, 1, 4);

    connect(txtStyle, &QLineEdit::textChanged, this, [this] { txtStyle_Change(); });
    connect(lstFonts, &QListWidget::currentRowChanged, this, [this] { lstFonts_Click(); });
    connect(txtName, &QLineEdit::textChanged, this, [this] { txtName_Change(); });
    connect(lstSize, &QListWidget::currentRowChanged, this, [this] { lstSize_Click(); });
    connect(txtSize, &QLineEdit::textChanged, this, [this] { txtSize_Change(); });
    connect(lstSizeRel, &QListWidget::currentRowChanged, this, [this] { lstSizeRel_Click(); });
    connect(cmdColor, &QPushButton::clicked, this, &frmStyle::cmdColor_Click);
    for (int i = 0; i < 8; ++i) connect(chkStyle[i], &QCheckBox::clicked, this, [this, i] { chkStyle_Click(i); });
    for (int i = 0; i < 11; ++i)
        connect(chkFixStyle[i], &QCheckBox::clicked, this, [this, i] { chkFixStyle_Click(i); });
    // Any key in these boxes marks the styles as changed.
    for (QWidget* w : {static_cast<QWidget*>(txtStyle), static_cast<QWidget*>(txtName), static_cast<QWidget*>(txtSize),
                       static_cast<QWidget*>(lstFonts)})
        OnKeyDown(w, [this](int16_t&, int16_t) { MarkStylesChanged(); });
    txtShortcut->installEventFilter(this);
    for (QLineEdit* box : {txtStyle, txtName, txtSize}) box->installEventFilter(this);
}

void frmStyle::BuildFactorPage(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    lblParInfo = new QLabel(page);
    lblParInfo->setObjectName("lblParInfo");
    lblParInfo->setWordWrap(true);
    v->addWidget(lblParInfo);
    auto* frame = new QGroupBox(page);
    frame->setObjectName("f3dParaFact");
    auto* grid = new QGridLayout(frame);
    int row = 0;
    for (int i = 0; i < 7; ++i) {
        if (i == 0 || i == 4) {
            auto* head = new QLabel(LocText(i == 0 ? QStringLiteral("Absätze bei der Bildschirmausgabe:")
                                                   : QStringLiteral("Absätze bei der Druckerausgabe:")),
                                    frame);
            grid->addWidget(head, row++, 0, 1, 3);
        }
        txtParaFact[i] = new QLineEdit(frame);
        txtParaFact[i]->setObjectName(QStringLiteral("txtParaFact_%1").arg(i));
        txtParaFact[i]->setMaximumWidth(70);
        grid->addWidget(Caption(QString::fromUtf8(kFactorLabels[i]), txtParaFact[i], frame), row, 0);
        grid->addWidget(txtParaFact[i], row, 1);
        grid->addWidget(new QLabel(LocText(QStringLiteral("- facher Zeilenabstand")), frame), row, 2);
        ++row;
        QLineEdit* box = txtParaFact[i];
        connect(box, &QLineEdit::editingFinished, this, [this, i] { txtParaFact_Validate(i); });
        OnKeyDown(box, [this, box](int16_t& key, int16_t shift) {
            MarkStylesChanged();
            SpinNumKey(*box, key, shift, 0, 10, 0.1f, 1, 1);
        });
        box->installEventFilter(this);
    }
    v->addWidget(frame);
    v->addStretch(1);
}

void frmStyle::BuildFilePage(QWidget* page) {
    auto* grid = new QGridLayout(page);
    lstSty = new QListWidget(page);
    lstSty->setObjectName("lstSty");
    lstSty->setSortingEnabled(true);
    txtStyFile = new QLineEdit(page);
    txtStyFile->setObjectName("txtStyFile");
    txtFileDescription = new QLineEdit(page);
    txtFileDescription->setObjectName("txtFileDescription");
    txtFileDescription->setToolTip(
        LocText(QStringLiteral("Geben Sie hier eine kurze Zusammenfassung der aktuellen Einstellungen ein")));
    cmdLoadSty = new QPushButton(LocText(QStringLiteral("La&den")), page);
    cmdLoadSty->setObjectName("cmdLoadSty");
    cmdSaveSty = new QPushButton(LocText(QStringLiteral("S&peichern")), page);
    cmdSaveSty->setObjectName("cmdSaveSty");
    cmdPrefs =
        new QPushButton(LocText(QStringLiteral("Als Voreinstellungen für &neue Vokabeldateien speichern")), page);
    cmdPrefs->setObjectName("cmdPrefs");
    cmdPrefs->setToolTip(
        LocText(QStringLiteral("Speichert die aktuelle Einstellung als Voreinstellung für neue Vokabeldateien")));
    grid->addWidget(Caption(QStringLiteral("Verfügbare Einstellungen laden:"), lstSty, page), 0, 0);
    grid->addWidget(lstSty, 1, 0);
    grid->addWidget(cmdLoadSty, 2, 0, Qt::AlignLeft);
    grid->addWidget(
        Caption(QStringLiteral("Einstellungen zu den Schriftstilen und ihren Eigenschaften speichern"), nullptr, page),
        3, 0);
    grid->addWidget(Caption(QStringLiteral("Name und &Beschreibung der Einstellungen:"), txtStyFile, page), 4, 0);
    grid->addWidget(txtStyFile, 5, 0);
    grid->addWidget(txtFileDescription, 6, 0);
    grid->addWidget(cmdSaveSty, 7, 0, Qt::AlignLeft);
    grid->addWidget(cmdPrefs, 8, 0, Qt::AlignLeft);

    connect(lstSty, &QListWidget::itemClicked, this, [this] { lstSty_Click(); });
    connect(lstSty, &QListWidget::currentRowChanged, this, [this] { lstSty_Click(); });
    connect(lstSty, &QListWidget::itemDoubleClicked, this, [this] { cmdLoadSty_Click(); });
    connect(cmdLoadSty, &QPushButton::clicked, this, &frmStyle::cmdLoadSty_Click);
    connect(cmdSaveSty, &QPushButton::clicked, this, &frmStyle::cmdSaveSty_Click);
    connect(cmdPrefs, &QPushButton::clicked, this, &frmStyle::cmdPrefs_Click);
    connect(txtStyFile, &QLineEdit::editingFinished, this, &frmStyle::txtStyFile_Validate);
    txtStyFile->installEventFilter(this);
    txtFileDescription->installEventFilter(this);
    lstSty->installEventFilter(this);
}

void frmStyle::Form_Load() {
    BaseSizeWord = LocText(QStringLiteral("Standard"));
    LocForm(this);
    txtShortcut->setToolTip(LocText(QStringLiteral(
        "Geben Sie hier ein Zeichen (a-z, A-Z, 1-9) ein, mit dem Sie diesen Schriftstil bei der Vokabeleingabe aus "
        "dem Menü 'Schriftstil' auswählen können")));
    lblParInfo->setText(LocText(QStringLiteral(
        "Bitte geben Sie hier ein, wie groß Absätze innerhalb einer Vokabel (z.B. zwischen Wort und Beispielsatz) "
        "dargestellt werden sollen.")));
    if (MainWindow()) CenterInMdi(this);
    ApplyColors(this);
    tabStyle->setCurrentIndex(0);
    {
        Guard g(SizeListFromCode);
        for (int i = 1; i <= kFontSizeCount; ++i) lstSize->addItem(QString::number(gFontSizes[size_t(i)]));
        for (int v = -10; v <= 10; ++v) lstSizeRel->addItem(FormatRelSize(float(v)));
    }
}

void frmStyle::FillFontList() {
    Guard g(FontFromCode);
    lstFonts->clear();
    // The program's generated fonts are listed under their own names, as the learner
    // finds them installed, and under the legacy names that styles and files store;
    // choosing either stores the legacy name (TakeFont), which the text rules know.
    QStringList fonts;
    for (const QString& family : QFontDatabase::families())
        for (const QString& name : {family, LegacyFontName(family)})
            if (!fonts.contains(name, Qt::CaseInsensitive)) fonts.append(name);
    fonts.sort(Qt::CaseInsensitive);
    lstFonts->addItems(fonts);
    // A glyph font's entry says which script it writes and which font draws it.
    for (int i = 0; i < lstFonts->count(); ++i) {
        QListWidgetItem* item = lstFonts->item(i);
        const QString legacy = LegacyFontName(item->text());
        const QString family = GeneratedFamilyName(legacy);
        if (family.isEmpty()) continue;
        const QString script = IsHebrewGlyphFont(legacy) ? LocText(QStringLiteral("Hebräisch mit Vokalzeichen"))
                                                         : LocText(QStringLiteral("Griechisch mit Akzenten"));
        item->setToolTip(script + QStringLiteral(" (") + family + QLatin1Char(')'));
    }
}

QString frmStyle::FormatRelSize(float value) const { return ::FormatRelSize(value, BaseSizeWord); }
float frmStyle::ParseRelSize(const QString& text) const { return ::ParseRelSize(text, BaseSizeWord); }

void frmStyle::MarkStylesChanged() { Changed[size_t(std::clamp(EditMode, 0, 1))] = true; }

void frmStyle::FillStyleList(int row) {
    picPreview->Cls();
    SetSampleColour(lblColorSample, MapSysColor(kButtonFace, false));
    {
        QSignalBlocker block(lstStyle);
        lstStyle->clear();
        lstStyle->addItems(StyleListRows(Table(), LocText(QStringLiteral("----------------------- Textarten:"))));
    }
    const int rows = lstStyle->count();
    SetListIndex(lstStyle, std::clamp(row, -1, rows - 1));
    if (lstStyle->currentRow() == std::clamp(row, -1, rows - 1)) lstStyle_Click();
    for (int i = 0; i < 7; ++i) txtParaFact[i]->setText(BoxDecimalText(Table().ParaFact[size_t(i) + 1]));
}

void frmStyle::lstStyle_Click() {
    const int a = lstStyle->currentRow();
    if (a < 0) return;
    if (IsSeparatorRow(Table(), a)) {
        lstStyle->setCurrentRow(std::min(a + 1, lstStyle->count() - 1));
        return;
    }
    const int32_t s = StyleOfRow(Table(), a);
    if (s < 1) return;
    SelStyle = s;
    ShowStyleProps();
    DrawStylePreview();
}

void frmStyle::ShowStyleProps() {
    if (SelStyle < 1 || SelStyle > Table().Count) return;
    Guard showing(ShowingStyle);
    const StyleRec& st = Table().Styles[size_t(SelStyle)];
    txtStyle->setText(LocBuiltinName(st.StyleName, 3));
    txtShortcut->setText(st.Shortcut);
    {
        Guard filling(FillingList), font(FontFromCode);
        txtName->setText(st.FontName);
        int found = -1;
        for (int i = 0; i < lstFonts->count(); ++i)
            if (lstFonts->item(i)->text().compare(st.FontName, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        lstFonts->setCurrentRow(found);
    }
    const bool kind = SelStyle >= Table().Add1;
    for (QCheckBox* c : chkFixStyle) c->setVisible(kind);
    const bool base = SelStyle == 1;
    txtSize->setVisible(base);
    lstSize->setVisible(base);
    txtSizeRel->setVisible(!base);
    lstSizeRel->setVisible(!base);
    if (base) {
        // Only the box is written; its change handler selects the list entry. The
        // stored size is left as it is: only an edit by the user snaps it.
        Guard fromList(SizeFromList);
        txtSize->setText(SngToText(st.Size));
        Guard listFromCode(SizeListFromCode);
        const int16_t snapped = SnapFontSize(int32_t(std::lround(st.Size)));
        for (int i = 0; i < lstSize->count(); ++i)
            if (lstSize->item(i)->text().toInt() == snapped) lstSize->setCurrentRow(i);
    } else {
        SetRelSize(st.Size);
    }
    const bool attrs[8] = {st.Bold,        st.Italic,    st.Underline, st.StrikeThrough,
                           st.SuperScript, st.SubScript, st.Hidden,    st.Backwards};
    for (int i = 0; i < 8; ++i) chkStyle[i]->setChecked(attrs[i]);
    EnableStyleControls();
    SetModeControls();
}

void frmStyle::EnableStyleControls() {
    if (SelStyle < 1 || SelStyle > Table().Count) return;
    const StyleRec& st = Table().Styles[size_t(SelStyle)];
    if (SelStyle < Table().Add1) {
        for (QCheckBox* c : chkStyle) c->setEnabled(true);
        for (QWidget* w :
             {static_cast<QWidget*>(lstFonts), static_cast<QWidget*>(txtName), static_cast<QWidget*>(lstSize),
              static_cast<QWidget*>(txtSize), static_cast<QWidget*>(lstSizeRel), static_cast<QWidget*>(txtSizeRel)})
            w->setEnabled(true);
        SetSampleColour(lblColorSample, st.Color);
        return;
    }
    {
        Guard showing(ShowingStyle);
        for (int i = 0; i < 11; ++i) chkFixStyle[i]->setChecked(st.FixStyle[size_t(i)]);
    }
    for (int i = 3; i <= 10; ++i) chkStyle[i - 3]->setEnabled(st.FixStyle[size_t(i)]);
    lstFonts->setEnabled(st.FixStyle[kFixFont]);
    txtName->setEnabled(st.FixStyle[kFixFont]);
    for (QWidget* w : {static_cast<QWidget*>(lstSize), static_cast<QWidget*>(txtSize),
                       static_cast<QWidget*>(lstSizeRel), static_cast<QWidget*>(txtSizeRel)})
        w->setEnabled(st.FixStyle[kFixSize]);
    SetSampleColour(lblColorSample, st.FixStyle[kFixColor] ? st.Color : MapSysColor(kButtonFace, false));
}

void frmStyle::SetModeControls() {
    const bool shared = optPrivate[0]->isChecked();
    cmdAdd->setVisible(shared);
    cmdDelete->setVisible(shared && SelStyle > 1 && SelStyle < Table().Add1);
    txtStyle->setEnabled(shared && SelStyle < Table().Add1);
    txtShortcut->setEnabled(shared && SelStyle < Table().Add1 && SelStyle != 1);
    cmdLoadPrefs->setText(shared ? LocText(QStringLiteral("Auf &Voreinstellungen setzen"))
                                 : LocText(QStringLiteral("Auf Grundeinstellungen setzen")));
}

void frmStyle::DrawStylePreview() {
    picPreview->Cls();
    if (SelStyle < 1 || SelStyle > Table().Count) return;
    const StyleRec& st = Table().Styles[size_t(SelStyle)];
    // The name in the style's own font, drawn as text runs are (a glyph font shows
    // its Hebrew or Greek letters), reversed for a right-to-left style.
    FontSpec font;
    font.Name = st.FontName;
    font.Size = std::max(1.0f, GetStyleFontSize(Table(), SelStyle, 0, true));
    font.Bold = st.Bold;
    font.Italic = st.Italic;
    font.Underline = st.Underline;
    font.Strike = st.StrikeThrough;
    QString text = LocBuiltinName(st.StyleName, 3);
    if (st.Backwards) std::reverse(text.begin(), text.end());
    QImage& img = picPreview->Image();
    const TextDevice device{&img, 0};
    // Letters a glyph font lacks are drawn in a Latin font beside its letters.
    FontSpec latin = font;
    latin.Name = QStringLiteral("Arial");
    const std::vector<PreviewRun> runs = PreviewRuns(font.Name, text);
    double width = 0;
    for (const PreviewRun& r : runs) width += TextWidth(r.InStyleFont ? font : latin, r.Text, device, CodeOrder::Drawn);
    QPainter p(&img);
    p.setPen(ToQColor(st.Color));
    double x = (img.width() - width) / 2;
    const double y = (img.height() - TextHeight(font, device, text)) / 2;
    for (const PreviewRun& r : runs) x += DrawText(p, r.InStyleFont ? font : latin, r.Text, QPointF(x, y));
    p.end();
    picPreview->Refresh();
}

void frmStyle::SetRelSize(float value) {
    const int v = ClampRelSize(value);
    txtSizeRel->setText(FormatRelSize(float(v)));
    Guard fromCode(SizeListFromCode);
    lstSizeRel->setCurrentRow(v + 10);
}

void frmStyle::txtStyle_Change() {
    if (ShowingStyle || SelStyle < 1 || SelStyle > Table().Count) return;
    const QString text = txtStyle->text();
    if (text.isEmpty()) return;
    StyleRec& st = Table().Styles[size_t(SelStyle)];
    if (text != LocBuiltinName(st.StyleName, 3)) st.StyleName = text;
    if (QListWidgetItem* item = lstStyle->item(RowOfStyle(Table(), SelStyle))) item->setText(text);
    DrawStylePreview();
}

void frmStyle::lstFonts_Click() {
    if (ShowingStyle || FontFromCode || SelStyle < 1) return;
    QListWidgetItem* item = lstFonts->currentItem();
    if (!item) return;
    if (item->text().trimmed().isEmpty()) {
        lstFonts->clear();
        {
            Guard filling(FillingList);
            FillStyleList(0);
        }
        FillFontList();
        return;
    }
    MarkStylesChanged();
    Guard filling(FillingList);
    txtName->setText(item->text());
    TakeFont(txtName->text());
    DrawStylePreview();
}

void frmStyle::TakeFont(const QString& name) {
    StyleRec& st = Table().Styles[size_t(SelStyle)];
    const bool wasHebrew = IsHebrewGlyphFont(st.FontName);
    st.FontName = LegacyFontName(name).left(kFontNameMax);
    // Hebrew is written from right to left: a style that newly takes a Hebrew glyph
    // font is made a right-to-left one (the learner may untick it again).
    if (!wasHebrew && IsHebrewGlyphFont(st.FontName) && chkStyle[7]->isEnabled() && !st.Backwards) {
        st.Backwards = true;
        Guard showing(ShowingStyle);
        chkStyle[7]->setChecked(true);
    }
}

void frmStyle::txtName_Change() {
    if (FillingList || SelStyle < 1 || lstFonts->count() == 0) return;
    Guard font(FontFromCode);
    // The name of a program font ("Glossa Hebrew A") finds the glyph font it draws.
    const QString t = LegacyFontName(txtName->text()).toLower();
    int row = lstFonts->count() - 1;
    for (int i = 0; i < lstFonts->count(); ++i)
        if (lstFonts->item(i)->text().toLower() >= t) {
            row = i;
            break;
        }
    lstFonts->setCurrentRow(row);
    // The style takes a listed font's name, never the typed text.
    TakeFont(lstFonts->item(row)->text());
    DrawStylePreview();
}

void frmStyle::lstSize_Click() {
    if (ShowingStyle || SizeListFromCode || SelStyle < 1) return;
    QListWidgetItem* item = lstSize->currentItem();
    if (!item) return;
    MarkStylesChanged();
    Guard fromList(SizeFromList);
    txtSize->setText(item->text());
    if (SelStyle == 1) Table().Styles[1].Size = item->text().toFloat();
    DrawStylePreview();
}

void frmStyle::txtSize_Change() {
    if (SizeFromList || SelStyle < 1) return;
    Guard fromCode(SizeListFromCode);
    const double typed = LeadingNumber(txtSize->text());
    if (!std::isfinite(typed) || std::abs(typed) > 32767) {
        txtSize->setText(QStringLiteral("12"));
        return;
    }
    const int16_t snapped = SnapFontSize(int32_t(std::lround(typed)));
    for (int i = 0; i < lstSize->count(); ++i)
        if (lstSize->item(i)->text().toInt() == snapped) lstSize->setCurrentRow(i);
    if (SelStyle == 1) Table().Styles[1].Size = snapped;
    DrawStylePreview();
}

void frmStyle::lstSizeRel_Click() {
    if (ShowingStyle || SizeListFromCode || SelStyle < 1) return;
    QListWidgetItem* item = lstSizeRel->currentItem();
    if (!item) return;
    MarkStylesChanged();
    Guard fromList(SizeFromList);
    txtSizeRel->setText(item->text());
    if (SelStyle != 1) Table().Styles[size_t(SelStyle)].Size = ParseRelSize(item->text());
    DrawStylePreview();
}

void frmStyle::cmdColor_Click() {
    if (SelStyle < 1) return;
    int32_t colour = GetRgbColor(lblColorSample->property("colour").toInt());
    if (!ShowColorDialog(colour)) return;
    SetSampleColour(lblColorSample, colour);
    Table().Styles[size_t(SelStyle)].Color = colour;
    MarkStylesChanged();
    DrawStylePreview();
}

void frmStyle::chkStyle_Click(int i) {
    if (ShowingStyle || SelStyle < 1) return;
    MarkStylesChanged();
    StyleRec& st = Table().Styles[size_t(SelStyle)];
    bool* attrs[8] = {&st.Bold,        &st.Italic,    &st.Underline, &st.StrikeThrough,
                      &st.SuperScript, &st.SubScript, &st.Hidden,    &st.Backwards};
    *attrs[i] = chkStyle[i]->isChecked();
    DrawStylePreview();
}

void frmStyle::chkFixStyle_Click(int i) {
    if (ShowingStyle || SelStyle < 1) return;
    MarkStylesChanged();
    Table().Styles[size_t(SelStyle)].FixStyle[size_t(i)] = chkFixStyle[i]->isChecked();
    EnableStyleControls();
}

void frmStyle::txtParaFact_Validate(int i) {
    ClampTextBox(*txtParaFact[i], 0, 10, 1);
    Table().ParaFact[size_t(i) + 1] = ValSng(txtParaFact[i]->text(), 1);
}

void frmStyle::cmdAdd_Click() {
    if (AllShortcutsTaken(Table())) {
        MsgBox(LocText(QStringLiteral("Alle Menü-Kürzel (a-z, 0-9) sind bereits vergeben. Bitte löschen Sie zuerst "
                                      "einen Schriftstil, den Sie nicht mehr benötigen.")),
               vbExclamation);
        return;
    }
    MarkStylesChanged();
    const int32_t p = AddUserStyle(Table(), SelStyle, LocText(QStringLiteral("Neu")));
    {
        Guard filling(FillingList);
        FillStyleList(p - 1);
    }
    SetFocusSafe(txtStyle);
}

void frmStyle::cmdDelete_Click() {
    if (SelStyle <= 1 || SelStyle >= Table().Add1) return;
    const QString name = LocBuiltinName(Table().Styles[size_t(SelStyle)].StyleName, 3);
    if (MsgBox(
            FormatMsg(LocText(QStringLiteral("Sind Sie sicher, dass Sie den Schriftstil ~1 löschen wollen?")), {name}),
            vbYesNoCancel | vbDefaultButton3, LocText(QStringLiteral("Warnung"))) != vbYes)
        return;
    MarkStylesChanged();
    DeleteUserStyle(Table(), SelStyle);
    if (Table().Count < SelStyle) SelStyle = Table().Count;
    Guard filling(FillingList);
    FillStyleList(SelStyle - 1);
}

void frmStyle::RunPendingCheck() {
    for (int i = 0; i < 7; ++i)
        if (txtParaFact[i]->hasFocus()) txtParaFact_Validate(i);
    if (txtStyFile->hasFocus()) txtStyFile_Validate();
}

void frmStyle::closeEvent(QCloseEvent* event) {
    // A close the program did not ask for is Cancel; the window stays loaded.
    event->ignore();
    cmdCancel_Click();
}

void frmStyle::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && MainWindow()) {
        int key = 27;
        MainGenKey(key, true);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmStyle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease && watched == lblColorSample) {
        cmdColor_Click();
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box != txtFileDescription)
            QMetaObject::invokeMethod(
                box, [box] { SelectAllText(box); }, Qt::QueuedConnection);
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == txtShortcut) {
        const QString text = key->text();
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
            return QWidget::eventFilter(watched, event);
        if (!text.isEmpty() && text.at(0).isPrint()) txtShortcut_KeyPress(text.at(0));
        return true;  // the box only ever shows the style's shortcut
    }
    if (watched == txtStyFile) {
        const QString text = key->text();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return true;
        if (!text.isEmpty() && QStringLiteral("\"?\\/:*<>|").contains(text.at(0))) return true;
    }
    if (watched == txtFileDescription && key->text() == QStringLiteral("\"")) {
        txtFileDescription->insert(QStringLiteral("'"));
        return true;
    }
    if (watched == lstSty && key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::ShiftModifier)) {
        if (QListWidgetItem* item = lstSty->currentItem()) {
            txtStyFile->setText(item->text());
            FileListKillElement(user_, session_.Opts, 0, item->text(), lstSty, nullptr);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
