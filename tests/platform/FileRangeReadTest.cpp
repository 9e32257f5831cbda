#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A file whose every byte tells its position, longer than the block that badly
// placed reads go through, so that a read crosses several blocks.
constexpr qint64 kFileBytes = 300 * 1024;

uint8_t ByteAt(qint64 position) { return uint8_t((position * 131 + position / 251) & 0xFF); }

// A buffer at placeAt bytes past a page boundary inside area (made large enough).
char* Placed(std::vector<char>& area, qint64 placeAt) {
    const auto base = reinterpret_cast<uintptr_t>(area.data());
    return area.data() + (4096 - base % 4096) % 4096 + placeAt;
}

class FileRangeRead : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("range.bin");
        QByteArray bytes(kFileBytes, '\0');
        for (qint64 i = 0; i < kFileBytes; ++i) bytes[i] = char(ByteAt(i));
        QFile f(path_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), kFileBytes);
        f.close();
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDONLY);
        ASSERT_GE(fd_, 0);
    }
    void TearDown() override {
        if (fd_ >= 0) ::close(fd_);
    }

    QTemporaryDir dir_;
    QString path_;
    int fd_ = -1;
};

// The buffer is placed at every kind of distance from the file position within a
// page: equal, a few bytes ahead (the placement read through a block), far ahead,
// behind. Every byte must arrive where it belongs, the bytes around the range must
// stay untouched, and a range past the end must fail.
TEST_F(FileRangeRead, EveryPlacementOfTheBufferGetsTheSameBytes) {
    struct Case {
        qint64 offset, length, placeAt;
    };
    const Case cases[] = {
        {0, 70000, 0},          {0, 70000, 16},         {0, 200000, 8},  {4096, 131072, 4096 + 24},
        {100, 150000, 100 + 1}, {100, 150000, 100 + 31}, {100, 150000, 100 + 32}, {5000, 65536, 4000},
        {16, 4096, 32},         {0, 10, 16},             {kFileBytes - 70000, 70000, 20},
    };
    constexpr qint64 kGuard = 64;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset << " length " << c.length << " place "
                                        << c.placeAt);
        // An area starting on a page boundary, so that placeAt fixes the placement.
        std::vector<char> area(size_t(c.placeAt + c.length + kGuard + 4096), char(0x5A));
        char* buffer = Placed(area, c.placeAt);
        ASSERT_TRUE(ReadFileRange(fd_, c.offset, c.length, buffer));
        qint64 wrong = 0;
        for (qint64 i = 0; i < c.length; ++i) wrong += uint8_t(buffer[i]) != ByteAt(c.offset + i);
        EXPECT_EQ(wrong, 0);
        for (qint64 i = 0; i < kGuard; ++i) ASSERT_EQ(buffer[c.length + i], char(0x5A)) << "written past the range";
        if (c.placeAt > 0) {
            EXPECT_EQ(buffer[-1], char(0x5A)) << "written before the range";
        }
    }
    const qint64 lateStart = kFileBytes - 1000;
    for (const qint64 ahead : {0, 16}) {
        std::vector<char> tail(size_t(70000 + 2 * 4096));
        EXPECT_FALSE(ReadFileRange(fd_, lateStart, 70000, Placed(tail, lateStart % 4096 + ahead)))
            << "the file ends first, buffer " << ahead << " bytes ahead";
    }
}

}  // namespace
