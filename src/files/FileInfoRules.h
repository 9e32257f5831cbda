#pragma once
// The rules of the file settings window that need no window: the example
// categories of a new file and their lists, the script rows, the training types and
// learning content with the scan that suggests it, the rebuilding of key texts, the
// renaming of a language column, and the statistics of a file.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class DbDatabase;
struct OpenVocFile;
struct Selection;

// One example category of a new file (check box i of the "Zusatzkategorien" page).
struct ExampleCategory {
    QString Caption;  // the check box's caption
    QString Name;     // the new category's name
    QString Field;    // the table and field the example items go into
    int16_t Kind = 11;
    QString List;  // items separated by "|", each "text" or "text=rest"
};
constexpr int kExampleCategories = 7;
// The seven rows, localised.
const std::array<ExampleCategory, kExampleCategories>& ExampleCategories();
// The chapter flag of row i: 2 makes it a level of the chapter selection, 1 only
// offers it. "Lektion" is a level only when "Kapitel" is not ticked too.
int16_t ExampleChapterFlag(int i, bool kapitelTicked);

// The first row 1 .. 13 of the character-set table with that number, else 0.
int FindCharsetRow(int charset);

// Fills the list table name of the database with the items of list. Kind 12 and
// 13 items "text=min-max" get Min and Max (split at the first "-" from the second
// character on, so a leading minus stays with the minimum), kind 14 items
// "text=alias" an Alias; an item without text adds nothing. Errors end it quietly.
void NewEntries(DbDatabase& db, const QString& name, const QString& list);

// Training types 1 to 9 as the 20 characters of option 35018.
QString TrainTypesText(const std::array<bool, 9>& offered);
// The eight digits of option 35019 from the combos' list indexes (limited 0 .. 3).
QString TrainContText(const std::array<int, 8>& indexes);
// The list index of content combo i from option 35019 (0 .. 3).
int TrainContIndex(const QString& option, int i);
// The combo entries of content row i with the two language names ("#" separated).
QString TrainContList(int i, const QString& lang1, const QString& lang2);

// Found learning content: per kind 0 .. 7 one flag per language.
struct FileContentFlags {
    std::array<std::array<bool, 2>, 8> Found{};
    void Clear() { Found = {}; }
    // 2 x language 2 + language 1: 0 none, 1, 2, 3 both.
    int Suggested(int kind) const { return (Found[kind][1] ? 2 : 0) + (Found[kind][0] ? 1 : 0); }
};
// Sets the flags of the content that the two texts of an entry hold (never clears).
void ScanEntryCont(FileContentFlags& flags, const QString& text1, const QString& text2);

// Rewrites the key line of both languages of every entry of the file for the
// current script of the table (option 32004); only changed texts are written, in
// one transaction. progress(done, total) is called now and then, last with done
// equal to total. Errors end it quietly.
void VocKeysRebuild(OpenVocFile& file, const std::function<void(int64_t, int64_t)>& progress = {});

// Renames language column oldName of the file to newName (made a column name)
// and sets the file's option optKey (35003 or 35004) to it, both in one
// transaction of the file opened for writing. Refused with a message when another column or a
// category's link column has that name. Returns the column's name afterwards.
QString LangRename(OpenVocFile& file, Selection& selection, const QString& oldName, QString newName, int32_t optKey,
                   int16_t column);

// The statistics of a file.
struct FileStats {
    struct Item {
        QString Name;
        int64_t Sum = 0;
        int64_t Max = 0;
        int64_t Count = 0;  // list tables: records
    };
    std::array<int64_t, 2> LangSum{}, LangMax{};
    std::vector<Item> Lists;  // list tables with their records and item text amounts
    std::vector<Item> Chars;  // text categories first, then list tables not named yet
    int64_t Total = 0;
};
// One pass over Voc and one over each list table. Raises on a damaged table.
FileStats CalcStat(DbDatabase& db, const QString& lang1, const QString& lang2);
// A number with digit grouping.
QString Grouped(int64_t n);
