#include "SampleBuild.h"

#include "core/hooks/MainState.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "platform/RunTimeError.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/LegacyTables.h"
#include "render/styles/StyleFiles.h"
#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

const QString kChapterCat = QStringLiteral("Kapitel");

// Plain text must be Windows-1252, the code page of every stored text.
bool EncodePlain(const QString& text, QString& codes, QString& error) {
    codes.clear();
    for (const QChar c : text) {
        if (UnicodeToCodePage(1252, c.unicode()) < 0) error += c;
        codes += c;
    }
    return error.isEmpty();
}

// "<" and ">" are tags in the markup; literal ones are written as tags of their own.
QString EscapeMarkup(const QString& codes) {
    QString out;
    for (const QChar c : codes) {
        if (c == QLatin1Char('<')) out += MarkupTag::Lt;
        else if (c == QLatin1Char('>')) out += MarkupTag::Gt;
        else out += c;
    }
    return out;
}

// The content of one line: separator, style tag, the text with its gaps.
bool LineContent(const QString& sep, const QString& styleTag, const QString& text, const SampleScript* script,
                 QString& out, QString& error) {
    std::vector<SampleSegment> segments;
    if (!SplitGaps(text, segments)) {
        error = "unbalanced gap brackets in \"" + text + "\"";
        return false;
    }
    out = sep + styleTag;
    for (const SampleSegment& s : segments) {
        QString codes, bad;
        const bool ok = script ? EncodeSampleText(*script, s.Text, codes, bad) : EncodePlain(s.Text, codes, bad);
        if (!ok) {
            error = "no code for \"" + bad + "\" in \"" + text + "\"";
            return false;
        }
        const QString escaped = EscapeMarkup(codes);
        out += s.Gap ? MarkupTag::Gap + escaped + MarkupTag::GapEnd : escaped;
    }
    return true;
}

// Adds the user style of a legacy-font language in front of the text-kind styles.
void AddScriptStyle(StyleTable& styles, const SampleScript& script) {
    StyleRec rec;
    rec.StyleName = script.StyleName;
    rec.Shortcut = script.Shortcut;
    rec.FontName = script.FontName;
    rec.Size = script.SizeSteps;
    rec.Backwards = script.Backwards;
    styles.Grow(styles.Count + 1);
    std::rotate(styles.Styles.begin() + styles.Add1, styles.Styles.begin() + styles.Count + 1,
                styles.Styles.begin() + styles.Count + 2);
    styles.Styles[size_t(styles.Add1)] = rec;
    ++styles.Count;
    ++styles.Add1;
    styles.Shortcuts = GetStyShortcuts(styles);
    CheckBackStyles(styles);
}

// The language presets a new file gets for a language name (as the file settings
// window gives them): script, special characters and direction from the language
// table. Languages in a legacy font keep the Western script; their bar offers the
// font's codes of the vowel points or of the accents and breathings.
void ApplyLangPreset(int k, const QString& name, const SampleScript* script) {
    const QString key = "/" + name.toLower() + "/";
    const LangInfoTable& langs = Program().Tables.Langs;
    for (int32_t i = 1; i <= langs.Count; ++i) {
        const LangInfoRec& row = langs.Rows[size_t(i)];
        if (!row.Names.toLower().contains(key)) continue;
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + k, script ? 0 : row.Charset);
        CurrentVocFile().Opts().SetStr(Opt_SpecialChars1 + k - 1, script ? script->SpecialChars : row.SpecialChars);
        CurrentVocFile().Opts().SetBool(Opt_IMESupport0 + k, row.EastAsian);
        CurrentVocFile().Opts().SetBool(Opt_AlignMirror0 + k, row.RightToLeft);
    }
}

void FillChapters(const QStringList& chapters) {
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kChapterCat);
    for (const QString& name : chapters) {
        rs.AddNew();
        rs.SetValue(kChapterCat, DbValue(name));
        rs.Update();
    }
    rs.Close();
}

// Which kinds of learning content (0 translate words, 1 forms of words, 2 translate
// sentences, 3 gaps in sentences, 4 to 7 the same four dictated) each language of
// the entries holds, as the file settings' suggestion finds them.
using ContentKinds = std::array<std::array<bool, 2>, 8>;

void ScanContentKinds(ContentKinds& kinds, int side, const QString& t) {
    const qsizetype p = t.contains(QLatin1String("<phr>")) ? t.indexOf(QLatin1String("<phr>")) : t.size();
    auto before = [&](const char* tag) {
        const qsizetype i = t.indexOf(QLatin1String(tag));
        return i >= 0 && i < p;
    };
    auto after = [&](const char* tag) { return t.indexOf(QLatin1String(tag), p) >= 0; };
    auto& k = kinds;
    k[0][side] = k[0][side] || before("<lin>");
    k[1][side] = k[1][side] || before("<lin.f>") || before("<gap>");
    k[2][side] = k[2][side] || after("<lin>");
    k[3][side] = k[3][side] || after("<lin.f>") || after("<gap>");
    // An audio link dictates its line: a form line or a gap as a form, else a word.
    for (qsizetype a = t.indexOf(QLatin1String("<aud>")); a >= 0; a = t.indexOf(QLatin1String("<aud>"), a + 1)) {
        const qsizetype line = t.lastIndexOf(QLatin1String("<lin"), a);
        if (line < 0) continue;
        const bool sentence = a >= p;
        bool form = t.mid(line, 7) == QLatin1String("<lin.f>");
        if (!form) form = t.lastIndexOf(QLatin1String("<gap>"), a) > t.lastIndexOf(QLatin1String("</gap>"), a);
        k[size_t((sentence ? 6 : 4) + (form ? 1 : 0))][side] = true;
    }
}

// The file's content digits: per kind 2 x (language 2 has it) + (language 1 has it).
QString ContentDigits(const ContentKinds& kinds) {
    QString digits;
    for (const auto& k : kinds) digits += QChar(u'0' + (k[1] ? 2 : 0) + (k[0] ? 1 : 0));
    return digits;
}

bool AddEntries(const SampleFile& source, const SampleScript* script, QString& error, ContentKinds& kinds) {
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    const double edited = SampleCreateDay() + SampleCreateTime() / 100.0 / 86400.0;
    CurrentVocFile().Db.BeginTrans();
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    int32_t n = 0;
    for (const SampleEntry& e : source.Entries) {
        QStringList phrases1, phrases2;
        for (const SamplePhrase& p : e.Phrases) {
            phrases1 << p.Lang1;
            phrases2 << p.Lang2;
        }
        QString half1, half2;
        const QString stem = source.Recordings ? SampleSoundStem(SampleLangCode(source.Lang1), n + 1) : QString();
        if (!MakeSampleHalf(e.Words1, phrases1, script, 1, half1, error, stem, SampleLangCode(source.Lang1)) ||
            !MakeSampleHalf(e.Words2, phrases2, nullptr, 2, half2, error, stem, SampleLangCode(source.Lang2),
                            e.Comment2)) {
            error = QStringLiteral("line %1: ").arg(e.Line) + error;
            CurrentVocFile().Db.Rollback();
            return false;
        }
        ScanContentKinds(kinds, 0, half1);
        ScanContentKinds(kinds, 1, half2);
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(half1));
        rs.SetValue(cols[1], DbValue(half2));
        rs.SetValue(QStringLiteral("Filter"), DbValue(1));
        rs.SetValue(QStringLiteral("Sort"), DbValue(++n));
        rs.SetValue(QStringLiteral("Edited"), DbValue(edited));
        if (e.Chapter > 0) rs.SetValue(kChapterCat + "_Nr", DbValue(e.Chapter));
        rs.Update();
    }
    rs.Close();
    CurrentVocFile().Db.CommitTrans();
    return true;
}

}  // namespace

double SampleCreateDay() { return DateToDayNumber(QDate(2002, 2, 2)); }
int32_t SampleCreateTime() { return (2 * 3600 + 2 * 60 + 2) * 100; }

bool SampleScriptOf(const QString& font, SampleScript& out) {
    out = SampleScript();
    if (font.isEmpty()) return true;
    out.LegacyFont = font.toLower();
    if (out.LegacyFont == "bwhebb") {
        out.StyleName = QStringLiteral("Hebräisch");
        out.Shortcut = QStringLiteral("h");
        out.FontName = QStringLiteral("Bwhebb");
        out.SizeSteps = 2;
        out.Backwards = true;
        out.TableCharset = 177;
        out.SpecialChars = LegacyBarCodes(out.LegacyFont);
        return true;
    }
    if (out.LegacyFont == "bwgrkl") {
        out.StyleName = QStringLiteral("Griechisch");
        out.Shortcut = QStringLiteral("g");
        out.FontName = QStringLiteral("Bwgrkl");
        out.SizeSteps = 1;
        out.TableCharset = 161;
        out.SpecialChars = LegacyBarCodes(out.LegacyFont);
        return true;
    }
    return false;
}

bool MakeSampleHalf(const QStringList& words, const QStringList& phrases, const SampleScript* script, int32_t column,
                    QString& half, QString& error, const QString& soundStem, const QString& langCode,
                    const QString& comment) {
    const QString styleTag = GetColStyleTag(column);
    // The recording link that ends line i of the words or phrases.
    auto link = [&](int i, bool phrase, QString& out) {
        if (soundStem.isEmpty()) return true;
        const QString name = SampleSoundName(soundStem, i, phrase);
        if (name.isEmpty() || langCode.isEmpty()) {
            error = "no recording name for line " + QString::number(i) + " of " + soundStem;
            return false;
        }
        out = MarkupTag::Med + MarkupTag::Media[0] + SampleSoundLink(langCode, name) + MarkupTag::MediaEnd[0] +
              MarkupTag::MedEnd;
        return true;
    };
    QString m = "\r\n" + MarkupTag::Ent + "\r\n " + MarkupTag::Wrd;
    for (int i = 0; i < words.size(); ++i) {
        QString content, media;
        const QString sep = i == 0 ? QString() : MarkupTag::Sep + ", " + MarkupTag::SepEnd;
        if (!LineContent(sep, styleTag, words[i], script, content, error) || !link(i + 1, false, media)) return false;
        m += "\r\n  " + MarkupTag::Lin + content + media + MarkupTag::LinEnd;
    }
    if (!comment.isEmpty()) {
        // The comment follows the words on their line: a blank parts them, in the
        // display, in print and in the key text.
        QString content;
        if (!LineContent(MarkupTag::Sep + " " + MarkupTag::SepEnd, styleTag, comment, nullptr, content, error))
            return false;
        m += "\r\n  " + MarkupTag::LinC + content + MarkupTag::LinEnd;
    }
    m += "\r\n " + MarkupTag::WrdEnd;
    if (!phrases.isEmpty()) {
        m += "\r\n " + MarkupTag::Phr;
        const QString sep = MarkupTag::Sep + MarkupTag::Par + MarkupTag::SepEnd;
        for (int i = 0; i < phrases.size(); ++i) {
            QString content, media;
            if (!LineContent(sep, styleTag, phrases[i], script, content, error) || !link(i + 1, true, media))
                return false;
            m += "\r\n  " + MarkupTag::Lin + content + media + MarkupTag::LinEnd;
        }
        m += "\r\n " + MarkupTag::PhrEnd;
    }
    m += "\r\n" + MarkupTag::EntEnd;
    half = MakeKeyText(m, column) + m;
    return true;
}

bool BuildSampleFile(const SampleFile& source, const QString& targetPath, QString& error) {
    SampleScript script;
    if (!SampleScriptOf(source.Font, script)) {
        error = "unknown font \"" + source.Font + "\"";
        return false;
    }
    const SampleScript* lang1Script = script.LegacyFont.isEmpty() ? nullptr : &script;
    const QFileInfo target(targetPath);
    const QString folder = target.absolutePath() + "/";
    StyleTable& styles = ProgramStyles();
    LoadStylesDat(false, styles);
    if (lang1Script) AddScriptStyle(styles, script);
    LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);

    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, target.fileName(),
                target.dir().dirName(), source.Lang1, source.Lang2);
    if (!target.exists() ||
        OpenVocDB(CurrentVocFile(), target.absoluteFilePath(), true, CurrentSelection()) != kOpenOk) {
        error = targetPath + ": the file was not made";
        return false;
    }
    CurrentVocFile().File.Folder = folder;
    CurrentVocFile().File.Name = target.completeBaseName();
    CurrentVocFile().File.LangFolder = target.dir().dirName();
    bool ok = true;
    try {
        CurrentVocFile().Opts().SetStr(Opt_FileId, source.Id);
        CurrentVocFile().Opts().SetLong(Opt_CreateDate, int32_t(SampleCreateDay()));
        CurrentVocFile().Opts().SetLong(Opt_CreateTime, SampleCreateTime());
        CurrentVocFile().Opts().SetStr(Opt_Content, source.Content);
        CurrentVocFile().Opts().SetStr(Opt_Comment, source.Comment);
        CurrentVocFile().Opts().SetStr(Opt_Author, source.Author);
        CurrentVocFile().Opts().SetStr(Opt_Copyright, source.Copyright);
        ApplyLangPreset(1, source.Lang1, lang1Script);
        ApplyLangPreset(2, source.Lang2, nullptr);
        // The entry table and the key texts use the script of the language that has
        // one of its own.
        if (lang1Script) CurrentVocFile().Opts().SetInt(Opt_CharSet0, script.TableCharset);
        if (lang1Script) CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, int16_t(styles.Add1 - 1));
        if (source.Recordings) {
            // Every line links its recording in the program folder's Media\.
            CurrentVocFile().Opts().SetStr(Opt_MedFolder0, SampleSoundFolder());
            // With a recording for every line the file offers dictation (type 5).
            QString types = CurrentVocFile().Opts().Str(Opt_TrainTypes);
            if (types.size() >= 5) types[4] = QLatin1Char('1');
            CurrentVocFile().Opts().SetStr(Opt_TrainTypes, types);
        }
        if (!source.Chapters.isEmpty()) {
            NewTable(CurrentVocFile(), kChapterCat, kKindLink, 2, 2, false);
            FillChapters(source.Chapters);
        }
        ContentKinds kinds{};
        ok = AddEntries(source, lang1Script, error, kinds);
        // The lesson settings offer what the entries hold (forms and gaps too).
        if (ok) CurrentVocFile().Opts().SetStr(Opt_TrainCont, ContentDigits(kinds));
        if (ok) SavePropCount(CurrentVocFile());
    } catch (const RunTimeError& e) {
        error = targetPath + ": " + e.what();
        ok = false;
    }
    CloseVocDB(true, CurrentVocFile());
    CurrentVocFile().File = OpenFileRec();
    if (!ok) QFile::remove(targetPath);
    return ok;
}

bool BuildStylePreset(const SampleFile& source, const QString& targetPath, QString& error) {
    SampleScript script;
    if (!SampleScriptOf(source.Font, script)) {
        error = "unknown font \"" + source.Font + "\"";
        return false;
    }
    StyleTable& styles = ProgramStyles();
    LoadStylesDat(false, styles);
    if (!script.LegacyFont.isEmpty()) AddScriptStyle(styles, script);
    styles.Name = source.Lang1;
    SaveStyles(targetPath, styles);
    if (!QFileInfo::exists(targetPath)) {
        error = targetPath + ": the style set was not written";
        return false;
    }
    return true;
}

QString SampleSoundFolder() { return QStringLiteral("$Media\\"); }

QString SampleLangCode(const QString& languageName) {
    static const std::array<std::pair<const char*, const char*>, 9> kCodes = {{{"deutsch", "de"},
                                                                               {"englisch", "en"},
                                                                               {"französisch", "fr"},
                                                                               {"italienisch", "it"},
                                                                               {"spanisch", "sp"},
                                                                               {"türkisch", "tr"},
                                                                               {"hebräisch", "he"},
                                                                               {"griechisch", "gr"},
                                                                               {"latein", "la"}}};
    const QString name = languageName.trimmed().toLower();
    for (const auto& [language, code] : kCodes)
        if (name == QString::fromUtf8(language)) return QString::fromLatin1(code);
    return QString();
}

QString SampleSoundStem(const QString& fileLangCode, int entryNo) {
    return fileLangCode + QStringLiteral("-%1").arg(entryNo, 4, 10, QLatin1Char('0'));
}

QString SampleSoundName(const QString& stem, int line, bool phrase) {
    // The sentence endings of the voice-recording list: 21 to 40 without 29.
    static const std::array<int, 19> kSentence = {21, 22, 23, 24, 25, 26, 27, 28, 30, 31,
                                                  32, 33, 34, 35, 36, 37, 38, 39, 40};
    if (line < 1) return QString();
    if (!phrase) return line <= 20 ? stem + QStringLiteral("-%1").arg(line, 2, 10, QLatin1Char('0')) : QString();
    return line <= int(kSentence.size()) ? stem + QStringLiteral("-%1").arg(kSentence[size_t(line) - 1]) : QString();
}

QString SampleSoundLink(const QString& langCode, const QString& name) { return langCode + "\\" + name + ".wav"; }

bool ListSampleSounds(const SampleFile& source, std::vector<SampleSound>& out, QString& error) {
    SampleScript script;
    if (!SampleScriptOf(source.Font, script)) {
        error = "unknown font \"" + source.Font + "\"";
        return false;
    }
    const QString code1 = SampleLangCode(source.Lang1), code2 = SampleLangCode(source.Lang2);
    if (code1.isEmpty() || code2.isEmpty()) {
        error = "no recording language for \"" + (code1.isEmpty() ? source.Lang1 : source.Lang2) + "\"";
        return false;
    }
    // The line's codes without gap brackets, as its entry stores them.
    auto codesOf = [&](const QString& text, bool lang1, QString& codes) {
        std::vector<SampleSegment> segments;
        if (!SplitGaps(text, segments)) {
            error = "unbalanced gap brackets in \"" + text + "\"";
            return false;
        }
        codes.clear();
        for (const SampleSegment& s : segments) {
            QString part, bad;
            const bool ok = lang1 && !script.LegacyFont.isEmpty() ? EncodeSampleText(script, s.Text, part, bad)
                                                                  : EncodePlain(s.Text, part, bad);
            if (!ok) {
                error = "no code for \"" + bad + "\" in \"" + text + "\"";
                return false;
            }
            codes += part;
        }
        return true;
    };
    int n = 0;
    for (const SampleEntry& e : source.Entries) {
        const QString stem = SampleSoundStem(code1, ++n);
        for (int side = 1; side <= 2; ++side) {
            const bool lang1 = side == 1;
            QStringList lines = lang1 ? e.Words1 : e.Words2;
            const int words = int(lines.size());
            for (const SamplePhrase& p : e.Phrases) lines << (lang1 ? p.Lang1 : p.Lang2);
            for (int i = 0; i < lines.size(); ++i) {
                SampleSound sound;
                sound.LangCode = lang1 ? code1 : code2;
                sound.Name = SampleSoundName(stem, i < words ? i + 1 : i - words + 1, i >= words);
                if (sound.Name.isEmpty()) {
                    error = QStringLiteral("line %1: too many lines for recording names").arg(e.Line);
                    return false;
                }
                if (!codesOf(lines[i], lang1, sound.Codes)) {
                    error = QStringLiteral("line %1: ").arg(e.Line) + error;
                    return false;
                }
                if (lang1 && !script.LegacyFont.isEmpty()) {
                    sound.FontName = script.FontName;
                    sound.Backwards = script.Backwards;
                }
                out.push_back(sound);
            }
        }
    }
    return true;
}
