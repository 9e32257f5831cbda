#pragma once
// One row of DbDatabase::ScanRows: a column is read from the statement and given
// the kind of the field it comes from (as a recordset gives it) only when it is
// asked for, so a pass that decides most rows on a number never converts their texts.
#include "platform/db/DbTypes.h"
#include "platform/db/DbValue.h"

#include <QByteArrayView>
#include <vector>

struct sqlite3_stmt;

class DbRowView {
public:
    DbRowView(sqlite3_stmt* st, const std::vector<DbType>& types) : st_(st), types_(types) {}
    int Count() const { return int(types_.size()); }
    // The value of column i (0-based); asking twice reads it twice.
    DbValue Value(int i) const;
    // When Value(i) would be the stored text as it is (a text in a Text or Memo
    // field, or in a computed column), its UTF-8 bytes go into utf8 and the answer
    // is true; otherwise utf8 is left alone. For copying long texts into another
    // file without their way through QString and back.
    bool TextUtf8(int i, QByteArray& utf8) const;
    // The same without a copy: the bytes stay valid until the next row is read.
    bool TextUtf8View(int i, QByteArrayView& utf8) const;

private:
    sqlite3_stmt* st_;
    const std::vector<DbType>& types_;
};
