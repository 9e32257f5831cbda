#pragma once
// The user's choice of categories for the category rows of the input page, as
// option 15015 remembers it: restoring it, moving the choices up into the rows
// shown, and the option text.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Per row the combo index (1 = the first category; 0 none) that the option text
// selects: each item between "{" and "}" (only its part between "[" and "]" when it
// has one) is looked for among the names; a name that is not offered is passed over.
std::vector<int> RestoreRowChoice(const QString& option, const QStringList& names, int rows);
// The chosen rows move up in their order; only the first `shown` rows keep a choice.
std::vector<int> CompactRowChoice(const std::vector<int>& idx, int shown);
// The option text: "{K.[K]}" for a category whose link column K_Nr exists in Voc,
// else "{Voc.[K]}".
QString RowChoiceText(const std::vector<int>& idx, const QStringList& names,
                      const std::function<bool(const QString&)>& hasLinkColumn);
