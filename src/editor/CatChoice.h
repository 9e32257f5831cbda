#pragma once
// Which categories the editor offers, and the user's choice of category grids on
// the table page as option 15014 remembers it.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class DbDatabase;

struct OfferedCategory {
    QString name;
    int16_t type = 0;
};
// The categories of the open file in the order of the columns of Voc: type 11 by
// its link column, types 12 to 14 only when their table exists.
std::vector<OfferedCategory> OfferedCategories(const DbDatabase& db);
// The combo indexes (1 = the first category; 0 none) that the option text selects
// in up to count combos: each name between "[" and "]" is looked for among the
// names; a name that is not offered is passed over.
std::vector<int> RestoreGridChoice(const QString& option, const QStringList& names, int count);
// Moves the choices up so that no combo without a choice stands before one with a
// choice (three combos).
std::vector<int> CompactGridChoice(std::vector<int> idx);
// The option text of the chosen names: "{K.[K]}" per chosen combo.
QString GridChoiceText(const std::vector<int>& idx, const QStringList& names);

// A value of a category's list on the input page: a type-11 row (its Nr and text)
// or a keyword's alias (type 14; nr 0).
struct CatListItem {
    int32_t nr = 0;
    QString text;
};
// The value list of a category: type 11 the texts of its table in key order
// without Null texts, type 14 the aliases of the rows whose keyword is not Null
// ("" for a Null alias), types 12 and 13 none.
std::vector<CatListItem> CatValueList(const DbDatabase& db, const QString& name, int16_t type);
// The Nr of the row whose text equals the typed text (exactly, else ignoring
// case); none when no row has it. A type-11 value is always a row's Nr.
std::optional<int32_t> CatLinkForText(const std::vector<CatListItem>& list, const QString& text);
// The text of the row with that Nr; "" for 0, Null or a row that is gone.
QString CatTextForLink(const std::vector<CatListItem>& list, int32_t nr);
