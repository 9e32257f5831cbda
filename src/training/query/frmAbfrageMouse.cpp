// The mouse in the text fields of the query window: focusing a gap, playing media
// and revealing aids by a click, choosing an alternative in the multiple-choice
// field by a click or by dragging it onto a gap, taking it back by a double
// click, and the pointer over the parts that play something.
#include "training/query/ChoiceKeys.h"
#include "core/settings/Session.h"
#include "training/query/frmAbfrage.h"

#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/window/ColorScheme.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "core/window/WindowPlacement.h"
#include "core/window/frmTest.h"
#include "media/frmMedShow.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/richtext/RichTextBox.h"
#include "render/draw/DrawTarget.h"
#include "render/layout/LayoutModel.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/OpenVocFile.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <cmath>

namespace {

int32_t Round(double v) { return int32_t(std::nearbyint(v)); }

// Buttons and shift state of a mouse event as the handlers take them:
// 1 left, 2 right, 4 middle; 1 Shift, 2 Ctrl, 4 Alt.
int16_t ButtonCode(Qt::MouseButtons b) {
    return int16_t((b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0));
}
int16_t ShiftCode(Qt::KeyboardModifiers m) {
    return int16_t((m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0));
}

// Routes the mouse events of the text fields 1, 2 and 4 to the window's handlers.
class TextFieldMouse : public QObject {
public:
    explicit TextFieldMouse(frmAbfrage* w) : QObject(w), w_(w) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        int16_t index = -1;
        for (int i : {0, 1, 3})
            if (watched == w_->picText[size_t(i)]) index = int16_t(i);
        if (index < 0) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease: {
                const auto* me = static_cast<QMouseEvent*>(event);
                const double x = me->position().x(), y = me->position().y();
                const int16_t shift = ShiftCode(me->modifiers());
                if (event->type() == QEvent::MouseButtonPress)
                    w_->picText_MouseDown(index, ButtonCode(me->button()), shift, x, y);
                else if (event->type() == QEvent::MouseMove)
                    w_->picText_MouseMove(index, ButtonCode(me->buttons()), shift, x, y);
                else w_->picText_MouseUp(index, ButtonCode(me->button()), shift, x, y);
                return false;
            }
            case QEvent::MouseButtonDblClick: w_->picText_DblClick(index); return false;
            default: return false;
        }
    }

private:
    frmAbfrage* w_;
};

// The inner origin of a field in window twips.
int32_t OriginX(const PictureBox* f) {
    return CLng(TwipsLeft(f) + (TwipsWidth(f) - PixToTwipsX(Round(f->ScaleWidth()))) / 2.0);
}
int32_t OriginY(const PictureBox* f) {
    return CLng(TwipsTop(f) + (TwipsHeight(f) - PixToTwipsY(Round(f->ScaleHeight()))) / 2.0);
}

}  // namespace

void frmAbfrage::InstallChoiceMouse() {
    if (!picDrag) {
        picDrag = new PictureBox(this);
        picDrag->setObjectName(QStringLiteral("picDrag"));
        picDrag->SetScaleMode(vbPixels);
        picDrag->SetBorderStyle(0);
        picDrag->setAttribute(Qt::WA_TransparentForMouseEvents);
        picDrag->hide();
        auto* filter = new TextFieldMouse(this);
        for (int i : {0, 1, 3}) picText[size_t(i)]->installEventFilter(filter);
        for (int i : {0, 1}) picText[size_t(i)]->setMouseTracking(true);
    }
    Hooks.showChoice = [this](int32_t gap) { ShowChoice(gap); };
    Hooks.chooseByKey = [this](QChar key) { return ChooseByKey(key); };
}

void frmAbfrage::CalcMousePos(int16_t index, double x, double y) {
    try {
        if (index < 0 || index > 4 || !picText[size_t(index)]) return;
        const PictureBox* f = picText[size_t(index)];
        MouseX = PixToTwipsX(Round(x)) + OriginX(f);
        MouseY = PixToTwipsY(Round(y)) + OriginY(f);
        RelX = MouseX - OriginX(picText[0]);
        RelY = MouseY - OriginY(picText[0]);
        for (int i = 0; i <= 3; ++i) {
            const PictureBox* p = picText[size_t(i)];
            if (!p || !p->isVisible()) {
                MouseOver[size_t(i)] = false;
                continue;
            }
            const int32_t dx = MouseX - OriginX(p), dy = MouseY - OriginY(p);
            MouseOver[size_t(i)] = dx >= 0 && dx < PixToTwipsX(Round(p->ScaleWidth())) && dy >= 0 &&
                                   dy < PixToTwipsY(Round(p->ScaleHeight()));
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.CalcMousePos"), QString());
    }
}

void frmAbfrage::picText_MouseDown(int16_t index, int16_t button, int16_t /*shift*/, double x, double y) {
    try {
        GapHit = false;
        ChoiceGrab = 0;
        if (index < 0 || index > 3 || !picText[size_t(index)]) return;
        const int16_t j = int16_t(index + 1);
        const SlotLayout& layout = Work.SlotLayouts[size_t(j)];
        const int32_t px = Round(x - BoxMarginX[size_t(index)]);
        const int32_t py = Round(y + layout.ScrollPos - BoxMarginY[size_t(index)]);
        if (layout.Fragments.Empty()) return;

        if (j == 1 || j == 2) {
            const int16_t side = Unit.TextBoxes[size_t(j)].Side;
            const MediaOwners owners = LessonMediaOwners(File, Unit.Opts(), Sess.Opts, Sess.User.MediaPath);
            const int16_t r = ClickTextPart(owners, Work, Parsed, j, px, py, button, 34, this, side);
            if (r == 1) return;
            if (r == 2) {
                if (Hooks.superPause) Hooks.superPause();
                CalcPart(j, true, -1, true);
                return;
            }
            if (r == 3) {
                // The next-sentence button of the side.
                cmdAddSent[j == 1 ? 0 : 1]->click();
                return;
            }
            for (const GapBoxRec& s : layout.GapBoxes) {
                if (s.GapNo <= 0 || px < s.Left || px > s.Right || py < s.Top || py > s.Bottom) continue;
                GapHit = true;
                FillInFocus(s.GapNo);
                return;
            }
            ClickTextPart(owners, Work, Parsed, j, px, py, button, 12, this, side);
            return;
        }
        if (j != 4) return;
        const GapRec* g = GapAt(Gaps, Unit.FocusGap);
        if (Unit.FocusGap <= 0 || !g || (GapKind(*g) != 2 && GapKind(*g) != 3)) return;
        for (const GapBoxRec& s : layout.GapBoxes) {
            if (px < s.Left || px > s.Right || py < s.Top || py > s.Bottom) continue;
            Work.CurChoice = s.GapNo;
            GrabX = PixToTwipsX(px - s.Left);
            GrabY = PixToTwipsY(py - s.Top);
            DragOverText = false;
            PrintVoc(4, false);
            picText[3]->Refresh();
            ChoiceGrab = int16_t(Work.CurChoice);
            return;
        }
    } catch (const RunTimeError&) {
    }
}

void frmAbfrage::picText_MouseMove(int16_t index, int16_t button, int16_t /*shift*/, double x, double y) {
    try {
        if (index == 0 || index == 1) {
            // The pointer shows where a click plays or reveals something.
            const int16_t j = int16_t(index + 1);
            const SlotLayout& layout = Work.SlotLayouts[size_t(j)];
            const int32_t px = Round(x - BoxMarginX[size_t(index)]);
            const int32_t py = Round(y + layout.ScrollPos - BoxMarginY[size_t(index)]);
            bool media = false;
            if (j == 1 || SolutionShown) {
                const bool showPho = Unit.Opts().Bool(Opt_UnitShowPho);
                for (const FragmentRec& f : layout.Fragments) {
                    if (f.ShowSymbol == 0 || px < f.X || px > f.Right || py < f.Y || py > f.Bottom) continue;
                    if ((f.Kind >= 3 && f.Kind <= 5) ||
                        (f.Ref3 >= 1 && (showPho || HasPlayableMedia(Work, j, f.Ref3)))) {
                        media = true;
                        break;
                    }
                }
            }
            PictureBox* field = picText[size_t(index)];
            const QPixmap& icon = frmTest::Default().imgMediaCursor;
            if (media && !icon.isNull()) field->setCursor(QCursor(icon, 0, 0));
            else if (media) field->setCursor(Qt::PointingHandCursor);
            else field->unsetCursor();
            return;
        }
        // Dragging an alternative out of the multiple-choice field.
        if (index != 3 || !(button & 1) || Work.CurChoice <= 0 || ChoiceGrab == 0) return;
        if (picDrag->isHidden()) {
            BuildDragImage();
            picDrag->show();
            picDrag->raise();
        }
        CalcMousePos(index, x, y);
        if (MouseOver[0]) DragOverText = true;
        const GapRec* focused = GapAt(Gaps, Unit.FocusGap);
        if (MouseOver[0] && focused && GapKind(*focused) == 3) {
            const SlotLayout& text = Work.SlotLayouts[1];
            RelX = RelX - PixToTwipsX(BoxMarginX[0]);
            RelY = RelY + PixToTwipsY(text.ScrollPos) - PixToTwipsY(BoxMarginY[0]);
            std::vector<DragStretch> stretches;
            for (const GapBoxRec& s : text.GapBoxes) {
                const GapRec* g = GapAt(Gaps, s.GapNo);
                if (!g || GapKind(*g) != 3) continue;
                stretches.push_back(
                    {PixToTwipsX(s.Left), PixToTwipsX(s.Right), PixToTwipsY(s.Top), PixToTwipsY(s.Bottom), s.GapNo});
            }
            const int32_t target = NearestDragGap(stretches, RelX, RelY, Unit.FocusGap);
            if (target > 0) FillInFocus(target);
        }
        MoveTwips(picDrag, MouseX - GrabX, MouseY - GrabY);
    } catch (const RunTimeError&) {
    }
}

void frmAbfrage::BuildDragImage() {
    PictureBox* d = picDrag;
    d->Cls();
    d->resize(1, 1);
    const SlotLayout& layout = Work.SlotLayouts[4];
    const DragImagePlan plan = PlanDragImage(layout, Work.CurChoice);
    const QRect screenArea = screen() ? screen()->geometry() : QRect(0, 0, 1024, 768);
    int32_t w = 1, h = 1;
    for (const QRect& r : plan.backgrounds) {
        if (w < r.right() + 1 && r.right() + 1 <= screenArea.width()) w = r.right() + 1;
        if (h < r.bottom() + 1 && r.bottom() + 1 <= screenArea.height()) h = r.bottom() + 1;
    }
    d->resize(w, h);
    DrawTarget target(*d);
    target.Cls();
    for (const QRect& r : plan.backgrounds)
        target.FillBox(r.left(), r.top(), r.right(), r.bottom(), SchemeColors()[clrGapCurrent]);
    for (const DragImagePlan::Piece& p : plan.texts) {
        const FragmentRec& f = layout.Fragments[p.fragment];
        target.Text(SpecOf(f.Font), f.Text, p.x, p.y, f.Font.Color);
    }
    target.Refresh();
}

void frmAbfrage::picText_MouseUp(int16_t index, int16_t /*button*/, int16_t /*shift*/, double x, double y) {
    try {
        if (index != 3) {
            if (!(frmMedShow::Exists() && frmMedShow::Default().isVisible())) SetFocusSafe(rtfInput);
            return;
        }
        if (picDrag && picDrag->isVisible()) {
            CalcMousePos(index, x, y);
            picDrag->hide();
            // Back over the field after having been over the question, or dropped
            // elsewhere: nothing changes. Never over the question: a click.
            if (MouseOver[3] && DragOverText) return;
            if (!MouseOver[3] && !MouseOver[0]) return;
        }
        if (Work.SlotLayouts[4].GapBoxes.Empty() || ChoiceGrab == 0 || Work.CurChoice <= 0) return;
        const int32_t a = ChoiceTargetGap(Gaps, Unit.FocusGap);
        if (a == 0) return;
        TakeAlternative(Styles, File.Opts(), Sess.Opts, Gaps, Work.Choices, a, Work.CurChoice);
        PrintVoc(4, false);
        picText[3]->Refresh();
        // A drop onto a drag gap keeps the focus there; else the next gap gets it.
        const bool dropped = GapKind(*GapAt(Gaps, a)) == 3 && DragOverText;
        const int32_t next = dropped ? a : NextFocusGap(Gaps, a, Unit.FocusGap);
        Unit.FocusGap = int16_t(next);
        CalcPart(1, true, -1, true);
        if (Unit.FocusGap == 0) FillInFocus(next);
    } catch (const RunTimeError&) {
    }
}

void frmAbfrage::picText_DblClick(int16_t index) {
    try {
        if (index != 0 || !GapHit || Unit.FocusGap < 1) return;
        GapRec* g = GapAt(Gaps, Unit.FocusGap);
        if (!g || (GapKind(*g) != 2 && GapKind(*g) != 3)) return;
        GapTypedText(*g) = GapGivenText(*g);
        GapChosenItem(*g) = 0;
        CalcPart(1, false, -1, true);
        FillInFocus(Unit.FocusGap);
    } catch (const RunTimeError& e) {
        ReportError(1, e.number(), QStringLiteral("frmAbfrage.picText_DblClick"),
                    QStringLiteral("Fehler beim Aktualisieren der Vokabel"));
    }
}
