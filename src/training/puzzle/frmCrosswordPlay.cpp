// The puzzle window's play: generation and start, the board's keys and mouse,
// the word lists of a word search, the help commands and the clue panels.
#include "training/puzzle/frmCrossword.h"

#include "core/hooks/CommandBar.h"
#include "core/hooks/MainGlobals.h"
#include "core/hooks/MainWindow.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/settings/UnitKeys.h"
#include "core/window/InputKeys.h"
#include "core/window/WindowPlacement.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/RunTimeError.h"
#include "platform/SignalSound.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TypedCodes.h"
#include "render/SpecCharBar.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/draw/EntryLineDelegate.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/Styles.h"
#include "media/PlayMed.h"
#include "core/window/ErrorReport.h"
#include "core/window/frmTest.h"
#include "training/puzzle/PuzzleBoard.h"
#include "training/puzzle/FittingCaption.h"
#include "training/puzzle/PuzzleClueParts.h"
#include "training/services/TextBoxServices.h"
#include "training/puzzle/PuzzleGenerator.h"
#include "training/puzzle/PuzzleOptions.h"
#include "training/puzzle/PuzzleRules.h"
#include "training/puzzle/PuzzleWords.h"
#include "render/draw/ShownOrder.h"
#include "training/services/LearnClock.h"
#include "training/services/Lesson.h"
#include "core/text/TimeStamps.h"
#include "core/text/ValueHelpers.h"
#include "vocdb/VocDb.h"
#include "platform/db/DbValue.h"
#include "training/services/PanelGeometry.h"
#include "training/services/PartMedia.h"
#include "vocdb/EntryParser.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

// A list item's place in reading order (its codes stand under Qt::UserRole).
constexpr int kListRankRole = Qt::UserRole + 7;

QString ClueTemplate(const QString& words, const QString& sentences) {
    QString t = QStringLiteral("0<a><b><c><p>01<a><=><b><=><c><e><wrd>Mx") + words +
                QStringLiteral("<p>01<a><=><b><=><c><e><phr>Mx") + sentences;
    for (int i = 0; i < 3; ++i) t += QStringLiteral("<+><a> (<b><c>)<p>01<a><=><b><=><c><e><inf>Mx");
    t += QStringLiteral("<+><a><b><c><p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt>");
    t += QStringLiteral("<p>01<a><c><e><aud><+>0103<a><b>");
    return t + QStringLiteral("<+>100110");
}

int FieldNumber(const QLineEdit* box) {
    bool ok = false;
    const int v = box->text().trimmed().toInt(&ok);
    return ok ? v : 25;
}
}  // namespace

// ---- Generation

void frmCrossword::cmdCalcIt_Click() {
    if (Busy || f3dCalculating->isVisible()) return;
    PuzzleState& s = S();
    SetCellShape(s, int16_t(ShapeChoice == 2 ? 6 : ShapeChoice == 3 ? 8 : 4));
    PuzzleWordOptions wo;
    wo.Capitals = chkCapitals->isChecked();
    wo.StyleSens = chkStyleSens->isChecked();
    wo.CutComma = chkCutComma->isChecked();
    s.StyleSens = wo.StyleSens;
    SpecialFontWords = false;
    try {
        SpecialFontWords = LoadPuzzleWords(s, lesson_, file_.Opts(), wo, SideCount, styles_);
        if (SpecialFontWords && (!wo.StyleSens || wo.Capitals)) {
            // Special fonts keep their styles and never become capitals.
            chkStyleSens->setChecked(true);
            chkCapitals->setChecked(false);
            wo.StyleSens = true;
            wo.Capitals = false;
            s.StyleSens = true;
            LoadPuzzleWords(s, lesson_, file_.Opts(), wo, SideCount, styles_);
        }
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmCrossword.cmdCalcIt_Click"), QString());
        return;
    }
    PuzzleGenOptions o;
    o.UseAll = optUseAll->isChecked() || !optFillField->isChecked();
    o.FieldW = int16_t(std::clamp(FieldNumber(txtFieldSizeX), 5, 200));
    o.FieldH = int16_t(std::clamp(FieldNumber(txtFieldSizeY), 5, 200));
    o.AllowTwins = chkAllowTwins->isChecked();
    o.Reverse = chkReverse->isChecked();
    o.WordSearch = IsSearch();
    Busy = true;
    CalcState.clear();
    f3dOptions->hide();
    f3dCalculating->show();
    f3dCalculating->raise();
    PuzzleGenerator g(s, o, styles_);
    QElapsedTimer clock;
    clock.start();
    int attempts = 0;
    const int n = s.WordCount();
    int64_t best = INT64_MIN;
    picPreview->clear();
    while (true) {
        const int64_t value = g.RunAttempt();
        ++attempts;
        if (value > best) {
            best = value;
            DrawCalcPreview();
        }
        lblCalculating->setText(QStringLiteral("Das Rätsel wird berechnet ... (%1 Versuche, %2 von %3 Wörtern)")
                                    .arg(attempts)
                                    .arg(n - s.Unplaced)
                                    .arg(n));
        QApplication::processEvents();
        if (!CalcState.isEmpty() || clock.elapsed() >= SearchMillis) break;
    }
    f3dCalculating->hide();
    f3dOptions->setVisible(chkOptionsShow->isChecked());
    Busy = false;
    if (CalcState == QLatin1String("CancelIt")) {
        CalcState.clear();
        return;
    }
    g.PlayBest();
    Generated = true;
    s.LitCount = 0;
    s.PanelWord.fill(0);
    // A new layout: the clue boxes may still hold the clues of an earlier puzzle
    // under the same word numbers, which would be shown instead of the new ones.
    for (int slot = 1; slot <= 4; ++slot) lesson_.TextBoxes[size_t(slot)] = gEmptyTextBox;
    SaveCrwdOptions();
    PreparePlayScreen();
    StartPlay();
}

void frmCrossword::DrawCalcPreview() {
    const PuzzleState& s = S();
    const bool hex = s.CellShape == 6;
    // The cells of the best layout: each placed word from its marked start.
    std::vector<QPointF> cells;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 1; i <= s.WordCount(); ++i) {
        const PuzzleWord& w = s.Words[size_t(i)];
        if (w.MarkX == 0 && w.MarkY == 0) continue;
        for (int k = 0; k < w.Length; ++k) {
            const int x = w.MarkX + k * w.MarkStepX, y = w.MarkY + k * w.MarkStepY;
            const QPointF c(hex ? x - y / 2.0 : x, y);
            cells.push_back(c);
            minX = std::min(minX, c.x());
            maxX = std::max(maxX, c.x());
            minY = std::min(minY, c.y());
            maxY = std::max(maxY, c.y());
        }
    }
    QPixmap pix(picPreview->size());
    pix.fill(Qt::transparent);
    if (!cells.empty()) {
        const double size = std::min(pix.width() / (maxX - minX + 1), pix.height() / (maxY - minY + 1));
        const double left = (pix.width() - (maxX - minX + 1) * size) / 2,
                     top = (pix.height() - (maxY - minY + 1) * size) / 2;
        QPainter g(&pix);
        g.setPen(size >= 4 ? QPen(Qt::gray) : Qt::NoPen);
        g.setBrush(Qt::white);
        for (const QPointF& c : cells)
            g.drawRect(QRectF(left + (c.x() - minX) * size, top + (c.y() - minY) * size, size, size));
    }
    picPreview->setPixmap(pix);
}

void frmCrossword::cmdStart_Click() { CalcState = QStringLiteral("StartMe!"); }

// ---- Start of play

void frmCrossword::PreparePlayScreen() {
    f3dCreate->hide();
    QApplication::processEvents();
    MainShowSidePanels();
    if (session_.Opts.Int(Opt_WindowMaximize) > 0 && MainWindow()) MainWindow()->showMaximized();
    MainShowCmdGen(IsSearch() ? QStringLiteral("B ZWVP MX") : QStringLiteral("B ZWTVP MX"));
    FitToMdi(this);
    Form_Resize();
}

void frmCrossword::StartPlay() {
    PuzzleState& s = S();
    const bool search = IsSearch();
    f3dCreate->hide();
    f3dCrossword->setVisible(!search);
    f3dSearchPuzzle->setVisible(search);
    picCrossword->WordSearch = search;
    picCrossword->Numbers = search ? std::vector<NumberCell>{} : ListNumberCells(s);
    picCrossword->ShowMistakes = mnuShowMistakes->isChecked();
    picCrossword->show();
    ShowPuzzleMenus(true);
    ArrangePlayScreen();
    if (search) {
        lstToFind->clear();
        lstFound->clear();
        mnuFont->menuAction()->setVisible(true);
        mnuTextPos[2]->setVisible(false);
        mnuTextPos[3]->setVisible(false);
        mnuTakeBackWrong->setVisible(true);
        SetListFontSize();
        // A resumed puzzle has no half counts: they are counted again from the list.
        if (SideCount[1] == 0 && SideCount[2] == 0) {
            for (int i = 1; i <= s.WordCount(); ++i) {
                const int32_t row = s.Words[size_t(i)].UnitIndex;
                const int dir =
                    row >= 1 && row < int32_t(lesson_.UnitList.size()) ? lesson_.UnitList[size_t(row)].Direction : 0;
                ++SideCount[dir == 1 ? 2 : 1];
            }
        }
        SetListStyle();
        RestoreListStyles(s, lesson_, file_.Opts(), styles_);
        MakeListTextsUnique(s);
        RankListTexts(s);
        for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
            const PuzzleWord& w = s.Words[size_t(i)];
            AddListItem(w.MarkX != 0 || w.MarkY != 0 ? lstFound : lstToFind, w);
        }
        SearchShowStat();
    } else {
        mnuFont->menuAction()->setVisible(false);
        mnuTakeBackWrong->setVisible(false);
        for (QAction* a : mnuTextPos) a->setVisible(true);
        for (int i = 0; i < 4; ++i) {
            picText[size_t(i)]->setVisible(s.DirUsed[size_t(i)]);
            lblWordsLeft[size_t(i)]->setVisible(s.DirUsed[size_t(i)]);
        }
        DirectionImages();
        if (picSpecialChar->isVisible()) DrawAnswerSpecChars();
    }
    QApplication::processEvents();
    LayoutBoard();
    StartLearnClock(lesson_.Clock, 0);
    int32_t day = 0;
    float seconds = 0;
    GetStampNow(day, seconds);
    if (!lesson_.UnitResumed) {
        lesson_.Opts().SetLong(Opt_UnitGameValue, 0);
        lesson_.Opts().SetLong(Opt_UnitStartDate, day);
        lesson_.Opts().SetLong(Opt_UnitStartTime, int32_t(seconds));
    }
    lesson_.Opts().SetLong(Opt_UnitSessionDate, day);
    lesson_.Opts().SetLong(Opt_UnitSessionTime, int32_t(seconds));
    Busy = false;
    if (search) {
        s.CursorY = s.FieldY0;
        s.CursorX = s.RowFirst[0][size_t(s.FieldY0)];
        s.MarkEndX = s.MarkEndY = 0;
    } else if (s.WordCount() > s.Unplaced) {
        const PuzzleWord& w = s.Words[size_t(s.WordCount())];
        s.CursorX = w.StartX;
        s.CursorY = w.StartY;
        s.CursorStepX = w.StepX;
        s.CursorStepY = w.StepY;
        s.CursorDir = DirectionOfStep(w.StepX, w.StepY);
    }
    s.RemarkAll = false;
    // Every clue panel is drawn anew.
    s.PanelWord.fill(0);
    RefreshBoard();
    if (isVisible() && isEnabled()) picCrossword->setFocus();
}

void frmCrossword::DirectionImages() {
    const PuzzleState& s = S();
    for (int i = 0; i < 10; ++i) imgDirec[size_t(i)]->hide();
    for (int i : {0, 2, 3}) imgDirec[size_t(i)]->setVisible(s.DirUsed[size_t(i)]);
    const bool hexagonal = s.DirUsed[2] && !s.DirUsed[3];
    imgDirec[hexagonal ? 4 : 1]->show();
    // A right-to-left current word shows its arrow turned.
    for (int dir = 0; dir < 4; ++dir) {
        const int32_t w = s.PanelWord[size_t(dir)];
        if (w <= 0 || w >= int32_t(s.Words.size())) continue;
        const PuzzleWord& word = s.Words[size_t(w)];
        int vx = 0, vy = 0;
        ViewStep(dir, vx, vy);
        if (word.StepX == vx && word.StepY == vy) continue;
        const int normal = dir == 1 && hexagonal ? 4 : dir;
        imgDirec[size_t(normal)]->hide();
        imgDirec[size_t(normal + 5)]->show();
    }
}

void frmCrossword::LayoutBoard() {
    picCrossword->Layout();
    float size = float(picCrossword->CellW * 0.55 * 72.0 / std::max(1, picCrossword->logicalDpiY()));
    S().BoardFontStep = GetFontSizeIndex(size);
}

// ---- Board refresh and the current word

void frmCrossword::RefreshBoard() {
    if (refreshing_) return;
    refreshing_ = true;
    PuzzleState& s = S();
    std::vector<std::pair<int, int>> cells{{s.CursorX, s.CursorY}};
    if (IsSearch()) {
        int sx = 0, sy = 0, length = 0;
        if (CurrentMarking(s, sx, sy, length))
            for (int k = 1; k < length; ++k) cells.emplace_back(s.CursorX + k * sx, s.CursorY + k * sy);
    } else {
        FindCursorWords(s);
        if (WordOfDirection(s.CursorDir) == 0) {
            for (int d = 0; d < 4; ++d)
                if (WordOfDirection(d) != 0) {
                    s.CursorDir = int16_t(d);
                    break;
                }
        }
        const int32_t current = WordOfDirection(s.CursorDir);
        if (current > 0) {
            const PuzzleWord& w = s.Words[size_t(current)];
            s.CursorStepX = w.StepX;
            s.CursorStepY = w.StepY;
            for (int k = 0; k < w.Length; ++k) cells.emplace_back(w.StartX + k * w.StepX, w.StartY + k * w.StepY);
        }
        // Panels whose word changed are drawn anew; the current one is framed.
        for (int d = 0; d < 4; ++d) {
            if (!s.DirUsed[size_t(d)]) continue;
            const int32_t w = WordOfDirection(d);
            picText[size_t(d)]->setStyleSheet(d == s.CursorDir ? QStringLiteral("border: 2px solid black;")
                                                               : QString());
            if (w == 0 || w == s.PanelWord[size_t(d)]) continue;
            s.PanelWord[size_t(d)] = w;
            DrawClue(d + 1, 0);
            if (d == s.CursorDir && session_.Opts.Int(Opt_AudioPlayMode10) != 0) {
                ClearMedShow();
                AutoPlayMed(file_, lesson_, session_.Opts, session_.User.MediaPath, Work, 1, d + 1, d + 1);
            }
        }
        // A crossword whose every cell is filled says so where the words left are counted.
        const bool solved = !IsSearch() && !CrosswordUnfinished(s);
        for (int d = 0; d < 4; ++d) {
            int left = 0;
            for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
                const PuzzleWord& w = s.Words[size_t(i)];
                if (w.Direction == d && !w.Complete) ++left;
            }
            QLabel* label = lblWordsLeft[size_t(d)];
            const QString words = left == 1 ? QStringLiteral("1 Wort") : QStringLiteral("%1 Wörter").arg(left);
            const QStringList forms =
                solved ? QStringList{QStringLiteral("Alles ausgefüllt!"), QStringLiteral("Fertig!")}
                       : QStringList{QStringLiteral("%1 (F%2)").arg(words).arg(d + 2), words, QString::number(left)};
            label->setStyleSheet(solved ? QStringLiteral("font-weight: bold; color: #006400;") : QString());
            SetFittingCaption(label, forms);
        }
        DirectionImages();
    }
    if (int(s.LitX.size()) < int(cells.size()) + 1) {
        s.LitX.resize(cells.size() + 11, 0);
        s.LitY.resize(cells.size() + 11, 0);
    }
    s.LitCount = int16_t(cells.size());
    for (size_t k = 0; k < cells.size(); ++k) {
        s.LitX[k + 1] = int16_t(cells[k].first);
        s.LitY[k + 1] = int16_t(cells[k].second);
    }
    picCrossword->ShowMistakes = mnuShowMistakes->isChecked();
    picCrossword->Redraw();
    refreshing_ = false;
}

void frmCrossword::SetCursorDirection(int dir) {
    PuzzleState& s = S();
    if (dir < 0 || dir > 3 || !s.DirUsed[size_t(dir)]) return;
    FindCursorWords(s);
    if (WordOfDirection(dir) == 0) return;
    s.CursorDir = int16_t(dir);
    RefreshBoard();
}

void frmCrossword::picText_Click(int index) {
    if (Busy) return;
    SetCursorDirection(index);
}

// ---- Typing

void frmCrossword::StepInWord(int direction) {
    PuzzleState& s = S();
    const int32_t w = WordOfDirection(s.CursorDir);
    if (w == 0) return;
    const PuzzleWord& word = s.Words[size_t(w)];
    int k = 0;
    while (k < word.Length && !(word.StartX + k * word.StepX == s.CursorX && word.StartY + k * word.StepY == s.CursorY))
        ++k;
    int next = k + direction;
    if (direction > 0 && session_.Opts.Bool(Opt_CrossSkipChars)) {
        while (next < word.Length &&
               IsLetter(s.Cell(1, word.StartY + next * word.StepY, word.StartX + next * word.StepX)))
            ++next;
    }
    if (next < 0 || next >= word.Length) return;
    s.CursorX = int16_t(word.StartX + next * word.StepX);
    s.CursorY = int16_t(word.StartY + next * word.StepY);
}

void frmCrossword::TypeCode(QChar typed, bool fromBar) {
    PuzzleState& s = S();
    const int x = s.CursorX, y = s.CursorY;
    if (!s.InField(x, y) || !IsLetter(s.Cell(0, y, x))) return;
    FontSpec font;
    font.Name = QStringLiteral("Arial");
    const uint8_t st = s.Cell(4, y, x);
    if (s.StyleSens && st >= 1 && st <= s.LetterStyleCount) {
        const int nr = s.LetterStyleNr[st];
        const StyleTable& styles = styles_;
        if (nr >= 1 && nr <= styles.Count && size_t(nr) < styles.Styles.size())
            font.Name = styles.Styles[size_t(nr)].FontName;
        font.Charset = s.LetterCharset[st];
    }
    int code = fromBar ? int(typed.unicode()) : CodeForTyped(font, typed);
    if (code > 255) code = -1;
    // A letter goes in in its cell form; a puzzle saved before letters were kept so
    // still takes the form its solution holds.
    if (code >= 0 && code != s.Cell(0, y, x)) code = PuzzleCellLetter(font.Name, QChar(code)).unicode();
    if (code >= 0 && s.StyleSens && !PuzzleCharAllowed(font.Name, int16_t(font.Charset), QChar(code))) code = -1;
    if (code < 0) {
        Sound(1);
        return;
    }
    if (chkCapitals->isChecked() && !SpecialFontWords) {
        const QChar up = QChar(code).toUpper();
        if (up.unicode() <= 255) code = up.unicode();
    }
    AddLessonTime();
    s.Cell(1, y, x) = uint8_t(code);
    FindCursorWords(s);
    CheckCursorWords(s);
    PlayCrossAn();
    StepInWord(1);
    RefreshBoard();
    CheckAutoSave();
}

void frmCrossword::MoveCursor(int sx, int sy, bool extendMarking) {
    PuzzleState& s = S();
    if (IsSearch() && extendMarking) {
        if (s.MarkEndX == 0 && s.MarkEndY == 0) {
            s.MarkEndX = s.CursorX;
            s.MarkEndY = s.CursorY;
        }
        const int nx = s.MarkEndX + sx, ny = s.MarkEndY + sy;
        if (s.InField(nx, ny)) {
            s.MarkEndX = int16_t(nx);
            s.MarkEndY = int16_t(ny);
        }
        RefreshBoard();
        return;
    }
    int nx = s.CursorX + sx, ny = s.CursorY + sy;
    // Crossword: over blocks to the next letter cell in that direction.
    while (s.InField(nx, ny) && !IsSearch() && !IsLetter(s.Cell(0, ny, nx))) {
        nx += sx;
        ny += sy;
    }
    if (!s.InField(nx, ny)) return;
    s.CursorX = int16_t(nx);
    s.CursorY = int16_t(ny);
    if (IsSearch()) s.MarkEndX = s.MarkEndY = 0;
    RefreshBoard();
}

bool frmCrossword::BoardKey(int key, Qt::KeyboardModifiers mods, const QString& text) {
    // Keys typed on the print panel never reach the board behind it.
    if (Busy || !Generated || !picCrossword->isVisible() || f3dPrint->isVisible()) return false;
    PuzzleState& s = S();
    const bool shift = mods & Qt::ShiftModifier;
    switch (key) {
        case Qt::Key_Left: MoveCursor(-1, 0, shift); return true;
        case Qt::Key_Right: MoveCursor(1, 0, shift); return true;
        case Qt::Key_Up: MoveCursor(0, -1, shift); return true;
        case Qt::Key_Down: MoveCursor(0, 1, shift); return true;
        case Qt::Key_F2:
        case Qt::Key_F3:
        case Qt::Key_F4:
        case Qt::Key_F5:
            if (!IsSearch()) SetCursorDirection(key - Qt::Key_F2);
            return true;
        default: break;
    }
    if (IsSearch()) return false;
    if (key == Qt::Key_Backspace) {
        StepInWord(-1);
        if (IsLetter(s.Cell(0, s.CursorY, s.CursorX))) s.Cell(1, s.CursorY, s.CursorX) = kCellBlank;
        AddLessonTime();
        FindCursorWords(s);
        CheckCursorWords(s);
        RefreshBoard();
        CheckAutoSave();
        return true;
    }
    if (key == Qt::Key_Delete) {
        if (IsLetter(s.Cell(0, s.CursorY, s.CursorX))) s.Cell(1, s.CursorY, s.CursorX) = kCellBlank;
        AddLessonTime();
        FindCursorWords(s);
        CheckCursorWords(s);
        RefreshBoard();
        CheckAutoSave();
        return true;
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier)) return false;
    if (text.size() == 1 && text[0].isPrint() && !text[0].isSpace()) {
        TypeCode(text[0]);
        return true;
    }
    return false;
}

// ---- Mouse

void frmCrossword::BoardPress(int x, int y, Qt::MouseButton, Qt::KeyboardModifiers) {
    if (Busy) return;
    PuzzleState& s = S();
    if (IsSearch()) {
        cmdBackToSearch->hide();
        s.CursorX = int16_t(x);
        s.CursorY = int16_t(y);
        s.MarkEndX = int16_t(x);
        s.MarkEndY = int16_t(y);
        AddLessonTime();
        RefreshBoard();
        CheckAutoSave();
        return;
    }
    if (!IsLetter(s.Cell(0, y, x))) return;
    if (x == s.CursorX && y == s.CursorY) {
        // A second click on the cursor cell takes the other word through it.
        FindCursorWords(s);
        for (int k = 1; k <= 4; ++k) {
            const int d = (s.CursorDir + k) % 4;
            if (WordOfDirection(d) != 0) {
                s.CursorDir = int16_t(d);
                break;
            }
        }
    } else {
        s.CursorX = int16_t(x);
        s.CursorY = int16_t(y);
    }
    RefreshBoard();
    CheckAutoSave();
}

void frmCrossword::BoardDrag(int x, int y) {
    if (Busy || !IsSearch()) return;
    PuzzleState& s = S();
    // The marking follows the nearest line of the shape from its first cell.
    const int dx = x - s.CursorX, dy = y - s.CursorY;
    int bestX = s.CursorX, bestY = s.CursorY;
    double best = 1e18;
    for (int d = 0; d < 4; ++d) {
        if (!s.DirUsed[size_t(d)]) continue;
        int sx = 0, sy = 0;
        ViewStep(d, sx, sy);
        const double t = double(dx * sx + dy * sy) / double(sx * sx + sy * sy);
        const int k = int(std::lround(t));
        const double ex = dx - k * sx, ey = dy - k * sy;
        const double dist = ex * ex + ey * ey;
        if (dist < best && s.InField(s.CursorX + k * sx, s.CursorY + k * sy)) {
            best = dist;
            bestX = s.CursorX + k * sx;
            bestY = s.CursorY + k * sy;
        }
    }
    if (bestX == s.MarkEndX && bestY == s.MarkEndY) return;
    s.MarkEndX = int16_t(bestX);
    s.MarkEndY = int16_t(bestY);
    RefreshBoard();
}

void frmCrossword::BoardRelease(int, int) {
    if (!IsSearch()) return;
    PlaySearchWordMed();
}

// ---- Word search lists

void frmCrossword::SetListStyle() {
    // The column whose style the lists use: 1, or 2 when every list text comes
    // from language half 2, or 0 when the halves are mixed.
    int e = 1;
    if (SideCount[2] != 0) e = SideCount[1] == 0 ? 2 : 0;
    const StyleTable& styles = styles_;
    const int style = std::clamp<int>(file_.Opts().Int(int32_t(32001 + e)), 1, std::max<int32_t>(styles.Count, 1));
    const double size = listFont_.Size;
    listFont_ = FontSpec();
    listFont_.Size = size;
    listStyle_ = style;
    if (size_t(style) < styles.Styles.size()) listFont_.Name = styles.Styles[size_t(style)].FontName;
    if (listFont_.Name.isEmpty()) listFont_.Name = QStringLiteral("Arial");
    listFont_.Charset = file_.Opts().Int(int32_t(32004 + e));
    for (QListWidget* l : {lstToFind, lstFound}) SetShowFont(l, listFont_);
}

void frmCrossword::RankListTexts(const PuzzleState& s) {
    std::vector<EntryLine> lines;
    std::vector<QString> texts;
    for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
        lines.push_back(ListLine(s.Words[size_t(i)]));
        texts.push_back(s.Words[size_t(i)].ListText);
    }
    listRank_.clear();
    const std::vector<size_t> order = ReadingOrder(lines, texts);
    for (size_t k = 0; k < order.size(); ++k) listRank_.insert(texts[order[k]], int(k));
}

void frmCrossword::AddListItem(QListWidget* list, const PuzzleWord& word) {
    // The word goes in after the words that are read before it or as it is.
    const int rank = listRank_.value(word.ListText, int(listRank_.size()));
    int row = 0;
    while (row < list->count() && list->item(row)->data(kListRankRole).toInt() <= rank) ++row;
    auto* item = new QListWidgetItem;
    list->insertItem(row, item);
    item->setData(kListRankRole, rank);
    item->setData(Qt::UserRole, word.ListText);
    ShowText(item, listFont_, word.ListText);
    SetItemEntryLine(item, ListLine(word));
}

EntryLine frmCrossword::ListLine(const PuzzleWord& word) const {
    // A word whose styles are unknown shows its codes in the column's style.
    FontSpec fallback = listFont_;
    const StyleTable& styles = styles_;
    fallback.Backwards =
        listStyle_ >= 1 && size_t(listStyle_) < styles.Styles.size() && styles.Styles[size_t(listStyle_)].Backwards;
    return MakeEntryLine(styles, word.ListText, word.ListStyles, word.ListCharsets, fallback);
}

QString frmCrossword::ListItemCodes(const QListWidgetItem* item) {
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void frmCrossword::SearchShowStat() {
    lblToFind->setText(QStringLiteral("Gesucht: %1").arg(lstToFind->count()));
    lblToFind->setStyleSheet(QString());
    lblFound->setText(QStringLiteral("Gefunden: %1").arg(lstFound->count()));
}

void frmCrossword::lstToFind_Click() {
    if (PrefsBusy || !lstToFind->currentItem()) return;
    PrefsBusy = true;
    PuzzleState& s = S();
    cmdBackToSearch->hide();
    int sx = 0, sy = 0, length = 0;
    const bool marking = CurrentMarking(s, sx, sy, length);
    if (!marking) cmdAutoFind->show();
    const int32_t word = FindListedWord(s, ListItemCodes(lstToFind->currentItem()));
    if (marking && word > 0) {
        const PuzzleWord& w = s.Words[size_t(word)];
        const bool exact =
            s.CursorX == w.StartX && s.CursorY == w.StartY && sx == w.StepX && sy == w.StepY && length == w.Length;
        if (mnuShowMistakes->isChecked() && !exact) {
            // The sound alone is easily missed: the caption says it too, until a word is found.
            Sound(1);
            lblToFind->setText(QStringLiteral("Falsch markiert!"));
            lblToFind->setStyleSheet(QStringLiteral("color: #B00000;"));
        } else {
            AddLessonTime();
            BookMarking(s, word);
            AddListItem(lstFound, w);
            delete lstToFind->takeItem(lstToFind->currentRow());
            lstToFind->setCurrentRow(-1);
            SearchShowStat();
            s.MarkEndX = s.MarkEndY = 0;
            RefreshBoard();
            CheckAutoSave();
        }
    }
    PrefsBusy = false;
}

void frmCrossword::lstFound_Click() {
    if (PrefsBusy || !lstFound->currentItem()) return;
    PrefsBusy = true;
    PuzzleState& s = S();
    const int32_t word = FindListedWord(s, ListItemCodes(lstFound->currentItem()));
    if (word > 0) {
        const PuzzleWord& w = s.Words[size_t(word)];
        s.CursorX = w.MarkX;
        s.CursorY = w.MarkY;
        s.MarkEndX = int16_t(w.MarkX + (w.MarkLength - 1) * w.MarkStepX);
        s.MarkEndY = int16_t(w.MarkY + (w.MarkLength - 1) * w.MarkStepY);
        cmdAutoFind->hide();
        cmdBackToSearch->show();
        RefreshBoard();
        PlaySearchWordMed();
    }
    PrefsBusy = false;
}

void frmCrossword::SearchBackToSearch() {
    if (!lstFound->currentItem()) return;
    PuzzleState& s = S();
    const int32_t word = FindListedWord(s, ListItemCodes(lstFound->currentItem()));
    if (word == 0) return;
    AddListItem(lstToFind, s.Words[size_t(word)]);
    delete lstFound->takeItem(lstFound->currentRow());
    lstFound->setCurrentRow(-1);
    SearchShowStat();
    TakeBackMarking(s, word);
    s.RemarkAll = true;
    s.LitCount = 0;
    RefreshBoard();
    s.RemarkAll = false;
    s.MarkEndX = s.MarkEndY = 0;
}

void frmCrossword::cmdBackToSearch_Click() {
    if (Busy) return;
    Busy = true;
    AddLessonTime();
    SearchBackToSearch();
    cmdBackToSearch->hide();
    Busy = false;
    CheckAutoSave();
}

void frmCrossword::mnuTakeBackWrong_Click() {
    if (Busy || !IsSearch()) return;
    Busy = true;
    AddLessonTime();
    PuzzleState& s = S();
    for (int row = lstFound->count() - 1; row >= 0; --row) {
        const int32_t word = FindListedWord(s, ListItemCodes(lstFound->item(row)));
        if (word == 0 || WordIsCorrect(s, word, 8)) continue;
        lstFound->setCurrentRow(row);
        SearchBackToSearch();
    }
    Busy = false;
    CheckAutoSave();
}

void frmCrossword::mnuShowMistakes_Click() {
    picCrossword->ShowMistakes = mnuShowMistakes->isChecked();
    picCrossword->Redraw();
}

bool frmCrossword::PromptSearchWord(bool showMedia) {
    if (!lstToFind->currentItem()) return false;
    PuzzleState& s = S();
    const int32_t word = FindListedWord(s, ListItemCodes(lstToFind->currentItem()));
    if (word == 0) return false;
    PuzzleWord& w = s.Words[size_t(word)];
    w.Errors = w.Length;
    s.CursorX = w.StartX;
    s.CursorY = w.StartY;
    s.MarkEndX = int16_t((w.Length - 1) * w.StepX + w.StartX);
    s.MarkEndY = int16_t((w.Length - 1) * w.StepY + w.StartY);
    RefreshBoard();
    if (showMedia) {
        const bool busy = Busy;
        Busy = false;
        PlaySearchWordMed();
        Busy = busy;
    }
    // Prompting must book even while wrong markings are refused: the marking is exact.
    lstToFind_Click();
    s.MarkEndX = s.MarkEndY = 0;
    return true;
}

void frmCrossword::cmdAutoFind_Click() {
    if (Busy) return;
    Busy = true;
    AddLessonTime();
    if (PromptSearchWord(true)) cmdAutoFind->hide();
    Busy = false;
    CheckAutoSave();
}

// ---- Help

void frmCrossword::cmdSolveChar_Click() {
    if (Busy || IsSearch() || !Generated || f3dPrint->isVisible()) return;
    Busy = true;
    AddLessonTime();
    PuzzleState& s = S();
    SolveCell(s, s.CursorX, s.CursorY);
    FindCursorWords(s);
    CheckCursorWords(s);
    PlayCrossAn();
    StepInWord(1);
    Busy = false;
    RefreshBoard();
    CheckAutoSave();
}

void frmCrossword::cmdSolveWord_Click() {
    if (Busy || IsSearch() || !Generated || f3dPrint->isVisible()) return;
    Busy = true;
    AddLessonTime();
    PuzzleState& s = S();
    SolveWord(s, s.PanelWord[size_t(s.CursorDir & 3)] > 0 ? s.PanelWord[size_t(s.CursorDir & 3)]
                                                          : WordOfDirection(s.CursorDir));
    FindCursorWords(s);
    CheckCursorWords(s);
    PlayCrossAn();
    s.LitCount = 1;
    Busy = false;
    RefreshBoard();
    CheckAutoSave();
}

void frmCrossword::cmdSolveAll_Click() {
    if (Busy || !Generated || f3dPrint->isVisible()) return;
    if (MsgBox(QStringLiteral("Möchten Sie das gesamte Rätsel jetzt auflösen lassen?"), vbYesNo | vbQuestion) != vbYes)
        return;
    AddLessonTime();
    PuzzleState& s = S();
    if (IsSearch()) {
        int before = lstToFind->count() + 1;
        while (lstToFind->count() > 0 && lstToFind->count() < before) {
            before = lstToFind->count();
            lstToFind->setCurrentRow(0);
            PromptSearchWord(false);
        }
    } else {
        for (int i = 1; i <= s.WordCount(); ++i) SolveWord(s, i);
    }
    LayoutBoard();
    RefreshBoard();
    CheckAutoSave();
}

// ---- Clues and media

void frmCrossword::PrepareClueBox(int panel, int32_t word, bool answer) {
    const PuzzleState& s = S();
    const int slot = std::clamp(panel + 1, 1, 4);
    TextBoxRec& box = lesson_.TextBoxes[size_t(slot)];
    box = gEmptyTextBox;
    if (word < 1 || word >= int32_t(s.Words.size())) return;
    const PuzzleWord& w = s.Words[size_t(word)];
    if (w.UnitIndex < 1 || w.UnitIndex >= int32_t(lesson_.UnitList.size())) return;
    const UnitEntry& u = lesson_.UnitList[size_t(w.UnitIndex)];
    box.ListPos = w.UnitIndex;
    // The box remembers whose clue it holds: revealed parts stay until another
    // word (or the answer half) fills it.
    box.WinLong = word;
    box.WinInt = int16_t(answer ? 2 : 1);
    // The half asked by the entry's direction is the clue; the other the answer.
    const int asked = u.Direction == 1 ? 2 : 1;
    box.Side = int16_t(answer ? 3 - asked : asked);
    box.WordMask = answer ? u.AnWordMask : u.QuWordMask;
    box.SentMask = answer ? u.AnSentMask : u.QuSentMask;
    box.PartKind = u.PartKind;
    const int16_t dispSent = session_.Opts.Int(Opt_PuzzleDispSent);
    box.ShowSent = int16_t((dispSent == 1 || dispSent == 2) && box.PartKind == 1 ? 0 : -1);
    if (lesson_.VocRs.IsOpen()) {
        lesson_.VocRs.Seek(QStringLiteral("="), DbValue(int64_t(u.VocNr)));
        if (!lesson_.VocRs.NoMatch())
            box.Text = NullToStr(lesson_.VocRs.Value(file_.Opts().Str(box.Side == 1 ? Opt_LangName1 : Opt_LangName2)));
    }
}

void frmCrossword::ComposeClue(int slot) {
    const TextBoxRec& box = lesson_.TextBoxes[size_t(slot)];
    const int info = std::clamp<int>(session_.Opts.Int(Opt_PuzzleDispInfo), 0, 3);
    ParseVocText(Work.Parsed, slot, box.Text, false, QString::number(info));
    ComposeClueText(slot);
}

void frmCrossword::ComposeClueText(int slot) {
    const TextBoxRec& box = lesson_.TextBoxes[size_t(slot)];
    // Sentences not yet revealed are left out (option 1) or shown as hidden (2);
    // while any is left, the text ends in the marker whose click reveals the next.
    QString sentences = box.SentMask;
    const int16_t dispSent = session_.Opts.Int(Opt_PuzzleDispSent);
    int16_t hidden = 0;
    if (box.PartKind == 1 && box.ShowSent >= 0) {
        for (qsizetype i = box.ShowSent; i < sentences.size(); ++i) {
            if (sentences[i] == QLatin1Char('0')) continue;
            ++hidden;
            if (dispSent == 2) sentences[i] = QLatin1Char('4');
        }
        if (dispSent == 1) sentences.truncate(box.ShowSent);
    }
    ComposeVocText(styles_, file_.Opts(), lesson_.Opts(), session_.Opts, Work, Work.Parsed, Work.Gaps, slot,
                   ClueTemplate(box.WordMask, sentences), 0, box.Side, hidden, 0);
}

void frmCrossword::DrawClue(int clue, int scrollMode) {
    if (clue < 1 || clue > 4) return;
    PictureBox* pic = picText[size_t(clue - 1)];
    QScrollBar* bar = vsbText[size_t(clue - 1)];
    try {
        const int32_t word = S().PanelWord[size_t(clue - 1)];
        const TextBoxRec& box = lesson_.TextBoxes[size_t(clue)];
        const bool fresh = box.WinLong != word || box.WinInt != 1;
        if (fresh) PrepareClueBox(clue - 1, word, false);
        pic->Cls();
        if (lesson_.TextBoxes[size_t(clue)].Text.isEmpty()) return;
        if (fresh) ComposeClue(clue);
        else ComposeClueText(clue);
        const float relative = bar->maximum() > 0 ? float(bar->value()) / float(bar->maximum()) : 0.0f;
        const int16_t align = session_.Opts.Int(Opt_PuzzleAlign);
        const StyleTable& styles = styles_;
        float base = styles.Styles.size() > 1 ? styles.Styles[1].Size : 10;
        const int16_t baseIndex = GetFontSizeIndex(base);
        float smallest = session_.Opts.Sng(Opt_PuzzleExpMin), largest = session_.Opts.Sng(Opt_PuzzleExpMax);
        if (smallest <= 0) smallest = 8;
        if (largest <= 0) largest = 14;
        const int16_t minStep = int16_t(GetFontSizeIndex(smallest) - baseIndex);
        const int16_t maxStep = int16_t(GetFontSizeIndex(largest) - baseIndex);
        float spacing = 1;
        const int inset = 3;
        LayoutVocText(styles_, file_.Opts(), session_.Opts, Work, Work.Gaps, int16_t(clue),
                      std::max(1, pic->width() - 2 * inset - vsbText[size_t(clue - 1)]->width()),
                      std::max(1, pic->height() - 2 * inset), GetAlignHor(align), GetAlignVer(align), maxStep, minStep,
                      maxStep, false, spacing, false);
        // -1 keeps the bar's relative place (a revealed aid changes the height),
        // 1 scrolls to the end (a revealed sentence comes into view).
        if (scrollMode == 1) SetTextScroll(Work, int16_t(clue), bar, 1);
        else if (scrollMode == -1) SetTextScroll(Work, int16_t(clue), bar, relative);
        DrawClueText(clue);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmCrossword.DrawClue"), QString());
    }
}

void frmCrossword::DrawClueText(int clue) {
    PictureBox* pic = picText[size_t(clue - 1)];
    const int inset = 3;
    DrawTarget target(*pic);
    DrawVocArgs a;
    a.side = 0;
    a.slot = int16_t(clue);
    a.target = &target;
    a.scrollBar = vsbText[size_t(clue - 1)];
    a.originX = inset;
    a.originY = inset;
    a.limit = pic->height() - 2 * inset;
    a.clearFirst = true;
    a.refreshAfter = true;
    float fade = 0;
    DrawVocText(lesson_.Opts(), session_.Opts, Work, Work.Gaps, a, fade);
}

void frmCrossword::vsbText_Change(int index) {
    if (index < 0 || index > 3 || Work.ScrollUpdating || PrefsBusy || Work.DrawBusy) return;
    if (S().PanelWord[size_t(index)] <= 0) return;
    // The laid-out clue drawn at the bar's new place, not laid out again.
    DrawClueText(index + 1);
}

void frmCrossword::picText_MouseMove(int index, double x, double y) {
    if (index < 0 || index > 3) return;
    const int slot = index + 1;
    const int32_t px = int32_t(std::nearbyint(x - 3));
    const int32_t py = int32_t(std::nearbyint(y + Work.SlotLayouts[size_t(slot)].ScrollPos - 3));
    const bool hot = ClueHotAt(Work, slot, px, py, lesson_.Opts().Bool(Opt_UnitShowPho));
    PictureBox* pic = picText[size_t(index)];
    const QPixmap& icon = frmTest::Default().imgMediaCursor;
    if (hot && !icon.isNull()) pic->setCursor(QCursor(icon, 0, 0));
    else if (hot) pic->setCursor(Qt::PointingHandCursor);
    else pic->unsetCursor();
}

void frmCrossword::picText_MouseDown(int index, int button, double x, double y) {
    if (index < 0 || index > 3) return;
    const int slot = index + 1;
    if (Work.SlotLayouts[size_t(slot)].Fragments.Empty()) return;
    const double px = std::nearbyint(x - 3);
    const double py = std::nearbyint(y + Work.SlotLayouts[size_t(slot)].ScrollPos - 3);
    const int16_t side = lesson_.TextBoxes[size_t(slot)].Side;
    const MediaOwners owners = LessonMediaOwners(file_, lesson_.Opts(), session_.Opts, session_.User.MediaPath);
    int16_t answer = ClickTextPart(owners, Work, Work.Parsed, slot, px, py, int16_t(button), 34, this, side);
    if (answer == 0) answer = ClickTextPart(owners, Work, Work.Parsed, slot, px, py, int16_t(button), 12, this, side);
    if (answer == 2) {
        DrawClue(slot, -1);
    } else if (answer == 3) {
        RevealNextSent(slot);
        DrawClue(slot, 1);
    }
}

void frmCrossword::RevealNextSent(int textBox) { ShowNextSent(lesson_, 1, textBox); }

void frmCrossword::PlayCrossAn() {
    PuzzleState& s = S();
    if (s.CursorWordCount == 0) return;
    const int mode = session_.Opts.Int(Opt_AudioPlayMode11);
    for (int k = 1; k <= s.CursorWordCount; ++k) {
        const int32_t w = s.CursorWords[size_t(k)];
        if (w < 1 || w >= int32_t(s.Words.size())) continue;
        const PuzzleWord& word = s.Words[size_t(w)];
        if (word.Direction != s.CursorDir || !word.Complete) continue;
        if (!(mode == 1 || (mode == 2 && WordIsCorrect(s, w, 9)))) continue;
        const int panel = s.CursorDir;
        try {
            PrepareClueBox(panel, w, true);
            ComposeClue(panel + 1);
            ClearMedShow();
            AutoPlayMed(file_, lesson_, session_.Opts, session_.User.MediaPath, Work, 1, panel + 1, panel + 1);
        } catch (const RunTimeError&) {
        }
        RefreshBoard();
        DrawClue(panel + 1, 0);
    }
}

void frmCrossword::PlaySearchWordMed() {
    if (Busy || session_.Opts.Int(Opt_AudioPlayMode9) != 1) return;
    try {
        const PuzzleState& s = S();
        for (int i = s.Unplaced + 1; i <= s.WordCount(); ++i) {
            const PuzzleWord& w = s.Words[size_t(i)];
            if (w.StartX != s.CursorX || w.StartY != s.CursorY) continue;
            if (w.StartX + (w.Length - 1) * w.StepX != s.MarkEndX || w.StartY + (w.Length - 1) * w.StepY != s.MarkEndY)
                continue;
            PrepareClueBox(0, i, true);
            ComposeClue(1);
            ClearMedShow();
            AutoPlayMed(file_, lesson_, session_.Opts, session_.User.MediaPath, Work, 1, 1, 1);
            return;
        }
    } catch (const RunTimeError&) {
    }
}
