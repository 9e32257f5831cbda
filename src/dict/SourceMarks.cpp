#include "dict/SourceMarks.h"

#include "platform/richtext/BoxText.h"
#include "platform/richtext/RichTextBox.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

SourceMarks::SourceMarks(RichTextBox& box) : box_(box) {
    const QTextDocument* doc = box.document();
    QSet<int> seenFormats;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        // A paragraph break is one document position but two box positions.
        blockBoxStart_.push_back(b.position() + b.blockNumber());
        blockDocStart_.push_back(b.position());
        blockLength_.push_back(b.length() - 1);
        for (auto it = b.begin(); direct_ && !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const int16_t charset = int16_t(f.intProperty(boxtext::kPropCharset));
            if (charsetRuns_.empty() || charsetRuns_.back().second != charset)
                charsetRuns_.emplace_back(it.fragment().position(), charset);
            if (f.boolProperty(boxtext::kPropMirrored)) {
                direct_ = false;
            } else if (!hasRtl_ && !seenFormats.contains(it.fragment().charFormatIndex())) {
                // Words coloured before split the text into many runs of few formats.
                seenFormats.insert(it.fragment().charFormatIndex());
                const int page = boxtext::FaceOf(f).codePage;
                if (page == 1255 || page == 1256) {
                    hasRtl_ = true;
                    rtlFormat_ = f;
                }
            }
        }
    }
}

bool SourceMarks::ColourMirrors(int32_t colour) {
    if (!hasRtl_) return false;
    for (const auto& [c, mirrors] : colourMirrors_)
        if (c == colour) return mirrors;
    QTextCharFormat f = rtlFormat_;
    f.setForeground(QColor(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255));
    const bool mirrors = boxtext::WantsMirrored(f);
    colourMirrors_.emplace_back(colour, mirrors);
    return mirrors;
}

int SourceMarks::DocPos(int32_t boxPos) const {
    if (blockBoxStart_.empty() || boxPos <= 0) return 0;
    const auto at = std::upper_bound(blockBoxStart_.begin(), blockBoxStart_.end(), boxPos);
    const size_t b = size_t(std::max<ptrdiff_t>(0, at - blockBoxStart_.begin() - 1));
    return blockDocStart_[b] + std::min(blockLength_[b], int(boxPos - blockBoxStart_[b]));
}

int16_t SourceMarks::CharsetOf(int32_t start, int32_t length) const {
    const int a = DocPos(start), b = DocPos(start + std::max(1, length));
    if (direct_) {
        auto run = std::upper_bound(charsetRuns_.begin(), charsetRuns_.end(), a,
                                    [](int pos, const std::pair<int, int16_t>& r) { return pos < r.first; });
        const int16_t first = run == charsetRuns_.begin() ? 0 : std::prev(run)->second;
        for (; run != charsetRuns_.end() && run->first < b; ++run)
            if (run->second != first) return 0;
        return first;
    }
    const QTextBlock block = box_.document()->findBlock(a);
    int16_t found = -1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.position() + f.length() <= a || f.position() >= b) continue;
        const int16_t charset = int16_t(f.charFormat().intProperty(boxtext::kPropCharset));
        if (found >= 0 && found != charset) return 0;
        found = charset;
    }
    return std::max<int16_t>(found, 0);
}

void SourceMarks::Select(int32_t start, int32_t length) {
    passPending_ = false;
    if (!direct_) {
        box_.setSelStart(start);
        box_.setSelLength(length);
        return;
    }
    QTextCursor c(box_.document());
    c.setPosition(DocPos(start));
    c.setPosition(DocPos(start + std::max(0, length)), QTextCursor::KeepAnchor);
    box_.setTextCursor(c);
}

void SourceMarks::Pass(int32_t start, int32_t length) {
    if (!direct_) {
        Select(start, length);
        return;
    }
    passPending_ = true;
    passStart_ = start;
    passLength_ = length;
}

void SourceMarks::Colour(int32_t start, int32_t length, int32_t colour) {
    if (direct_ && ColourMirrors(colour)) {
        // The colour makes Hebrew or Arabic letters a Backwards run, which the box
        // holds in another order: from here on the box marks the words itself.
        Flush();
        direct_ = false;
    }
    if (direct_) {
        pending_.push_back({start, length, colour});
        return;
    }
    Select(start, length);
    box_.setSelColor(colour);
}

void SourceMarks::Flush() {
    if (passPending_) Select(passStart_, passLength_);
    if (pending_.empty()) return;
    QTextDocument* doc = box_.document();
    QTextCursor c(doc);
    c.beginEditBlock();
    // Each colour change lets go of the old layout of its paragraph, which costs
    // the paragraph's line count when the layout is still there: the paragraphs
    // coloured let go of it once, here, and are laid out again at the end of the
    // edit, as they would be anyway.
    int32_t from = pending_.front().start, to = from;
    for (const Pending& p : pending_) {
        from = std::min(from, p.start);
        to = std::max(to, p.start + std::max(0, p.length));
    }
    const QTextBlock lastBlock = doc->findBlock(DocPos(to));
    for (QTextBlock b = doc->findBlock(DocPos(from)); b.isValid(); b = b.next()) {
        b.clearLayout();
        if (b == lastBlock) break;
    }
    for (const Pending& p : pending_) {
        c.setPosition(DocPos(p.start));
        c.setPosition(DocPos(p.start + std::max(0, p.length)), QTextCursor::KeepAnchor);
        // As the box sets a colour.
        QTextCharFormat f;
        f.setForeground(QColor(p.colour & 255, (p.colour >> 8) & 255, (p.colour >> 16) & 255));
        c.mergeCharFormat(f);
    }
    c.endEditBlock();
    pending_.clear();
}
