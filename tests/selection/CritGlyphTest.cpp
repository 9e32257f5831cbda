// Criteria on a Hebrew and a Greek side written in the legacy glyph fonts, with the
// sides' character set as a new file has it (0): a criterion is written in the
// letters the learner reads, and each entry is tested by what its codes show.
// Words that look different (a missing dagesh, another breathing) are told apart,
// the same word typed in another mark order or decomposed is found, the codes of
// points and accents that are punctuation keys (a comma, a quote, "<", "#") are
// never read as the criteria language's signs, and comparisons ignore capitals as
// a reader sees them (Θ and θ). The key texts a file holds in front of the markup
// (the codes, or the Hebrew code page's letters without points) do not matter.
#include "core/settings/OptKeys.h"
#include "render/styles/Styles.h"
#include "selection/CritEval.h"
#include "selection/CritLanguage.h"
#include "selection/CritTestRows.h"
#include "support/GlyphHalf.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocFileFixture.h"

namespace {

using Numbers = std::vector<int32_t>;

constexpr int32_t kHebrew = 2, kGreek = 3;

// The words of the entries: a Hebrew and a Greek half each, as the learner reads them.
const char* const kHebrewWords[] = {"דָּבָר", "דָבָר", "אֶרֶץ", "כֶּסֶף", "כֶסֶף", "נֶפֶשׁ", "שָׁלוֹם"};
const char* const kGreekWords[] = {"λόγος", "Θεός", "θεός", "ἄνθρωπος", "ὁ", "ὅς", "οἶκος"};

class CritGlyph : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        const QString name = QStringLiteral("Tanach.vt2");
        MakeFile(name, QStringLiteral("Ivrit"), QStringLiteral("Koine"));
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + name, true, CurrentSelection()), kOpenOk);
        file_.File.Folder = folder_;
        file_.File.Name = QStringLiteral("Tanach");
        // The styles of the file: Hebrew right to left in its glyph font, Greek in its
        // own; both sides keep character set 0.
        UseStyles({{"0", "Arial"}, {"h", "Bwhebb"}, {"g", "Bwgrkl"}});
        keptStyles_[kHebrew].Backwards = true;
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, kHebrew);
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 2, kGreek);
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, 0);
        CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 2, 0);
        // Entries 1 to 7 with key texts of the codes (general character set 0),
        // entries 8 to 14 the same words with key texts of the Hebrew code page.
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        for (int16_t general : {0, 177}) {
            CurrentVocFile().Opts().SetInt(Opt_CharSet0, general);
            for (size_t i = 0; i < std::size(kHebrewWords); ++i) {
                rs.AddNew();
                rs.SetValue(cols[0], DbValue(GlyphHalf(kHebrew, QString::fromUtf8(kHebrewWords[i]))));
                rs.SetValue(cols[1], DbValue(GlyphHalf(kGreek, QString::fromUtf8(kGreekWords[i]))));
                rs.Update();
            }
        }
        rs.Close();
        CurrentVocFile().Opts().SetInt(Opt_CharSet0, 0);
        file_.List.Clear();
        LoadMaxVocNr(CurrentVocFile());
    }
    void TearDown() override {
        file_.List.Clear();
        VocFileFixture::TearDown();
    }

    // Reads one row and runs a listing pass; the selected entries.
    Numbers Select(int16_t row, const QString& text) {
        CritState st = MakeCritPanel();
        st.Row(CritTestRows::Lang1).Caption = QStringLiteral("Ivrit");
        st.Row(CritTestRows::Lang2).Caption = QStringLiteral("Koine");
        st.Row(row).Text = text;
        FilterRead(st);
        EXPECT_TRUE(EvalCriteria(ProgramStyles(), CurrentVocFile(), sel_, st, true).has_value());
        Numbers out;
        for (int32_t i = 1; i <= sel_.count; ++i) out.push_back(sel_.list[i]);
        return out;
    }

    Selection sel_;
};

TEST_F(CritGlyph, EntriesAreTestedByWhatTheyShow) {
    using namespace CritTestRows;
    // דָּבָר with its qamats typed before the dagesh
    const QString markOrder = QString::fromUtf8("ד\u05B8\u05BCבָר");
    const struct Case {
        int16_t row;
        QString text;
        Numbers expected;
    } cases[] = {
        // A missing dagesh is another word, both ways; the beginning is a dalet in
        // both. A stored half begins with its key text, so a word is matched as its
        // beginning.
        {Lang1, QString::fromUtf8("דָּבָר*"), {1}},
        {Lang1, QString::fromUtf8("דָבָר*"), {2}},
        {Lang1, markOrder + "*", {1}},
        {Lang1, QString::fromUtf8("ד*"), {1, 2}},
        {Lang1, QString::fromUtf8("כֶּסֶף*"), {4}},
        {Lang1, QString::fromUtf8("כֶסֶף*"), {5}},
        {Lang1, QString::fromUtf8("'ד' - 'דת'"), {1, 2}},
        // Final tsadi (code "#") is a letter, the qamats (code "'") no quote, the
        // segols (codes "," and "<") neither a comma nor a comparison.
        {Lang1, QString::fromUtf8("אֶרֶץ*"), {3}},
        {Lang1, QString::fromUtf8("*ץ*"), {3}},
        {Lang1, QString::fromUtf8("נֶפֶשׁ*"), {6}},
        {Lang1, QString::fromUtf8("'אֶרֶץ*', נֶפֶשׁ*"), {3, 6}},
        {Lang1, QString::fromUtf8("*נֶפֶשׁ*, שָׁלוֹם*"), {6, 7}},
        {Lang1, QString::fromUtf8("[א-ד]*"), {1, 2, 3}},
        // Without Hebrew or Greek letters, Latin letters are the keys that type the
        // font's codes: "Q" capital theta, "q" theta, "d" dalet.
        {Lang2, QStringLiteral("Q*"), {2}},
        {Lang2, QStringLiteral("q*"), {3}},
        {Lang1, QStringLiteral("d*"), {1, 2}},
        // A pattern with tags is matched against the markup: its tags stay Latin.
        {Lang1, QStringLiteral("*<sty h>d*"), {1, 2}},
        {Lang1, QString::fromUtf8("*<sty h>נֶפֶשׁ</lin>*"), {6}},
        // The acute of λόγος (code ",") does not split the criterion; decomposed
        // input is the same word.
        {Lang2, QString::fromUtf8("λόγος*"), {1}},
        {Lang2, QString::fromUtf8("λόγος*").normalized(QString::NormalizationForm_D), {1}},
        {Lang2, QString::fromUtf8("λογος*"), {}},
        // A pattern regards capitals; a comparison sees Θ as θ.
        {Lang2, QString::fromUtf8("θεός*"), {3}},
        {Lang2, QString::fromUtf8("'θ' - 'θω'"), {2, 3}},
        {Lang2, QString::fromUtf8("?εός*"), {2, 3}},
        // Rough and smooth breathing look alike and differ.
        {Lang2, QString::fromUtf8("ὁ*"), {5, 6}},
        {Lang2, QString::fromUtf8("ὀ*"), {}},
        {Lang2, QString::fromUtf8("ὅς*, οἶκος*"), {6, 7}},
    };
    for (const Case& c : cases) {
        Numbers both = c.expected;
        for (int32_t n : c.expected) both.push_back(n + 7);
        EXPECT_EQ(Select(c.row, c.text), both) << c.text.toStdString();
    }
}

}  // namespace
