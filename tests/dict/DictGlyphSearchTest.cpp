// A vocabulary file whose Hebrew or Greek side is written in a legacy glyph font
// with character set 0 (as a new file has it), used as a dictionary, on either
// side: its index orders the keys by the text the codes show, so that the browse
// list pages through them in the order of their letters, and a term is looked for
// by what it shows. Words that look different (a missing dagesh, alef for vav with
// holam) are no exact hit for each other, the same word typed in another mark
// order is, and Θ finds θ unless capitals count. An index built before its keys
// were ordered so is out of date.
#include "dict/DictIndexFixture.h"
#include "dict/DictSearch.h"
#include "dict/IndexFile.h"
#include "dict/IndexSearch.h"
#include "render/styles/StylesDb.h"
#include "support/GlyphHalf.h"
#include "vocdb/OpenVocFile.h"

#include <QFile>

#include <set>

namespace {

using Entries = std::set<int32_t>;

const char* const kGerman[] = {"Wort", "Rede", "Silber", "Geld", "gut", "Fass", "Seele"};
const char* const kHebrew[] = {"דָּבָר", "דָבָר", "כֶּסֶף", "כֶסֶף", "טוֹב", "טאב", "נֶפֶשׁ"};
const char* const kGreek[] = {"λόγος", "Θεός", "θεός", "ὁ", "ὀ", "οἶκος", "ἄνθρωπος"};

class DictGlyphSearch : public DictIndexFixture {
protected:
    // Makes the file with its glyph side first or second, its styles and options
    // saved in it, and builds its index. words: the glyph side's words (the German
    // side numbers them), else the lists above.
    void MakeGlyphFile(bool hebrewSecond, const std::vector<const char*>& words = {}) {
        const QString path = MakeOpenFile(hebrewSecond ? QStringLiteral("Tanach.vt2") : QStringLiteral("Koine.vt2"));
        // Two user styles of the file's set take the glyph fonts.
        ASSERT_GT(ProgramStyles().Add1, 3);
        keptStyles_[2].FontName = QStringLiteral("Bwhebb");
        keptStyles_[2].Backwards = true;
        keptStyles_[3].FontName = QStringLiteral("Bwgrkl");
        keptStyles_[3].Backwards = false;
        SaveStylesToDB(CurrentVocFile().Db, path, ProgramStyles());
        glyphPart_ = hebrewSecond ? 2 : 1;
        const int32_t glyphStyle = hebrewSecond ? 2 : 3;
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + glyphPart_, int16_t(glyphStyle));
        for (int k = 0; k <= 2; ++k) CurrentVocFile().Opts().SetInt(Opt_CharSet0 + k, 0);
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        CurrentVocFile().Db.BeginTrans();
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        const size_t count = words.empty() ? std::size(kGerman) : words.size();
        for (size_t i = 0; i < count; ++i) {
            const char* word = !words.empty() ? words[i] : hebrewSecond ? kHebrew[i] : kGreek[i];
            const QString glyph = GlyphHalf(glyphStyle, QString::fromUtf8(word));
            const QString de = words.empty() ? QString::fromUtf8(kGerman[i]) : "Wort " + QString::number(i + 1);
            const QString german = MakeKeyText("<ent><wrd><lin>" + de + "</lin></wrd></ent>") + "\r\n<ent><wrd><lin>" +
                                   de + "</lin></wrd></ent>";
            rs.AddNew();
            rs.SetValue(cols[glyphPart_ - 1], DbValue(glyph));
            rs.SetValue(cols[2 - glyphPart_], DbValue(german));
            rs.Update();
        }
        rs.Close();
        CurrentVocFile().Db.CommitTrans();
        CurrentVocFile().Opts().SetLong(Opt_ChangeDate, 39000);
        CurrentVocFile().Opts().SetLong(Opt_ChangeTime, 3600);
        SaveProp(CurrentVocFile());
        ASSERT_EQ(Index(), kIdxOk);
        search_.VocIndex = [this](const DictSearchSource&, IndexInfo& info) {
            info = info_;
            return info_.IdxPath;
        };
        source_.ListName = QStringLiteral("Eigene");
        source_.Path = path;
    }

    // The entries with an exact hit in the glyph side for a term of the plain field.
    Entries ExactHits(const QString& term, bool caseSensitive) {
        DictSearchTerm t;
        t.Text = term;
        t.CaseSensitive = caseSensitive;
        const DictSearch::Outcome out = search_.Run(t, {source_});
        EXPECT_TRUE(out.Error.isEmpty()) << out.Error.toStdString();
        Entries hits;
        for (const DictResultRec& r : out.Results) {
            if (!r.Exact || r.Part != glyphPart_) continue;
            hits.insert(r.EntryNr);
            // The list shows the key's letters, not its codes.
            EXPECT_EQ(r.ListText.left(1).toLower(), term.left(1).toLower()) << r.ListText.toStdString();
        }
        return hits;
    }

    // The glyph side's words as the browse list pages through them from the first
    // record: each entry once, in the order of the index, in the letters shown.
    QStringList BrowseOrder() {
        const IndexReader file = IndexOpen(info_.IdxPath);
        IndexHead head;
        if (!IndexReadHead(file, glyphPart_, head)) return {};
        QStringList words;
        BrowseState s;
        BrowseLineRec line;
        for (int row = 1; s.More; ++row)
            if (IndexBrowseStep(file, head, row, 1, s, line))
                words << DictDisplayKey(line.Display, 0, info_.GlyphFont[glyphPart_ - 1]);
        return words;
    }

    int glyphPart_ = 0;
    DictSearch search_;
    DictSearchSource source_;
};

TEST_F(DictGlyphSearch, HebrewSecondIsFoundByWhatItShows) {
    MakeGlyphFile(true);
    // דָּבָר with its qamats typed before the dagesh; טוֹב with vav and holam apart
    const QString markOrder = QString::fromUtf8("ד\u05B8\u05BCבָר");
    const QString vavHolam = QString::fromUtf8("ט\u05D5\u05B9ב");
    const struct {
        QString term;
        Entries hits;
    } cases[] = {
        {QString::fromUtf8("דָּבָר"), {1}},
        {QString::fromUtf8("דָבָר"), {2}},
        {markOrder, {1}},
        {QString::fromUtf8("כֶּסֶף"), {3}},
        {QString::fromUtf8("כֶסֶף"), {4}},
        {QString::fromUtf8("טוֹב"), {5}},
        {vavHolam, {5}},
        {QString::fromUtf8("טאב"), {6}},
        {QString::fromUtf8("נֶפֶשׁ"), {7}},
        {QString::fromUtf8("דבר"), {}},
    };
    for (const auto& c : cases)
        for (bool caseSensitive : {false, true})
            EXPECT_EQ(ExactHits(c.term, caseSensitive), c.hits) << c.term.toStdString() << " " << caseSensitive;
}

TEST_F(DictGlyphSearch, GreekFirstFoldsCapitalsByWhatTheyShow) {
    MakeGlyphFile(false);
    const struct {
        const char* term;
        bool caseSensitive;
        Entries hits;
    } cases[] = {
        {"λόγος", false, {1}}, {"θεός", false, {2, 3}}, {"θεός", true, {3}},  {"Θεός", true, {2}},
        {"ὁ", false, {4}},     {"ὀ", false, {5}},       {"οἶκος", true, {6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExactHits(QString::fromUtf8(c.term), c.caseSensitive), c.hits) << c.term << " " << c.caseSensitive;
}

TEST_F(DictGlyphSearch, AnIndexOfCodesInLatinOrderIsOutOfDate) {
    MakeGlyphFile(true);
    // The head of the Hebrew part names its glyph font, then that its keys stand
    // by the text they show, written backwards. An index written before holds 0
    // in one or both (its keys in the Latin order, or by their single codes); one
    // written before the side's style turned its direction holds the other one.
    const QByteArray built = IndexBytes();
    ASSERT_GE(built.size(), kIdxHeadSize);
    EXPECT_EQ(uint8_t(built[56 + 16]), IndexGlyphFontNumber(QStringLiteral("Bwhebb")));
    EXPECT_EQ(uint8_t(built[56 + 17]), 3);
    EXPECT_EQ(uint8_t(built[32 + 16]), 0);
    EXPECT_EQ(uint8_t(built[32 + 17]), 0);
    const struct {
        const char* what;
        int at;
        char value;
    } written[] = {{"no glyph font", 56 + 16, 0}, {"single codes", 56 + 17, 0}, {"forwards", 56 + 17, 1}};
    for (const auto& w : written) {
        SCOPED_TRACE(w.what);
        QByteArray bytes = IndexBytes();
        bytes[w.at] = w.value;
        QFile f(info_.IdxPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_EQ(Index(), kIdxOutOfDate);
        EXPECT_FALSE(info_.Damaged);
        EXPECT_EQ(Index(true), kIdxOk);
        EXPECT_EQ(Index(), kIdxOk);
    }
}

// The browse list pages through such a side in the order of the letters shown:
// not in the Latin order of the codes (ζ "z" last, θ "q" after π), nor by the
// single codes (a Hebrew vowel, held before its letter, or a Greek accent deciding
// before the next letter). A capital stands with its small letter; points and
// accents decide only between words of the same letters.
TEST_F(DictGlyphSearch, TheBrowseListRunsInTheOrderOfTheLettersShown) {
    const struct {
        bool hebrewSecond;
        std::vector<const char*> words;  // in the order the list shows them
    } cases[] = {
        {true, {"אָב", "בַּיִת", "גַּן", "דָּבָר", "דָבָר", "הַר", "זָהָב", "טוֹב", "כֹּהֵן", "לֵב", "מֶלֶךְ", "צֶדֶק", "שָׁלוֹם", "תּוֹרָה"}},
        {false,
         {"ἀγάπη", "ἀδελφός", "ἄνθρωπος", "ζωή", "Θεός", "λογικός", "λόγος", "ξένος", "ὁ", "πνεῦμα", "ψυχή", "ὥρα"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hebrewSecond ? "Hebrew" : "Greek");
        // Written in another order than the list's, the last word first.
        std::vector<const char*> written(c.words.rbegin(), c.words.rend());
        std::rotate(written.begin(), written.begin() + 3, written.end());
        MakeGlyphFile(c.hebrewSecond, written);
        QStringList expected;
        for (const char* w : c.words) expected << QString::fromUtf8(w).normalized(QString::NormalizationForm_C);
        EXPECT_EQ(BrowseOrder().join(" ").toStdString(), expected.join(" ").toStdString());
        CloseVocDB(true, CurrentVocFile());
    }
}

}  // namespace
