#pragma once
// A check box whose caption wraps onto further lines where its column is narrow
// (a small screen): the box without text of its own and beside it a word-wrapping
// label with the caption. A click on the label acts as a click on the box, and
// the label's access key ("&") moves the focus to the box.
class QBoxLayout;
class QCheckBox;
class QString;

// Gives box the caption in a wrapping label beside it (a child of the box's
// parent); returns the row holding both, which takes the box's place in a layout.
QBoxLayout* WrapCheckCaption(QCheckBox* box, const QString& caption);
