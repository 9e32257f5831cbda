// A vocabulary file opened beside the program's open file (as a comparison or a
// take-over opens one) is an object of its own: counting, reading and closing it
// through the functions that are handed it leave the open file as it was.
#include "VocFileFixture.h"

#include "vocdb/FieldNames.h"
#include "vocdb/SelectionGlobals.h"

namespace {

using OpenVocFileTest = VocFileFixture;

TEST_F(OpenVocFileTest, ASecondFileCountsAndClosesApartFromTheOpenFile) {
    MakeOpenFile(QStringLiteral("Cicero.vt2"));
    AddEntries(3);
    CountVocs(CurrentVocFile());
    LoadMaxVocNr(CurrentVocFile());

    OpenVocFile second;
    ASSERT_EQ(OpenVocDB(second.Db, MakeFile(QStringLiteral("Seneca.vt2")), true, CurrentVocFile().Mode,
                        CurrentSelection().dirReady),
              kOpenOk);
    AddEntries(second.Db, 5);
    CountVocs(second);
    LoadMaxVocNr(second);

    // Each file holds its own counts, and each question goes to the file it names.
    const struct {
        const char* what;
        int32_t open;
        int32_t other;
    } cases[] = {
        {"Count", file_.Count, second.Count},
        {"MaxVocNr", file_.MaxVocNr, second.MaxVocNr},
        {"GetMaxTableNr", GetMaxTableNr(QStringLiteral("Voc"), CurrentVocFile().Db), GetMaxTableNr(QStringLiteral("Voc"), second.Db)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.open, 3);
        EXPECT_EQ(c.other, 5);
    }

    // Closing the second file leaves the open file open.
    CloseVocDB(false, second);
    EXPECT_FALSE(second.Db.IsOpen());
    EXPECT_EQ(second.Mode, 0);
    ASSERT_TRUE(file_.Db.IsOpen());
    CountVocs(CurrentVocFile());
    EXPECT_EQ(file_.Count, 3);
}

}  // namespace
