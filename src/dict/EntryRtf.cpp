#include "dict/EntryRtf.h"

#include "dict/DictEntities.h"
#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/text/MarkupUtils.h"
#include "core/text/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "platform/richtext/RichTextBox.h"

#include <QFileInfo>
#include <cmath>

namespace {

const QString kEnd = QStringLiteral("{-}");

// Before every occurrence of before, insert the text (case-sensitive, going on behind).
void InsertBefore(QString& t, const QString& before, const QString& insert) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = t.indexOf(before, from);
        if (p < 0) return;
        t.insert(p, insert);
        from = p + insert.size() + before.size();
    }
}
void InsertAfter(QString& t, const QString& after, const QString& insert) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype p = t.indexOf(after, from);
        if (p < 0) return;
        t.insert(p + after.size(), insert);
        from = p + after.size() + insert.size();
    }
}

// Letters and numbers of the SGML sense groups.
void NumberSgmlSenses(QString& t) {
    static const QString kNum = QStringLiteral("<sense.1.grp"), kLet = QStringLiteral("<sense.a.grp");
    int n = 0, k = 0;
    qsizetype i = 0;
    for (;;) {
        const qsizetype pn = t.indexOf(kNum, i), pl = t.indexOf(kLet, i);
        if (pn < 0 && pl < 0) return;
        QString ins;
        qsizetype p;
        if (pl < 0 || (pn >= 0 && pn < pl)) {
            p = pn;
            ins = QStringLiteral("{f} ") + QString::number(++n) + QStringLiteral(".{-}");
            k = 0;
        } else {
            p = pl;
            ins = QStringLiteral("{n} ") + Chr(std::min(96 + ++k, 255)) + QStringLiteral("){-}");
        }
        t.insert(p, ins);
        i = p + ins.size() + kNum.size();
    }
}

// LFG: brackets around runs of label elements.
void BracketLfgLabels(QString& t) {
    static const QStringList kNames = {QStringLiteral("NOTE"), QStringLiteral("DOM"),  QStringLiteral("GEO"),
                                       QStringLiteral("ETYM"), QStringLiteral("ABBR"), QStringLiteral("CONT")};
    qsizetype i = 0;
    for (;;) {
        const qsizetype lt = t.indexOf(QLatin1Char('<'), i);
        if (lt < 0) return;
        const qsizetype gt = t.indexOf(QLatin1Char('>'), lt);
        if (gt < 0) return;
        const QString name = t.mid(lt + 1, gt - lt - 1);
        if (!kNames.contains(name)) {
            i = gt + 1;
            continue;
        }
        t.insert(gt + 1, QLatin1Char('('));
        const QString open = "<" + name + ">", close = "</" + name + ">";
        qsizetype c = t.indexOf(close, gt + 2);
        if (c < 0) return;
        while (t.mid(c + close.size(), open.size()) == open) {
            const qsizetype next = t.indexOf(close, c + close.size() + open.size());
            if (next < 0) break;
            c = next;
        }
        t.insert(c, QLatin1Char(')'));
        i = c + 1;
    }
}

void RemoveTags(QString& t) { t = RemoveEnclosed(t, QStringLiteral("<"), QStringLiteral(">")); }

}  // namespace

QStringList EntryFontSizeItems() {
    return {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36"};
}

EntryFontSizeTexts EntryFontSizes(const QStringList& items, int sel) {
    int mainSize = 0, smaller = 0;
    if (sel >= 0 && sel < items.size()) {
        mainSize = 2 * items[sel].toInt();
        if (mainSize > 0) smaller = sel > 0 ? 2 * items[sel - 1].toInt() : mainSize;
    }
    if (mainSize == 0) {
        mainSize = 26;
        smaller = 24;
    }
    EntryFontSizeTexts r;
    r.A = QString::number(mainSize);
    r.B = QString::number(smaller);
    r.C = QString::number(int(std::floor(smaller * 2.0 / 3.0 + 0.5))) + QStringLiteral("\\up") +
          QString::number(int(std::floor(smaller / 2.0 + 0.5)));
    return r;
}

QString SgmlTagStyles(const QString& text) {
    static const std::pair<const char*, const char*> kPairs[] = {
        {"dom", "{k}"},        {"flex", "{k}"},  {"gram", "{k}"},   {"meta", "{k}"}, {"note", "{k}"},
        {"number.hom", "{u}"}, {"paren", "{n}"}, {"phrase", "{g}"}, {"pos", "{k}"},  {"pron", "{p}"},
        {"ref", "{n}"},        {"trans", "{n}"}, {"usg", "{k}"},
    };
    // One pass over the text: no name begins another, so at most one code goes
    // before each tag.
    QString t;
    t.reserve(text.size() + text.size() / 4);
    const QStringView v(text);
    qsizetype done = 0;
    for (qsizetype at = v.indexOf(u'<'); at >= 0; at = v.indexOf(u'<', at + 1)) {
        const bool closing = at + 1 < v.size() && v[at + 1] == u'/';
        const QStringView rest = v.mid(at + (closing ? 2 : 1));
        for (const auto& [name, code] : kPairs) {
            if (!rest.startsWith(QLatin1String(name))) continue;
            t += v.mid(done, at - done);
            if (closing) t += kEnd;
            else t += QLatin1String(code);
            done = at;
            break;
        }
    }
    t += v.mid(done);
    return t;
}

QString SgmlStyleCodes(const QString& entryText) {
    QString t = entryText;
    t.remove(QStringLiteral("\r\n"));
    ReplaceAll(t, QStringLiteral("<sep.semicolon>"), QStringLiteral("{n}; {-}"));
    ReplaceAll(t, QStringLiteral("<sep.colon>"), QStringLiteral("{n}: {-}"));
    ReplaceAll(t, QStringLiteral("<sep.komma>"), QStringLiteral("{n}, {-}"));
    InsertBefore(t, QStringLiteral("<lemma"), QStringLiteral("{a}"));
    InsertBefore(t, QStringLiteral("</lemma"), kEnd);
    const qsizetype f = t.indexOf(QLatin1String("{f}"));
    if (f >= 0) t[f + 1] = QLatin1Char('a');
    t = SgmlTagStyles(t);
    t.remove(QLatin1Char('|'));
    NumberSgmlSenses(t);
    RemoveTags(t);
    return ReplaceEntities(t, false, false);
}

QString LfgStyleCodes(const QString& entryText) {
    QString head, body = entryText;
    const qsizetype fg = entryText.indexOf(QLatin1String("</FG>"));
    if (fg >= 0) {
        head = entryText.left(fg + 5);
        body = entryText.mid(fg + 5);
        head = head.contains(QLatin1String("<LFT>"))
                   ? RemoveEnclosed(head, QStringLiteral("<LFT>"), QStringLiteral("</LFT>"))
                   : RemoveEnclosed(head, QStringLiteral("<RR>"), QStringLiteral("</RR>"));
    }
    body = RemoveEnclosed(body, QStringLiteral("<RR>"), QStringLiteral("</RR>"));
    QString t = head + body;
    BracketLfgLabels(t);
    static const std::pair<const char*, const char*> kSeps[] = {
        {"</DOM><DOM>", "</DOM>,<DOM>"}, {"</TR><TR>", "</TR>, <TR>"},  {"</GR><GR>", "</GR>,<GR>"},
        {"<TRSUB>", ";<TRSUB>"},         {"</SG><MWG>", "</SG>;<MWG>"}, {"</MWG><MWG>", "</MWG>;<MWG>"},
        {"</FG><MWG>", "</FG>:<MWG>"},   {"</RR><RR>", "</RR>,<RR>"},   {"</REFSNO><REFSNO>", "</REFSNO>,<REFSNO>"},
    };
    // Translations are separated by a comma and a blank ("Krieg, Kriegszustand"):
    // unlike the labels, a translation gets no blank of its own in front.
    for (const auto& [from, to] : kSeps) ReplaceAll(t, QString::fromLatin1(from), QString::fromLatin1(to));
    for (int n = 1; n <= 101; ++n) {
        const QString tag = QStringLiteral("<S id=") + QString::number(n) + QStringLiteral(">");
        if (!t.contains(tag)) break;
        ReplaceAll(t, tag,
                   (n >= 2 ? QStringLiteral(".") : QString()) + tag + QStringLiteral(" {f}") + QString::number(n) +
                       QStringLiteral(".{-}"));
    }
    for (const char* tag :
         {"<ST>", "<ANTE>", "<WORD>", "<BIT>", "<RR>", "<NOTE>", "<GEO>", "<DOM>", "<ETYM>", "<GR>", "<DEF>", "<CONT>"})
        InsertAfter(t, QString::fromLatin1(tag), QStringLiteral(" "));
    InsertAfter(t, QStringLiteral("<MWG>"), QStringLiteral(" &bull;"));
    InsertAfter(t, QStringLiteral("<REF>"), QStringLiteral(" s. "));
    InsertAfter(t, QStringLiteral("<REFSNO>"), QStringLiteral(" "));
    {
        const QString mw = QStringLiteral("<MWLF>");
        qsizetype from = 0;
        for (;;) {
            const qsizetype p = t.indexOf(mw, from);
            if (p < 0) break;
            const qsizetype after = p + mw.size();
            if (after >= t.size() || t[after] != QLatin1Char('<')) t.insert(after, QLatin1Char(' '));
            from = after;
        }
    }
    static const std::pair<const char*, const char*> kStyles[] = {
        {"FG", "{a}"},  {"MWLF", "{f}"}, {"SG", "{n}"},   {"MWG", "{n}"},  {"DOM", "{k}"},  {"ETYM", "{k}"},
        {"GEO", "{k}"}, {"GR", "{k}"},   {"NOTE", "{k}"}, {"CONT", "{k}"}, {"ABBR", "{k}"}, {"DEF", "{k}"},
    };
    for (const auto& [name, code] : kStyles) {
        InsertBefore(t, "<" + QString::fromLatin1(name) + ">", QString::fromLatin1(code));
        InsertBefore(t, "</" + QString::fromLatin1(name) + ">", kEnd);
    }
    ReplaceAll(t, QStringLiteral("<LFREF>"), QStringLiteral(" ~"));
    RemoveTags(t);
    t = ReplaceEntities(t, false, true);
    qsizetype i = 0;
    while (i < t.size() && t[i] == QLatin1Char('{')) {
        const qsizetype close = t.indexOf(QLatin1Char('}'), i);
        if (close < 0) break;
        i = close + 1;
    }
    if (i < t.size() && t[i] == QLatin1Char(' ')) t.remove(i, 1);
    return t;
}

QString StyleCodesToRtf(const QString& coded, const EntryFontSizeTexts& sz) {
    QString out = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}"
        "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\froman\\fprq2 Times New Roman;}"
        "{\\f3\\fswiss\\fprq2 Arial;}}\r\n{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue192;}\r\n"
        "\\deflang1031\\pard");
    QString stack = QStringLiteral("n");
    QChar style = QLatin1Char('n');
    QString prefix = "\\plain\\f2\\fs" + sz.A + "\\cf0 ";
    // Run text goes in escaped: RTF's own characters and codes above 127 as "\'hh".
    auto writeRun = [&](QString run) {
        if (style == QLatin1Char('p') || run.isEmpty()) return;
        if (style == QLatin1Char('a')) run.replace(QLatin1Char('`'), QLatin1Char('\''));
        out += prefix;
        for (const QChar c : run) {
            const int code = HasCode1252(c) ? Asc(c) : -1;
            if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
                out += QLatin1Char('\\');
                out += c;
            } else if (code >= 0 && code < 128 && code >= 32) {
                out += c;
            } else if (code >= 0) {
                out += QStringLiteral("\\'%1").arg(code, 2, 16, QLatin1Char('0'));
            } else {
                out += QStringLiteral("\\u%1?").arg(int(int16_t(c.unicode())));
            }
        }
    };
    qsizetype i = 0;
    while (i <= coded.size()) {
        qsizetype code = -1;
        for (qsizetype p = coded.indexOf(QLatin1Char('{'), i); p >= 0; p = coded.indexOf(QLatin1Char('{'), p + 1)) {
            if (p + 2 < coded.size() && coded[p + 2] == QLatin1Char('}')) {
                code = p;
                break;
            }
        }
        writeRun(coded.mid(i, (code < 0 ? coded.size() : code) - i));
        if (code < 0) break;
        const QChar letter = coded[code + 1];
        if (letter == QLatin1Char('-')) stack.chop(1);
        else stack += letter;
        style = stack.isEmpty() ? QLatin1Char('n') : stack.back();
        switch (style.toLatin1()) {
            case 'n':
            case 'p': prefix = "\\plain\\f2\\fs" + sz.A + " "; break;
            case 'a': prefix = "\\plain\\f3\\fs" + sz.B + "\\cf1\\b "; break;
            case 'u': prefix = "\\plain\\f3\\fs" + sz.C + "\\cf1\\b "; break;
            case 'g': prefix = "\\plain\\f3\\fs" + sz.B + "\\b\\i "; break;
            case 'k': prefix = "\\plain\\f2\\fs" + sz.A + "\\i "; break;
            case 'f': prefix = "\\plain\\f2\\fs" + sz.A + "\\b "; break;
            default: break;
        }
        i = code + 3;
    }
    out += QStringLiteral("\\par }");
    return out;
}

QString EntryRtf(const QString& entryText, int16_t kind, const EntryFontSizeTexts& sizes) {
    if (entryText.isEmpty()) return QString();
    QString coded = entryText;
    if (kind == 0) coded = SgmlStyleCodes(entryText);
    else if (kind == 1) coded = LfgStyleCodes(entryText);
    return StyleCodesToRtf(coded, sizes);
}

void ShowEntryRtf(RichTextBox& box, DictShownEntry& shown, const QString& entryText, int16_t kind,
                  const EntryFontSizeTexts& sizes) {
    shown.Texts[0] = entryText;
    shown.Kind = kind;
    shown.MediaCounts[0] = shown.MediaCounts[1] = 0;
    box.setTextRTF(EntryRtf(entryText, kind, sizes));
}

bool ShowAbbrevList(RichTextBox& box, QString& abbrevSource, const QString& fileName, bool abbrevChecked) {
    if (fileName == abbrevSource) return true;
    abbrevSource = fileName;
    box.setTextRTF(QString());
    if (fileName.isEmpty()) return true;
    // The name comes from the catalogue: one plain name inside the dictionary folder.
    const bool plainName = !fileName.contains(QLatin1Char('/')) && !fileName.contains(QLatin1Char('\\')) &&
                           fileName != QLatin1String("..") && fileName != QLatin1String(".");
    const QString path = Program().Paths.Dic + fileName;
    if (plainName && QFileInfo(path).isFile() && box.LoadFile(path)) return true;
    box.setTextRTF(QString());
    if (abbrevChecked) {
        MsgBox(FormatMsg(LocText(QStringLiteral("Abkürzungsverzeichnis (~1) nicht gefunden!§di1022§")), {path}),
               vbOKOnly);
    }
    return false;
}
