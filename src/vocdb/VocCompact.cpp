// Compaction of a closed vocabulary file.
#include "vocdb/VocDb.h"

#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbEngine.h"

#include <QLabel>

// The file is compacted in its place: the engine writes the compacted copy beside
// it, checks it and gives it the file's name in one rename while it holds the file
// locked. So the file is at every moment either the old or the new good copy, and a
// failing step never leaves it missing under its name. No other name is touched: a
// file "<name>.vtt" beside it is no work of the program and stays.
void CompactDB(const QString& folder, const QString& name, QLabel* statusLabel) {
    if (name.isEmpty()) return;
    MouseBusyScope busy;
    QString caption;
    if (statusLabel) {
        caption = statusLabel->text();
        statusLabel->setText(LocText("Vokabeldatei wird komprimiert...§xm12C0§"));
        statusLabel->repaint();
    }
    const QString vocPath = ToFsPath(folder + name + kVocExt);
    const int step = 3;
    try {
        // The compaction in place; the engine removes the work files of one killed before.
        DbCompactDatabaseInPlace(vocPath);
        if (statusLabel) statusLabel->setText(caption);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.CompactDB#") + QString::number(step), name);
        // The file is unchanged; the label shows its former text again.
        if (statusLabel) statusLabel->setText(caption);
    }
}
