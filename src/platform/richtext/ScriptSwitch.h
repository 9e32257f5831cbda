#pragma once
// A box that holds text of more than one script (a German answer with a Hebrew
// word in it) switches its style for a letter the font at the caret cannot show:
// its owner says which style, the box asks it whenever a letter is typed or pasted
// that has no code there.
#include <QChar>
#include <functional>

class QTextEdit;

// Answers whether the caret was put into a style whose font shows the letter.
using ScriptSwitch = std::function<bool(QChar letter)>;

// Gives the box the switch (an empty function takes it away).
void SetScriptSwitch(QTextEdit& box, ScriptSwitch change);
// True when the box has a switch.
bool HasScriptSwitch(const QTextEdit& box);
// Asks the box's switch for the letter; false when it has none or it did not switch.
bool SwitchScript(QTextEdit& box, QChar letter);
