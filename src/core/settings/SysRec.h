#pragma once
// Learning systems ("Lernsysteme", kind 0) and tutor systems ("Tutorsysteme",
// kind 1): card-box schemes that schedule the entries of a lesson or of the
// Tutorium's daily lessons. Both kinds share one record, one text form and one
// set of box rules.
//
// Boxes: 0 is the stock box "V", 1 .. BoxCount the query boxes, BoxCount + 1 the
// learned box "G". A new entry is asked as if it were in box 1; an entry that
// reaches the learned box leaves the scheme.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

constexpr int kSysMaxBoxes = 16;

struct SysRec {
    QString Name;          // built-in systems carry German names, shown through LocBuiltinName (kind 1)
    QString Info;          // description
    int32_t BoxCount = 0;  // query boxes, 1 to 16
    // Per box 1 .. BoxCount; index 0 stands for the stock box and stays 0. Values
    // above BoxCount are kept so that lowering and raising the count brings them back.
    std::array<float, kSysMaxBoxes + 1> RightDelay{};     // wait after a right answer in box i
    std::array<float, kSysMaxBoxes + 1> WrongDelay{};     // wait after a wrong answer in box i
    std::array<int16_t, kSysMaxBoxes + 1> RightTarget{};  // i+1 .. n+1
    std::array<int16_t, kSysMaxBoxes + 1> WrongTarget{};  // 1 .. n+1, never the stock box
    std::array<int16_t, kSysMaxBoxes + 1> LessonSys{};    // tutor systems: learning system of box i's lesson
    float Final = 0;                                      // stored, written and compared; no box rule reads it

    bool operator==(const SysRec&) const = default;
};

// The factors with which a running lesson adapts its learning system: a delay is
// multiplied by Up after a right answer and by Down after a wrong one. The
// training options set them from their target error rate (CalcSysChangeFactor).
struct SysChangeFactors {
    float Up = 1.01f;
    float Down = 100.0f / 101.0f;
};

// The systems of both kinds: Rows[kind][no] for no = 1 .. Count[kind]; the
// rows only grow (GrowSysTable) and rows beyond a count keep their contents.
struct SysTables {
    // One place per kind to start with.
    std::array<std::vector<SysRec>, 2> Rows = {std::vector<SysRec>(2), std::vector<SysRec>(2)};
    std::array<int32_t, 2> Count{};
    // Number of leading built-in systems per kind, which cannot be deleted.
    std::array<int16_t, 2> BuiltinCount{};
    // How a lesson adapts the learning system it runs with.
    SysChangeFactors Change;
};
// Allowed delays per kind: learning systems 3 to 1000 queries, tutor systems 0.5
// to 1000 Tutorium lessons.
constexpr std::array<float, 2> kSysDelayMin = {3.0f, 0.5f};
constexpr std::array<float, 2> kSysDelayMax = {1000.0f, 1000.0f};

// A delay within the bounds of the kind (0 or 1); a delay that is no number
// becomes the bound on its side.
float BoundedSysDelay(float delay, int kind);
// Brings a system into its allowed ranges: 1 to 16 boxes, right targets after
// their box, wrong targets 1 .. n + 1, and every delay of an arrow into a query
// box within the kind's bounds (a delay that is no number becomes the lower bound).
// Loading a system file applies it too, so that no system from a file indexes a
// table outside its boxes.
void NormalizeSys(SysRec& sys, int kind);
// True when the system can run a lesson: 1 to 16 boxes and every arrow into a box
// 1 .. n + 1 (a system read from a lesson file is checked so).
bool IsSysRecUsable(const SysRec& s);

// Grows both rows of the tables to hold systems up to number n, keeping every row.
void GrowSysTable(SysTables& tables, int32_t n);

// --- Text form and old short form of one system record ---

// Fills sys (cleared first) from a system's full text: name and info (escaped, each ended by
// Chr(0)), then a "/"-list: box count, per box right delay, right target, wrong
// delay, wrong target, lesson system, and the closing value. Missing values read
// as 0. More than 16 boxes raise error 9 after box 16, with sys filled up to there.
void ParseSys(SysRec& sys, const QString& text);
// The full text of sys.
QString FormatSys(const SysRec& sys);
// Turns sys from the old short form (one delay per box, in RightDelay(1..n))
// into the per-answer form. oldStored: the delays come from a system file or an
// option of the old form (tutor delays there are 20 times larger).
void ConvertOldSysDelays(SysRec& sys, int kind, bool oldStored);
// The old short form's delay of a box of sys (tutor delays times 20).
float GetSysOldDelay(const SysRec& sys, int kind, int32_t box);

// --- Box rules of a system in use (a lesson's UnitSys); a box outside 0 .. 16
// raises error 9 ---

// Delay of an entry that arrives in the box as after a right answer.
float GetSysDelayRight(const SysRec& sys, int32_t box);
// Delay of an entry that arrives in the box as after a wrong answer.
float GetSysDelayWrong(const SysRec& sys, int32_t box);
// Both arrows of the box lead to the learned box.
bool IsSysBoxFinal(const SysRec& sys, int32_t box);
// The box that repeated wrong answers reach from the box while every step falls.
int16_t GetSysFallBox(const SysRec& sys, int32_t box);

// --- Lists of systems: separator rows after systems 3, 6 and 9 ---

// A separator row of 80 "-".
QString SysListSepText();
// A separator row follows system no.
bool IsSysGroupEnd(int kind, int32_t no);
// The list row (counted from 0) is a separator row.
bool IsSysListSep(int kind, int16_t row);
// System number of a list row; a separator row maps to the system after it.
int16_t SysListToNo(int kind, int16_t row);
// List row of a system number.
int16_t SysNoToList(int kind, int16_t no);
// The rows of a list of the systems of a kind: the localised names of systems
// 1 .. Count[kind] with the separator rows.
QStringList SysListRows(const SysTables& systems, int kind);
// The row a click on a row selects: a separator row gives the row after it.
int16_t SysListClickRow(const SysTables& systems, int kind, int16_t row);
// The row that the Up (step -1) or Down (step +1) key selects from a row: the
// next system, never a separator; the first and last systems stay where they are.
int16_t SysListStepRow(const SysTables& systems, int kind, int16_t row, int step);
