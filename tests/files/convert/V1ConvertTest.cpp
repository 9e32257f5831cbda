// Version-1 vocabulary files converted into new vocabulary files: the entries,
// chapters, attributes, options and learning state arrive; Greek and Hebrew files
// keep their character sets; an old, broken or lying file is refused with a message
// and leaves nothing in the vocabulary folders; questions about an existing file.
#include "../FileInfoFixture.h"
#include "V1Fixtures.h"

#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "files/convert/ConvertVoc.h"
#include "files/convert/V1VocFile.h"
#include "core/files/SeqFile.h"
#include "selection/ChapDir.h"
#include "support/TestSession.h"
#include "render/styles/Styles.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QDirIterator>

namespace {

const QString E = QString(Chr(129));
QString Code(char letter) { return E + QLatin1Char(letter) + E; }

class V1Convert : public FileInfoFixture {
protected:
    TestSession session_;
    void SetUp() override {
        FileInfoFixture::SetUp();
        session_.User().ShortName = QStringLiteral("anna");
        SetUserFolders(session_.User());
        source_ = prg_.file("Alt/Vokabeln/");
        QDir().mkpath(source_);
    }
    V1ConvertOutcome Run(const V1FixtureVoc& voc, const QString& name = QStringLiteral("caesar"), bool results = true) {
        EXPECT_TRUE(voc.Save(source_ + name + ".voc"));
        V1ConvertRequest r;
        r.SourceFolder = source_;
        r.FileName = name + ".voc";
        r.TargetRoot = Program().Paths.Voc;
        r.TargetName = name;
        r.Results = results;
        progress_.clear();
        return ConvertVoc(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r,
                          [&](int p) { progress_ << p; });
    }
    // Every file below the vocabulary root, relative to it.
    QStringList Tree() const {
        QStringList out;
        QDirIterator it(Program().Paths.Voc, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) out << it.next().mid(Program().Paths.Voc.size());
        out.sort();
        return out;
    }
    static V1FixtureVoc Caesar() {
        V1FixtureVoc v;
        v.Chapters = {QStringLiteral("Gallischer Krieg"), QStringLiteral("Bürgerkrieg")};
        v.Entries = {
            {QStringLiteral("amicus, amici"), QStringLiteral("Freund"), 1, true, true, QStringLiteral("s")},
            {QStringLiteral("bellum"), QStringLiteral("Krieg \"Feldzug\""), 2, false, true, QString()},
            {QStringLiteral("venire") + Code('+') + QStringLiteral(",\r\nCaesar venit."), QStringLiteral("kommen"), 2,
             true, false, QStringLiteral("v"), QStringLiteral("venire$$"), QString()},
        };
        return v;
    }
    QString source_;
    QList<int> progress_;
};

TEST_F(V1Convert, ALatinFileArrivesWithChaptersAttributesOptionsAndLearningState) {
    ASSERT_EQ(Run(Caesar()), V1ConvertOutcome::Converted);
    const QString path = Program().Paths.Voc + "Latein/caesar.vt2";
    EXPECT_EQ(Tree(), QStringList{"Latein/caesar.vt2"});
    EXPECT_EQ(Sql(path, "SELECT Nr, Kapitel FROM Kapitel ORDER BY Nr"),
              QStringList({"1|Gallischer Krieg", "2|Bürgerkrieg"}));
    const QStringList rows =
        Sql(path, "SELECT Nr, Kapitel_Nr, Attribut, Filter, Sort, Latein, Deutsch FROM Voc ORDER BY Nr");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith("1|1|s|1|1|")) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains("<lin>amicus</lin>\r\n  <lin><sep>, </sep>amici</lin>")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains("Krieg \"Feldzug\"")) << rows[1].toStdString();  // character 128
    EXPECT_TRUE(rows[2].contains("<phr>\r\n  <lin><sep>,<par></sep>Caesar venit.</lin>")) << rows[2].toStdString();
    EXPECT_TRUE(rows[2].contains("<med><aud>venire.wav</aud></med>")) << rows[2].toStdString();
    const OptTable stored = ReadStoredOptions(path);
    EXPECT_EQ(stored.Str(Opt_Comment + 10000), "Vokabeln zu Caesar");
    EXPECT_EQ(stored.Long(Opt_EntryCount + 10000), 3);
    EXPECT_EQ(stored.Str(Opt_TrainTypes + 10000), "11111111100000000000");  // a sound exists
    EXPECT_EQ(stored.Str(Opt_MedFolder0 + 10000), "Ton");
    EXPECT_EQ(stored.Str(Opt_MedFolder0 + 1 + 10000), "Bilder");
    EXPECT_EQ(stored.Str(Opt_StandardFolder + 10000), "Latein");
    // Filled without a log on disk, the file is whole, has no log left beside it and
    // holds no unused page (so it needs no compaction).
    EXPECT_EQ(Sql(path, "PRAGMA integrity_check"), QStringList{"ok"});
    EXPECT_EQ(Sql(path, "PRAGMA freelist_count"), QStringList{"0"});
    EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    // Progress went from 0 to 100 without going back.
    ASSERT_FALSE(progress_.isEmpty());
    EXPECT_EQ(progress_.front(), 0);
    EXPECT_EQ(progress_.back(), 100);
    EXPECT_TRUE(std::is_sorted(progress_.begin(), progress_.end()));

    // The user's learning state: learned entries 1 and 3, selected 1 and 2.
    const QString id = stored.Str(Opt_FileId + 10000);
    SetTrainFileNames(CurrentSession().User, id, CurrentVocFile().FiPath, CurrentVocFile().VocListPath);
    LoadOrCreateFi(CurrentVocFile(), CurrentSelection(), CurrentSession().Opts);
    EXPECT_EQ(file_.List.Value(1), 80);
    EXPECT_EQ(file_.List.Value(2), 0);
    EXPECT_EQ(file_.List.Value(3), 80);
    EXPECT_EQ(file_.List.RateCount(1), 1);
    EXPECT_EQ(file_.List.Sel(1), 1);
    EXPECT_EQ(file_.List.Sel(2), 1);
    EXPECT_EQ(file_.List.Sel(3), 0);
    EXPECT_EQ(CurrentVocFile().Opts().Str(Opt_FiChapKey), "K");
}

TEST_F(V1Convert, WithoutResultsNoPersonalDataIsWritten) {
    ASSERT_EQ(Run(Caesar(), "ohne", false), V1ConvertOutcome::Converted);
    EXPECT_TRUE(QDir(session_.User().TrainingPath).entryList(QDir::Files).isEmpty())
        << QDir(session_.User().TrainingPath).entryList(QDir::Files).join(",").toStdString();
}

TEST_F(V1Convert, GreekAndHebrewFilesKeepTheirCharacterSets) {
    struct Case {
        const char* lang1;
        int charset;
        QString word;
    } cases[] = {
        {"Griechisch", 161, QString::fromLatin1("\xeb\xfc\xe3\xef\xf2, \xe8\xe5\xfc\xf2")},
        {"Hebräisch", 177, QString::fromLatin1("\xf9\xec\xe5\xed, \xe0\xe1")},
    };
    for (const Case& c : cases) {
        V1FixtureVoc v;
        v.Lang1 = QString::fromUtf8(c.lang1);
        v.Special1 = QStringLiteral("abc") + Chr(1) + Chr(c.charset);
        v.Entries = {{c.word, QStringLiteral("Wort")}};
        v.AttributeFlag = 0;
        ASSERT_EQ(Run(v, QStringLiteral("wort")), V1ConvertOutcome::Converted) << c.lang1;
        const QString path = Program().Paths.Voc + v.Lang1 + "/wort.vt2";
        const OptTable stored = ReadStoredOptions(path);
        EXPECT_EQ(stored.Str(Opt_SpecialChars1 + 10000), "abc");
        EXPECT_EQ(stored.Int(32004 + 10000), c.charset);
        EXPECT_EQ(stored.Int(32005 + 10000), c.charset);
        EXPECT_EQ(stored.Int(32006 + 10000), 0);
        const QString suffix = QStringLiteral("-%1>").arg(c.charset);
        const QStringList rows = Sql(path, QStringLiteral("SELECT \"%1\" FROM Voc").arg(v.Lang1));
        ASSERT_EQ(rows.size(), 1) << c.lang1;
        EXPECT_TRUE(rows[0].contains("<lin><sty 0" + suffix)) << rows[0].toStdString();
        EXPECT_TRUE(rows[0].contains("</sep><sty 0" + suffix)) << rows[0].toStdString();
        // No attribute in any entry: no "Attribut" category.
        EXPECT_FALSE(VocColumns(path).contains("Attribut"));
    }
}

// In a style with a Greek or Hebrew glyph font ", " and "; " are an accent or a
// vowel point: the file's line keeps them; Latin beside it is still split.
TEST_F(V1Convert, GlyphFontWordsKeepTheirMarksWhileLatinIsSplit) {
    V1FixtureVoc v;
    v.StyleFonts = {QStringLiteral("Arial"), QStringLiteral("bwgrkl"), QStringLiteral("bwhebb")};
    v.Entries = {{QStringLiteral("domus, ") + Code('f') + QStringLiteral("avrch, yuch,"),
                  QStringLiteral("Haus; ") + Code('k') + QStringLiteral("B;y;t; ')b")}};
    ASSERT_EQ(Run(v, QStringLiteral("glyph")), V1ConvertOutcome::Converted);
    const QString path = Program().Paths.Voc + v.Lang1 + "/glyph.vt2";
    const QStringList rows = Sql(path, QStringLiteral("SELECT \"%1\" || '|' || \"%2\" FROM Voc").arg(v.Lang1, v.Lang2));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].contains(QStringLiteral("<lin>domus</lin>\r\n  <lin><sep>, </sep><sty f>avrch, yuch,</lin>")))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QStringLiteral("<lin>Haus</lin>\r\n  <lin><sep>; </sep><sty k>B;y;t; ')b</lin>")))
        << rows[0].toStdString();
}

// A word text that ends like a sentence is parted only at line breaks. In a glyph
// font's style a code ends it by what it shows: "h;" is Greek eta with breathing
// and accent, "tB'v;" Hebrew shabbat (drawn order) ending in the patah of its shin,
// so the Latin separator before them still parts the keywords; the Greek full stop
// ")" ends a sentence.
TEST_F(V1Convert, AGlyphFontLineEndsLikeASentenceByWhatItsCodesShow) {
    V1FixtureVoc v;
    v.StyleFonts = {QStringLiteral("Arial"), QStringLiteral("bwgrkl"), QStringLiteral("bwhebb")};
    const QString base = Code(' ');
    const struct {
        QString text, lines;  // the word text and its keyword lines as stored
    } cases[] = {
        {Code('f') + "eiv" + base + ", " + Code('f') + "h;",
         "<lin><sty f>eiv<sty 0></lin>\r\n  <lin><sep>, </sep><sty f>h;</lin>"},
        {Code('k') + "vp,n," + base + "; " + Code('k') + "tB'v;",
         "<lin><sty k>vp,n,<sty 0></lin>\r\n  <lin><sep>; </sep><sty k>tB'v;</lin>"},
        {Code('f') + "le,gei" + base + ", " + Code('f') + "e;rcetai)",
         "<lin><sty f>le,gei<sty 0>, <sty f>e;rcetai)</lin>"},
        {QStringLiteral("domus, ") + Code('f') + "oi=koj" + base + ".", "<lin>domus, <sty f>oi=koj<sty 0>.</lin>"},
    };
    for (const auto& c : cases) v.Entries.push_back({c.text, QStringLiteral("Wort")});
    ASSERT_EQ(Run(v, QStringLiteral("satz")), V1ConvertOutcome::Converted);
    const QStringList rows = Sql(Program().Paths.Voc + v.Lang1 + "/satz.vt2",
                                 QStringLiteral("SELECT \"%1\" FROM Voc ORDER BY Nr").arg(v.Lang1));
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_TRUE(rows[int(i)].contains(" <wrd>\r\n  " + cases[i].lines + "\r\n </wrd>"))
            << rows[int(i)].toStdString();
    }
}

TEST_F(V1Convert, SuffixesAndConversionSettingsOfTheSpecialCharacters) {
    V1VocFile f;
    QString s = QStringLiteral("äöü") + Chr(1) + Chr(255);
    EXPECT_EQ(CutCharsetSuffix(s), 0);
    EXPECT_EQ(s, QStringLiteral("äöü"));
    s = QStringLiteral("xy") + Chr(2) + QStringLiteral("1#Arial") + Chr(3) + QStringLiteral("Symbol") + Chr(3) +
        QStringLiteral("~");
    CutConversionSettings(s, f);
    EXPECT_EQ(s, "xy");
    EXPECT_EQ(f.CodeChar, QChar(u'#'));
    EXPECT_EQ(f.SortMarker, "~");
    s = QStringLiteral("xy");
    CutConversionSettings(s, f);
    EXPECT_EQ(f.CodeChar, Chr(129));
    EXPECT_EQ(f.SortMarker, QStringLiteral("°"));
    // The language folder without a conversion-table row.
    EXPECT_EQ(V1LangFolder("Latein", "deutsch"), "Latein");
    EXPECT_EQ(V1LangFolder("deutsch", "Griechisch"), "Griechisch");
}

TEST_F(V1Convert, OldBrokenOrLyingFilesAreRefusedAndLeaveNothing) {
    struct Case {
        const char* what;
        std::function<void(V1FixtureVoc&)> change;
        int truncateTo = -1;
    } cases[] = {
        {"version 34", [](V1FixtureVoc& v) { v.Version = 34; }},
        {"no closing records", [](V1FixtureVoc& v) { v.ClaimedEntries = 0; }},
        {"negative chapter count", [](V1FixtureVoc& v) { v.ClaimedChapters = -5; }},
        {"32000 entries claimed", [](V1FixtureVoc& v) { v.ClaimedEntries = 32000; }},
        {"2^31 styles claimed", [](V1FixtureVoc& v) { v.ClaimedStyles = 2147483647L; }},
        {"more styles than bytes", [](V1FixtureVoc& v) { v.ClaimedStyles = 900; }},
        {"no styles", [](V1FixtureVoc& v) { v.Styles = 0; }},
        {"cut in the entries", [](V1FixtureVoc&) {}, -3},
        {"cut at the chapter choice", [](V1FixtureVoc&) {}, -2},
        {"fewer entries claimed than held", [](V1FixtureVoc& v) { v.ClaimedEntries = 2; }},
        {"fewer chapters claimed than held", [](V1FixtureVoc& v) { v.ClaimedChapters = 2; }},
    };
    for (const Case& c : cases) {
        V1FixtureVoc v = Caesar();
        c.change(v);
        QByteArray bytes = v.Bytes();
        if (c.truncateTo > 0) bytes.truncate(c.truncateTo);
        if (c.truncateTo == -2) bytes.truncate(bytes.lastIndexOf("\"K\""));
        if (c.truncateTo == -3) bytes.truncate(bytes.indexOf("\"bellum") + 3);
        QFile file(source_ + "kaputt.voc");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        V1ConvertRequest r;
        r.SourceFolder = source_;
        r.FileName = "kaputt.voc";
        r.TargetRoot = Program().Paths.Voc;
        r.TargetName = "kaputt";
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        EXPECT_EQ(ConvertVoc(file_, CurrentSession(), CurrentSelection(), CurrentMainState(), ProgramStyles(), r),
                  V1ConvertOutcome::Failed)
            << c.what;
        const QStringList shown = TakeShown();
        ASSERT_EQ(shown.size(), 1) << c.what;
        EXPECT_TRUE(shown[0].contains("kaputt.voc")) << c.what << ": " << shown[0].toStdString();
        EXPECT_EQ(Tree(), QStringList()) << c.what;
        EXPECT_TRUE(CurrentVocFile().File.Name.isEmpty());
    }
}

TEST_F(V1Convert, NamesFromTheFileStayInsideTheVocabularyRoot) {
    V1FixtureVoc v = Caesar();
    v.Lang1 = QStringLiteral("../../etc");
    ASSERT_EQ(Run(v, "weg"), V1ConvertOutcome::Converted);
    // "../../etc" cannot name a folder: the file goes into a folder the lists show,
    // never into the root where no list would.
    v.Lang1 = QStringLiteral("..");
    ASSERT_EQ(Run(v, "leer"), V1ConvertOutcome::Converted);
    EXPECT_EQ(Tree(), (QStringList{"Sonstige Sprachen/leer.vt2", "Sonstige Sprachen/weg.vt2"}));
}

TEST_F(V1Convert, AnExistingTargetIsReplacedRenamedOrTheSeriesCancelled) {
    ASSERT_EQ(Run(Caesar(), "Latein"), V1ConvertOutcome::Converted);
    ASSERT_TRUE(QFile::copy(Program().Paths.Voc + "Latein/Latein.vt2", Program().Paths.Voc + "Latein/Latein_2.vt2"));
    // No, then Yes to the offered name: the first free number is taken.
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbNo);
    DialogSeam::QueueButton(vbYes);
    ASSERT_EQ(Run(Caesar(), "Latein"), V1ConvertOutcome::Converted);
    QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("'Latein_3'")) << shown[1].toStdString();
    EXPECT_EQ(Tree(), QStringList({"Latein/Latein.vt2", "Latein/Latein_2.vt2", "Latein/Latein_3.vt2"}));
    // Cancel: nothing is made and the series stops.
    DialogSeam::QueueButton(vbCancel);
    EXPECT_EQ(Run(Caesar(), "Latein"), V1ConvertOutcome::Cancelled);
    TakeShown();
    EXPECT_EQ(Tree().size(), 3);
    // Yes: the old file is replaced by the new one.
    Sql(Program().Paths.Voc + "Latein/Latein.vt2", "SELECT 1");
    V1FixtureVoc one = Caesar();
    one.Entries.resize(1);
    DialogSeam::QueueButton(vbYes);
    ASSERT_EQ(Run(one, "Latein"), V1ConvertOutcome::Converted);
    TakeShown();
    EXPECT_EQ(Sql(Program().Paths.Voc + "Latein/Latein.vt2", "SELECT COUNT(*) FROM Voc"), QStringList{"1"});
    EXPECT_EQ(Tree().size(), 3);
}

}  // namespace
