// Home and End by reading order, and the hidden selection of boxes left.
#include "editor/BoxSelection.h"

#include "platform/richtext/BoxText.h"
#include "platform/richtext/RichTextBox.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QVariant>

#include <vector>

namespace {

constexpr const char* kHideProp = "hideSelection";
constexpr const char* kHighlightProp = "shownHighlight";
constexpr const char* kHighlightedTextProp = "shownHighlightedText";

}  // namespace

void MoveToReadingEdge(RichTextBox& box, bool toEnd, bool keepAnchor) {
    QTextCursor c = box.textCursor();
    const QTextBlock block = c.block();
    // Per character of the line: held in drawn order or not.
    std::vector<bool> drawn;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fr = it.fragment();
        drawn.insert(drawn.end(), size_t(fr.length()), boxtext::HeldInDrawnOrder(fr.charFormat()));
    }
    const int n = int(drawn.size());
    int at = toEnd ? n : 0;
    if (n > 0 && !toEnd && drawn.front()) {
        while (at < n && drawn[size_t(at)]) ++at;
    } else if (n > 0 && toEnd && drawn.back()) {
        while (at > 0 && drawn[size_t(at - 1)]) --at;
    }
    c.setPosition(block.position() + at, keepAnchor ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
    box.setTextCursor(c);
}

void SetHideSelection(RichTextBox& box, bool on) {
    if (HidesSelection(box) == on) return;
    box.setProperty(kHideProp, on);
    // The inactive colours are used only while the box has no focus: without brushes
    // the selection is not drawn then, and its text keeps its own colours.
    QPalette p = box.palette();
    if (on) {
        box.setProperty(kHighlightProp, QVariant::fromValue(p.brush(QPalette::Inactive, QPalette::Highlight)));
        box.setProperty(kHighlightedTextProp,
                        QVariant::fromValue(p.brush(QPalette::Inactive, QPalette::HighlightedText)));
        p.setBrush(QPalette::Inactive, QPalette::Highlight, QBrush(Qt::NoBrush));
        p.setBrush(QPalette::Inactive, QPalette::HighlightedText, QBrush(Qt::NoBrush));
    } else {
        p.setBrush(QPalette::Inactive, QPalette::Highlight, box.property(kHighlightProp).value<QBrush>());
        p.setBrush(QPalette::Inactive, QPalette::HighlightedText, box.property(kHighlightedTextProp).value<QBrush>());
    }
    box.setPalette(p);
}

bool HidesSelection(const RichTextBox& box) { return box.property(kHideProp).toBool(); }
