#include "vocdb/EditorStamp.h"

#include "core/text/ValueHelpers.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

const QString kAuthorCategory = QStringLiteral("Bearbeiter");

namespace {

const QString kAliasCol = QStringLiteral("Alias");

QString Quoted(const QString& shortName) { return QLatin1Char('"') + shortName + QLatin1Char('"'); }

}  // namespace

void RegisterEditor(OpenVocFile& file, Selection& selection, const QString& userName, const QString& shortName) {
    DbDatabase& db = file.Db;
    // A connection of this program that still holds the file would refuse the
    // exclusive open.
    db.Close();
    file.Result = OpenVocDB(file, file.File.Folder + file.File.Name + kVocExt, true, selection);
    if (file.Result == kOpenNoWorkspace || file.Result == kOpenFailed) return;
    if (file.Result == kOpenWriteRefused) {
        CloseVocDB(true, file);
        return;
    }
    DbRecordset rs;
    bool rsOpen = false;
    try {
        if (!VocFieldExists(kAuthorCategory, db)) NewTable(file, kAuthorCategory, kKindKeyword, 2, 2, true);
        const QString alias = Quoted(shortName);
        rs = db.OpenTable(kAuthorCategory);
        rsOpen = true;
        bool found = false;
        for (; !rs.Eof(); rs.MoveNext()) {
            if (NullToStr(rs.Value(kAliasCol)) == alias) {
                found = true;
                break;
            }
        }
        if (!found) {
            rs.AddNew();
            rs.SetValue(kAuthorCategory, DbValue(userName));
            rs.SetValue(kAliasCol, DbValue(alias));
            rs.Update();
        }
    } catch (...) {
        // The editor's name is a note in the file; the entries are not touched.
    }
    CloseRecordset(rs, rsOpen);
    CloseVocDB(true, file);
}

QString StampedEditors(const QString& editors, const QString& shortName) {
    const QString q = Quoted(shortName);
    if (editors.contains(q)) return editors;
    return editors.isEmpty() ? q : editors + ", " + q;
}

void StampEditor(DbRecordset& rs, const QString& shortName) {
    try {
        const QString v = NullToStr(rs.Value(kAuthorCategory));
        const QString stamped = StampedEditors(v, shortName);
        if (stamped != v) rs.SetValue(kAuthorCategory, DbValue(stamped));
    } catch (...) {
        // The editor's name is a note in the file; the entries are not touched.
    }
}
