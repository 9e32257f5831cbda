#include "dict/TakeOverCompose.h"

#include "core/files/PathHelpers.h"
#include "core/text/MarkupUtils.h"
#include "dict/ChoiceMarkup.h"
#include "dict/ChoiceVoc.h"
#include "dict/TagText.h"
#include "media/MedFolders.h"

namespace {

QString Line(const QString& content, const QString& info) {
    QString l = QStringLiteral("\r\n  <lin>") + content;
    if (!info.isEmpty()) l += QStringLiteral("<add>") + info + QStringLiteral("</add>");
    return l + QStringLiteral("</lin>");
}

QString Block(const char* tag, const QString& lines) {
    if (lines.isEmpty()) return {};
    const QString t = QString::fromLatin1(tag);
    return QStringLiteral("\r\n <") + t + u'>' + lines + QStringLiteral("\r\n </") + t + u'>';
}

QString Escaped(QString t) {
    EscapeTags(t);
    return t;
}

bool Chosen(const std::vector<bool>& ticks, size_t i) { return i < ticks.size() && ticks[i]; }

}  // namespace

std::vector<TakeText> EnterChoiceToVoc(const ChoiceSet& set, const std::vector<bool>& heads,
                                       const std::vector<bool>& choices, int32_t group, const TakeOverOptions& opt) {
    std::vector<TakeText> out;
    TakeText main;
    QString words, phrases0, phrases1, labels;
    int32_t lastLabel = 0;
    std::vector<size_t> singles;
    for (size_t i = 0; i < set.ChoiceList.size(); ++i) {
        const ChoiceRec& r = set.ChoiceList[i];
        if (!Chosen(choices, i) || (set.GroupCount > 0 && r.LetterGroup != group)) continue;
        if (!r.Phrase.isEmpty()) {
            if (opt.PhraseSingle) {
                singles.push_back(i);
                continue;
            }
            phrases0 += Line(QStringLiteral("<sep><par></sep>") + StyleCodesToMarkup(r.Phrase), r.PhraseMarkup);
            phrases1 += Line(QStringLiteral("<sep><par></sep>") + StyleCodesToMarkup(r.Trans), r.TransMarkup);
        } else {
            QString s;
            if (!r.Sep.isEmpty() && !words.isEmpty()) {
                QString sep = r.Sep;
                if (!sep.endsWith(u' ')) sep += u' ';
                s = QStringLiteral("<sep>") + Escaped(sep) + QStringLiteral("</sep>");
            }
            words += Line(s + StyleCodesToMarkup(r.Trans), r.TransMarkup);
        }
        if (r.PosIndex > lastLabel && r.PosIndex <= set.GroupLabels.size()) {
            if (!labels.isEmpty()) labels += QStringLiteral(", ");
            labels += Escaped(set.GroupLabels[r.PosIndex - 1].trimmed());
            lastLabel = r.PosIndex;
        }
    }
    main.Text[1] = Block("wrd", words) + Block("phr", phrases1);

    QString headLines;
    bool first = true;
    for (size_t j = 0; j < set.HeadList.size(); ++j) {
        if (!Chosen(heads, j)) continue;
        const ChoiceHeadRec& h = set.HeadList[j];
        QString content, info;
        if (first) {
            content = StyleCodesToMarkup(h.Text);
            if (!labels.isEmpty()) {
                content += QStringLiteral("<sty k> ") + labels;
                const QString plain = Escaped(StripStyleCodes(h.Text));
                info =
                    QStringLiteral("<rig>") + plain + QStringLiteral("</rig><puz>") + plain + QStringLiteral("</puz>");
            }
            first = false;
        } else {
            content = QStringLiteral("<sep>; </sep>") + StyleCodesToMarkup(h.Text);
        }
        headLines += Line(content, info + h.Markup);
    }
    main.Text[0] = Block("wrd", headLines) + Block("phr", phrases0);
    out.push_back(main);

    for (size_t i : singles) {
        const ChoiceRec& r = set.ChoiceList[i];
        TakeText t;
        t.Text[0] = Block("wrd", Line(StyleCodesToMarkup(r.Phrase), r.PhraseMarkup));
        t.Text[1] = Block("wrd", Line(StyleCodesToMarkup(r.Trans), r.TransMarkup));
        out.push_back(t);
    }
    return out;
}

void MedCopyAdd(TakeText& take, int16_t column, int16_t kind, QString& link, qsizetype nameStart, qsizetype nameEnd,
                qsizetype partPos, const DictMediaSource& media) {
    QString& text = take.Text[column - 1];
    const QString name = link.mid(nameStart, nameEnd - nameStart);
    MedCopyRec r;
    r.Column = column;
    r.Kind = kind;
    r.Name = name;
    if (media.NameMode == 1 && name.count(u'\\') == 1) r.KeptName = name;
    const qsizetype dot = name.lastIndexOf(u'.');
    const qsizetype slash = std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'));
    r.Ext = dot > slash ? name.mid(dot + 1) : QString();
    const qsizetype pos1 = partPos + 1;
    const bool inAdd = IsInsideTag(text, pos1, QStringLiteral("<add>"), QStringLiteral("</add>"));
    const bool inGap = IsInsideTag(text, pos1, QStringLiteral("<gap"), QStringLiteral("</gap>"));
    const int a = inGap ? (inAdd ? 4 : 3) : (inAdd ? 2 : 1);
    const int b = IsInsideTag(text, pos1, QStringLiteral("<phr>"), QStringLiteral("</phr>")) ? 4 : 0;
    const int c = column == 2 ? 13 : 0;
    r.Letter = char16_t(96 + a + b + c);
    // Only a plain name or a relative path below the folder is followed.
    const QString folder = kind >= 0 && kind < 4 ? media.Folders[kind] : QString();
    r.SourcePath = folder.isEmpty() ? QString() : MediaLinkPath(folder, name);
    take.MedCopies.push_back(r);
    const QString placeholder = QStringLiteral("<mc-%1>").arg(take.MedCopies.size());
    text.replace(partPos, name.size(), placeholder);
    link.replace(nameStart, nameEnd - nameStart, placeholder);
}

TakeText EnterVocLinesToVoc(const ChoiceSet& set, const std::vector<bool>& ticks, const QString shown[2],
                            const TakeOverOptions& opt, const DictMediaSource& media) {
    const qsizetype n = qsizetype(set.VocChoices.size());
    // Masks per section (0 words, 1 phrases) and part.
    QString mask[2][2];
    for (auto& section : mask)
        for (QString& m : section) m = QString(n, u'0');
    for (qsizetype i = 0; i < n; ++i) {
        const VocChoiceRec& r = set.VocChoices[size_t(i)];
        if (r.Ordinal <= 0 || r.Ordinal > n) continue;
        const QChar v = Chosen(ticks, size_t(i)) ? u'1' : u'0';
        const int s = r.Phrase ? 1 : 0;
        if (r.Half == 1 || r.Half == 3) mask[s][0][r.Ordinal - 1] = v;
        if (r.Half == 2 || r.Half == 3) mask[s][1][r.Ordinal - 1] = v;
    }
    TakeText take;
    for (int p = 0; p < 2; ++p) {
        int32_t start = 1;
        QString t = GetTagContent(start, shown[p], QStringLiteral("<ent>"), QStringLiteral("</ent>"));
        if (!opt.EnterAdd) t = RemoveEnclosed(t, QStringLiteral("<add>"), QStringLiteral("</add>"));
        if (!opt.EnterMedRef) t = RemoveEnclosed(t, QStringLiteral("<med>"), QStringLiteral("</med>"));
        const qsizetype phr = t.indexOf(QLatin1String("<phr>"));
        const qsizetype phraseStart = phr < 0 ? t.size() : phr;
        QString out;
        int block = 0;  // 0 none, 1 word block, 2 phrase block
        int section = 0;
        int32_t number = 0;
        for (qsizetype from = 0;;) {
            const qsizetype a = t.indexOf(QLatin1String("<lin"), from);
            if (a < 0) break;
            const qsizetype b = t.indexOf(QLatin1String("</lin>"), a);
            if (b < 0) break;
            from = a + 1;
            if (a > phraseStart && section == 0) {
                section = 1;
                number = 0;
            }
            if (!t.mid(a).startsWith(QLatin1String("<lin.c>"))) ++number;
            if (number > n) continue;
            const QString& m = mask[section][p];
            const bool taken = number == 0 ? m.contains(u'1') : m[number - 1] == u'1';
            if (!taken) continue;
            if (section == 1 && block != 2) {
                if (block == 1) out += QStringLiteral("\r\n </wrd>");
                out += QStringLiteral("\r\n <phr>");
                block = 2;
            } else if (section == 0 && block != 1) {
                out += QStringLiteral("\r\n <wrd>");
                block = 1;
            }
            out += QStringLiteral("\r\n  ") + t.mid(a, b - a) + QStringLiteral("</lin>");
        }
        if (block == 1) out += QStringLiteral("\r\n </wrd>");
        if (block == 2) out += QStringLiteral("\r\n </phr>");
        take.Text[p] = out;
        take.CopyMedia = opt.EnterMedFile;
        if (!opt.EnterMedRef) continue;
        static const char* const kKindTags[4][2] = {
            {"<aud>", "</aud>"}, {"<pic>", "</pic>"}, {"<vid>", "</vid>"}, {"<txt>", "</txt>"}};
        for (qsizetype from = 0;;) {
            const qsizetype m0 = take.Text[p].indexOf(QLatin1String("<med>"), from);
            if (m0 < 0) break;
            const qsizetype m1 = take.Text[p].indexOf(QLatin1String("</med>"), m0);
            if (m1 < 0) break;
            QString link = take.Text[p].mid(m0, m1 - m0);
            for (int16_t kind = 0; kind < 4; ++kind) {
                const QString open = QString::fromLatin1(kKindTags[kind][0]);
                const QString close = QString::fromLatin1(kKindTags[kind][1]);
                for (qsizetype at = 0;;) {
                    const qsizetype o = link.indexOf(open, at);
                    if (o < 0) break;
                    const qsizetype c = link.indexOf(close, o + open.size());
                    if (c < 0) break;
                    const qsizetype nameStart = o + open.size();
                    if (c > nameStart) {
                        MedCopyAdd(take, int16_t(p + 1), kind, link, nameStart, c, m0 + nameStart, media);
                    }
                    at = link.indexOf(close, nameStart) + close.size();
                }
            }
            from = take.Text[p].indexOf(QLatin1String("</med>"), m0) + 6;
        }
    }
    return take;
}
