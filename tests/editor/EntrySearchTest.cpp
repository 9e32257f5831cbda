// The entry search: tokens and wildcards matched over the stored markup with its
// tags stepped over, the characters a stretch shows in a box, and the walk through
// the entries of a real file from the caret, wrapping around once.
#include "EditorModelFixture.h"

#include "core/settings/OptKeys.h"
#include "editor/model/EntrySearch.h"
#include "platform/db/DbNames.h"
#include "platform/fonts/UnicodeCodes.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocLoadFixture.h"

namespace {

// The first line's opening tag, where the walk begins an entry.
int32_t FirstLine(const QString& text) {
    return int32_t(text.indexOf(QStringLiteral("<lin"), text.indexOf(QStringLiteral("<ent>")))) + 1;
}

ScanHit Scan(const QString& text, const QString& pattern, SearchScope scope = {}) {
    // The styles the test made the program's.
    return ScanEntryText(text, FirstLine(text), ParsePattern(pattern), scope, false, ProgramStyles());
}

// The box offset of a hit from its line's opening tag.
int32_t BoxOffset(const QString& text, const ScanHit& hit) {
    const qsizetype lin = text.lastIndexOf(QStringLiteral("<lin"), hit.Start - 1);
    return CountBoxChars(text, int32_t(lin) + 1, hit.Start);
}

class EntryScanTest : public EditorModelFixture {};

TEST_F(EntryScanTest, PatternsMatchVisibleCharactersOnly) {
    struct Case {
        QString text;
        QString pattern;
        int32_t offset;  // -1: no hit
        bool matchCase = false;
    };
    const Case cases[] = {
        {Column({QStringLiteral("<sty a>xab")}), QStringLiteral("ab"), 1},
        {Column({QStringLiteral("a1b23")}), QStringLiteral("^#^#"), 3},
        {Column({QStringLiteral("x<par>y")}), QStringLiteral("^$"), 0},
        {Column({QStringLiteral("<par>")}), QStringLiteral("^$"), -1},
        {Column({QStringLiteral("<par>")}), QStringLiteral("^?"), 0},
        {Column({QStringLiteral("a<tab>b")}), QStringLiteral("a^tb"), 0},
        {Column({QStringLiteral("a<par>b")}), QStringLiteral("^a"), 1},
        {Column({QStringLiteral("x<lt>y")}), QStringLiteral("<y"), 1},
        {Column({QStringLiteral("<sty a>y")}), QStringLiteral("<"), -1},
        {Column({QStringLiteral("a^b")}), QStringLiteral("^^b"), 1},
        {Column({QStringLiteral("a^xb")}), QStringLiteral("^x"), 1},
        {Column({QStringLiteral("Haus")}), QStringLiteral("haus"), 0},
        {Column({QStringLiteral("Haus")}), QStringLiteral("haus"), -1, true},
        {Column({QStringLiteral("ÄRGER")}), QStringLiteral("ärger"), 0},
        {Column({QStringLiteral("a<med><aud>zz</aud></med>b")}), QStringLiteral("zz"), -1},
        {Column({QStringLiteral("a<add><inf>zz</inf></add>")}), QStringLiteral("zz"), -1},
        {Column({QStringLiteral("a<med><aud>z</aud></med>b")}), QStringLiteral("ab"), 0},
        {Column({QStringLiteral("a<gap>bc</gap>")}), QStringLiteral("bc"), 2},
    };
    for (const Case& c : cases) {
        SearchScope scope;
        scope.Case = c.matchCase;
        const ScanHit hit = Scan(c.text, c.pattern, scope);
        SCOPED_TRACE(S(c.text) + " / " + S(c.pattern));
        if (c.offset < 0) {
            EXPECT_EQ(hit.Start, 0);
            continue;
        }
        ASSERT_GT(hit.Start, 0);
        EXPECT_EQ(BoxOffset(c.text, hit), c.offset);
        EXPECT_EQ(hit.Length, ParsePattern(c.pattern).size());
    }
}

// In a glyph font a code means what it shows: with the case box unticked a
// capital code is another letter ("D" dalet with dagesh, "d" dalet; "J" a rough
// breathing, "j" final sigma) while Greek capitals still fold, and "any letter"
// takes a letter with its vowel point, or a final letter.
TEST_F(EntryScanTest, GlyphFontCodesMatchByWhatTheyShow) {
    KeptStyleTable kept;
    UseStyles({{"0", "Arial"}, {"h", "Bwhebb"}, {"g", "Bwgrkl"}});
    kept[2].Backwards = true;
    const struct {
        const char* text;
        const char* pattern;
        int32_t offset;  // -1: no hit
    } cases[] = {
        {"<sty h>'D'br", "'d'br", -1},  // דָבָר does not find דָּבָר
        {"<sty h>'d'br", "'D'br", -1},      {"<sty h>'d'br", "'d'br", 0}, {"<sty h>,K,s@", ",k,s@", -1},  // כֶּסֶף and כֶסֶף
        {"<sty g>Qeo,j", "qeo,j", 0},                                   // θεός finds Θεός
        {"<sty g>lo,goj", "lo,goJ", -1},    {"<sty h>'d~", "^$^$", 0},  // dalet with its qamats, and final mem
        {"<sty 0>Haus<sty h>d", "haus", 0},
    };
    for (const auto& c : cases) {
        const QString text = Column({QString::fromLatin1(c.text)});
        const ScanHit hit = Scan(text, QString::fromLatin1(c.pattern));
        SCOPED_TRACE(std::string(c.text) + " / " + c.pattern);
        if (c.offset < 0) {
            EXPECT_EQ(hit.Start, 0);
            continue;
        }
        ASSERT_GT(hit.Start, 0);
        EXPECT_EQ(BoxOffset(text, hit), c.offset);
    }
}

// Hebrew and Greek as a learner writes them: the letters of the script (a keyboard
// of the script, a paste, composed or not), or the Latin keys of the glyph font as
// typing them in a box gives them. Letters always count, marks when the search text
// holds any, in any order; a hit takes whole letters with their marks. Hebrew is
// stored with each vowel code before its letter.
TEST_F(EntryScanTest, HebrewAndGreekAreFoundAsTheyAreWritten) {
    KeptStyleTable kept;
    UseStyles({{"0", "Arial"}, {"h", "Bwhebb"}, {"g", "Bwgrkl"}});
    kept[2].Backwards = true;
    auto stored = [](const char* font, bool backwards, const QString& word) {
        FontSpec f;
        f.Name = QString::fromLatin1(font);
        f.Backwards = backwards;
        return CodesForUnicode(f, word, CodeOrder::Reading).codes;
    };
    const QString adam = QStringLiteral("<sty h>") + stored("Bwhebb", true, QStringLiteral("אָדָם"));
    const QString davar = QStringLiteral("<sty h>") + stored("Bwhebb", true, QStringLiteral("דָּבָר"));
    const QString shalom = QStringLiteral("<sty h>") + stored("Bwhebb", true, QStringLiteral("שָׁלוֹם"));
    const QString logos = QStringLiteral("<sty 0>der <sty g>") + stored("Bwgrkl", false, QStringLiteral("λόγος"));
    const QString anthropos = QStringLiteral("<sty g>") + stored("Bwgrkl", false, QStringLiteral("ἄνθρωπος"));
    const QString nfd = QStringLiteral("λόγος").normalized(QString::NormalizationForm_D);
    // Codes of a whole word behind its style tag.
    const auto whole = [](const QString& t) { return int32_t(t.size()) - 7; };
    const struct {
        QString text;
        QString pattern;
        int32_t offset;  // -1: no hit
        int32_t length;  // box characters of the hit
    } cases[] = {
        {adam, QStringLiteral("אָדָם"), 0, 5},    // the letters of the script
        {adam, QStringLiteral("אדם"), 0, 5},    // bare letters find the pointed word
        {adam, QStringLiteral("a'd'~"), 0, 5},  // the keys as typed, each vowel after its letter
        {adam, QStringLiteral("'a'd~"), 0, 5},  // the stored order
        {adam, QStringLiteral("דם"), 2, 3},     // a hit starts at a letter's vowel code
        {adam, QStringLiteral("אַדָם"), -1, 0},   // a typed mark counts: patah is not qamats
        {davar, QStringLiteral("דָבָר"), -1, 0},  // ... and a missing dagesh as well
        {davar, QStringLiteral("דָּבָר"), 0, whole(davar)},
        {davar, QStringLiteral("ד\u05B8\u05BCבָר"), 0, whole(davar)},  // qamats typed before the dagesh
        {davar, QStringLiteral("דבר"), 0, whole(davar)},
        {shalom, QStringLiteral("שלום"), 0, whole(shalom)},
        {shalom, QStringLiteral("ש\u05B8\u05C1לוֹם"), 0, whole(shalom)},  // qamats before the shin dot
        {logos, QStringLiteral("λόγος"), 4, 6},
        {logos, nfd, 4, 6},  // a paste in decomposed form
        {logos, QStringLiteral("λογος"), 4, 6},
        {logos, QStringLiteral("ΛΟΓΟΣ"), 4, 6},    // capitals fold with the case box unticked
        {logos, QStringLiteral("λογοσ"), 4, 6},    // final sigma is sigma
        {logos, QStringLiteral("λογ^?^?"), 4, 6},  // "any character" takes a letter with its accent
        {logos, QStringLiteral("λόγός"), -1, 0},
        {logos, QStringLiteral("der λογος"), 0, 10},                               // from the German article on
        {anthropos, QStringLiteral("α\u0301\u0313νθρωπος"), 0, whole(anthropos)},  // marks in any order
        {anthropos, QStringLiteral("ανθρωπος"), 0, whole(anthropos)},
        {anthropos, QStringLiteral("ὰνθρωπος"), -1, 0},
    };
    for (const auto& c : cases) {
        const QString text = Column({c.text});
        const ScanHit hit = Scan(text, c.pattern);
        SCOPED_TRACE(S(c.text) + " / " + S(c.pattern));
        if (c.offset < 0) {
            EXPECT_EQ(hit.Start, 0);
            continue;
        }
        ASSERT_GT(hit.Start, 0);
        EXPECT_EQ(BoxOffset(text, hit), c.offset);
        EXPECT_EQ(hit.Length, c.length);
    }
    // With the case box ticked a capital is another letter.
    SearchScope exact;
    exact.Case = true;
    EXPECT_EQ(Scan(Column({logos}), QStringLiteral("ΛΟΓΟΣ"), exact).Start, 0);
    EXPECT_GT(Scan(Column({logos}), QStringLiteral("λογος"), exact).Start, 0);
}

TEST_F(EntryScanTest, APatternRunsAcrossALineEndAndAHitStartsInItsOwnLine) {
    const QString plain = Column({QStringLiteral("ab"), QStringLiteral("cd")});
    ScanHit hit = Scan(plain, QStringLiteral("bc"));
    ASSERT_GT(hit.Start, 0);
    EXPECT_EQ(plain.mid(hit.Start - 1, 1), QStringLiteral("b"));
    hit = Scan(plain, QStringLiteral("cd"));
    ASSERT_GT(hit.Start, 0);
    EXPECT_EQ(plain.mid(hit.Start - 1, 1), QStringLiteral("c"));
    const QString text = Column({QStringLiteral("ab"), QStringLiteral("<sep>, </sep>cd")});
    hit = Scan(text, QStringLiteral("cd"));
    ASSERT_GT(hit.Start, 0);
    EXPECT_EQ(text.mid(hit.Start - 1, 1), QStringLiteral("c"));
    EXPECT_EQ(BoxOffset(text, hit), 0);  // the separator is not shown in the line box
}

TEST_F(EntryScanTest, TheScopeSkipsWordsOrPhrases) {
    const QString text = Column({QStringLiteral("Haus")}, {QStringLiteral("Ein Haus.")});
    SearchScope scope;
    scope.Wrd = false;
    const StyleTable& styles = ProgramStyles();
    ScanHit hit = ScanEntryText(text, FirstLine(text), ParsePattern(QStringLiteral("Haus")), scope, false, styles);
    ASSERT_GT(hit.Start, 0);
    EXPECT_GT(hit.Start, text.indexOf(QStringLiteral("<phr>")));
    scope = SearchScope();
    scope.Phr = false;
    // From the "a" of the word "Haus" on: the phrase is skipped.
    hit = ScanEntryText(text, int32_t(text.indexOf(QStringLiteral("<lin>Haus"))) + 7,
                        ParsePattern(QStringLiteral("Haus")), scope, false, styles);
    EXPECT_EQ(hit.Start, 0);
}

TEST_F(EntryScanTest, CountBoxCharsCountsWhatABoxShows) {
    const QString t =
        QStringLiteral("<lin><sep>, </sep><sty a>ab<med><aud>x</aud></med><gap>c</gap><lt><srt>d<add>zz</add>e");
    EXPECT_EQ(CountBoxChars(t, 1, int32_t(t.size()) + 1), 2 + 1 + 3 + 1 + 1 + 1 + 1);
    EXPECT_EQ(CountBoxChars(QStringLiteral("ab<sty"), 1, 7), 2);  // ends at a tag without ">"
}

TEST_F(EntryScanTest, HostileTextsEndAndStayInRange) {
    const QString texts[] = {QStringLiteral("<ent><lin>ab"),
                             QStringLiteral("<ent><lin>a</lin><lin"),
                             QStringLiteral("<ent><lin>a<med>b"),
                             QStringLiteral("<<<<>>>"),
                             QString(),
                             QStringLiteral("<ent><lin>a<add>b</lin>")};
    const StyleTable& styles = ProgramStyles();
    for (const QString& t : texts)
        for (const char* p : {"a", "b", "^?^?", "<", "^a"}) {
            const ScanHit hit = ScanEntryText(t, 1, ParsePattern(QString::fromLatin1(p)), SearchScope(), false, styles);
            EXPECT_GE(hit.Start, 0);
            EXPECT_LE(hit.Start, t.size());
        }
}

class EntrySearchTest : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        MakeOpenFile(5);
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        CurrentVocFile().Opts().SetStr(Opt_LangName1, cols[0]);
        CurrentVocFile().Opts().SetStr(Opt_LangName2, cols[1]);
        for (int nr = 1; nr <= 5; ++nr)
            SetEntry(nr, QStringLiteral("wort%1").arg(nr), QStringLiteral("word%1").arg(nr));
    }
    void SetEntry(int nr, const QString& one, const QString& two, const QStringList& phrases = {}) {
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        CurrentVocFile().Db.Execute(QStringLiteral("UPDATE Voc SET %1 = ?, %2 = ? WHERE Nr = ?")
                                        .arg(DbQuoteName(cols[0]), DbQuoteName(cols[1])),
                                    {DbValue(EditorModelFixture_Column({one}, phrases)),
                                     DbValue(EditorModelFixture_Column({two})), DbValue(nr)});
    }
    static QString EditorModelFixture_Column(const QStringList& w, const QStringList& p = {}) {
        QString m = QStringLiteral("\r\n<ent>\r\n <wrd>");
        for (const QString& x : w) m += QStringLiteral("\r\n  <lin>") + x + QStringLiteral("</lin>");
        m += QStringLiteral("\r\n </wrd>");
        if (!p.isEmpty()) {
            m += QStringLiteral("\r\n <phr>");
            for (const QString& x : p) m += QStringLiteral("\r\n  <lin>") + x + QStringLiteral("</lin>");
            m += QStringLiteral("\r\n </phr>");
        }
        return QStringLiteral("key") + m + QStringLiteral("\r\n</ent>");
    }
    SearchRequest Request(const QString& pattern, std::optional<int32_t> start, int16_t lastPart) {
        SearchRequest q;
        q.Pattern = pattern;
        q.StartNr = start;
        q.Context.LastPart = lastPart;
        q.Progress = [this](int32_t nr) {
            walked_.push_back(nr);
            return nr != stopAt_;
        };
        return q;
    }
    std::vector<int32_t> walked_;
    int32_t stopAt_ = -1;  // the progress stops the walk at this entry
};

TEST_F(EntrySearchTest, FromACategoryBoxTheWalkStartsAtTheNextEntryAndEndsWithTheCurrentOne) {
    SetEntry(2, QStringLiteral("Dach"), QStringLiteral("roof"));
    const SearchResult r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(QStringLiteral("dach"), 2, 3));
    ASSERT_EQ(r.Status, SearchStatus::Found);
    EXPECT_EQ(r.Nr, 2);
    EXPECT_EQ(r.Part, 1);
    EXPECT_EQ(r.BoxLine, 1);
    EXPECT_EQ(r.Offset, 0);
    EXPECT_EQ(r.Length, 4);
    EXPECT_EQ(walked_, (std::vector<int32_t>{2, 3, 4, 5, 1, 2}));
}

TEST_F(EntrySearchTest, TheOnlyOccurrenceIsFoundAgainAfterTheWrapAround) {
    SetEntry(4, QStringLiteral("ein Dach"), QStringLiteral("roof"));
    SearchRequest q = Request(QStringLiteral("Dach"), 4, 1);
    q.Context.BoxKind = 0;
    q.Context.Line = 1;
    q.Context.SelStart = 4;  // the caret stands at the hit
    const SearchResult r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), q);
    ASSERT_EQ(r.Status, SearchStatus::Found);
    EXPECT_EQ(r.Nr, 4);
    EXPECT_EQ(r.Offset, 4);
    EXPECT_EQ(walked_, (std::vector<int32_t>{4, 5, 1, 2, 3, 4}));
    // From the caret before it, the same entry's hit comes first.
    walked_.clear();
    q.Context.SelStart = 0;
    EXPECT_EQ(RunEntrySearch(CurrentVocFile(), ProgramStyles(), q).Nr, 4);
    EXPECT_EQ(walked_, std::vector<int32_t>{4});
}

TEST_F(EntrySearchTest, MessagesAndRefusals) {
    EXPECT_EQ(RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(QStringLiteral("nirgends"), 3, 1)).Status,
              SearchStatus::NotFound);
    EXPECT_EQ(walked_, (std::vector<int32_t>{3, 4, 5, 1, 2, 3}));
    EXPECT_EQ(RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(QString(), 3, 1)).Status,
              SearchStatus::EmptyPattern);
    EXPECT_EQ(RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(QStringLiteral("x"), 99, 1)).Status,
              SearchStatus::NoCurrentEntry);
    SearchRequest none = Request(QStringLiteral("wort"), 3, 1);
    none.Lang1 = none.Lang2 = false;
    EXPECT_EQ(RunEntrySearch(CurrentVocFile(), ProgramStyles(), none).Status, SearchStatus::Nothing);
    EXPECT_EQ(SearchMessage(SearchStatus::NotFound).toStdString(), "Der gesuchte Text konnte nicht gefunden werden!");
    EXPECT_EQ(SearchMessage(SearchStatus::EmptyPattern).toStdString(), "Bitte geben Sie einen Suchtext ein!");
    EXPECT_EQ(SearchMessage(SearchStatus::NoCurrentEntry).toStdString(), "Kein aktueller Vokabeleintrag!");
    EXPECT_EQ(SearchPosLabel(17).toStdString(), "Nr 17");
    // Without a current record the walk starts at the first entry.
    walked_.clear();
    const SearchResult r =
        RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(QStringLiteral("word3"), std::nullopt, 0));
    EXPECT_EQ(r.Nr, 3);
    EXPECT_EQ(r.Part, 2);
}

// The learner stops the walk: it ends at that entry, says nothing and shows no hit,
// also when the entry it stopped at holds one.
TEST_F(EntrySearchTest, AStoppedWalkEndsWhereItWasStopped) {
    SetEntry(4, QStringLiteral("Dach"), QStringLiteral("roof"));
    for (const int32_t stop : {2, 4}) {
        SCOPED_TRACE(stop);
        walked_.clear();
        stopAt_ = stop;
        const SearchResult r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(QStringLiteral("Dach"), 2, 1));
        EXPECT_EQ(r.Status, SearchStatus::Stopped);
        EXPECT_EQ(r.Nr, 0);
        EXPECT_EQ(walked_.back(), stop);
        EXPECT_TRUE(SearchMessage(r.Status).isEmpty());
    }
}

TEST_F(EntrySearchTest, AFilteredListPassesOverEntriesItDoesNotHold) {
    SetEntry(2, QStringLiteral("Dach"), QStringLiteral("roof"));
    SetEntry(4, QStringLiteral("Dach"), QStringLiteral("roof"));
    SearchRequest q = Request(QStringLiteral("Dach"), 3, 0);
    q.InList = [](int32_t nr) { return nr != 4; };
    const SearchResult r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), q);
    EXPECT_EQ(r.Nr, 2);
    // Language 1 unchecked: only language 2 is searched after the start.
    SearchRequest q2 = Request(QStringLiteral("Dach"), 3, 0);
    q2.Lang1 = false;
    EXPECT_EQ(RunEntrySearch(CurrentVocFile(), ProgramStyles(), q2).Status, SearchStatus::NotFound);
}

// The search over a real file: a pointed Hebrew word typed in Hebrew letters, or
// bare, is found in its entry and selected whole in its line box.
TEST_F(EntrySearchTest, AHebrewWordTypedAsItReadsIsFoundInTheFile) {
    KeptStyleTable kept;
    UseStyles({{"h", "Bwhebb"}});
    kept[1].Backwards = true;
    FontSpec hebrew;
    hebrew.Name = QStringLiteral("Bwhebb");
    hebrew.Backwards = true;
    const QString davar = CodesForUnicode(hebrew, QStringLiteral("דָּבָר"), CodeOrder::Reading).codes;
    SetEntry(4, QStringLiteral("<sty h>") + davar, QStringLiteral("Wort"));
    for (const QString& pattern : {QStringLiteral("דָּבָר"), QStringLiteral("דבר")}) {
        SCOPED_TRACE(pattern.toStdString());
        const SearchResult r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(pattern, 1, 0));
        ASSERT_EQ(r.Status, SearchStatus::Found);
        EXPECT_EQ(r.Nr, 4);
        EXPECT_EQ(r.Part, 1);
        EXPECT_EQ(r.Offset, 0);
        EXPECT_EQ(r.Length, davar.size());
    }
    EXPECT_EQ(RunEntrySearch(CurrentVocFile(), ProgramStyles(), Request(QStringLiteral("דָבָר"), 1, 0)).Status,
              SearchStatus::NotFound);
}

TEST_F(EntrySearchTest, AHitInAPhraseInInputModeIsShownOneBoxLower) {
    SetEntry(3, QStringLiteral("Haus"), QStringLiteral("house"),
             {QStringLiteral("Ein Haus"), QStringLiteral("Das Dach")});
    SearchRequest q = Request(QStringLiteral("Dach"), 2, 0);
    q.Context.InputMode = true;
    SearchResult r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), q);
    ASSERT_EQ(r.Status, SearchStatus::Found);
    EXPECT_EQ(r.BoxLine, 4);
    EXPECT_EQ(r.Offset, 4);
    q.Context.InputMode = false;
    r = RunEntrySearch(CurrentVocFile(), ProgramStyles(), q);
    EXPECT_EQ(r.BoxLine, 3);
}

}  // namespace
