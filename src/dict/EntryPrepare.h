#pragma once
// Preparing the raw text of a dictionary entry before it is shown or taken over
// (ExpandEntryAbbrev): shortened pronouns written out, leading blanks dropped,
// numbered inflection notes and dashes tidied.
#include <QString>

QString PrepareEntryText(const QString& entryText);
