#pragma once
// The state of the lesson settings window as plain data: the window's fields
// (training type, content, mode, setup texts, availability, content flags) and
// the values of its controls, with the shown flags, captions and tooltips that
// the visibility rules set. The window frmUnit mirrors this record in its
// widgets; the storage, visibility and start rules work on the record alone, so
// that they run without a window.
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

constexpr int kSetupTexts = 41;  // numbers 0 to 40
// The three gap scroll bars run from 0 to 10 (small step 1, large step 2); the
// shipped defaults 2, 1, 1 lie inside.
constexpr int kGapPercMax = 10;

class ScannedLines;

// What the selected entries contain (the content scan).
struct ContentFlags {
    bool HasVocLines = false;
    bool HasVocForms = false;
    bool HasVocGaps = false;
    bool HasSentLines = false;
    bool HasSentForms = false;
    bool HasSentGaps = false;
    bool HasFormsOrGaps() const { return HasVocForms || HasSentForms || HasVocGaps || HasSentGaps; }
    bool HasVocPart() const { return HasVocLines || HasVocForms; }
    bool HasSentPart() const { return HasSentLines || HasSentForms; }
    bool All() const { return HasVocLines && HasVocForms && HasVocGaps && HasSentLines && HasSentForms && HasSentGaps; }
};

using Pair = std::array<bool, 2>;
using TextPair = std::array<QString, 2>;

struct UnitForm {
    // Fields of the window.
    int16_t TrainType = 0;    // 1..9
    int16_t UnitContent = 0;  // 0 translation, 1 forms and gaps
    int16_t LearnMode = 0;    // 0 learning system, 1 exam
    std::array<QString, kSetupTexts> SetupTexts;
    int BusyDepth = 0;
    Pair ContentAvail{};
    Pair PartAvail{};
    Pair DirShown{};
    ContentFlags Content;
    // The lines of the selected entries the content scan read, for the start (ScannedLines.h).
    std::shared_ptr<const ScannedLines> Scanned;

    // Page 0 "Lerninhalt".
    Pair optCont{true, false};
    Pair chkModusUse{};
    TextPair cmdDirecTag;  // first character the current direction, then the allowed ones
    Pair optLearnMode{true, false};
    bool chkHAPIUse = false;
    Pair optUKUS{true, false};
    // Page 1 "Anzeige".
    int cboModRow = 0;
    QStringList cboModRows;
    Pair chkShowForms{}, chkShowOther{}, chkShowOtherF{}, chkAskSeply{}, chkShowRest{};
    Pair chkLimitUse{}, chkLimitFirst{};
    TextPair txtLimit{QStringLiteral("1"), QStringLiteral("1")};
    // Page 2 "Lernsystem": the chosen row of the list (separator rows counted), -1 none.
    int cboLearnSys = -1;
    int cboLearnSysCount = 0;
    // Page 3 "Zeitlimit".
    Pair chkTimeUse{}, optTimeAllUse{}, optTimePartUse{};
    TextPair txtTimeAll{QStringLiteral("10"), QStringLiteral("10")};
    TextPair txtTimeVoc{QStringLiteral("20"), QStringLiteral("20")};
    TextPair txtTimeSent{QStringLiteral("45"), QStringLiteral("45")};
    // Page 4 "Einstellungen".
    QString txtViewPairs = QStringLiteral("4");
    bool chkSuperKeepQu = false;
    std::array<QString, 5> txtSuperTime{QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("2"),
                                        QStringLiteral(".5"), QStringLiteral("5")};
    std::array<int16_t, 3> hsbGapPerc{};
    bool chkGapMisGenUse = false, chkGapMisGenIfNec = false;
    bool chkGapFixAltNumUse = false, chkGapAddWrongUse = false;
    QString txtGapFixAltNum = QStringLiteral("5");
    QString txtGapAddWrong = QStringLiteral("50");
    QString txtConPairs = QStringLiteral("4");
    QString txtConWrongL = QStringLiteral("0");
    QString txtConWrongR = QStringLiteral("0");
    bool chkConOnlyOne = false;
    QString txtMCnAlt = QStringLiteral("4");
    bool chkAltWrong = false, optAltMisGen = false, optAltOtherEntries = true, chkAltThisUnit = false;
    QStringList lstCatMatch;      // category names in list order
    std::vector<bool> lstCatSel;  // selected rows

    // Set by the visibility rules: shown flags, captions and tooltips by control
    // name ("chkShowForms(0)", "tabUnit(2)" for page 2, ...), and the page to show.
    QHash<QString, bool> shown;
    QHash<QString, QString> caption;
    QHash<QString, QString> toolTip;
    QHash<QString, bool> enabled;  // controls disabled by the rules (default enabled)
    int currentPage = 0;

    bool Shown(const QString& name) const { return shown.value(name, false); }
    void Show(const QString& name, bool flag) { shown.insert(name, flag); }
};

// Control names of an array element: Name(i).
inline QString Ctl(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

// Reading numbers from text fields: the leading number (text that is no number
// reads 0), and as a whole number rounded halves to even.
double FieldValue(const QString& text);
int32_t FieldWhole(const QString& text);
// A number as the window shows it: shortest decimal text with ".", no zero before
// the point of a value between -1 and 1.
QString FieldText(double value);
