#pragma once
// Sort strings and the sort-key table. A sort string holds up to three keys, each
// a name in brackets, optionally followed directly by " DESC":
// «{Voc.[1]}{Voc.[Edited] DESC}{[Rnd-Fix]}». StrToSort reads it into a SortOrder and
// builds its description for the user ("Nr, dann nach Eingabedatum (abwärts)").
// The sort engine (SortVocs) and the sort dialog each parse the string they sort by
// and keep the order for as long as they use it.
#include <QString>
#include <array>
#include <cstdint>

class OpenVocFile;

struct SortKey {
    QString Name;       // column, category or special name; "1" and "2" already mapped
    bool Desc = false;  // " DESC" followed the key
    int16_t Kind = -1;  // what the name denotes (SortKeyKind.h)
};

constexpr int kMaxSortKeys = 3;

// A parsed sort string.
struct SortOrder {
    // Keys 1 to 3 (element 0 unused); the places beyond Count hold an empty name,
    // ascending, kind -1.
    std::array<SortKey, kMaxSortKeys + 1> Keys;
    int16_t Count = 0;
    QString Caption;  // the description for the user
};

// Parses the sort string into its keys and their description; with multiLine each
// further key of the description starts a new line. Names
// are looked up in the file: a column of Voc gets its kind, the name of another
// table kind -6, any other name kind -100; "1" and "2" become the file's language
// names. Nothing is reported.
SortOrder StrToSort(const QString& sortStr, bool multiLine, const OpenVocFile& file);

// The name of a key as the user reads it: the built-in names for the special keys
// and "Edited", else the name itself.
QString SortKeyDisplayName(const QString& name);
