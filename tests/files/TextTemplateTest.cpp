// The layout templates of the text transfer: tokens, marks, the composer template,
// the parse of an import main part, the delimiting checks, the entry texts of the
// import and the settings files with their neutral language names.
#include "../vocdb/VocFileFixture.h"

#include "core/settings/OptKeys.h"
#include "files/TextFollowers.h"
#include "files/TextLoad.h"
#include "files/TextSettings.h"
#include "files/TextTemplate.h"
#include "files/TextVocLines.h"
#include "BuildPaths.h"
#include "vocdb/OpenVocFile.h"

#include <QDir>

namespace {

class TextTemplateTest : public VocFileFixture {
protected:
    TemplateElems elems_;  // the elements the text window builds for the open file
    void SetUp() override {
        VocFileFixture::SetUp();
        MakeOpenFile();
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Latein"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        BuildTemplateElems(file_, true, elems_);
    }
    // The main part with K1/K2 for the keyword elements of both sides.
    static QString Cont(QString t) {
        return t.replace(QStringLiteral("K1"), QStringLiteral("[Latein: Stichwörter]"))
            .replace(QStringLiteral("K2"), QStringLiteral("[Deutsch: Stichwörter]"))
            .replace(QStringLiteral("S2"), QStringLiteral("[Deutsch: Satz]"));
    }
};

TEST_F(TextTemplateTest, DefaultKeywordTemplateIsTheComposerString) {
    TextTransferSettings s;
    EXPECT_EQ(MakeTextTemplate(1, s, GetMarks(s)),
              QStringLiteral("0{a}{b}{c}<p>01<a><=><b><=><c><e><wrd>1-999<+>0<+>0<+>0<+>0<+>1120<a><b><+>013010"));
    s.ShowAdd = {true, false, false, false};
    EXPECT_TRUE(MakeTextTemplate(2, s, GetMarks(s)).contains(QStringLiteral("<phr>1-1<+>0<+>0<+>0<+>0")));
    EXPECT_EQ(MakeTextTemplate(4, s, GetMarks(s)), QString());
    s.ShowAdd = {true, true, true, true};
    s.ShowMed = true;
    s.MedMark = true;
    s.MedMarkStyle = 1;
    const QString t = MakeTextTemplate(3, s, GetMarks(s));
    EXPECT_TRUE(t.contains(QStringLiteral("<p>01<a>nicht: <=><b><=><c><e><wro>1-999")));
    EXPECT_TRUE(t.contains(QStringLiteral("<+>0<a> [<b>; <c>]<p>01<a><b>, <c><e><pic>")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("<+>113010")));
}

TEST_F(TextTemplateTest, TokensAndNumbers) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a<TAB>b<Tab>c<tab>d", "a\tb\tc\td"},
        {"x<ENTER>y<enter>", "x\r\ny\r\n"},
        {"<TAB >|<tAb>", "<TAB >|<tAb>"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceTabEnter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    EXPECT_EQ(InsertNum(QStringLiteral("Liste ab Nr. {NUM}"), 5), QStringLiteral("Liste ab Nr. 5"));
    EXPECT_EQ(InsertNum(QStringLiteral("{NUM}/{num}"), -3), QStringLiteral("-3/{num}"));
}

TEST_F(TextTemplateTest, MarkPairs) {
    const struct {
        int index;
        const char* typed;
        bool ok;
        const char* begin;
        const char* end;
    } cases[] = {
        {0, "", true, "(", ")"},     {3, "", true, "{", "}"},    {-1, "<<...>", true, "<<", ">"},
        {-1, "X...", true, "X", ""}, {-1, "**", true, "*", "*"}, {-1, "<<...>>", false, "", ""},
        {-1, "abc", false, "", ""},
    };
    for (const auto& c : cases) {
        QString b, e;
        EXPECT_EQ(GetMarkPair(true, int16_t(c.index), QString::fromUtf8(c.typed), 1, b, e), c.ok) << c.typed;
        EXPECT_EQ(b, QString::fromUtf8(c.begin)) << c.typed;
        EXPECT_EQ(e, QString::fromUtf8(c.end)) << c.typed;
    }
    QString b, e;
    EXPECT_TRUE(GetMarkPair(false, 1, QString(), 2, b, e));
    EXPECT_TRUE(b.isEmpty() && e.isEmpty());
    EXPECT_TRUE(MarkPairMessage(2, QStringLiteral("abc"))
                    .startsWith(QStringLiteral("Markierung der Media-Verweise abc unklar!")));
}

TEST_F(TextTemplateTest, ElementListFollowsTheFileAndTheDirection) {
    const QStringList exp = BuildTemplateElems(file_, false, elems_);
    ASSERT_GE(exp.size(), 10);
    EXPECT_EQ(exp.mid(0, 9), (QStringList{"<TAB>", "<ENTER>", SeparatorLine(), "Latein: Stichwörter",
                                          "Latein: erster Satz", "Latein: weitere Sätze", "Deutsch: Stichwörter",
                                          "Deutsch: erster Satz", "Deutsch: weitere Sätze"}));
    EXPECT_TRUE(exp.contains(QStringLiteral("Eingabedatum")));
    EXPECT_EQ(exp.last(), QStringLiteral("Letztes Lerndatum"));
    const QStringList imp = BuildTemplateElems(file_, true, elems_);
    EXPECT_EQ(imp.mid(0, 6),
              (QStringList{"<TAB>", "<ENTER>", "...", SeparatorLine(), "Latein: Stichwörter", "Latein: Satz"}));
    EXPECT_GT(FindTemplateElem(elems_, QStringLiteral("deutsch: stichwörter"), true), 0);
}

TEST_F(TextTemplateTest, ParseErrorsAndSelections) {
    const struct {
        const char* cont;
        const char* message;
        int selStart;
        int selLength;
    } cases[] = {
        {"K1<TAB>[Foo]", "Unbekanntes Element [Foo]!", 26, 5},
        {"K1<TAB>[Deutsch", "Klammer ] fehlt!", 26, 8},
        {"K1<TAB>K2}", "Überschüssige Klammer } !", 48, 1},
        {"{K1<TAB>K2", "Klammer } fehlt!", 49, 0},
        {"{{{{{{{{K1}}}}}}}}", "Mehr als 7 Ebenen von geschweiften Klammern sind nicht erlaubt!", -1, 0},
    };
    for (const auto& c : cases) {
        LayoutError err;
        const auto items = ParseTemplate(elems_, Cont(QString::fromUtf8(c.cont)), err);
        EXPECT_EQ(err.Message, QString::fromUtf8(c.message)) << c.cont;
        EXPECT_EQ(err.SelStart, c.selStart) << c.cont;
        EXPECT_EQ(err.SelLength, c.selLength) << c.cont;
    }
    LayoutError err;
    ParseTemplate(elems_, Cont(QStringLiteral("{{{{{{{K1}}}}}}}<TAB>K2<ENTER>")), err);
    EXPECT_FALSE(err.IsError()) << err.Message.toStdString();
}

TEST_F(TextTemplateTest, DelimitingChecks) {
    const struct {
        const char* cont;
        const char* messageStart;  // "" passes
    } cases[] = {
        {"K1<TAB>K2<ENTER>", ""},
        {"K1{, K1}<TAB>K2<ENTER>", ""},
        {"K1, K2", "Das Ende eines Vokabeleintrags"},
        {"K1", "Die Abgrenzung des Elements Nr. 2 '[Latein: Stichwörter]' zum nächsten Element fehlt!"},
        {"{K1; }<TAB>K2<ENTER>", "Das Element Nr. 3 '[Latein: Stichwörter]' ist nicht eindeutig abgegrenzt."},
        {"K1{<TAB>S2}<TAB>K2<ENTER>",
         "Element Nr. 4 '[Deutsch: Satz]' und Nr. 6 '[Deutsch: Stichwörter]' werden mit derselben Zeichenfolge <TAB> "
         "eingeleitet!"},
    };
    for (const auto& c : cases) {
        LayoutError err;
        auto items = ParseTemplate(elems_, Cont(QString::fromUtf8(c.cont)), err);
        ASSERT_FALSE(err.IsError()) << c.cont;
        CheckDelimiting(items, err);
        if (*c.messageStart) {
            EXPECT_TRUE(err.Message.startsWith(QString::fromUtf8(c.messageStart)))
                << c.cont << " gave " << err.Message.toStdString();
        }
        EXPECT_EQ(err.Message.isEmpty(), QByteArray(c.messageStart).isEmpty()) << c.cont;
    }
}

TEST_F(TextTemplateTest, FollowersOfARepeatedGroup) {
    LayoutError err;
    const auto items = ParseTemplate(elems_, Cont(QStringLiteral("K1{, K1}<TAB>K2<ENTER>")), err);
    std::vector<FollowerRec> f;
    CollectFollowers(items, 4, f);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].Item, 4);
    EXPECT_EQ(f[0].Lead, QStringLiteral(", "));
    EXPECT_EQ(f[1].Item, 6);
    EXPECT_EQ(f[1].Lead, QStringLiteral("<TAB>"));
}

TEST_F(TextTemplateTest, EntryTexts) {
    VocLineRules r;
    r.Marks.MedBegin = QStringLiteral("[");
    r.Marks.MedEnd = QStringLiteral("]");
    r.Marks.GapBegin = QStringLiteral("(");
    r.Marks.GapEnd = QStringLiteral(")");
    r.MedMarkStyle = 1;
    const QString nl = QStringLiteral("\r\n");
    const struct {
        const char* text;
        int part;
        QString out;
    } cases[] = {
        {"Haus (= Gebäude; nicht: Maus), Heim", 1,
         nl + "  <lin>Haus<add><rig>Gebäude</rig><wro>Maus</wro></add></lin>" + nl + "  <lin><sep>, </sep>Heim</lin>"},
        {"Hund [hund.wav]", 1, nl + "  <lin>Hund<med><aud>hund.wav</aud></med></lin>"},
        {"Hund [../x.wav]", 1, nl + "  <lin>Hund [../x.wav]</lin>"},
        {"Hund [/etc/x.wav]", 1, nl + "  <lin>Hund [/etc/x.wav]</lin>"},
        {"[a.wav; b.jpg]", 1, nl + "  <lin><med><aud>a.wav</aud><pic>b.jpg</pic></med></lin>"},
        {"Er kam, sah, siegte.", 1, nl + "  <lin>Er kam, sah, siegte.</lin>"},
        {"a,b / c", 1, nl + "  <lin>a,b</lin>" + nl + "  <lin><sep> / </sep>c</lin>"},
        {"x (= <b>)", 1, nl + "  <lin>x<add><rig><lt>b<gt></rig></add></lin>"},
        {"<med><aud>/etc/passwd</aud></med>", 1,
         nl + "  <lin><lt>med<gt><lt>aud<gt>/etc/passwd<lt>/aud<gt><lt>/med<gt></lin>"},
        {"Das (Haus) brennt", 2, nl + "  <lin><sep><par></sep>Das <gap>Haus</gap> brennt</lin>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToVocLines(QString::fromUtf8(c.text), 1, int16_t(c.part), r), c.out) << c.text;
}

// A Hebrew or Greek side's text becomes the glyph font's codes after it was split
// and marked on the file's own characters, where a separator or a gap mark can
// never be a point or an accent; Hebrew in reading order, each vowel code before its
// letter, as the markup holds it; a "<" or ">" code escaped. What is not the side's
// text (a media name) keeps its characters.
TEST_F(TextTemplateTest, GlyphFontSidesTakeCodesAfterTheSplit) {
    VocLineRules r;
    r.Marks.GapBegin = QStringLiteral("[");
    r.Marks.GapEnd = QStringLiteral("]");
    r.Marks.MedBegin = QStringLiteral("{");
    r.Marks.MedEnd = QStringLiteral("}");
    r.StyleTag[1] = QStringLiteral("<sty g>");
    r.Font[1] = FontSpec{QStringLiteral("bwgrkl"), 0};
    r.StyleTag[2] = QStringLiteral("<sty h>");
    r.Font[2] = FontSpec{QStringLiteral("bwhebb"), 0};
    r.Font[2].Backwards = true;
    const QString nl = QStringLiteral("\r\n");
    const struct {
        const char* text;
        int side, part;
        QString out;
    } cases[] = {
        {"τί ἐστιν", 1, 1, nl + "  <lin><sty g>ti, evstin</lin>"},
        {"λόγος, ἔργον", 1, 1, nl + "  <lin><sty g>lo,goj</lin>" + nl + "  <lin><sep>, </sep><sty g>e;rgon</lin>"},
        {"ἐν [ἀρχῇ] ἦν", 1, 2, nl + "  <lin><sep><par></sep><sty g>evn <gap>avrch/|</gap> h=n</lin>"},
        {"λόγος {ö.wav}", 1, 1, nl + "  <lin><sty g>lo,goj<med><aud>ö.wav</aud></med></lin>"},
        {"lo,goj", 1, 1, nl + "  <lin><sty g>lo,goj</lin>"},
        {"אָב / בָּרָא", 2, 1, nl + "  <lin><sty h>'ab</lin>" + nl + "  <lin><sep> / </sep><sty h>'B'ra</lin>"},
        // a code that is ">" (sheva under yod) stands escaped, never as a tag's end
        {"יָדְךָ", 2, 1, nl + "  <lin><sty h>\"y<gt>d^</lin>"},
    };
    for (const auto& c : cases) {
        QString refused;
        EXPECT_EQ(
            TextToVocLines(QString::fromUtf8(c.text), int16_t(c.side), int16_t(c.part), r, &refused).toStdString(),
            c.out.toStdString())
            << c.text;
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
    }
}

TEST_F(TextTemplateTest, SettingsFilesKeepLanguagesNeutral) {
    TextTransferSettings s;
    s.Cont = QStringLiteral("[Latein: Stichwörter]<TAB>[Deutsch: Satz]");
    s.First = QStringLiteral("Titel \"1\"");
    s.MedMarkStyle = -1;
    s.MedMarkTyped = QStringLiteral("<<...>");
    s.GapStyle = 2;
    s.ShowAdd = {true, false, true, false};
    const QString path = prg_.file("a.txs");
    WriteTxFile(path, s, false, file_.Opts());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[[1]:Stichw\xf6rter]<TAB>[[2]:Satz]"));
    CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Spanisch"));
    TextTransferSettings back;
    ASSERT_TRUE(LoadTxFile(path, back, false, file_.Opts()));
    EXPECT_EQ(back.Cont, QStringLiteral("[Spanisch: Stichwörter]<TAB>[Deutsch: Satz]"));
    EXPECT_EQ(back.First, s.First);
    EXPECT_EQ(back.MedMarkStyle, -1);
    EXPECT_TRUE(back.MedMarkTyped.isEmpty());
    EXPECT_EQ(back.GapStyle, 2);
    EXPECT_EQ(back.ShowAdd, s.ShowAdd);
    // The import layout: "#FALSE#" chooses overwriting. A file cut short, also
    // one whose last value lost its line end, fails and leaves every value as it was;
    // it is named at each load and stays as it is.
    s.Append = false;
    WriteTxFile(path, s, true, file_.Opts());
    ASSERT_TRUE(LoadTxFile(path, back, true, file_.Opts()));
    EXPECT_FALSE(back.Append);
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    whole.close();
    for (const QByteArray& damaged : {QByteArray("20000,20033\r\n\"x\"\r\n"), bytes.left(bytes.size() - 2)}) {
        QFile cut(path);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        cut.write(damaged);
        cut.close();
        TextTransferSettings kept = back;
        kept.FileDescription = QStringLiteral("bisher");
        TextTransferSettings read = kept;
        for (int load = 1; load <= 2; ++load) {
            DialogSeam::QueueButton(vbOK);
            EXPECT_FALSE(LoadTxFile(path, read, true, file_.Opts()));
            const QStringList shown = TakeShown();
            ASSERT_EQ(shown.size(), 1) << load;
            EXPECT_TRUE(shown[0].contains(path) && shown[0].contains("bleibt unverändert")) << shown[0].toStdString();
        }
        EXPECT_EQ(read.FileDescription, kept.FileDescription);
        EXPECT_EQ(read.First, kept.First);
        EXPECT_EQ(read.Cont, kept.Cont);
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), damaged);
    }
}

TEST_F(TextTemplateTest, ShippedPresetsReadAndPassTheirChecks) {
    for (const bool import : {false, true}) {
        const QDir dir(QStringLiteral(GLOSSA_DATA_DIR "/Data/") + (import ? "Txl" : "Txs"));
        const QStringList files =
            dir.entryList({import ? QStringLiteral("*.txl") : QStringLiteral("*.txs")}, QDir::Files);
        ASSERT_GE(files.size(), 3);
        BuildTemplateElems(file_, import, elems_);
        for (const QString& f : files) {
            TextTransferSettings s;
            ASSERT_TRUE(LoadTxFile(dir.filePath(f), s, import, file_.Opts())) << f.toStdString();
            EXPECT_FALSE(s.FileDescription.isEmpty()) << f.toStdString();
            EXPECT_TRUE(s.Cont.contains(QStringLiteral("[Latein: Stichwörter]"))) << f.toStdString();
            LayoutError err;
            if (import) {
                std::vector<TemplateItemRec> items;
                EXPECT_TRUE(PrepareImportTemplate(elems_, s.Cont, items, err))
                    << f.toStdString() << err.Message.toStdString();
                EXPECT_TRUE(s.Append) << f.toStdString();
            } else {
                // Every bracketed name is an element of the export.
                for (const QString& part : s.Cont.split('[').mid(1))
                    EXPECT_GT(FindTemplateElem(elems_, part.left(part.indexOf(']')), false), 0) << part.toStdString();
            }
        }
    }
}

}  // namespace
