#include "vocdb/EntryMarkup.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "render/styles/StyleSource.h"
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const QLatin1String kCrLf("\r\n");

}  // namespace

namespace {

// The tags that begin at s[0] ("<"), of the n characters there.
uint16_t TagsAt(const char16_t* s, qsizetype n) {
    auto is = [&](QLatin1String tag) {
        if (n < tag.size()) return false;
        for (qsizetype k = 1; k < tag.size(); ++k)
            if (s[k] != uchar(tag.data()[k])) return false;
        return true;
    };
    if (n < 4) return 0;
    switch (s[1]) {
        case u'e': return is(MarkupTag::Ent) ? MarkupIndex::Ent : 0;
        case u'p': return is(MarkupTag::Phr) ? MarkupIndex::Phr : 0;
        case u'l': return is(MarkupTag::LinStart) ? MarkupIndex::LinStart : 0;
        case u'g': return is(MarkupTag::Gap) ? MarkupIndex::Gap : 0;
        case u'a': return is(MarkupTag::Add) ? MarkupIndex::Add : 0;
        case u'm': return is(MarkupTag::Med) ? MarkupIndex::Med : 0;
        case u'/':
            switch (s[2]) {
                case u'l': return is(MarkupTag::LinEnd) ? MarkupIndex::LinEnd : 0;
                case u'g': return is(MarkupTag::GapEnd) ? MarkupIndex::GapEnd : 0;
                case u'a': return is(MarkupTag::AddEnd) ? MarkupIndex::AddEnd : 0;
                case u'm': return is(MarkupTag::MedEnd) ? MarkupIndex::MedEnd : 0;
                default: return 0;
            }
        default: return 0;
    }
}

}  // namespace

void MarkupIndex::Build(QStringView text) {
    text_ = text;
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    // The tables only grow, so that indexing text after text allocates nothing; the
    // room taken by an unusually long text is given back at the next usual one.
    constexpr size_t kUsual = 1 << 16;
    if (lt_.size() > kUsual && size_t(n) <= kUsual) {
        lt_ = {};
        kinds_ = {};
    }
    if (lt_.size() < size_t(n)) {
        lt_.resize(size_t(n));
        kinds_.resize(size_t(n));
    }
    qsizetype* out = lt_.data();
    qsizetype count = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Eight characters at a time; a match sets two bits of the mask.
    const __m128i lt = _mm_set1_epi16(short('<'));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(v, lt)));
        while (mask != 0) {
            const int bit = __builtin_ctz(mask);
            out[count++] = i + bit / 2;
            mask &= ~(3u << bit);
        }
    }
#endif
    for (; i < n; ++i)
        if (s[i] == u'<') out[count++] = i;
    count_ = count;
    for (qsizetype k = 0; k < count; ++k) kinds_[size_t(k)] = TagsAt(s + out[k], n - out[k]);
}

qsizetype MarkupIndex::Find(Kind k, qsizetype from, qsizetype end) const {
    if (end < 0 || end > text_.size()) end = text_.size();
    const qsizetype len = Length(k);
    const qsizetype* first = lt_.data();
    const qsizetype* last = first + count_;
    const qsizetype* p = std::lower_bound(first, last, std::max<qsizetype>(from, 0));
    for (; p != last && *p + len <= end; ++p)
        if (kinds_[size_t(p - first)] & k) return *p;
    return -1;
}

size_t MarkupIndex::FirstAt(qsizetype pos) const {
    return size_t(std::lower_bound(lt_.data(), lt_.data() + count_, pos) - lt_.data());
}

qsizetype MarkupIndex::FindLast(Kind k, qsizetype from, qsizetype end) const {
    if (end < 0 || end > text_.size()) end = text_.size();
    const qsizetype lastStart = end - Length(k);
    if (lastStart < from) return -1;
    size_t i = size_t(std::upper_bound(lt_.data(), lt_.data() + count_, lastStart) - lt_.data());
    while (i > 0) {
        --i;
        if (lt_[i] < from) break;
        if (kinds_[i] & k) return lt_[i];
    }
    return -1;
}

QString GetColStyleTag(int32_t col) { return GetColStyleTag(col, CurrentStyles()); }

QString GetColStyleTag(int32_t col, const StyleSource& styles) {
    // Only the three columns have style options; any other number has no style.
    const OptTable* fileOpts = styles.FileOptions();
    if (col < 0 || col > 2 || !fileOpts) return QString();
    const int32_t s = fileOpts->Int(Opt_MainSty0 + col);
    const int32_t n = fileOpts->Int(Opt_CharSet0 + col);
    const bool ownStyle = 1 < s && s <= styles.StyleCount();
    if (!ownStyle && n == 0) return QString();
    QString tag = MarkupTag::StyOpen + (ownStyle ? styles.Shortcut(s) : QStringLiteral("0"));
    if (n != 0) tag += QLatin1Char('-') + QString::number(n);
    return tag + QLatin1Char('>');
}

QString MakeEmptyVocText(int32_t col) {
    QString t = GetColStyleTag(col);
    if (t.isEmpty()) t = MarkupTag::StyBase;
    const QString m = kCrLf + MarkupTag::Ent + kCrLf + QLatin1Char(' ') + MarkupTag::Wrd + kCrLf + QLatin1String("  ") +
                      MarkupTag::Lin + t + QLatin1Char(' ') + MarkupTag::LinEnd + kCrLf + QLatin1Char(' ') +
                      MarkupTag::WrdEnd + kCrLf + MarkupTag::EntEnd;
    return MakeKeyText(m, col) + m;
}
