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

// The templates 1 to gTemplateCount (element 0 unused); the capacity is
// gTemplates.size() - 1 and only grows.
extern std::vector<TemplateRec> gTemplates;
extern int32_t gTemplateCount;

// Reads Template.dat from the settings folder (the user's copy when useUserCopy
// is set and the user has one) and prepares the templates; only a whole file is
// taken. A missing file gives an empty table. A damaged program's file is reported
// ("modMain.LoadTemplates") and gives an empty table; the user's damaged copy gives
// the program's templates with a message (ReadSettingsWhole).
void LoadTemplates(bool useUserCopy);
// Fills the item lists of every template and marks it selected unless the user
// has switched it off (the signed-in user's HiddenTemplates).
void PrepareTemplates();

// The item list of a comma-separated text: character 129, then each item without
// surrounding blanks followed by two characters 129, so that an item x is found
// by searching for character 129 + x + character 129.
QString MakeCharList(const QString& text);
