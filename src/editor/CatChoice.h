#pragma once
// Which categories the editor offers, and the user's choice of category grids on
// the table page as option 15014 remembers it.
#include <QString>
#include <QStringList>
#include <cstdint>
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
