#pragma once
// The lines of the suggestion list and which of them start ticked: headword parts
// first (all ticked), a separator line, then one line per suggestion, ticked by the
// window's take-over options per class (0 keywords, 1 phrases).
#include "dict/ChoiceRecords.h"

struct ChoicePreselect {
    bool MeanSent[2] = {true, false};                                 // suggest automatically
    int Group[2] = {0, 0};                                            // 0 "Aus der ersten Gruppe", 1 "Aus jeder Gruppe"
    int Max[2] = {0, 0};                                              // 0 "Alle", n at most n per group
    QString Total[2] = {QStringLiteral("10"), QStringLiteral("10")};  // the total maximum as typed
};

struct ChoiceLine {
    QString Text;
    bool Ticked = false;
};

// kind 0 SGML, 1 LFG, 2 vocabulary file.
std::vector<ChoiceLine> ChoiceListLines(const ChoiceSet& set, int kind, const ChoicePreselect& opt);

// Which of those lines start ticked, without their texts: a take-over that shows no
// list (a run over all words of a text) needs only these.
std::vector<bool> ChoiceTicks(const ChoiceSet& set, int kind, const ChoicePreselect& opt);

// A typed maximum as a whole number; 0 when it is none.
int32_t WholeNumber(const QString& text);
