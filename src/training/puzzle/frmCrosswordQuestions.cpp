// The question print of the puzzle window: a crossword's clues under the
// headings of their directions with their clue numbers, or a word search's terms,
// in columns on as many pages as they need. A clue is composed as on screen and
// laid out for paper by the text renderer; the same code draws the preview.
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/window/DrawHelpers.h"
#include "core/window/InputKeys.h"
#include "core/window/PrinterHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FocusReturn.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/TextDraw.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/PuzzlePreview.h"
#include "training/puzzle/PuzzlePrintQuestions.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/frmCrossword.h"
#include "training/services/Lesson.h"
#include "vocdb/OpenVocFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {
constexpr double kCm = 567.0;
constexpr int32_t kBlack = 0;

int32_t CmTwips(const QString& text) { return int32_t(std::nearbyint(LeadingNumber(text) * kCm)); }

}  // namespace

std::vector<frmCrossword::QuestionLine> frmCrossword::QuestionLines() {
    std::vector<QuestionLine> out;
    PuzzleState& s = S();
    if (IsSearch()) {
        for (int32_t w : ListSearchClues(styles_, s, cboSearchText->currentIndex())) out.push_back({QString(), w, 0});
        return out;
    }
    NumberCells = ListNumberCells(s);
    const CrossClueLists lists = GroupCrossClues(s, NumberCells);
    static const char* const kHeadings[4] = {"Waagerecht", "Senkrecht", "Links oben - rechts unten",
                                             "Links unten - rechts oben"};
    for (int d = 0; d < 4; ++d) {
        if (lists.Word[size_t(d)].empty()) continue;
        out.push_back({LocText(QString::fromUtf8(kHeadings[d])), 0, 0});
        for (size_t k = 0; k < lists.Word[size_t(d)].size(); ++k)
            out.push_back({QString(), lists.Word[size_t(d)][k], lists.Number[size_t(d)][k]});
    }
    return out;
}

GridPrintResult frmCrossword::PrintQuestionsOn(QPrinter& printer, const std::vector<QuestionLine>& lines, int& pages,
                                               int& questions) {
    pages = 0;
    questions = 0;
    PuzzleState& s = S();
    const bool search = IsSearch();
    const bool landscape = optLandscape->isChecked();
    PrinterPageSize paper;
    try {
        paper = ApplyPrinterOrient(printer, landscape ? 2 : 1);
    } catch (...) {
        // The caller tells the learner that printing failed; the puzzle is only read here.
        return GridPrintResult::Failed;
    }
    int32_t offsetX = 0, offsetY = 0;
    PrintAreaOffset(printer, paper, Prn.Margins, landscape, offsetX, offsetY);
    QuestionArea area;
    area.Left = CmTwips(txtBrdLeft->text()) - offsetX;
    area.Top = CmTwips(txtBrdUp->text()) - offsetY;
    area.Right = paper.Width - CmTwips(txtBrdRight->text()) - offsetX;
    area.Bottom = paper.Height - CmTwips(txtBrdDown->text()) - offsetY;
    if (area.Right - area.Left < 567) area.Right = area.Left + 567;
    if (area.Bottom - area.Top < 567) area.Bottom = area.Top + 567;
    area.Cols = std::clamp(int(std::nearbyint(LeadingNumber(txtCols->text()))), 1, 4);
    area.RowDist = CmTwips(txtRowDist->text());
    QuestionFlow flow(area);

    float points = float(LeadingNumber(txtFontSize->text()));
    if (points <= 0) points = 12;
    const int16_t sizeIndex = GetFontSizeIndex(points);
    const StyleTable& styles = styles_;
    float base = styles.Styles.size() > 1 ? styles.Styles[1].Size : 10;
    const int16_t step = int16_t(sizeIndex - GetFontSizeIndex(base));
    const TextDevice dev{&printer, 1440.0};
    FontSpec headingFont;
    headingFont.Name = QStringLiteral("Arial");
    headingFont.Bold = true;
    headingFont.Size = gFontSizes[size_t(sizeIndex)];
    FontSpec numberFont = headingFont;
    const int32_t numberRoom = search ? 0 : int32_t(TextWidth(numberFont, QStringLiteral("999. "), dev));

    PrintCancel = false;
    cmdCancelPrint->show();
    cmdCancelPrint->raise();
    cmdPrintCrossword->setEnabled(false);
    cmdPrintQuestions->setEnabled(false);
    cmdBack->setEnabled(false);
    float percent = 0;
    DrawPercentBar(picStatus, percent, true);
    picStatus->show();
    QPainter painter;
    GridPrintResult result = GridPrintResult::Printed;
    auto finish = [&] {
        picStatus->hide();
        cmdCancelPrint->hide();
        cmdPrintCrossword->setEnabled(true);
        cmdPrintQuestions->setEnabled(true);
        cmdBack->setEnabled(true);
        // The clue panels' slots were used for composing: they are filled and drawn anew.
        s.PanelWord.fill(0);
        for (const size_t slot : {size_t(1), size_t(2)}) lesson_.TextBoxes[slot].WinInt = 0;
        if (!search && picCrossword->isVisible()) RefreshBoard();
    };
    if (!painter.begin(&printer)) {
        finish();
        return GridPrintResult::Failed;
    }
    int page = 1;
    auto columnLines = [&] {
        if (!chkLine->isChecked()) return;
        DrawTarget t(painter);
        for (int c = 1; c < area.Cols; ++c) {
            const double x = flow.ColumnLeft(c) - area.ColGap / 2.0;
            t.Line(x, area.Top, x, area.Bottom, kBlack);
        }
    };
    try {
        for (size_t i = 0; i < lines.size(); ++i) {
            const QuestionLine& line = lines[i];
            QuestionSpot spot;
            if (!line.Heading.isEmpty()) {
                const int32_t h = int32_t(TextHeight(headingFont, dev, line.Heading));
                spot = flow.Place(h + 60, h);
                if (spot.Page > page) {
                    columnLines();
                    if (!printer.newPage()) throw RunTimeError(482);
                    page = spot.Page;
                }
                painter.setPen(Qt::black);
                DrawTarget t(painter);
                t.Text(headingFont, line.Heading, spot.X, spot.Y, kBlack);
                continue;
            }
            if (line.Word < 1 || line.Word >= int32_t(s.Words.size())) continue;
            const PuzzleWord& w = s.Words[size_t(line.Word)];
            int32_t colour = kBlack;
            FontSpec textFont = numberFont;
            textFont.Bold = false;
            if (!w.LetterStyles.isEmpty())
                PSetStyle(s, styles, w.LetterStyles[0].unicode(), sizeIndex, Prn.InColor, textFont, colour);
            if (search) {
                const FontSpec list = ListFont();
                textFont.Name = list.Name;
                textFont.Charset = list.Charset;
                textFont.Size = gFontSizes[size_t(sizeIndex)];
                // Drawn as the list shows it; the blanks that keep list texts apart stay off paper.
                const EntryLine text = ListLine(w);
                const LineStretch stretch{0, int(w.ListText.trimmed().size())};
                const int32_t h = int32_t(
                    std::max(EntryLineHeight(text, stretch, textFont.Size, dev), TextHeight(textFont, dev, QString())));
                spot = flow.Place(h);
                if (spot.Page > page) {
                    columnLines();
                    if (!printer.newPage()) throw RunTimeError(482);
                    page = spot.Page;
                }
                DrawTarget t(painter);
                t.Entry(text, stretch, textFont.Size, spot.X, spot.Y, Prn.InColor ? colour : kBlack);
            } else {
                PrepareClueBox(0, line.Word, false);
                // The clue is laid out in the slot of its own language, whose
                // right-to-left setting turns the alignment: a German clue of a
                // Hebrew file stays at the left, beside its number.
                const int16_t slot = lesson_.TextBoxes[1].Side == 2 ? 2 : 1;
                if (slot != 1) lesson_.TextBoxes[size_t(slot)] = lesson_.TextBoxes[1];
                TextBoxRec& box = lesson_.TextBoxes[size_t(slot)];
                // Paper plays nothing: the clue is printed without its media marks.
                box.Text = PuzzlePrintableClue(box.Text);
                ComposeClue(slot);
                float spacing = 1;
                const int32_t width = std::max<int32_t>(60, flow.ColumnWidth() - numberRoom);
                LayoutVocText(styles_, file_.Opts(), session_.Opts, Work, Work.Gaps, slot, width,
                              area.Bottom - area.Top, 0, 0, step, step, step, true, spacing, false);
                const int32_t numberH = int32_t(TextHeight(numberFont, dev, QStringLiteral("9")));
                const int32_t h = std::max(Work.SlotLayouts[size_t(slot)].UsedHeight, numberH);
                spot = flow.Place(h);
                if (spot.Page > page) {
                    columnLines();
                    if (!printer.newPage()) throw RunTimeError(482);
                    page = spot.Page;
                }
                DrawTarget t(painter);
                t.Text(numberFont, QStringLiteral("%1.").arg(line.Number), spot.X, spot.Y, kBlack);
                DrawVocArgs a;
                a.slot = slot;
                a.toPrinter = true;
                a.inColor = Prn.InColor;
                a.target = &t;
                a.originX = spot.X + numberRoom;
                a.originY = spot.Y;
                a.limit = area.Bottom - spot.Y + 1;
                float fade = 0;
                DrawVocText(lesson_.Opts(), session_.Opts, Work, Work.Gaps, a, fade);
            }
            ++questions;
            percent = float(100.0 * double(i + 1) / double(lines.size()));
            DrawPercentBar(picStatus, percent, true);
            QApplication::processEvents();
            if (PrintCancel) {
                result = GridPrintResult::Cancelled;
                break;
            }
        }
        if (result == GridPrintResult::Printed) columnLines();
    } catch (...) {
        // The caller tells the learner that printing failed; the puzzle is only read here.
        result = GridPrintResult::Failed;
    }
    if (result != GridPrintResult::Printed) {
        printer.abort();
        painter.end();
        // A PDF engine cannot kill its job: the half-written file goes.
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            QFile::remove(printer.outputFileName());
        questions = 0;
    } else if (!painter.end()) {
        result = GridPrintResult::Failed;
    }
    pages = result == GridPrintResult::Printed ? flow.Pages() : 0;
    finish();
    return result;
}

void frmCrossword::cmdPrintQuestions_Click() {
    lblDataTransfer->hide();
    PGetPrefs();
    const std::vector<QuestionLine> lines = QuestionLines();
    if (lines.empty()) {
        if (IsSearch()) MsgBox(LocText(QStringLiteral("Es werden keine Begriffe mehr gesucht!")), vbInformation);
        return;
    }
    int pages = 0, questions = 0;
    GridPrintResult last = GridPrintResult::Cancelled;
    auto print = [&](QPrinter& printer) { last = PrintQuestionsOn(printer, lines, pages, questions); };
    QPrintPreviewDialog preview(&printer_(), this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    FitPrintPreview(preview, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* printer) { print(*printer); });
    // The preview prints the pages itself when the learner asks for it.
    const bool printed = ExecActive(preview) == QDialog::Accepted;
    if (last == GridPrintResult::Failed) {
        MsgBox(LocText(QStringLiteral("Fehler beim Drucken")), vbOKOnly);
        return;
    }
    // Only a job that went out is counted; a closed preview printed nothing.
    if (printed && last == GridPrintResult::Printed) {
        lblDataTransfer->setText(FormatMsg(LocText(QStringLiteral("~1 Seiten / ~2 Fragen")), {pages, questions}));
        lblDataTransfer->show();
    }
}
