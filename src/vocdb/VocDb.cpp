#include "vocdb/VocDb.h"

#include "core/settings/OptStore.h"
#include "platform/db/DbEngine.h"

const QString kVocExt = QStringLiteral(".vt2");

bool gWorkspaceOpen = false;

void CloseVocDB(bool closeWorkspace, OpenVocFile& file) {
    // Closing never raises; the workspace close also ends every other database.
    file.Db.Close();
    file.Db = DbDatabase();
    if (closeWorkspace) {
        DbCloseWorkspace();
        gWorkspaceOpen = false;
    }
    file.Mode = 0;
}

void ClearFileRec(OpenVocFile& file) {
    file.File = OpenFileRec();
    file.Count = 0;
    file.Opts().SetBool(Opt_FiTutRunning, false);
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

bool TableExists(const QString& name, const DbDatabase& db) {
    try {
        return db.IsOpen() && db.TableExists(name);
    } catch (...) {
        // An unreadable file has no such table; the file is only read.
        return false;
    }
}
