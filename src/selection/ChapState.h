#pragma once
// What the selection window's controls give the chapter directory, the selection
// from chapters and the limit: the limit row and number, the rating and age
// restriction, the directory options that these use, and the window's flags. The
// window fills the record from its controls; the logic reads it.
#include <QString>
#include <cstdint>

struct ChapState {
    // The limit: row of cboLimitCrit (0 "Alle" .. 13 "Alle ohne Lesezeichen") and
    // the text of txtLimit.
    int16_t LimitRow = 0;
    QString LimitText = QStringLiteral("25");

    // The restriction of the directory. Which of its two frames is visible: none,
    // the exact values (f3dFurtherFilter1) or the presets (f3dFurtherFilter2).
    enum RestrictFrame : int16_t { NoRestriction = 0, ExactValues = 1, Presets = 2 };
    int16_t Restriction = NoRestriction;
    // The four number boxes of the exact values.
    QString ValFrom = QStringLiteral("0");
    QString ValTo = QStringLiteral("100");
    QString AgeFrom = QStringLiteral("0");
    QString AgeTo = QStringLiteral("9999");
    // The positions of cboVal and cboAge of the presets.
    int16_t ValPreset = 0;
    int16_t AgePreset = 0;

    // chkShowID: chapter numbers instead of chapter names.
    bool ShowID = false;

    // The directory was emptied by a change of the restriction and waits for a
    // click to be built again.
    bool RebuildPending = false;
    // Set while the window fills or tidies its controls (the level combos among
    // them): their click handlers then do nothing.
    bool SuppressEvents = false;
};
