#pragma once
// Print items: the simple output format of a card side or a list column (which
// parts of an entry are printed and how), stored field by field in the card and
// list layout files, summarised in one German line and turned into the layout
// template that printing composes.
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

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

// The print items of cards, lists and text export: element 0 is the input of the
// format dialog, 1 its result, 2 and 3 the card's front and back, 4 the list's
// work element. Made with one place at start.
extern std::vector<PrintItemRec> gPrintItems;

// Makes room for print item n (places 0..n), keeping every item.
void GrowPrintItems(int32_t n);

// Writes the eleven stored fields of item index at the file's present position.
void WritePrintItem(SeqWriter& out, int32_t index);
// Reads them into item index (its additional-information switch stays as it was)
// and rebuilds its summary. A file that ends early or holds a value that is not a
// number ends the reading silently; what was read stays and the summary is not
// rebuilt.
void ReadPrintItem(SeqReader& in, int32_t index);

// The layout template that prints item index.
QString MakePrintItemTemplate(int32_t index);

// Builds the one-line summary of item index into its Capt.
void CalcOutSimpleCapt(int32_t index);
