#pragma once
// Names typed or pasted for a new vocabulary file and its language folder: each
// must stay one path element inside its vocabulary root.
#include <QString>

// The name cleaned as the file lists clean names (characters that cannot stand in
// a file name removed or replaced, control characters removed, trimmed, at most 32
// characters); "" when what is left cannot name a file or folder (empty, ".",
// "..", or a leading or trailing dot).
QString CleanNewName(const QString& text);
