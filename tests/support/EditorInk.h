#pragma once
// The reference for windows that show entry text outside the editor: a file's Hebrew
// style as the Hebrew sample has it (the glyph font "Bwhebb", right to left, shortcut
// "h") and a Greek one ("Bwgrkl", shortcut "g"), the codes the editor's box holds for an entry (drawn order, as the box
// shows them) and the comparison of a window's ink with those codes drawn at the same place.
#include "platform/fonts/TextDraw.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/RichTextBox.h"
#include "render/RtfWriter.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <vector>

// A Hebrew style (Bwhebb, right to left) and a Greek one (Bwgrkl) added to the
// user styles for the time of a test, in front of the text-kind styles.
class ScriptStyles {
public:
    ScriptStyles() {
        StyleTable& t = *kept_;
        if (t.Count < 1) {
            // Without a file: style 1, the base style, in Arial.
            t.Grow(1);
            t.Styles[1] = StyleRec();
            t.Styles[1].FontName = QStringLiteral("Arial");
            t.Styles[1].Shortcut = QStringLiteral("0");
            t.Count = 1;
            t.Add1 = 2;
        }
        const int32_t at = t.Add1 >= 1 && t.Add1 <= t.Count + 1 ? t.Add1 : t.Count + 1;
        t.Grow(t.Count);
        t.Styles.resize(std::max<size_t>(t.Styles.size(), size_t(at)));
        t.Shortcuts = GetStyShortcuts(t);
        StyleRec hebrew;
        hebrew.FontName = QStringLiteral("Bwhebb");
        hebrew.Backwards = true;
        hebrew.Shortcut = GetFreeShortcut(t, QStringLiteral("h"));
        t.Shortcuts += hebrew.Shortcut;
        StyleRec greek;
        greek.FontName = QStringLiteral("Bwgrkl");
        greek.Shortcut = GetFreeShortcut(t, QStringLiteral("g"));
        t.Styles.insert(t.Styles.begin() + at, {hebrew, greek});
        t.Count += 2;
        t.Add1 = int16_t(t.Add1 == at ? at + 2 : t.Count + 1);
        t.Shortcuts = GetStyShortcuts(t);
        CheckBackStyles(t);
        hebrewTag_ = QStringLiteral("<sty ") + hebrew.Shortcut + QLatin1Char('>');
        greekTag_ = QStringLiteral("<sty ") + greek.Shortcut + QLatin1Char('>');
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
    KeptStyleTable kept_;  // the table before the two styles came in
    QString hebrewTag_, greekTag_;
};

// The codes the editor's box holds (and shows, left to right) for entry markup.
inline QString EditorBoxCodes(const QString& markup) {
    RichTextBox box;
    VocTextToRtf(markup, nullptr, &box, 0, 0, false, 0, 0, false, ProgramStyles());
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

// How far the dark ink in area of a window's picture is from the codes drawn in
// a font (the Hebrew style's unless told): the windows choose their own sizes and places, so the
// codes are drawn at every size whose ink is as wide and as tall as the area's and
// laid over it at the same ink corner. The share of differing ink pixels of the
// best fit: near 0 for the same picture, far above for other codes (the letters in
// the other order, points on other letters); 1 when no size fits.
inline double InkMismatch(const QImage& picture, const QRect& area, const QString& codes,
                          FontSpec font = ScriptStyles::Font(10)) {
    const QImage window = picture.convertToFormat(QImage::Format_RGB32);
    const QRect r = area.intersected(window.rect());
    auto dark = [](QRgb c) { return qGray(c) < 128; };
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (dark(window.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    if (ink.isEmpty()) return 1;
    // The codes drawn at a size, from a corner a fraction of a pixel off (windows
    // and pages place text between pixels), and their ink.
    auto drawn = [&](double size, QPointF corner, QRect& refInk) {
        QImage ref(ink.width() * 2 + 40, ink.height() * 3 + 40, QImage::Format_ARGB32_Premultiplied);
        ref.setDotsPerMeterX(picture.dotsPerMeterX());
        ref.setDotsPerMeterY(picture.dotsPerMeterY());
        ref.fill(Qt::transparent);
        {
            QPainter p(&ref);
            p.setPen(Qt::black);
            font.Size = size;
            DrawText(p, font, codes, corner, {}, CodeOrder::Drawn);
        }
        refInk = QRect();
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x)
                if (qAlpha(ref.pixel(x, y)) >= 128) refInk |= QRect(x, y, 1, 1);
        return ref;
    };
    double best = 1;
    for (double size = 4; size <= 72; size += 0.25) {
        QRect refInk;
        drawn(size, QPointF(10, 10), refInk);
        if (refInk.width() > ink.width() + 2) break;
        if (std::abs(refInk.width() - ink.width()) > 2 || std::abs(refInk.height() - ink.height()) > 2) continue;
        for (double fx : {0.0, 0.25, 0.5, 0.75})
            for (double fy : {0.0, 0.25, 0.5, 0.75}) {
                const QImage ref = drawn(size, QPointF(10 + fx, 10 + fy), refInk);
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        int differing = 0, count = 0;
                        for (int y = -1; y <= refInk.height(); ++y)
                            for (int x = -1; x <= refInk.width(); ++x) {
                                const QPoint w = ink.topLeft() + QPoint(x, y),
                                             f = refInk.topLeft() + QPoint(x + dx, y + dy);
                                const bool a = r.contains(w) && dark(window.pixel(w));
                                const bool b = ref.rect().contains(f) && qAlpha(ref.pixel(f)) >= 128;
                                differing += a != b;
                                count += b;
                            }
                        if (count > 0) best = std::min(best, double(differing) / count);
                    }
            }
    }
    return best;
}
