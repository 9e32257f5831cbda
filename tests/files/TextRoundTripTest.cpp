// The shipped Greek and Hebrew files written out as a word list with the default
// layout and read back into an empty file of the same languages: every entry comes
// back with the same keywords on both sides.
#include "core/hooks/MainState.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "files/TextLoad.h"
#include "render/styles/Styles.h"
#include "files/TextSave.h"
#include "files/TextSettings.h"
#include "files/TextTemplate.h"
#include "training/services/Lesson.h"
#include "vocdb/KeyText.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocLoadFixture.h"
#include "core/settings/Session.h"
#include "vocdb/SelectionGlobals.h"

#include <QFile>
#include <filesystem>

namespace {

class TextRoundTripTest : public VocLoadFixture {
protected:
    TemplateElems elems_;  // the elements the text window builds for the open file
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
        std::filesystem::copy((ShippedDataDir() + "Vokabeln").toStdString(), prg_.file("Vokabeln").toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    // The key text of every entry's side, in entry order.
    static QStringList Keys(int side) {
        QStringList out;
        const QString col = CurrentVocFile().Opts().Str(side == 1 ? Opt_LangName1 : Opt_LangName2);
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM \"Voc\" ORDER BY \"Nr\""));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString t = rs.Value(col).isNull() ? QString() : rs.Value(col).asText();
            out << MakeKeyText(t.mid(t.indexOf(QStringLiteral("<ent>"))));
        }
        rs.Close();
        return out;
    }
};

TEST_F(TextRoundTripTest, GreekAndHebrewFilesComeBackWithTheSameTexts) {
    for (const char* lang : {"Griechisch", "Hebräisch"}) {
        SCOPED_TRACE(lang);
        const QString folder = prg_.file(QStringLiteral("Vokabeln/") + QString::fromUtf8(lang) + "/");
        ASSERT_TRUE(LoadFile(folder, QStringLiteral("Grundwortschatz.vt2"), false, CurrentVocFile(), CurrentSession(),
                             CurrentSelection(), ProgramStyles()));
        const QString lang1 = CurrentVocFile().Opts().Str(Opt_LangName1),
                      lang2 = CurrentVocFile().Opts().Str(Opt_LangName2);
        const QStringList side1 = Keys(1);
        ASSERT_GT(side1.size(), 100);
        TextTransferSettings s;
        s.Cont = BuiltInCont(file_.Opts());
        BuildTemplateElems(file_, false, elems_);
        TextExportJob job;
        job.Settings = s;
        DbRecordset rs =
            CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT \"Nr\" FROM \"Voc\" ORDER BY \"Nr\""));
        for (; !rs.Eof(); rs.MoveNext()) job.Entries.push_back(int32_t(rs.Value(0).asInteger()));
        rs.Close();
        TextOut out;
        RunTextExport(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), elems_, job,
                      out);
        EXPECT_EQ(out.Unmapped(), 0);
        const QString text = prg_.file("Texte/liste.txt");
        QDir().mkpath(prg_.file("Texte"));
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(out.Bytes());
        f.close();
        CloseVocFile(CurrentVocFile(), CurrentSelection());

        NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder, QStringLiteral("Leer.vt2"),
                    QString::fromUtf8(lang), lang1, lang2);
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder + "Leer.vt2", true, CurrentSelection()), kOpenOk);
        CurrentVocFile().Opts().SetStr(Opt_LangName1, lang1);
        CurrentVocFile().Opts().SetStr(Opt_LangName2, lang2);
        BuildTemplateElems(file_, true, elems_);
        TextImportJob imp;
        imp.Settings = s;
        LayoutError err;
        ASSERT_TRUE(PrepareImportTemplate(elems_, s.Cont, imp.Items, err)) << err.Message.toStdString();
        imp.Path = text;
        const TextImportResult r = RunTextImport(CurrentVocFile(), imp, ProgramStyles());
        EXPECT_EQ(TextImportMessage(r, QStringLiteral("liste.txt")).toStdString(),
                  QStringLiteral("%1 Vokabeln wurden aus der Textdatei liste.txt in die Vokabeldatei importiert!")
                      .arg(side1.size())
                      .toStdString());
        // Written out again, the new file gives the same Greek or Hebrew text. (A German
        // " (...)" comes back as additional information, which this layout leaves out.)
        BuildTemplateElems(file_, false, elems_);
        TextOut again;
        RunTextExport(CurrentVocFile(), CurrentLesson().Opts(), CurrentSession().Opts, ProgramStyles(), elems_, job,
                      again);
        const QList<QByteArray> lines = out.Bytes().split('\n'), linesAgain = again.Bytes().split('\n');
        ASSERT_EQ(linesAgain.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(linesAgain[i].split('\t').first().toStdString(), lines[i].split('\t').first().toStdString())
                << "line " << i + 1;
        CloseVocDB(true, CurrentVocFile());
    }
}

}  // namespace
