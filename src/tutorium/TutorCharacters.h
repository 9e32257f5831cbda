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

struct TutCourse;

struct TutorCharacter {
    QString Name;
    int32_t FirstText = 0;
    int32_t LastText = 0;
};

constexpr int32_t kTutorCharCapacity = 22;
constexpr int32_t kTutorTextCapacity = 117;

// The characters and their texts; read only once built.
struct TutorCharacterTable {
    // Rows 1 .. CharacterCount (row 0 unused).
    std::vector<TutorCharacter> Characters = std::vector<TutorCharacter>(size_t(kTutorCharCapacity) + 1);
    int32_t CharacterCount = 0;
    // Rows 1 .. TextCount (row 0 unused).
    std::vector<QString> Texts = std::vector<QString>(size_t(kTutorTextCapacity) + 1);
    int32_t TextCount = 0;
};

// The 28 codes, each followed by one blank but the last; code k starts at 3k + 1.
extern const QString TutCodeList;
// The values of the codes 0 .. 27 (28 to 30 stay 0) of the Tutorium being
// checked, which its texts' clauses and placeholders read.
using TutCodeValueTable = std::array<float, 31>;

// The table, built from the built-in texts (localised) at its first use; a
// failure is reported as "modMain.LoadCharacter" and leaves the rows built so far.
const TutorCharacterTable& TutorCharacters();
// Builds the table at the start and sets the course's record's TraitCount to the
// number of characters.
void LoadCharacter(TutCourse& course);
// Appends a text under the character name (a new row when the name differs from
// the last row's).
void AddCharacterText(TutorCharacterTable& table, const QString& name, const QString& text);

// The number of a two-letter code in the code list; letters that form no code give 0.
int32_t TutCodeNo(const QString& code);
// Evaluates one clause body ("HL > 20", "HD <> ND") against the values.
bool TestTutCond(const TutCodeValueTable& values, QString clause, const QString& codeList);
// True when every clause of the text holds; remark receives the text after them.
bool TutTextQualifies(const TutCodeValueTable& values, const QString& text, QString& remark);
// Fills the simple placeholders, then the conditional parts. Never fails: a "[{"
// without its "}" or "]" stays as text.
QString ExpandTutRemark(const TutCodeValueTable& values, const QString& remark, const QString& userName,
                        const QString& fileName);
