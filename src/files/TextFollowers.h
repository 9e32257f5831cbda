#pragma once
// How the import tells the elements of a text file apart: for an item of the
// parsed main part, the items that can come next with the literal text that
// introduces each (its followers), and the checks that refuse main parts whose
// items cannot be told apart.
#include "files/TextTemplate.h"

#include <vector>

struct FollowerRec {
    QString Lead;
    int32_t Item = 0;
    bool NewEntry = false;
};

// The followers of item start (2 <= start <= count) in the order found; the list
// is emptied first and keeps its capacity.
void CollectFollowers(const std::vector<TemplateItemRec>& items, int32_t start, std::vector<FollowerRec>& out);
// The delimiting checks; sets Reached of the items. The first finding in err.
void CheckDelimiting(std::vector<TemplateItemRec>& items, LayoutError& err);
