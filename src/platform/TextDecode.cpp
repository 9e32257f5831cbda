#include "platform/TextDecode.h"

#include "platform/Win1252.h"

#include <QStringDecoder>

bool IsWellFormedUtf8(const QByteArray& bytes) { return IsWellFormedUtf8(bytes.constData(), bytes.size()); }

bool IsWellFormedUtf8(const char* data, qsizetype n) {
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int extra = 0;
        uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= n) return false;  // cut off at the end
        for (int k = 1; k <= extra; ++k) {
            const unsigned char t = p[i + k];
            if ((t & 0xC0) != 0x80) return false;
            code = (code << 6) | (t & 0x3F);
        }
        // Overlong forms, surrogates and codes past the last plane are no UTF-8.
        if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

namespace {

// Calls each(from, to, kind) for every line: its bytes with the line end, and kind 0
// for ASCII, 1 for well-formed UTF-8, 2 for neither. Lines end in CR LF, LF or CR.
template <typename Each>
void ForEachLine(const char* p, qsizetype n, Each each) {
    qsizetype start = 0;
    bool high = false;
    auto close = [&](qsizetype textEnd, qsizetype end) {
        int kind = 0;
        if (high) kind = IsWellFormedUtf8(p + start, textEnd - start) ? 1 : 2;
        each(start, end, kind);
        start = end;
        high = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char c = p[i];
        if (c == '\n') {
            close(i, i + 1);
        } else if (c == '\r') {
            const qsizetype end = i + 1 < n && p[i + 1] == '\n' ? i + 2 : i + 1;
            close(i, end);
            i = end - 1;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            high = true;
        }
    }
    if (start < n) close(n, n);
}

// UTF-16 saved without a byte-order mark: the zero bytes of its ASCII characters
// (blanks, tabs, line ends, digits) stand on one side of the byte pairs, the high
// byte, and even a Hebrew or Greek list has them in every few pairs. Other text has
// no zero bytes at all, other data has them on both sides or seldom. 1 for
// little-endian, 2 for big-endian, else 0.
int Utf16ByZeros(const QByteArray& bytes) {
    constexpr qsizetype kOneSided = 16;      // zeros of the high side per zero of the other, at least
    constexpr qsizetype kPairsPerZero = 16;  // pairs per zero of the high side, at most
    qsizetype even = 0, odd = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0') ++(i % 2 == 0 ? even : odd);
    const qsizetype pairs = bytes.size() / 2;
    const auto highSide = [&](qsizetype high, qsizetype low) {
        return high > 0 && high >= kOneSided * low && high * kPairsPerZero >= pairs;
    };
    if (highSide(odd, even)) return 1;
    if (highSide(even, odd)) return 2;
    return 0;
}

}  // namespace

DecodedText DecodeTextLines(const QByteArray& bytes) {
    static const QByteArray kBom("\xEF\xBB\xBF");
    DecodedText out;
    const bool little = bytes.startsWith("\xFF\xFE"), big = bytes.startsWith("\xFE\xFF");
    const int unmarked = little || big ? 0 : Utf16ByZeros(bytes);
    if (little || big || unmarked != 0) {
        // A broken pair or a last odd byte shows as the replacement character, which
        // the import names by its line.
        QStringDecoder decoder(little || unmarked == 1 ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        out.text = decoder.decode(QByteArrayView(bytes).sliced(unmarked != 0 ? 0 : 2));
        // The decoder keeps a last odd byte for a next call that never comes.
        if (bytes.size() % 2 != 0) out.text += QChar(QChar::ReplacementCharacter);
        out.utf16 = true;
        return out;
    }
    const bool bom = bytes.startsWith(kBom);
    const char* p = bytes.constData() + (bom ? kBom.size() : 0);
    const qsizetype n = bytes.size() - (bom ? kBom.size() : 0);
    int64_t utf8 = 0, other = 0;
    ForEachLine(p, n, [&](qsizetype, qsizetype, int kind) {
        if (kind == 1) ++utf8;
        else if (kind == 2) ++other;
    });
    out.utf8 = bom || (utf8 > 0 && utf8 >= other);
    // The kind of line read the other way than the file.
    const int odd = out.utf8 ? 2 : 1;
    if ((out.utf8 ? other : utf8) == 0) {
        out.text = out.utf8 ? QString::fromUtf8(p, n) : DecodeCp1252(p, n);
        return out;
    }
    auto decodeRun = [&](qsizetype from, qsizetype to) {
        out.text += out.utf8 ? QString::fromUtf8(p + from, to - from) : DecodeCp1252(p + from, to - from);
    };
    // Runs of lines that fit the file are decoded at once, each odd line on its own.
    out.text.reserve(n);
    qsizetype runFrom = 0;
    int64_t line = 0;
    ForEachLine(p, n, [&](qsizetype from, qsizetype to, int kind) {
        ++line;
        if (kind != odd) return;
        decodeRun(runFrom, from);
        if (out.utf8) {
            out.text += DecodeCp1252(p + from, to - from);
            out.oddLines.push_back(line);
        } else {
            out.text += QString::fromUtf8(p + from, to - from);
            out.utf8Lines.push_back(line);
        }
        runFrom = to;
    });
    decodeRun(runFrom, n);
    return out;
}

QString DecodeTextFile(const QByteArray& bytes) { return DecodeTextLines(bytes).text; }
