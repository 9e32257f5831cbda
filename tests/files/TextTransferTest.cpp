// The text export and import on a real vocabulary file: the default template's
// file compared byte for byte with a stored file, the round trip into an empty
// file, overwriting, hostile text files and a stopped import.
#include "../vocdb/VocFileFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
#include "files/TextLoad.h"
#include "render/styles/Styles.h"
#include "files/TextSave.h"
#include "files/TextSettings.h"
#include "files/TextTemplate.h"
#include "training/services/Lesson.h"
#include "vocdb/KeyText.h"
#include "support/HostileFiles.h"
#include "support/KillChild.h"
#include "BuildPaths.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QDir>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

namespace {

const QString kData = QStringLiteral(GLOSSA_SOURCE_DIR "/tests/files/data/");

class TextTransferTest : public VocFileFixture {
protected:
    TemplateElems elems_;  // the elements the text window builds for the open file
    void SetUp() override {
        VocFileFixture::SetUp();
        path_ = MakeOpenFile();
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
    }
    static QString Half(const QString& markup) { return MakeKeyText(markup) + "\r\n" + markup; }
    // The fixture entries: several keywords, a sentence, an umlaut, a character
    // outside code page 1252.
    void AddFixture() {
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        const QStringList a = {
            "<ent><wrd><lin>amicus</lin><lin><sep>, </sep>socius</lin></wrd></ent>",
            "<ent><wrd><lin>domus</lin></wrd><phr><lin><sep><par></sep>Domus magna est.</lin></phr></ent>",
            "<ent><wrd><lin>puella</lin></wrd></ent>"};
        const QStringList b = {"<ent><wrd><lin>Freund</lin><lin><sep>; </sep>Gefährte</lin></wrd></ent>",
                               "<ent><wrd><lin>Haus</lin></wrd></ent>",
                               QString::fromUtf8("<ent><wrd><lin>Mädchen \u2192 Kind</lin></wrd></ent>")};
        for (int i = 0; i < a.size(); ++i) {
            rs.AddNew();
            rs.SetValue(cols[0], DbValue(Half(a[i])));
            rs.SetValue(cols[1], DbValue(Half(b[i])));
            rs.Update();
        }
        rs.Close();
    }
    static QStringList Column(int side) {
        QStringList out;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM \"Voc\" ORDER BY \"Nr\""));
        const QString col = CurrentVocFile().Opts().Str(side == 1 ? Opt_LangName1 : Opt_LangName2);
        for (; !rs.Eof(); rs.MoveNext()) {
            QString t = rs.Value(col).isNull() ? QString() : rs.Value(col).asText();
            out << MakeKeyText(t.mid(t.indexOf(QStringLiteral("<ent>"))));
        }
        return out;
    }
    QByteArray Export(TextTransferSettings s, int32_t previewLength = 0, QString* preview = nullptr,
                      const std::vector<int32_t>& entries = {1, 2, 3}) {
        BuildTemplateElems(file_, false, elems_);
        TextExportJob job;
        job.Settings = s;
        job.Entries = entries;
        TextOut out(previewLength);
        RunTextExport(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), elems_, job,
                      out);
        if (preview) *preview = out.PreviewText();
        unmapped_ = out.Unmapped();
        return out.Bytes();
    }
    TextImportResult Import(const QString& file, TextTransferSettings s, std::function<bool(int32_t)> progress = {}) {
        BuildTemplateElems(file_, true, elems_);
        TextImportJob job;
        job.Settings = s;
        LayoutError err;
        EXPECT_TRUE(PrepareImportTemplate(elems_, s.Cont, job.Items, err)) << err.Message.toStdString();
        job.Path = file;
        job.Progress = std::move(progress);
        return RunTextImport(CurrentVocFile(), job, ProgramStyles());
    }
    QString Write(const QByteArray& bytes) {
        const QString f = prg_.file(QStringLiteral("in%1.txt").arg(++files_));
        QFile out(f);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return f;
    }
    // UTF-8 text saved as "Unicode text": UTF-16 with its byte-order mark.
    static QByteArray Utf16(const QByteArray& utf8, bool bigEndian) {
        QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
        for (const QChar c : QString::fromUtf8(utf8)) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            out += bigEndian ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
        }
        return out;
    }
    static TextTransferSettings Defaults() {
        TextTransferSettings s;
        s.Cont = BuiltInCont(CurrentVocFile().Opts());
        return s;
    }
    QString path_;
    int files_ = 0;
    int64_t unmapped_ = 0;
};

TEST_F(TextTransferTest, DefaultExportEqualsTheStoredFileAndReadsBack) {
    AddFixture();
    TextTransferSettings s = Defaults();
    s.First = QStringLiteral("Liste ab Nr. {NUM}<ENTER>");
    s.Last = QStringLiteral("Ende {NUM}<ENTER>");
    s.Num = QStringLiteral("5");
    const QByteArray bytes = Export(s);
    // The import finds the main part between the texts as written.
    s.First = QStringLiteral("Liste ab Nr. 5<ENTER>");
    s.Last = QStringLiteral("Ende 7");
    QFile expected(kData + "export-default.txt");
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(bytes, expected.readAll());
    EXPECT_EQ(unmapped_, 1);  // the arrow has no code and became "?"

    // Into an empty copy: the same entries by key text.
    const QStringList side1 = Column(1), side2 = Column(2);
    CloseVocDB(true, CurrentVocFile());
    path_ = MakeOpenFile(QStringLiteral("Leer.vt2"));
    const TextImportResult r = Import(Write(bytes), s);
    EXPECT_EQ(r.outcome, TextImportResult::Imported);
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(Column(1), side1);
    QStringList want2 = side2;
    want2[2] = QStringLiteral("Mädchen ? Kind");
    EXPECT_EQ(Column(2), want2);
}

// Entries in number order are read in passes over the file, others one by one:
// either way each named entry gives its lines in the order named, one named twice
// twice, and one the file lacks nothing.
TEST_F(TextTransferTest, ExportWritesTheEntriesInTheOrderNamed) {
    AddFixture();
    TextTransferSettings s = Defaults();
    s.First = s.Last = QString();
    auto lines = [&](const std::vector<int32_t>& entries) { return Export(s, 0, nullptr, entries); };
    const QByteArray e1 = lines({1}), e2 = lines({2}), e3 = lines({3});
    ASSERT_FALSE(e1.isEmpty());
    EXPECT_EQ(lines({1, 2, 2, 3, 9}), e1 + e2 + e2 + e3);
    EXPECT_EQ(lines({0, 2, 3}), e2 + e3);
    EXPECT_EQ(lines({3, 1, 9, 2}), e3 + e1 + e2);
}

TEST_F(TextTransferTest, ExportValuesAndPreview) {
    AddFixture();
    TextTransferSettings s = Defaults();
    BuildTemplateElems(file_, false, elems_);
    const struct {
        const char* cont;
        const char* value;
    } cases[] = {
        {"[Latein: weitere Sätze]|[Foo]|[x", "||[x"},
        {"[Fortlaufende Nummer]. [Latein: erster Satz] {NUM}", "7. Domus magna est. {NUM}"},
        {"[Alter in Tagen]", "---"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillEntryElemsFor(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(),
                                    elems_, 2, QString::fromUtf8(c.cont), s, 7),
                  QString::fromUtf8(c.value))
            << c.cont;
    EXPECT_EQ(FillEntryElemsFor(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(),
                                elems_, 1, QStringLiteral("[Latein: Stichwörter]"), s, 1),
              QStringLiteral("amicus, socius"));
    {
        // Further sentences of both sides alternate, the text before the pair repeated
        // in front of each further pair.
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        auto sentences = [](const char* a, const char* b, const char* c) {
            return QStringLiteral(
                       "<ent><wrd><lin>x</lin></wrd><phr><lin>%1</lin><lin><sep><par></sep>%2</lin>"
                       "<lin><sep><par></sep>%3</lin></phr></ent>")
                .arg(QLatin1String(a), QLatin1String(b), QLatin1String(c));
        };
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(Half(sentences("Prima.", "Secunda.", "Tertia."))));
        rs.SetValue(cols[1], DbValue(Half(sentences("Erster.", "Zweiter.", "Dritter."))));
        rs.Update();
        rs.Close();
        EXPECT_EQ(
            FillEntryElemsFor(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), elems_,
                              4, QStringLiteral("<[Latein: weitere Sätze] = [Deutsch: weitere Sätze]>"), s, 1),
            QStringLiteral("<Secunda. = Zweiter.<Tertia. = Dritter.>"));
    }
    QString preview;
    s.Cont = QStringLiteral("[Latein: Stichwörter]") + QString(400, 'x');
    Export(s, 100, &preview);
    EXPECT_EQ(preview.size(), 103);
    EXPECT_TRUE(preview.startsWith(QStringLiteral("amicus, socius")));
    EXPECT_TRUE(preview.endsWith(QStringLiteral("...")));
}

TEST_F(TextTransferTest, ImportCases) {
    const TextTransferSettings s = Defaults();
    const QString nl = QStringLiteral("\r\n");
    struct Case {
        const char* file;
        int count;
        QStringList side1;
    } cases[] = {
        {"a\tb\r\nc\td\r\n", 2, {"a", "c"}},
        {"a\tb\r\nc\td", 2, {"a", "c"}},  // the last line needs no line end
        {"x, y\tb\r\n", 1, {"x, y"}},     // keywords split, the key holds both
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        CloseVocDB(true, CurrentVocFile());
        path_ = MakeOpenFile(QStringLiteral("F%1.vt2").arg(files_));
        const TextImportResult r = Import(Write(QByteArray(c.file)), s);
        EXPECT_EQ(r.count, c.count) << c.file;
        EXPECT_EQ(Column(1), c.side1) << c.file;
    }
}

// A list with a sentence column for each side where most entries have no sentence
// (as the export writes it): an empty item adds no empty sentence to the entry.
TEST_F(TextTransferTest, AnEmptyItemAddsNoEmptyLine) {
    TextTransferSettings s = Defaults();
    s.Cont = QStringLiteral(
        "[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<TAB>[Latein: Satz]<TAB>[Deutsch: Satz]<ENTER>");
    const TextImportResult r = Import(
        Write("amicus\tFreund\t\t\r\ndomus\tHaus\tDomus magna est.\tDas Haus ist gro\xC3\x9F.\r\nvia\tWeg\t \t\r\n"),
        s);
    EXPECT_EQ(TextImportMessage(r, QStringLiteral("liste.txt")).toStdString(),
              "3 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!");
    DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM \"Voc\" ORDER BY \"Nr\""));
    std::vector<bool> sentence1, sentence2;
    for (; !rs.Eof(); rs.MoveNext()) {
        sentence1.push_back(rs.Value(QStringLiteral("Latein")).asText().contains(QStringLiteral("<phr>")));
        sentence2.push_back(rs.Value(QStringLiteral("Deutsch")).asText().contains(QStringLiteral("<phr>")));
    }
    rs.Close();
    EXPECT_EQ(sentence1, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(sentence2, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Column(1), (QStringList{"amicus", "domus", "via"}));
    EXPECT_EQ(Column(2), (QStringList{"Freund", "Haus", "Weg"}));
}

// A list saved by a spreadsheet as CSV: a cell that holds the separator or a quote
// stands between double quotes, a quote inside doubled. Other cells are read as they
// stand, also when quotes enclose them (a quote may be a letter of a Hebrew word).
TEST_F(TextTransferTest, SpreadsheetCellsInQuotes) {
    const struct {
        const char* name;
        const char* cont;
        const char* file;
        QStringList side1, side2;
        int skipped = 0;  // rows counted as empty
    } cases[] = {
        {"comma",
         "[Latein: Stichwörter],[Deutsch: Stichwörter]<ENTER>",
         "\"amicus, socius\",\"Freund, Gef\xE4hrte\"\r\nvinum,Wein\r\ndux,\"der \"\"F\xFChrer\"\"\"\r\n",
         {"amicus, socius", "vinum", "dux"},
         {"Freund, Gefährte", "Wein", "der \"Führer\""}},
        {"semicolon",
         "[Latein: Stichwörter];[Deutsch: Stichwörter]<ENTER>",
         "\"amicus; socius\";Freund\r\n\"rosa\";\"Rose\"\r\n",
         {"amicus; socius", "\"rosa\""},
         {"Freund", "\"Rose\""}},
        // A row of nothing but separators is an empty row of the sheet, no entry.
        {"separator rows",
         "[Latein: Stichwörter];[Deutsch: Stichwörter]<ENTER>",
         ";\r\nvinum;Wein\r\n;\r\n ; \r\nrosa;Rose\r\n;",
         {"vinum", "rosa"},
         {"Wein", "Rose"},
         4},
        {"quote in a word",
         "[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>",
         "\"ab\"\t\"Vater\"\r\nm\"n\tMann\r\n",
         {"\"ab\"", "m\"n"},
         {"\"Vater\"", "Mann"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseVocDB(true, CurrentVocFile());
        path_ = MakeOpenFile(QStringLiteral("Q%1.vt2").arg(files_));
        TextTransferSettings s = Defaults();
        s.Cont = QString::fromUtf8(c.cont);
        const TextImportResult r = Import(Write(c.file), s);
        EXPECT_EQ(r.count, c.side1.size());
        EXPECT_EQ(r.skippedLines, c.skipped);
        EXPECT_EQ(Column(1), c.side1);
        EXPECT_EQ(Column(2), c.side2);
    }
}

// Lists typed or saved in ways that do not all fit the layout, against a real
// vocabulary file: a line of nothing but the separator or blanks is an empty line;
// a line that does not fit (a separator missing or one too many) is stored nowhere
// and named with why; the lines that fit are stored as they stand. With entries of
// two lines, reading goes on at the next line after one left out, so the entry
// after it is stored.
TEST_F(TextTransferTest, LinesThatDoNotFitTheLayoutAreLeftOut) {
    const QString tabs = BuiltInCont(file_.Opts());
    const QString twoLines =
        QStringLiteral("[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>[Latein: Satz]<ENTER>");
    const QString twoPairs = QStringLiteral(
        "[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]<ENTER>[Latein: Satz]<TAB>[Deutsch: Satz]<ENTER>");
    const QString named = QStringLiteral("Latein: [Latein: Stichwörter]<ENTER>Deutsch: [Deutsch: Stichwörter]<ENTER>");
    const QString equals = QStringLiteral("[Latein: Stichwörter] = [Deutsch: Stichwörter]<ENTER>");
    const QString csv = QStringLiteral("[Latein: Stichwörter];[Deutsch: Stichwörter]<ENTER>");
    const QString sentences = QStringLiteral(
        "[Latein: Stichwörter]<TAB>[Deutsch: Stichwörter]{<TAB>[Latein: Satz]<TAB>[Deutsch: Satz]}<ENTER>");
    const QString nothing = QStringLiteral(
        "Es wurden keine Vokabeln gefunden. Bitte überprüfen Sie, ob der Aufbau der Textdatei mit dem von Ihnen "
        "angegebenen Aufbau übereinstimmt!");
    const struct {
        const char* name;
        QString cont;
        const char* file;
        QStringList side1, side2;
        int skipped;
        std::vector<int64_t> leftOut;
        QString message = {};  // checked when given
    } cases[] = {
        {"a line of the separator alone",
         equals,
         "amare = lieben\r\n = \r\n=\r\n  =  \r\nvidere = sehen\r\n = ",
         {"amare", "videre"},
         {"lieben", "sehen"},
         4,
         {},
         "2 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\n4 leere Zeilen wurden "
         "übersprungen."},
        {"blank lines",
         tabs,
         "\r\n \t \r\namare\tlieben\r\n\r\n\t\r\nvidere\tsehen",
         {"amare", "videre"},
         {"lieben", "sehen"},
         4,
         {}},
        {"a semicolon list under the tab layout",
         tabs,
         "amare;lieben\r\nvidere;sehen\r\nesse;sein\r\n",
         {},
         {},
         0,
         {1, 2, 3},
         nothing +
             "\r\n\r\n3 Zeilen passen nicht zum angegebenen Aufbau und wurden nicht eingelesen (Zeilen 1, 2, 3). In "
             "Zeile 1 („amare;lieben“) fehlt nach dem Element [Latein: Stichwörter] der Tabulator (<TAB>). Bitte "
             "prüfen Sie diese Zeilen und den angegebenen Aufbau. Die Vokabeldatei ist unverändert."},
        {"a semicolon list of one line without a line end", tabs, "amare;lieben", {}, {}, 0, {1}},
        {"lines that fit and lines that do not",
         tabs,
         "amare\tlieben\r\nvidere sehen\r\nesse\tsein\r\nire\tgehen\tlaufen\r\ndare\tgeben\r\nvenire",
         {"amare", "esse", "dare"},
         {"lieben", "sein", "geben"},
         0,
         {2, 4, 6},
         "3 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\n3 Zeilen passen nicht "
         "zum angegebenen Aufbau und wurden nicht eingelesen (Zeilen 2, 4, 6). In Zeile 2 („videre sehen“) fehlt "
         "nach dem Element [Latein: Stichwörter] der Tabulator (<TAB>). Bitte prüfen Sie diese Zeilen und den "
         "angegebenen Aufbau."},
        {"a separator too many",
         tabs,
         "ire\tgehen\tlaufen\r\ndare\tgeben\r\n",
         {"dare"},
         {"geben"},
         0,
         {1},
         "1 Vokabel wurde aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\n1 Zeile passt nicht "
         "zum angegebenen Aufbau und wurde nicht eingelesen. In Zeile 1 („ire<TAB>gehen<TAB>laufen“) enthält das "
         "Element [Deutsch: Stichwörter] einen Tabulator, wo der Aufbau keinen vorsieht. Bitte prüfen Sie diese Zeile "
         "und den angegebenen Aufbau."},
        {"a sentence pair cut short",
         sentences,
         "amare\tlieben\tAmo.\tIch liebe.\r\nesse\tsein\tSum.\r\nire\tgehen\r\n",
         {"amare", "ire"},
         {"lieben", "gehen"},
         0,
         {2},
         "2 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\n1 Zeile passt nicht "
         "zum angegebenen Aufbau und wurde nicht eingelesen. In Zeile 2 („esse<TAB>sein<TAB>Sum.“) fehlt nach dem "
         "Element [Latein: Satz] der Tabulator (<TAB>). Bitte prüfen Sie diese Zeile und den angegebenen Aufbau."},
        {"two lines an entry: good, bad, good",
         twoLines,
         "amare\tlieben\r\nAmo.\r\nvidere sehen\r\nVideo.\r\nesse\tsein\r\nSum.\r\n",
         {"amare", "esse"},
         {"lieben", "sein"},
         0,
         {3, 4},
         "2 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\n2 Zeilen passen nicht "
         "zum angegebenen Aufbau und wurden nicht eingelesen (Zeilen 3, 4). In Zeile 3 („videre sehen“) fehlt nach "
         "dem Element [Latein: Stichwörter] der Tabulator (<TAB>). Bitte prüfen Sie diese Zeilen und den angegebenen "
         "Aufbau."},
        {"two lines an entry: the second line bad",
         twoPairs,
         "amare\tlieben\r\nAmo.\tIch liebe.\r\nvidere\tsehen\r\nVideo.\r\nesse\tsein\r\nSum.\tIch bin.",
         {"amare", "esse"},
         {"lieben", "sein"},
         0,
         {3, 4}},
        {"two lines an entry: bad at the start",
         twoLines,
         "videre sehen\r\nVideo.\r\n\r\nesse\tsein\r\nSum.\r\ndare\tgeben\r\nDo.\r\n",
         {"esse", "dare"},
         {"sein", "geben"},
         1,
         {1, 2}},
        {"two lines an entry: bad at the end",
         twoLines,
         "amare\tlieben\r\nAmo.\r\nvidere sehen\r\nVideo.",
         {"amare"},
         {"lieben"},
         0,
         {3, 4}},
        {"two lines an entry: the last entry cut short",
         twoLines,
         "amare\tlieben\r\nAmo.\r\nvidere\tsehen",
         {"amare"},
         {"lieben"},
         0,
         {3},
         "1 Vokabel wurde aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\n1 Zeile passt nicht "
         "zum angegebenen Aufbau und wurde nicht eingelesen. In Zeile 3 („videre<TAB>sehen“) fehlt nach dem Element "
         "[Deutsch: Stichwörter] das Zeilenende (<ENTER>). Bitte prüfen Sie diese Zeile und den angegebenen Aufbau."},
        {"entries introduced by a text: bad at the start and in the middle",
         named,
         "Latein: videre\r\nsehen\r\n\r\nLatein: amare\r\nDeutsch: lieben\r\nLatein: ire\r\nLatein: esse\r\n"
         "Deutsch: sein\r\n",
         {"amare", "esse"},
         {"lieben", "sein"},
         0,
         {1, 2, 6}},
        {"a semicolon list under its own layout",
         csv,
         "amare;lieben\r\n\"amicus; socius\";Freund\r\n;\r\nesse;sein",
         {"amare", "amicus; socius", "esse"},
         {"lieben", "Freund", "sein"},
         1,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseVocDB(true, CurrentVocFile());
        path_ = MakeOpenFile(QStringLiteral("N%1.vt2").arg(files_));
        TextTransferSettings s = Defaults();
        s.Cont = c.cont;
        const TextImportResult r = Import(Write(c.file), s);
        EXPECT_EQ(r.outcome, c.side1.isEmpty() ? TextImportResult::NothingFound : TextImportResult::Imported);
        EXPECT_EQ(r.count, c.side1.size());
        EXPECT_EQ(r.skippedLines, c.skipped);
        EXPECT_EQ(r.leftOutLines, c.leftOut);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(TextImportMessage(r, QStringLiteral("liste.txt")).toStdString(), c.message.toStdString());
        }
        EXPECT_EQ(Column(1), c.side1);
        EXPECT_EQ(Column(2), c.side2);
    }
}

// The same 50 pairs saved as a word list in the ways editors and spreadsheets save
// them: every line end, the mark, Latin-1, a Latin-1 line in a UTF-8 file, empty and
// tab-only lines; and a line without its tab, which is left out and named.
TEST_F(TextTransferTest, WordListsOfEveryLineEndAndEncoding) {
    const char* words[][2] = {{"ursus", "Bär"},   {"via", "Straße"},   {"caseus", "Käse"}, {"puer", "Junge"},
                              {"mons", "Berg"},   {"flumen", "Fluss"}, {"arbor", "Baum"},  {"dux", "Führer"},
                              {"aqua", "Wasser"}, {"rosa", "Rose"}};
    QStringList side1, side2;
    for (int i = 0; i < 50; ++i) {
        side1 << QStringLiteral("%1 %2").arg(QLatin1String(words[i % 10][0])).arg(i + 1);
        side2 << QStringLiteral("%1 %2").arg(QString::fromUtf8(words[i % 10][1])).arg(i + 1);
    }
    // The list's bytes: line i (from 0) in Latin-1 when latin1 says so, extra lines
    // after the lines named in blanks.
    auto list = [&](const QByteArray& end, std::function<bool(int)> latin1, std::map<int, QByteArray> blanks = {}) {
        QByteArray out;
        for (int i = 0; i < 50; ++i) {
            const QString line = side1[i] + "\t" + side2[i];
            out += (latin1(i) ? line.toLatin1() : line.toUtf8()) + end;
            if (blanks.count(i)) out += blanks[i];
        }
        return out;
    };
    auto none = [](int) { return false; };
    const QString done =
        QStringLiteral("50 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!");
    QByteArray noTab = list("\r\n", none);
    noTab.replace(QString(side1[2] + "\t").toUtf8(), side1[2].toUtf8() + " ");
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
        int leftOut = -1;  // the pair whose line did not fit
    } cases[] = {
        {"CR LF", list("\r\n", none), done},
        {"LF", list("\n", none), done},
        {"CR", list("\r", none), done},
        {"CR CR LF", list("\r\r\n", none), done},
        {"mark", "\xEF\xBB\xBF" + list("\r\n", none), done},
        {"Latin-1", list("\r\n", [](int) { return true; }), done},
        {"UTF-8 with Latin-1 lines", list("\n", [](int i) { return i == 1 || i == 2; }),
         done +
             "\r\n\r\nDie Textdatei ist in UTF-8 gespeichert, die Zeilen 2, 3 aber nicht: sie wurden als Windows-1252 "
             "(westeuropäisch) gelesen. Bitte prüfen Sie die Vokabeln dieser Zeilen."},
        {"UTF-16 little-endian with its mark", Utf16(list("\r\n", none), false), done},
        {"UTF-16 big-endian with its mark", Utf16(list("\n", none), true), done},
        {"Latin-1 with a UTF-8 line", list("\r\n", [](int i) { return i != 7; }),
         done + "\r\n\r\nDie Textdatei ist in Windows-1252 (westeuropäisch) gespeichert, Zeile 8 aber in UTF-8: sie "
                "wurde als UTF-8 gelesen. Bitte prüfen Sie die Vokabeln dieser Zeilen."},
        {"mark and a Latin-1 line", "\xEF\xBB\xBF" + list("\r\n", [](int i) { return i == 47; }),
         done + "\r\n\r\nDie Textdatei ist in UTF-8 gespeichert, Zeile 48 aber nicht: sie wurde als Windows-1252 "
                "(westeuropäisch) gelesen. Bitte prüfen Sie die Vokabeln dieser Zeilen."},
        {"empty and tab-only lines", "\n\t\n" + list("\n", none, {{9, "\n"}, {19, "\t\n \t \n"}, {49, "\n\t"}}),
         done + "\r\n\r\n7 leere Zeilen wurden übersprungen."},
        {"a line without its tab", noTab,
         QStringLiteral(
             "49 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\n1 Zeile passt "
             "nicht zum angegebenen Aufbau und wurde nicht eingelesen. In Zeile 3 („caseus 3 Käse 3“) fehlt nach dem "
             "Element [Latein: Stichwörter] der Tabulator (<TAB>). Bitte prüfen Sie diese Zeile und den angegebenen "
             "Aufbau."),
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseVocDB(true, CurrentVocFile());
        path_ = MakeOpenFile(QStringLiteral("L%1.vt2").arg(files_));
        const TextImportResult r = Import(Write(c.bytes), Defaults());
        EXPECT_EQ(TextImportMessage(r, QStringLiteral("liste.txt")).toStdString(), c.message.toStdString());
        QStringList want1 = side1, want2 = side2;
        if (c.leftOut >= 0) {
            // The line without a tab is stored nowhere; the next line is an entry of its own.
            want1.removeAt(c.leftOut);
            want2.removeAt(c.leftOut);
        }
        EXPECT_EQ(Column(1), want1);
        EXPECT_EQ(Column(2), want2);
    }
}

// Characters the column's font cannot store are left out and named with their
// lines, never stored as they came; a letter whose mark the font lacks (a Latin
// long vowel) keeps its letter.
TEST_F(TextTransferTest, CharactersTheFontCannotStoreAreNamed) {
    const TextImportResult r =
        Import(Write("n\xC5\x8Dmen\tName\r\nvox\tStimme\r\nr\xC4\x93x\xD0\x96\tK\xC3\xB6nig\r\n"), Defaults());
    EXPECT_EQ(TextImportMessage(r, QStringLiteral("liste.txt")).toStdString(),
              "3 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!\r\n\r\nDie Zeichen "
              "„\u25CC\u0304“, „Ж“ (U+0304, U+0416) können in der Schrift ihrer Sprache nicht gespeichert werden "
              "und wurden ausgelassen (Zeilen 1, 3). Bitte prüfen Sie die Vokabeln dieser Zeilen.");
    EXPECT_EQ(Column(1), (QStringList{"nomen", "vox", "rex"}));
    EXPECT_EQ(Column(2), (QStringList{"Name", "Stimme", "König"}));
}

TEST_F(TextTransferTest, OverwriteWritesIntoListedEntriesThenAppends) {
    AddFixture();
    TextTransferSettings s;
    s.Cont = QStringLiteral("[Latein: Stichwörter]<ENTER>");
    s.Append = false;
    BuildTemplateElems(file_, true, elems_);
    TextImportJob job;
    job.Settings = s;
    LayoutError err;
    ASSERT_TRUE(PrepareImportTemplate(elems_, s.Cont, job.Items, err));
    job.Path = Write("neu1\r\nneu2\r\nneu3\r\n");
    job.OverwriteList = {3, 99};
    const TextImportResult r = RunTextImport(CurrentVocFile(), job, ProgramStyles());
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(Column(1), (QStringList{"amicus, socius", "domus", "neu1", "neu2", "neu3"}));
    // The overwritten entry keeps its other side.
    EXPECT_EQ(Column(2)[2], QStringLiteral("Mädchen \u2192 Kind"));
}

TEST_F(TextTransferTest, HostileFilesStayText) {
    TextTransferSettings s = Defaults();
    s.MedMark = true;
    s.MedMarkStyle = 1;
    QByteArray big(10 * 1024 * 1024, 'x');
    const QByteArray invalidUtf8("caf\xe9\xff\xfe\t<med><aud>/etc/passwd</aud></med> [../../x.wav]\r\n");
    const TextImportResult r1 = Import(Write(invalidUtf8 + "z\t" + big), s);
    ASSERT_EQ(r1.outcome, TextImportResult::Imported);
    // The line of ten million characters is no entry: it is named, and nothing of it stored.
    EXPECT_EQ(r1.count, 1);
    EXPECT_EQ(r1.longLines, std::vector<int64_t>{2});
    DbRecordset rs =
        CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT \"Deutsch\" FROM \"Voc\" ORDER BY \"Nr\""));
    // The markup (the key text before it is plain text for searching).
    const QString stored = rs.Value(0).asText();
    const QString first = stored.mid(stored.indexOf(QStringLiteral("<ent>")));
    EXPECT_FALSE(first.contains(QStringLiteral("<med>"))) << first.left(300).toStdString();
    EXPECT_TRUE(first.contains(QStringLiteral("<lt>med<gt>")));
    EXPECT_TRUE(first.contains(QStringLiteral("[../../x.wav]")));
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.Close();
    DbRecordset latin =
        CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT \"Latein\" FROM \"Voc\" ORDER BY \"Nr\""));
    EXPECT_TRUE(latin.Value(0).asText().contains(QString::fromLatin1("<lin>caf\xe9\xff\xfe</lin>")));
    latin.Close();
}

// A file that is not text is refused before anything is stored; UTF-16 without its
// mark is read by its zero bytes; a line too long or holding what cannot be decoded
// is named and nothing of its entry stored, the other lines are.
TEST_F(TextTransferTest, ImportStoresNoJunk) {
    const QByteArray list =
        "ursus\tB\xC3\xA4r\r\nvia\tStra\xC3\x9F"
        "e\r\nmons\tBerg\r\n";
    auto utf16 = [&](bool big) { return Utf16(list, big).mid(2); };
    QByteArray lone = Utf16(list, false).mid(2);
    lone.insert(2 * 13, QByteArray("\x00\xD8", 2));  // half of a pair, in "via" of line 2
    QByteArray binary(
        "\x7F"
        "ELF\x02\x01\x01",
        7);
    binary += QByteArray(9, '\0') + "\x03\x00>\x00\x01\x00\x00\x00\t\n" + QByteArray(40, '\x01');
    const QString refused =
        "Die Datei ist keine Textdatei: Zeile ~1 enthält ~2. Sie wird nicht eingelesen; die "
        "Vokabeldatei ist unverändert.";
    const QString three = "3 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!";
    const QString two = "2 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!";
    const QString check = " Bitte prüfen Sie diese Zeilen in der Textdatei.";
    const QStringList all = {"ursus", "via", "mons"}, noVia = {"ursus", "mons"};
    const struct {
        const char* name;
        QByteArray bytes;
        QString message;
        QStringList stored;
    } cases[] = {
        {"a program", binary, QString(refused).replace("~1", "1").replace("~2", "das Steuerzeichen Nr. 127"), {}},
        {"a bell in line 3",
         QByteArray(list).insert(list.lastIndexOf("Berg"), '\x07'),
         QString(refused).replace("~1", "3").replace("~2", "das Steuerzeichen Nr. 7"),
         {}},
        {"a NUL in a line of no UTF-8",
         QByteArray(list).insert(3, QByteArray("\xFF\x00", 2)),
         QString(refused).replace("~1", "1").replace("~2", "ein Nullbyte"),
         {}},
        {"UTF-16 little-endian without its mark", utf16(false), three, all},
        {"UTF-16 big-endian without its mark", utf16(true), three, all},
        {"half a UTF-16 pair", lone,
         two +
             "\r\n\r\nZeile 2 enthält Bytes, die in der Zeichenkodierung der Textdatei kein Zeichen sind: ihr "
             "Eintrag wurde nicht eingelesen." +
             check,
         noVia},
        {"a code Windows-1252 leaves unused",
         "ursus\tB\xE4r\r\nvia\tStra\x81\xDF"
         "e\r\nmons\tBerg\r\n",
         two +
             "\r\n\r\nZeile 2 enthält Bytes, die in der Zeichenkodierung der Textdatei kein Zeichen sind: ihr "
             "Eintrag wurde nicht eingelesen." +
             check,
         noVia},
        {"a line too long", "ursus\tB\xC3\xA4r\r\nvia\t" + QByteArray(40000, 'y') + "\r\nmons\tBerg\r\n",
         two +
             "\r\n\r\nZeile 2 ist länger als 32000 Zeichen und hält so keine Vokabel: ihr Eintrag wurde nicht "
             "eingelesen." +
             check,
         noVia},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloseVocDB(true, CurrentVocFile());
        path_ = MakeOpenFile(QStringLiteral("J%1.vt2").arg(files_));
        const TextImportResult r = Import(Write(c.bytes), Defaults());
        EXPECT_EQ(TextImportMessage(r, QStringLiteral("liste.txt")).toStdString(), c.message.toStdString());
        EXPECT_EQ(Column(1), c.stored);
    }
}

// What is not a text file in the chosen place is named as such, never read or
// waited on: a missing file, a folder, a pipe, a device and a link.
TEST_F(TextTransferTest, AFolderAPipeADeviceOrALinkIsRefusedByName) {
    const QString dir = prg_.file("Import/");
    QDir().mkpath(dir + "Ordner");
    ASSERT_TRUE(MakePipe(dir + "pipe.txt"));
    ASSERT_TRUE(QFile::link("/dev/zero", dir + "zero.txt"));
    ASSERT_TRUE(QFile::link(Write("a\tb\r\n"), dir + "link.txt"));
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {{"fehlt.txt", "Datei nicht gefunden!"},
                 {"Ordner", "keine gewöhnliche Datei"},
                 {"pipe.txt", "keine gewöhnliche Datei"},
                 {"zero.txt", "keine gewöhnliche Datei"},
                 {"link.txt", "keine gewöhnliche Datei"}};
    for (const Case& c : cases) {
        QString text, message;
        bool read = true;
        EXPECT_TRUE(
            FinishesWithoutWaitingOn(dir + "pipe.txt", [&] { read = ReadImportText(dir + c.name, text, message); }));
        EXPECT_FALSE(read) << c.name;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << c.name << ": " << message.toStdString();
        EXPECT_EQ(ImportFileRefusalText(CheckImportFile(dir + c.name)), message) << c.name;
    }
}

TEST_F(TextTransferTest, StoppedOrFailedImportLeavesTheFileAsItWas) {
    AddFixture();
    QByteArray lines;
    for (int i = 1; i <= 25; ++i) lines += "w" + QByteArray::number(i) + "\tv\r\n";
    int calls = 0;
    const TextImportResult r = Import(Write(lines), Defaults(), [&](int32_t count) { return ++calls, count >= 20; });
    EXPECT_EQ(r.outcome, TextImportResult::Stopped);
    EXPECT_GE(calls, 3);
    EXPECT_EQ(Column(1).size(), 3);
    // A date element with a text that is no date ends the run; nothing stays.
    TextTransferSettings d;
    d.Cont = QStringLiteral("[Latein: Stichwörter]<TAB>[Eingabedatum]<ENTER>");
    const TextImportResult f = Import(Write("a\t01.02.2003\r\nb\tkein Datum\r\n"), d);
    EXPECT_EQ(f.outcome, TextImportResult::Failed);
    EXPECT_EQ(Column(1).size(), 3);
}

TEST_F(TextTransferTest, KilledImportLeavesAllOrNone) {
    AddFixture();
    QByteArray lines;
    for (int i = 1; i <= 3000; ++i) lines += "w" + QByteArray::number(i) + "\tv\r\n";
    const QString file = Write(lines);
    BuildTemplateElems(file_, true, elems_);
    TextImportJob job;
    job.Settings = Defaults();
    LayoutError err;
    ASSERT_TRUE(PrepareImportTemplate(elems_, job.Settings.Cont, job.Items, err));
    job.Path = file;
    CloseVocDB(true, CurrentVocFile());
    std::mt19937 gen(64);
    std::set<int64_t> seen;
    for (int round = 0; round < 8; ++round) {
        RunChildKilledAfter(
            [&] {
                if (OpenVocDB(CurrentVocFile(), path_, true, CurrentSelection()) != kOpenOk) ::_exit(2);
                RunTextImport(CurrentVocFile(), job, ProgramStyles());
                CloseVocDB(true, CurrentVocFile());
            },
            useconds_t(gen() % 400000));
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), path_, false, CurrentSelection()), kOpenOk);
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM \"Voc\""));
        const int64_t n = rs.Value(0).asInteger();
        rs.Close();
        CloseVocDB(true, CurrentVocFile());
        // Every earlier complete import adds 3000 entries; a killed one adds none.
        EXPECT_EQ((n - 3) % 3000, 0) << n;
        seen.insert(n);
    }
}

}  // namespace
