#pragma once
// The one rule for names of vocabulary files and language folders, shared by the
// file lists of the main window and by the windows that make new files: a name
// typed, pasted or read from a list must stay one path element inside its root.
#include <QString>

// The name rule for a new file or folder name: at most 32 characters, none of
// ? \ / : * < > | and the double quote, no blank at either end. Cleaning (the
// forbidden characters removed or replaced, trimmed, cut to 32) leaves a name that
// obeys the rule unchanged.
QString CleanFileNameText(const QString& name, int maxLen = 32);
bool ObeysNameRule(const QString& name);

// Line breaks, tabs and other control characters: no name may hold them.
bool HasControlCharacter(const QString& name);
QString WithoutControlCharacters(const QString& name);

// A name a file list may show and build a path from: not empty, not "." or "..",
// no separator and no control character.
bool IsListableName(const QString& name);

// The rule and what a name must also be to stay one path element inside its root:
// not empty, not "." or "..", no leading or trailing dot, no control character.
bool IsSafeNewName(const QString& name);

// A typed or pasted name cleaned by the rule (control characters removed too);
// "" when what is left cannot name a file or folder (empty, ".", "..", or a
// leading or trailing dot).
QString CleanNewName(const QString& text);
