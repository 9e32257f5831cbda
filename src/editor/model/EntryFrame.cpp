#include "editor/model/EntryFrame.h"

#include "vocdb/EntryMarkup.h"
#include "vocdb/ResultParts.h"

#include <QStringView>
#include <algorithm>

namespace {

const QLatin1String kLineBreak("\r\n  ");
const QLatin1String kBlockBreak("\r\n ");

// The text without the blanks and line breaks the writer lays a part out with.
QString WithoutLayout(QStringView text) {
    QString out;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n')) out += c;
    return out;
}

// A piece of text put at a place of the stored text, or put in place of a stretch.
struct Edit {
    qsizetype From = 0;
    qsizetype To = 0;
    QString Text;
};

// The stored text with the edits made, in the order of their places (edits at one
// place in the order given). A piece whose place lies inside a stretch replaced
// goes behind that stretch: nothing is lost.
QString ApplyEdits(const QString& stored, std::vector<Edit> edits) {
    // At one place a piece put in goes before a stretch replaced from there.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.From < b.From || (a.From == b.From && a.To == a.From && b.To != b.From);
    });
    QString out;
    qsizetype done = 0;
    for (const Edit& e : edits) {
        const qsizetype from = std::max(e.From, done);
        out += QStringView(stored).mid(done, from - done);
        out += e.Text;
        done = std::max(from, e.To);
    }
    out += QStringView(stored).mid(done);
    return out;
}

// The kind a stored line tag gives, read as the parser reads it.
int32_t KindOfTag(QStringView tag) {
    return tag == MarkupTag::Lin ? 0 : tag == MarkupTag::LinF ? 3 : 1;
}

}  // namespace

QLatin1String LineTag(int32_t kind) {
    return kind == 1 ? MarkupTag::LinC : kind == 3 ? MarkupTag::LinF : MarkupTag::Lin;
}

PartFrame ReadPartFrame(const QString& stored, const std::vector<StoredLine>& lines) {
    PartFrame frame;
    const qsizetype ent = stored.indexOf(MarkupTag::Ent);
    if (ent < 0) return frame;
    const auto n = qsizetype(lines.size());
    const auto words = qsizetype(std::count_if(lines.begin(), lines.end(), [](const StoredLine& l) { return !l.Phrase; }));
    // What the writer puts between the lines, read without its layout.
    const auto expected = [&](qsizetype k) {
        QString e;
        if (k == 0) e += MarkupTag::Ent;
        if (k == 0 && n > 0) e += words > 0 ? MarkupTag::Wrd : MarkupTag::Phr;
        if (k > 0 && k == words && k < n) e += MarkupTag::WrdEnd + MarkupTag::Phr;
        if (k == n && n > 0) e += words == n ? MarkupTag::WrdEnd : MarkupTag::PhrEnd;
        if (k == n) e += MarkupTag::EntEnd;
        return e;
    };
    bool own = std::all_of(lines.begin(), lines.end(), [&](const StoredLine& l) {
        const QStringView tag = QStringView(stored).mid(l.TagStart, l.ContentStart - l.TagStart);
        return tag == LineTag(KindOfTag(tag));
    });
    qsizetype from = ent;
    for (qsizetype k = 0; k <= n && own; ++k) {
        const qsizetype to = k < n ? lines[size_t(k)].TagStart : stored.size();
        own = to >= from && WithoutLayout(QStringView(stored).mid(from, to - from)) == expected(k);
        if (k < n) from = lines[size_t(k)].ContentEnd + MarkupTag::LinEnd.size();
    }
    if (own) return frame;
    frame.Markup = stored.mid(ent);
    frame.Lines.assign(size_t(n) + 1, {-1, -1});
    for (qsizetype k = 0; k < n; ++k)
        frame.Lines[size_t(k) + 1] = {lines[size_t(k)].TagStart - ent,
                                      lines[size_t(k)].ContentEnd + MarkupTag::LinEnd.size() - ent};
    return frame;
}

bool FrameHoldsText(const PartFrame& frame) {
    if (!frame.Kept()) return false;
    const QString& m = frame.Markup;
    QString outside;
    qsizetype from = 0;
    for (size_t r = 1; r < frame.Lines.size(); ++r) {
        if (frame.Lines[r].first < from) continue;
        outside += WithoutLayout(QStringView(m).mid(from, frame.Lines[r].first - from));
        from = frame.Lines[r].second;
    }
    outside += WithoutLayout(QStringView(m).mid(from));
    const qsizetype phr = outside.indexOf(MarkupTag::Phr);
    if (phr >= 0 && outside.indexOf(MarkupTag::Wrd, phr) >= 0) return true;
    for (const QLatin1String tag : {MarkupTag::Ent, MarkupTag::EntEnd, MarkupTag::Wrd, MarkupTag::WrdEnd,
                                    MarkupTag::Phr, MarkupTag::PhrEnd})
        outside.remove(tag);
    return !outside.isEmpty();
}

QString WriteFramedLines(const PartFrame& frame, const std::vector<WrittenLine>& lines) {
    const QString& m = frame.Markup;
    std::vector<Edit> edits;
    // Per word (0) and phrase (1) part: the end of the last stored line passed, and
    // the new lines met before any stored line of that part.
    qsizetype lastEnd[2] = {-1, -1};
    QString waiting[2];
    // A stored line no model line stands for any more was removed.
    std::vector<bool> removed(frame.Lines.size(), true);
    for (const WrittenLine& l : lines) {
        const int part = l.Phrase ? 1 : 0;
        if (l.ReadNo > 0 && size_t(l.ReadNo) < frame.Lines.size() && frame.Lines[size_t(l.ReadNo)].first >= 0) {
            removed[size_t(l.ReadNo)] = false;
            const auto [start, end] = frame.Lines[size_t(l.ReadNo)];
            if (!waiting[part].isEmpty()) edits.push_back({start, start, std::exchange(waiting[part], QString())});
            // The stored tag stays while it gives the line's kind.
            const qsizetype tagEnd = m.indexOf(QLatin1Char('>'), start) + 1;
            const QStringView tag = QStringView(m).mid(start, tagEnd - start);
            const QString text = l.Text.isEmpty() ? QString()
                                 : KindOfTag(tag) == l.Kind ? tag.toString() + l.Text
                                                            : LineTag(l.Kind) + l.Text;
            edits.push_back({start, end, text});
            lastEnd[part] = end;
        } else if (!l.Text.isEmpty()) {
            const QString text = kLineBreak + LineTag(l.Kind) + l.Text;
            if (lastEnd[part] >= 0) edits.push_back({lastEnd[part], lastEnd[part], text});
            else waiting[part] += text;
        }
    }
    for (size_t r = 1; r < frame.Lines.size(); ++r)
        if (removed[r] && frame.Lines[r].first >= 0) edits.push_back({frame.Lines[r].first, frame.Lines[r].second, QString()});
    // New lines of a part that has no stored line: into the stored part's block,
    // or into a block of their own.
    qsizetype linesEnd = m.indexOf(QLatin1Char('>'));  // the end of "<ent>"
    for (const auto& [start, end] : frame.Lines) linesEnd = std::max(linesEnd, end);
    const qsizetype entEnd = m.indexOf(MarkupTag::EntEnd, linesEnd);
    const qsizetype tail = entEnd < 0 ? m.size() : entEnd;
    const qsizetype phr = m.indexOf(MarkupTag::Phr);
    const qsizetype wrd = m.indexOf(MarkupTag::Wrd);
    if (!waiting[0].isEmpty()) {
        if (wrd >= 0 && (phr < 0 || wrd < phr))
            edits.push_back({wrd + MarkupTag::Wrd.size(), wrd + MarkupTag::Wrd.size(), waiting[0]});
        else
            edits.push_back({phr >= 0 ? phr : tail, phr >= 0 ? phr : tail,
                             kBlockBreak + MarkupTag::Wrd + waiting[0] + kBlockBreak + MarkupTag::WrdEnd});
    }
    if (!waiting[1].isEmpty()) {
        if (phr >= 0) edits.push_back({phr + MarkupTag::Phr.size(), phr + MarkupTag::Phr.size(), waiting[1]});
        else edits.push_back({tail, tail, kBlockBreak + MarkupTag::Phr + waiting[1] + kBlockBreak + MarkupTag::PhrEnd});
    }
    return ApplyEdits(m, std::move(edits));
}

bool HoldsTextOutsideResults(const QString& addText) {
    qsizetype from = 0;
    for (const ResultSpan& r : FindResultParts(addText)) {
        if (!WithoutLayout(QStringView(addText).mid(from, r.Start - from)).isEmpty()) return true;
        from = r.End;
    }
    return !WithoutLayout(QStringView(addText).mid(from)).isEmpty();
}

QString WriteFramedResults(const QString& stored, const std::vector<std::vector<QString>>& pages) {
    std::vector<Edit> edits;
    std::vector<size_t> used(pages.size(), 0);
    std::vector<qsizetype> lastEnd(pages.size(), -1);
    qsizetype firstStart = -1;
    for (const ResultSpan& r : FindResultParts(stored)) {
        if (firstStart < 0) firstStart = r.Start;
        const auto k = size_t(r.Kind);
        if (k >= pages.size()) continue;
        edits.push_back({r.Start, r.End, used[k] < pages[k].size() ? pages[k][used[k]] : QString()});
        ++used[k];
        lastEnd[k] = r.End;
    }
    // Pages beyond the stored parts: behind the last part of their kind or of a kind
    // before it, else in front of the first part, else at the end.
    for (size_t k = 0; k < pages.size(); ++k) {
        qsizetype at = -1;
        for (size_t j = 0; j <= k && at < 0; ++j) at = lastEnd[k - j];
        if (at < 0) at = firstStart >= 0 ? firstStart : stored.size();
        for (size_t n = used[k]; n < pages[k].size(); ++n) edits.push_back({at, at, pages[k][n]});
    }
    return ApplyEdits(stored, std::move(edits));
}
