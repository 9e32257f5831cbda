#include "platform/fonts/TypedCodes.h"

#include "platform/Win1252.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/LegacyTables.h"
#include "platform/fonts/UnicodeCodes.h"

int CodeForTyped(const FontSpec& font, QChar typed) {
    const ResolvedFace face = ResolveFace(font.Name, font.Charset);
    if (face.kind == FaceKind::Legacy) {
        // Latin keyboards type the codes themselves, as with the original fonts;
        // a Hebrew or Greek letter goes through the font's table.
        const int code = DisplayCharToCode(face, typed);
        if (code >= 0) return code;
        return LegacyCodeOfLetter(face.legacyName, typed);
    }
    return DisplayCharToCode(face, typed);
}

QString CodesForTypedChar(const FontSpec& font, QChar typed) {
    const int code = CodeForTyped(font, typed);
    if (code >= 0) return QString(Chr(code));
    if (ResolveFace(font.Name, font.Charset).kind != FaceKind::Legacy) return {};
    const UnicodeCodes u = CodesForUnicode(font, QString(typed), CodeOrder::Drawn);
    return u.ok() ? u.codes : QString();
}

QString CodesForTyped(const FontSpec& font, const QString& typed, bool* ok) {
    QString codes;
    codes.reserve(typed.size());
    for (QChar c : typed) {
        const int code = CodeForTyped(font, c);
        if (code < 0) {
            if (ok != nullptr) *ok = false;
            return codes;
        }
        codes += Chr(code);
    }
    if (ok != nullptr) *ok = true;
    return codes;
}
