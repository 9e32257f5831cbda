#include "platform/richtext/TypedMarks.h"

#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/LetterJoin.h"
#include "platform/richtext/BoxText.h"
#include "platform/richtext/WholeLetters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <vector>

namespace {

using boxtext::BoxChar;
using boxtext::FaceOf;

LegacyEntry EntryOf(const BoxChar& ch, const QString& legacyName) {
    const ResolvedFace face = FaceOf(ch.format);
    if (face.kind != FaceKind::Legacy || face.legacyName != legacyName) return {};
    return LegacyTableEntry(legacyName, Asc(ch.code));
}

bool IsBase(const BoxChar& ch, const QString& legacyName) { return EntryOf(ch, legacyName).cls == LegacyClass::Base; }

bool IsMarkTo(const BoxChar& ch, const QString& legacyName, LegacyAttach attach) {
    const LegacyEntry e = EntryOf(ch, legacyName);
    return e.cls == LegacyClass::Mark && e.attach == attach;
}

}  // namespace

MarkOnLetter TypeMarksOnLetter(QTextEdit* box, const QString& marks) {
    const QTextCursor caret = box->textCursor();
    if (caret.hasSelection() || marks.isEmpty()) return MarkOnLetter::NotHere;
    for (const QChar m : marks)
        if (!m.isMark()) return MarkOnLetter::NotHere;
    const std::vector<boxtext::BoxBlock> blocks = boxtext::ReadBlocks(box->document());
    if (blocks.empty()) return MarkOnLetter::NotHere;
    const boxtext::CodePos at = boxtext::CodeCaret(blocks, caret.position());
    if (at.block < 0 || size_t(at.block) >= blocks.size()) return MarkOnLetter::NotHere;
    const std::vector<BoxChar>& chars = blocks[size_t(at.block)].chars;
    const int n = int(chars.size());
    // Typed right to left, the letter just typed stands right of the caret. The
    // caret's own format may be the one before it (a German word before a Hebrew
    // one, after the box was drawn again): a letter held in drawn order right of
    // the caret with nothing of a glyph font left of it is the letter typed last.
    bool drawn = boxtext::HeldInDrawnOrder(caret.charFormat());
    if (!drawn && at.index < n && boxtext::HeldInDrawnOrder(chars[size_t(at.index)].format) &&
        (at.index == 0 || FaceOf(chars[size_t(at.index - 1)].format).kind != FaceKind::Legacy))
        drawn = true;

    // The letter: right of the caret in drawn order, else before the caret with the
    // marks typed after it.
    int base = drawn ? at.index : at.index - 1;
    if (base < 0 || base >= n) return MarkOnLetter::NotHere;
    const ResolvedFace face = FaceOf(chars[size_t(base)].format);
    if (face.kind != FaceKind::Legacy) return MarkOnLetter::NotHere;
    const QString& font = face.legacyName;
    if (!drawn)
        while (base >= 0 && IsMarkTo(chars[size_t(base)], font, LegacyAttach::Prev)) --base;
    if (base < 0 || !IsBase(chars[size_t(base)], font)) return MarkOnLetter::NotHere;
    // The letter with the marks drawn before it (a Greek capital's) and after it.
    int first = base, end = base + 1;
    while (first > 0 && IsMarkTo(chars[size_t(first - 1)], font, LegacyAttach::Next)) --first;
    while (end < n && IsMarkTo(chars[size_t(end)], font, LegacyAttach::Prev)) ++end;
    if (!drawn && end > at.index) end = at.index;  // nothing right of the caret belongs to it

    QString codes;
    for (int k = first; k < end; ++k) codes += chars[size_t(k)].code;
    const QTextCharFormat format = chars[size_t(base)].format;
    const JoinedLetter joined = JoinMarksOnLetter(boxtext::FontOfRun(format), codes, marks);
    if (joined.codes.isEmpty()) return joined.waits ? MarkOnLetter::Waits : MarkOnLetter::Refused;

    const QTextCharFormat typing = caret.charFormat();
    QTextCursor edit(box->document());
    edit.setPosition(chars[size_t(first)].docPos);
    edit.setPosition(chars[size_t(end - 1)].docPos + 1, QTextCursor::KeepAnchor);
    edit.insertText(CodesToDisplay(face, joined.codes), format);
    QTextCursor after = box->textCursor();
    // Typed right to left the caret stays left of the letter, else it goes after it.
    after.setPosition(drawn ? chars[size_t(first)].docPos : edit.position());
    after.setCharFormat(typing);
    box->setTextCursor(after);
    return MarkOnLetter::Joined;
}

bool RemoveWholeLetter(QTextEdit* box, bool backspace) {
    QTextCursor c = box->textCursor();
    if (c.hasSelection()) return false;
    const QTextCharFormat typing = c.charFormat();
    const bool drawn = boxtext::HeldInDrawnOrder(typing);
    const bool rightward = drawn ? backspace : !backspace;
    const int pos = c.position();
    const QTextBlock block = c.block();
    const int blockStart = block.position(), blockEnd = block.position() + block.length() - 1;
    int from = pos, to = pos;
    if (rightward) {
        if (pos >= blockEnd) return drawn;  // nothing read before it on this line
        to = LetterEdge(box, pos + 1, true);
    } else {
        if (pos <= blockStart) return drawn;
        from = LetterEdge(box, pos - 1, false);
    }
    from = std::max(from, blockStart);
    to = std::min(to, blockEnd);
    if (!(from < to)) return false;
    // Only where a glyph font or a run typed right to left is concerned; other text
    // keeps the platform's own keys.
    bool ours = drawn;
    for (int p = from; p < to && !ours; ++p) {
        QTextCursor probe(box->document());
        probe.setPosition(p + 1);
        ours = FaceOf(probe.charFormat()).kind == FaceKind::Legacy;
    }
    if (!ours) return false;
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setCharFormat(typing);
    box->setTextCursor(c);
    return true;
}
