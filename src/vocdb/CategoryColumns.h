#pragma once
// The additional categories of a vocabulary file as lists offer them to the learner
// (a link column under its list's name, a value column under its own), and the way
// back from such a name to the column of Voc that holds an entry's value.
#include <QString>
#include <cstdint>
#include <vector>

class DbDatabase;

struct VocCategory {
    QString Name;    // as offered: a link column without its "_Nr"
    QString Column;  // the column of Voc
    int16_t Kind = 0;
};
// The columns of Voc of kinds 11 to 14 in the table's order; none when the table
// cannot be read (the file is only read).
std::vector<VocCategory> VocCategories(const DbDatabase& db);
// The column of Voc of the category offered under that name; "" when the file has
// no such category.
QString CategoryColumnOfName(const DbDatabase& db, const QString& name);
