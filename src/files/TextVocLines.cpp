#include "files/TextVocLines.h"

#include "core/settings/OptTable.h"
#include "core/text/MarkupUtils.h"
#include "files/ImportCodes.h"
#include "render/styles/Styles.h"
#include "vocdb/KeyText.h"

namespace {
const QChar kMedMark(0);
const QChar kAddMark(1);
const QString kCrLf = QStringLiteral("\r\n");

struct MediaKind {
    const char* open;
    const char* close;
    std::initializer_list<const char*> exts;
};
const MediaKind kKinds[] = {
    {"<aud>", "</aud>", {"wav", "mid", "mp3"}},
    {"<pic>", "</pic>", {"bmp", "jpg", "gif", "wmf", "emf", "ico"}},
    {"<vid>", "</vid>", {"avi"}},
    {"<txt>", "</txt>", {"txt", "rtf"}},
    {"<pho>", "</pho>", {"pho"}},
    {"", "", {"pat"}},
};

bool NamesMedia(const QString& ref) {
    const QString low = ref.toLower();
    for (const MediaKind& k : kKinds)
        for (const char* e : k.exts)
            if (low.contains("." + QString::fromLatin1(e))) return true;
    return false;
}

const MediaKind& KindOf(const QString& name) {
    const qsizetype dot = name.lastIndexOf('.');
    const QString ext = dot >= 0 ? name.mid(dot + 1).toLower() : QString();
    for (const MediaKind& k : kKinds)
        for (const char* e : k.exts)
            if (ext == QLatin1String(e)) return k;
    return kKinds[0];
}

QString Escaped(QString t) {
    EscapeTags(t);
    return t;
}
}  // namespace

bool IsSafeMediaName(const QString& name) {
    if (name.isEmpty() || name.startsWith('/') || name.startsWith('\\') || name.contains(':')) return false;
    for (const QString& part : QString(name).replace('\\', '/').split('/')) {
        if (part.isEmpty() || part == QLatin1String("..") || part == QLatin1String(".")) return false;
        for (QChar c : part)
            if (c.unicode() < 32 || c == '<' || c == '>' || c == '"' || c == '|' || c == '*' || c == '?') return false;
    }
    return true;
}

void ExtractMedParts(QString& text, QString& list, const VocLineRules& r) {
    list.clear();
    const QString& mb = r.Marks.MedBegin;
    const QString& me = r.Marks.MedEnd;
    if (mb.isEmpty() || me.isEmpty()) return;
    qsizetype from = 0;
    for (;;) {
        const qsizetype b = text.indexOf(mb, from);
        if (b < 0) return;
        const qsizetype e = text.indexOf(me, b + 1);
        if (e < 0) return;
        QString ref = text.mid(b + mb.size(), e - b - mb.size());
        if (!NamesMedia(ref)) {
            from = e + me.size();
            continue;
        }
        ref.remove(kMedMark);
        ref.replace(QStringLiteral("; "), QStringLiteral("*"));
        QString tagged;
        bool safe = true;
        for (QString seg : ref.split('*')) {
            seg = seg.trimmed();
            if (seg.isEmpty()) continue;
            // A name that could reach outside the media folders stays text.
            if (!IsSafeMediaName(seg)) {
                safe = false;
                break;
            }
            const MediaKind& k = KindOf(seg);
            tagged += QLatin1String(k.open) + Escaped(seg) + QLatin1String(k.close);
        }
        if (!safe || tagged.isEmpty()) {
            from = e + me.size();
            continue;
        }
        list += tagged + kMedMark;
        qsizetype start = b;
        if (r.MedMarkStyle >= 0 && start > 0 && text[start - 1] == ' ') --start;
        text.replace(start, e + me.size() - start, kMedMark);
        from = b + 1;
    }
}

void ExtractAddParts(QString& text, QString& list, const VocLineRules& r) {
    list.clear();
    if (!r.ShowAdd) return;
    for (;;) {
        const qsizetype b = text.indexOf(QStringLiteral(" ("));
        if (b < 0) return;
        qsizetype close = -1;
        int depth = 1;
        for (qsizetype k = b + 2; k < text.size(); ++k) {
            if (text[k] == '(') ++depth;
            else if (text[k] == ')' && --depth == 0) {
                close = k;
                break;
            }
        }
        if (close < 0) return;
        if (close + 1 < text.size() && text[close + 1] != ',' && text[close + 1] != ';') return;
        const QString content = text.mid(b + 2, close - b - 2) + QStringLiteral("; ");
        QString part;
        for (const QString& seg : content.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            int kind = 3;
            QString body = seg;
            if (seg.startsWith(QStringLiteral("nicht: "), Qt::CaseInsensitive)) {
                kind = 2;
                body = seg.mid(7);
            } else if (seg.startsWith(QStringLiteral("= "))) {
                kind = 1;
                body = seg.mid(2);
            }
            if (kind == 3) {
                part += "<inf>" + Escaped(seg) + "</inf>";
                continue;
            }
            const QString open = kind == 1 ? QStringLiteral("<rig>") : QStringLiteral("<wro>");
            const QString shut = kind == 1 ? QStringLiteral("</rig>") : QStringLiteral("</wro>");
            int n = 0;
            for (const QString& alt : (body + QStringLiteral(", ")).split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                part += open + (n++ > 0 ? QStringLiteral("<sep>, </sep>") : QString()) + Escaped(alt) + shut;
            }
        }
        part.remove(kAddMark);
        list += part + kAddMark;
        text.replace(b, close + 1 - b, kAddMark);
    }
}

namespace {
void InsertParts(QString& text, QString& list, QChar mark, const QString& open, const QString& close) {
    qsizetype p = 0;
    while (!list.isEmpty()) {
        p = text.indexOf(mark, p);
        if (p < 0) return;
        const qsizetype end = list.indexOf(mark);
        if (end < 0) return;
        const QString part = open + list.left(end) + close;
        list.remove(0, end + 1);
        text.replace(p, 1, part);
        p += part.size();
    }
}
}  // namespace

void InsertAddParts(QString& text, QString& list) { InsertParts(text, list, kAddMark, "<add>", "</add>"); }
void InsertMedParts(QString& text, QString& list) { InsertParts(text, list, kMedMark, "<med>", "</med>"); }

QString TextToVocLines(const QString& input, int16_t side, int16_t part, const VocLineRules& r, QString* refused) {
    const bool known = side >= 1 && side <= 2;
    const QString tag = known ? r.StyleTag[side] : QString();
    QString text = input;
    QString media, adds;
    ExtractMedParts(text, media, r);
    ExtractAddParts(text, adds, r);
    // The file's own "<" and ">" are text, never tags; the marks 0 and 1 stay.
    EscapeTags(text);
    QString body;
    if (part == 1) {
        qsizetype last = text.size() - 1;
        while (last > 0 && (text[last] == kMedMark || text[last] == kAddMark)) --last;
        const bool sentence = last >= 0 && QStringLiteral(".!?\u00A1\u00BF").contains(text[last]);
        if (!text.isEmpty() && !sentence) {
            qsizetype from = 0;
            for (;;) {
                qsizetype best = -1;
                QString sep;
                for (const QString& s : {QStringLiteral(", "), QStringLiteral("; "), QStringLiteral(" / ")}) {
                    const qsizetype q = text.indexOf(s, from);
                    if (q >= 0 && (best < 0 || q < best)) {
                        best = q;
                        sep = s;
                    }
                }
                if (best < 0) break;
                const QString ins = "</lin>" + kCrLf + "  <lin><sep>" + sep + "</sep>" + tag;
                text.replace(best, sep.size(), ins);
                from = best + ins.size();
            }
        }
        body = kCrLf + "  <lin>" + tag + text + "</lin>";
    } else {
        QString gb = r.Marks.GapBegin, ge = r.Marks.GapEnd;
        EscapeTags(gb);
        EscapeTags(ge);
        if (!gb.isEmpty() && !ge.isEmpty()) {
            qsizetype from = 0;
            for (;;) {
                const qsizetype b = text.indexOf(gb, from);
                if (b < 0) break;
                const qsizetype e = text.indexOf(ge, b + 1);
                if (e < 0) break;
                const QString gap = "<gap>" + text.mid(b + gb.size(), e - b - gb.size()) + "</gap>";
                text.replace(b, e + ge.size() - b, gap);
                from = b + gap.size();
            }
        }
        body = kCrLf + "  <lin><sep><par></sep>" + tag + text + "</lin>";
    }
    InsertAddParts(body, adds);
    InsertMedParts(body, media);
    // Split and marked on the file's own characters first: a separator or a gap mark
    // may be a point or an accent among the codes of a glyph font.
    QString left;
    static const StyleTable kNoStyles;
    static const OptTable kNoOpts;
    body = MarkupTextToCodes(body, known ? r.Font[side] : FontSpec{}, left, r.Styles ? *r.Styles : kNoStyles,
                             r.FileOpts ? *r.FileOpts : kNoOpts);
    if (refused != nullptr) *refused += left;
    return body;
}

QString ImportColumnText(const QString& keywords, const QString& sentences) {
    QString m = kCrLf + "<ent>";
    if (!keywords.isEmpty()) m += kCrLf + " <wrd>" + RemoveRedundantSty(keywords) + kCrLf + " </wrd>";
    if (!sentences.isEmpty()) m += kCrLf + " <phr>" + RemoveRedundantSty(sentences) + kCrLf + " </phr>";
    m += kCrLf + "</ent>";
    return MakeKeyText(m) + m;
}

QString UntouchedColumnText() {
    return kCrLf + "<ent>" + kCrLf + " <wrd>" + kCrLf + "  <lin></lin>" + kCrLf + " </wrd>" + kCrLf + "</ent>";
}
