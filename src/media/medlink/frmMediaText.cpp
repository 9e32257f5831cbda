// The text tab of the media dialog: the rich-text box and its format bar, which
// sets the format of the selection and always shows it.
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/ControlHelpers.h"
#include "core/window/InputKeys.h"
#include "core/window/SysColors.h"
#include "media/medlink/frmMedia.h"
#include "platform/ColorDialog.h"
#include "platform/KeyDown.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/Styles.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {
constexpr int32_t kButtonFace = int32_t(0x8000000F);
constexpr int32_t kHighlight = int32_t(0x8000000D);

QString ColourCss(int32_t colour) {
    const int32_t rgb = GetRgbColor(colour);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name();
}

// Pressed: Tag "1" and the highlight colour; released or mixed: "0" and the button face.
void SetToggleLook(std::optional<bool> value, QPushButton* button) {
    const bool on = value.value_or(false);
    button->setProperty("Tag", on ? "1" : "0");
    button->setStyleSheet("background-color: " + ColourCss(MapSysColor(on ? kHighlight : kButtonFace, true)) + ";");
}

void SetColourBox(QLabel* box, int32_t colour) {
    box->setProperty("colour", colour);
    box->setStyleSheet("background-color: " + ColourCss(colour) + "; border: 1px solid gray;");
}
}  // namespace

QWidget* frmMedia::BuildTextTab() {
    auto* page = new QWidget(tabMedia);
    auto* v = new QVBoxLayout(page);
    // The format bar in rows (font and style; size, colour and switches; the
    // alignment), so that the dialog fits a small screen.
    auto* bar = new QHBoxLayout;
    auto* bar2 = new QHBoxLayout;
    auto* bar3 = new QHBoxLayout;
    cboFont = new QComboBox(page);
    cboFont->setObjectName("cboFont");
    cboFont->addItems(QFontDatabase::families());
    cboFont->setCurrentIndex(-1);
    cboFont->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFont->setMinimumContentsLength(14);
    cboStyle = new QComboBox(page);
    cboStyle->setObjectName("cboStyle");
    txtSize = new QLineEdit(page);
    txtSize->setObjectName("txtSize");
    txtSize->setMaximumWidth(40);
    lblColor = new QLabel(page);
    lblColor->setObjectName("lblColor");
    lblColor->setMinimumSize(24, 18);
    lblColor->installEventFilter(this);
    auto button = [page](const char* name, const QString& text) {
        auto* b = new QPushButton(text, page);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaximumWidth(34);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    cmdBold = button("cmdBold", QStringLiteral("F"));
    cmdItalic = button("cmdItalic", QStringLiteral("K"));
    cmdUnderline = button("cmdUnderline", QStringLiteral("U"));
    cmdStrikethru = button("cmdStrikethru", QStringLiteral("D"));
    cmdBullet = button("cmdBullet", QStringLiteral("-"));
    cmdAlign[0] = button("cmdAlign_0", QStringLiteral("|...."));
    cmdAlign[1] = button("cmdAlign_1", QStringLiteral("....|"));
    cmdAlign[2] = button("cmdAlign_2", QStringLiteral("..|.."));
    auto caption = [page](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(LocText(text), page);
        l->setBuddy(buddy);
        return l;
    };
    bar->addWidget(caption(QStringLiteral("&Zeichensatz:"), cboFont));
    bar->addWidget(cboFont);
    bar->addWidget(caption(QStringLiteral("S&chriftstil:"), cboStyle));
    bar->addWidget(cboStyle);
    bar->addStretch();
    bar2->addWidget(caption(QStringLiteral("&Größe"), txtSize));
    bar2->addWidget(txtSize);
    bar2->addWidget(caption(QStringLiteral("&Farbe:"), lblColor));
    bar2->addWidget(lblColor);
    bar2->addSpacing(12);
    for (QPushButton* b : {cmdBold, cmdItalic, cmdUnderline, cmdStrikethru, cmdBullet}) bar2->addWidget(b);
    bar2->addStretch();
    bar3->addWidget(new QLabel(LocText(QStringLiteral("Ausrichtung:")), page));
    for (QPushButton* b : cmdAlign) bar3->addWidget(b);
    bar3->addStretch();
    v->addLayout(bar);
    v->addLayout(bar2);
    v->addLayout(bar3);
    rtfInput = new RichTextBox(page);
    rtfInput->setObjectName("rtfInput");
    v->addWidget(rtfInput, 1);
    v->addWidget(BuildOptFrame(3, page));
    for (QPushButton* b : {cmdBold, cmdItalic, cmdUnderline, cmdStrikethru, cmdBullet}) SetToggleLook(false, b);

    connect(cboFont, qOverload<int>(&QComboBox::activated), this, [this] {
        if (!cboFont->currentText().isEmpty()) rtfInput->setSelFontName(cboFont->currentText());
        textTyped_ = true;
        SetFocusSafe(rtfInput);
    });
    connect(cboStyle, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cboStyle_Click(); });
    connect(cmdBold, &QPushButton::clicked, this, [this] { Toggle(cmdBold, &RichTextBox::setSelBold); });
    connect(cmdItalic, &QPushButton::clicked, this, [this] { Toggle(cmdItalic, &RichTextBox::setSelItalic); });
    connect(cmdUnderline, &QPushButton::clicked, this, [this] { Toggle(cmdUnderline, &RichTextBox::setSelUnderline); });
    connect(cmdStrikethru, &QPushButton::clicked, this,
            [this] { Toggle(cmdStrikethru, &RichTextBox::setSelStrikeThru); });
    connect(cmdBullet, &QPushButton::clicked, this, [this] { Toggle(cmdBullet, &RichTextBox::setSelBullet); });
    for (int i = 0; i < 3; ++i) connect(cmdAlign[i], &QPushButton::clicked, this, [this, i] { cmdAlign_Click(i); });
    OnKeyDown(txtSize, [this](int16_t& key, int16_t shift) { SpinSizeKey(*txtSize, key, shift, 6, 80, 1, 3, 10); });
    connect(txtSize, &QLineEdit::textEdited, this, [this] {
        const double v = LeadingNumber(txtSize->text());
        if (v >= 3 && v <= 72) rtfInput->setSelFontSize(float(v));
        textTyped_ = true;
    });
    connect(txtSize, &QLineEdit::returnPressed, this, [this] {
        const double raw = LeadingNumber(txtSize->text());
        const double v = std::isfinite(raw) ? std::clamp(std::nearbyint(raw), 3.0, 72.0) : 12.0;
        txtSize->setText(QString::number(int(v)));
        rtfInput->setSelFontSize(float(v));
        SetFocusSafe(rtfInput);
    });
    connect(rtfInput, &QTextEdit::cursorPositionChanged, this, [this] { ShowSelFormat(); });
    connect(rtfInput, &QTextEdit::selectionChanged, this, [this] { ShowSelFormat(); });
    connect(rtfInput, &RichTextBox::KeyPress, this, [this](int16_t&) {
        if (suppress_ == 0) textTyped_ = true;
    });
    connect(rtfInput, &QTextEdit::textChanged, this, [this] {
        // Only the user's typing counts as text to be written on OK.
        if (suppress_ == 0 && (rtfInput->hasFocus() || textTyped_)) {
            textTyped_ = true;
            if (!rtfInput->Text().isEmpty() && optReplace[3]->isHidden() && optRef[3]->isHidden())
                optCopy[3]->setChecked(true);
        }
    });
    return page;
}

void frmMedia::Toggle(QPushButton* button, void (RichTextBox::*set)(bool)) {
    if (suppress_ == 0) textTyped_ = true;
    const bool on = button->property("Tag").toString() == QLatin1String("0");
    SetToggleLook(on, button);
    (rtfInput->*set)(on);
    SetFocusSafe(rtfInput);
}

void frmMedia::cmdAlign_Click(int index) {
    if (suppress_ == 0) textTyped_ = true;
    for (int j = 0; j < 3; ++j) SetToggleLook(j == index, cmdAlign[j]);
    rtfInput->setSelAlignment(int16_t(index));
    SetFocusSafe(rtfInput);
}

void frmMedia::cboStyle_Click() {
    if (suppress_ > 0) return;
    const int32_t s = cboStyle->currentIndex() + 1;
    StyleTable& styles = styles_;
    if (s < 1 || s >= styles.Add1 || s > styles.Count) return;
    const StyleRec& st = styles.Styles[size_t(s)];
    textTyped_ = true;
    rtfInput->setSelBold(st.Bold);
    rtfInput->setSelItalic(st.Italic);
    rtfInput->setSelUnderline(st.Underline);
    rtfInput->setSelStrikeThru(st.StrikeThrough);
    rtfInput->setSelBullet(false);
    rtfInput->setSelFontName(st.FontName);
    rtfInput->setSelFontSize(GetStyleFontSize(styles, s, 0, true));
    rtfInput->setSelColor(GetRgbColor(st.Color));
    ShowSelFormat();
    SetFocusSafe(rtfInput);
}

void frmMedia::ShowSelFormat() {
    const auto bold = rtfInput->SelBold(), italic = rtfInput->SelItalic(), underline = rtfInput->SelUnderline(),
               strike = rtfInput->SelStrikeThru(), bullet = rtfInput->SelBullet();
    SetToggleLook(bold, cmdBold);
    SetToggleLook(italic, cmdItalic);
    SetToggleLook(underline, cmdUnderline);
    SetToggleLook(strike, cmdStrikethru);
    SetToggleLook(bullet, cmdBullet);
    const auto size = rtfInput->SelFontSize();
    if (!txtSize->hasFocus()) txtSize->setText(size ? SngToText(*size) : QString());
    const auto colour = rtfInput->SelColor();
    SetColourBox(lblColor, colour ? *colour : MapSysColor(kButtonFace, false));
    if (const auto align = rtfInput->SelAlignment()) {
        for (int i = 0; i < 3; ++i) SetToggleLook(*align == i, cmdAlign[i]);
    }
    const auto font = rtfInput->SelFontName();
    if (!font) cboFont->setCurrentIndex(-1);
    else if (*font != cboFont->currentText()) {
        const int i = cboFont->findText(*font);
        if (i >= 0) cboFont->setCurrentIndex(i);
    }
    if (cboStyle->count() > 0 && size && colour && font && bullet && strike && underline && italic && bold) {
        int found = -1;
        StyleTable& styles = styles_;
        for (int32_t s = 1; s < styles.Add1 && s <= styles.Count; ++s) {
            const StyleRec& st = styles.Styles[size_t(s)];
            if (st.Bold == *bold && st.Italic == *italic && st.Underline == *underline && st.StrikeThrough == *strike &&
                st.FontName == *font && GetStyleFontSize(styles, s, 0, true) == *size &&
                (st.Color < 0 || st.Color == *colour)) {
                found = std::clamp<int>(s - 1, 0, cboStyle->count() - 1);
                break;
            }
        }
        ++suppress_;
        cboStyle->setCurrentIndex(found);
        --suppress_;
    }
}

void frmMedia::RestoreTextFormat() {
    SetColourBox(lblColor, userOpts_.Long(83002));
    if (rtfInput->SelLength() > 0) return;
    ++suppress_;
    cmdAlign_Click(std::clamp<int>(userOpts_.Int(82179), 0, 2));
    QPushButton* toggles[5] = {cmdBold, cmdItalic, cmdUnderline, cmdStrikethru, cmdBullet};
    const std::optional<bool> states[5] = {rtfInput->SelBold(), rtfInput->SelItalic(), rtfInput->SelUnderline(),
                                           rtfInput->SelStrikeThru(), rtfInput->SelBullet()};
    void (RichTextBox::*setters[5])(bool) = {&RichTextBox::setSelBold, &RichTextBox::setSelItalic,
                                             &RichTextBox::setSelUnderline, &RichTextBox::setSelStrikeThru,
                                             &RichTextBox::setSelBullet};
    for (int i = 0; i < 5; ++i) {
        const bool stored = userOpts_.Bool(81164 + i);
        if (stored != states[i].value_or(false)) {
            SetToggleLook(!stored, toggles[i]);
            Toggle(toggles[i], setters[i]);
        }
    }
    rtfInput->setSelColor(userOpts_.Long(83002));
    const float size = userOpts_.Sng(84025);
    if (size > 0) {
        txtSize->setText(SngToText(size));
        rtfInput->setSelFontSize(size);
    }
    --suppress_;
}

void frmMedia::StoreTextFormat() {
    const auto align = rtfInput->SelAlignment();
    userOpts_.SetInt(82179, align ? *align : 0);
    const std::optional<bool> states[5] = {rtfInput->SelBold(), rtfInput->SelItalic(), rtfInput->SelUnderline(),
                                           rtfInput->SelStrikeThru(), rtfInput->SelBullet()};
    for (int i = 0; i < 5; ++i) userOpts_.SetBool(81164 + i, states[i].value_or(false));
    userOpts_.SetLong(83002, lblColor->property("colour").toInt());
    userOpts_.SetSng(84025, float(LeadingNumber(txtSize->text())));
}

// A click on the colour box opens the colour dialog (handled by the dialog's filter).
void MediaColourBoxClicked(frmMedia& dlg) {
    int32_t colour = GetRgbColor(dlg.lblColor->property("colour").toInt());
    if (!ShowColorDialog(colour)) return;
    SetColourBox(dlg.lblColor, colour);
    dlg.rtfInput->setSelColor(colour);
    dlg.MarkTextEdited();
    SetFocusSafe(dlg.rtfInput);
}
