#pragma once
// The editor's entry records in table Voc: reading one entry, writing it back with
// its category values, entry date and default sort number, appending an empty
// entry, and removing empty entries from the end of the file. Each write is one
// transaction, so a failure or a killed process leaves the old or the new entry,
// never a part of one. The window (frmDBEdit) keeps the state around them.
#include "platform/db/DbValue.h"

#include <QString>
#include <cstdint>
#include <vector>

class DbDatabase;
struct OptTable;
struct Session;

// A category value of the entry: the column of Voc (K_Nr for type 11, else K) and
// its value (the Nr of the chosen row, or the text; Null for none).
struct CatCell {
    QString column;
    int16_t type = 0;
    DbValue value;
};

struct EntryRecord {
    int32_t nr = -1;
    QString part[2];            // stored texts of language 1 and 2 (Null as "")
    std::vector<CatCell> cats;  // the asked category columns with their values
};

// Reads entry nr with the category columns asked for (their values are filled in);
// False when table Voc holds no such entry. The file's options name the language
// columns here and below.
bool ReadEntry(DbDatabase& db, const OptTable& fileOpts, int32_t nr, EntryRecord& rec);

// Writes a missing entry date (today) and a missing sort number (the entry's own
// number, with Filter 1) of entry nr; nothing else. True when it wrote.
bool FixEntryStamps(DbDatabase& db, int32_t nr);

// What a save of the edited entry is to store.
struct EntrySave {
    int32_t nr = -1;
    bool hasPart[2] = {false, false};  // the input page supplied the part's stored text
    QString part[2];
    std::vector<CatCell> cats;  // values to store (compared with the stored ones)
    bool countStats = false;    // the entry was empty when it was loaded
    bool countsAsNew = false;   // it has not yet earned its entered-entry count
    QString stampShortName;     // non-empty: add this editor to "Bearbeiter"
};

struct SaveOutcome {
    bool found = false;    // the entry is in Voc
    bool changed = false;  // something the user changed was written
    bool wrote = false;    // anything was written (also a missing date or sort number)
    int32_t chars = 0;     // visible characters added or removed in the two parts
    bool counted = false;  // the statistics below are to be added to the user
    int32_t entered = 0;
    int32_t points = 0;
};

// Saves the entry as one transaction: the parts and category values that differ
// from the stored ones, then (when anything changed, or the entry date is missing)
// the entry date, and a missing sort number. The file's change time is stamped only
// when something changed. Raises on a database failure (nothing of the save stays).
SaveOutcome SaveEntry(DbDatabase& db, const OptTable& fileOpts, const EntrySave& in);

// Appends an empty entry (Filter 1, Sort = its number, entry date today, both parts
// the markup of an empty part) in one transaction; its number, or -1 on failure.
int32_t AppendEmptyEntry(DbDatabase& db, const OptTable& fileOpts);

// Removes entries from the end of the key order while both language parts are
// empty, never the last remaining entry; one transaction. The count removed.
int32_t RemoveEmptyTrailing(DbDatabase& db, const OptTable& fileOpts);

// Deletes entry nr from Voc (one statement); True when a row went.
bool DeleteEntry(DbDatabase& db, int32_t nr);

// After a save: adds counted statistics to the session's user (the first counted
// save of a session also counts the session) and, when something the user changed
// was written, stamps the file's change time into its options (fileOpts).
void ApplySaveOutcome(Session& session, OptTable& fileOpts, const SaveOutcome& out);
