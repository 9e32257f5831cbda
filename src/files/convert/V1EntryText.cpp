#include "files/convert/V1EntryText.h"

#include "core/text/MarkupUtils.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/ShownKeys.h"
#include "render/styles/StyleFonts.h"
#include "vocdb/KeyText.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The first line of a name list, removed from it with its line break.
QString TakeLine(QString& list) {
    const qsizetype end = list.indexOf(kCrLf);
    QString line = end < 0 ? list : list.left(end);
    list = end < 0 ? QString() : list.mid(end + 2);
    return line;
}

bool IsRunChar(QChar c) {
    return c == u'.' || c == u',' || c == u';' || c == u':' || c == u' ' || c == u'\r' || c == u'\n';
}

// Replaces line breaks and tabs inside every "<lin" … "</lin>" span.
QString FlattenLines(const QString& q) {
    QString out;
    qsizetype from = 0;
    while (true) {
        const qsizetype open = q.indexOf(QLatin1String("<lin"), from);
        if (open < 0) break;
        const qsizetype close = q.indexOf(QLatin1String("</lin>"), open);
        if (close < 0) break;
        out += q.mid(from, open - from);
        QString span = q.mid(open, close - open);
        span.replace(kCrLf, QLatin1String(" - "));
        span.replace(QLatin1Char('\r'), QLatin1String(" - "));
        span.replace(QLatin1Char('\n'), QLatin1String(" - "));
        span.replace(QLatin1Char('\t'), QLatin1String(" / "));
        out += span;
        from = close;
    }
    return out + q.mid(from);
}

// Drops style tags that another style tag follows at once.
QString DropStackedStyles(QString q) {
    qsizetype at = 0;
    while ((at = q.indexOf(QLatin1String("<sty "), at)) >= 0) {
        const qsizetype end = q.indexOf(QLatin1Char('>'), at);
        if (end < 0) break;
        if (q.mid(end + 1, 5) == QLatin1String("<sty ")) q.remove(at, end + 1 - at);
        else at = end + 1;
    }
    return q;
}

// Whether a word text ends like a sentence: its last character other than blanks
// is ".", "!", "?" or ";". In a style whose font is a glyph font a code counts by
// what it shows: there "." and ";" are Greek accents or Hebrew vowel points, while
// other codes show a full stop or a question mark.
// Whether the style the tag parameter names has a glyph font; glyph tells it by
// style, found once for the file's styles rather than from the font name at
// every separator of every entry.
bool GlyphStyle(const StyleTable& styles, const std::vector<bool>& glyph, const QString& param) {
    const int32_t st = FindStyleByShortcut(styles, param);
    return st >= 1 && size_t(st) < glyph.size() && glyph[size_t(st)];
}

bool EndsLikeSentence(const QString& q, const StyleTable& styles, const std::vector<bool>& glyphStyles) {
    const QString text = RemoveMedParts(q);
    qsizetype end = text.size();
    for (;;) {
        const qsizetype sty = end > 0 ? text.lastIndexOf(QLatin1String("<sty "), end - 1) : -1;
        const qsizetype styEnd = sty < 0 ? -1 : text.indexOf(QLatin1Char('>'), sty);
        const bool tagged = styEnd >= 0 && styEnd < end;
        const QString param = tagged ? text.mid(sty + 5, styEnd - sty - 5) : QStringLiteral("0");
        const qsizetype from = tagged ? styEnd + 1 : sty < 0 ? 0 : sty;
        const QString plain = StripTags(text.mid(from, end - from));
        const bool glyph = GlyphStyle(styles, glyphStyles, param);
        QString font;
        if (glyph) font = styles.Styles[size_t(FindStyleByShortcut(styles, param))].FontName;
        for (qsizetype i = plain.size() - 1; i >= 0; --i) {
            const QChar c = plain[i];
            if (glyph ? c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' : c.isSpace()) continue;
            const QChar shown = glyph ? ShownKey(font, c, false) : c;
            return shown == u'.' || shown == u'!' || shown == u'?' || shown == u';';
        }
        if (sty < 0) return false;
        end = sty;
    }
}

}  // namespace

void V1EntryText::SetFile(QChar codeChar, const QString& sortMarker) {
    e_ = codeChar;
    sortMarker_ = sortMarker;
}

void V1EntryText::SetStyles(const std::vector<StyleRec>& styles) {
    styles_ = StyleTable();
    glyph_.clear();
    if (styles.size() < 2) return;
    styles_.Styles = styles;
    // The base style is the one the code " " switches to: its tag reads "<sty 0>".
    styles_.Styles[1].Shortcut = QStringLiteral("0");
    styles_.Count = int32_t(styles.size()) - 1;
    styles_.Add1 = int16_t(styles_.Count + 1);  // a version-1 file holds at most 1000 styles
    glyph_.assign(styles_.Styles.size(), false);  // every style: Count is the last
    for (size_t i = 1; i < glyph_.size(); ++i) glyph_[i] = IsLegacyGlyphFont(styles_.Styles[i].FontName);
}

void V1EntryText::BuildGroups(const QString& mediaList) {
    groups_.clear();
    nextGroup_ = 0;
    const qsizetype d1 = mediaList.indexOf(QLatin1Char('$'));
    const qsizetype d2 = d1 < 0 ? -1 : mediaList.indexOf(QLatin1Char('$'), d1 + 1);
    QString sound = d1 < 0 ? mediaList : mediaList.left(d1);
    QString picture = d1 < 0 ? QString() : d2 < 0 ? mediaList.mid(d1 + 1) : mediaList.mid(d1 + 1, d2 - d1 - 1);
    QString video = d2 < 0 ? QString() : mediaList.mid(d2 + 1);
    while (!sound.isEmpty() || !picture.isEmpty() || !video.isEmpty()) {
        const QString s = TakeLine(sound), p = TakeLine(picture), v = TakeLine(video);
        QString group;
        if (!s.isEmpty()) group += QLatin1String("<aud>") + s + QLatin1String(".wav</aud>");
        if (!p.isEmpty()) group += QLatin1String("<pic>") + p + QLatin1String(".wmf</pic>");
        if (!v.isEmpty()) group += QLatin1String("<vid>") + v + QLatin1String(".avi</vid>");
        groups_.push_back(group.isEmpty() ? group : QLatin1String("<med>") + group + QLatin1String("</med>"));
    }
}

QString V1EntryText::NextGroup(const QString& none) {
    if (nextGroup_ >= groups_.size()) return none;
    return groups_[nextGroup_++];
}

QString V1EntryText::ConvertEntryText(const QString& input, const QString& mediaList, int16_t charset, int side,
                                      int16_t keyCharset) {
    charset_ = charset;
    suffix_ = charset != 0 ? QLatin1Char('-') + QString::number(charset) : QString();
    style_ = QStringLiteral("0");
    converted_.clear();
    inSentences_ = wordOpen_ = phraseOpen_ = false;
    BuildGroups(mediaList);

    const QString e(e_);
    const QString aid = e + QLatin1Char('+') + e;
    QString text = input;
    EscapeTags(text);
    // A learning aid at the start of a line belongs to the end of the line before.
    for (int pass = 0; pass < 2; ++pass) text.replace(kCrLf + aid, aid + kCrLf);

    qsizetype p = 0;
    while (true) {
        const qsizetype x = text.indexOf(e_, p);
        if (x < 0) {
            const QString group = NextGroup(QString());
            ConvertTextPart(text + group, group);
            break;
        }
        // Only three characters E, letter, E in a row are a code.
        if (x + 2 >= text.size() || text.at(x + 2) != e_) {
            p = x + 1;
            continue;
        }
        const QChar c = text.at(x + 1);
        if (c == u'(' || c == u')') {
            text.replace(x, 3, c == u'(' ? QStringLiteral("<gap>") : QStringLiteral("</gap>"));
            p = x + 1;
        } else if (c == u'*') {
            text.replace(x, 3, NextGroup(QStringLiteral("<med></med>")));
            p = x + 1;
        } else if (c == u'!') {
            // The style in force is switched on again behind the info mark.
            text.replace(x, 3, NextGroup(QString()) + QLatin1String("<inf>") + e + style_ + e);
            p = x + 1;
        } else if (c == u'+') {
            QString styleAfter = e + style_ + e;
            qsizetype k = x + 3;
            if (k + 2 < text.size() && text.at(k) == e_ && text.at(k + 2) == e_) {
                styleAfter = text.mid(k, 3);
                k += 3;
            }
            QString run;
            while (k < text.size() - 1 && IsRunChar(text.at(k))) run += text.at(k++);
            const bool hadBreak = run.contains(QLatin1Char('\r')) || run.contains(QLatin1Char('\n'));
            if (!run.isEmpty()) {
                run.replace(kCrLf, QLatin1String("<par>"));
                text = text.left(x + 3) + QLatin1String("<sep>") + run + QLatin1String("</sep>") + styleAfter +
                       text.mid(k);
            }
            const bool toSentences = Options.LearnHelp == 0 || (Options.LearnHelp == 2 && hadBreak);
            const QString group = NextGroup(QString());
            if (toSentences) {
                ConvertTextPart(text.left(x) + group, group);
                inSentences_ = true;
                text = text.mid(x + 3);
                p = 0;
            } else {
                const QString inserted = group + QLatin1String("<inf>");
                text.replace(x, 3, inserted);
                p = x + inserted.size();
            }
        } else {
            style_ = c == u' ' ? QStringLiteral("0") : QString(c);
            const QString tag = QLatin1String("<sty ") + style_ + suffix_ + QLatin1Char('>');
            text.replace(x, 3, tag);
            p = x + tag.size();
        }
        if (text.isEmpty()) break;
    }

    if (phraseOpen_) converted_ += kCrLf + QLatin1String(" </phr>");
    else if (wordOpen_) converted_ += kCrLf + QLatin1String(" </wrd>");
    const QString markup = kCrLf + QLatin1String("<ent>") + converted_ + kCrLf + QLatin1String("</ent>");
    int16_t keySet = keyCharset, restart = -2;
    return MakeKeyText(markup, side, keySet, restart) + markup;
}

void V1EntryText::SplitKeywords(QString& q, const QString& group) const {
    // The extra information and a trailing media link stay behind the keyword lines.
    QString tail1, tail2;
    const qsizetype add = q.indexOf(QLatin1String("<add>"));
    if (add >= 0) {
        tail1 = q.mid(add);
        q.truncate(add);
    } else if (!group.isEmpty() && q.endsWith(group)) {
        tail1 = group;
        q.chop(group.size());
    }
    const qsizetype med = q.lastIndexOf(QLatin1String("<med>"));
    if (med >= 0) {
        tail2 = q.mid(med);
        q.truncate(med);
    }
    if (q.endsWith(kCrLf)) q.chop(2);

    static const std::array<QString, 3> kSeps{QStringLiteral(", "), QStringLiteral("; "), kCrLf};
    const bool sentenceEnd = EndsLikeSentence(q, styles_, glyph_);
    std::array<bool, 3> candidate{};
    for (size_t i = 0; i < 3; ++i) candidate[i] = Options.SepAt[i] && (!sentenceEnd || i == 2);

    // s: the characters before index s are never split.
    qsizetype s = 0;
    if (q.startsWith(QLatin1String("<sep>"))) {
        const qsizetype close = q.indexOf(QLatin1String("</sep>"));
        if (close >= 0) s = close + 6;
    }
    while (true) {
        qsizetype x = -1;
        size_t which = 0;
        for (size_t i = 0; i < 3; ++i) {
            if (!candidate[i]) continue;
            const qsizetype at = q.indexOf(kSeps[i], s);
            if (at >= 0 && (x < 0 || at < x)) {
                x = at;
                which = i;
            }
        }
        if (x < 0) break;
        const QString& sep = kSeps[which];
        bool refuse = x + sep.size() >= q.size() || x == s;
        if (!refuse) {
            const qsizetype medClose = q.indexOf(QLatin1String("</med>"), x);
            const qsizetype medOpen = q.indexOf(QLatin1String("<med>"), x);
            refuse = medClose >= 0 && (medOpen < 0 || medClose < medOpen);
        }
        if (!refuse && Options.NoSepInBrack) {
            const qsizetype closeAfter = q.indexOf(QLatin1Char(')'), x);
            const qsizetype openAfter = q.indexOf(QLatin1Char('('), x);
            const qsizetype openBefore = q.lastIndexOf(QLatin1Char('('), x);
            const qsizetype closeBefore = q.lastIndexOf(QLatin1Char(')'), x);
            refuse = closeAfter >= 0 && (openAfter < 0 || closeAfter < openAfter) && openBefore >= 0 &&
                     closeBefore < openBefore;
        }
        // In a glyph font ", " and "; " are an accent or a vowel point before a blank.
        if (!refuse && which < 2) {
            const qsizetype sty = q.lastIndexOf(QLatin1String("<sty "), x);
            const qsizetype styEnd = sty < 0 ? -1 : q.indexOf(QLatin1Char('>'), sty);
            const QString param = styEnd < 0 || styEnd > x ? QStringLiteral("0") : q.mid(sty + 5, styEnd - sty - 5);
            refuse = GlyphStyle(styles_, glyph_, param);
        }
        if (refuse) {
            s = x + 1;
            continue;
        }
        QString before = q.left(x), after = q.mid(x + sep.size());
        if (after.startsWith(QLatin1String("<med>"))) {
            const qsizetype end = after.indexOf(QLatin1String("</med>"));
            if (end >= 0) {
                before += after.left(end + 6);
                after = after.mid(end + 6);
            }
        }
        QString sepText = sep;
        sepText.replace(kCrLf, QLatin1String("<par>"));
        QString nextStyle;
        const qsizetype sty = before.lastIndexOf(QLatin1String("<sty "));
        const qsizetype styEnd = sty < 0 ? -1 : before.indexOf(QLatin1Char('>'), sty);
        if (styEnd >= 0) nextStyle = before.mid(sty, styEnd - sty + 1);
        else if (charset_ != 0) nextStyle = QLatin1String("<sty 0") + suffix_ + QLatin1Char('>');
        q = before + QLatin1String("</lin>") + kCrLf + QLatin1String("  <lin><sep>") + sepText +
            QLatin1String("</sep>") + nextStyle + after;
        s = q.size() - after.size();
    }
    q += tail2 + tail1;
}

void V1EntryText::ConvertTextPart(QString q, const QString& group) {
    const qsizetype firstInf = q.indexOf(QLatin1String("<inf>"));
    if (firstInf >= 0) {
        q.insert(firstInf, QLatin1String("<add>"));
        const qsizetype from = firstInf + 10;
        QString rest = q.mid(from);
        rest.replace(QLatin1String("<inf>"), QLatin1String("</inf><inf>"));
        q = q.left(from) + rest + QLatin1String("</inf></add>");
    }
    if (!sortMarker_.isEmpty()) {
        const qsizetype mark = q.indexOf(sortMarker_);
        if (mark >= 0) q.replace(mark, sortMarker_.size(), QStringLiteral("<srt>"));
    }
    if (!inSentences_) SplitKeywords(q, group);
    if (charset_ != 0) {
        const QString tag = QLatin1String("<sty 0") + suffix_ + QLatin1Char('>');
        const qsizetype sepEnd = q.startsWith(QLatin1String("<sep>")) ? q.indexOf(QLatin1String("</sep>")) : -1;
        if (sepEnd >= 0) q.insert(sepEnd + 6, tag);
        else q.prepend(tag);
    }
    q = kCrLf + QLatin1String("  <lin>") + q + QLatin1String("</lin>");
    q = FlattenLines(q);
    q.replace(QLatin1String("<lin><sty 0>"), QLatin1String("<lin>"));
    q.replace(QLatin1String("</sep><sty 0>"), QLatin1String("</sep>"));
    q = DropStackedStyles(q);
    if (inSentences_) {
        if (!phraseOpen_) {
            if (wordOpen_) converted_ += kCrLf + QLatin1String(" </wrd>");
            converted_ += kCrLf + QLatin1String(" <phr>");
            phraseOpen_ = true;
        }
    } else if (!wordOpen_) {
        converted_ += kCrLf + QLatin1String(" <wrd>");
        wordOpen_ = true;
    }
    converted_ += q;
}
