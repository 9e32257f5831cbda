#pragma once
// Cutting one entry of an SGML dictionary file into take-over suggestions: the
// headword group gives the headword part, sense groups on up to three levels give
// the senses, separator elements cut a sense into translations and phrases, and
// notes before a translation are put back or dropped by the file's rule.
#include "dict/ChoiceRecords.h"

// Four of the general dictionaries end the last translation of an entry with a
// period that is no part of it: for a file whose rule says so, one final period
// before the closing tags of the entry is removed (two periods stay).
QString DropFinalPeriod(const QString& entryText, const QString& fileName);

// Appends the headword part, the part-of-speech labels, the letter-group count and
// the suggestions of the entry to the set. A sense group without its closing
// text ends the dissection there: the suggestions found before it stay.
void ExtractSgmlChoices(ChoiceSet& set, QString entryText, const QString& fileName);

// A note that precedes the first translation of a part is cut out and, by the
// file's rule, put back in brackets at the end of the part's last translation.
void MoveTransNote(QString& part, const QString& fileName);
