#pragma once
// The layout templates of the text transfer: the tokens of the three template
// texts, the elements a main part can name (TemplateElems, rebuilt for the open
// file and the direction), the gap and media marks, the composer template through
// which a language text becomes plain text, and the parse of an import main part
// into items with its syntax errors.
#include "files/TextSettings.h"
#include "vocdb/FieldNames.h"

#include <QString>
#include <cstdint>
#include <vector>

struct EntryWork;
struct OpenVocFile;
struct OptTable;

// The element list is the TemplateElems of the field names (Caption is the
// element's name, Column its field); the language side and part of a language
// text travel in Extra as side * 10 + part.
using TemplateElemRec = TemplateElem;
constexpr int16_t kElemLang = 1;       // language text
constexpr int16_t kElemRunning = -5;   // "Fortlaufende Nummer"
constexpr int16_t kElemRating = -3;    // "Trainings-Bewertung"
constexpr int16_t kElemLastDate = -2;  // "Letztes Lerndatum"
constexpr int16_t kElemAge = -1;       // "Alter in Tagen"
constexpr int16_t kElemSkip = -7;      // "...", import only
inline int16_t ElemSide(const TemplateElemRec& e) { return int16_t(e.Extra / 10); }
inline int16_t ElemPart(const TemplateElemRec& e) { return int16_t(e.Extra % 10); }

// A separator line of the insert list.
QString SeparatorLine();
// The open file's language name of side 1 or 2 (from its options fileOpts)
// followed by ": ".
QString LangPrefix(int side, const OptTable& fileOpts);
// Empties elems and fills it for the open file (its database and language names)
// and the direction; returns the insert list's texts in order: "<TAB>", "<ENTER>",
// then the element names with the separator lines between the groups.
QStringList BuildTemplateElems(const OpenVocFile& file, bool import, TemplateElems& elems);
// The element of that name (case ignored): the first in export order, the last for
// the import; 0 when none.
int32_t FindTemplateElem(const TemplateElems& elems, const QString& name, bool last);

// "<TAB>"/"<Tab>"/"<tab>" become a tab, "<ENTER>"/"<Enter>"/"<enter>" CR LF.
QString ReplaceTabEnter(const QString& text);
// Every "{NUM}" becomes the number's digits.
QString InsertNum(const QString& text, int32_t number);

// The marks in force for one run.
struct TextMarks {
    QString GapBegin, GapEnd, MedBegin, MedEnd;
};
// The begin and end mark of one pair (kind 1 gaps, 2 media); false when a typed
// style is unclear (both marks then stay empty).
bool GetMarkPair(bool on, int16_t index, const QString& typed, int16_t kind, QString& begin, QString& end);
// The message for an unclear typed style.
QString MarkPairMessage(int16_t kind, const QString& typed);
// Both pairs from the settings; the messages of unclear styles go to problems.
TextMarks GetMarks(const TextTransferSettings& s, QStringList* problems = nullptr);

// The composer template of a language-text element of part 1, 2 or 3; "" for others.
QString MakeTextTemplate(int16_t part, const TextTransferSettings& s, const TextMarks& m);
// The text to write for run n of a slot composed in the entry work: a gap's text as a row of the gap
// character (as long as the text with gapLen, else 10) when one is given.
QString GetRunText(const EntryWork& work, int32_t slot, int32_t run, const QString& gapChar, bool gapLen);

// One item of a parsed import main part.
struct TemplateItemRec {
    QString Lead;  // literal text since the previous item
    int16_t GroupId = 0;
    int16_t GroupStart = 0;
    int16_t Level = 0;
    int32_t LeadPos = 0;  // positions in "{" + main part + "}", from 1
    int32_t Pos = 0;
    int32_t EndPos = 0;
    bool Reached = false;
    QString Text;        // "[" name "]", "{" or "}"
    QString Code;        // the element's field, or "{" / "}"
    QString Table;       // the element's table (a category's list table)
    QString LinkColumn;  // a category's link column in Voc
    int16_t Kind = 0;
    int16_t Side = 0;
    int16_t Part = 0;
    int32_t Elem = 0;  // index in the elements (0 for braces)
};
// A layout error of the main part: the message and the selection to make in the
// main-part box (start counted from 0, length; -1 start: no selection).
struct LayoutError {
    QString Message;
    int32_t SelStart = -1;
    int32_t SelLength = 0;
    bool IsError() const { return !Message.isEmpty(); }
};
// Parses the main part into items 1..n (index 0 unused) and ties every item to its
// group's opening item, naming the elements of elems. The message of a failure in err.
std::vector<TemplateItemRec> ParseTemplate(const TemplateElems& elems, const QString& cont, LayoutError& err);
