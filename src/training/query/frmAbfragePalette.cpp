// The answer row of the query window: the answer box at its home place, the label
// with the number of terms asked for and the special-character palette.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/window/ControlHelpers.h"
#include "core/window/WindowPlacement.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/CharCell.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "platform/richtext/RichTextBox.h"

#include <cstdlib>
#include "render/AnswerCanon.h"
#include "render/RtfColourCode.h"
#include "render/RtfWriter.h"
#include "render/ScriptBarLetters.h"
#include "render/SpecCharBar.h"
#include "render/styles/Styles.h"
#include "training/query/QueryOptions.h"
#include "training/query/SpecialPalette.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QLabel>

#include <algorithm>

namespace {
int BarHeight(PictureBox* box) { return box->Image().height(); }
}  // namespace

bool frmAbfrage::AnswerBoxAtHome() const {
    // The box stands on whole pixels while its home is kept in twips: within one
    // pixel of its home it is at home.
    return HomeLeft >= 0 && std::abs(TwipsLeft(rtfInput) - HomeLeft) < kTwipsPerPixel &&
           std::abs(TwipsTop(rtfInput) - HomeTop) < kTwipsPerPixel;
}

PaletteSets frmAbfrage::ShownPaletteSets() const {
    return PaletteSetsFor(PaletteSide, File.Opts().Str(Opt_SpecialChars1), File.Opts().Str(Opt_SpecialChars2));
}

SpecCharSets frmAbfrage::AnswerBarSets() const {
    const PaletteSets own = ShownPaletteSets();
    if (PaletteSide != 1 && PaletteSide != 2)
        return {own.first,
                own.second,
                File.Opts().Int(Opt_MainSty1),
                File.Opts().Int(Opt_MainSty2),
                File.Opts().Int(Opt_CharSet1),
                File.Opts().Int(Opt_CharSet2)};
    // The characters of the answer's language come first. An answer in a Hebrew or
    // Greek glyph font is offered after them what the editor's bar offers such a
    // line: the script's letters, dagesh and shin and sin dots, so that every word
    // can be clicked together.
    const int32_t style = File.Opts().Int(Opt_MainSty0 + PaletteSide);
    const SpecCharSets sets{PaletteSide == 1 ? own.first : own.second,   QString(), style, 0,
                            File.Opts().Int(Opt_CharSet0 + PaletteSide), 0};
    return WithScriptLetters(sets, style, Styles);
}

int32_t frmAbfrage::MeasureSpecialChars() {
    const SpecCharSets sets = AnswerBarSets();
    const QString& first = sets.chars1;
    const QString chars = first + sets.chars2;
    const int32_t m = int32_t(first.size()), n = int32_t(chars.size());
    FontSpec arial = ShownFont(picSpecialChar);
    arial.Name = QStringLiteral("Arial");
    arial.Charset = 0;
    if (arial.Size <= 0) arial.Size = 12;
    SetShowFont(picSpecialChar, arial);
    if (n <= 0 || !Sess.Opts.Bool(Opt_ShowSpecialChar)) return 0;
    // Points and accents are drawn large on a dotted circle; a cell is never
    // narrower than a digit of the bar's own font.
    const QImage& bar = picSpecialChar->Image();
    double widest = TextWidth(arial, QStringLiteral("0"), TextDevice{&bar, 0});
    for (int32_t c = 1; c <= n; ++c) {
        SetSpecCharFont(*picSpecialChar, c, m, sets.style1, sets.style2, sets.charset1, sets.charset2, Styles);
        widest = std::max(
            widest, MeasureCharCell(bar, ShownFont(picSpecialChar), chars[c - 1], BarHeight(picSpecialChar)).Width());
    }
    SpecialCharWidth = PaletteCellWidth(widest);
    return PixToTwipsX(4) + PixToTwipsX(n * SpecialCharWidth);
}

void frmAbfrage::DrawSpecialChars(int32_t left, int32_t top, int32_t width, int32_t& paletteWidth, int32_t offset,
                                  int32_t height, bool atRight, int32_t gap) {
    const SpecCharSets sets = AnswerBarSets();
    const int32_t n = int32_t((sets.chars1 + sets.chars2).size());
    picSpecialChar->Cls();
    const int32_t natural = MeasureSpecialChars();

    if (natural > 0) {
        HomeLeft = left;
        HomeTop = top + offset;
        HomeHeight = height;
        if (PaletteBelow) {
            // A row of its own under the box: the box keeps the whole row.
            paletteWidth = std::max(std::min(natural, width), PixToTwipsX(12));
            const int32_t x = atRight ? left + width - paletteWidth : left + (width - paletteWidth) / 2;
            MoveTwips(picSpecialChar, x, top + offset + height + PixToTwipsY(2), paletteWidth,
                      TwipsHeight(picSpecialChar));
            HomeWidth = width;
        } else {
            paletteWidth = PaletteWidth(n, SpecialCharWidth, width, atRight);
            const int32_t x = atRight ? left + width - paletteWidth : left + (width - paletteWidth) / 2;
            MoveTwips(picSpecialChar, x, top + offset, paletteWidth, TwipsHeight(picSpecialChar));
            HomeWidth = std::max(width - paletteWidth - gap, 0);
        }

        // Drawn as every character bar is: what does not fit is on further pages,
        // turned by the arrow cells at the cut ends.
        int32_t cellWidth = 0;
        picSpecialChar->show();
        DrawSpecChars(*picSpecialChar, sets, cellWidth, Styles);
        SpecialCharWidth = cellWidth;
        picSpecialChar->setVisible(WindowMode != 2);
    } else {
        picSpecialChar->hide();
        SetTag(picSpecialChar, QString());
        paletteWidth = 0;
        HomeLeft = left;
        HomeTop = top + offset;
        HomeWidth = width;
        HomeHeight = height;
    }

    const bool lines = Sess.Opts.Bool(Opt_AnswerLinesShow);
    if (lines) {
        MoveTwips(lblAnswerLines, HomeLeft, HomeTop + (HomeHeight - TwipsHeight(lblAnswerLines)) / 2);
        HomeLeft += TwipsWidth(lblAnswerLines);
        HomeWidth = std::max(HomeWidth - TwipsWidth(lblAnswerLines), PixToTwipsX(8));
    }
    lblAnswerLines->setVisible(lines);
    MoveTwips(rtfInput, HomeLeft, HomeTop, HomeWidth, std::max(HomeHeight, PixToTwipsY(8)));
}

void frmAbfrage::picSpecialChar_MouseDown(int16_t button, int16_t shift, double x, double y) {
    Q_UNUSED(button);
    Q_UNUSED(y);
    if (GetTag(picSpecialChar).isEmpty() || picSpecialChar->isHidden() || SpecialCharWidth <= 0) return;
    int32_t index = 0;
    const QString picked = SpecCharAt(*picSpecialChar, x, &index);
    InsertPaletteChar(picked, index, shift);
}

void frmAbfrage::InsertPaletteChar(const QString& picked, int32_t index, int16_t shift) {
    if (index <= 0) return;  // nothing, or an arrow that turned the palette's page
    const SpecCharSets sets = AnswerBarSets();
    const StyleTable& styles = Styles;
    const int32_t m = int32_t(sets.chars1.size());
    const int16_t charset = PaletteCharset(index, m, int16_t(sets.charset1), int16_t(sets.charset2));
    // Shift gives the capital of what the set's font shows.
    const QString code =
        PaletteCharFor(picked, shift, charset, StyleFontName(styles, index > m ? sets.style2 : sets.style1));
    if (isHidden() || !rtfInput->isEnabled() || rtfInput->isHidden()) return;

    int32_t style = 1;
    if (const std::optional<int32_t> colour = rtfInput->SelColor()) {
        const int32_t c = *colour;
        style = DecodeColourStyle(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    if (style < 1 || style > styles.Count || style >= int32_t(styles.Styles.size())) style = 1;
    // In a glyph font the click is the key of the character: the box's key
    // handlers place a point with its letter, mark the answer and count the time.
    if (TypeBarChar(*rtfInput, code, charset, styles.Styles[size_t(style)].FontName)) return;
    const QString markup = PaletteMarkup(styles.Styles[size_t(style)].Shortcut, charset, code);
    int16_t sizeStep = 0, side = 1;
    if (GapRec* g = GapAt(Gaps, Unit.FocusGap)) {
        sizeStep = GapSizeStep(*g);
        side = GapSide(*g);
    }
    QString sepText;
    rtfInput->setSelRTF(MarkupToRtf(markup, 0, sizeStep, false, side, false, sepText, Styles));
    SetFocusSafe(rtfInput);
    // The click types a character: the box is marked and its style shown as
    // after a key, and the click counts as typing time.
    rtfInput_KeyUp(32, 1);
    AddKeyTime();
}
