#include "render/RtfInput.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/window/SysColors.h"
#include "platform/SignalSound.h"
#include "platform/Win1252.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/LetterJoin.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfBuffer.h"
#include "render/RtfColourCode.h"
#include "render/styles/Styles.h"

#include <algorithm>
#include <cmath>

namespace {

const StyleRec& StyleAt(const StyleTable& styles, int32_t style) {
    static const StyleRec kNone;
    return style >= 1 && size_t(style) < styles.Styles.size() ? styles.Styles[size_t(style)] : kNone;
}

// The plain style stamped into the format at the caret (the pending format of a
// style just picked, else that of the character beside the caret); 0 when the
// caret's format carries none.
int32_t CaretStyle(const RichTextBox& box, const StyleTable& styles) {
    if (box.SelLength() != 0) return 0;
    const int32_t colour = box.SelColor().value_or(0);
    if (colour <= 0) return 0;
    const int32_t style = DecodeColourStyle(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    return style >= 1 && style <= styles.Count ? style : 0;
}

const QString kVowelKeys = QStringLiteral(";',ei]\\/ou.");
const QString kShiftedVowels = QStringLiteral(":\"<EI}|?OU>");

}  // namespace

QChar BwhebbVowel(QChar c, QChar n, bool& moves) {
    moves = false;
    if (c == QLatin1Char('{')) c = QLatin1Char('o');
    qsizetype k = kVowelKeys.indexOf(c);
    if (k < 0) k = kShiftedVowels.indexOf(c);
    if (k < 0 || n.isNull()) return c;
    if (QStringView(u"dDrR").contains(n)) {
        moves = true;
        return QStringView(u"iI.>").contains(c) ? kShiftedVowels[k] : kVowelKeys[k];
    }
    if (QStringView(u"abBdDhHxXjJkK$^%&lLmM~sS[pP@cC#qQrRXfFvVtT1234567890 -").contains(n)) {
        moves = true;
        if (c == QLatin1Char('o') && (n == QLatin1Char('l') || n == QLatin1Char('L'))) return QLatin1Char('{');
        return kVowelKeys[k];
    }
    if (QStringView(u"gGwWAzZyYnN!").contains(n)) {
        moves = true;
        return kShiftedVowels[k];
    }
    return c;
}

void SetRtfSelStyle(RichTextBox& box, int32_t style, int16_t& code, float sizeFactor, int16_t sizeDelta,
                    StyleTable& styles) {
    style = std::clamp<int32_t>(style, 1, 255);
    const StyleRec& st = StyleAt(styles, style);
    int32_t colour = st.Color;
    if (colour != 0) {
        // Through the box, so that a system colour reads back as its plain colour.
        box.setSelColor(GetRgbColor(colour));
        colour = box.SelColor().value_or(0);
    }
    colour = StampStyleColour(colour, style);
    if (code != 0) {
        box.setSelFontName(QStringLiteral("MS Sans Serif"));
        box.setSelBold(false);
        box.setSelItalic(false);
        box.setSelUnderline(false);
        box.setSelStrikeThru(false);
        box.setSelFontSize(GetStyleFontSize(styles, style, 0, false) * sizeFactor * 0.8f);
        box.setSelCharOffset(0);
        code = int16_t(std::clamp<int32_t>(code, 1, 511));
        colour = StampMarkColour(colour, code);
    } else {
        if (box.SelFontName() != st.FontName) box.setSelFontName(st.FontName);
        box.setSelBold(st.Bold);
        box.setSelItalic(st.Italic);
        box.setSelUnderline(st.Underline);
        box.setSelStrikeThru(st.StrikeThrough);
        const double halfPoints = sizeFactor > 0 ? double(GetStyleFontSize(styles, style, 0, false)) * 2.0 * sizeFactor
                                                 : double(GetStyleFontSize(styles, style, sizeDelta, false)) * 2.0;
        const double w = std::nearbyint(halfPoints);
        const bool script = st.SuperScript || st.SubScript;
        box.setSelFontSize(float(script ? w / 3 : w / 2));
        box.setSelCharOffset(st.SuperScript ? int32_t(w * 5) : st.SubScript ? int32_t(w * -2) : 0);
    }
    box.setSelColor(colour);
}

void TypeRtfChar(RichTextBox& box, int16_t& keyAscii, bool& refuse, int32_t& style, float sizeFactor, int16_t sizeDelta,
                 RtfBuf* readBack, int16_t mainPart, StyleTable& styles, const OptTable& fileOpts) {
    if (keyAscii < 32) return;
    if (refuse) {
        Sound(1);
        keyAscii = 0;
        box.setTextRTF(QString());
        return;
    }
    const int32_t s = box.SelStart();
    box.setSelText(QString());

    if (style == 0 && readBack) {
        ReadRTF(*readBack, box.TextRTF());
        const RtfBuf& b = *readBack;
        // The style in force at the caret is what the box enters the character in:
        // a style picked from the list before typing (also in an empty box) is
        // typed in its own direction from the first letter on.
        const int32_t atCaret = CaretStyle(box, styles);
        if (atCaret >= 1) style = atCaret;
        // An empty box of the editor types in its part's main style, so that the
        // first letter of a right-to-left line is typed right to left too.
        else if (b.StyleStr.isEmpty()) {
            const int32_t main = mainPart == 1 || mainPart == 2 ? fileOpts.Int(Opt_MainSty0 + mainPart) : 0;
            style = main >= 1 ? main : 1;
        } else style = Asc(b.StyleStr[std::clamp<qsizetype>(qsizetype(s) - 1, 0, b.StyleStr.size() - 1)]);
    }
    if (style == 0) style = fileOpts.Int(Opt_MainSty0 + mainPart);

    bool backwards = false, hebrew = false;
    QString glyphFont;  // the legacy glyph font of the style, lower case; "" for others
    if (style >= 1 && style < styles.Add1) {
        const StyleRec& st = StyleAt(styles, style);
        backwards = st.Backwards;
        glyphFont = LegacyNameOf(st.FontName);
        hebrew = glyphFont == QLatin1String("bwhebb");
    }
    if (!backwards && !hebrew) return;

    QChar c = Chr(keyAscii & 255);
    bool moves = false;  // the vowel goes behind the letter at the caret
    const QString before = box.Text();
    const QChar n = s >= 0 && s < before.size() ? before[s] : QChar();
    if (hebrew) {
        c = BwhebbVowel(c, n, moves);
    } else if (backwards && !glyphFont.isEmpty() && !n.isNull()) {
        // Typed right to left in another glyph font, a point drawn on the letter
        // before it goes behind the letter right of the caret, as in "bwhebb".
        const LegacyEntry mark = LegacyTableEntry(glyphFont, Asc(c));
        moves = mark.cls == LegacyClass::Mark && mark.attach == LegacyAttach::Prev &&
                LegacyTableEntry(glyphFont, Asc(n)).cls == LegacyClass::Base;
    }
    if (moves) {
        box.setSelStart(s + 1);
        box.setSelLength(0);
    }
    int16_t code = 0;
    SetRtfSelStyle(box, style, code, sizeFactor, sizeDelta, styles);
    box.setSelText(QString(c));
    keyAscii = 0;
    // A vowel the font draws together with its letter in one code (holam on vav,
    // sheva or qamats in final kaf) takes that code, as pasted text does.
    bool joined = false;
    if (moves && !glyphFont.isEmpty()) {
        const QString text = box.Text();
        const LegacyEntry vowel = LegacyTableEntry(glyphFont, Asc(c));
        const JoinedLetter both =
            s >= 0 && s < text.size() && vowel.cls == LegacyClass::Mark
                ? JoinMarksOnLetter(FontSpec{StyleAt(styles, style).FontName, 0}, QString(text[s]), vowel.display)
                : JoinedLetter{};
        const int letter = both.codes.size() == 1 ? Asc(both.codes[0]) : -1;
        if (letter >= 0) {
            box.setSelStart(s);
            box.setSelLength(2);
            SetRtfSelStyle(box, style, code, sizeFactor, sizeDelta, styles);
            box.setSelText(QString(Chr(letter)));
            joined = true;
        }
    }
    if (!backwards && joined) {
        box.setSelStart(s + 1);
        box.setSelLength(0);
    }
    if (backwards) {
        box.setSelStart(s);
        box.setSelLength(0);
        SetRtfSelStyle(box, style, code, sizeFactor, sizeDelta, styles);
    }
    // The entry editor notes the selection here once it exists.
    if (readBack) ReadRTF(*readBack, box.TextRTF());
}
