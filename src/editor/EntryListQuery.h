#pragma once
// The query of the editor's entry list and the mapping between the 16-bit position
// bar and the list position.
#include "editor/model/EditOptKeys.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class DbDatabase;
struct OpenVocFile;
struct OptTable;

// Options of the entry list that belong to the user and the open file.
constexpr int32_t Opt_FiAdaptColWidth = 11001;  // Boolean: adapt the column widths
constexpr int32_t Opt_FiEditFiltered = 11002;   // Boolean: only the selected entries
constexpr int32_t Opt_FiSort = 15008;           // String: the user's sort order
constexpr int32_t Opt_FiViewCols = 15013;       // String: visible columns of the entry grid
constexpr int32_t Opt_FiViewCols2 = 15014;      // String: tables of the category grids
constexpr int32_t Opt_FiViewCols3 = 15015;      // String: categories of the input page
constexpr int32_t Opt_FiColWidths = 15082;      // String: remembered column widths
constexpr int32_t Opt_FieldTemplate6 = 35046;   // String: columns the table view offers
constexpr int32_t Opt_FieldTemplate7 = 35047;   // String: categories offered as grids
constexpr int32_t Opt_FieldTemplate8 = 35048;   // String: categories offered as input rows

struct ListQueryInput {
    QString viewCols;        // option 15013
    bool filterOn = false;   // option 11002
    bool sortSet = false;    // option 15008 not empty
    bool userValue = false;  // options 81086 to 81088, each only with User_Data ready
    bool userAge = false;
    bool userBook = false;
};

struct ListQuery {
    QString sql;
    QStringList fields;        // the field name of each selected column, in order
    QStringList tables;        // the table of each selected column
    bool keyColAdded = false;  // the key column was appended for the list's own use
    // The same columns and filter for the one entry whose number is bound, and
    // whether the list runs in the order of the entry numbers.
    QString rowSql;
    bool byKey = true;
    // In the order of column Sort: the Sort value of the entry whose number is bound.
    QString sortOfSql;
    // What the list reads: sql itself, or, in the order of column Sort, the same rows
    // in the order of the entry numbers with the Sort value as one more column last,
    // which the list sorts itself (cheaper than the engine's sort of whole rows).
    QString readSql;
    bool sortAfterRead = false;
    // What the list reads at once: the entry numbers of readSql's rows in its order
    // (with the Sort value last when sortAfterRead); and the list's columns of the
    // entries whose numbers are bound to its kBlockRows placeholders, which the list
    // reads for the rows that are shown.
    QString keysSql;
    QString blockSql;
    static constexpr int kBlockRows = 64;
};

// The SELECT of the entry list over the open file's schema (the file's options name
// its language columns). Placeholders that name no column are left out; when none is
// left the list selects every column of Voc.
ListQuery BuildListQuery(const DbDatabase& db, const OptTable& fileOpts, const ListQueryInput& in);
// The same from the options of the open file, over its connection, with the
// personal columns the user's options switch on when its personal data are ready
// (UserDataReady).
ListQuery BuildListQueryFromOptions(const OpenVocFile& file, const OptTable& userOpts);

// The position bar: for up to 32000 records it runs 0 .. n - 1 and shows the
// position itself; above, 0 .. 32000 proportionally.
int32_t PosBarMax(int32_t count);
int32_t BarToPos(int32_t value, int32_t count);
int32_t PosToBar(int32_t pos, int32_t count);
// The position label: "Nr 17  /  Pos 5", or "Pos 0" without a current record
// (nr < 0); pos is 0-based.
QString NumPosText(int32_t nr, int32_t pos);
