// A vocabulary file whose Hebrew or Greek side is written in a legacy glyph font
// with character set 0 (as a new file has it), used as a dictionary, on either
// side: its index orders the keys by what the codes show, and a term is looked for
// by what it shows. Words that look different (a missing dagesh, alef for vav with
// holam) are no exact hit for each other, the same word typed in another mark
// order is, and Θ finds θ unless capitals count. An index built before its keys
// were ordered so is out of date.
#include "dict/DictIndexFixture.h"
#include "dict/DictSearch.h"
#include "dict/IndexFile.h"
#include "render/styles/StylesDb.h"
#include "support/GlyphHalf.h"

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
    // saved in it, and builds its index.
    void MakeGlyphFile(bool hebrewSecond) {
        const QString path = MakeOpenFile(hebrewSecond ? QStringLiteral("Tanach.vt2") : QStringLiteral("Koine.vt2"));
        // Two user styles of the file's set take the glyph fonts.
        ASSERT_GT(gStyAdd1, 3);
        gStyles[2].FontName = QStringLiteral("Bwhebb");
        gStyles[2].Backwards = true;
        gStyles[3].FontName = QStringLiteral("Bwgrkl");
        gStyles[3].Backwards = false;
        SaveStylesToDB(gVocDb, path, ProgramStyles());
        glyphPart_ = hebrewSecond ? 2 : 1;
        const int32_t glyphStyle = hebrewSecond ? 2 : 3;
        SetOptInt(Opt_MainSty0 + glyphPart_, int16_t(glyphStyle));
        for (int k = 0; k <= 2; ++k) SetOptInt(Opt_CharSet0 + k, 0);
        const QStringList cols = gVocDb.FieldNames(kVocTable);
        gVocDb.BeginTrans();
        DbRecordset rs = gVocDb.OpenTable(kVocTable);
        for (size_t i = 0; i < std::size(kGerman); ++i) {
            const QString glyph = GlyphHalf(glyphStyle, QString::fromUtf8(hebrewSecond ? kHebrew[i] : kGreek[i]));
            const QString german =
                MakeKeyText("<ent><wrd><lin>" + QString::fromUtf8(kGerman[i]) + "</lin></wrd></ent>") +
                "\r\n<ent><wrd><lin>" + QString::fromUtf8(kGerman[i]) + "</lin></wrd></ent>";
            rs.AddNew();
            rs.SetValue(cols[glyphPart_ - 1], DbValue(glyph));
            rs.SetValue(cols[2 - glyphPart_], DbValue(german));
            rs.Update();
        }
        rs.Close();
        gVocDb.CommitTrans();
        SetOptLong(Opt_ChangeDate, 39000);
        SetOptLong(Opt_ChangeTime, 3600);
        SaveProp();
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
    // The head of the Hebrew part names its glyph font; an index written before
    // holds 0 there and its keys in the Latin order.
    QByteArray bytes = IndexBytes();
    ASSERT_GE(bytes.size(), kIdxHeadSize);
    EXPECT_EQ(uint8_t(bytes[56 + 16]), IndexGlyphFontNumber(QStringLiteral("Bwhebb")));
    EXPECT_EQ(uint8_t(bytes[32 + 16]), 0);
    bytes[56 + 16] = 0;
    QFile f(info_.IdxPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    EXPECT_EQ(Index(), kIdxOutOfDate);
    EXPECT_FALSE(info_.Damaged);
    EXPECT_EQ(Index(true), kIdxOk);
    EXPECT_EQ(Index(), kIdxOk);
}

}  // namespace
