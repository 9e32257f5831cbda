#pragma once
// What the criteria controls of the selection window hold, as a plain record, so
// that reading the criteria rows and testing the entries against them run without
// a window: the rows (caption, value text and kind of each), the chosen combination
// mode, and what the reading keeps between two reads. The selection window fills
// the record from its controls and writes the row texts back after a read.
#include "selection/CritTable.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

struct Selection;

// Kinds of the criteria rows (the number in the tag of a row's value box).
constexpr int16_t kCritKey = 0;       // "Voc_Nr": the key field Nr
constexpr int16_t kCritLang = 1;      // a language column
constexpr int16_t kCritEdited = 3;    // "Eingabedatum": field Edited
constexpr int16_t kCritLinkNr = 11;   // C-Nr: the link field C_Nr
constexpr int16_t kCritNumber = 12;   // a real category field
constexpr int16_t kCritRange = 13;    // a text-range category field
constexpr int16_t kCritKeyword = 14;  // an alias category field
constexpr int16_t kCritAge = -1;      // "Alter in Tagen"
constexpr int16_t kCritDate = -2;     // "Letztes Lerndatum"
constexpr int16_t kCritValue = -3;    // "Bewertung"
constexpr int16_t kCritCatName = -6;  // C-Name: the text of the linked row of table C
constexpr int16_t kCritBook = -10;    // "Lesezeichen"

// One row of the criteria panel.
struct CritPanelRow {
    QString Caption;   // the field label (lblField)
    QString Text;      // the value box (txtVal); a read writes its normal form back
    int16_t Kind = 0;  // the row's kind (the value box's tag)
};

// The number of combination modes of cboBoole (list indexes 0 to 15).
constexpr int16_t kBooleModeCount = 16;

struct CritState {
    // Rows 1 to RowCount(); element 0 is not used.
    std::vector<CritPanelRow> Rows = std::vector<CritPanelRow>(1);
    // The list index of the combination mode (cboBoole).
    int16_t BooleMode = 0;

    // Kept by FilterRead between reads: the number of criteria and the mode of the
    // previous read. -1 as the count makes the next read count as changed (the window
    // sets it when it is activated showing the criteria panel).
    int32_t PrevCritCount = 0;
    int16_t PrevBooleMode = 0;
    // The criteria that the last read found.
    CritTable Table;
    // The criterion under construction during a read.
    CritRow Current;

    // Cuts the new selection to the window's limit at the end of a listing pass (the
    // window passes frmFilter.ApplyLimit over its limit controls). Empty: no limit.
    std::function<void(Selection&)> ApplyLimit;

    int16_t RowCount() const { return int16_t(Rows.size() - 1); }
    CritPanelRow& Row(int16_t i) { return Rows[size_t(i)]; }
    const CritPanelRow& Row(int16_t i) const { return Rows[size_t(i)]; }
    // Appends a row and returns it.
    CritPanelRow& AddRow(int16_t kind, const QString& caption, const QString& text = QStringLiteral("*")) {
        Rows.push_back({caption, text, kind});
        return Rows.back();
    }
};

// The field a criteria row tests, by its kind and caption (the selection flags
// module): "Nr", "Edited", a link field, "*Value*", "*Date*", "*Book*", a category
// table's name or the caption itself.
QString CritFieldName(const CritState& st, int16_t row);
