// Every entry of the shipped sample files, loaded into the edit model as the editor
// loads it and written back, is the text it was stored as: with input mode off, and
// with input mode on (its empty input lines dropped again); and none of them is
// kept from editing.
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "render/styles/Styles.h"
#include "editor/model/EntryLoad.h"
#include "editor/model/TextWriter.h"
#include "support/NoWindowFrontend.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocLoadFixture.h"
#include "core/settings/Session.h"
#include "vocdb/SelectionGlobals.h"

#include <filesystem>

namespace {

class SampleRoundTripTest : public VocLoadFixture {
protected:
    void SetUp() override {
        VocLoadFixture::SetUp();
        SignIn();
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
        std::filesystem::copy((ShippedDataDir() + "Vokabeln").toStdString(), prg_.file("Vokabeln").toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    NoWindowFrontend noWindow_;
    EditView view_{noWindow_, ProgramStyles(), CurrentVocFile().Opts()};
};

TEST_F(SampleRoundTripTest, EveryEntryIsWrittenBackAsStored) {
    const char* files[][2] = {
        {"Latein", "Grundwortschatz"}, {"Hebräisch", "Grundwortschatz"}, {"Griechisch", "Grundwortschatz"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f[0]);
        ASSERT_TRUE(LoadFile(prg_.file(QStringLiteral("Vokabeln/") + QString::fromUtf8(f[0]) + "/"),
                             QString::fromUtf8(f[1]) + ".vt2", false, CurrentVocFile(), CurrentSession(),
                             CurrentSelection(), ProgramStyles()));
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
        int entries = 0;
        for (; !rs.Eof(); rs.MoveNext(), ++entries) {
            const QString stored[3] = {QString(), rs.Value(cols[0]).asText(), rs.Value(cols[1]).asText()};
            for (const bool inputMode : {false, true}) {
                view_.chkEmpty = inputMode;
                view_.Parsed.GapCounter = 0;
                ParseVocText(view_.Parsed, 1, stored[1], inputMode, QString());
                ParseVocText(view_.Parsed, 2, stored[2], inputMode, QString());
                for (int16_t part = 1; part <= 2; ++part)
                    EXPECT_EQ(MakeVocText(view_, part).toStdString(), stored[part].toStdString())
                        << "entry " << entries + 1 << " part " << part << (inputMode ? " input mode" : "");
                // Loaded as the editor loads it, no line is kept from editing.
                EXPECT_TRUE(ParseEntryForEdit(view_.Parsed, stored[1], stored[2], inputMode).empty())
                    << "entry " << entries + 1 << (inputMode ? " input mode" : "");
            }
        }
        rs.Close();
        EXPECT_GT(entries, 100);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
}

}  // namespace
