#pragma once
// The texts of take-over suggestions: a display text carries the style codes of
// the entry rendering ("{n}" plain, "{a}" headword, "{f}" number, "{k}" label,
// "{g}" phrase, "{p}" pronunciation, "{u}" homograph number, "{-}" back to the style
// before). These turn such texts into list lines, into the answer markup of the
// entry markup ("<rig>" right answers, "<puz>" the puzzle word) and into entry
// markup with style switches ("<sty 0>", "<sty f>", "<sty o>", "<sty k>").
// Whatever comes from a dictionary file is escaped ("<lt>", "<gt>") before it
// stands in entry markup, so a file can add no tag of its own.
#include <QString>

// The text without any part from "{" to the next "}"; a lone brace stays.
QString StripStyleCodes(const QString& text);
// The list line of a display text: codes removed, the ellipsis as "...", the
// guillemets as straight double quotes, line breaks removed.
QString ChoiceListLine(const QString& text);
// The codes at the start passed over, one blank after them removed.
QString DropBlankAfterCodes(const QString& text);
// "<rig>" text "</rig>" (and "<puz>" text "</puz>" with the puzzle word) of the text
// without codes and "()", trimmed and escaped; "" when nothing is left.
QString RightAnswerMarkup(const QString& text, bool withPuzzle);
// The answer markup of an SGML suggestion text, decided by its labels; "" when the
// text holds no label.
QString SgmlAnswerMarkup(const QString& text);
// An LFG segment split into its display text (variants cut out, one blank after
// the leading codes dropped) and its answer markup (variants and the text without
// labels as right answers, the puzzle word last).
void LfgAnswerMarkup(const QString& segment, QString& display, QString& markup);
// An item of an LFG entry: its text and its additional information.
inline void SplitChoiceItem(const QString& item, QString& text, QString& info) { LfgAnswerMarkup(item, text, info); }
// A display text as entry markup: the characters without the codes, each run
// preceded by its style switch when the switch changed; a text without codes
// comes back as it is (escaped).
QString StyleCodesToMarkup(const QString& text);
