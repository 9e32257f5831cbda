#pragma once
// Small WAV files and voice-recording lists made byte by byte for the tests.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

namespace wavtest {

inline QByteArray Le32(uint32_t v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray Le16(uint16_t v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}
inline QByteArray Be32(uint32_t v) {
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

// A WAV file: format chunk of 16 bytes, an optional "fact" chunk, the data chunk
// with the given bytes and trailing bytes after it (inside the RIFF size).
inline QByteArray Wav(const QByteArray& data, int16_t bits = 16, int16_t channels = 1, int16_t tag = 1,
                      bool fact = false, const QByteArray& trailer = QByteArray()) {
    QByteArray fmt = Le16(uint16_t(tag)) + Le16(uint16_t(channels)) + Le32(8000) +
                     Le32(uint32_t(8000 * channels * bits / 8)) + Le16(uint16_t(channels * bits / 8)) +
                     Le16(uint16_t(bits));
    QByteArray body = "WAVEfmt " + Le32(16) + fmt;
    if (fact) body += "fact" + Le32(4) + Le32(uint32_t(data.size() / std::max(1, channels * bits / 8)));
    body += "data" + Le32(uint32_t(data.size())) + data + trailer;
    return "RIFF" + Le32(uint32_t(body.size())) + body;
}

// A voice-recording list: record 0 is the codes, the others "lang\0file\0text".
inline QByteArray WavListFile(const QList<QByteArray>& records) {
    const int n = int(records.size()) - 1;
    const uint32_t t = 29;                       // 1-based position of the offset table
    const uint32_t b = t + 4 * uint32_t(n + 2);  // base of the texts
    QByteArray table, texts;
    for (const QByteArray& r : records) {
        table += Be32(uint32_t(texts.size()));
        texts += r;
    }
    table += Be32(uint32_t(texts.size()));
    const uint32_t x = b + uint32_t(texts.size());
    QByteArray head = Be32(0) + Be32(0) + Be32(uint32_t(n)) + Be32(t) + Be32(0) + Be32(b) + Be32(x);
    return head + table + texts;
}

inline QByteArray Rec(const char* lang, const char* file, const QByteArray& text) {
    return QByteArray(lang) + '\0' + QByteArray(file) + '\0' + text;
}

}  // namespace wavtest
