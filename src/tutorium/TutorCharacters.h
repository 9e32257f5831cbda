#pragma once
// The tutor characters and their remark texts. Each of the 22 characters owns a
// range of the 117 texts; a text is its condition clauses ("{HD > ND} ") followed
// by the remark, which may hold placeholders ("[NA]", "[HL]") and one or more
// conditional parts ("[{ST > 1} Tage|Tag]"). The check of all Tutoriums fills the
// code values, keeps the texts whose clauses hold and expands one of them.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

struct TutorCharacter {
    QString Name;
    int32_t FirstText = 0;
    int32_t LastText = 0;
};

constexpr int32_t kTutorCharCapacity = 22;
constexpr int32_t kTutorTextCapacity = 117;

// Rows 1 .. TutorCharacterCount (row 0 unused).
extern std::vector<TutorCharacter> TutorCharacters;
extern int32_t TutorCharacterCount;
// Rows 1 .. TutorTextCount (row 0 unused).
extern std::vector<QString> TutorTexts;
extern int32_t TutorTextCount;

// The 28 codes, each followed by one blank but the last; code k starts at 3k + 1.
extern const QString TutCodeList;
// The values of the codes 0 .. 27 (28 to 30 stay 0); kept from one check to the next.
extern std::array<float, 31> TutCodeValues;

// Builds the tables from the built-in texts (localised); sets the Tutorium
// record's TraitCount to the number of characters.
void LoadCharacter();
// Appends a text under the character name (a new row when the name differs from
// the last row's).
void AddCharacterText(const QString& name, const QString& text);

// The number of a two-letter code in the code list; letters that form no code give 0.
int32_t TutCodeNo(const QString& code);
// Evaluates one clause body ("HL > 20", "HD <> ND") against TutCodeValues.
bool TestTutCond(QString clause, const QString& codeList);
// True when every clause of the text holds; remark receives the text after them.
bool TutTextQualifies(const QString& text, QString& remark);
// Fills the simple placeholders, then the conditional parts. Never fails: a "[{"
// without its "}" or "]" stays as text.
QString ExpandTutRemark(const QString& remark, const QString& userName, const QString& fileName);
