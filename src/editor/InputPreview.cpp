// The entry preview of the input page: the stored text of a part composed, laid
// out and drawn as the lessons show it, redrawn only when the stored text or the
// picture's size changed; clicks on media symbols and words with media play them.
#include "editor/EditInputPage.h"

#include "core/settings/Session.h"
#include "core/settings/UnitKeys.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/frmTest.h"
#include "editor/EntryRecords.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditOptKeys.h"
#include "editor/model/EditOptions.h"
#include "editor/model/EditView.h"
#include "editor/model/PreviewTemplate.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/services/Lesson.h"
#include "training/services/PartMedia.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QCheckBox>
#include <QCursor>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>

namespace {
constexpr int32_t kMarginX = 14;  // pixels around the text
constexpr int32_t kMarginY = 14;
int32_t Round(double v) { return int32_t(std::nearbyint(v)); }
}  // namespace

int16_t EditInputPage::PreviewPart(int16_t panel) const {
    if (panel == 2) return 2;
    return IsChecked(chkView1) ? 1 : 2;
}

void EditInputPage::RefreshPreviews() {
    if (ViewPanelCount == 0 || editor_.CurVocNr < 0) return;
    try {
        EntryRecord rec;
        QString text[3];
        if (ReadEntry(file_.Db, file_.Opts(), editor_.CurVocNr, rec)) {
            text[1] = rec.part[0];
            text[2] = rec.part[1];
        }
        if (ViewPanelCount == 1 && IsChecked(chkView2)) text[1] = text[2];
        for (int16_t panel = 1; panel <= std::min<int16_t>(ViewPanelCount, 2); ++panel) {
            PictureBox* pic = panels[size_t(panel)].picView;
            PreviewKept& kept = previewKept[size_t(panel)];
            const int32_t w = Round(pic->ScaleWidth()), h = Round(pic->ScaleHeight());
            if (kept.Text == text[panel] && kept.Width == w && kept.Height == h) continue;
            kept.Text = text[panel];
            kept.Width = w;
            kept.Height = h;
            DrawPreview(PreviewPart(panel), panel);
        }
    } catch (const RunTimeError&) {
        // A failed read or drawing leaves the previews as they were.
    }
}

void EditInputPage::DrawPreview(int16_t part, int16_t panel) {
    if (part < 1 || part > 2) return;
    ComposePreview(part);
    ++previewKept[size_t(panel)].ComposeCount;
    // The size steps of the settings page's two boxes, as its load or their
    // Validate computed them.
    const EditOptions& steps = editor_.PreviewOpt;
    PictureBox* pic = panels[size_t(panel)].picView;
    float spacing = styles_.ParaFact[2];
    LayoutVocText(styles_, file_.Opts(), session_.Opts, preview_, preview_.Gaps, part,
                  int32_t(pic->ScaleWidth()) - 2 * kMarginX, int32_t(pic->ScaleHeight()) - 2 * kMarginY, 0, 0,
                  steps.PreviewMidStep, steps.PreviewMinStep, steps.PreviewMaxStep, false, spacing, false);
    SetTextScroll(preview_, part, panels[size_t(panel)].vsbView, 0);
    ShowPreviewText(part, panel);
}

void EditInputPage::ComposePreview(int16_t part) {
    // The two empty input lines of the input mode are left out of the preview and
    // put back afterwards.
    ParsedSlot& slot = view_.Parsed[size_t(part)];
    const bool input = view_.chkEmpty;
    const int32_t words = WordLineCount(view_.Parsed, part), lines = LineCount(view_.Parsed, part);
    QString keptWord, keptLast;
    auto lineText = [&](int32_t n) -> QString* {
        return n >= 1 && n < int32_t(slot.Lines.size()) ? &slot.Lines[size_t(n)].Text : nullptr;
    };
    if (input) {
        if (QString* t = lineText(words)) keptWord = std::exchange(*t, QString());
        if (QString* t = lineText(lines)) keptLast = std::exchange(*t, QString());
    }
    PreviewChoice c;
    c.RigWro = session_.Opts.Bool(Opt_EdViewWithRigWro);
    c.Inf = session_.Opts.Bool(Opt_EdViewWithInf);
    c.Puz = session_.Opts.Bool(Opt_EdViewWithPuz);
    c.Med = session_.Opts.Bool(Opt_EdViewWithMed);
    ComposeVocText(styles_, file_.Opts(), lesson_.Opts(), session_.Opts, preview_, view_.Parsed, preview_.Gaps, part,
                   PreviewTemplate(c, LocText(QStringLiteral("nicht:"))), 1, part, 0, 0);
    if (input) {
        if (QString* t = lineText(words)) *t = keptWord;
        if (QString* t = lineText(lines)) *t = keptLast;
    }
}

void EditInputPage::ShowPreviewText(int16_t part, int16_t panel) {
    PictureBox* pic = panels[size_t(panel)].picView;
    DrawTarget target(*pic);
    DrawVocArgs a;
    a.side = part;
    a.slot = part;
    a.target = &target;
    a.scrollBar = panels[size_t(panel)].vsbView;
    a.originX = kMarginX;
    a.originY = kMarginY;
    a.limit = Round(pic->ScaleHeight());
    a.clearFirst = true;
    a.refreshAfter = true;
    float fade = 0;
    DrawVocText(lesson_.Opts(), session_.Opts, preview_, preview_.Gaps, a, fade);
}

void EditInputPage::ClickPreview(int16_t part, double x, double y) {
    const SlotLayout& layout = preview_.SlotLayouts[size_t(part)];
    const int32_t px = Round(x - kMarginX), py = Round(y + layout.ScrollPos - kMarginY);
    QWidget* media = window();
    const MediaOwners owners = LessonMediaOwners(file_, lesson_.Opts(), session_.Opts, session_.User.MediaPath);
    if (ClickTextPart(owners, preview_, view_.Parsed, part, px, py, 1, 34, media, part) == 0)
        ClickTextPart(owners, preview_, view_.Parsed, part, px, py, 1, 12, media, part);
}

int16_t EditInputPage::PreviewPointer(int16_t part, double x, double y) const {
    const SlotLayout& layout = preview_.SlotLayouts[size_t(part)];
    const int32_t px = Round(x - kMarginX), py = Round(y + layout.ScrollPos - kMarginY);
    int16_t pointer = 0;
    const bool showPho = lesson_.Opts().Bool(Opt_UnitShowPho);
    for (const FragmentRec& f : layout.Fragments) {
        if (f.ShowSymbol == 0 || px < f.X || px > f.Right || py < f.Y || py > f.Bottom) continue;
        if (f.Kind == 3) return 99;
        if (f.Kind == 4 || f.Kind == 5) return 0;
        if (f.Ref3 >= 1 && (showPho || HasPlayableMedia(preview_, part, f.Ref3))) pointer = 99;
    }
    return pointer;
}
