#pragma once
// The lead separator of a line or page as its small cell box edits it: the box
// shows a paragraph mark as character 182, a blank as 183 and a table column step
// as 187; stored, the separator is "<sep>" ... "</sep>" at the start of the text.
#include <QString>

// The lead separator element of a cell text; "" for an empty cell. A "<" typed or
// pasted into a cell becomes "(", so that no tag can be made in it.
QString CellToMarkup(const QString& cellText);
// The target text (a line or page text) with its lead separator replaced by that of
// the cell text: an existing one is replaced, a missing one put in front, an emptied
// cell removes it. A cell that shows what the separator of the text stored before
// (stored) showed keeps that separator unchanged; so an empty separator
// ("<sep></sep>": none between this line and the one before), which shows as an
// empty cell, stays. In an edited cell only the characters typed are read as
// markup: those before and behind them keep what they stood for in the stored
// separator (a stored character 182 stays that character).
QString StoreCellText(const QString& target, const QString& cellText, const QString& stored);
