#include "platform/db/DbRecordset.h"

#include "platform/db/DbConnection.h"
#include "platform/db/DbQueryCursor.h"
#include "platform/db/DbTableCursor.h"
#include "platform/RunTimeError.h"

#include <sqlite3.h>

#include <limits>

struct DbRecordset::Impl {
    std::unique_ptr<DbCursor> cursor;
    DbTableCursor* table = nullptr;  // the cursor, when it is a table recordset
    bool bof = true, eof = true;
    bool noMatch = false;
    DbEditMode mode = dbEditNone;
    std::vector<DbValue> buffer;
    std::vector<bool> changed;
    // The counter of the row this table recordset added last, with the file's change
    // count and rollback count right after it. While both stay so on a connection
    // that holds the file alone, no row came or went since: the next counter is the
    // one after it, without asking the file for its highest number again.
    int64_t lastCounter = 0;
    int64_t counterChanges = -1, counterRollbacks = -1;

    // The counter of a new row when the last added row still decides it, else 0.
    int64_t KnownNextCounter() const {
        if (!table || counterChanges < 0) return 0;
        DbConnection& c = cursor->Conn();
        if (!c.Exclusive() || c.Rollbacks() != counterRollbacks ||
            sqlite3_total_changes64(c.Handle()) != counterChanges)
            return 0;
        // Past the last number of a Long the file is asked, which refuses the row.
        return lastCounter + 1 < std::numeric_limits<int32_t>::max() ? lastCounter + 1 : 0;
    }
    // After a row was added: its counter, when the table has one.
    void NoteCounter() {
        counterChanges = -1;
        if (!table) return;
        const std::vector<DbRsField>& fields = cursor->Fields();
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].def.autoIncrement && buffer[i].isInteger()) {
                DbConnection& c = cursor->Conn();
                lastCounter = buffer[i].asInteger();
                counterChanges = sqlite3_total_changes64(c.Handle());
                counterRollbacks = c.Rollbacks();
            }
    }

    // Where the cursor stands after opening or a new index: on its first row.
    void Start() {
        mode = dbEditNone;
        const bool any = cursor->MoveFirst();
        bof = eof = !any;
    }
    void EndEdit() {
        mode = dbEditNone;
        buffer.clear();
        changed.clear();
    }
};

DbRecordset DbRecordset::OpenTable(std::shared_ptr<DbConnection> c, const QString& table) {
    auto d = std::make_shared<Impl>();
    auto cursor = std::make_unique<DbTableCursor>(std::move(c), table);
    d->table = cursor.get();
    d->cursor = std::move(cursor);
    d->Start();
    return DbRecordset(d);
}

DbRecordset DbRecordset::OpenQuery(std::shared_ptr<DbConnection> c, const QString& sql,
                                   const std::vector<DbValue>& params) {
    auto d = std::make_shared<Impl>();
    d->cursor = std::make_unique<DbQueryCursor>(std::move(c), sql, params);
    d->Start();
    return DbRecordset(d);
}

DbRecordset::Impl& DbRecordset::D() const {
    if (!d_ || !d_->cursor || !d_->cursor->IsOpen())
        RaiseError(errDbObjectInvalid, QStringLiteral("recordset is closed"));
    return *d_;
}

bool DbRecordset::IsOpen() const { return d_ && d_->cursor && d_->cursor->IsOpen(); }

void DbRecordset::Close() {
    if (!d_) return;
    d_->EndEdit();
    d_->cursor.reset();
    d_->table = nullptr;
}

DbRecordsetType DbRecordset::Type() const { return D().table ? dbOpenTable : dbOpenDynaset; }

// ---------------------------------------------------------------------------
// Position.

bool DbRecordset::Bof() const { return D().bof; }
bool DbRecordset::Eof() const { return D().eof; }

void DbRecordset::MoveFirst() {
    Impl& d = D();
    d.EndEdit();
    if (!d.cursor->MoveFirst()) RaiseError(errDbNoCurrentRecord);
    d.bof = d.eof = false;
}

void DbRecordset::MoveLast() {
    Impl& d = D();
    d.EndEdit();
    if (!d.cursor->MoveLast()) RaiseError(errDbNoCurrentRecord);
    d.bof = d.eof = false;
}

void DbRecordset::MoveNext() {
    Impl& d = D();
    if (d.eof) RaiseError(errDbNoCurrentRecord);
    d.EndEdit();
    const bool found = d.cursor->MoveNext();
    d.bof = false;
    d.eof = !found;
}

void DbRecordset::MovePrevious() {
    Impl& d = D();
    if (d.bof) RaiseError(errDbNoCurrentRecord);
    d.EndEdit();
    const bool found = d.cursor->MovePrevious();
    d.eof = false;
    d.bof = !found;
}

int64_t DbRecordset::RecordCount() const { return D().cursor->RecordCount(); }

// ---------------------------------------------------------------------------
// Index and Seek.

DbTableCursor& DbRecordset::Table() const {
    Impl& d = D();
    if (!d.table) RaiseError(errDbNotSupported, QStringLiteral("only table recordsets have an index"));
    return *d.table;
}

void DbRecordset::SetIndex(const QString& name) {
    DbTableCursor& t = Table();
    t.SetIndex(name);
    D().noMatch = false;
    D().Start();
}

QString DbRecordset::Index() const { return Table().Index(); }

void DbRecordset::Seek(const QString& comparison, const DbValue& key) { Seek(comparison, std::vector<DbValue>{key}); }

void DbRecordset::Seek(const QString& comparison, const std::vector<DbValue>& key) {
    DbTableCursor& t = Table();
    Impl& d = D();
    d.EndEdit();
    const bool found = t.Seek(comparison, key);
    d.noMatch = !found;
    d.bof = false;
    d.eof = !found;
}

bool DbRecordset::NoMatch() const { return D().noMatch; }

// ---------------------------------------------------------------------------
// Fields.

int DbRecordset::FieldCount() const { return int(D().cursor->Fields().size()); }

int DbRecordset::FieldIndex(const QString& name) const { return D().cursor->FieldIndex(name); }

namespace {

int CheckedIndex(const DbCursor& c, int index) {
    if (index < 0 || index >= int(c.Fields().size())) RaiseError(errDbItemNotFound, QString::number(index));
    return index;
}

int CheckedIndex(const DbCursor& c, const QString& name) {
    const int i = c.FieldIndex(name);
    if (i < 0) RaiseError(errDbItemNotFound, name);
    return i;
}

}  // namespace

const DbFieldDef& DbRecordset::Field(int index) const {
    const DbCursor& c = *D().cursor;
    return c.Fields()[size_t(CheckedIndex(c, index))].def;
}

const DbFieldDef& DbRecordset::Field(const QString& name) const {
    const DbCursor& c = *D().cursor;
    return c.Fields()[size_t(CheckedIndex(c, name))].def;
}

void DbRecordset::RequireRow() const {
    switch (D().cursor->Position()) {
        case DbCursor::Pos::OnRow: return;
        case DbCursor::Pos::Deleted: RaiseError(errDbRecordDeleted);
        default: RaiseError(errDbNoCurrentRecord);
    }
}

DbValue DbRecordset::Value(int index) const {
    Impl& d = D();
    const int i = CheckedIndex(*d.cursor, index);
    if (d.mode != dbEditNone) return d.buffer[size_t(i)];
    if (d.eof || d.bof) RaiseError(errDbNoCurrentRecord);
    RequireRow();
    return d.cursor->CurrentRow()[size_t(i)];
}

DbValue DbRecordset::Value(const QString& name) const { return Value(CheckedIndex(*D().cursor, name)); }

void DbRecordset::SetValue(int index, const DbValue& value, DbFit fit) {
    Impl& d = D();
    const int i = CheckedIndex(*d.cursor, index);
    if (d.mode == dbEditNone) RaiseError(errDbUpdateWithoutEdit);
    const DbRsField& f = d.cursor->Fields()[size_t(i)];
    if (!f.updatable) RaiseError(errDbFieldNotUpdatable, f.def.name);
    d.buffer[size_t(i)] = DbToFieldValue(f.def, value, fit);
    d.changed[size_t(i)] = true;
}

void DbRecordset::SetValue(const QString& name, const DbValue& value, DbFit fit) {
    SetValue(CheckedIndex(*D().cursor, name), value, fit);
}

// ---------------------------------------------------------------------------
// Editing.

DbEditMode DbRecordset::EditMode() const { return D().mode; }

void DbRecordset::AddNew() {
    Impl& d = D();
    d.cursor->CheckCanAdd();
    const size_t n = d.cursor->Fields().size();
    d.buffer.assign(n, DbValue());
    d.changed.assign(n, false);
    const int64_t known = d.KnownNextCounter();
    for (size_t i = 0; i < n; ++i)
        d.buffer[i] =
            known > 0 && d.cursor->Fields()[i].def.autoIncrement ? DbValue(known) : d.cursor->NewRowValue(int(i));
    d.mode = dbEditAdd;
}

void DbRecordset::Edit() {
    Impl& d = D();
    if (d.eof || d.bof) RaiseError(errDbNoCurrentRecord);
    RequireRow();
    d.cursor->CheckCanEdit();
    d.buffer = d.cursor->CurrentRow();
    d.changed.assign(d.buffer.size(), false);
    d.mode = dbEditInProgress;
}

void DbRecordset::Update() {
    Impl& d = D();
    if (d.mode == dbEditNone) RaiseError(errDbUpdateWithoutEdit);
    if (d.mode == dbEditAdd) {
        d.cursor->Insert(d.buffer, d.changed);
        d.NoteCounter();
    } else {
        RequireRow();
        d.cursor->UpdateCurrent(d.buffer, d.changed);
    }
    d.EndEdit();
}

void DbRecordset::CancelUpdate() {
    Impl& d = D();
    if (d.mode == dbEditNone) RaiseError(errDbUpdateWithoutEdit);
    d.EndEdit();
}

void DbRecordset::Delete() {
    Impl& d = D();
    if (d.eof || d.bof) RaiseError(errDbNoCurrentRecord);
    RequireRow();
    d.cursor->CheckCanEdit();
    d.EndEdit();
    d.cursor->DeleteCurrent();
}
