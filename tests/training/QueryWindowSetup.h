#pragma once
// What the offscreen tests of the query window set up alike: the training options
// of the program folder, entries written into the open vocabulary file, a new
// lesson of them in the stock, the window shown inside the main window as the
// lesson start does, and the end that leaves no window for the next test.
#include "MainWindowTeardown.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysRec.h"
#include "core/settings/UnitKeys.h"
#include "core/window/ShortInfo.h"
#include "mainwin/mdiFrame.h"
#include "platform/PictureBox.h"
#include "support/TempProgramFolder.h"
#include "training/query/QueryOptions.h"
#include "training/query/frmAbfrage.h"
#include "training/services/Lesson.h"
#include "training/services/TrainCaption.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QApplication>
#include <QImage>
#include <QSize>

#include <span>
#include <vector>

// The two sides of a vocabulary entry, each as entry markup.
struct EntrySides {
    QString question, answer;
};

// One side of one word on one line, as entry markup.
inline QString WordSide(const QString& word) {
    return QStringLiteral("%1\r\n<ent><wrd><lin>%1</lin></wrd></ent>").arg(word);
}

// The first n (up to 5) Latin entries with their German answers: amicus, domus,
// via, aqua, terra.
inline std::vector<EntrySides> LatinEntries(int n) {
    const char* const latin[5][2] = {
        {"amicus", "Freund"}, {"domus", "Haus"}, {"via", "Weg"}, {"aqua", "Wasser"}, {"terra", "Erde"}};
    std::vector<EntrySides> entries;
    for (int i = 0; i < n && i < 5; ++i)
        entries.push_back({WordSide(QString::fromUtf8(latin[i][0])), WordSide(QString::fromUtf8(latin[i][1]))});
    return entries;
}

// The shipped training options of the program folder. The caption goes without the
// chapter (its lookup is not under test) and the automatic short information is
// off (it would wait on a modal box).
inline void LoadQueryOptions(const TempProgramFolder& prg) {
    LoadOptTrain(CurrentSession().Opts, CurrentSession().Systems.Change, false, prg.file("Data/Def/OptTrain-A.dat"));
    CurrentSession().Opts.SetBool(Opt_ShowChapter, false);
    CurrentSession().Opts.SetBool(kOptHintOff, true);
}

// Writes the entries into the open file and opens its entries for the lesson,
// the two sides as the two languages asked.
inline void WriteEntries(Lesson& lesson, std::span<const EntrySides> entries) {
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    for (const EntrySides& e : entries) {
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(e.question));
        rs.SetValue(cols[1], DbValue(e.answer));
        rs.Update();
    }
    rs.Close();
    CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
    CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
    lesson.VocRs = CurrentVocFile().Db.OpenTable(kVocTable);
    lesson.VocRs.SetIndex(gKeyField);
}

// A new lesson of training type `type` (3 query, 5 dictation) of the n entries from
// number `firstVocNr` on, all in the stock, one-word masks on both sides, in a
// learning system of 5 boxes; the lesson list holds at least `listSize` rows.
inline void StartQueryLesson(Lesson& lesson, int16_t type, int32_t n, int32_t listSize = 20, int32_t firstVocNr = 1) {
    GroupReset(lesson.Opts(), 2);
    lesson.Opts().SetInt(Opt_TrainingType, type);
    lesson.Opts().SetInt(Opt_UnitMode, 0);
    lesson.Opts().SetLong(Opt_UnitCount, n);
    lesson.Opts().SetLong(Opt_UnitCount2, n);
    GrowUnitList(lesson, listSize);
    GrowUnitQueue(lesson, 50);
    for (int32_t i = 1; i <= n; ++i) {
        UnitEntry& e = lesson.UnitList[size_t(i)];
        e = gEmptyEntry;
        e.VocNr = firstVocNr + i - 1;
        e.PartKind = 1;
        e.QuWordMask = "3";
        e.AnWordMask = "3";
    }
    lesson.UnitSys[0].BoxCount = 5;
    for (auto& row : lesson.BoxCount) row.fill(0);
    lesson.UnitNew = true;
    lesson.UnitResumed = false;
}

// Shows the main window; the query window comes into it after.
inline mdiFrame& ShowMainWindow(QSize size = QSize(1280, 900)) {
    mdiFrame& main = mdiFrame::Default();
    main.resize(size);
    main.show();
    return main;
}

// Shows the query window the way the lesson start does, inside the main window;
// the first entry is asked.
inline frmAbfrage& ShowInMainWindow(frmAbfrage& w) {
    w.hide();
    mdiFrame::Default().ShowWithCmdGen(&w, "frmAbfrage");
    QApplication::processEvents();
    return w;
}

// Both of the above with the query window of the program.
inline frmAbfrage& ShowQueryWindow(QSize size = QSize(1280, 900)) {
    ShowMainWindow(size);
    return ShowInMainWindow(frmAbfrage::Default());
}

// Marks the query window as ending, so that it starts no more work, and hides it.
inline void StopQueryWindow() {
    if (frmAbfrage::Exists()) {
        frmAbfrage::Default().Ending = true;
        frmAbfrage::Default().hide();
    }
}

// Ends the test's windows: the query window and the main window.
inline void CloseQueryWindows() {
    StopQueryWindow();
    CloseMainWindow();
}

// How many pixels of a picture box differ from its background: 0 for a blank box.
inline int InkedPixels(PictureBox* box) {
    const QImage& image = box->Image();
    const QRgb back = PictureBox::ToQColor(box->BackColor()).rgb() & 0xFFFFFFu;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != back) ++inked;
    return inked;
}
