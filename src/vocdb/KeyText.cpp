#include "vocdb/KeyText.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/NumberRules.h"
#include "platform/LatinFold.h"
#include "platform/RunTimeError.h"
#include "render/styles/SpecialFontConv.h"
#include "render/styles/StyleSource.h"
#include "vocdb/EntryMarkup.h"

#include <algorithm>

namespace {

// The character-set number behind the "-" of a style tag's parameter, 0 when
// there is none. Only whether it is 0 matters; a number too large to read
// still names a character set.
int32_t TagCharset(const QString& param) {
    const qsizetype dash = param.indexOf(QLatin1Char('-'));
    if (dash < 0) return 0;
    try {
        const double v = LeadingNumber(param.mid(dash + 1));
        return int32_t(std::clamp(v, -32768.0, 32767.0));
    } catch (const RunTimeError&) {
        return 32767;
    }
}

}  // namespace

FoldLists FoldListsFor(int32_t charset) {
    // Which letters fold differs by character set (a letter of the set's own
    // alphabet stays); each folds to its plain letter. The keys stored in files and
    // dictionary indexes are made with these lists: they never change.
    const QString accents161 = QStringLiteral("áàâãåçðéèêëíìîïñóòôõøúùûýÿÁÀÂÃÅÇÐÉÈÊËÍÌÎÏÑÓÒÔÕØÚÙÛÝ");
    auto lists = [](const QString& accents, const QString& pairFrom, const QString& pairTo) {
        return FoldLists{accents, LatinPlainText(accents), pairFrom, pairTo};
    };
    switch (charset) {
        case 0: return {};
        case 161: return lists(accents161, QStringLiteral("ä æ ö ü ß Ä Æ Ö Ü "), QStringLiteral("aeaeoeuessAeAeOeUe"));
        case 162: return lists(QStringLiteral("ðýÐÝ"), {}, {});
        case 178:
            return lists(QStringLiteral("áãåðíìñóòõøúÁÂÃÅÇÐÉÈÊËÍÌÎÏÑÓÒÔÕØÚÙÛÝ"), QStringLiteral("ä æ ö ß Ä Æ Ö Ü "),
                         QStringLiteral("aeaeoessAeAeOeUe"));
        case 186:
            return lists(QStringLiteral("áàâãçðèêëíìîïñòôøúùûýÿÁÀÂÃÇÐÈÊËÍÌÎÏÑÒÔØÚÙÛÝ"), QStringLiteral("æ œ Æ Œ "),
                         QStringLiteral("aeoeAeOe"));
        case 238:
            return lists(QStringLiteral("àãåðèêìïñòøùûÿÀÃÅÈÊÌÏÑÒØÙÛ"), QStringLiteral("æ œ Æ Œ "),
                         QStringLiteral("aeoeAeOe"));
        default:
            return lists(accents161, QStringLiteral("ä æ ö œ ü ß Ä Æ Ö Œ Ü "),
                         QStringLiteral("aeaeoeoeuessAeAeOeOeUe"));
    }
}

QString MakeKeyText(const QString& text, int32_t column, int16_t& charset, int16_t& srtRestart) {
    return MakeKeyText(text, column, charset, srtRestart, CurrentStyles());
}

QString MakeKeyText(const QString& text, int32_t column, int16_t& charset, int16_t& srtRestart,
                    const StyleSource& styles) {
    Q_UNUSED(column);
    // Without a file the key text has no character set of its own.
    const OptTable* fileOpts = styles.FileOptions();
    if (charset < 0) charset = fileOpts ? fileOpts->Int(Opt_CharSet0) : int16_t(0);
    const bool restart = srtRestart != 0;  // True is -1; below -1 is the default, True
    // The folding lists of the last character set, kept for the next half.
    static int32_t listsCharset = -1;
    static FoldLists lists;
    if (listsCharset != charset) {
        lists = FoldListsFor(charset);
        listsCharset = charset;
    }
    static const QString kLineEndMark(QChar(0));
    static const QString kTabText = QStringLiteral(" - ");
    QString key;
    key.reserve(64);  // room for most keys at once
    // The conversion's companion text, not returned; its buffer is kept.
    static QString mask;
    mask.resize(0);
    int32_t style = 1;
    int32_t tagCharset = 0;
    bool srtSeen = false;

    // One buffer for the runs, kept from half to half, so that a run costs no
    // allocation of its own.
    static QString run;
    auto convert = [&](QStringView text) {
        run.resize(0);
        run.append(text);
        FoldSpecFontText(run, styles.Backwards(style), key, mask, style, tagCharset != 0, charset, lists.AccentFrom,
                         lists.AccentTo, lists.PairFrom, lists.PairTo, styles);
    };
    // Behind the ">" of the next line tag at or after from, or -1.
    auto enterLine = [&](qsizetype from) -> qsizetype {
        const qsizetype lin = MarkupFind(text, MarkupTag::LinStart, from);
        if (lin < 0) return -1;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), lin + 1);
        return gt < 0 ? -1 : gt + 1;
    };

    const qsizetype ent = MarkupFind(text, MarkupTag::Ent);
    if (ent < 0) return QString();
    qsizetype pos = enterLine(ent + MarkupTag::Ent.size());
    if (pos < 0) return QString();

    const qsizetype len = text.size();
    const char16_t* const chars = reinterpret_cast<const char16_t*>(text.constData());
    // The next place of c at or after from, or -1; tags and the runs between them
    // are short, so the search is done here rather than by a call per tag.
    auto next = [&](char16_t c, qsizetype from) -> qsizetype {
        for (qsizetype i = from; i < len; ++i)
            if (chars[i] == c) return i;
        return -1;
    };
    while (pos < len) {
        qsizetype nxt = next(u'<', pos);
        if (nxt < 0) nxt = len;
        if (nxt > pos) {
            if (!styles.Hidden(style)) convert(QStringView(text).mid(pos, nxt - pos));
            pos = nxt;
        }
        if (pos >= len) break;
        const qsizetype gt = next(u'>', pos + 1);
        if (gt < 0) break;
        const QStringView tag = QStringView(text).mid(pos, gt - pos + 1);
        pos = gt + 1;

        // Tags are told apart by their second character first, then compared whole.
        const char16_t second = tag.size() > 2 ? tag[1].unicode() : 0;
        if (second == u'a' && IsTag(tag, MarkupTag::Add)) {
            const qsizetype e = MarkupFind(text, MarkupTag::AddEnd, pos);
            pos = e < 0 ? len : e;
        } else if (second == u'm' && IsTag(tag, MarkupTag::Med)) {
            const qsizetype e = MarkupFind(text, MarkupTag::MedEnd, pos);
            pos = e < 0 ? len : e;
        } else if (second == u'/' && IsTag(tag, MarkupTag::LinEnd)) {
            pos = enterLine(pos);
            if (pos < 0) break;
            style = 1;
            tagCharset = 0;
            AppendFoldedRun(kLineEndMark, false, key, mask);
        } else if (second == u'p' && IsTag(tag, MarkupTag::Par)) {
            if (!key.isEmpty()) break;
        } else if (second == u't' && IsTag(tag, MarkupTag::Tab)) {
            if (!key.isEmpty()) AppendFoldedRun(kTabText, false, key, mask);
        } else if (second == u'l' && IsTag(tag, MarkupTag::Lt)) {
            convert(u"<");
        } else if (second == u'g' && IsTag(tag, MarkupTag::Gt)) {
            convert(u">");
        } else if (second == u's' && IsTag(tag, MarkupTag::Srt)) {
            if (!srtSeen) {
                srtSeen = true;
                if (restart) {
                    key.clear();
                    mask.resize(0);
                }
            }
        } else if (second == u'/' && IsTag(tag, MarkupTag::EntEnd)) {
            break;
        } else if (second == u's' && tag.startsWith(MarkupTag::StyOpen)) {
            const QString param = QString::fromRawData(tag.data() + MarkupTag::StyOpen.size(),
                                                       tag.size() - MarkupTag::StyOpen.size() - 1);
            style = styles.FindByShortcut(param);
            tagCharset = TagCharset(param);
        }
    }

    key.remove(QChar(0));
    if (MarkupFind(key, MarkupTag::Ent) >= 0) key.remove(MarkupTag::Ent);
    if (key.isEmpty()) key = QStringLiteral("----------");
    return key;
}

QString MakeKeyText(const QString& text, int32_t column) {
    int16_t charset = -2;
    int16_t srtRestart = -2;
    return MakeKeyText(text, column, charset, srtRestart);
}

int32_t KeyTextCharset(const OptTable& fileOpts, int32_t column) {
    if (column < 0 || column > 2) return 0;
    if (const int32_t own = fileOpts.Int(Opt_CharSet0 + column)) return own;
    const StyleSource& styles = CurrentStyles();
    const int32_t style = fileOpts.Int(Opt_MainSty0 + column);
    if (style >= 1 && style <= styles.StyleCount())
        if (const SpecFontTable* table = FindSpecFontTable(styles.FontName(style))) return table->Charset;
    return 0;
}
