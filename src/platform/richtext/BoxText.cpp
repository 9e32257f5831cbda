#include "platform/richtext/BoxText.h"

#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/richtext/RtfDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace boxtext {

namespace {

BackwardsTest gBackwardsTest = nullptr;

bool StoredMirrored(const QTextCharFormat& f) { return f.boolProperty(kPropMirrored); }

}  // namespace

QString FontNameOf(const QTextCharFormat& f) {
    if (f.hasProperty(kPropFontName)) return f.stringProperty(kPropFontName);
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

ResolvedFace FaceOf(const QTextCharFormat& f) { return RunFace(FontNameOf(f), f.intProperty(kPropCharset)); }

int32_t ColourOf(const QTextCharFormat& f) {
    if (!f.hasProperty(QTextFormat::ForegroundBrush) || f.foreground().style() == Qt::NoBrush) return -1;
    const QColor c = f.foreground().color();
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

BackwardsTest SetBackwardsTest(BackwardsTest test) { return std::exchange(gBackwardsTest, test); }

bool WantsMirrored(const QTextCharFormat& f) {
    if (gBackwardsTest == nullptr) return false;
    const ResolvedFace face = FaceOf(f);
    if (face.kind != FaceKind::Ordinary && face.kind != FaceKind::CodePageFont) return false;
    if (face.codePage != 1255 && face.codePage != 1256) return false;
    const int32_t colour = ColourOf(f);
    return colour >= 0 && gBackwardsTest(colour);
}

bool BackwardsRun(const QTextCharFormat& f) {
    if (gBackwardsTest == nullptr) return false;
    const int32_t colour = ColourOf(f);
    return colour >= 0 && gBackwardsTest(colour);
}

FontSpec FontOfRun(const QTextCharFormat& f) {
    FontSpec font;
    font.Name = FontNameOf(f);
    font.Charset = f.intProperty(kPropCharset);
    font.Backwards = BackwardsRun(f);
    return font;
}

bool HeldInDrawnOrder(const QTextCharFormat& f) { return !StoredMirrored(f) && BackwardsRun(f); }

bool AnyMirrored(const QTextDocument* doc) {
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (StoredMirrored(it.fragment().charFormat())) return true;
    return false;
}

std::vector<BoxBlock> ReadBlocks(const QTextDocument* doc) {
    std::vector<BoxBlock> blocks;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        BoxBlock block;
        block.blockFormat = b.blockFormat();
        block.blockCharFormat = b.charFormat();
        block.docStart = b.position();
        std::vector<BoxChar> shown;  // in document order
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            const ResolvedFace face = FaceOf(f);
            const QString text = fr.text();
            for (qsizetype i = 0; i < text.size(); ++i) {
                const int code = DisplayCharToCode(face, text[i]);
                shown.push_back({f, Chr(code < 0 ? 63 : code), fr.position() + int(i)});
            }
        }
        // Every stretch held mirrored goes back into code order.
        for (size_t i = 0; i < shown.size();) {
            size_t j = i;
            const bool mirrored = StoredMirrored(shown[i].format);
            while (j < shown.size() && StoredMirrored(shown[j].format) == mirrored) ++j;
            if (mirrored)
                for (size_t k = j; k > i; --k) block.chars.push_back(shown[k - 1]);
            else
                for (size_t k = i; k < j; ++k) block.chars.push_back(shown[k]);
            i = j;
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

void WriteBlocks(QTextDocument* doc, const std::vector<BoxBlock>& blocks) {
    doc->clear();
    QTextCursor c(doc);
    c.beginEditBlock();
    for (size_t b = 0; b < blocks.size(); ++b) {
        const BoxBlock& block = blocks[b];
        if (b > 0) {
            c.insertBlock(block.blockFormat, block.blockCharFormat);
        } else {
            c.setBlockFormat(block.blockFormat);
            c.setBlockCharFormat(block.blockCharFormat);
        }
        // The characters as the document holds them: mirrored stretches reversed.
        std::vector<std::pair<QTextCharFormat, QChar>> shown;
        const auto& chars = block.chars;
        for (size_t i = 0; i < chars.size();) {
            const bool mirrored = WantsMirrored(chars[i].format);
            size_t j = i;
            while (j < chars.size() && WantsMirrored(chars[j].format) == mirrored) ++j;
            for (size_t n = 0; n < j - i; ++n) {
                const BoxChar& ch = chars[mirrored ? j - 1 - n : i + n];
                QTextCharFormat f = ch.format;
                if (mirrored) f.setProperty(kPropMirrored, true);
                else f.clearProperty(kPropMirrored);
                shown.emplace_back(f, CodeToDisplayChar(FaceOf(f), ch.code));
            }
            i = j;
        }
        for (size_t i = 0; i < shown.size();) {
            size_t j = i;
            QString text;
            while (j < shown.size() && shown[j].first == shown[i].first) text += shown[j++].second;
            c.insertText(text, shown[i].first);
            i = j;
        }
    }
    c.endEditBlock();
}

int DocCaret(const std::vector<BoxBlock>& blocks, CodePos p) {
    if (blocks.empty()) return 0;
    const BoxBlock& b = blocks[size_t(std::clamp(p.block, 0, int(blocks.size()) - 1))];
    const int n = int(b.chars.size());
    if (n == 0) return b.docStart;
    const int index = std::clamp(p.index, 0, n);
    // The caret left of a code stands right of it when the code is held mirrored.
    if (index < n) {
        const BoxChar& c = b.chars[size_t(index)];
        return StoredMirrored(c.format) ? c.docPos + 1 : c.docPos;
    }
    const BoxChar& last = b.chars.back();
    return StoredMirrored(last.format) ? last.docPos : last.docPos + 1;
}

CodePos CodeCaret(const std::vector<BoxBlock>& blocks, int docPos) {
    for (size_t bi = 0; bi < blocks.size(); ++bi) {
        const BoxBlock& b = blocks[bi];
        const int n = int(b.chars.size());
        if (docPos > b.docStart + n && bi + 1 < blocks.size()) continue;
        const int d = std::clamp(docPos - b.docStart, 0, n);
        if (n == 0) return {int(bi), 0};
        std::vector<int> codeOfDoc(size_t(n), 0);
        for (int k = 0; k < n; ++k) codeOfDoc[size_t(b.chars[size_t(k)].docPos - b.docStart)] = k;
        if (d < n) {
            const int k = codeOfDoc[size_t(d)];
            return {int(bi), StoredMirrored(b.chars[size_t(k)].format) ? k + 1 : k};
        }
        const int k = codeOfDoc[size_t(n - 1)];
        return {int(bi), StoredMirrored(b.chars[size_t(k)].format) ? k : k + 1};
    }
    return {};
}

CodePos FromBoxPos(const std::vector<BoxBlock>& blocks, int32_t boxPos) {
    int32_t start = 0;
    for (size_t b = 0; b < blocks.size(); ++b) {
        const int len = int(blocks[b].chars.size());
        if (boxPos <= start + len + 1 || b + 1 == blocks.size())
            return {int(b), int(std::clamp<int32_t>(boxPos - start, 0, len))};
        start += len + 2;
    }
    return {};
}

int32_t ToBoxPos(const std::vector<BoxBlock>& blocks, CodePos p) {
    int32_t pos = 0;
    for (int b = 0; b < p.block && size_t(b) < blocks.size(); ++b) pos += int32_t(blocks[size_t(b)].chars.size()) + 2;
    return pos + p.index;
}

}  // namespace boxtext
