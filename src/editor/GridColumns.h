#pragma once
// The columns of the entry grid: their kinds, which of them may be edited, the
// widths they get (remembered per layout of kinds in option 15082, or computed),
// the names the column chooser shows and the placeholders it stores.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class DbDatabase;
struct OptTable;

// One letter per column: "d" entry date, "n" number (Filter, Sort, key, link),
// "f" personal data, "t" text.
QString GetColKinds(const QStringList& fields);
// True when the grid must not edit the column of that caption (key, language
// parts, the user's value and age, the joined texts of list categories).
// The file's options name the language columns.
bool IsColLocked(const DbDatabase& db, const OptTable& fileOpts, const QString& caption);

// The layout of the grid's columns in twips; hidden columns have width 0.
struct GridLayoutIn {
    QString kinds;  // GetColKinds
    QStringList fields;
    bool keyColAdded = false;
    std::vector<int32_t> widths;  // the widths the grid gave the columns
    int32_t gridWidth = 0;        // twips
    bool adapt = false;           // option 11001
    QString memory;               // option 15082
};
struct GridColumnLayout {
    std::vector<int32_t> widths;
    std::vector<bool> visible;
};
GridColumnLayout LayoutGridColumns(const GridLayoutIn& in);
// Option 15082 with the entry of a signature replaced by the new widths, most
// recent first, at most 1024 characters.
QString StoreColWidths(const QString& memory, const QString& signature, const std::vector<int32_t>& widths);

// The name the column chooser shows for a placeholder (the file's language names
// for 1 and 2).
QString ItemToName(const OptTable& fileOpts, const QString& placeholder);
// The placeholder stored for a shown name (the language names become 1 and 2); a
// column of Voc in db names table Voc.
QString NameToItem(const DbDatabase& db, const OptTable& fileOpts, const QString& name);
