// The personal list file (.trt): the new list of a file, its byte layout, the
// round trip, entries added to the vocabulary file later, and broken list files.
#include "VocListFixture.h"

#include "core/files/SeqFile.h"
#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/db/DbEngine.h"
#include "support/TempProgramFolder.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

class VocListFileTest : public VocListFileFixture {
protected:
    QByteArray Record(int i) const { return prg.read(listRel).mid(12 * i, 12); }
    static QByteArray Bytes(std::initializer_list<int> b) {
        QByteArray out;
        for (int v : b) out.append(static_cast<char>(v));
        return out;
    }
};

}  // namespace

TEST_F(VocListFileTest, HighestEntryNumberComesFromTheFile) {
    AddEntries(4);
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr = 4"));
    AddEntries(1);  // numbers never come back: 1, 2, 3, 5
    LoadMaxVocNr(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 5);
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);

    CurrentVocFile().Db.Execute(QStringLiteral("DROP TABLE Voc"));  // a failing query gives 0
    LoadMaxVocNr(CurrentVocFile());
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 0);
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
}

TEST_F(VocListFileTest, NewListIsMadeAndSavedWithEntriesNotNewToTheTutorium) {
    AddEntries(5);
    OpenList();
    EXPECT_EQ(CurrentVocFile().List.Size(), 5);
    for (int32_t n = 1; n <= 5; ++n) EXPECT_EQ(vocFile_->List.SysPos(n), 0) << n;
    const QByteArray file = prg.read(listRel);
    ASSERT_EQ(file.size(), 72);
    EXPECT_EQ(file.left(12), Bytes({32, 78, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(file.mid(12), QByteArray(60, '\0'));
}

TEST_F(VocListFileTest, EntriesAddedLaterAreNewAndStoredAsTheHighestNumber) {
    AddEntries(5);
    OpenList();
    AddEntries(2);  // Nr 6 and 7
    OpenList();
    EXPECT_EQ(CurrentVocFile().List.Size(), 7);
    EXPECT_EQ(vocFile_->List.SysPos(5), 0);
    EXPECT_EQ(vocFile_->List.SysPos(6), -1);
    EXPECT_EQ(vocFile_->List.SysPos(7), -1);
    SaveVocList(CurrentVocFile());
    EXPECT_EQ(Record(6).mid(8), Bytes({0xFF, 0xFF, 0xFF, 0x7F}));
    EXPECT_EQ(Record(7).mid(8), Bytes({0xFF, 0xFF, 0xFF, 0x7F}));
    OpenList();
    EXPECT_EQ(vocFile_->List.SysPos(7), -1);
}

TEST_F(VocListFileTest, EveryFieldSurvivesASaveAndALoad) {
    AddEntries(4);
    OpenList();
    vocFile_->List.SetItem(1, 1, 100, 255, 7, 334368000, 300000012, 1);
    vocFile_->List.SetItem(2, 0, 0, 0, 0, 0, -1, 1);
    vocFile_->List.SetItem(3, 1, 55, 1, 2, 2147483646, 2147483646, 0);
    vocFile_->List.SetSel(4, 3);  // only the low bit of a flag is kept
    vocFile_->List.SetBook(4, 2);
    SaveVocList(CurrentVocFile());

    EXPECT_EQ(Record(1), Bytes({3, 100, 255, 7, 0, 13, 238, 19, 0x0C, 0xA3, 0xE1, 0x11}));
    EXPECT_EQ(Record(2), Bytes({2, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}));

    OpenList();
    const VocListEntry expected[] = {
        {1, 1, 100, 255, 7, 334368000, 300000012},
        {0, 1, 0, 0, 0, 0, -1},
        {1, 0, 55, 1, 2, 2147483646, 2147483646},
        {1, 0, 0, 0, 0, 0, 0},
    };
    for (int32_t n = 1; n <= 4; ++n) {
        const VocListEntry& e = expected[n - 1];
        EXPECT_EQ(vocFile_->List.Sel(n), e.Selected) << n;
        EXPECT_EQ(vocFile_->List.Book(n), e.Bookmark) << n;
        EXPECT_EQ(vocFile_->List.Value(n), e.Value) << n;
        EXPECT_EQ(vocFile_->List.RateCount(n), e.RateCount) << n;
        EXPECT_EQ(vocFile_->List.Rating(n), e.Rating) << n;
        EXPECT_EQ(vocFile_->List.LastLearn(n), e.LastLearn) << n;
        EXPECT_EQ(vocFile_->List.SysPos(n), e.SysPos) << n;
    }
}

TEST_F(VocListFileTest, TheHighestByteOfANumberIsTakenAsAtMost127) {
    prg.write(listRel, Bytes({32, 200, 0, 0, 0,    0,    0,    0,    0,    0,    0,    0,  //
                              0,  0,   0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(ReadVocListFile(CurrentVocFile().VocListPath, 0, CurrentVocFile().List));
    EXPECT_EQ(CurrentVocFile().List.Size(), 1);
    EXPECT_EQ(vocFile_->List.LastLearn(1), 2147483647);
    EXPECT_EQ(vocFile_->List.SysPos(1), -1);
}

TEST_F(VocListFileTest, AListLongerThanTheFileKeepsItsEntries) {
    // Entries that the vocabulary file no longer has keep their records.
    AddEntries(2);
    OpenList();
    vocFile_->List.SetValue(6, 30);
    SaveVocList(CurrentVocFile());
    OpenList();
    EXPECT_EQ(CurrentVocFile().MaxVocNr, 2);
    EXPECT_EQ(CurrentVocFile().List.Size(), 6);
    EXPECT_EQ(vocFile_->List.Value(6), 30);
}

// A list file shorter than its records: the whole records are used, the user is
// told, the broken file is kept as a copy, the rest of the list starts new, and the
// next save writes a whole file.
TEST_F(VocListFileTest, BrokenListFilesAreReportedKeptAndTheirWholeRecordsUsed) {
    const QByteArray header = Bytes({32, 78, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const QByteArray entry = Bytes({1, 42, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0});
    struct Case {
        const char* name;
        QByteArray bytes;
        int32_t entriesRead;
    };
    const Case cases[] = {
        {"2.5 records", header + entry + entry.left(6), 1},
        {"3.5 records", header + entry + entry + entry.left(6), 2},
        {"a record cut after one byte", header + entry + entry.left(1), 1},
        {"no whole header", header.left(8), 0},
        {"empty", QByteArray(), 0},
    };
    AddEntries(4);
    // Each copy takes a free name: the copies kept before stay as they are.
    QStringList copies;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prg.write(listRel, c.bytes);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        OpenList();
        const QString copy = copies.isEmpty() ? ".bak" : QStringLiteral("-%1.bak").arg(copies.size() + 1);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(CurrentVocFile().VocListPath));
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(CurrentVocFile().VocListPath + copy));
        EXPECT_EQ(prg.read(listRel + copy), c.bytes);
        copies << copy;
        EXPECT_EQ(prg.read(listRel + copies.first()), cases[0].bytes);

        EXPECT_EQ(CurrentVocFile().List.Size(), 4);
        for (int32_t n = 1; n <= 4; ++n) {
            const bool read = n <= c.entriesRead;
            EXPECT_EQ(vocFile_->List.Value(n), read ? 42 : 0) << n;
            EXPECT_EQ(vocFile_->List.SysPos(n), read ? 5 : -1) << n;
        }
        SaveVocList(CurrentVocFile());
        EXPECT_EQ(prg.read(listRel).size(), 60);
    }
}

TEST_F(VocListFileTest, ReadingTakesTheCapacityFromTheRoundedRecordCount) {
    // 42 bytes are 3.5 records, rounded to 4 (halves to even): room for four entries,
    // of which the two whole ones are read.
    prg.write(listRel, QByteArray(42, '\0'));
    EXPECT_FALSE(ReadVocListFile(CurrentVocFile().VocListPath, 0, CurrentVocFile().List));
    EXPECT_EQ(CurrentVocFile().List.Size(), 2);
    EXPECT_GE(vocFile_->List.Capacity(), 4);
    EXPECT_FALSE(ReadVocListFile(prg.file("missing.trt"), 0, CurrentVocFile().List));
}

TEST_F(VocListFileTest, NothingIsSavedWithoutAPathAndAFailedSaveIsReported) {
    AddEntries(1);
    CurrentVocFile().VocListPath.clear();
    OpenList();  // no path: a new list in memory only
    EXPECT_EQ(CurrentVocFile().List.Size(), 1);
    SaveVocList(CurrentVocFile());
    EXPECT_FALSE(QFile::exists(prg.file(listRel)));

    // The list's place is taken by a folder: the save fails, the learner is told once
    // (the results are not on the disk), and the list in memory stays.
    vocFile_->VocListPath = prg.file("Training/blocked.trt");
    prg.write("Training/blocked.trt/x", "x");
    vocFile_->List.SetValue(1, 37);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    SaveVocList(CurrentVocFile());
    ASSERT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Fehler beim Zugriff auf Pfad/Datei"));
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(CurrentVocFile().VocListPath));
    EXPECT_TRUE(QFileInfo(prg.file("Training/blocked.trt")).isDir());
    EXPECT_EQ(vocFile_->List.Value(1), 37);
}
