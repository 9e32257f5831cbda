// The list file of a vocabulary file whose entry numbers have large gaps (one entry
// numbered 9,999,999 among 30): its records keep their places, the gaps take no disk
// space and no memory, and the results booked survive. A list without such gaps is
// written byte for byte as every record in turn.
#include "VocListFixture.h"

#include "core/settings/UserRec.h"
#include "platform/Dialogs.h"
#include "platform/db/DbEngine.h"
#include "support/TempProgramFolder.h"
#include "vocdb/VocDb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr int32_t kFar = 9'999'999;

class VocListSparseTest : public VocListFileFixture {
protected:
    void AddEntryNumbered(int32_t nr) {
        CurrentVocFile().Db.Execute(QStringLiteral("INSERT INTO Voc (Nr, Word) VALUES (?, ?)"),
                                    {DbValue(nr), DbValue("verbum")});
    }
    struct stat Stat() const {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(CurrentVocFile().VocListPath).constData(), &st), 0);
        return st;
    }
    // The record of entry i as it lies in the list file.
    QByteArray Record(int32_t i) const {
        QFile f(CurrentVocFile().VocListPath);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(i) * 12)) return {};
        return f.read(12);
    }
    // Whether the folder's file system keeps holes in files (st_blocks stays 0 for a
    // file only made long).
    bool HolesKept() const {
        const QByteArray probe = QFile::encodeName(prg.file("probe"));
        const int fd = ::open(probe.constData(), O_CREAT | O_RDWR, 0600);
        struct stat st {};
        const bool ok = fd >= 0 && ::ftruncate(fd, 16 << 20) == 0 && ::fstat(fd, &st) == 0 && st.st_blocks == 0;
        if (fd >= 0) ::close(fd);
        ::unlink(probe.constData());
        return ok;
    }
    // The list file as every record written in turn: record 0 the format number,
    // record i entry i.
    static QByteArray EveryRecord() {
        QByteArray out(12, '\0');
        out[0] = char(32);
        out[1] = char(78);
        for (int32_t n = 1; n <= CurrentVocFile().List.Size(); ++n) {
            const auto put32 = [&](int32_t v) {
                const auto u = uint32_t(v);
                for (int b = 0; b < 4; ++b) out.append(char((u >> (8 * b)) & 0xFF));
            };
            out.append(char((CurrentVocFile().List.Sel(n) & 1) | ((CurrentVocFile().List.Book(n) & 1) << 1)));
            out.append(char(CurrentVocFile().List.Value(n)));
            out.append(char(CurrentVocFile().List.RateCount(n)));
            out.append(char(CurrentVocFile().List.Rating(n)));
            put32(CurrentVocFile().List.LastLearn(n));
            put32(CurrentVocFile().List.SysPos(n) == -1 ? 2147483647 : CurrentVocFile().List.SysPos(n));
        }
        return out;
    }
};

}  // namespace

// Open, book results, save, close and open again: the results survive; the list file
// keeps the format's length but only a few blocks; memory stays small.
TEST_F(VocListSparseTest, OneVeryHighEntryNumberCostsNeitherDiskNorMemory) {
    AddEntries(29);
    AddEntryNumbered(kFar);
    OpenList();  // no list yet: a new one is made and saved
    EXPECT_EQ(CurrentVocFile().List.Size(), kFar);
    EXPECT_EQ(Stat().st_size, (int64_t(kFar) + 1) * 12);
    const bool holes = HolesKept();
    if (holes) {
        EXPECT_LT(Stat().st_blocks * 512, 1 << 20);
    }
    EXPECT_LT(vocFile_->List.BytesHeld(), 1 << 20);

    vocFile_->List.SetItem(kFar, 1, 80, 3, 4, 334368000, 200000007, 1);
    vocFile_->List.SetValue(5, 70);
    AddEntries(1);  // Nr kFar + 1, new to the Tutorium
    SaveVocList(CurrentVocFile());
    if (holes) {
        EXPECT_LT(Stat().st_blocks * 512, 1 << 20);
    }
    EXPECT_EQ(Record(kFar + 1).mid(8), QByteArray("\xFF\xFF\xFF\x7F", 4));
    EXPECT_EQ(Record(kFar).left(4), QByteArray("\x03\x50\x03\x04", 4));

    vocFile_->List.Clear();
    OpenList();
    EXPECT_EQ(CurrentVocFile().List.Size(), kFar + 1);
    EXPECT_EQ(vocFile_->List.Value(kFar), 80);
    EXPECT_EQ(vocFile_->List.SysPos(kFar), 200000007);
    EXPECT_EQ(vocFile_->List.LastLearn(kFar), 334368000);
    EXPECT_EQ(vocFile_->List.Book(kFar), 1);
    EXPECT_EQ(vocFile_->List.Value(5), 70);
    EXPECT_EQ(vocFile_->List.SysPos(5), 0);
    EXPECT_EQ(vocFile_->List.SysPos(kFar + 1), -1);
    EXPECT_EQ(vocFile_->List.SysPos(5'000'000), 0);  // no entry has it: an empty record
    EXPECT_EQ(CountSelVocs(*vocFile_), 1);
    EXPECT_LT(vocFile_->List.BytesHeld(), 1 << 20);
}

// A list written in full for such a file (every number's record on disk, the empty
// ones as new entries) is read into little memory, and the next save leaves the
// numbers without an entry as holes while every entry keeps its record.
TEST_F(VocListSparseTest, AFullyWrittenListOfAGappedFileBecomesSparse) {
    constexpr int32_t kHigh = 300'000;
    AddEntries(29);
    AddEntryNumbered(kHigh);
    QByteArray full(12, '\0');
    full[0] = char(32);
    full[1] = char(78);
    for (int32_t n = 1; n <= kHigh; ++n) {
        QByteArray r(12, '\0');
        if (n <= 29 || n == kHigh) r[1] = char(n % 100 + 1);
        r[8] = r[9] = r[10] = char(0xFF);
        r[11] = char(0x7F);
        full += r;
    }
    prg.write(listRel, full);
    OpenList();
    EXPECT_EQ(CurrentVocFile().List.Size(), kHigh);
    EXPECT_LT(vocFile_->List.BytesHeld(), 1 << 20);
    EXPECT_EQ(vocFile_->List.Value(29), 30);
    EXPECT_EQ(vocFile_->List.Value(kHigh), 1);
    EXPECT_EQ(vocFile_->List.SysPos(1000), -1);
    SaveVocList(CurrentVocFile());

    const QByteArray saved = prg.read(listRel);
    ASSERT_EQ(saved.size(), full.size());
    for (const int32_t n : {0, 1, 29, 1023, kHigh})  // the entries and the page they share
        EXPECT_EQ(saved.mid(12 * n, 12), full.mid(12 * n, 12)) << n;
    EXPECT_EQ(saved.mid(12 * 2000, 12), QByteArray(12, '\0'));  // a page without an entry
    if (HolesKept()) {
        EXPECT_LT(Stat().st_blocks * 512, 64 << 10);
    }
}

// Lists without long gaps of numbers nobody has are written as every record in
// turn, whatever runs of empty records they hold.
TEST_F(VocListSparseTest, ListsWithoutLongGapsAreWrittenAsEveryRecord) {
    struct Case {
        const char* name;
        int firstEntries;              // entries when the list is made
        int laterEntries;              // entries added afterwards (new to the Tutorium)
        std::function<void()> change;  // results booked before the save
    };
    const Case cases[] = {
        {"a new list", 3000, 0, [] {}},
        {"entries added later, pages of new entries", 100, 4000, [] {}},
        {"results here and there", 3000, 0,
         [] {
             for (int32_t n = 1; n <= 3000; n += 7) CurrentVocFile().List.SetItem(n, n & 1, n % 101, 1, 2, n * 8640, n % 5 - 1, 1);
         }},
        {"results at both ends, empty pages between", 5000, 0,
         [] {
             CurrentVocFile().List.SetValue(1, 5);
             CurrentVocFile().List.SetSysPos(4999, -1);
         }},
        {"short gaps of deleted entries among new ones", 100, 3000,
         [] { CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr BETWEEN 1500 AND 2400")); }},
        {"entries beyond the file's last number", 50, 0, [] { CurrentVocFile().List.SetValue(1000, 9); }},
        {"learned entries deleted", 3000, 0,
         [] {
             for (int32_t n = 1000; n <= 2500; ++n) CurrentVocFile().List.SetValue(n, 40);
             CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr BETWEEN 900 AND 2600"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentVocFile().Db.Execute(QStringLiteral("DROP TABLE Voc"));  // numbers start at 1 again
        CurrentVocFile().Db.Execute(
            QStringLiteral("CREATE TABLE Voc (Nr COUNTER CONSTRAINT Nr PRIMARY KEY, Word MEMO)"));
        QFile::remove(CurrentVocFile().VocListPath);
        AddEntries(c.firstEntries);
        OpenList();
        AddEntries(c.laterEntries);
        OpenList();
        c.change();
        SaveVocList(CurrentVocFile());
        const QByteArray expected = EveryRecord();
        EXPECT_EQ(prg.read(listRel), expected);
        OpenList();
        EXPECT_EQ(EveryRecord(), expected);  // and it reads back the same
    }
}

// Whole pages of numbers that lost their entries before any result was booked are
// left empty; a number without an entry reads back as not in the Tutorium.
TEST_F(VocListSparseTest, APageOfNumbersWithoutEntriesIsLeftEmpty) {
    AddEntries(10);
    OpenList();
    AddEntries(5000);  // new to the Tutorium
    OpenList();
    CurrentVocFile().Db.Execute(QStringLiteral("DELETE FROM Voc WHERE Nr BETWEEN 1000 AND 3100"));
    SaveVocList(CurrentVocFile());
    EXPECT_EQ(Record(1023).mid(8), QByteArray("\xFF\xFF\xFF\x7F", 4));  // its page keeps entry 1020
    EXPECT_EQ(Record(1024), QByteArray(12, '\0'));
    EXPECT_EQ(Record(3071), QByteArray(12, '\0'));
    EXPECT_EQ(Record(3072).mid(8), QByteArray("\xFF\xFF\xFF\x7F", 4));
    OpenList();
    EXPECT_EQ(vocFile_->List.SysPos(2000), 0);
    EXPECT_EQ(vocFile_->List.SysPos(3101), -1);
}

// A pipe in the list's place is not waited on: the list counts as broken and starts new.
// A pipe or a link there is not written to either: a save is refused and reported,
// the list in memory stays, and the file a link names is left as it was.
TEST_F(VocListSparseTest, APipeOrALinkInTheListsPlaceIsNeitherWaitedOnNorWrittenThrough) {
    AddEntries(3);
    prg.write(listRel, "");
    prg.write("Anwender/anna/other.dat", "other");
    for (const char* kind : {"pipe", "link", "dangling"}) {
        SCOPED_TRACE(kind);
        QFile::remove(CurrentVocFile().VocListPath);
        const QByteArray place = QFile::encodeName(CurrentVocFile().VocListPath);
        if (kind == std::string("pipe")) {
            ASSERT_EQ(::mkfifo(place.constData(), 0600), 0);
        }
        if (kind == std::string("link")) {
            ASSERT_TRUE(QFile::link(prg.file("Anwender/anna/other.dat"), CurrentVocFile().VocListPath));
        }
        if (kind == std::string("dangling")) {
            ASSERT_TRUE(QFile::link(prg.file("Anwender/anna/new.dat"), CurrentVocFile().VocListPath));
        }
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        vocFile_->List.Clear();
        LoadMaxVocNr(CurrentVocFile());
        EXPECT_FALSE(ReadVocListFile(CurrentVocFile().VocListPath, 3, CurrentVocFile().List));
        OpenList();
        EXPECT_EQ(DialogSeam::Shown().size(), 1u);
        EXPECT_EQ(CurrentVocFile().List.Size(), 3);
        EXPECT_EQ(vocFile_->List.SysPos(1), -1);

        vocFile_->List.SetValue(2, 41);
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        SaveVocList(CurrentVocFile());
        ASSERT_EQ(DialogSeam::Shown().size(), 1u);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("Fehler beim Zugriff auf Pfad/Datei"));
        EXPECT_EQ(vocFile_->List.Value(2), 41);
        EXPECT_EQ(prg.read("Anwender/anna/other.dat"), "other");
        EXPECT_FALSE(QFileInfo::exists(prg.file("Anwender/anna/new.dat")));
        struct stat st {};
        ASSERT_EQ(::lstat(place.constData(), &st), 0);
        EXPECT_EQ(S_ISFIFO(st.st_mode), kind == std::string("pipe"));
    }
}

// A broken list of such a file is kept as a copy with its holes: the copy holds the
// same bytes and takes no more disk than the list.
TEST_F(VocListSparseTest, TheCopyOfABrokenSparseListKeepsItsHoles) {
    AddEntries(29);
    AddEntryNumbered(kFar);
    OpenList();
    vocFile_->List.SetValue(kFar, 61);
    SaveVocList(CurrentVocFile());
    QFile list(CurrentVocFile().VocListPath);
    ASSERT_TRUE(list.resize(list.size() + 6));  // half a record too many
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    OpenList();
    ASSERT_EQ(DialogSeam::Shown().size(), 1u);
    EXPECT_EQ(vocFile_->List.Value(kFar), 61);

    const QString copy = CurrentVocFile().VocListPath + ".bak";
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &st), 0);
    EXPECT_EQ(st.st_size, (int64_t(kFar) + 1) * 12 + 6);
    if (HolesKept()) {
        EXPECT_LT(st.st_blocks * 512, 1 << 20);
    }
    QFile bak(copy);
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    ASSERT_TRUE(bak.seek(qint64(kFar) * 12));
    EXPECT_EQ(bak.read(12), Record(kFar));
    ASSERT_TRUE(bak.seek(0));
    EXPECT_EQ(bak.read(12), Record(0));
}
