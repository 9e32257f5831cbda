// The canonical form of Western codes in ordinary fonts, which is found without
// taking each letter through Unicode: it must be what that way gives, letter by
// letter, with the letters numbered as LetterOfCodes numbers them.
#include "platform/Win1252.h"
#include "platform/fonts/CanonicalCodes.h"
#include "platform/fonts/UnicodeCodes.h"

#include <gtest/gtest.h>

namespace {

FontSpec Spec(const char* name, int charset, bool backwards) {
    FontSpec f;
    f.Name = QString::fromLatin1(name);
    f.Charset = charset;
    f.Backwards = backwards;
    return f;
}

// A letter's codes through Unicode and back, kept as they are when the way back
// fails (CanonicalCodes.h).
QString ThroughUnicode(const FontSpec& font, const QString& letter) {
    FontSpec forward = font;
    forward.Backwards = false;
    const UnicodeCodes back =
        CodesForUnicode(forward, UnicodeForCodes(forward, letter, CodeOrder::Drawn), CodeOrder::Drawn);
    return back.ok() && !back.codes.isEmpty() ? back.codes : letter;
}

TEST(CanonicalCodes, WesternCodesInOrdinaryFontsKeepTheWayThroughUnicode) {
    // Every code of the page, and a text with a character outside it (a Greek
    // letter), which takes the long way.
    QString all;
    for (int code = 0; code < 256; ++code) all += Chr(code);
    const QString mixed = QStringLiteral("Stra\u00dfe \u03b1 \u00e9t\u00e9");
    struct Case {
        const char* font;
        int charset;
        bool backwards;
        CodeOrder order;
    };
    const Case cases[] = {{"Arial", 0, false, CodeOrder::Reading},
                          {"Times New Roman", 0, false, CodeOrder::Drawn},
                          {"Arial", 0, true, CodeOrder::Drawn},
                          {"Courier New", 0, true, CodeOrder::Reading}};
    for (const Case& c : cases) {
        const FontSpec font = Spec(c.font, c.charset, c.backwards);
        for (const QString& codes : {all, mixed}) {
            const CanonicalText canon = CanonicalCodes(font, codes, c.order);
            EXPECT_EQ(canon.letterOfInput, LetterOfCodes(font, codes, c.order)) << c.font;
            // Each code of these texts is a letter of its own.
            QString expected;
            for (const QChar ch : codes) expected += ThroughUnicode(font, QString(ch));
            EXPECT_EQ(canon.codes, expected) << c.font << " " << int(c.order);
            ASSERT_EQ(canon.letterOfCode.size(), canon.codes.size());
        }
    }
}

}  // namespace
