// The wait between two entries of a lesson, in the real windows offscreen, driven by
// real key and mouse events: from the key that books an entry to the moment the next
// question has been painted. The entries carry a sound each, as those of the shipped
// files do, which the window plays when it shows them.
//
// Query window (types 3 and 5): per entry the answer is typed, Enter grades it (the
// solution painted) and Enter books it; the time runs from the second Enter until the
// question field has painted the next entry, and on to the end of the key's work.
// Beside it, interleaved entry by entry, the baseline: the same window showing its
// next entry directly (AskNextVoc) and painting it.
// Matching and multiple-choice window (types 4 and 6): per screen the pairs are
// linked (or the alternative picked) by clicks, the last click timed until the field
// has painted the result, then Enter until the next screen is painted. The baseline
// is the same window's "Weiter" command called directly, painted alike.
// Each of these runs with the card move of the box chart off and on; the moves are
// timed by the clock they read.
// Booking the evaluation (case 0): the evaluation of a finished 10-entry lesson shown
// as the lesson end shows it and booked by Enter, beside the booking functions called
// directly.
//
// Printed: the median ms per entry of each step and its share, the ratio to the
// baseline, and the times against the targets (50 ms with the move off, the moves'
// duration + 50 ms with it on, 200 ms for the booking). Times are wall-clock times:
// the wait is what the learner sees. --types=35460 chooses the cases.
#include "core/hooks/MainState.h"
#include "support/ProgramOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "RatioReporter.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "lesson/SysChart.h"
#include "mainwin/mdiFrame.h"
#include "platform/Dialogs.h"
#include "platform/PictureBox.h"
#include "platform/db/DbRecordset.h"
#include "platform/richtext/RichTextBox.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "training/connect/ConnectArea.h"
#include "training/connect/ConnectJudge.h"
#include "training/connect/ConnectRounds.h"
#include "training/connect/frmConnect.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/FieldNames.h"
#include "core/settings/UserRec.h"
#include "core/window/FormRegistry.h"
#include "media/Sound.h"
#include "training/evaluate/EvalValues.h"
#include "training/evaluate/frmEvaluate.h"
#include "training/query/QueryLessonEnd.h"
#include "users/UserFile.h"
#include "vocdb/VocList.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kEntries = 400;         // entries of a lesson
constexpr int32_t kFileEntries = 100000;  // entries of the file (400 in a smoke run)
constexpr int kSamples = 12;

QElapsedTimer gWall;
double NowMs() { return double(gWall.nsecsElapsed()) / 1e6; }

// An entry side as the shipped files write it: the word with its sound (which lies
// in the file's media folder).
QString Markup(const QString& word, const QString& sound) {
    return word + QStringLiteral("\r\n<ent><wrd><lin>") + word + QStringLiteral("<med><aud>") + sound +
           QStringLiteral("</aud></med></lin></wrd></ent>");
}
QString Latin(int32_t i) { return QStringLiteral("amicus") + QString(QChar(u'a' + i % 26)) + QString::number(i); }
QString German(int32_t i) { return QStringLiteral("Freund") + QString(QChar(u'a' + i % 26)) + QString::number(i); }

// The entry number of lesson entry i (1 to kEntries): spread over the file.
int32_t LessonVoc(int32_t i, int32_t fileEntries) { return 1 + (i - 1) * std::max(1, fileEntries / kEntries); }

void MakeFile(const QString& folder, int32_t fileEntries) {
    OpenVocFile& file = CurrentVocFile();  // the program's open file, which the windows read
    const QString name = QStringLiteral("Wait.vt2");
    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, name, QStringLiteral("Latein"),
                QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    OpenVocDB(file, folder + name, true, CurrentSelection());
    file.File = {QStringLiteral("Wait"), folder, QStringLiteral("Latein"), false};
    const QStringList cols = file.Db.FieldNames(kVocTable);
    file.Db.BeginTrans();
    DbRecordset rs = file.Db.OpenTable(kVocTable);
    for (int32_t i = 1; i <= fileEntries; ++i) {
        rs.AddNew();
        const QString sound = QStringLiteral("la\\la-%1-01.wav").arg(1 + i % 9, 4, 10, QLatin1Char('0'));
        rs.SetValue(cols[0], DbValue(Markup(Latin(i), sound)));
        rs.SetValue(cols[1], DbValue(Markup(German(i), sound)));
        rs.Update();
    }
    rs.Close();
    file.Db.CommitTrans();
    CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
    CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
    // The sounds: a shipped signal under each name, in the file's media folder.
    const QString sounds = folder + "Media/";
    QDir().mkpath(sounds + "la");
    for (int k = 1; k <= 9; ++k)
        if (!QFile::copy(Program().Paths.Prg + "Data/Wav/Gong2.wav",
                         sounds + QStringLiteral("la/la-%1-01.wav").arg(k, 4, 10, QLatin1Char('0'))))
            std::printf("  (sound %d not made)\n", k);
    CurrentVocFile().Opts().SetStr(Opt_MedFolder0, sounds);
}

// A new lesson of `entries` entries spread over the file, all in the stock, in a
// learning system of `boxes` boxes: right moves one box on, wrong goes back to box 1.
void NewLesson(int16_t type, int32_t fileEntries, int32_t entries = kEntries, int boxes = 5) {
    GroupReset(CurrentLesson().Opts(), 2);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, type);
    CurrentLesson().Opts().SetInt(Opt_UnitMode, 0);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, entries);
    CurrentLesson().Opts().SetLong(Opt_UnitCount2, entries);
    CurrentLesson().Opts().SetInt(Opt_ConPairs, type == 6 ? 1 : 6);
    CurrentLesson().Opts().SetInt(Opt_ConWrongL, type == 4 ? 2 : 0);
    CurrentLesson().Opts().SetInt(Opt_ConWrongR, 3);
    Lesson& lesson = CurrentLesson();  // the program's lesson, which the windows run
    lesson.UnitList.assign(size_t(entries) + 20, gEmptyEntry);
    GrowUnitVocs(lesson, entries + 1);
    GrowUnitQueue(lesson, 60);
    std::fill(lesson.UnitQueue.begin(), lesson.UnitQueue.end(), 0);
    for (int32_t i = 1; i <= entries; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e.VocNr = LessonVoc(i, fileEntries);
        e.SelRow = i;
        e.PartKind = 1;
        e.QuWordMask = QStringLiteral("3");
        e.AnWordMask = QStringLiteral("3");
    }
    SysRec sys;
    sys.BoxCount = int16_t(boxes);
    for (int b = 1; b <= boxes; ++b) {
        sys.RightTarget[size_t(b)] = int16_t(b + 1);
        sys.RightDelay[size_t(b)] = 20;
        sys.WrongTarget[size_t(b)] = 1;
        sys.WrongDelay[size_t(b)] = 10;
    }
    lesson.UnitSys[0] = sys;
    for (auto& row : lesson.BoxCount) row.fill(0);
    lesson.UnitNew = true;
    lesson.UnitResumed = false;
    lesson.VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
    lesson.VocRs.SetIndex(gKeyField);
}

// Keeps the moment of the first paint of a widget, since it was armed, that shows
// what is awaited (the next entry, the judged screen): a paint of the field just
// cleared does not count.
struct PaintCount : QObject {
    double first = -1;
    std::function<bool()> shows;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && first < 0 && shows && shows()) first = NowMs();
        return false;
    }
    void Arm(std::function<bool()> awaited) {
        first = -1;
        shows = std::move(awaited);
    }
};

// Runs the event loop until the widget has painted since it was armed; ms from
// `start` to the beginning of that paint (a blit of the field's picture).
double PaintedAfter(const PaintCount& pc, double start) {
    const double limit = NowMs() + 3000;
    while (pc.first < 0 && NowMs() < limit) QApplication::processEvents();
    QApplication::processEvents();
    return (pc.first < 0 ? NowMs() : pc.first) - start;
}

// The card moves of the box chart: their number and time, from the clock they read.
// A move reads the clock once at its start and once per frame; it ends with the
// frame that reaches its duration.
struct MoveWatch {
    double duration = 0;  // ms
    int moves = 0;
    double ms = 0;
    bool inMove = false;
    double start = 0;
    void Install(SysChartState& chart) {
        chart.MoveClock = [this] {
            const double now = NowMs();
            if (!inMove) {
                inMove = true;
                start = now;
                ++moves;
            } else if (now - start >= duration) {
                inMove = false;
                ms += now - start;
            }
            return now / 10;  // hundredths of a second
        };
    }
    void Reset() { moves = 0, ms = 0, inMove = false; }
};

MoveWatch gMoves;

// One step of a case; the steps marked as parts of the timed wait print their
// share of it, the others their time only.
struct Step {
    const char* name;
    bool part;
    std::vector<double> ms;
};

void PrintSteps(const char* title, std::vector<Step>& steps, double total) {
    std::printf("  %s\n", title);
    for (Step& s : steps) {
        const double m = bench::Median(s.ms);
        if (s.part) std::printf("    %-44s %8.2f ms  %5.1f %%\n", s.name, m, total > 0 ? 100 * m / total : 0);
        else std::printf("    %-44s %8.2f ms\n", s.name, m);
    }
}

// What one case gives: the keyed path, the baseline and their ratio, medians in ms.
struct CaseResult {
    double keyed = 0, baseline = 0, ratio = 0, moves = 0;
};

void PrintTarget(const char* what, double ms, double moves, bool animate) {
    const double target = 50 + (animate ? moves * gMoves.duration : 0);
    std::printf("  %-44s %8.2f ms   target %7.1f ms (%.0f moves)  %s\n", what, ms, target, moves,
                ms <= target ? "met" : "MISSED");
}

// ---- Query window

CaseResult RunQuery(int16_t type, bool animate, int32_t fileEntries) {
    CurrentSession().Opts.SetBool(Opt_BoxAnim, animate);
    NewLesson(type, fileEntries);
    gMoves.duration = double(CurrentSession().Opts.Sng(Opt_BoxAnimLen)) * 10;
    frmAbfrage& w = frmAbfrage::Default();
    w.Ending = false;
    w.hide();
    mdiFrame::Default().ShowWithCmdGen(&w, "frmAbfrage");
    QApplication::processEvents();
    Lesson& lesson = CurrentLesson();  // the lesson the window runs
    PaintCount pc;
    w.picText[0]->installEventFilter(&pc);
    w.picText[1]->installEventFilter(&pc);  // the solution after the first Enter

    std::vector<Step> keyed = {{"type the answer", false, {}},
                               {"Enter 1: grade, rating painted", false, {}},
                               {"Enter 2: card moves", true, {}},
                               {"Enter 2: booking, next entry shown, painted", true, {}},
                               {"Enter 2: the key's work after the paint", false, {}}};
    std::vector<double> total, base, ratio, moves;
    for (int i = 0; i < 2 * kSamples + 2; ++i) {
        if (!w.EntryShown) break;
        const bool direct = i % 2 == 1;
        if (direct) {
            // The baseline: the entry on display leaves slot 1 unbooked and the
            // next one is shown directly.
            const int32_t shown = lesson.CurEntry.VocNr;
            pc.Arm([&lesson, shown] { return lesson.CurEntry.VocNr != shown; });
            const double t0 = NowMs();
            lesson.UnitQueue[1] = 0;
            gMoves.Reset();
            w.AskNextVoc();
            const double t = PaintedAfter(pc, t0);
            if (i >= 2) base.push_back(t - gMoves.ms);
            continue;
        }
        const int32_t voc = lesson.CurEntry.VocNr;
        double t0 = NowMs();
        QTest::keyClicks(w.rtfInput, type == 5 ? Latin(voc) : German(voc));
        const double typed = NowMs() - t0;
        pc.Arm([&w] { return w.SolutionShown; });
        t0 = NowMs();
        QTest::keyClick(w.rtfInput, Qt::Key_Return);
        const double graded = PaintedAfter(pc, t0);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.picText[0];
        pc.Arm([&w, &lesson, voc] { return lesson.CurEntry.VocNr != voc && !w.SolutionShown; });
        gMoves.Reset();
        t0 = NowMs();
        QTest::keyClick(focus, Qt::Key_Return);
        const double handled = NowMs() - t0;
        const double painted = PaintedAfter(pc, t0);
        if (lesson.CurEntry.VocNr == voc) std::printf("  (entry %d not booked)\n", int(voc));
        if (i < 2) continue;  // the first pair warms up
        keyed[0].ms.push_back(typed);
        keyed[1].ms.push_back(graded);
        keyed[2].ms.push_back(gMoves.ms);
        keyed[3].ms.push_back(painted - gMoves.ms);
        keyed[4].ms.push_back(std::max(0.0, handled - painted));
        total.push_back(painted);
        moves.push_back(gMoves.moves);
    }
    w.picText[0]->removeEventFilter(&pc);
    w.picText[1]->removeEventFilter(&pc);
    CaseResult r;
    r.keyed = bench::Median(total);
    r.baseline = bench::Median(base);
    for (size_t k = 0; k < std::min(total.size(), base.size()); ++k)
        ratio.push_back(base[k] > 0 ? (total[k] - keyed[2].ms[k]) / base[k] : 0);
    r.ratio = bench::Median(ratio);
    r.moves = bench::Median(moves);
    std::printf("\nquery window, type %d, card move %s (%zu entries)\n", int(type), animate ? "on" : "off",
                total.size());
    PrintSteps("per entry (median; shares of Enter 2 to the next question painted):", keyed, r.keyed);
    std::printf("    %-44s %8.2f ms\n", "Enter 2 to the next question painted", r.keyed);
    std::printf("    %-44s %8.2f ms\n", "baseline: next entry shown directly, painted", r.baseline);
    std::printf("  Enter path without card moves / baseline: ratio %.2f\n", r.ratio);
    PrintTarget("Enter 2 to the next question painted", r.keyed, r.moves, animate);
    w.Ending = true;
    w.hide();
    w.Ending = false;
    return r;
}

// ---- Matching and multiple-choice window

CaseResult RunConnect(int16_t type, bool animate, int32_t fileEntries) {
    CurrentSession().Opts.SetBool(Opt_BoxAnim, animate);
    NewLesson(type, fileEntries);
    frmConnect& w = frmConnect::Default();
    // The window moves a screen's cards at the speed of its number of entries.
    gMoves.duration = double(CurrentSession().Opts.Sng(Opt_BoxAnimLen)) * 10 /
                      std::max(1, int(CurrentLesson().Opts().Int(Opt_ConPairs)));
    w.hide();
    mdiFrame::Default().ShowWithCmdGen(&w, "frmConnect");
    QTest::qWait(50);
    PaintCount pc;
    w.picField->installEventFilter(&pc);
    std::vector<Step> keyed = {{"link the other pairs", false, {}},
                               {"last click: judged and painted", false, {}},
                               {"last click: card moves (after the paint)", false, {}},
                               {"Enter: card moves", true, {}},
                               {"Enter: next screen built and painted", true, {}},
                               {"Enter: the key's work after the paint", false, {}}};
    std::vector<double> total, base, ratio, moves, clickMoves;
    for (int i = 0; i < 2 * kSamples + 2; ++i) {
        const int16_t screen = w.CurrentScreen();
        const std::vector<int32_t> items = ItemsOfScreen(CurrentLesson(), screen);
        if (items.empty() || !w.isVisible()) break;
        double t0 = NowMs();
        for (size_t k = 0; k + 1 < items.size(); ++k) {
            const ConItemRec& c = CurrentLesson().ConItems[size_t(items[k])];
            QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(1, c.Ints[kConLeft]).center());
            QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(2, c.Ints[kConRight]).center());
        }
        const double linked = NowMs() - t0;
        const ConItemRec& last = CurrentLesson().ConItems[size_t(items.back())];
        if (type != 6)
            QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(1, last.Ints[kConLeft]).center());
        pc.Arm([screen] { return ScreenDone(CurrentLesson(), screen); });
        gMoves.Reset();
        t0 = NowMs();
        QTest::mouseClick(w.picField, Qt::LeftButton, {}, w.picField->FieldRect(2, last.Ints[kConRight]).center());
        const double judged = PaintedAfter(pc, t0);
        const double judgedMoves = gMoves.ms;
        const int judgedMoveCount = gMoves.moves;
        if (!ScreenDone(CurrentLesson(), screen)) {
            std::printf("  (screen %d not done: %zu items, right place %d, state %d)\n", int(screen), items.size(),
                        int(last.Ints[kConRight]), int(last.Longs[kConState]));
            break;
        }
        pc.Arm([&w, screen] { return w.CurrentScreen() != screen; });
        gMoves.Reset();
        t0 = NowMs();
        double handled = 0;
        if (i % 2 == 1) {
            w.cmdNext_Click();
            handled = NowMs() - t0;
        } else {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && w.isAncestorOf(focus) ? focus : static_cast<QWidget*>(&w), Qt::Key_Return);
            handled = NowMs() - t0;
        }
        const double painted = PaintedAfter(pc, t0);
        if (w.CurrentScreen() == screen) std::printf("  (no next screen after screen %d)\n", int(screen));
        if (i < 2) continue;
        if (i % 2 == 1) {
            base.push_back(painted);
            continue;
        }
        keyed[0].ms.push_back(linked);
        keyed[1].ms.push_back(judged);
        keyed[2].ms.push_back(judgedMoves);
        keyed[3].ms.push_back(gMoves.ms);
        keyed[4].ms.push_back(painted - gMoves.ms);
        keyed[5].ms.push_back(std::max(0.0, handled - painted));
        total.push_back(painted);
        moves.push_back(gMoves.moves);
        clickMoves.push_back(judgedMoveCount);
    }
    w.picField->removeEventFilter(&pc);
    CaseResult r;
    r.keyed = bench::Median(total);
    r.baseline = bench::Median(base);
    for (size_t k = 0; k < std::min(total.size(), base.size()); ++k)
        ratio.push_back(base[k] > 0 ? total[k] / base[k] : 0);
    r.ratio = bench::Median(ratio);
    r.moves = bench::Median(moves);
    std::printf("\n%s window, type %d, card move %s (%zu screens)\n", type == 6 ? "multiple-choice" : "matching",
                int(type), animate ? "on" : "off", total.size());
    PrintSteps("per screen (median; shares of Enter to the next screen painted):", keyed, r.keyed);
    std::printf("    %-44s %8.2f ms\n", "Enter to the next screen painted", r.keyed);
    std::printf("    %-44s %8.2f ms\n", "baseline: \"Weiter\" called directly, painted", r.baseline);
    std::printf("  Enter path / baseline: ratio %.2f\n", r.ratio);
    PrintTarget("last click to the result painted", bench::Median(keyed[1].ms), bench::Median(clickMoves), animate);
    PrintTarget("Enter to the next screen painted", r.keyed, r.moves, animate);
    // The next case starts a new lesson in a new window.
    w.Ending = true;
    w.hide();
    delete &w;
    return r;
}

// ---- Booking the evaluation

// A finished lesson of n entries: all learned, with different times and errors.
void FinishedLesson(int32_t n, int32_t fileEntries) {
    GroupReset(CurrentLesson().Opts(), 2);
    CurrentLesson().Opts().SetInt(Opt_TrainingType, 3);
    CurrentLesson().Opts().SetLong(Opt_UnitCount, n);
    CurrentLesson().Opts().SetLong(Opt_UnitLearned, n);
    CurrentLesson().Opts().SetLong(Opt_UnitPoints, 77);
    CurrentLesson().Opts().SetLong(Opt_UnitGameValue, 100 * n);
    StoreEvalShares(CurrentSession().Opts, 3, 10, 60);
    Lesson& lesson = CurrentLesson();  // the program's lesson, which the evaluation books
    lesson.UnitSys[0].BoxCount = 1;
    lesson.UnitList.assign(size_t(n) + 2, gEmptyEntry);
    for (int32_t i = 1; i <= n; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e.VocNr = LessonVoc(1 + (i * 37) % kEntries, fileEntries);
        e.SelRow = i;
        e.Box = 2;
        e.AskCount = 1 + i % 3;
        e.ErrSum = (i * 37) % 120;
        e.TimeSum = 150 + (i * 131) % 2000;
    }
}

// The evaluation of a 10-entry lesson, shown as the lesson end shows it, booked by
// Enter; timed until the key's work is done and the window is gone. The baseline
// books the same lesson by the booking functions directly (the values, the
// statistics, the personal list and the user's file written) and stores the shares.
// The user "anna" with her files in a program folder of the benchmark's own; the
// sounds stay where the lessons found them.
void UserFiles(const QString& folder, int32_t fileEntries) {
    AmendProgramData([&](ProgramData& d) {
        const QString program = d.Paths.Prg, media = d.Paths.Media;
        d.Paths = FolderPathsOf(folder);
        d.Paths.Prg = program;
        d.Paths.Media = media;
    });
    Session& session = CurrentSession();  // the signed-in user, whom the evaluation books
    OpenVocFile& file = CurrentVocFile();
    MakeUserRec(session.User, QStringLiteral("anna"), QStringLiteral("Anna"), QString(), nullptr);
    session.StartCount = session.User.Sessions;
    CurrentVocFile().List.Grow(fileEntries);
    file.FiPath = folder + "Anwender/anna/Training/wait.tro";
    file.VocListPath = folder + "Anwender/anna/Training/wait.trt";
    RegisterProgramForms(CurrentLesson().FileParts, CurrentLesson().Opts());
}

void RunEvaluation(const QString& folder, int32_t fileEntries) {
    constexpr int32_t n = 10;
    UserFiles(folder, fileEntries);
    std::vector<double> keyed, base, ratio, shown;
    for (int i = 0; i < 2 * kSamples + 2; ++i) {
        FinishedLesson(n, fileEntries);
        if (i % 2 == 1) {
            const double t0 = NowMs();
            Lesson& lesson = CurrentLesson();
            CollectEvalResults(lesson);
            const EvalStats stats = CalcLessonStats(lesson, 3);
            BookEvaluation(lesson, CurrentSelection(), CurrentSession(), CurrentVocFile(),
                           EvalTimeShareOf(CurrentSession().Opts, 3), EvalPrevShareOf(CurrentSession().Opts, 3), stats);
            StoreEvalShares(CurrentSession().Opts, 3, EvalTimeShareOf(CurrentSession().Opts, 3),
                            EvalPrevShareOf(CurrentSession().Opts, 3));
            if (i >= 2) base.push_back(NowMs() - t0);
            continue;
        }
        frmEvaluate& w = frmEvaluate::Default();
        const double s0 = NowMs();
        gShowEvaluation();
        QApplication::processEvents();
        if (i >= 2) shown.push_back(NowMs() - s0);
        const double t0 = NowMs();
        QTest::keyClick(&w, Qt::Key_Return);
        const double handled = NowMs() - t0;
        QApplication::processEvents();
        const double done = NowMs() - t0;
        if (w.isVisible()) std::printf("  (evaluation not booked)\n");
        if (i >= 2) keyed.push_back(std::max(handled, done));
    }
    for (size_t k = 0; k < std::min(keyed.size(), base.size()); ++k)
        ratio.push_back(base[k] > 0 ? keyed[k] / base[k] : 0);
    const double m = bench::Median(keyed);
    std::printf("\nevaluation of a %d-entry lesson (%zu bookings)\n", int(n), keyed.size());
    std::printf("    %-44s %8.2f ms\n", "(showing the evaluation, not counted)", bench::Median(shown));
    std::printf("    %-44s %8.2f ms\n", "Enter to the booking done, window gone", m);
    std::printf("    %-44s %8.2f ms\n", "baseline: the booking functions directly", bench::Median(base));
    std::printf("  window / baseline: ratio %.2f\n", bench::Median(ratio));
    std::printf("  %-44s %8.2f ms   target   200.0 ms  %s\n", "booking the evaluation", m, m <= 200 ? "met" : "MISSED");
}

// The end of a type 3 lesson of three entries in a system of one box: the last
// right answer, booked by Enter, ends the lesson and shows its evaluation. Timed from
// that Enter until the evaluation has painted its first page (the lesson's
// histograms, drawn after the table is built); beside it, the evaluation
// of the same lesson shown directly (gShowEvaluation) and painted. Each evaluation
// is then booked by Enter.
void RunLessonEnd(const QString& folder, int32_t fileEntries) {
    constexpr int32_t n = 3;
    UserFiles(folder, fileEntries);
    CurrentSession().Opts.SetBool(Opt_BoxAnim, false);
    frmEvaluate& e = frmEvaluate::Default();
    PaintCount pc;
    e.picDiagram[0]->installEventFilter(&pc);
    const auto book = [&e] {
        QTest::keyClick(&e, Qt::Key_Return);
        QApplication::processEvents();
    };
    Lesson& lesson = CurrentLesson();  // the lesson the window runs and the evaluation books
    std::vector<double> ended, direct, ratio;
    for (int i = 0; i < 2 * kSamples + 2; ++i) {
        NewLesson(3, fileEntries, n, 1);
        if (i % 2 == 1) {
            // The baseline: the answers booked directly, the evaluation shown directly.
            for (int32_t k = 1; k <= n; ++k) lesson.UnitList[size_t(k)].Box = 2;
            CurrentLesson().Opts().SetLong(Opt_UnitLearned, n);
            pc.Arm([&e] { return e.EvalReady; });
            const double t0 = NowMs();
            gShowEvaluation();
            const double t = PaintedAfter(pc, t0);
            if (i >= 2) direct.push_back(t);
            book();
            continue;
        }
        frmAbfrage& w = frmAbfrage::Default();
        w.Ending = false;
        w.hide();
        mdiFrame::Default().ShowWithCmdGen(&w, "frmAbfrage");
        QApplication::processEvents();
        double t = 0;
        for (int32_t k = 1; k <= n && w.EntryShown; ++k) {
            const int32_t voc = lesson.CurEntry.VocNr;
            QTest::keyClicks(w.rtfInput, German(voc));
            QTest::keyClick(w.rtfInput, Qt::Key_Return);
            QApplication::processEvents();
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.picText[0];
            if (k == n) pc.Arm([&e] { return e.EvalReady && e.isVisible(); });
            const double t0 = NowMs();
            QTest::keyClick(focus, Qt::Key_Return);
            if (k == n) t = PaintedAfter(pc, t0);
            else QApplication::processEvents();
        }
        if (!e.isVisible()) {
            std::printf("  (the lesson end showed no evaluation)\n");
            break;
        }
        if (i >= 2) ended.push_back(t);
        book();
    }
    e.picDiagram[0]->removeEventFilter(&pc);
    for (size_t k = 0; k < std::min(ended.size(), direct.size()); ++k)
        ratio.push_back(direct[k] > 0 ? ended[k] / direct[k] : 0);
    const double m = bench::Median(ended);
    std::printf("\nlesson end to its evaluation, %d-entry lesson (%zu ends)\n", int(n), ended.size());
    std::printf("    %-44s %8.2f ms\n", "last Enter to the evaluation painted", m);
    std::printf("    %-44s %8.2f ms\n", "baseline: the evaluation shown directly", bench::Median(direct));
    std::printf("  lesson end / baseline: ratio %.2f\n", bench::Median(ratio));
    std::printf("  %-44s %8.2f ms   target   100.0 ms  %s\n", "lesson end to the evaluation", m,
                m <= 100 ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gWall.start();
    ClearProgramOptions();
    InstallSignalPlayer();
    SetProgramFolder(QCoreApplication::applicationDirPath() + "/../");
    frmTest::Default().LoadPictures();
    LoadStylesDat(false, ProgramStyles());
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false, Program().Paths.Def + "OptTrain-A.dat");
    CurrentSession().Opts.SetBool(kOptHintOff, true);  // no short information over the window (a modal box)
    // A message box would stop the run: each is answered with its default and printed.
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler(
        [](const ShownDialog& d) { std::printf("  (message: %s)\n", qPrintable(d.text)); });
    CurrentSession().Opts.SetBool(Opt_InputOn, true);  // typed answers
    std::printf("shipped card move: %s, %.0f ms per move\n", CurrentSession().Opts.Bool(Opt_BoxAnim) ? "on" : "off",
                double(CurrentSession().Opts.Sng(Opt_BoxAnimLen)) * 10);
    gMoves.duration = double(CurrentSession().Opts.Sng(Opt_BoxAnimLen)) * 10;
    gMoves.Install(CurrentSysChart());
    Randomize(5);
    int32_t fileEntries = bench::SmokeRun() ? kEntries : kFileEntries;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--entries=", 10) == 0) fileEntries = std::max(kEntries, std::atoi(argv[i] + 10));
    std::printf("file of %d entries\n", int(fileEntries));
    QTemporaryDir dir;
    MakeFile(dir.path() + "/", fileEntries);
    mdiFrame& main = mdiFrame::Default();
    main.resize(800, 600);
    main.show();
    QApplication::processEvents();

    std::vector<int16_t> types = {3, 5, 4, 6, 1, 0};  // 1: the lesson end, 0: booking the evaluation
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--types=", 8) == 0) {
            types.clear();
            for (const char* p = argv[i] + 8; *p; ++p)
                if (*p >= '0' && *p <= '9') types.push_back(int16_t(*p - '0'));
        }
    for (int16_t type : types) {
        if (type == 0) {
            RunEvaluation(dir.path() + "/", fileEntries);
            continue;
        }
        if (type == 1) {
            RunLessonEnd(dir.path() + "/", fileEntries);
            continue;
        }
        for (bool animate : {false, true}) {
            if (type == 3 || type == 5) RunQuery(type, animate, fileEntries);
            else RunConnect(type, animate, fileEntries);
        }
    }
    if (CurrentLesson().VocRs.IsOpen()) CurrentLesson().VocRs.Close();
    CloseVocDB(true, CurrentVocFile());
    return 0;
}
