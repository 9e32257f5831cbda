#pragma once
// Small operations on texts in the entry markup and other tagged texts: removing
// enclosed parts, media parts and sort marks, escaping "<" and ">", stripping
// tags, the style in force at a place, dropping style tags that change nothing,
// testing whether a place lies inside a pair of tags, finding the first of several
// words. Positions count from 1. All searches are exact.
#include <QString>

// The text without every part from an opening marker to the next closing marker
// after it, both included; an opener without a closer ends the work.
QString RemoveEnclosed(const QString& text, const QString& opener, const QString& closer);
// Repeatedly from the start: finds the first opener and the first closer at or
// after it and cuts both with everything between (with an empty closer the opener
// alone); ends when no opener is left or at the first opener without a closer,
// which stays with the rest of the text.
QString RemovePartsFromStart(const QString& text, QLatin1String opener, QLatin1String closer);
// The text without every part from "<med>" to the end of the next "</med>".
QString RemoveMedParts(const QString& text);
// The text without every "<srt>".
QString RemoveSrtTags(const QString& text);
// Every "<" becomes "<lt>" and every ">" becomes "<gt>".
void EscapeTags(QString& text);
// Every "<lt>" becomes "<" and every "<gt>" becomes ">".
void UnescapeTags(QString& text);
// The text without its tags; "<lt>" and "<gt>" become "<" and ">".
QString StripTags(const QString& text);
// The parameter of the last style tag that ends at or before the position, else
// the default.
QString GetStyAt(const QString& text, qsizetype position, const QString& defaultText);
// The text without the style tags that change nothing.
QString RemoveRedundantSty(const QString& text);
// True when the position lies between an opening tag and its closing tag.
bool IsInsideTag(const QString& text, qsizetype position, const QString& openTag, const QString& closeTag);
// What FindFirstWord found: the position as number text, and the word found there
// ("" when none occurs).
struct FirstWord {
    QString Position;
    QString Word;
};
// The first occurrence at or after start of any word of the "&"-separated list; a
// word that does not occur counts as the length plus 1 when missingAsEnd is set.
FirstWord FindFirstWord(qsizetype start, const QString& text, const QString& wordList, bool missingAsEnd);
