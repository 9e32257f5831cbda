#pragma once
// The criteria panel of a file with the categories Wortart (list table), Lektion
// (numbers), Bereich (text ranges) and Notiz (aliases): the eight fixed rows, then
// the rows of the categories in the order of their fields.
#include "selection/CritState.h"

namespace CritTestRows {
enum : int16_t {
    Value = 1,
    Date,
    Age,
    Book,
    Lang1,
    Lang2,
    Edited,
    Key,
    WortartNr,
    WortartName,
    Lektion,
    Bereich,
    Notiz,
};
}

inline CritState MakeCritPanel() {
    CritState st;
    st.AddRow(kCritValue, QStringLiteral("Bewertung"));
    st.AddRow(kCritDate, QStringLiteral("Letztes Lerndatum"));
    st.AddRow(kCritAge, QStringLiteral("Alter in Tagen"));
    st.AddRow(kCritBook, QStringLiteral("Lesezeichen"));
    st.AddRow(kCritLang, QStringLiteral("Latein"));
    st.AddRow(kCritLang, QStringLiteral("Deutsch"));
    st.AddRow(kCritEdited, QStringLiteral("Eingabedatum"));
    st.AddRow(kCritKey, QStringLiteral("Voc_Nr"));
    st.AddRow(kCritLinkNr, QStringLiteral("Wortart-Nr"));
    st.AddRow(kCritCatName, QStringLiteral("Wortart-Name"));
    st.AddRow(kCritNumber, QStringLiteral("Lektion"));
    st.AddRow(kCritRange, QStringLiteral("Bereich"));
    st.AddRow(kCritKeyword, QStringLiteral("Notiz"));
    return st;
}
