#include "platform/richtext/WholeLetters.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/richtext/BoxText.h"

#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

namespace {

// How the character at document position pos goes with its neighbours: 1 drawn on
// the letter before it, -1 belonging to the letter after it, 0 a letter of its own.
int Attachment(const QTextEdit* box, int pos) {
    const QTextDocument* doc = box->document();
    if (pos < 0 || pos >= doc->characterCount() - 1) return 0;
    const QChar c = doc->characterAt(pos);
    const QTextBlock block = doc->findBlock(pos);
    if (!block.isValid() || pos == block.position() + block.length() - 1) return 0;  // the paragraph end
    QTextCursor probe(block);
    probe.setPosition(pos + 1);
    const ResolvedFace face = boxtext::FaceOf(probe.charFormat());
    if (face.kind == FaceKind::Legacy) {
        const LegacyEntry e = LegacyTableEntry(face.legacyName, Asc(c));
        if (e.cls != LegacyClass::Mark) return 0;
        return e.attach == LegacyAttach::Next ? -1 : 1;
    }
    return c.isMark() ? 1 : 0;  // Unicode text: marks follow their letter
}

}  // namespace

bool AtLetterEdge(const QTextEdit* box, int pos) {
    if (pos <= 0 || pos >= box->document()->characterCount()) return true;
    if (box->document()->findBlock(pos).position() == pos) return true;
    return Attachment(box, pos) != 1 && Attachment(box, pos - 1) != -1;
}

int LetterEdge(const QTextEdit* box, int pos, bool toEnd) {
    const int last = box->document()->characterCount() - 1;
    while (pos > 0 && pos < last && !AtLetterEdge(box, pos)) pos += toEnd ? 1 : -1;
    return pos;
}

void KeepWholeLetters(QTextEdit* box) {
    auto busy = std::make_shared<bool>(false);
    auto lastPos = std::make_shared<int>(box->textCursor().position());
    QPointer<QTextEdit> guard(box);
    const auto snap = [guard, busy, lastPos] {
        if (!guard || *busy) return;
        QTextCursor c = guard->textCursor();
        const int before = *lastPos;
        *lastPos = c.position();
        if (!c.hasSelection()) return;
        const int anchor = c.anchor(), pos = c.position();
        const int newAnchor = LetterEdge(guard, anchor, anchor > pos);
        const int newPos = LetterEdge(guard, pos, pos >= before);
        if (newAnchor == anchor && newPos == pos) return;
        *busy = true;
        c.setPosition(newAnchor);
        c.setPosition(newPos, QTextCursor::KeepAnchor);
        guard->setTextCursor(c);
        *lastPos = newPos;
        *busy = false;
    };
    QObject::connect(box, &QTextEdit::cursorPositionChanged, box, snap);
    QObject::connect(box, &QTextEdit::selectionChanged, box, snap);
}
