#pragma once
// The browse list of a dictionary file (SGML or LFG): the headwords of the entries
// before and after one entry, read in small pieces around its file position, so a
// file of many megabytes is never read whole.
#include <QString>
#include <cstdint>
#include <vector>

struct DictBrowseRow {
    QString Headword;      // as shown in the list
    QString EntryText;     // prepared for display; "" for an empty row
    int32_t Position = 0;  // 1-based file position of the entry's start tag
};

// n rows around the entry starting at position (1-based): the entry in the middle
// row (n + 1) / 2, the entries before it above, those after it below; rows beyond
// the file's start or end stay empty. A file that cannot be read gives no rows.
std::vector<DictBrowseRow> DictBrowseRows(const QString& path, int16_t kind, int32_t position, int n);

// The text a browse row shows for a headword: "œ" written out, apostrophes,
// middle dots and degree signs dropped.
QString DictBrowseDisplay(const QString& headword);
