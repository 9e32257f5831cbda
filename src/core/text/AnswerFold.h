#pragma once
// Folding of answer texts before a typed answer is compared with its solution,
// so that the differences the learner chose not to count disappear. The text is
// code-page text: each character is a Windows-1252 character.
#include <QString>

// No-break spaces always become blanks. Unless keepAccents is set or accents
// count (option 71039), accented and special characters become their plain
// letters ("Ä" becomes "A", "Œ" "O", "ß" stays); unless keepCase is set or
// capitals count (option 71024), the text is turned into lower case.
QString FoldAnswerText(const QString& text, bool keepCase, bool keepAccents);
