#pragma once
// The reference for windows that show entry text outside the editor: a file's Hebrew
// style as the Hebrew sample has it (the glyph font "Bwhebb", right to left, shortcut
// "h") and a Greek one ("Bwgrkl", shortcut "g"), the codes the editor's box holds for an entry (drawn order, as the box shows
// them) and the comparison of a window's ink with those codes drawn at the same place.
#include "platform/fonts/TextDraw.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfWriter.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <vector>

// A Hebrew style (Bwhebb, right to left) and a Greek one (Bwgrkl) added to the
// user styles for the time of a test, in front of the text-kind styles.
class ScriptStyles {
public:
    ScriptStyles() : kept_(gStyles), keptCount_(gStyleCount), keptAdd1_(gStyAdd1) {
        if (gStyleCount < 1) {
            // Without a file: style 1, the base style, in Arial.
            GrowStyles(1);
            gStyles[1] = StyleRec();
            gStyles[1].FontName = QStringLiteral("Arial");
            gStyles[1].Shortcut = QStringLiteral("0");
            gStyleCount = 1;
            gStyAdd1 = 2;
        }
        const int32_t at = gStyAdd1 >= 1 && gStyAdd1 <= gStyleCount + 1 ? gStyAdd1 : gStyleCount + 1;
        GrowStyles(gStyleCount);
        gStyles.resize(std::max<size_t>(gStyles.size(), size_t(at)));
        gStyShortcuts = GetStyShortcuts();
        StyleRec hebrew;
        hebrew.FontName = QStringLiteral("Bwhebb");
        hebrew.Backwards = true;
        hebrew.Shortcut = GetFreeShortcut(QStringLiteral("h"));
        gStyShortcuts += hebrew.Shortcut;
        StyleRec greek;
        greek.FontName = QStringLiteral("Bwgrkl");
        greek.Shortcut = GetFreeShortcut(QStringLiteral("g"));
        gStyles.insert(gStyles.begin() + at, {hebrew, greek});
        gStyleCount += 2;
        gStyAdd1 = int16_t(gStyAdd1 == at ? at + 2 : gStyleCount + 1);
        gStyShortcuts = GetStyShortcuts();
        CheckBackStyles();
        hebrewTag_ = QStringLiteral("<sty ") + hebrew.Shortcut + QLatin1Char('>');
        greekTag_ = QStringLiteral("<sty ") + greek.Shortcut + QLatin1Char('>');
    }
    ~ScriptStyles() {
        gStyles = kept_;
        gStyleCount = keptCount_;
        gStyAdd1 = keptAdd1_;
        gStyShortcuts = GetStyShortcuts();
        CheckBackStyles();
    }
    ScriptStyles(const ScriptStyles&) = delete;
    ScriptStyles& operator=(const ScriptStyles&) = delete;

    // The font of the Hebrew style at a size.
    static FontSpec Font(double size) {
        FontSpec f;
        f.Name = QStringLiteral("Bwhebb");
        f.Backwards = true;
        f.Size = size;
        return f;
    }
    // The markup an entry stores for a Hebrew or a Greek word (Unicode): the style tag
    // and the word's codes in reading order.
    QString Markup(const QString& word) const {
        return hebrewTag_ + CodesForUnicode(Font(10), word, CodeOrder::Reading).codes;
    }
    QString GreekMarkup(const QString& word) const {
        FontSpec f;
        f.Name = QStringLiteral("Bwgrkl");
        return greekTag_ + CodesForUnicode(f, word, CodeOrder::Reading).codes;
    }

private:
    std::vector<StyleRec> kept_;
    int32_t keptCount_;
    int16_t keptAdd1_;
    QString hebrewTag_, greekTag_;
};

// The codes the editor's box holds (and shows, left to right) for entry markup.
inline QString EditorBoxCodes(const QString& markup) {
    RichTextBox box;
    VocTextToRtf(markup, nullptr, &box, 0, 0, false, 0, 0, false);
    return box.Text();
}

// The pixels of area that differ between a window's picture and the same picture
// with area cleared to its bottom-right colour and the reference drawn into it (in
// pen); with the count of ink pixels of the reference in inkOut.
inline int InkDifference(const QImage& drawn, const QRect& area, const QColor& pen,
                         const std::function<void(QPainter&)>& reference, int* inkOut = nullptr) {
    const QImage window = drawn.convertToFormat(QImage::Format_RGB32);
    QImage expected = window.copy();
    const QRgb back = window.pixel(window.width() - 1, window.height() - 1);
    {
        QPainter p(&expected);
        p.fillRect(area, QColor(back));
        p.setPen(pen);
        reference(p);
    }
    int differing = 0, ink = 0;
    const QRect r = area.intersected(window.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            differing += window.pixel(x, y) != expected.pixel(x, y);
            ink += expected.pixel(x, y) != back;
        }
    if (inkOut != nullptr) *inkOut = ink;
    return differing;
}
