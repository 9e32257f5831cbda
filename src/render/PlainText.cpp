#include "render/PlainText.h"

#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

namespace {

// The segment with its tags removed and "<lt>", "<gt>" resolved; a "<" without a
// later ">" ends the work and stays with the rest.
QString SegmentText(QStringView seg) {
    if (!seg.contains(QLatin1Char('<'))) return seg.toString();
    QString out;
    out.reserve(seg.size());
    qsizetype i = 0;
    while (i < seg.size()) {
        const qsizetype a = seg.indexOf(QLatin1Char('<'), i);
        if (a < 0) break;
        const qsizetype b = seg.indexOf(QLatin1Char('>'), a + 1);
        if (b < 0) break;
        out += seg.mid(i, a - i);
        const QStringView tag = seg.mid(a, b - a + 1);
        if (tag == QLatin1String("<lt>")) out += QLatin1Char('<');
        else if (tag == QLatin1String("<gt>")) out += QLatin1Char('>');
        i = b + 1;
    }
    out += seg.mid(i);
    return out;
}

bool StyleBackwards(const StyleTable& styles, int32_t style) {
    return style >= 1 && style <= styles.Count && size_t(style) < styles.Styles.size() &&
           styles.Styles[size_t(style)].Backwards;
}

// The plain text of markup; with `styled`, its styles and character sets go there.
QString Plain(const StyleTable& styles, const QString& text, StyledPlainText* styled) {
    const bool withStyles = styled != nullptr;
    bool backwards = StyleBackwards(styles, 1);
    // A text without any tag, read left to right, is its own plain text.
    if (!withStyles && !backwards && !text.isEmpty() && !text.contains(QLatin1Char('<'))) return text;
    QString result, pending;
    QString pendStyles, pendCharsets;
    QChar curStyle(1), curCharset(0);
    auto addSegment = [&](QStringView raw) {
        const QString seg = SegmentText(raw);
        if (backwards) {
            QString rev(seg.size(), Qt::Uninitialized);
            for (qsizetype k = 0; k < seg.size(); ++k) rev[k] = seg[seg.size() - 1 - k];
            pending.prepend(rev);
            if (withStyles) {
                pendStyles.prepend(QString(seg.size(), curStyle));
                pendCharsets.prepend(QString(seg.size(), curCharset));
            }
        } else {
            result += pending;
            result += seg;
            pending.clear();
            if (withStyles) {
                styled->styles += pendStyles + QString(seg.size(), curStyle);
                styled->charsets += pendCharsets + QString(seg.size(), curCharset);
                pendStyles.clear();
                pendCharsets.clear();
            }
        }
    };

    qsizetype i = 0;
    for (;;) {
        const qsizetype h = QStringView(text).indexOf(u"<sty ", i);
        if (h < 0) {
            addSegment(QStringView(text).mid(i));
            break;
        }
        addSegment(QStringView(text).mid(i, h - i));
        const qsizetype e = text.indexOf(QLatin1Char('>'), h);
        if (e < 0) break;  // an unclosed style tag drops the rest
        const StyleTagRef tag = ReadStyleTag(styles, text.mid(h + 5, e - h - 5));
        const int32_t style = tag.style;
        if (style >= 1 && style <= styles.Count) {
            backwards = StyleBackwards(styles, style);
            if (withStyles) {
                curStyle = QChar(ushort(style % 256));
                curCharset = QChar(ushort((tag.charset % 256 + 256) % 256));
            }
        }
        i = e + 1;
    }
    result += pending;
    if (withStyles) {
        styled->styles += pendStyles;
        styled->charsets += pendCharsets;
    }
    return result;
}

}  // namespace

QString MakePlainText(const StyleTable& styles, const QString& text) { return Plain(styles, text, nullptr); }

StyledPlainText MakeStyledPlainText(const StyleTable& styles, const QString& text) {
    StyledPlainText styled;
    styled.text = Plain(styles, text, &styled);
    return styled;
}
