// Compaction of a closed vocabulary file.
#include "vocdb/VocDb.h"

#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

// The file is compacted in its place: the engine writes the compacted copy beside
// it, checks it and gives it the file's name in one rename while it holds the file
// locked. So the file is at every moment either the old or the new good copy, and a
// failing step never leaves it missing under its name (moving it to the temporary
// ".vtt" name first, as an older way did, could).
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
    const QString tempPath = ToFsPath(folder + name + kVocTempExt);
    int step = 1;
    try {
        // Step 1: a temporary file left by an interrupted compaction. When the file
        // itself is missing, that temporary file is its only copy: it gets the
        // file's name back instead of being deleted.
        if (QFileInfo::exists(tempPath)) {
            const bool ok = QFileInfo::exists(vocPath) ? QFile::remove(tempPath) : QFile::rename(tempPath, vocPath);
            if (!ok) RaiseError(errPathFileAccess, tempPath);
        }
        // Step 3: the compaction in place.
        step = 3;
        DbCompactDatabaseInPlace(vocPath);
        if (statusLabel) statusLabel->setText(caption);
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("modMain.CompactDB#") + QString::number(step), name);
        // The file is unchanged; the label shows its former text again.
        if (statusLabel) statusLabel->setText(caption);
    }
}
