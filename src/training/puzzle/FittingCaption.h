#pragma once
// A caption that keeps to its label's width: the label shows the first of its
// forms (longest first) that fits, the last one when none does, and names the
// longest form in its tooltip, so a narrow clue panel shows "13 Wörter" rather
// than a cut "13 Wörter (F".
#include <QStringList>

class QLabel;

void SetFittingCaption(QLabel* label, const QStringList& forms);

// Picks the form again for the label's present width (after it was resized).
void RefitCaption(QLabel* label);
