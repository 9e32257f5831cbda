#pragma once
// What the card and list layout files (.prc, .prl) share: where a named setting
// is read from and written to, how a typed name becomes a file name, the outcome
// of reading one, and the strict reading of an output format.
#include <QString>

#include <cstdint>

class SeqReader;
struct PrintItemRec;
struct UserRec;

enum class PresetLoad {
    Loaded,     // read and taken over
    Missing,    // no such file in either folder
    OldFormat,  // header below 44: an old format that cannot be read
    Refused,    // values out of their ranges; nothing was taken over
    Failed,     // the file could not be read (short, damaged); nothing was taken over
};

// The name without the standard mark of the lists and without the extension
// (compared without regard to case).
QString PresetBaseName(const QString& name, const QString& ext);
// The file a setting is read from: the user's personal folder's when it exists
// there, else the shared folder's; "" when the name is no single file name.
QString PresetReadPath(const UserRec& user, int16_t kind, const QString& name);
// The name typed into a file name box made into the name a setting is saved
// under: extension dropped, cleaned to one valid path element, at most 40
// characters; "" when nothing is left.
QString PresetSaveName(const QString& typed, const QString& ext);

// Reads the eleven values of an output format into p and builds its summary;
// false (p unchanged) when a value is out of its range: the reader then refuses
// the file. A file that ends early raises std::runtime_error.
bool ReadPrintItemChecked(SeqReader& in, PrintItemRec& p, QString& problem);
