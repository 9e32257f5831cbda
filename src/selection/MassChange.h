#pragma once
// The change column of the selection window, opened by the entry editor: a change
// box per criteria row, and three commands that act on every entry the criteria
// select: write new values into chosen fields, delete the entries, or append copies
// of them. The logic runs on plain records so that it is tested without a window;
// the window keeps a ChangeState beside its CritState and calls the functions below.
//
// Every command changes the file in one transaction: it completes for every
// selected entry or changes nothing (file and personal list stay as they were), and
// a failure is reported in the system's words. Field names come from the criteria
// rows and are checked against table Voc before anything is written; values are
// always bound.
#include "selection/CritState.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct OpenVocFile;
struct Selection;
struct StyleTable;

// Operations of a change rule.
constexpr int16_t kChangeSet = 0;  // set (texts: replace)
constexpr int16_t kChangeAdd = 1;  // add (texts: append)
constexpr int16_t kChangeSubtract = 2;
constexpr int16_t kChangeMultiply = 3;
constexpr int16_t kChangeDivide = 4;

// One parsed change of one row.
struct ChangeRule {
    QString FieldName;  // the field of Voc, or "*Value*", "*Date*", "*Book*"
    int16_t RowKind = 0;
    int16_t ValueType = 0;  // kCritWhole, kCritReal or kCritText
    int32_t NumArg = 0;     // operand of whole numbers, rounded
    QString TextArg;        // operand of texts
    float RealArg = 0;      // operand of real numbers; of multiplying and dividing whole numbers
    int16_t Op = kChangeSet;
};

// What the change column holds.
struct ChangeState {
    // Change box texts of rows 1 to the criteria row count; element 0 is not used.
    // A missing element counts as "*". Rewritten in normal form by an application.
    std::vector<QString> Texts = std::vector<QString>(1);
    // The rules of the running command (gChangeRules), in row order.
    std::vector<ChangeRule> Rules;
    // The rule under construction.
    ChangeRule Current;
    // Set by a command when a change box should get the focus (0: none).
    int16_t FocusRow = 0;
    // Called at the end of a command that changed the file: the window recounts
    // (frmFilter.CountNow with mode 2 when continuous counting is on, else mode 0).
    std::function<void()> CountNow;

    QString Text(int16_t row) const {
        return row >= 1 && size_t(row) < Texts.size() ? Texts[size_t(row)] : QStringLiteral("*");
    }
    void SetText(int16_t row, const QString& text) {
        if (row < 1) return;
        if (Texts.size() <= size_t(row)) Texts.resize(size_t(row) + 1, QStringLiteral("*"));
        Texts[size_t(row)] = text;
    }
};

// True for the rows whose change box is locked and shows "*": the key, the two
// language columns and the category names.
bool ChangeBoxLocked(int16_t rowKind);

// Appends chg.Current to the rules.
void AddChangeRule(ChangeState& chg);
// Parses the change box of row into chg.Current (not appended); returns the box's
// normal form (prefix and operand). A date that cannot be read raises error 13, a
// whole number out of range error 6.
QString ParseChangeText(ChangeState& chg, const QString& fieldName, int16_t rowKind, const QString& text);
// Reads every change box into chg.Rules and writes the normal forms back. Tells
// which of the date and age rows hold a change. Raises as ParseChangeText.
void ReadChangeRules(const CritState& st, ChangeState& chg, bool& dateRow, bool& ageRow);

// Apply rule i to a value in place.
void ApplyRuleLong(const ChangeState& chg, int32_t& value, size_t rule);
void ApplyRuleReal(const ChangeState& chg, double& value, size_t rule);
void ApplyRuleText(const ChangeState& chg, QString& value, size_t rule);

// The hint of change row i (" " outside 1 to the row count).
QString ShowChangeHint(const CritState& st, int16_t row);
// Every change box of rows 1 to the row count gets "*" (cmdChangeReset_Click).
void ChangeReset(const CritState& st, ChangeState& chg);
// The row whose change box gets the focus for Up (38) or Down (40) on row i; 0 for none.
int16_t ChangeKeyDownTarget(const CritState& st, int16_t row, int keyCode);

// The commands (cmdChangeApply_Click, cmdChangeDelete_Click, cmdChangeDouble_Click).
// Each reads the criteria and runs a listing pass into the selection first, then
// acts on the entries of the file whose selection flag is set. They return the number of
// entries treated (0 when nothing changed, also after a failure, which they report).
// The entries name the styles of styles.
int32_t ChangeApply(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st, ChangeState& chg);
int32_t ChangeDelete(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st, ChangeState& chg);
int32_t ChangeDouble(const StyleTable& styles, OpenVocFile& file, Selection& sel, CritState& st, ChangeState& chg);
