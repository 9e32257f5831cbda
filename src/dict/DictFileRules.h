#pragma once
// The rules that apply to single dictionary files, kept as data keyed by the
// file name (compared in lower case), so a shipped file opts in by its name and no
// rule is tied to a name in code.
#include <QString>
#include <vector>

// How notes of a translation are put back when an SGML entry is dissected into
// take-over suggestions.
enum class DictNoteRule { None, Always, NotBracketed, ColonNotBracketed, ColonNote };

struct DictFileRule {
    QString FileName;            // lower case, with extension
    bool HyphenAsBlank = false;  // key comparison turns "-" into a blank, not nothing
    bool FinalPeriod = false;    // take-over suggestions drop one final period
    DictNoteRule Notes = DictNoteRule::None;
    // A title beginning with TitlePrefix and a blank is shown in the result list as
    // "(" TitleShort " " the abbreviated rest ")"; empty: no short title.
    QString TitlePrefix;
    QString TitleShort;
};

// The rule of a file name; a default rule (all off) for a name the table lacks.
const DictFileRule& DictRuleOf(const QString& fileName);
// The rows of the table, the shipped files' rows first; a test may add its own.
std::vector<DictFileRule>& DictFileRules();
