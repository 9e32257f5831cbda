#pragma once
// The sources the dictionary window offers for a language folder, apart from the
// window: the dictionaries of the catalogue whose files lie in Data/Dic/ and that
// serve the folder, then the folder's vocabulary files, public and the learner's
// own, in the saved order, with the saved choice (or the first-time choice)
// selected.
//
// A list text starts with a blank for a dictionary (then its title) and with a
// no-break space for a vocabulary file (then its name, behind the private mark
// for a file of the learner's own folder).
#include "dict/DictCatalogue.h"

#include <QString>
#include <QStringList>
#include <vector>

inline const QChar kDictFileLead(160);
inline const QString kDictPrivateMark = QStringLiteral("*") + QChar(160);

struct DictSourceItem {
    QString Text;
    bool Selected = false;
};

struct DictSourceList {
    std::vector<DictSourceItem> Items;
    bool DictFiles = false;  // Data/Dic/ holds dictionary files
    DictCatalogue Catalogue;  // the catalogue the list was made from
};

// The list for a language folder ("" lists the dictionaries only). ownVocRoot is
// the learner's own vocabulary root ("" for none). savedSel holds the chosen items
// in upper case without their lead, savedOrder the list texts in their saved
// order. Reads the catalogue (LoadDict) into the list.
DictSourceList MakeDictSourceList(const QString& ownVocRoot, const QString& langFolder, const QStringList& savedSel,
                                  const QStringList& savedOrder);

// The path of a vocabulary file of the folder by its list name (without lead); a
// private file lies below ownVocRoot.
QString DictVocFilePath(const QString& ownVocRoot, const QString& langFolder, const QString& listName);

// True when Data/Dic/ holds a dictionary file (".sgml" or ".lfg").
bool DictFilesPresent();

// The language folders of both vocabulary roots (the program's and ownVocRoot),
// merged without regard to case.
QStringList DictLanguageFolders(const QString& ownVocRoot);
