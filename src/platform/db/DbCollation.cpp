#include "platform/db/DbCollation.h"

#include <sqlite3.h>

#include <QChar>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

const char* const kDbCollation = "GENERAL";

namespace {

// Classes of the primary order: blanks and punctuation, digits, letters, the rest.
constexpr uint32_t kPunct = 0, kDigit = 1, kLetter = 2, kOther = 3;
constexpr char32_t kTableEnd = 0x250;  // Latin letters with accents end here

uint32_t Weight(uint32_t cls, char32_t base) { return (cls << 21) | uint32_t(base); }

struct Primary {
    uint32_t w[2] = {0, 0};
    int n = 1;  // weights the character gives: 0 (ignored), 1 or 2
};

// Primary weights of the code points below kTableEnd: base letter without accent and
// case; the ligatures expand to two letters.
const std::array<Primary, kTableEnd>& PrimaryTable() {
    static const std::array<Primary, kTableEnd> table = [] {
        std::array<Primary, kTableEnd> t{};
        for (char32_t c = 0; c < kTableEnd; ++c) {
            const QChar ch{char16_t(c)};
            Primary p;
            auto letter = [](char16_t b) { return Weight(kLetter, QChar(b).toCaseFolded().unicode()); };
            if (c == 0xDF) {  // sharp s
                p.w[0] = p.w[1] = letter('s');
                p.n = 2;
            } else if (c == 0xC6 || c == 0xE6) {
                p.w[0] = letter('a'), p.w[1] = letter('e'), p.n = 2;
            } else if (c == 0x152 || c == 0x153) {
                p.w[0] = letter('o'), p.w[1] = letter('e'), p.n = 2;
            } else if (ch.isLetter()) {
                QChar base = ch;
                while (base.decompositionTag() == QChar::Canonical) base = base.decomposition().at(0);
                p.w[0] = letter(base.unicode());
            } else if (ch.isDigit()) {
                p.w[0] = Weight(kDigit, c);
            } else {
                p.w[0] = Weight(kPunct, c);
            }
            t[c] = p;
        }
        return t;
    }();
    return table;
}

// Reads one code point of UTF-8; a stray byte stands for itself.
char32_t NextCodePoint(const unsigned char*& p, const unsigned char* end) {
    const unsigned char b = *p++;
    if (b < 0x80) return b;
    int more = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = b & (0x3F >> more);
    if (more == 0 || end - p < more) return b;
    for (int i = 0; i < more; ++i) {
        if ((p[i] & 0xC0) != 0x80) return b;
        c = (c << 6) | (p[i] & 0x3F);
    }
    p += more;
    return c;
}

char32_t Fold(char32_t c) { return c < 0x10000 ? QChar(char16_t(c)).toCaseFolded().unicode() : c; }

Primary PrimaryOf(char32_t c) {
    if (c < kTableEnd) return PrimaryTable()[c];
    Primary p;
    if (c >= 0x10000) p.w[0] = Weight(kOther, c);
    else if (QChar(char16_t(c)).isMark()) p.n = 0;  // points and accents decide only between otherwise equal texts
    else if (QChar(char16_t(c)).isLetter()) p.w[0] = Weight(kLetter, Fold(c));
    else if (QChar(char16_t(c)).isDigit()) p.w[0] = Weight(kDigit, c);
    else p.w[0] = Weight(kPunct, c);
    return p;
}

// The primary weights of a text, one after the other.
class PrimaryStream {
public:
    PrimaryStream(const char* s, int n) : p_(reinterpret_cast<const unsigned char*>(s)), end_(p_ + n) {}
    bool Next(uint32_t& w) {
        if (pending_) {
            w = held_;
            pending_ = false;
            return true;
        }
        Primary pr;
        do {
            if (p_ >= end_) return false;
            pr = PrimaryOf(NextCodePoint(p_, end_));
        } while (pr.n == 0);
        w = pr.w[0];
        if (pr.n == 2) held_ = pr.w[1], pending_ = true;
        return true;
    }

private:
    const unsigned char* p_;
    const unsigned char* end_;
    uint32_t held_ = 0;
    bool pending_ = false;
};

int CompareSecondary(const char* a, int alen, const char* b, int blen) {
    auto pa = reinterpret_cast<const unsigned char*>(a), ea = pa + alen;
    auto pb = reinterpret_cast<const unsigned char*>(b), eb = pb + blen;
    while (pa < ea && pb < eb) {
        const char32_t x = Fold(NextCodePoint(pa, ea)), y = Fold(NextCodePoint(pb, eb));
        if (x != y) return x < y ? -1 : 1;
    }
    return (pa < ea) - (pb < eb);
}

int Compare(void*, int alen, const void* a, int blen, const void* b) {
    return DbCollationCompare(static_cast<const char*>(a), alen, static_cast<const char*>(b), blen);
}

}  // namespace

int DbCollationCompare(const char* a, int alen, const char* b, int blen) {
    PrimaryStream sa(a, alen), sb(b, blen);
    for (;;) {
        uint32_t x = 0, y = 0;
        const bool hx = sa.Next(x), hy = sb.Next(y);
        if (!hx || !hy) {
            if (hx != hy) return hx ? 1 : -1;
            break;
        }
        if (x != y) return x < y ? -1 : 1;
    }
    return CompareSecondary(a, alen, b, blen);
}

int DbCollationCompare(const QString& a, const QString& b) {
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    return DbCollationCompare(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

void DbRegisterCollation(sqlite3* db) {
    sqlite3_create_collation_v2(db, kDbCollation, SQLITE_UTF8, nullptr, Compare, nullptr);
}

namespace {

// Three bytes, the highest first, of a weight or a folded character raised by one,
// so that every one of them sorts after the three zero bytes that end a part.
void AppendWeight(QByteArray& out, uint32_t w) {
    ++w;
    out += char((w >> 16) & 0xFF);
    out += char((w >> 8) & 0xFF);
    out += char(w & 0xFF);
}

}  // namespace

QByteArray DbCollationSortKey(const QString& text, bool primaryOnly) {
    const QList<uint> points = text.toUcs4();
    QByteArray out;
    out.reserve(points.size() * 6 + 3);
    for (const uint c : points) {
        const Primary p = PrimaryOf(char32_t(c));
        for (int i = 0; i < p.n; ++i) AppendWeight(out, p.w[i]);
    }
    if (primaryOnly) return out;
    out += QByteArray(3, '\0');
    for (const uint c : points) AppendWeight(out, uint32_t(Fold(char32_t(c))));
    return out;
}
