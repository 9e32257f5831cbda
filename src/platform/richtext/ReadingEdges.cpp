// Home and End by reading order in lines with runs held in drawn order.
#include "platform/richtext/ReadingEdges.h"

#include "platform/richtext/BoxText.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <vector>

bool MoveToReadingEdge(QTextEdit& box, bool toEnd, bool wholeBox, bool keepAnchor) {
    QTextCursor c = box.textCursor();
    const QTextBlock block = !wholeBox ? c.block() : toEnd ? box.document()->lastBlock() : box.document()->firstBlock();
    // Per character of the line: held in drawn order or not.
    std::vector<bool> drawn;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        drawn.insert(drawn.end(), size_t(fr.length()), boxtext::HeldInDrawnOrder(fr.charFormat()));
    }
    if (std::find(drawn.begin(), drawn.end(), true) == drawn.end()) return false;
    const int n = int(drawn.size());
    int at = toEnd ? n : 0;
    if (!toEnd && drawn.front()) {
        while (at < n && drawn[size_t(at)]) ++at;
    } else if (toEnd && drawn.back()) {
        while (at > 0 && drawn[size_t(at - 1)]) --at;
    }
    c.setPosition(block.position() + at, keepAnchor ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    box.setTextCursor(c);
    return true;
}
