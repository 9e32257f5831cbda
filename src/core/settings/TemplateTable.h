#pragma once
// The template table of the settings folder (Template.dat) and the item lists
// made of its texts for matching.
#include <QString>
#include <cstdint>
#include <vector>

struct TemplateRec {
    QString Name;
    bool Flag1 = false;
    bool Flag2 = false;
    QString Text1;
    int16_t Number = 0;
    QString Text2;
    QString List1;          // item list of Text1 in lower case
    QString List2;          // item list of Text2 in lower case
    bool Selected = false;  // not switched off by the user
    QString Text3;
};

// The templates of a session: Rows 1 to Count (element 0 unused); the capacity
// is Rows.size() - 1 and only grows.
struct TemplateSet {
    std::vector<TemplateRec> Rows = std::vector<TemplateRec>(2);
    int32_t Count = 0;
};

// Reads Template.dat from the settings folder (the user's copy when useUserCopy
// is set and the user has one) into templates and prepares them; only a whole file
// is taken. A missing file gives an empty table. A damaged program's file is reported
// ("modMain.LoadTemplates") and gives an empty table; the user's damaged copy gives
// the program's templates with a message (ReadSettingsWhole). hidden is the
// signed-in user's HiddenTemplates.
void LoadTemplates(TemplateSet& templates, const QString& hidden, bool useUserCopy);
// Fills the item lists of every template and marks it selected unless hidden (the
// signed-in user's HiddenTemplates) switches it off.
void PrepareTemplates(TemplateSet& templates, const QString& hidden);

// The item list of a comma-separated text: character 129, then each item without
// surrounding blanks followed by two characters 129, so that an item x is found
// by searching for character 129 + x + character 129.
QString MakeCharList(const QString& text);
