// What a box shows: Hebrew with points, from code-page 1255 runs and from the
// legacy Hebrew font, drawn by the faces the font module resolves. With
// GLOSSA_SCREENS naming a folder the test also saves a picture of the box.
#include "RtfTestStyles.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfWriter.h"
#include "support/KeptStyleTable.h"
#include "support/WindowShot.h"

#include <QFontMetrics>
#include <QImage>
#include <QTextBlock>
#include <gtest/gtest.h>

namespace {

using namespace rtftest;

// שָׁלוֹם in code page 1255: shin, qamats, shin dot, lamed, vav, holam, final mem.
QString ShalomCp1255() {
    QString s;
    for (int b : {0xF9, 0xC8, 0xD1, 0xEC, 0xE5, 0xC9, 0xED}) s += Chr(b);
    return s;
}

TEST(RtfShowTest, BoxShowsHebrewWithPoints) {
    const KeptStyleTable styles;
    MakeRtfStyles();
    styles[kBase].Size = 20;
    RichTextBox box;
    box.resize(420, 110);
    box.show();
    // Forward code-page Hebrew, then the legacy font in drawn order ("b'" is bet with
    // its vowel behind it).
    VocTextToRtf("<sty c-177>" + ShalomCp1255() + "<sty 0> / <sty h>b'l;", nullptr, &box, 0, 0, false, 0, 0, false,
                 ProgramStyles());
    const QString shown = box.toPlainText();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("שָׁלוֹם"))) << shown.toStdString();

    // Every character of the code-page run has a glyph in the family drawing it.
    const QTextBlock block = box.document()->firstBlock();
    const QTextFragment first = block.begin().fragment();
    const QFontMetrics metrics(first.charFormat().font());
    for (const QChar c : first.text()) EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
    EXPECT_EQ(box.Text().left(7), ShalomCp1255());

    const QImage picture = box.grab().toImage();
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(ink, 200);
    SaveShot(&box, QStringLiteral("rtf-hebrew-points"));
}

}  // namespace
