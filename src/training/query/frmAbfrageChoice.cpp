// The multiple-choice field of the query window: the alternatives of the focused
// choice or drag gap with their key letters, and picking one by its key letter.
#include "training/query/ChoiceKeys.h"
#include "training/query/frmAbfrage.h"

#include "core/settings/Session.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "render/composer/ChoicePieces.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "training/services/GapFields.h"
#include "training/services/Lesson.h"
#include "training/services/TextBoxServices.h"
#include "vocdb/EntryParser.h"
#include "vocdb/OpenVocFile.h"

void frmAbfrage::ShowChoice(int32_t gap) {
    try {
        ParsedSlot& column = Parsed[4];
        PictureBox* field = picText[3];
        GapRec* g = GapAt(Gaps, gap);
        if (g && GapFirstChoice(*g) > 0 && GapLastChoice(*g) > 0 && GapLastChoice(*g) <= Work.Choices.TextPieceCount) {
            const int32_t first = GapFirstChoice(*g);
            const int32_t m = GapLastChoice(*g) - first + 1;
            if (m > Parsed.LineCapacity) GrowLineTables(Parsed, m);
            column.LineCount = m;
            column.WordLineCount = m;
            column.GapCount = 0;
            for (int32_t k = 1; k <= m; ++k) {
                ParsedLine& line = column.Lines[size_t(k)];
                line.Text = ChoiceLineText(k, Work.Choices.TextPieces[size_t(first + k - 1)].text);
                line.Kind = 3;
                line.PartNo = k;
                line.MediaText.clear();
                line.OwnGap = 0;
            }
            const bool narrow = field->width() < field->height();
            ComposeVocText(Styles, File.Opts(), Unit.Opts(), Sess.Opts, Work, Parsed, Gaps, 4, ChoiceTemplate(narrow),
                           0, 0, 0, 0);
            float spacing = 1;
            LayoutVocText(Styles, File.Opts(), Sess.Opts, Work, Gaps, 4, UsableWidth(3), UsableHeight(3), AlignHor[4],
                          AlignVer[4], LayoutStepStart, LayoutStepMin, LayoutStepMax, false, spacing,
                          !Unit.PartsRebuilt);
            // An alternative placed before stays marked.
            Work.CurChoice = ClampInt(GapChosenItem(*g), 0, int16_t(std::min<int32_t>(column.LineCount, 32767)));
            SetTextScroll(Work, 4, vsbText[3], 0);
            PrintVoc(4, false);
        } else {
            column.LineCount = 0;
            column.WordLineCount = 0;
            field->Cls();
            field->Refresh();
            Work.SlotLayouts[4].Clear();
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmAbfrage.ShowChoice"), QString());
    }
}

bool frmAbfrage::ChooseByKey(QChar key) {
    const GapRec* g = GapAt(Gaps, Unit.FocusGap);
    if (Unit.FocusGap < 1 || !g || (GapKind(*g) != 2 && GapKind(*g) != 3)) return false;
    const int32_t p = ChoiceKeyPos(key);
    if (p == 0 || p > g->lastPiece - g->firstPiece + 1) return false;
    // An empty multiple-choice field (its alternatives were not found) offers nothing.
    if (Work.SlotLayouts[4].GapBoxes.Empty()) return false;
    Work.CurChoice = p;
    PrintVoc(4, false);
    picText[3]->Refresh();
    // Taken as a click on the alternative in the multiple-choice field.
    ChoiceGrab = int16_t(Work.CurChoice);
    picText_MouseUp(3, 0, 0, 0, 0);
    return true;
}
