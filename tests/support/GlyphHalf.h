#pragma once
// A language half written in a legacy glyph font, as a file stores it, made from a
// word as the learner reads it: its key text, then the markup of one word line in
// a style of the program's table, holding the word's codes in reading order (the
// one conversion from Unicode), with "<" and ">" written as the tags that stand
// for them.
#include "platform/fonts/UnicodeCodes.h"
#include "render/styles/Styles.h"
#include "vocdb/KeyText.h"

#include <gtest/gtest.h>

inline QString GlyphHalf(int32_t style, const QString& word) {
    const StyleRec& s = ProgramStyles().Styles[size_t(style)];
    FontSpec font;
    font.Name = s.FontName;
    font.Backwards = s.Backwards;
    const UnicodeCodes codes = CodesForUnicode(font, word, CodeOrder::Reading);
    EXPECT_TRUE(codes.ok()) << word.toStdString();
    QString text;
    for (QChar c : codes.codes)
        text += c == QLatin1Char('<')   ? QStringLiteral("<lt>")
                : c == QLatin1Char('>') ? QStringLiteral("<gt>")
                                        : QString(c);
    const QString m =
        QStringLiteral("\r\n<ent>\r\n <wrd>\r\n  <lin><sty %1>%2</lin>\r\n </wrd>\r\n</ent>").arg(s.Shortcut, text);
    return MakeKeyText(m) + m;
}
