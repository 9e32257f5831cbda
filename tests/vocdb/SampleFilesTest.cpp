// The sample vocabulary files shipped in the public vocabulary root: rebuilt from
// their sources they equal the shipped files (read back through LoadFile), and every
// entry of a shipped file parses into the lines of its source, with the key text
// the source gives, Hebrew with its points and Greek with accents and breathings.
// Also: a source the tool cannot build stops the build with a message.
#include "PlainSqliteCheck.h"
#include "SampleBuild.h"
#include "VocLoadFixture.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/fonts/LegacyTables.h"
#include "render/styles/Styles.h"
#include "support/ProgramOptions.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/FileOptions.h"
#include "vocdb/LoadFile.h"
#include "BuildPaths.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>

namespace {

struct SampleCase {
    QString rel;   // language folder / file name, without extension
    QString font;  // legacy font of language 1, "" for plain text
};

const std::vector<SampleCase> kSamples = {
    {QStringLiteral("Latein/Grundwortschatz"), QString()},
    {QStringLiteral("Hebräisch/Grundwortschatz"), QStringLiteral("bwhebb")},
    {QStringLiteral("Griechisch/Grundwortschatz"), QStringLiteral("bwgrkl")},
};

// Text in test messages.
std::string S(const QString& text) { return text.toStdString(); }
std::string S(const QStringList& list) { return list.join('\n').toStdString(); }

QString SourcePath(const SampleCase& c) { return QStringLiteral(GLOSSA_SOURCE_DIR "/data-src/Voc/") + c.rel + ".txt"; }

// What a loaded file holds: its options (without the program version of the save),
// its styles, its chapters and every column of every entry.
struct FileContent {
    QString options;
    QStringList styles;
    QStringList chapters;
    std::vector<QStringList> rows;
};

QString ValueText(const DbValue& v) {
    if (v.isNull()) return QStringLiteral("<null>");
    if (v.isText()) return v.asText();
    if (v.isInteger()) return QString::number(v.asInteger());
    if (v.isDouble()) return QString::number(v.asDouble(), 'g', 17);
    return QString::fromLatin1(v.asBlob().toHex());
}

// A Hebrew point or a Greek mark of a decoded text, by kind.
bool IsHebrewPoint(QChar c) {
    return (c.unicode() >= 0x05B0 && c.unicode() <= 0x05BC) || c.unicode() == 0x05C1 || c.unicode() == 0x05C2;
}
bool IsGreekAccent(QChar c) { return c.unicode() == 0x0300 || c.unicode() == 0x0301 || c.unicode() == 0x0342; }
bool IsGreekBreathing(QChar c) { return c.unicode() == 0x0313 || c.unicode() == 0x0314; }

QString WithoutMarks(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (!c.isMark()) out += c;
    return out;
}

// The codes of one text run of a legacy font back to Unicode, through the font's
// display table alone: marks join the letter they are drawn on, and a backwards
// run (stored in reading order, drawn reversed) gives its letters in reading order.
QString DecodeRun(const QString& font, const QString& codes, bool backwards) {
    if (font.isEmpty()) return codes;
    QString drawn = codes;
    if (backwards) std::reverse(drawn.begin(), drawn.end());
    QStringList clusters;
    QString waiting;  // marks drawn on the next letter
    for (const QChar c : drawn) {
        const LegacyEntry e = LegacyTableEntry(font, c.unicode());
        if (e.cls == LegacyClass::Base) {
            clusters << e.display + waiting;
            waiting.clear();
        } else if (e.cls == LegacyClass::Mark && e.attach == LegacyAttach::Next) {
            waiting += e.display;
        } else if (e.cls == LegacyClass::Mark && !clusters.isEmpty()) {
            clusters.last() += e.display;
        } else {
            return QStringLiteral("\uFFFD") + c;  // a code without an identity
        }
    }
    if (backwards) std::reverse(clusters.begin(), clusters.end());
    return clusters.join(QString()).normalized(QString::NormalizationForm_C);
}

// A parsed line text back to its source form: text runs decoded, gaps as "[...]",
// separators and style tags left out.
QString DecodeLine(const QString& font, bool backwards, const QString& line) {
    QString out, run;
    const QString text = RemoveLeadSep(line);
    for (qsizetype p = 0; p < text.size();) {
        if (text[p] != QLatin1Char('<')) {
            run += text[p++];
            continue;
        }
        const qsizetype end = text.indexOf(QLatin1Char('>'), p);
        const QString tag = text.mid(p, end - p + 1);
        p = end + 1;
        if (tag == MarkupTag::Lt || tag == MarkupTag::Gt) {
            run += tag == MarkupTag::Lt ? QLatin1Char('<') : QLatin1Char('>');
            continue;
        }
        out += DecodeRun(font, run, backwards);
        run.clear();
        if (tag.startsWith(MarkupTag::GapStart)) out += QLatin1Char('[');
        else if (tag == MarkupTag::GapEnd) out += QLatin1Char(']');
    }
    return out + DecodeRun(font, run, backwards);
}

// The key of a half as the source gives it: the word lines joined by ", ", gap
// brackets and marks left out; in a file whose entry table has the script of a
// legacy font the German letters are folded as the key folds them.
QString ExpectedKey(const QStringList& words, bool fold) {
    QString key = words.join(QStringLiteral(", "));
    key.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (!fold) return key;
    static const QList<std::pair<QString, QString>> pairs = {{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"},
                                                             {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}};
    for (const auto& [from, to] : pairs) key.replace(from, to);
    return WithoutMarks(key);
}

// Hebrew: every word carries points. Greek: every word carries an accent (but the
// unaccented proclitics and the enclitics that lean on the word before), and every
// word that begins with a vowel its breathing (on the first vowel or, in a
// diphthong, on the second). Text in NFD.
void CheckMarks(const QString& font, const QString& text) {
    // Words end at blanks, punctuation and the maqaf; "-ου" is an ending, no word.
    static const QRegularExpression wordBreak(QStringLiteral("[^-\\p{L}\\p{M}]+"));
    QStringList words;
    for (const QString& w : text.split(wordBreak, Qt::SkipEmptyParts))
        if (!w.startsWith(QLatin1Char('-'))) words << w;
    if (font == "bwhebb") {
        for (const QString& w : words)
            EXPECT_TRUE(std::any_of(w.begin(), w.end(), IsHebrewPoint)) << "no points: " << w.toStdString();
    } else if (font == "bwgrkl") {
        static const QStringList unaccented = QStringLiteral("ὁ ἡ ἐν εἰς ἐκ οὐ εἰ ὡς τις τι σου εἰμι")
                                                  .normalized(QString::NormalizationForm_D)
                                                  .split(' ');
        static const QString vowels = QStringLiteral("αεηιουωΑΕΗΙΟΥΩ");
        for (const QString& w : words) {
            if (!unaccented.contains(w)) {
                EXPECT_TRUE(std::any_of(w.begin(), w.end(), IsGreekAccent)) << "no accent: " << w.toStdString();
            }
            if (!vowels.contains(w[0])) continue;
            const QString start = w.left(w.size() > 1 && vowels.contains(w[1]) ? 4 : 2);
            EXPECT_TRUE(std::any_of(start.begin(), start.end(), IsGreekBreathing))
                << "no breathing: " << w.toStdString();
        }
    }
}

class SampleFilesTest : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
        // The shipped public root, into the temporary program folder.
        std::filesystem::copy((ShippedDataDir() + "Vokabeln").toStdString(), prg_.file("Vokabeln").toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    FileContent Load(const QString& path) {
        const QFileInfo info(path);
        const bool loaded = LoadFile(info.absolutePath() + "/", info.fileName(), false, CurrentVocFile(),
                                     CurrentSession(), CurrentSelection(), ProgramStyles());
        FileContent c;
        EXPECT_TRUE(loaded) << path.toStdString();
        EXPECT_EQ(S(TakeShown()), "");  // no missing font, no broken option
        if (!loaded) return c;
        CurrentVocFile().Opts().SetLong(Opt_SavedVersion, 0);
        c.options = GroupToStr(CurrentVocFile().Opts(), 3);
        for (int32_t i = 1; i <= ProgramStyles().Count; ++i) {
            const StyleRec& s = ProgramStyles().Styles[size_t(i)];
            c.styles << QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(s.StyleName, s.Shortcut, s.FontName)
                            .arg(s.Size)
                            .arg(s.Color)
                            .arg(MakeStyleFlags(ProgramStyles(), i) + (s.Backwards ? "B" : "") + (s.Bold ? "b" : "") +
                                 (s.Italic ? "i" : "") + (s.Hidden ? "h" : ""));
        }
        if (TableExists(QStringLiteral("Kapitel"), CurrentVocFile().Db)) {
            DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Kapitel ORDER BY Nr"));
            for (; !rs.Eof(); rs.MoveNext())
                c.chapters << ValueText(rs.Value(QStringLiteral("Nr"))) + " " +
                                  ValueText(rs.Value(QStringLiteral("Kapitel")));
            rs.Close();
        }
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < rs.FieldCount(); ++i) row << rs.Field(i).name + "=" + ValueText(rs.Value(i));
            c.rows.push_back(row);
        }
        rs.Close();
        CloseVocFile(CurrentVocFile(), CurrentSelection());
        return c;
    }
};

}  // namespace

TEST_F(SampleFilesTest, RebuiltFromTheirSourcesTheyEqualTheShippedFiles) {
    for (const SampleCase& c : kSamples) {
        SCOPED_TRACE(c.rel.toStdString());
        SampleFile source;
        QString error;
        ASSERT_TRUE(ReadSampleSource(SourcePath(c), source, error)) << error.toStdString();
        const QString rebuilt = prg_.file("rebuilt/" + c.rel + ".vt2");
        ClearProgramOptions();
        ASSERT_TRUE(BuildSampleFile(source, rebuilt, error)) << error.toStdString();
        EXPECT_TRUE(TakeShown().isEmpty());
        // A standard SQLite tool checks the file the build makes.
        EXPECT_EQ(PlainIntegrityCheck(rebuilt), QStringLiteral("ok"));

        const FileContent fresh = Load(rebuilt);
        const FileContent shipped = Load(prg_.file("Vokabeln/" + c.rel + ".vt2"));
        EXPECT_EQ(S(shipped.options), S(fresh.options));
        EXPECT_EQ(S(shipped.styles), S(fresh.styles));
        EXPECT_EQ(S(shipped.chapters), S(fresh.chapters));
        ASSERT_EQ(shipped.rows.size(), fresh.rows.size())
            << "the shipped file is out of date: build target sample_files";
        for (size_t i = 0; i < fresh.rows.size(); ++i) EXPECT_EQ(S(shipped.rows[i]), S(fresh.rows[i]));
    }
}

TEST_F(SampleFilesTest, EveryEntryIsWhatItsSourceSays) {
    for (const SampleCase& c : kSamples) {
        SCOPED_TRACE(c.rel.toStdString());
        SampleFile source;
        QString error;
        ASSERT_TRUE(ReadSampleSource(SourcePath(c), source, error)) << error.toStdString();
        EXPECT_EQ(source.Font, c.font);
        ASSERT_TRUE(LoadFile(prg_.file("Vokabeln/" + c.rel.section('/', 0, 0) + "/"), c.rel.section('/', 1) + ".vt2",
                             false, CurrentVocFile(), CurrentSession(), CurrentSelection(), ProgramStyles()));
        SampleScript script;
        ASSERT_TRUE(SampleScriptOf(c.font, script));
        const bool legacy = !c.font.isEmpty();

        // About 150 words in a few chapters, with phrases and gaps.
        const int count = int(source.Entries.size());
        EXPECT_GE(count, 140);
        EXPECT_LE(count, 170);
        EXPECT_EQ(CurrentVocFile().Count, count);
        EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_EntryCount), count);
        EXPECT_EQ(S(CurrentVocFile().Opts().Str(Opt_FileId)), S(source.Id));
        EXPECT_TRUE(source.Id.endsWith("20020202-020202-QBW"));
        EXPECT_GE(source.Chapters.size(), 3);
        // The column of language 1 shows its script's style; the table its script.
        EXPECT_EQ(CurrentVocFile().Opts().Int(Opt_CharSet0), legacy ? script.TableCharset : 0);
        EXPECT_EQ(S(GetColStyleTag(1)), S(legacy ? "<sty " + script.Shortcut + ">" : QString()));
        EXPECT_EQ(CurrentVocFile().Opts().Bool(Opt_AlignMirror0 + 1), script.Backwards);

        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
        int n = 0, phrases = 0, gaps = 0;
        ParsedEntry parsed;
        for (; !rs.Eof() && n < count; rs.MoveNext(), ++n) {
            const SampleEntry& e = source.Entries[size_t(n)];
            SCOPED_TRACE(e.Line);
            EXPECT_EQ(rs.Value(QStringLiteral("Kapitel_Nr")).asInteger(), e.Chapter);
            for (int side = 1; side <= 2; ++side) {
                const QString half = rs.Value(cols[side - 1]).asText();
                const QString font = side == 1 ? script.LegacyFont : QString();
                const bool backwards = side == 1 && script.Backwards;
                QStringList lines = side == 1 ? e.Words1 : e.Words2;
                for (const SamplePhrase& p : e.Phrases) lines << (side == 1 ? p.Lang1 : p.Lang2);
                const qsizetype wordLines = (side == 1 ? e.Words1 : e.Words2).size();

                parsed.GapCounter = 0;
                ParseVocText(parsed, side, half, false, QString());
                const ParsedSlot& slot = parsed[size_t(side)];
                ASSERT_EQ(slot.LineCount, lines.size());
                EXPECT_EQ(slot.WordLineCount, wordLines);
                for (int i = 1; i <= slot.LineCount; ++i) {
                    const QString decoded = DecodeLine(font, backwards, slot.Lines[size_t(i)].Text);
                    EXPECT_EQ(S(decoded), S(lines[i - 1].normalized(QString::NormalizationForm_C)));
                    if (side == 1) CheckMarks(c.font, decoded.normalized(QString::NormalizationForm_D));
                }
                gaps += int(half.count(MarkupTag::Gap));
                if (side == 1) phrases += int(e.Phrases.size());

                // The key text before the line break is the source's word lines.
                const QString key = half.left(half.indexOf("\r\n"));
                if (legacy && side == 1)
                    EXPECT_EQ(S(CodePageTextToUnicode(key, CodePageOfCharset(script.TableCharset))),
                              S(WithoutMarks(ExpectedKey(e.Words1, false))));
                else EXPECT_EQ(S(key), S(ExpectedKey(side == 1 ? e.Words1 : e.Words2, legacy)));
            }
        }
        rs.Close();
        EXPECT_EQ(n, count);
        EXPECT_GE(phrases, 5);
        EXPECT_GE(gaps, 3);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
}

TEST_F(SampleFilesTest, ASourceTheToolCannotBuildStopsTheBuildWithItsLine) {
    struct Bad {
        const char* text;
        const char* message;  // part of the error
    };
    const Bad cases[] = {
        {"@lang1 Latein\n@lang2 Deutsch\n@id X\nrosa | Rose\n+ [rosa | Rose\n", ":5:"},
        {"@lang1 Latein\n@lang2 Deutsch\n@id X\n+ rosa | Rose\n", ":4:"},
        {"@lang1 Latein\n@lang2 Deutsch\n@id X\nrosa Rose\n", ":4:"},
        {"@lang1 Latein\n@lang2 Deutsch\nrosa | Rose\n", "@id"},
        {"@lang1 Latein\n@lang2 Deutsch\n@id X\n@colour red\n", "colour"},
        {"@lang1 Latein\n@lang2 Deutsch\n@id X\nrōsa | Rose\n", "ō"},
        {"@lang1 Latein\n@lang2 Deutsch\n@id X\n@font wingdings\nrosa | Rose\n", "wingdings"},
        // A Latin letter in Greek and a cantillation accent in Hebrew have no code.
        {"@lang1 Griechisch\n@lang2 Deutsch\n@id X\n@font bwgrkl\nλόγοςx | Wort\n", "x"},
        {"@lang1 Hebräisch\n@lang2 Deutsch\n@id X\n@font bwhebb\nאָ֑ב | Vater\n", "\u0591"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.text);
        prg_.write("src/Latein/Bad.txt", QByteArray(b.text));
        SampleFile source;
        QString error;
        const QString target = prg_.file("out/Latein/Bad.vt2");
        ClearProgramOptions();
        const bool built =
            ReadSampleSource(prg_.file("src/Latein/Bad.txt"), source, error) && BuildSampleFile(source, target, error);
        EXPECT_FALSE(built);
        EXPECT_TRUE(error.contains(QString::fromUtf8(b.message))) << error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}
