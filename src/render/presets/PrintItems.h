#pragma once
// Print items: the simple output format of a card side or a list column (which
// parts of an entry are printed and how), stored field by field in the card and
// list layout files, summarised in one German line and turned into the layout
// template that printing composes.
#include <QString>

#include <array>
#include <cstdint>

class SeqReader;
class SeqWriter;

// One print item; Booleans are held as Integers (-1 True, 0 False).
struct PrintItemRec {
    int16_t ShowMean = 0;  // keywords shown
    int16_t MaxMean = 0;   // 0 all, else at most that many keywords
    int16_t ShowSent = 0;  // sentences shown
    int16_t MaxSent = 0;   // 0 all, else at most that many sentences
    int16_t GapCont = 0;   // 0 empty to be filled in, 1 a given text, 2 the entered text
    int16_t GapStyle = 0;  // 0 unmarked, 1 underline, 2 frame, 3 grey block
    int16_t ShowMed = 0;   // media references shown
    int16_t MedStyle = 0;  // 0 small symbols, 1 symbols, 2 file names, 3 short path, 4 full path
    // Additional information: [0] the switch for the whole, [1] right
    // alternatives, [2] wrong alternatives, [3] info texts.
    std::array<int16_t, 4> ShowAdd{};
    QString Capt;  // the summary (CalcOutSimpleCapt)
};

// Writes the eleven stored fields of an item at the file's present position.
void WritePrintItem(SeqWriter& out, const PrintItemRec& p);
// Reads them into p (its additional-information switch stays as it was) and
// rebuilds its summary. A file that ends early or holds a value that is not a
// number ends the reading silently; what was read stays and the summary is not
// rebuilt.
void ReadPrintItem(SeqReader& in, PrintItemRec& p);

// The layout template that prints an item.
QString MakePrintItemTemplate(const PrintItemRec& p);

// Builds the one-line summary of an item into its Capt.
void CalcOutSimpleCapt(PrintItemRec& p);
