// The hidden selection of boxes left.
#include "editor/BoxSelection.h"

#include "platform/richtext/RichTextBox.h"

#include <QPalette>
#include <QVariant>

namespace {

constexpr const char* kHideProp = "hideSelection";
constexpr const char* kHighlightProp = "shownHighlight";
constexpr const char* kHighlightedTextProp = "shownHighlightedText";

}  // namespace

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
