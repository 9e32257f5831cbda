#pragma once
// The search steps of the dictionary window, apart from the window: a term is
// looked up in the chosen dictionary files of the catalogue and in the indexes of
// the chosen vocabulary files, and every hit becomes a result record. What needs
// the window (an index checked or built with its questions and progress) comes in
// through hooks.
#include "dict/IndexBuild.h"
#include "platform/fonts/FontSpec.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct DictCatalogue;

// The result of one hit.
struct DictResultRec {
    bool Exact = false;
    int16_t Kind = 2;  // 0 SGML, 1 LFG dictionary, 2 vocabulary file
    QString ListText;
    QString Display;   // the source's list name
    QString Path;      // the vocabulary file, or the dictionary file
    QString FileName;  // the dictionary file's name in Data/Dic/
    QString AbbrevFile;
    QString EntryText;     // a dictionary hit's prepared entry
    int32_t Position = 0;  // a dictionary hit's file position
    QString IdxPath;
    QString Lang1, Lang2;
    int Part = 1;
    int32_t RecNr = 0;
    int32_t EntryNr = 0;
    int KeyCharset = 0;  // the code page the keys are shown in
    // A part whose keys are the codes of a legacy glyph font: that font (shown by
    // what its codes show); Name empty otherwise.
    FontSpec KeyGlyphFont;
    // A vocabulary file's parts 1 and 2: the code page its index makes their keys
    // with, and the one they are shown in.
    int16_t PartCharset[2] = {0, 0};
    int PartShowCharset[2] = {0, 0};
    // A vocabulary file's parts 1 and 2: the legacy glyph font whose codes their
    // keys are (Name empty for a part of code-page keys).
    FontSpec PartGlyphFont[2];
    QString SoundFolder;  // the vocabulary file's sound folder setting
    bool Private = false;
};

// One source chosen in the list of dictionaries and vocabulary files.
struct DictSearchSource {
    bool Dictionary = false;  // a dictionary of the catalogue (by its title), else a vocabulary file
    QString ListName;         // the title, or the file's name as listed (a private file with its mark)
    QString Path;             // a vocabulary file's path
    bool Private = false;
};

// The source a text of the list of dictionaries and vocabulary files names (see
// DictSources.h): a dictionary by its title, or a vocabulary file of the language
// folder langFolder (a private one below ownVocRoot). False for a text of neither lead.
bool DictSearchSourceOf(const QString& ownVocRoot, const QString& langFolder, const QString& listText,
                        DictSearchSource& out);

// What is searched and how.
struct DictSearchTerm {
    QString Text;                  // the plain field's letters, or the key from the field in the folder's font
    bool FromFolderField = false;  // Text is a key made from the field in the folder's font
    // What the field in the folder's font shows (Unicode): parts whose keys are the
    // codes of a glyph font are searched by it. Empty for the plain field, whose
    // Text is what it shows.
    QString Shown;
    bool CaseSensitive = false;
    bool Approx = false;  // approximations are results too
    // Both search fields are in use (the field in the folder's font is shown, the
    // folder has a language and the fields hold different terms): a term of the
    // folder's language is looked for only in the part of that language.
    bool TwoFields = false;
};

class DictSearch {
public:
    // The language folder and its entry in the language table (0: none).
    QString LangFolder;
    int32_t FolderLangIndex = 0;
    // The index of a vocabulary file, checked (and built) as the window does it;
    // "" when the file cannot be searched now.
    std::function<QString(const DictSearchSource&, IndexInfo&)> VocIndex;
    // An index that could not be read: the window checks it again next time.
    std::function<void(const DictSearchSource&)> IndexDamaged;
    // The catalogue that names the dictionaries (the one the list of sources was
    // made from); without one no dictionary is searched.
    const DictCatalogue* Catalogue = nullptr;

    struct Outcome {
        std::vector<DictResultRec> Results;
        std::vector<size_t> Unsearchable;  // sources (by index) without a usable index
        QString DamageMsg;                 // an index that could not be read, said in the status line
        QString Error;                     // the search failed; Results is empty
        bool TermOfFolderScript = false;   // letters of the folder's code page typed into the plain field
        int FirstExact = -1;               // the hit to show, -1 none
    };
    Outcome Run(const DictSearchTerm& term, const std::vector<DictSearchSource>& sources) const;

    // -1: the source is left out; 0: both parts; 1 or 2: that part only.
    int PartFilter(const DictSearchTerm& term, bool folderTerm, const QString& lang1, const QString& lang2,
                   bool isDictionary) const;
    // True when a file's language name is the language of the folder.
    bool IsFolderLanguage(const QString& lang) const;
    // The code page of the folder's language (0 Western).
    int16_t FolderCharset() const;
    // The term as the learner reads it: a term of the field in the folder's font is
    // held in the codes of the folder's code page, shown in its letters.
    QString ShownTerm(const DictSearchTerm& term) const;

private:
    void SearchDictionary(const DictSearchTerm& term, bool folderTerm, const QString& title, Outcome& out) const;
    void SearchVocFile(const DictSearchTerm& term, const QString& termCodes, int16_t termCharset, bool folderTerm,
                       const DictSearchSource& source, size_t index, Outcome& out) const;
};

// The shown form of a key: keys of the Greek and Hebrew glyph fonts hold the
// letters of their code page, which lists show as those letters.
// Keys of a part in a legacy glyph font (glyphFont named) show what their codes
// show; a run mark behind a key («\u00A0[2]») stays.
QString DictDisplayKey(const QString& key, int charset, const FontSpec& glyphFont = {});

// The index items of the first of the keys with an exact hit in one part of a
// vocabulary file's index; without one, the neighbours of the first key. damaged
// is set when the index cannot be read there.
// Keys are lower-cased first unless exact or keepCase (keys of glyph-font codes,
// whose capitals are other letters).
QStringList SearchVocKeys(const QString& idx, int part, const QStringList& keys, bool exact, bool& damaged,
                          bool keepCase = false);
