// The answer box of the query window: typing, the keys of the box, grading and
// marking the errors of a typed answer, the rating row, the style of the typed
// text, the keyboard focus and the typing time.
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/text/TimeStamps.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ColorProps.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/SysColors.h"
#include "media/Sound.h"
#include "platform/FormProps.h"
#include "platform/KeyDown.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "platform/richtext/ScriptSwitch.h"
#include "render/RtfBuffer.h"
#include "render/RtfColourCode.h"
#include "render/RtfInput.h"
#include "render/RtfWriter.h"
#include "render/ScriptTyping.h"
#include "render/SpecCharBar.h"
#include "render/composer/SpellCheck.h"
#include "render/styles/Styles.h"
#include "training/query/FinalSigmaBox.h"
#include "training/query/QueryLessonOptions.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"

#include <QLabel>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kRatingGreen = 0 + 192 * 256;  // fixed text colour of an accepted rating
constexpr int32_t kRatingRed = 192;              // ... and of one not accepted

bool ExamMode(const Lesson& lesson) { return lesson.Opts().Int(Opt_UnitMode) == 1; }

// The rating of grade g (101 counts as 0) in the rating row, in the style the
// options choose; the Tag says whether it is accepted.
void ShowRatingOf(frmAbfrage& w, int32_t g) {
    QLabel* label = w.lblInfo[size_t(std::clamp<int16_t>(w.InfoRowRating, 0, 5))];
    QLabel* picture = w.imgInfoCapt[size_t(std::clamp<int16_t>(w.InfoRowRating, 0, 5))];
    if (g == 101 || g < 0) g = 0;
    const bool accepted = IsGradeAccepted(w.Sess.Opts, g);
    const QString title = picture->toolTip();
    const QString percent = QString::number(g) + QLatin1Char('%');
    const int32_t textColour = ExamMode(w.Unit) ? MapSysColor(kSysButtonText, false)
                               : accepted       ? kRatingGreen
                                                : kRatingRed;
    // Colour and word, tried in this order.
    int32_t slot = clrRateWrong;
    QString word = QStringLiteral("falsch");
    if (g == 100) {
        slot = clrRateExact;
        word = QStringLiteral("richtig");
    } else if ((!w.Sess.Opts.Bool(Opt_RateLimitUse) && g >= 80) || accepted) {
        slot = clrRateRight;
        word = QStringLiteral("fast richtig");
    } else if (g >= 50) {
        slot = clrRatePartly;
        word = QStringLiteral("fehlerhaft");
    }
    label->setAutoFillBackground(true);
    switch (w.Sess.Opts.Int(Opt_RateStyle)) {
        case 0:
            SetColorProp(label, ColorProp::BackColor, GetTrainBackColor(w.Sess.Opts));
            label->setText(percent);
            SetColorProp(label, ColorProp::ForeColor, textColour);
            label->setToolTip(title);
            break;
        case 1:
            SetColorProp(label, ColorProp::BackColor, SchemeColors()[size_t(slot)]);
            label->setText(QStringLiteral(" "));
            label->setToolTip(title + QStringLiteral(": ") + percent);
            break;
        case 2:
            SetColorProp(label, ColorProp::BackColor, GetTrainBackColor(w.Sess.Opts));
            label->setText(LocText(word));
            SetColorProp(label, ColorProp::ForeColor, textColour);
            label->setToolTip(title + QStringLiteral(": ") + percent);
            break;
        default: break;
    }
    SetTag(label, accepted ? QStringLiteral("Right") : QStringLiteral("Wrong"));
}

}  // namespace

namespace {

// The codes of the answer box with the font each is typed in; empty when the
// box's buffer and its text disagree (positions could not be trusted).
std::vector<TypedCode> AnswerCodes(RichTextBox& box, const StyleTable& styles, RtfBuf& b) {
    const QString text = box.Text();
    ReadRTF(b, box.TextRTF());
    if (b.Text != text || b.StyleStr.size() != text.size()) return {};
    std::vector<TypedCode> codes;
    codes.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int32_t style = b.StyleStr[i].unicode();
        const QString font =
            style >= 1 && style < int32_t(styles.Styles.size()) ? styles.Styles[size_t(style)].FontName : QString();
        const int16_t charset = i < b.CharsetStr.size() ? int16_t(b.CharsetStr[i].unicode()) : int16_t(0);
        codes.push_back({text[i], font, charset});
    }
    return codes;
}

// A letter the style at the answer box's caret has no code for (a Hebrew letter in
// a German answer) is typed in the style of its script, one of the menu's styles:
// true when the caret took that style, which becomes the box's typing style.
bool TypeInScriptOf(frmAbfrage& w, QChar letter) {
    const GapRec* g = GapAt(w.Gaps, w.Unit.FocusGap);
    const int32_t style = CaretToScriptStyle(*w.rtfInput, letter, std::max<int32_t>(w.LastMenuStyle, 1), -1,
                                             g ? GapSizeStep(*g) : int16_t(0), w.Styles, w.File.Opts());
    if (style == 0) return false;
    w.InputStyle = int16_t(style);
    return true;
}

}  // namespace

void frmAbfrage::FinalSigmaBeforeKey(QChar key) {
    const int32_t caret = rtfInput->SelStart();
    if (rtfInput->SelLength() != 0 || caret < 2) return;
    std::vector<TypedCode> codes = AnswerCodes(*rtfInput, Styles, AnswerBuf);
    if (int32_t(codes.size()) < caret) return;
    // The key is typed in the font of the code before it.
    codes.resize(size_t(caret));
    TypedCode typed = codes.back();
    typed.code = key;
    codes.push_back(typed);
    const std::vector<int32_t> ends = WordEndSigmas(codes);
    if (std::find(ends.begin(), ends.end(), caret - 1) != ends.end())
        WriteFinalSigma(*rtfInput, codes[size_t(caret - 1)], caret - 1);
}

void frmAbfrage::FinalSigmasOfAnswer() {
    const std::vector<TypedCode> codes = AnswerCodes(*rtfInput, Styles, AnswerBuf);
    for (const int32_t pos : WordEndSigmas(codes)) WriteFinalSigma(*rtfInput, codes[size_t(pos)], pos);
}

void frmAbfrage::rtfInput_KeyPress(int16_t& keyAscii) {
    if (keyAscii >= 32) FinalSigmaBeforeKey(Chr(keyAscii & 255));
    const GapRec* g = GapAt(Gaps, Unit.FocusGap);
    bool refuse = false;
    int32_t style = InputStyle;
    TypeRtfChar(*rtfInput, keyAscii, refuse, style, -1, g ? GapSizeStep(*g) : int16_t(0), nullptr, 0, Styles,
                File.Opts());
}

// The marks show a wrong blank as "_" and something missing at the end as one
// more "_"; they are no part of the answer. Before the answer is edited or read
// again the box gets back the answer as it was typed; the next marking step marks
// it anew.
void frmAbfrage::UnmarkAnswerBox() {
    if (MarkedRtf.isEmpty()) return;
    if (rtfInput->TextRTF() == MarkedRtf) {
        const int32_t start = rtfInput->SelStart(), length = rtfInput->SelLength();
        rtfInput->setTextRTF(UnmarkedRtf);
        const int32_t size = int32_t(rtfInput->Text().size());
        rtfInput->setSelStart(std::min(start, size));
        rtfInput->setSelLength(std::clamp(length, 0, std::max(size - std::min(start, size), 0)));
    }
    MarkedRtf.clear();
    UnmarkedRtf.clear();
}

void frmAbfrage::rtfInput_KeyDown(int16_t& keyCode, int16_t shift) {
    try {
        if (keyCode < vbKeyShift || keyCode > vbKeyMenu) AddKeyTime();
        const bool moves = keyCode >= vbKeyPageUp && keyCode <= vbKeyDown;
        if ((keyCode < vbKeyShift || keyCode > vbKeyMenu) && !moves) UnmarkAnswerBox();
        const bool exam = ExamMode(Unit);
        if (Gaps.Count <= 1 && shift == 0) {
            if (keyCode == vbKeyDown && Sess.Opts.Int(Opt_CmdKey1) == vbKeyDown && Sess.Opts.Int(Opt_CmdShift1) == 0) {
                cmdSolve_Click();
                SetInputFocus(!exam);
                keyCode = 0;
                return;
            }
            if (exam && keyCode == vbKeyUp && Sess.Opts.Int(Opt_CmdKey4) == vbKeyUp &&
                Sess.Opts.Int(Opt_CmdShift4) == 0) {
                cmdLearned_Click();
                SetInputFocus(false);
                keyCode = 0;
                return;
            }
        }
        if (keyCode == vbKeyDelete && shift == vbShiftMask) {
            mnuTutRemove_Click();
            return;
        }
        // An empty box holds one blank that stands in for the empty answer.
        const QString typed = rtfInput->Text();
        if (keyCode == vbKeyDelete && shift == 0 && (typed.isEmpty() || typed == QLatin1String(" "))) {
            Sound(1);
            keyCode = 0;
            return;
        }
        if (keyCode == vbKeyReturn && shift == vbShiftMask) {
            if (Sess.Opts.Bool(Opt_InputMarkShEnter)) {
                LastCheckedText.clear();
                ShowSpellCheck();
                // The marks of the focused gap, as the marking step just made them.
                const GapRec* focus = GapAt(Gaps, Unit.FocusGap);
                const QString marks = focus ? GapMarks(*focus) : QString();
                const qsizetype first = marks.indexOf(QLatin1Char('x'));
                if (first >= 0) {
                    qsizetype end = marks.indexOf(QLatin1Char(' '), first);
                    if (end < 0) end = marks.size();
                    rtfInput->setSelStart(int32_t(first));
                    rtfInput->setSelLength(std::max<int32_t>(int32_t(end - first), 0));
                }
                rtfInput->update();
            } else if (GapRec* g = GapAt(Gaps, Unit.FocusGap)) {
                ReadRTF(AnswerBuf, rtfInput->TextRTF());
                const SpellGrade grade =
                    SpellCheck(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, AnswerBuf.Text, AnswerBuf.StyleStr,
                               AnswerBuf.CharsetStr, Unit.FocusGap, GapSide(*g));
                ShowRating = true;
                // A gap without a first grade yet shows the grade just computed.
                if (GapFirstGrade(*g) < 0 && GapKind(*g) > 0)
                    ShowRatingOf(*this, int32_t(std::nearbyint(std::clamp(grade.score, 0.0f, 100.0f))));
                else ShowPercent();
            }
            // The answer is one line: Shift+Enter never breaks it.
            keyCode = 0;
            return;
        }
        // Ctrl+F1 .. Ctrl+F12 (with Shift: upper case) pick a character the palette shows.
        if (keyCode >= vbKeyF1 && keyCode <= vbKeyF1 + 11) {
            const Qt::KeyboardModifiers mods = (shift & vbShiftMask ? Qt::ShiftModifier : Qt::NoModifier) |
                                               (shift & vbCtrlMask ? Qt::ControlModifier : Qt::NoModifier) |
                                               (shift & vbAltMask ? Qt::AltModifier : Qt::NoModifier);
            int16_t upper = 0;
            if (const int32_t cell = SpecCharKeyCell(Qt::Key_F1 + (keyCode - vbKeyF1), mods, upper)) {
                keyCode = 0;
                if (GetTag(picSpecialChar).isEmpty() || picSpecialChar->isHidden() || SpecialCharWidth <= 0) return;
                int32_t index = 0;
                const QString picked = SpecCharShown(*picSpecialChar, cell, &index);
                InsertPaletteChar(picked, index, upper);
            }
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.rtfInput_KeyDown"), QString());
    }
}

void frmAbfrage::rtfInput_KeyUp(int16_t keyCode, int16_t shift) {
    Q_UNUSED(shift);
    if (GapRec* g = GapAt(Gaps, Unit.FocusGap)) {
        if (GetColIme(File.Opts(), GapSide(*g)) && keyCode != 44) return;
        const QLabel* rating = lblInfo[size_t(std::clamp<int16_t>(InfoRowRating, 0, 5))];
        const bool a = (!rating->text().isEmpty() || !Sess.Opts.Bool(Opt_InputMarkShEnter)) &&
                       Sess.Opts.Bool(Opt_InputMarkPerm) && GapFinished(*g);
        const bool b = ExamMode(Unit) && !Unit.Opts().Bool(Opt_UnitIsTest);
        if (a || b) ShowSpellCheck();
    }
    ShowStyle();
}

void frmAbfrage::rtfInput_Click() { ShowStyle(); }
void frmAbfrage::rtfInput_DblClick() { ShowStyle(); }
void frmAbfrage::rtfInput_MouseUp() { ShowStyle(); }

void frmAbfrage::rtfInput_GotFocus() {
    // Whatever is typed or pasted into the box comes after it has the focus.
    if (!HasScriptSwitch(*rtfInput))
        SetScriptSwitch(*rtfInput, [this](QChar letter) { return TypeInScriptOf(*this, letter); });
    ShowStyle();
    SetInputFocus(false);
}

void frmAbfrage::ShowSpellCheck() {
    if (MarkBusy) return;
    MarkBusy = true;
    try {
        GapRec* g = GapAt(Gaps, Unit.FocusGap);
        if (g && (GapKind(*g) == 1 || GapKind(*g) == 4)) {
            const int32_t selStart = rtfInput->SelStart(), selLength = rtfInput->SelLength();
            ReadRTF(AnswerBuf, rtfInput->TextRTF());
            if (AnswerBuf.Text != LastCheckedText) {
                const QString plain = AnswerBuf.Text;
                const SpellGrade grade =
                    SpellCheck(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, plain, AnswerBuf.StyleStr,
                               AnswerBuf.CharsetStr, Unit.FocusGap, GapSide(*g));
                if (GapFirstGrade(*g) < 0) {
                    GapFirstGrade(*g) = grade.score < 0 ? int16_t(101) : int16_t(std::floor(grade.score + 0.5f));
                    GapGraded(*g) = 0;
                    if (GapResult(*g) == 0)
                        ::FillInFate(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, Unit.FocusGap, false);
                }
                UnmarkedRtf = BufferToRtf(AnswerBuf, 0, GapSizeStep(*g), QString(), Styles);
                rtfInput->setTextRTF(BufferToRtf(AnswerBuf, 0, GapSizeStep(*g), grade.marks, Styles));
                MarkedRtf = rtfInput->TextRTF();
                if (rtfInput->isVisible()) {
                    rtfInput->setSelStart(selStart);
                    rtfInput->setSelLength(std::max(selLength, 0));
                    rtfInput->update();
                    SetFocusSafe(rtfInput);
                } else {
                    // The gap is being focused: the caret goes to the first error.
                    const qsizetype first = grade.marks.indexOf(QLatin1Char('x'));
                    rtfInput->setSelStart(first >= 0 ? int32_t(first) : selStart);
                    rtfInput->setSelLength(first >= 0 ? 1 : std::max(selLength, 0));
                    rtfInput->update();
                }
                LastCheckedText = plain;
            }
        }
        ShowRating = true;
        ShowPercent();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.ShowSpellCheck"), QString());
    }
    MarkBusy = false;
}

void frmAbfrage::ShowPercent() {
    try {
        const size_t row = size_t(std::clamp<int16_t>(InfoRowRating, 0, 5));
        QLabel* label = lblInfo[row];
        const GapRec* g = GapAt(Gaps, Unit.FocusGap);
        if (!ShowRating || !g || GapKind(*g) <= 0) {
            label->setAutoFillBackground(true);
            SetColorProp(label, ColorProp::BackColor, GetTrainBackColor(Sess.Opts));
            label->setText(QString());
            label->setToolTip(imgInfoCapt[row]->toolTip());
            return;
        }
        ShowRatingOf(*this, g->result);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.ShowPercent"), QString());
    }
}

void frmAbfrage::ShowStyle() {
    try {
        if (rtfInput->Text() == QLatin1String(" ")) {
            rtfInput->setSelStart(0);
            rtfInput->setSelLength(1);
        }
        const int32_t length = int32_t(rtfInput->Text().size());
        if (rtfInput->SelStart() + rtfInput->SelLength() > length)
            rtfInput->setSelLength(std::max(length - rtfInput->SelStart(), 0));
        const std::optional<int32_t> colour = rtfInput->SelColor();
        if (!colour) {
            InputStyle = -1;
            return;
        }
        const int32_t c = *colour;
        const int32_t style = DecodeColourStyle(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        InputStyle = int16_t(std::clamp<int32_t>(style, 1, std::max<int32_t>(LastMenuStyle, 1)));
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.ShowStyle"), QString());
    }
}

void frmAbfrage::mnuStyle_Click(int index) {
    const GapRec* g = GapAt(Gaps, Unit.FocusGap);
    // An empty answer box (or the blank that stands for an empty answer) takes the
    // style as a whole: the first key typed is typed in it.
    const QString typed = rtfInput->Text();
    const bool empty = typed.isEmpty() || typed == QLatin1String(" ");
    if (empty) rtfInput->selectAll();
    int16_t code = 0;
    SetRtfSelStyle(*rtfInput, index, code, -1, g ? GapSizeStep(*g) : int16_t(0), Styles);
    if (empty) {
        QTextCursor c = rtfInput->textCursor();
        const QTextCharFormat chosen = c.charFormat();
        c.clearSelection();
        c.movePosition(QTextCursor::End);
        c.setBlockCharFormat(chosen);
        c.setCharFormat(chosen);
        rtfInput->setTextCursor(c);
    }
    if (index >= 1 && index <= std::max<int32_t>(LastMenuStyle, 1)) InputStyle = int16_t(index);
    SetFocusSafe(rtfInput);
}

void frmAbfrage::SetInputFocus(bool toText) {
    FocusOnText = toText || WindowMode == -1;
    if (FocusOnText) SetFocusSafe(picText[0]);
    else SetFocusSafe(rtfInput);
}

void frmAbfrage::AddKeyTime() {
    int32_t day = 0;
    float seconds = 0;
    GetStampNow(day, seconds);
    KeyClock& keys = Lesson.Keys;
    if (keys.lastSeconds > -1)
        keys.time += std::clamp(CalcStampDiff(day, seconds, keys.lastDay, keys.lastSeconds), 0.0f, 0.6f);
    keys.lastDay = day;
    keys.lastSeconds = seconds;
}
