#pragma once
// Adoption of new vocabulary files: a file copied into a vocabulary root under the
// name language + "_" + name + ".vt2" is moved into the language's folder, where
// the file lists expect it; the user is told in one message what was taken up.
#include <QString>

// Adopts the new files of a vocabulary root (ending in a separator): Program().Paths.Voc at
// start, a user's private vocabulary folder when the user is loaded. A file equal
// byte for byte to the one already in place is deleted; a different file of the
// same name is adopted under a numbered name ("Caesar_1.vt2"). A language that
// is not one plain folder name is refused and counted as failed.
void AdoptNewVocFiles(const QString& folder);
