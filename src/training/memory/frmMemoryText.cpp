// The texts of the open cards: loading a card's entry, composing it for the card
// face and for its text field, laying both out and drawing them, the learning-aid
// and sentence buttons and the clicks into a text field.
#include "training/memory/frmMemory.h"

#include "core/settings/Session.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/InputKeys.h"
#include "core/window/frmTest.h"
#include "lesson/InfoPanel.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "render/RunRec.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/memory/MemoCardText.h"
#include "training/query/QueryOptions.h"
#include "training/services/Lesson.h"
#include "training/services/PanelGeometry.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "training/services/TrainCaption.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

#include <QPainter>
#include <QCursor>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

// The two halves of the entry at the training recordset's current row, read by
// the column names of the file's options through the recordset's own field access.
void ReadHalves(const DbRecordset& rs, const OptTable& fileOpts, QString& half1, QString& half2) {
    half1.clear();
    half2.clear();
    if (!rs.IsOpen()) return;
    const int i1 = rs.FieldIndex(fileOpts.Str(Opt_LangName1));
    const int i2 = rs.FieldIndex(fileOpts.Str(Opt_LangName2));
    if (i1 >= 0) half1 = NullToStr(rs.Value(i1));
    if (i2 >= 0) half2 = NullToStr(rs.Value(i2));
}

int16_t StepOf(float points, int16_t base) { return int16_t(GetFontSizeIndex(points) - base); }

}  // namespace

void frmMemory::InitTextLayout() {
    const StyleTable& styles = styles_;
    float baseSize = styles.Styles.size() > 1 ? styles.Styles[1].Size : 10;
    const int16_t base = GetFontSizeIndex(baseSize);
    fieldMin_ = StepOf(session_.Opts.Sng(Opt_ExpMinAbf), base);
    fieldMax_ = StepOf(session_.Opts.Sng(Opt_ExpMaxAbf), base);
    fieldMid_ = int16_t(MemoNearest((fieldMin_ + fieldMax_) / 2.0));
    for (int i = 0; i < 2; ++i) {
        const int16_t code = session_.Opts.Int(i == 0 ? Opt_AlignQuestionAbf : Opt_AlignAnswerAbf);
        alignHor_[size_t(i)] = GetAlignHor(code);
        alignVer_[size_t(i)] = GetAlignVer(code);
    }
    // Faces are set at 8 to 10 points; on the small cards of a large lesson at
    // 800x600 a word may shrink to 6 points rather than break inside ("Mädch en").
    faceMin_ = StepOf(6, base);
    faceMax_ = StepOf(10, base);
    faceMid_ = int16_t(MemoNearest((StepOf(8, base) + faceMax_) / 2.0));
}

void frmMemory::LoadCardText(int32_t place, int16_t k) {
    MemoGame& g = Game;
    if (place < 1 || place > g.BoardPlaces || k < 1 || k > 2) return;
    const MemoCard& card = g.Cards[size_t(place)];
    if (card.Entry < 1 || card.Entry >= int32_t(lesson_.UnitList.size())) return;
    lesson_.CurEntry = lesson_.UnitList[size_t(card.Entry)];
    lesson_.VocRs.Seek(QStringLiteral("="), DbValue(int64_t(lesson_.CurEntry.VocNr)));
    QString half1, half2;
    if (!lesson_.VocRs.NoMatch()) ReadHalves(lesson_.VocRs, file_.Opts(), half1, half2);
    Randomize();
    TextBoxRec& box = lesson_.TextBoxes[size_t(FieldBox[size_t(k)])];
    MemoFillCardBox(box, lesson_.CurEntry, card.Entry, card.Side, half1, half2, Rnd(),
                    session_.Opts.Int(Opt_DispSentAbf));
    if (box.IsForms == 1 && box.WinInt == 2) MakeSolutionEntry(lesson_, work_.Parsed, FieldBox[size_t(k)]);
    work_.Parsed.GapCounter = 0;
    ParseVocText(work_.Parsed, FieldSlot[size_t(k)], box.Text, false,
                 QString::number(ClampInt(session_.Opts.Int(Opt_DispInfoAbf), 0, 3)));
    ShowCardText(k, true, -1, true);
}

void frmMemory::ComposeCardText(int16_t k, bool full, bool resetGap) {
    const int16_t b = FieldBox[size_t(k)], s = FieldSlot[size_t(k)];
    TextBoxRec& box = lesson_.TextBoxes[size_t(b)];
    int16_t hidden = 0;
    const QString phrases = MemoShownSentences(box, session_.Opts.Int(Opt_DispSentAbf), hidden);
    const QString tpl =
        MemoCardTemplate(box.WordMask, phrases, full, box.IsForms, box.WinInt, lesson_.Opts().Bool(Opt_UnitShowPho));
    const int16_t sentButtons = hidden;
    ComposeVocText(styles_, file_.Opts(), lesson_.Opts(), session_.Opts, work_, work_.Parsed, work_.Gaps, s, tpl,
                   int16_t(box.IsForms == 0 ? 0 : 1), box.Side, full ? hidden : int16_t(0), box.IsForms);
    int32_t aids = 0;
    const auto& runs = work_.Runs[size_t(s)];
    for (int32_t r = 1; r <= work_.RunCount[size_t(s)] && r < int32_t(runs.size()); ++r)
        if (runs[size_t(r)].kind == 4) ++aids;
    if (full) SetAidButtons(k, sentButtons, aids);
    if (box.IsForms == 0) {
        box.PartMask = MakePartMask(lesson_, work_.Parsed, b, s);
        MakeAnswerParts(lesson_, work_.Parsed, work_.Gaps, work_.Choices, work_.Boxes, b, s, styles_);
    }
    if (box.WinInt == 1 && resetGap) lesson_.FocusGap = 0;
}

void frmMemory::SetAidButtons(int16_t k, int16_t hiddenSent, int32_t hiddenAids) {
    const bool second = k == 2;
    const bool usable = !second || Game.SecondOpen;
    const size_t next = second ? 1 : 0, all = second ? 3 : 2;
    cmdAddSent[next]->setEnabled(hiddenSent > 0 && usable);
    cmdAddSent[all]->setEnabled(hiddenSent > 1 && usable);
    cmdAddInfo[next]->setEnabled(hiddenAids > 0 && usable);
    cmdAddInfo[all]->setEnabled(hiddenAids > 1 && usable);
    SetTrainButtons(this, session_.Opts, aidVisible_, 0, false);
}

void frmMemory::ShowCardText(int16_t k, bool drawField, int16_t scrollMode, bool onCard) {
    MemoGame& g = Game;
    if (k < 1 || k > 2) return;
    const int i = k - 1;
    if (k > g.OpenCount) {
        picText[size_t(i)]->Cls();
        return;
    }
    try {
        const int16_t s = FieldSlot[size_t(k)];
        QScrollBar* bar = vsbText[size_t(i)];
        float rel = 0;
        if (scrollMode != 0 && work_.SlotLayouts[size_t(s)].Overflow && bar->maximum() > 0)
            rel = float(bar->value()) / float(bar->maximum());
        float spacing = 1;
        if (onCard) {
            const MemoCard& c = g.Cards[size_t(g.OpenCards[size_t(k)])];
            ComposeCardText(k, false, true);
            float face = 1.1f;
            LayoutVocText(styles_, file_.Opts(), session_.Opts, work_, work_.Gaps, s, c.Width - 2 * FaceMarginX,
                          c.Height - 2 * FaceMarginY, 2, 2, faceMid_, faceMin_, faceMax_, false, face, false);
            // Drawn on a card-sized sheet first: nothing (a descender, a long word)
            // reaches past the card, so a card taken off the board leaves no trace.
            QImage sheet(std::max(c.Width, 1), std::max(c.Height, 1), QImage::Format_ARGB32_Premultiplied);
            sheet.fill(Qt::transparent);
            {
                DrawTarget target(sheet, picCard->BackColor());
                DrawVocArgs a;
                a.side = k;
                a.slot = s;
                a.target = &target;
                a.originX = FaceMarginX;
                a.originY = FaceMarginY;
                a.limit = c.Height - 4;
                float fade = 0;
                DrawVocText(lesson_.Opts(), session_.Opts, work_, work_.Gaps, a, fade);
            }
            QPainter onBoard(&picCard->Image());
            onBoard.drawImage(c.Left, c.Top, sheet);
            onBoard.end();
            picCard->update();
        }
        ComposeCardText(k, true, onCard);
        PictureBox* pic = picText[size_t(i)];
        LayoutVocText(styles_, file_.Opts(), session_.Opts, work_, work_.Gaps, s,
                      int32_t(pic->ScaleWidth()) - 2 * TextMarginX[size_t(i)],
                      int32_t(pic->ScaleHeight()) - 2 * TextMarginY[size_t(i)], alignHor_[size_t(i)],
                      alignVer_[size_t(i)], fieldMid_, fieldMin_, fieldMax_, false, spacing, false);
        if (scrollMode == -1) SetTextScroll(work_, s, bar, rel);
        else if (scrollMode == 1) SetTextScroll(work_, s, bar, 1);
        if (drawField) DrawTextField(k);
        ShowTrainCaption(file_, lesson_, session_.Opts, lesson_.CurEntry.VocNr);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmMemory.ShowCardText"), QString());
    }
}

void frmMemory::DrawTextField(int16_t k) {
    const int i = std::clamp<int>(k - 1, 0, 1);
    if (k > Game.OpenCount || !picText[size_t(i)]->isVisible()) return;
    PictureBox* pic = picText[size_t(i)];
    DrawTarget target(*pic);
    DrawVocArgs a;
    a.side = k;
    a.slot = FieldSlot[size_t(k)];
    a.target = &target;
    a.scrollBar = vsbText[size_t(i)];
    a.originX = TextMarginX[size_t(i)];
    a.originY = TextMarginY[size_t(i)];
    a.limit = int32_t(std::lround(pic->ScaleHeight()));
    a.clearFirst = true;
    a.refreshAfter = true;
    float fade = 0;
    DrawVocText(lesson_.Opts(), session_.Opts, work_, work_.Gaps, a, fade);
}

void frmMemory::cmdAddInfo_Click(int index) {
    if (index < 0 || index > 3) return;
    const int16_t k = index % 2 == 0 ? 1 : 2;
    if (k == 2 && !Game.SecondOpen) return;
    ShowNextInfo(lesson_, work_.Parsed, int16_t(index), FieldBox[size_t(k)], FieldSlot[size_t(k)]);
    ShowCardText(k, true, 1, false);
}

void frmMemory::cmdAddSent_Click(int index) {
    if (index < 0 || index > 3) return;
    const int16_t k = index % 2 == 0 ? 1 : 2;
    ShowNextSent(lesson_, int16_t(index), FieldBox[size_t(k)]);
    ShowCardText(k, true, 1, false);
}

void frmMemory::picText_MouseDown(int index, int button, int x, int y) {
    const int16_t k = int16_t(index + 1);
    if (k > Game.OpenCount) return;
    const int16_t s = FieldSlot[size_t(k)];
    const double xs = std::lround(x - TextMarginX[size_t(index)]);
    const double ys = std::lround(y + work_.SlotLayouts[size_t(s)].ScrollPos - TextMarginY[size_t(index)]);
    const MediaOwners owners = LessonMediaOwners(file_, lesson_.Opts(), session_.Opts, session_.User.MediaPath);
    int16_t answer = ClickTextPart(owners, work_, work_.Parsed, s, xs, ys, int16_t(button), 34, this, k);
    if (answer < 1 || answer > 3)
        answer = ClickTextPart(owners, work_, work_.Parsed, s, xs, ys, int16_t(button), 12, this, k);
    if (answer == 2) ShowCardText(k, true, -1, false);
    else if (answer == 3) cmdAddSent_Click(k == 1 ? 0 : 1);
}

void frmMemory::picText_MouseMove(int index, int x, int y) {
    const int16_t k = int16_t(index + 1);
    PictureBox* field = picText[size_t(index)];
    if (k > Game.OpenCount) return;
    // The window's own pointer where a click plays a medium or reveals something.
    const SlotLayout& layout = work_.SlotLayouts[size_t(FieldSlot[size_t(k)])];
    const int32_t px = int32_t(std::lround(x - TextMarginX[size_t(index)]));
    const int32_t py = int32_t(std::lround(y + layout.ScrollPos - TextMarginY[size_t(index)]));
    bool clickable = false;
    for (const FragmentRec& f : layout.Fragments) {
        if (f.ShowSymbol == 0 || px < f.X || px > f.Right || py < f.Y || py > f.Bottom) continue;
        if ((f.Kind >= 3 && f.Kind <= 5) || f.Ref3 >= 1) {
            clickable = true;
            break;
        }
    }
    const QPixmap& icon = frmTest::Default().imgMediaCursor;
    if (clickable && !icon.isNull()) field->setCursor(QCursor(icon, 0, 0));
    else if (clickable) field->setCursor(Qt::PointingHandCursor);
    else field->unsetCursor();
}
