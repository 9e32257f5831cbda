#include "lesson/EntryLines.h"

namespace {

const char16_t* Chars(QStringView text) { return text.utf16(); }
const char* Chars(std::string_view text) { return text.data(); }

// One walk over the text from its <ent> on, visiting each "<": a line tag ("<lin",
// then ">" for a word line, ".f>" for a form line, anything else a comment line)
// starts a line, a whole "<gap>" marks the line it stands in, and the first "<phr>"
// after <ent> starts the sentence part. A tag counts only when it stands wholly
// inside the text; one that starts in a part belongs to it.
template <class View>
void Read(View text, TextLines& out, ContentFlags& k) {
    out.hasEntry = false;
    out.voc.clear();
    out.sent.clear();
    const auto* d = Chars(text);
    const auto size = qsizetype(text.size());
    auto at = [&](qsizetype p, std::string_view tag) {
        if (p + qsizetype(tag.size()) > size) return false;
        for (size_t i = 1; i < tag.size(); ++i)
            if (d[p + qsizetype(i)] != char16_t(tag[i])) return false;
        return true;
    };
    qsizetype p = 0;
    while (p < size && !(d[p] == u'<' && at(p, "<ent>"))) ++p;
    if (p >= size) return;
    out.hasEntry = true;
    std::vector<TextLine>* lines = &out.voc;
    bool sentences = false;
    bool inLine = false;  // the last line tag began a learnable line
    for (; p < size; ++p) {
        if (d[p] != u'<') continue;
        if (at(p, "<lin")) {
            const bool word = p + 4 < size && d[p + 4] == u'>';
            const bool form = !word && at(p, "<lin.f>");
            inLine = word || form;
            if (inLine) lines->push_back({form, false});
            if (word) (sentences ? k.HasSentLines : k.HasVocLines) = true;
            if (form) (sentences ? k.HasSentForms : k.HasVocForms) = true;
        } else if (at(p, "<gap>")) {
            if (inLine) lines->back().gap = true;
            (sentences ? k.HasSentGaps : k.HasVocGaps) = true;
        } else if (!sentences && at(p, "<phr>")) {
            sentences = true;
            lines = &out.sent;
            inLine = false;
        }
    }
}

}  // namespace

void ReadTextLines(QStringView text, TextLines& lines, ContentFlags& flags) { Read(text, lines, flags); }
void ReadTextLines(std::string_view utf8, TextLines& lines, ContentFlags& flags) { Read(utf8, lines, flags); }
