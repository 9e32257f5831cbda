// Showing the next entry in the query window (frmAbfrage.AskNextVoc with its
// drawing) for a lesson of 10 and of 10,000 entries, beside a baseline that parses,
// composes, lays out and draws the same entries into a picture of the same size by
// calling those functions directly. Each pair is timed interleaved; the program
// prints the time per entry and the ratios 10,000 / 10 and window / baseline.
#include "RatioReporter.h"
#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/text/Random.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmTest.h"
#include "lesson/SysChart.h"
#include "platform/PictureBox.h"
#include "platform/db/DbRecordset.h"
#include "platform/richtext/RichTextBox.h"
#include "render/EntryWork.h"
#include "render/RtfWriter.h"
#include "render/composer/Composer.h"
#include "render/draw/DrawTarget.h"
#include "render/draw/DrawVocText.h"
#include "render/layout/LayoutModel.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString Markup(const QString& word) {
    return word + QStringLiteral("\r\n<ent><wrd><lin>") + word +
           QStringLiteral("</lin><lin.c>(Substantiv, maskulin)</lin></wrd><phr><lin>Ecce ") + word +
           QStringLiteral(" meus venit.</lin></phr></ent>");
}

// A vocabulary file of n entries, opened as the program's file, and a lesson of them.
void MakeLesson(Lesson& lesson, const QString& folder, int32_t n) {
    CloseVocDB(true, CurrentVocFile());
    const QString name = QStringLiteral("Bench%1.vt2").arg(n);
    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, name, QStringLiteral("Latein"),
                QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    OpenVocDB(CurrentVocFile(), folder + name, true, CurrentSelection());
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    CurrentVocFile().Db.BeginTrans();
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    for (int32_t i = 1; i <= n; ++i) {
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(Markup(QStringLiteral("amicus%1").arg(i))));
        rs.SetValue(cols[1], DbValue(Markup(QStringLiteral("Freund%1").arg(i))));
        rs.Update();
    }
    rs.Close();
    CurrentVocFile().Db.CommitTrans();
    CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
    CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
    if (lesson.VocRs.IsOpen()) lesson.VocRs.Close();
    lesson.VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
    lesson.VocRs.SetIndex(gKeyField);

    GroupReset(lesson.Opts(), 2);
    lesson.Opts().SetInt(Opt_TrainingType, 3);
    lesson.Opts().SetLong(Opt_UnitCount, n);
    lesson.Opts().SetLong(Opt_UnitCount2, n);
    GrowUnitList(lesson, n + 10);
    GrowUnitQueue(lesson, 50);
    std::fill(lesson.UnitQueue.begin(), lesson.UnitQueue.end(), 0);
    for (int32_t i = 1; i <= n; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e = gEmptyEntry;
        e.VocNr = i;
        e.PartKind = 1;
        e.QuWordMask = QStringLiteral("3");
        e.AnWordMask = QStringLiteral("3");
        e.QuSentMask = e.AnSentMask = QStringLiteral("2");
    }
    lesson.UnitSys[0].BoxCount = 5;
    lesson.UnitNew = true;
}

// One step of the window: the entry just asked leaves slot 1 and the next is drawn
// from the stock, which starts again when it is used up.
void WindowStep(frmAbfrage& w) {
    w.Unit.UnitQueue[1] = 0;
    w.Unit.Opts().SetLong(Opt_UnitQueueLen, 1);
    if (w.Unit.Opts().Long(Opt_UnitDrawn) >= w.Unit.Opts().Long(Opt_UnitCount2))
        w.Unit.Opts().SetLong(Opt_UnitDrawn, 0);
    w.AskNextVoc();
}

// The same entry shown by calling the stages directly, with the two updates the
// window cannot leave out: the empty answer box written as rich text, and the
// stock and box 1 of the lesson chart, whose counts change with every entry drawn.
struct Baseline {
    explicit Baseline(Lesson& l) : lesson(l) {}
    Lesson& lesson;
    PictureBox question, answer, chart;
    RichTextBox input;
    int32_t next = 0;
    int32_t count = 0;
    QString tpl1, tpl2;
    EntryWork work;  // the entry as parsed, composed and laid out, kept from step to step
    void Step() {
        next = next % count + 1;
        UpdateSysBoxCards(CurrentSysChart(), CurrentSession().Opts, lesson.UnitSys[0], 0, &chart, 0, count - next,
                          false);
        UpdateSysBoxCards(CurrentSysChart(), CurrentSession().Opts, lesson.UnitSys[0], 0, &chart, 1, next, false);
        VocTextToRtf(QString(), nullptr, &input, 0, 0, true, 1, 0, false, ProgramStyles());
        lesson.VocRs.Seek(QStringLiteral("="), DbValue(int64_t(next)));
        const QString t1 = NullToStr(lesson.VocRs.Value(CurrentVocFile().Opts().Str(Opt_LangName1)));
        const QString t2 = NullToStr(lesson.VocRs.Value(CurrentVocFile().Opts().Str(Opt_LangName2)));
        work.Parsed.GapCounter = 0;
        ParseVocText(work.Parsed, 1, t1, false, QStringLiteral("1"));
        ParseVocText(work.Parsed, 2, t2, false, QStringLiteral("1"));
        float spacing = 1;
        int slot = 1;
        for (PictureBox* box : {&question, &answer}) {
            ComposeVocText(ProgramStyles(), CurrentVocFile().Opts(), lesson.Opts(), CurrentSession().Opts, work,
                           work.Parsed, lesson.Gaps, slot, slot == 1 ? tpl1 : tpl2, 0, int16_t(slot), 0, 0);
            LayoutVocText(ProgramStyles(), CurrentVocFile().Opts(), CurrentSession().Opts, work, lesson.Gaps,
                          int16_t(slot), int32_t(box->ScaleWidth()) - 20, int32_t(box->ScaleHeight()) - 20, 2, 2, 0, -4,
                          6, false, spacing, true);
            DrawTarget target(*box);
            DrawVocArgs a;
            a.side = int16_t(slot);
            a.slot = int16_t(slot);
            a.target = &target;
            a.originX = a.originY = 10;
            a.limit = int32_t(box->ScaleHeight()) - 20;
            a.clearFirst = true;
            float fade = 0;
            DrawVocText(lesson.Opts(), CurrentSession().Opts, work, lesson.Gaps, a, fade);
            ++slot;
        }
    }
};

QString Template(const QString& words) {
    QString t = QStringLiteral("0<a><b><c><p>01<a><=><b><=><c><e><wrd>Mx") + words +
                QStringLiteral("<p>01<a><=><b><=><c><e><phr>Mx2");
    for (int i = 0; i < 3; ++i) t += QStringLiteral("<+><a> (<b><c>)<p>01<a><=><b><=><c><e><inf>Mx");
    return t + QStringLiteral(
                   "<+><a><b><c><p>01<a><c><e><pic><p>01<a><c><e><vid><p>01<a><c><e><txt>"
                   "<p>01<a><c><e><aud><+>0103<a><b><+>100110");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClearProgramOptions();
    SetProgramFolder(QCoreApplication::applicationDirPath() + "/../");
    frmTest::Default().LoadPictures();
    LoadStylesDat(false, ProgramStyles());
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false, Program().Paths.Def + "OptTrain-A.dat");
    CurrentSession().Opts.SetBool(kOptHintOff, true);       // no short information over the window
    CurrentSession().Opts.SetBool(Opt_ShowChapter, false);  // the caption without the chapter lookup
    CurrentSession().Opts.SetBool(Opt_BoxAnim, false);      // card moves without their animation
    Randomize(5);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";

    // The program's lesson, which the window asks; the bench builds it.
    Lesson& lesson = CurrentLesson();
    bench::RatioResult results[2];
    const int32_t sizes[2] = {10, 10000};
    for (int k = 0; k < 2; ++k) {
        MakeLesson(lesson, folder, sizes[k]);
        frmAbfrage& w = frmAbfrage::Default();
        w.hide();
        w.show();
        w.resize(900, 620);
        Baseline b(lesson);
        b.count = sizes[k];
        b.tpl1 = b.tpl2 = Template(QStringLiteral("3"));
        b.question.resize(w.picText[0]->size());
        b.answer.resize(w.picText[1]->size());
        b.question.SetScaleMode(vbPixels);
        b.answer.SetScaleMode(vbPixels);
        b.chart.resize(w.picBox->size());
        b.chart.SetScaleMode(vbPixels);
        DrawSysChart(CurrentSysChart(), lesson.UnitSys[0], 0, &b.chart, true);
        b.input.resize(w.rtfInput->size());
        results[k] = bench::Interleave([&] { WindowStep(w); }, [&] { b.Step(); });
        std::printf("%5d entries: %.2f ms per entry in the window, %.2f ms in the baseline, window / baseline %.2f\n",
                    int(sizes[k]), results[k].project * 1000, results[k].baseline * 1000, results[k].ratio);
        w.Ending = true;
        w.hide();
        w.Ending = false;
    }
    std::printf("10,000 / 10 entries: %.2f (at most 1.2); window / baseline: %.2f (at most 1.5)\n",
                results[1].project / results[0].project, results[1].ratio);
    if (lesson.VocRs.IsOpen()) lesson.VocRs.Close();
    CloseVocDB(true, CurrentVocFile());
    return 0;
}
