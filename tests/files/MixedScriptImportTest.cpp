// A German column of a text file with Hebrew and Greek words in it: the words keep
// their letters, each in the style of its script, as the editor stores such text.
#include "../vocdb/VocFileFixture.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "files/TextLoad.h"
#include "files/TextSettings.h"
#include "files/TextTemplate.h"
#include "platform/fonts/TypedCodes.h"
#include "platform/fonts/UnicodeCodes.h"
#include "support/KeptStyleTable.h"
#include "vocdb/OpenVocFile.h"

#include <QFile>

#include <functional>

namespace {

class MixedScriptImport : public VocFileFixture {
protected:
    TemplateElems elems_;  // the elements the text window builds for the open file
    // A new open file of Hebrew words with German meanings.
    void Open(const QString& name) {
        CloseVocDB(true, CurrentVocFile());
        MakeOpenFile(name);
        // Standard, a right-to-left Hebrew glyph style and a Greek one.
        UseStyles({{"0", "Arial"}, {"h", "Bwhebb"}, {"g", "Bwgrkl"}});
        keptStyles_[2].Backwards = true;  // put back by the fixture
        CurrentVocFile().Opts().SetStr(Opt_LangName1, QStringLiteral("Hebr\u00e4isch"));
        CurrentVocFile().Opts().SetStr(Opt_LangName2, QStringLiteral("Deutsch"));
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 1, 2);
        CurrentVocFile().Opts().SetInt(Opt_MainSty0 + 2, 1);
    }
    TextImportResult Import(const QString& utf8) {
        const QString path = prg_.file(QStringLiteral("liste.txt"));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("\xEF\xBB\xBF" + utf8.toUtf8());
        out.close();
        TextTransferSettings s;
        s.Cont = BuiltInCont(file_.Opts());
        BuildTemplateElems(file_, true, elems_);
        TextImportJob job;
        job.Settings = s;
        LayoutError err;
        EXPECT_TRUE(PrepareImportTemplate(elems_, s.Cont, job.Items, err)) << err.Message.toStdString();
        job.Path = path;
        return RunTextImport(CurrentVocFile(), job, ProgramStyles());
    }
    // The word line of the stored German half of the first entry.
    static QString GermanLine() {
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM \"Voc\" ORDER BY \"Nr\""));
        const QString t = rs.Eof() ? QString() : rs.Value(CurrentVocFile().Db.FieldNames(kVocTable)[1]).asText();
        rs.Close();
        const qsizetype a = t.indexOf(QLatin1String("<lin>")), b = t.indexOf(QLatin1String("</lin>"));
        return a < 0 || b < a ? t : t.mid(a + 5, b - a - 5);
    }
    static QString Codes(int32_t style, const QString& word) {
        FontSpec font;
        font.Name = ProgramStyles().Styles[size_t(style)].FontName;
        font.Backwards = ProgramStyles().Styles[size_t(style)].Backwards;
        return CodesForUnicode(font, word, CodeOrder::Reading).codes;
    }
};

TEST_F(MixedScriptImport, HebrewAndGreekWordsOfAGermanColumnKeepTheirStyles) {
    const QString davar = QStringLiteral("\u05D3\u05BC\u05B8\u05D1\u05B8\u05E8");
    const QString logos = QStringLiteral("\u03BB\u03CC\u03B3\u03BF\u03C2");
    // The codes of the word in the style (Hebrew: reading order); a blank after a
    // word stays with it.
    const struct {
        const char* name;
        QString german;
        std::function<QString()> stored;
    } cases[] = {
        {"a Hebrew word at the end", "Wort " + davar, [&] { return "Wort <sty h>" + Codes(2, davar); }},
        {"a Greek word between German ones", "das Wort " + logos + " hier",
         [&] { return "das Wort <sty g>" + Codes(3, logos + " ") + "<sty 0>hier"; }},
    };
    int files = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QStringLiteral("Liste%1.vt2").arg(++files));
        const TextImportResult r = Import(davar + "\t" + c.german + "\r\n");
        EXPECT_TRUE(r.refusedChars.isEmpty()) << r.refusedChars.toStdString();
        EXPECT_EQ(GermanLine().toStdString(), c.stored().toStdString());
    }
}

// Characters that cannot be stored are named; a right-to-left one stands between
// isolate marks, so that the quotes around it keep their places.
TEST(NamedCharactersTest, RightToLeftCharactersStandIsolated) {
    EXPECT_EQ(NamedCharacters(QStringLiteral("\u05D0\u0416")),
              QStringLiteral("\u201E\u2068\u05D0\u2069\u201C, \u201E\u0416\u201C (U+05D0, U+0416)"));
}

}  // namespace
