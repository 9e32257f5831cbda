#include "platform/fonts/DisplayString.h"

#include "platform/Win1252.h"
#include "platform/fonts/FontCodePages.h"

namespace {

constexpr QChar kLro(0x202D);  // left-to-right override
constexpr QChar kPdf(0x202C);  // pop directional formatting

// The twelve letters of the Esperanto fonts, at the Western codes they occupy.
const QString kEsperantoCodes = QString::fromUtf8("æÆøØ¶¦¼¬þÞýÝ");
const QString kEsperantoLetters = QString::fromUtf8("ĉĈĝĜĥĤĵĴŝŜŭŬ");

// A code is a character with a Windows-1252 code; anything else is passed through.
bool IsCode(QChar c) { return HasCode1252(c); }

}  // namespace

QChar CodeToDisplayChar(const ResolvedFace& face, QChar code) {
    if (!IsCode(code)) return code;
    const int byte = Asc(code);
    switch (face.kind) {
        case FaceKind::Legacy:
            // The generated fonts hold each code at its Western character; the unused
            // Western codes at their private-use characters.
            return QChar(CodePageToUnicode(1252, byte));
        case FaceKind::Esperanto: {
            const qsizetype k = kEsperantoCodes.indexOf(code);
            if (k >= 0) return kEsperantoLetters[k];
            return QChar(CodePageToUnicode(1252, byte));
        }
        case FaceKind::Ordinary:
        case FaceKind::CodePageFont: break;
    }
    return QChar(CodePageToUnicode(face.codePage, byte));
}

int DisplayCharToCode(const ResolvedFace& face, QChar shown) {
    if (face.kind == FaceKind::Esperanto) {
        const qsizetype k = kEsperantoLetters.indexOf(shown);
        if (k >= 0) return Asc(kEsperantoCodes[k]);
        if (kEsperantoCodes.contains(shown)) return -1;  // those codes show the letters
    }
    const int cp = face.kind == FaceKind::Ordinary || face.kind == FaceKind::CodePageFont ? face.codePage : 1252;
    return UnicodeToCodePage(cp, shown.unicode());
}

QString CodesToDisplay(const ResolvedFace& face, const QString& codes) {
    QString out(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i) out[i] = CodeToDisplayChar(face, codes[i]);
    return out;
}

QString DisplayToCodes(const ResolvedFace& face, const QString& shown) {
    QString out(shown.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const int code = DisplayCharToCode(face, shown[i]);
        out[i] = Chr(code < 0 ? 63 : code);
    }
    return out;
}

DisplayString BuildDisplayString(const FontSpec& font, const QString& codes, CodeOrder order) {
    DisplayString ds;
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    const qsizetype n = codes.size();
    ds.unitOfCode.resize(n);
    if (!font.Backwards) {
        // Logical order: right-to-left letters keep the platform's bidi.
        ds.text = CodesToDisplay(face, codes);
        for (qsizetype i = 0; i < n; ++i) ds.unitOfCode[i] = int(i);
    } else {
        // Drawn order, painted left to right as given. Reversed code-page text
        // has each combining mark before its letter; put every cluster back into
        // its own order (letter, then its marks) while the clusters stay in drawn order.
        const bool reverse = order == CodeOrder::Reading;
        QString drawn(n, Qt::Uninitialized);
        for (qsizetype d = 0; d < n; ++d) drawn[d] = CodeToDisplayChar(face, codes[reverse ? n - 1 - d : d]);
        QList<int> source(n);  // display unit -> drawn position
        for (qsizetype d = 0; d < n; ++d) source[d] = int(d);
        if (face.kind != FaceKind::Legacy) {
            qsizetype d = 0;
            while (d < n) {
                qsizetype e = d;
                while (e < n && drawn[e].isMark()) ++e;
                if (e > d && e < n) {
                    // marks d..e-1, base e: emit base first, then the marks reversed.
                    for (qsizetype k = 0; k <= e - d; ++k) source[d + k] = int(e - k);
                    d = e + 1;
                } else {
                    d = e + 1;
                }
            }
        }
        ds.text.reserve(n + 2);
        ds.text += kLro;
        QList<int> unitOfDrawn(n);
        for (qsizetype u = 0; u < n; ++u) {
            ds.text += drawn[source[u]];
            unitOfDrawn[source[u]] = int(u + 1);
        }
        ds.text += kPdf;
        for (qsizetype i = 0; i < n; ++i) ds.unitOfCode[i] = unitOfDrawn[reverse ? n - 1 - i : i];
        ds.drawnOrder = true;
    }
    ds.face = ResolveFaceForText(font.Name, font.Charset, ds.text);
    return ds;
}

bool HasDisplayOnlyCharacters(const QString& text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)) return true;
        if (u >= 0xE000 && u <= 0xF8FF) return true;
    }
    return false;
}
