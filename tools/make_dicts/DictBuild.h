#pragma once
// Building the shipped dictionary files: entries with their headword keys, sorted
// as the dictionary search compares keys, written in Windows-1252 and checked.
#include <QString>
#include <vector>

struct BuiltEntry {
    QString Key;   // the headword key as the search compares it (lower case)
    QString Text;  // the whole entry, from its start tag through its end tag
};

// Sorts the entries by key as CompareEntryKey orders headwords (stable).
void SortEntries(std::vector<BuiltEntry>& entries);
// Writes the entries, each followed by CR LF. False with a message when a
// character has no Windows-1252 code or the file cannot be written.
bool WriteDictFile(const QString& path, const std::vector<BuiltEntry>& entries, QString& error);
// Reads a dictionary file back and checks that it holds only Windows-1252 bytes
// that map to characters, and that every entry's first headword sorts at or after
// the one before. kind 0 SGML, 1 LFG. False with a message; count gets the entries.
bool CheckDictFile(const QString& path, int kind, int& count, QString& error);

// Text of a source made fit for an entry: "&", "<", ">" as entities (for SGML
// with the doubled "&amp;" its prepass undoes), characters without a
// Windows-1252 code as entities or names (Greek letters by name).
QString DictSafeText(const QString& text, bool sgml);

// The German-English and English-German SGML dictionaries from the trans-de-en
// word list (`deutsch :: english` lines).
bool ReadTransList(const QString& path, bool germanFirst, std::vector<BuiltEntry>& out, QString& error);

// One article of the Latin-German dictd file: headword, forms and grammar (IPA
// dropped), and the numbered senses with their translations.
struct LatinArticle {
    QString Headword;
    QString Forms;    // "abaci Gen."
    QString Grammar;  // "Subst., Sg., m"
    std::vector<QStringList> Senses;
};
bool ReadFreedictLatin(const QString& dictPath, const QString& indexPath, std::vector<LatinArticle>& out,
                       QString& error);
// The LFG entries of the Latin-German dictionary.
std::vector<BuiltEntry> LatinLfgEntries(const std::vector<LatinArticle>& articles);
