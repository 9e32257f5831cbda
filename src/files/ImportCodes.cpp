#include "files/ImportCodes.h"

#include "core/text/MarkupUtils.h"
#include "platform/fonts/ScriptRuns.h"
#include "platform/fonts/TypedCodes.h"
#include "render/ScriptStyle.h"
#include "vocdb/EntryMarkup.h"

#include <algorithm>

namespace {

bool AllAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// The codes of a stretch of text in the font of the style in force (inForce, its
// tag). A run of a script that font cannot show (a Hebrew word in a German column)
// is written in the style of its script, as the editor stores it, and the style in
// force follows it again; switched tells (and is left telling) whether the text
// before is in such a style.
QString StretchCodes(const QString& text, const FontSpec& font, const QString& inForce, bool& switched,
                     QString& refused, const StyleTable& styles, const OptTable& fileOpts) {
    QList<ScriptRun> runs = ScriptRunsOf(text);
    if (std::none_of(runs.begin(), runs.end(),
                     [](const ScriptRun& r) { return r.script == Script::Hebrew || r.script == Script::Greek; }))
        runs = {{Script::Neutral, text}};
    QString out;
    for (const ScriptRun& run : runs) {
        StyleOfScript other;
        if (run.script != Script::Neutral) {
            const QChar letter =
                *std::find_if(run.text.begin(), run.text.end(), [&run](QChar c) { return ScriptOf(c) == run.script; });
            if (!FontShowsChar(font, letter)) other = StyleShowingLetter(letter, styles, fileOpts);
        }
        const UnicodeCodes u =
            CodesForText(other.style > 0 ? FontOfScriptStyle(other, styles) : font, run.text, CodeOrder::Reading);
        // A code that is "<" or ">" (a point or an accent of a glyph font) is
        // escaped as the file's own were, so it never reads as a tag.
        QString codes = u.codes;
        EscapeTags(codes);
        if (other.style > 0) out += ScriptStyleTag(other, styles);
        else if (switched) out += inForce;
        out += codes;
        switched = other.style > 0;
        refused += u.unencodable;
    }
    return out;
}

}  // namespace

QString MarkupTextToCodes(const QString& markup, const FontSpec& font, QString& refused, const StyleTable& styles,
                          const OptTable& fileOpts) {
    if (AllAscii(markup)) return markup;  // ASCII is the same code in every font
    QString out;
    out.reserve(markup.size());
    qsizetype pos = 0;
    // Inside a part whose text is not the side's: the tag that ends it.
    QString skipUntil;
    // The style tag in force, for the text that follows a run of another script.
    QString inForce = MarkupTag::StyBase;
    bool switched = false;  // the text before is in the style of another script
    while (pos < markup.size()) {
        const qsizetype lt = markup.indexOf(QLatin1Char('<'), pos);
        const qsizetype end = lt < 0 ? markup.size() : lt;
        const QStringView text = QStringView(markup).mid(pos, end - pos);
        if (!skipUntil.isEmpty() || text.isEmpty() || (AllAscii(text) && !switched)) out += text;
        else out += StretchCodes(text.toString(), font, inForce, switched, refused, styles, fileOpts);
        if (lt < 0) break;
        const qsizetype gt = markup.indexOf(QLatin1Char('>'), lt);
        const qsizetype tagEnd = gt < 0 ? markup.size() : gt + 1;
        const QStringView tag = QStringView(markup).mid(lt, tagEnd - lt);
        out += tag;
        if (tag.startsWith(MarkupTag::StyOpen)) {
            inForce = tag.toString();
            switched = false;
        }
        if (skipUntil.isEmpty()) {
            if (tag == u"<sep>") skipUntil = QStringLiteral("</sep>");
            else if (tag == u"<med>") skipUntil = QStringLiteral("</med>");
        } else if (tag == skipUntil) {
            skipUntil.clear();
        }
        pos = tagEnd;
    }
    return out;
}
