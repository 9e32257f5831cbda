#pragma once
// The vocabulary files shipped to be used as dictionaries, made with the program's
// own sample-file code (so the Greek and Hebrew text is stored in the codes of the
// program's glyph fonts): their language folders and base names, listed once here.
#include "DictBuild.h"

#include <QString>

struct LexiconFile {
    QString Folder;  // language folder of the public vocabulary root
    QString Name;    // base name, without ".vt2"
};
const LexiconFile& GreekLexiconFile();
const LexiconFile& HebrewLexiconFile();
const LexiconFile& LatinLexiconFile();

// Builds the three files into <prg>/Vokabeln/. The folder globals must point at the
// program folder (its default styles and language table are read). False with a
// message.
bool BuildLexiconFiles(const QString& prg, const std::vector<LatinArticle>& latin, QString& error);
