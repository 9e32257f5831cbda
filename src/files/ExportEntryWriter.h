#pragma once
// The writing of exported entries into the target's table Voc. An entry sets only
// the columns of its values that are not Null, as a row added through a table
// recordset does; each set of columns gets one prepared INSERT, made once per
// target instead of once per entry, and the entry numbers follow the table's
// counter from its next number on.
#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

class ExportEntryWriter {
public:
    // The columns an entry may set, in a fixed order; a name the table lacks raises
    // errDbItemNotFound only when an entry sets it (as SetValue does). keyField is
    // the counter that numbers new rows.
    ExportEntryWriter(DbDatabase& db, const QString& table, const QString& keyField,
                      const std::vector<QString>& columns);

    // False when keyField is no counter: entries then go through a recordset.
    bool Usable() const { return key_ >= 0; }
    // The number the next written entry gets.
    int32_t NextNr() const { return int32_t(next_); }

    // Starts an entry: all its columns unset.
    void Begin();
    // Sets column c (its place in the list given at construction) to the value
    // converted to the field's kind, with the errors of a recordset's SetValue.
    void Set(int c, const DbValue& value);
    // Sets column c to a stored text in UTF-8 when the field takes it unchanged (a
    // Memo, or a Text field it fits, and "" only where allowed), so that a long text
    // copied from the source file is not converted on its way; false otherwise, and
    // the caller sets the text as a value (with the checks and errors of Set). The
    // bytes must stay as they are until Write.
    bool SetUtf8(int c, const QByteArray& utf8);
    // Writes the entry under NextNr and moves the counter on.
    void Write();

private:
    DbDatabase& db_;
    QString table_;
    std::vector<QString> columns_;
    std::vector<int> field_;        // by column: its field in the table, -1 when missing
    std::vector<DbFieldDef> defs_;  // by column
    int key_ = -1;                  // the counter field, -1 when there is none
    QString keyName_;
    int64_t next_ = 0;
    QByteArray set_;                        // by column: '1' when the entry sets it
    std::vector<DbValue> values_;           // by column
    std::vector<const QByteArray*> utf8_;   // by column: the text set by SetUtf8, else null
    QHash<QByteArray, DbCommand> inserts_;  // by set of columns
    // The values of the entry being written, kept between entries for their room.
    std::vector<DbValue> params_;
    std::vector<const QByteArray*> utf8Params_;
};
