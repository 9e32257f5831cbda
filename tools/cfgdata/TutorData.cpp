// Tutor.dat: the Tutorium's lesson sizes and strictness levels.
#include "CfgData.h"

namespace {

// Entries per daily lesson for the choices "Sehr groß", "Groß", "Mittel",
// "Klein", "Sehr klein".
const int kSizes[5] = {50, 35, 25, 15, 10};

struct Strictness {
    const char* name;          // the built-in names of kind 0
    int acceptPct;             // rating from which an entry counts as known
    int firstMin, firstMax;    // set back, in percent of a lesson: entries new from the stock
    int secondMin, secondMax;  // entries from a query box
};

// Stricter levels ask for a higher rating and set back a larger share. New
// entries may be set back up to twice the share of entries from a box (the rule
// the Tutorium applies to its own numbers as well).
const Strictness kLevels[] = {
    {"Völlig harmlos", 50, 0, 20, 0, 10},  {"Eher nett", 65, 5, 40, 5, 20},      {"Mittel", 80, 15, 60, 15, 30},
    {"Anspruchsvoll", 90, 20, 90, 20, 45}, {"Sehr streng", 95, 30, 100, 30, 60},
};

}  // namespace

void WriteTutorDat(const QString& path) {
    SeqWriter out;
    out.Open(path);
    out.Header();
    for (int s : kSizes) out.Int(s);
    out.EndRecord();
    out.Int(int(std::size(kLevels)));
    out.EndRecord();
    for (const Strictness& l : kLevels) {
        PutText(out, QString::fromUtf8(l.name));
        out.Int(l.acceptPct);
        out.Int(l.firstMin);
        out.Int(l.firstMax);
        out.Int(l.secondMin);
        out.Int(l.secondMax);
        out.EndRecord();
    }
    out.Close();
}
