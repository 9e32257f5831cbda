#include "platform/richtext/BoxClipboard.h"

#include "platform/Win1252.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/BoxText.h"
#include "platform/richtext/RichTextBox.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace {

const char* const kRtfTypes[] = {"text/rtf", "application/rtf"};

// A stretch of codes in one font, as the box holds them.
struct CodeRun {
    FontSpec font;
    QString codes;
};

FontSpec RunFont(const QTextCharFormat& f) {
    FontSpec font;
    font.Name = boxtext::FontNameOf(f);
    font.Charset = f.intProperty(boxtext::kPropCharset);
    font.Backwards = boxtext::BackwardsRun(f);
    return font;
}

bool SameFont(const FontSpec& a, const FontSpec& b) {
    return a.Name == b.Name && a.Charset == b.Charset && a.Backwards == b.Backwards;
}

// The Unicode of one paragraph's runs: each run through the font's table; runs of
// a Backwards style stand in drawn order, so a row of them is read from its end.
QString ParagraphUnicode(std::vector<CodeRun>& runs) {
    for (size_t i = 0; i < runs.size();) {
        size_t j = i;
        while (j < runs.size() && runs[j].font.Backwards) ++j;
        std::reverse(runs.begin() + qsizetype(i), runs.begin() + qsizetype(j));
        i = j == i ? i + 1 : j;
    }
    QString out;
    for (const CodeRun& r : runs) out += UnicodeForCodes(r.font, r.codes, CodeOrder::Drawn);
    return out;
}

}  // namespace

QString ProgramRtfMime() { return QStringLiteral("application/x-glossamarunder-rtf"); }

QString ClipboardRtf(const QMimeData* data) {
    if (data == nullptr) return {};
    if (data->hasFormat(ProgramRtfMime())) return DecodeCp1252(data->data(ProgramRtfMime()));
    for (const char* type : kRtfTypes)
        if (data->hasFormat(QLatin1String(type))) return DecodeCp1252(data->data(QLatin1String(type)));
    return {};
}

bool HasClipboardRtf(const QMimeData* data) {
    if (data == nullptr) return false;
    if (data->hasFormat(ProgramRtfMime())) return true;
    for (const char* type : kRtfTypes)
        if (data->hasFormat(QLatin1String(type))) return true;
    return false;
}

QString SelectionUnicode(const QTextEdit* box) {
    const QTextCursor c = box->textCursor();
    const int from = c.selectionStart(), to = c.selectionEnd();
    QStringList paragraphs;
    for (const boxtext::BoxBlock& b : boxtext::ReadBlocks(box->document())) {
        const int end = b.docStart + int(b.chars.size());
        if (end < from || b.docStart >= to) continue;
        std::vector<CodeRun> runs;
        for (const boxtext::BoxChar& ch : b.chars) {
            if (ch.docPos < from || ch.docPos >= to) continue;
            const FontSpec font = RunFont(ch.format);
            if (runs.empty() || !SameFont(runs.back().font, font)) runs.push_back({font, QString()});
            runs.back().codes += ch.code;
        }
        paragraphs << ParagraphUnicode(runs);
    }
    return paragraphs.join(QLatin1Char('\n'));
}

QMimeData* SelectionMime(const RichTextBox& box) {
    auto* m = new QMimeData;
    m->setData(ProgramRtfMime(), EncodeCp1252(box.SelRTF()));
    m->setText(SelectionUnicode(&box));
    return m;
}
