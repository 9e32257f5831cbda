#pragma once
// A vocabulary file's table Voc as the printing engines read it: one table
// cursor on the key for the whole run, the entries looked up by number.
#include "platform/db/DbRecordset.h"

#include <QString>
#include <cstdint>

class DbDatabase;
struct OpenVocFile;

class VocSource {
public:
    // Opens table Voc of the file's database, its language columns named by the
    // file's options; raises RunTimeError when it cannot.
    explicit VocSource(OpenVocFile& file);
    ~VocSource();
    VocSource(const VocSource&) = delete;
    VocSource& operator=(const VocSource&) = delete;

    // Moves to entry nr; false when it is not in the file.
    bool Seek(int32_t nr);
    // Language side 1 or 2 of the current entry (Null as "").
    QString Side(int16_t side) const;
    DbRecordset& Rs() { return rs_; }
    // The database the table was opened from (its category tables and field kinds).
    DbDatabase& Db() { return db_; }

private:
    DbDatabase& db_;
    DbRecordset rs_;
    int col1_ = -1, col2_ = -1;
};
