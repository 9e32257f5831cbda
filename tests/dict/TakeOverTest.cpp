// Composing taken-over entries from the ticked suggestions and writing them into
// the open vocabulary file: column choice, twins, the empty last row, media copies
// with safe names, and the rollback of a failed take-over.
#include <QFile>
#include "core/settings/OptStore.h"
#include "media/MedFolders.h"
#include "../vocdb/VocFileFixture.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptKeys.h"
#include "dict/ChoiceLfg.h"
#include "dict/TakeOverCompose.h"
#include "dict/TakeOverWrite.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QDir>
#include <QDirIterator>

namespace {

QString Crlf(const char* text) { return QString::fromUtf8(text).replace(QStringLiteral("|"), QStringLiteral("\r\n")); }

ChoiceRec Trans(const char* text, const char* sep) {
    ChoiceRec r;
    r.Trans = QString::fromUtf8(text);
    r.Sep = QString::fromUtf8(sep);
    return r;
}

TEST(TakeOverCompose, WorkedExamples) {
    ChoiceSet set;
    set.HeadList.push_back({QStringLiteral("house"), {}, {}});
    set.ChoiceList = {Trans("Haus", ""), Trans("Gebäude", ",")};
    std::vector<TakeText> t = EnterChoiceToVoc(set, {true}, {true, true}, 0, {});
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Text[0], Crlf("| <wrd>|  <lin>house</lin>| </wrd>"));
    EXPECT_EQ(t[0].Text[1], Crlf("| <wrd>|  <lin>Haus</lin>|  <lin><sep>, </sep>Gebäude</lin>| </wrd>"));

    ChoiceSet lfg;
    QString e = QStringLiteral(
        "<FG>house</FG><SG><S id=1><TR>Haus</TR><TR>Gebäude</TR></S><S id=2><TR>Heim</TR></S></SG>"
        "<MWG>in the house<SG><TR>im Haus</TR></SG></MWG>");
    MakeChoiceLfg(lfg, e);
    t = EnterChoiceToVoc(lfg, {true}, {true, true, true, true}, 0, {});
    EXPECT_EQ(t[0].Text[0],
              Crlf("| <wrd>|  <lin>house</lin>| </wrd>| <phr>|  <lin><sep><par></sep>in the house</lin>| </phr>"));
    EXPECT_EQ(t[0].Text[1],
              Crlf("| <wrd>|  <lin>Haus</lin>|  <lin><sep>, </sep>Gebäude</lin>|  <lin><sep>; </sep>Heim</lin>"
                   "| </wrd>| <phr>|  <lin><sep><par></sep>im Haus</lin>| </phr>"));
    // Each phrase an entry of its own.
    TakeOverOptions single;
    single.PhraseSingle = true;
    t = EnterChoiceToVoc(lfg, {true}, {false, false, false, true}, 0, single);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[0].Text[1].isEmpty());
    EXPECT_EQ(t[1].Text[0], Crlf("| <wrd>|  <lin>in the house</lin>| </wrd>"));
    EXPECT_EQ(t[1].Text[1], Crlf("| <wrd>|  <lin>im Haus</lin>| </wrd>"));
}

TEST(TakeOverCompose, GroupsLabelsAndAnswers) {
    ChoiceSet set;
    set.HeadList.push_back({QStringLiteral("{a}house{-}"), QStringLiteral("<rig>house</rig>"), {}});
    set.GroupLabels = {QStringLiteral(" noun "), QStringLiteral("verb<x>")};
    ChoiceRec a = Trans("{n}Haus{-}", ";"), b = Trans("{n}hausen{-}", ";");
    a.PosIndex = 1;
    b.PosIndex = 2;
    b.LetterGroup = 1;
    b.TransMarkup = QStringLiteral("<rig>hausen</rig>");
    set.ChoiceList = {a, b};
    set.GroupCount = 2;
    // The first group (0) is taken over as well as the second.
    std::vector<TakeText> g0 = EnterChoiceToVoc(set, {true}, {true, true}, 0, {});
    EXPECT_EQ(g0[0].Text[0], Crlf("| <wrd>|  <lin><sty f>house<sty k> "
                                  "noun<add><rig>house</rig><puz>house</puz><rig>house</rig></add></lin>| </wrd>"));
    EXPECT_EQ(g0[0].Text[1], Crlf("| <wrd>|  <lin>Haus</lin>| </wrd>"));
    std::vector<TakeText> g1 = EnterChoiceToVoc(set, {true}, {true, true}, 1, {});
    EXPECT_TRUE(g1[0].Text[0].contains(QStringLiteral("<sty k> verb<lt>x<gt>")));
    EXPECT_EQ(g1[0].Text[1], Crlf("| <wrd>|  <lin>hausen<add><rig>hausen</rig></add></lin>| </wrd>"));
    // Nothing ticked: both texts empty.
    std::vector<TakeText> none = EnterChoiceToVoc(set, {false}, {false, false}, 0, {});
    EXPECT_TRUE(none[0].Text[0].isEmpty());
    EXPECT_TRUE(none[0].Text[1].isEmpty());
}

class TakeOverWriteTest : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        path_ = MakeFile(QStringLiteral("Test.vt2"), QStringLiteral("Englisch"), QStringLiteral("Deutsch"));
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), path_, true, CurrentSelection()), kOpenOk);
        file_.File.Folder = folder_;
        file_.File.Name = QStringLiteral("Test");
        file_.Mode = 2;
        ctx_.DictLang[0] = QStringLiteral("englisch");
        ctx_.DictLang[1] = QStringLiteral("Deutsch");
    }
    static TakeText House() {
        TakeText t;
        t.Text[0] = Crlf("| <wrd>|  <lin>house</lin>| </wrd>");
        t.Text[1] = Crlf("| <wrd>|  <lin>Haus</lin>| </wrd>");
        return t;
    }
    static QString Cell(int32_t nr, const QString& col) {
        QString quoted = col;
        quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        DbRecordset rs =
            CurrentVocFile().Db.OpenRecordset("SELECT \"" + quoted + "\" FROM \"Voc\" WHERE \"Nr\" = ?", {DbValue(nr)});
        if (rs.Eof() || rs.Value(0).isNull()) return {};
        const DbValue v = rs.Value(0);
        return v.isText() ? v.asText() : QString::number(v.asDouble());
    }
    static int64_t Rows() {
        return CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM Voc")).Value(0).asInteger();
    }
    QString path_;
    EnterToVocContext ctx_;
};

TEST_F(TakeOverWriteTest, WritesKeyFirstFillsEmptyLastRowAndRefusesTwins) {
    AddEntries(2);
    // The editor keeps an empty entry at the end: it is filled.
    DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
    rs.AddNew();
    const int32_t empty = int32_t(rs.Value(QStringLiteral("Nr")).asDouble());
    rs.SetValue(QStringLiteral("Englisch"), DbValue(MakeEmptyVocText(1)));
    rs.SetValue(QStringLiteral("Deutsch"), DbValue(MakeEmptyVocText(2)));
    rs.Update();
    rs.Close();
    TakeText t = House();
    EnterToVocResult r = EnterToVoc(CurrentVocFile(), t, ctx_);
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.Nr, empty);
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(Cell(r.Nr, "Englisch"),
              QStringLiteral("house") + Crlf("|<ent>| <wrd>|  <lin>house</lin>| </wrd>|</ent>"));
    EXPECT_TRUE(Cell(r.Nr, "Deutsch").startsWith(QStringLiteral("Haus\r\n<ent>")));
    EXPECT_EQ(Cell(r.Nr, "Sort").toInt(), r.Nr);
    EXPECT_EQ(Cell(r.Nr, "Filter").toInt(), 1);
    EXPECT_FALSE(Cell(r.Nr, "Edited").isEmpty());
    EXPECT_EQ(CurrentVocFile().Opts().Long(Opt_FiEdLastNr), r.Nr);
    // The same again: the twin is named, nothing added; without the check a new row.
    TakeText again = House();
    again.Text[1] = Crlf("| <wrd>|  <lin>Heim</lin>| </wrd>");  // one side equal is a twin
    EnterToVocResult twin = EnterToVoc(CurrentVocFile(), again, ctx_);
    EXPECT_FALSE(twin.Written);
    EXPECT_TRUE(twin.Twin);
    EXPECT_EQ(twin.Nr, empty);
    EXPECT_EQ(Rows(), 3);
    // Case matters: "House" is no twin of "house".
    TakeText upper = House();
    upper.Text[0].replace(QStringLiteral("house"), QStringLiteral("House"));
    upper.Text[1].replace(QStringLiteral("Haus"), QStringLiteral("HAUS"));
    EXPECT_TRUE(EnterToVoc(CurrentVocFile(), upper, ctx_).Written);
    ctx_.NoTwins = false;
    TakeText third = House();
    EnterToVocResult added = EnterToVoc(CurrentVocFile(), third, ctx_);
    EXPECT_TRUE(added.Written);
    EXPECT_EQ(Rows(), 5);
}

TEST_F(TakeOverWriteTest, NewRowTakesTheNextCounterAndTheEditorStamp) {
    AddEntries(3);
    // The highest entry was deleted: its number is not given again.
    const int64_t top =
        CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT MAX(Nr) FROM Voc")).Value(0).asInteger();
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = ?"), {DbValue(top)});
    CurrentVocFile().Db.Execute(QStringLiteral("ALTER TABLE Voc ADD COLUMN Bearbeiter MEMO"));
    CurrentVocFile().Opts().SetBool(Opt_EnterAuthor, true);
    ctx_.UserShortName = QStringLiteral("ab");
    ctx_.UserMediaPath = CurrentSession().User.MediaPath;
    TakeText t = House();
    const EnterToVocResult r = EnterToVoc(CurrentVocFile(), t, ctx_);
    CurrentVocFile().Opts().SetBool(Opt_EnterAuthor, false);
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.Nr, top + 1);
    EXPECT_EQ(Cell(r.Nr, "Sort").toInt(), r.Nr);
    EXPECT_EQ(Cell(r.Nr, "Bearbeiter"), QStringLiteral("\"ab\""));
}

TEST_F(TakeOverWriteTest, ColumnsCrossOnlyWhenNeitherLanguageMatches) {
    struct Case {
        const char* lang0;
        const char* lang1;
        bool crossed;
    } cases[] = {
        {"Englisch", "Deutsch", false}, {"Deutsch", "Englisch", true}, {"Englisch", "Latein", false}, {"X", "Y", true}};
    ctx_.NoTwins = false;
    for (const Case& c : cases) {
        ctx_.DictLang[0] = QString::fromLatin1(c.lang0);
        ctx_.DictLang[1] = QString::fromLatin1(c.lang1);
        TakeText t = House();
        const EnterToVocResult r = EnterToVoc(CurrentVocFile(), t, ctx_);
        ASSERT_TRUE(r.Written);
        EXPECT_EQ(Cell(r.Nr, "Englisch").startsWith(QStringLiteral("Haus")), c.crossed) << c.lang0 << c.lang1;
    }
}

TEST_F(TakeOverWriteTest, PhrasesAloneAndEmptyParts) {
    TakeText t;
    t.Text[0] = Crlf("| <wrd>|  <lin>house</lin>| </wrd>| <phr>|  <lin><sep><par></sep>in the house</lin>| </phr>");
    t.Text[1] = Crlf("| <phr>|  <lin><sep><par></sep>im Haus</lin>| </phr>");
    const EnterToVocResult r = EnterToVoc(CurrentVocFile(), t, ctx_);
    ASSERT_TRUE(r.Written);
    EXPECT_FALSE(Cell(r.Nr, "Englisch").contains(QStringLiteral("<wrd>")));
    TakeText half;
    half.Text[0] = t.Text[0];
    EXPECT_FALSE(EnterToVoc(CurrentVocFile(), half, ctx_).Written);
}

// Media files not copied: a reference stays only where the learner's file finds the
// file in its own media folder; one it cannot reach is left out and counted.
TEST_F(TakeOverWriteTest, ReferencesNotCopiedStayOnlyWhereTheLearnersFileReachesThem) {
    DictMediaSource media;
    media.Folders[0] = prg_.file(QStringLiteral("DictMedia/"));
    prg_.write(QStringLiteral("DictMedia/de/gr-0032-01.wav"), "RIFF-d");
    const QString own = ResolveFileMedFolder(CurrentVocFile(), CurrentSession().User.MediaPath,
                                             CurrentVocFile().Opts().Str(Opt_MedFolder0), true);
    ASSERT_FALSE(own.isEmpty());
    QDir().mkpath(own);
    QFile shared(own + "both.wav");
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    shared.close();
    const QString shown[2] = {
        Crlf("house|<ent>| <wrd>|  <lin>house<med><aud>de\\gr-0032-01.wav</aud><aud>both.wav</aud></med></lin>| "
             "</wrd>|</ent>"),
        Crlf("Haus|<ent>| <wrd>|  <lin>Haus</lin>| </wrd>|</ent>")};
    ChoiceSet lines;
    for (int half = 1; half <= 2; ++half) {
        VocChoiceRec r;
        r.Half = int16_t(half);
        r.Ordinal = 1;
        lines.VocChoices.push_back(r);
    }
    TakeOverOptions opt;
    opt.EnterMedFile = false;
    TakeText t = EnterVocLinesToVoc(lines, {true, true}, shown, opt, media);
    const EnterToVocResult r = EnterToVoc(CurrentVocFile(), t, ctx_);
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.UnreachableMedia, 1);
    const QString stored = Cell(r.Nr, "Englisch");
    EXPECT_FALSE(stored.contains(QStringLiteral("gr-0032-01"))) << stored.toStdString();
    EXPECT_TRUE(stored.contains(QStringLiteral("<aud>both.wav</aud>"))) << stored.toStdString();
}

TEST_F(TakeOverWriteTest, MediaNamesAreSafeAndNeverOverwrite) {
    const QString src = prg_.file(QStringLiteral("DictMedia/"));
    prg_.write(QStringLiteral("DictMedia/a.wav"), "RIFF-a");
    prg_.write(QStringLiteral("secret.wav"), "secret");
    DictMediaSource media;
    media.Folders[0] = src;
    const QString shown[2] = {
        Crlf("house|<ent>| <wrd>|  <lin>house<med><aud>a.wav</aud><aud>a.wav</aud></med></lin>|"
             "  <lin>x<med><aud>..\\secret.wav</aud><pic>/etc/passwd</pic></med></lin>| </wrd>|</ent>"),
        Crlf("Haus|<ent>| <wrd>|  <lin>Haus</lin>| </wrd>|</ent>")};
    ChoiceSet lines;
    for (int half = 1; half <= 2; ++half)
        for (int k = 1; k <= 2; ++k) {
            VocChoiceRec r;
            r.Half = int16_t(half);
            r.Ordinal = k;
            lines.VocChoices.push_back(r);
        }
    TakeText t = EnterVocLinesToVoc(lines, {true, true, true, false}, shown, {}, media);
    ASSERT_EQ(t.MedCopies.size(), 4u);
    EXPECT_FALSE(t.MedCopies[0].SourcePath.isEmpty());
    EXPECT_TRUE(t.MedCopies[2].SourcePath.isEmpty());
    EXPECT_TRUE(t.MedCopies[3].SourcePath.isEmpty());
    EXPECT_EQ(t.MedCopies[0].Letter, u'a');
    const EnterToVocResult r = EnterToVoc(CurrentVocFile(), t, ctx_);
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.RefusedMedia, 2);
    const QString stored = Cell(r.Nr, "Englisch");
    const QString sub = QStringLiteral("%1").arg(r.Nr / 100, 4, 10, QLatin1Char('0'));
    const QString base = QStringLiteral("%1a").arg(r.Nr, 6, 10, QLatin1Char('0'));
    EXPECT_TRUE(stored.contains("<aud>" + sub + "\\" + base + "a.wav</aud><aud>" + sub + "\\" + base + "b.wav</aud>"))
        << stored.toStdString();
    EXPECT_FALSE(stored.contains(QStringLiteral("secret")));
    EXPECT_FALSE(stored.contains(QStringLiteral("passwd")));
    EXPECT_FALSE(stored.contains(QStringLiteral("<med></med>")));
    int copies = 0;
    for (QDirIterator it(prg_.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString f = it.next();
        if (f.endsWith(QStringLiteral("a.wav")) && f.contains(base)) ++copies;
        EXPECT_FALSE(f.contains(base) && f.endsWith(QStringLiteral("secret.wav")));
    }
    EXPECT_EQ(copies, 1);  // "…aa.wav"; "…ab.wav" is the other
}

TEST_F(TakeOverWriteTest, FailedCopyAsksOnceAndNoDropsTheEntry) {
    prg_.write(QStringLiteral("DictMedia/a.wav"), "RIFF-a");
    DictMediaSource media;
    media.Folders[0] = media.Folders[1] = prg_.file(QStringLiteral("DictMedia/"));
    ChoiceSet lines;
    VocChoiceRec r;
    r.Half = 1;
    r.Ordinal = 1;
    lines.VocChoices.push_back(r);
    r.Half = 2;
    lines.VocChoices.push_back(r);
    const QString shown[2] = {
        Crlf("h|<ent>| <wrd>|  <lin>house<med><aud>a.wav</aud><aud>gone.wav</aud><pic>gone.jpg</pic></med></lin>| "
             "</wrd>|</ent>"),
        Crlf("H|<ent>| <wrd>|  <lin>Haus</lin>| </wrd>|</ent>")};
    int asked = 0;
    ctx_.AskCopyFailure = [&](const QString&, const QString&) {
        ++asked;
        return false;
    };
    TakeText no = EnterVocLinesToVoc(lines, {true, true}, shown, {}, media);
    EXPECT_FALSE(EnterToVoc(CurrentVocFile(), no, ctx_).Written);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Rows(), 0);
    // The copy of a.wav made before the failure is gone again.
    for (QDirIterator it(prg_.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        EXPECT_FALSE(QFileInfo(it.next()).fileName().startsWith(QStringLiteral("000001")));
    ctx_.AskCopyFailure = [&](const QString&, const QString&) {
        ++asked;
        return true;
    };
    TakeText yes = EnterVocLinesToVoc(lines, {true, true}, shown, {}, media);
    const EnterToVocResult w = EnterToVoc(CurrentVocFile(), yes, ctx_);
    ASSERT_TRUE(w.Written);
    EXPECT_EQ(asked, 2);  // the second failure is not asked about
    EXPECT_EQ(w.DroppedMedia, 2);
    EXPECT_TRUE(Cell(w.Nr, "Englisch").contains(QStringLiteral("<med><aud>")));
    EXPECT_FALSE(Cell(w.Nr, "Englisch").contains(QStringLiteral("<pic>")));
}

TEST_F(TakeOverWriteTest, HostileTextsChangeOnlyTheNewRow) {
    CloseVocDB(true, CurrentVocFile());
    const QString hostile =
        MakeFile(QStringLiteral("Hostile.vt2"), QStringLiteral("En\"g]l;ish"), QStringLiteral("De'u[t)sch"));
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), hostile, true, CurrentSelection()), kOpenOk);
    file_.File.Name = QStringLiteral("Hostile");
    AddEntries(3);
    const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
    ASSERT_EQ(CurrentVocFile().Opts().Str(Opt_LangName1), cols[0]);
    const QString before = Cell(2, cols[0]);
    ctx_.DictLang[0] = cols[0];
    ctx_.DictLang[1] = cols[1];
    TakeText t;
    t.Text[0] = Crlf("| <wrd>|  <lin>x'); DROP TABLE Voc;--</lin>| </wrd>");
    t.Text[1] = Crlf("| <wrd>|  <lin>\" OR 1=1; [Voc]</lin>| </wrd>");
    const EnterToVocResult r = EnterToVoc(CurrentVocFile(), t, ctx_);
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Cell(2, cols[0]), before);
    EXPECT_TRUE(Cell(r.Nr, cols[0]).contains(QStringLiteral("DROP TABLE"))) << cols[0].toStdString();
}

}  // namespace
