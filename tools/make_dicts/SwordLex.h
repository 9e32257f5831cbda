#pragma once
// The Greek and Hebrew lexicons of the SWORD "zLD" modules, read without the SWORD
// library: dict.idx holds (offset, size) pairs into dict.dat; a record there is
// the key, a line end, then block and entry numbers; dict.zdx holds (offset, size)
// of zlib-compressed blocks in dict.zdt; a block holds a count, (offset, size) per
// entry, then the entries' text.
#include <QString>
#include <vector>

struct LexEntry {
    QString Lemma;  // Unicode, as the module writes it
    QString Gloss;  // the English gloss
    QString Info;   // a short definition ("" none)
};

// Reads the module in folder; greek chooses how the gloss is taken from the entry.
// sourceCount is the number of entries the module holds (records that only mark a
// number as unused are not entries), to be compared with what is shipped.
bool ReadSwordLexicon(const QString& folder, bool greek, std::vector<LexEntry>& out, int& sourceCount, QString& error);
