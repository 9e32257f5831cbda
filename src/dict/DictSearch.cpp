#include "dict/DictSearch.h"

#include "core/settings/ProgramData.h"
#include "core/settings/ConfigTables.h"
#include "core/text/LocText.h"
#include "dict/DictCatalogue.h"
#include "dict/DictFileSearch.h"
#include "dict/DictOptions.h"
#include "dict/DictSources.h"
#include "dict/IndexSearch.h"
#include "dict/SearchTermKey.h"
#include "platform/fonts/DisplayString.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/ShownKeys.h"
#include "platform/fonts/TypedCodes.h"
#include "vocdb/KeyText.h"

#include <exception>

namespace {

// The code page of a part's keys: its own character set; else, for the part in the
// folder's language, that of the glyph font the folder uses. The other language's
// keys are Western: a German "ü" is no Greek letter.
int KeyCharset(int16_t partCharset, const QString& folder, bool folderLanguage) {
    if (partCharset != 0) return partCharset;
    if (!folderLanguage) return 0;
    switch (GlyphFontScript(DefaultFolderFont(folder, 0).Font)) {
        case GlyphScript::Greek: return 161;
        case GlyphScript::Hebrew: return 177;
        case GlyphScript::None: break;
    }
    return 0;
}

}  // namespace

QString DictDisplayKey(const QString& key, int charset, const FontSpec& glyphFont) {
    if (!glyphFont.Name.isEmpty()) {
        qsizetype end = key.size();
        if (key.endsWith(QLatin1Char(']'))) {
            const qsizetype mark = key.lastIndexOf(QStringLiteral("\u00A0["));
            if (mark >= 0) end = mark;
        }
        return UnicodeForCodes(glyphFont, key.left(end), CodeOrder::Reading) + key.mid(end);
    }
    if (charset == 0) return key;
    return CodesToDisplay(ResolveFace(QStringLiteral("Arial"), charset), key);
}

QStringList SearchVocKeys(const QString& idx, int part, const QStringList& keys, bool exact, bool& damaged,
                          bool keepCase) {
    QStringList first;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString key = exact || keepCase ? keys[i] : keys[i].toLower();
        const QString found = IndexSearch(idx, part, key, exact);
        // A readable index always gives a hit or its nearest key.
        if (found.isEmpty()) {
            damaged = true;
            return {};
        }
        const QStringList items = found.split(QChar(0), Qt::SkipEmptyParts);
        for (const QString& it : items)
            if (it.startsWith('=')) return items;
        if (i == 0) first = items;
    }
    // No key has an exact hit: the neighbours of the first.
    return first;
}

bool DictSearch::IsFolderLanguage(const QString& lang) const {
    if (lang.isEmpty()) return false;
    if (lang.compare(LangFolder, Qt::CaseInsensitive) == 0) return true;
    return FolderLangIndex > 0 && size_t(FolderLangIndex) < Program().Tables.Langs.Rows.size() &&
           Program().Tables.Langs.Rows[size_t(FolderLangIndex)].Names.contains("/" + lang.toLower() + "/");
}

bool DictSearchSourceOf(const QString& ownVocRoot, const QString& langFolder, const QString& listText,
                        DictSearchSource& out) {
    out = DictSearchSource();
    out.Dictionary = listText.startsWith(QLatin1Char(' '));
    if (!out.Dictionary && !listText.startsWith(kDictFileLead)) return false;
    out.ListName = listText.mid(1);
    if (!out.Dictionary) {
        out.Path = DictVocFilePath(ownVocRoot, langFolder, out.ListName);
        out.Private = out.ListName.startsWith(kDictPrivateMark);
    }
    return true;
}

QString DictSearch::ShownTerm(const DictSearchTerm& term) const {
    const int16_t charset = FolderCharset();
    return term.FromFolderField && charset != 0 ? CodesToUnicode(term.Text, charset) : term.Text;
}

int16_t DictSearch::FolderCharset() const {
    return FolderLangIndex > 0 && size_t(FolderLangIndex) < Program().Tables.Langs.Rows.size()
               ? Program().Tables.Langs.Rows[size_t(FolderLangIndex)].Charset
               : int16_t(0);
}

int DictSearch::PartFilter(const DictSearchTerm& term, bool folderTerm, const QString& lang1, const QString& lang2,
                           bool isDictionary) const {
    if (!term.TwoFields || FolderLangIndex <= 0 || size_t(FolderLangIndex) >= Program().Tables.Langs.Rows.size())
        return 0;
    const QString& names = Program().Tables.Langs.Rows[size_t(FolderLangIndex)].Names;
    const bool m1 = names.contains(lang1.toLower()), m2 = names.contains(lang2.toLower());
    if (m1 == m2) return 0;
    // A term of the folder's language: typed in its own field, or Greek or Hebrew
    // letters typed into the plain one.
    if (m2) {
        if (isDictionary) return folderTerm ? -1 : 0;
        return folderTerm ? 2 : 1;
    }
    if (isDictionary) return folderTerm ? 0 : -1;
    return folderTerm ? 1 : 2;
}

DictSearch::Outcome DictSearch::Run(const DictSearchTerm& term, const std::vector<DictSearchSource>& sources) const {
    Outcome out;
    // A term of the plain field with Greek, Hebrew or other letters Western lacks is
    // searched by the codes of their code page, as keys hold them.
    int16_t termCharset = 0;
    const QString termCodes =
        term.FromFolderField ? term.Text : SearchTermCodes(term.Text, FolderCharset(), termCharset);
    // Letters of the folder's own code page in the plain field make a term of the
    // folder's language.
    out.TermOfFolderScript = !term.FromFolderField && termCharset != 0 && termCharset == FolderCharset();
    const bool folderTerm = term.FromFolderField || out.TermOfFolderScript;
    try {
        for (size_t i = 0; i < sources.size(); ++i) {
            if (sources[i].Dictionary) SearchDictionary(term, folderTerm, sources[i].ListName, out);
            else SearchVocFile(term, termCodes, termCharset, folderTerm, sources[i], i, out);
        }
    } catch (const std::exception& e) {
        // The search ends; what was found is dropped and the caller says why.
        out.Results.clear();
        out.Error = LocText(QStringLiteral("Fehler bei der Suche: ")) + QString::fromLocal8Bit(e.what());
        return out;
    }
    // The first exact hit is shown; approximations are only listed.
    for (size_t i = 0; i < out.Results.size() && out.FirstExact < 0; ++i)
        if (out.Results[i].Exact) out.FirstExact = int(i);
    return out;
}

void DictSearch::SearchDictionary(const DictSearchTerm& term, bool folderTerm, const QString& title,
                                  Outcome& out) const {
    // Two catalogue entries of one title: the first one counts.
    if (!Catalogue) return;
    for (int32_t i = 1; i <= Catalogue->Count; ++i) {
        const DictCatRec& c = Catalogue->Rows[size_t(i)];
        if (c.Title.compare(title, Qt::CaseInsensitive) != 0) continue;
        if (PartFilter(term, folderTerm, c.Lang1, c.Lang2, true) < 0) return;
        bool found = false;
        QString listText, entryText;
        int32_t position = 0;
        SearchDictFile(Program().Paths.Dic, c.FileName, QString(), c.Kind, true, term.Text, term.CaseSensitive, found,
                       0, listText, entryText, position);
        if (listText.isEmpty() || (!found && !term.Approx)) return;
        DictResultRec r;
        r.Exact = found;
        r.Kind = c.Kind;
        r.ListText = listText;
        r.Display = title;
        r.Path = Program().Paths.Dic + c.FileName;
        r.FileName = c.FileName;
        r.AbbrevFile = c.AbbrevFile;
        r.EntryText = entryText;
        r.Position = position;
        r.Lang1 = c.Lang1;
        r.Lang2 = c.Lang2;
        r.Part = 0;
        out.Results.push_back(r);
        return;
    }
}

void DictSearch::SearchVocFile(const DictSearchTerm& term, const QString& termCodes, int16_t termCharset,
                               bool folderTerm, const DictSearchSource& source, size_t index, Outcome& out) const {
    IndexInfo info;
    const QString idx = VocIndex ? VocIndex(source, info) : QString();
    if (idx.isEmpty()) {
        out.Unsearchable.push_back(index);
        return;
    }
    const int only = PartFilter(term, folderTerm, info.LangName1, info.LangName2, false);
    for (int part = 1; part <= 2; ++part) {
        if (only > 0 && part != only) continue;
        // The term as a key, made as the index makes its keys; a term from the
        // field in the folder's font is a key already.
        int16_t cs = part == 1 ? info.CharSet1 : info.CharSet2, restart = 0;
        // The keys to try in turn. Code-page letters are their own key first:
        // keys keep a run tagged with its code page as it is. Then the key of the
        // same codes as untagged text of the part, then, for a word with accents
        // or vowel points as it stands in a text, its bare letters, as the keys of
        // the glyph fonts hold them.
        QStringList keys;
        const FontSpec& glyph = info.GlyphFont[part - 1];
        if (!glyph.Name.isEmpty()) {
            // The part's keys are the codes of a glyph font, ordered by what they
            // show: the term is looked for as its codes in that font, as typing it
            // there gives them (Latin letters typed as the font's own codes).
            const QString shown = (term.FromFolderField ? term.Shown : term.Text).trimmed();
            const UnicodeCodes codes = CodesForText(glyph, shown, CodeOrder::Reading);
            // A letter the font cannot show is in none of its keys.
            if (!codes.ok() || codes.codes.isEmpty()) continue;
            keys << codes.codes;
        } else {
            if (term.FromFolderField || termCharset != 0) keys << termCodes;
            if (!term.FromFolderField) {
                const QString key =
                    MakeKeyText("<ent><wrd><lin>" + termCodes + "</lin></wrd></ent>", part, cs, restart);
                keys << (key == "----------" ? term.Text : key);
            }
            keys << BareLetterKey(keys.front(), term.FromFolderField ? cs : termCharset);
            keys.removeDuplicates();
        }
        bool damaged = false;
        const QStringList items = SearchVocKeys(idx, part, keys, term.CaseSensitive, damaged, !glyph.Name.isEmpty());
        if (damaged) {
            // The next search checks the index again and builds it anew.
            if (IndexDamaged) IndexDamaged(source);
            out.DamageMsg = FormatMsg(
                LocText(QStringLiteral("Der Index zu ~1 ist beschädigt und wird bei der nächsten Suche neu erstellt.")),
                {source.ListName});
            return;
        }
        for (const QString& it : items) {
            const QStringList f = it.mid(1).split('/');
            if (f.size() < 4) continue;
            DictResultRec r;
            r.Exact = it.startsWith('=');
            if (!r.Exact && (!term.Approx || f[1].toInt() == 0)) continue;
            r.Part = part;
            r.RecNr = f[1].toInt();
            r.EntryNr = f[2].toInt();
            r.Display = source.ListName;
            r.Path = source.Path;
            r.IdxPath = idx;
            r.Lang1 = part == 1 ? info.LangName1 : info.LangName2;
            r.Lang2 = part == 1 ? info.LangName2 : info.LangName1;
            r.SoundFolder = info.MediaFolders[0];
            r.Private = source.Private;
            r.PartCharset[0] = info.CharSet1;
            r.PartCharset[1] = info.CharSet2;
            r.PartShowCharset[0] = KeyCharset(info.CharSet1, LangFolder, IsFolderLanguage(info.LangName1));
            r.PartShowCharset[1] = KeyCharset(info.CharSet2, LangFolder, IsFolderLanguage(info.LangName2));
            r.KeyCharset = r.PartShowCharset[part - 1];
            r.KeyGlyphFont = glyph;
            r.PartGlyphFont[0] = info.GlyphFont[0];
            r.PartGlyphFont[1] = info.GlyphFont[1];
            r.ListText = (r.Exact ? "" : "-----  ") + DictDisplayKey(f.mid(3).join('/'), r.KeyCharset, glyph);
            out.Results.push_back(r);
        }
    }
}
