#include "vocdb/VocDb.h"

#include "core/settings/OptStore.h"
#include "platform/db/DbEngine.h"

const QString kVocExt = QStringLiteral(".vt2");

DbDatabase gVocDb;
bool gWorkspaceOpen = false;
OpenFileRec gOpenFile;
int16_t gOpenMode = 0;
int16_t gOpenResult = 0;
bool gMedNotFoundOff = false;
bool gLoadFailed = false;

void CloseVocDB(bool closeWorkspace) {
    // Closing never raises; the workspace close also ends every other database.
    gVocDb.Close();
    gVocDb = DbDatabase();
    if (closeWorkspace) {
        DbCloseWorkspace();
        gWorkspaceOpen = false;
    }
    gOpenMode = 0;
}

void ClearFileRec() {
    gOpenFile = OpenFileRec();
    gVocCount = 0;
    SetOptBool(Opt_FiTutRunning, false);
}

void CloseRecordset(DbRecordset& rs, bool& openFlag) {
    if (!openFlag) return;
    openFlag = false;
    try {
        rs.Close();
    } catch (...) {
        // Closing a recordset that is already gone: nothing is open that could be lost.
    }
}

void CloseDatabase(DbDatabase& db, bool& openFlag) {
    if (!openFlag) return;
    openFlag = false;
    try {
        db.Close();
    } catch (...) {
        // Closing a file that is already gone: its changes were committed or rolled back before.
    }
}

bool IsRecordsetOpen(const DbRecordset& rs) {
    try {
        if (!rs.IsOpen()) return false;
        (void)rs.EditMode();
        return true;
    } catch (...) {
        // A recordset that cannot be asked is not open.
        return false;
    }
}

bool TableExists(const QString& name) {
    try {
        return gVocDb.IsOpen() && gVocDb.TableExists(name);
    } catch (...) {
        // An unreadable file has no such table; the file is only read.
        return false;
    }
}
