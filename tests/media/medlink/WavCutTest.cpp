// The media dialog's own WAV reading: header numbers, the header scan against the
// real file, the sample drawn per column and cutting into part and rest.
#include "media/medlink/WavCut.h"

#include "WavBuilder.h"
#include "platform/RunTimeError.h"
#include "support/TempProgramFolder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace wavtest;

namespace {

QByteArray Ramp(int bytes) {
    QByteArray d(bytes, '\0');
    for (int i = 0; i < bytes; ++i) d[i] = char(i & 0xFF);
    return d;
}

bool Scan(const QByteArray& file, bool forCut, WavScan& scan) {
    QBuffer buf;
    buf.setData(file);
    buf.open(QIODevice::ReadOnly);
    return ScanWavHeader(buf, file.size(), forCut, scan);
}

int32_t Num(const QByteArray& file, int pos) { return WavNumToLong(file.mid(pos, 4)); }

}  // namespace

TEST(WavNumbers, ReadLittleEndianAndOverflowOnAHighFourthByte) {
    EXPECT_EQ(WavNumToLong(QByteArray()), 0);
    EXPECT_EQ(WavNumToLong(QByteArray("\x05", 1)), 0);
    EXPECT_EQ(WavNumToLong(QByteArray("\x01\x02", 2)), 0x0201);
    EXPECT_EQ(WavNumToLong(QByteArray("\x01\x02\x03", 3)), 0x0201);
    EXPECT_EQ(WavNumToLong(QByteArray("\x01\x02\x03\x7F", 4)), 0x7F030201);
    EXPECT_THROW(WavNumToLong(QByteArray("\x01\x02\x03\x80", 4)), RunTimeError);
    for (int32_t v : {0, 1, 255, 65536, 2147483647}) EXPECT_EQ(WavNumToLong(LongToWavNum(v)), v);
}

TEST(WavScanning, HeadersThatCannotBeShownOrCutAreRefused) {
    WavScan scan;
    EXPECT_TRUE(Scan(Wav(Ramp(1000)), false, scan));
    EXPECT_EQ(scan.dataSize, 1000);
    EXPECT_EQ(scan.firstSample, 44);
    EXPECT_EQ(scan.dataSizePos, 40);

    QByteArray beyond = Wav(Ramp(100));
    beyond.insert(36, "LIST" + Le32(300) + QByteArray(300, 'x'));  // "data" after the 256 bytes
    QByteArray bigData = Wav(Ramp(100));
    bigData.replace(40, 4, Le32(5000));  // more data than the file holds
    QByteArray highByte = Wav(Ramp(100));
    highByte.replace(4, 4, QByteArray("\x10\x00\x00\x90", 4));
    QByteArray shortFile = Wav(Ramp(100)).left(60);
    const struct {
        const char* what;
        QByteArray file;
    } refused[] = {{"24 bits", Wav(Ramp(300), 24)},
                   {"data beyond 256 bytes", beyond},
                   {"data size beyond the file", bigData},
                   {"fourth byte of 128", highByte},
                   {"file cut short", shortFile},
                   {"no RIFF", QByteArray("RIFX") + Wav(Ramp(10)).mid(4)},
                   {"empty", QByteArray()}};
    for (const auto& c : refused) {
        EXPECT_FALSE(Scan(c.file, false, scan)) << c.what;
        EXPECT_FALSE(Scan(c.file, true, scan)) << c.what;
    }
    // The format tag counts for drawing only; the cut buttons need a drawn file.
    EXPECT_FALSE(Scan(Wav(Ramp(100), 16, 1, 2), false, scan));
    EXPECT_TRUE(Scan(Wav(Ramp(100), 16, 1, 2), true, scan));
    // 4-bit files are drawn but never cut.
    EXPECT_TRUE(Scan(Wav(Ramp(100), 4), false, scan));
    EXPECT_FALSE(Scan(Wav(Ramp(100), 4), true, scan));
}

TEST(WavDrawing, ColumnsTakeTheFirstChannelAndFourBitNibbles) {
    // 4-bit mono: a byte 0x3A gives -6 for an even half-byte index and 3 for an odd one.
    WavScan scan;
    const QByteArray four = Wav(QByteArray("\x3A\x3A", 2), 4);
    ASSERT_TRUE(Scan(four, false, scan));
    QBuffer buf;
    buf.setData(four);
    buf.open(QIODevice::ReadOnly);
    EXPECT_EQ(OscillationColumns(buf, scan, 4, 1, 16), (std::vector<int32_t>{-6, -6, 3, -6}));

    // 16-bit stereo: the left sample of the frame the column falls in (column 1
    // reads byte 3 of 16, still in the first frame).
    QByteArray frames;
    for (int i = 0; i < 4; ++i) frames += Le16(uint16_t(int16_t(1000 * (i + 1)))) + Le16(uint16_t(int16_t(-30000)));
    const QByteArray stereo = Wav(frames, 16, 2);
    ASSERT_TRUE(Scan(stereo, false, scan));
    QBuffer sbuf;
    sbuf.setData(stereo);
    sbuf.open(QIODevice::ReadOnly);
    const std::vector<int32_t> ys = OscillationColumns(sbuf, scan, 4, 1, 32768);
    EXPECT_EQ(ys, (std::vector<int32_t>{1000, 1000, 2000, 3000}));
}

TEST(WavCutting, RangeCoversTheMarkedColumnsInWholeFrames) {
    const WavCutRange c = CutRange(1000, 16, false, 100, 10, 19);
    EXPECT_EQ(c.first, 100);
    EXPECT_EQ(c.last, 199);
    EXPECT_EQ(c.bytes, 100);
    EXPECT_EQ(c.frames, 50);
    // An incomplete last frame never belongs to the part.
    const WavCutRange tail = CutRange(1001, 16, false, 100, 90, 99);
    EXPECT_EQ(tail.last, 999);
    EXPECT_EQ(tail.bytes % 2, 0);
    // One column gives the bytes under it, widened to whole frames.
    const WavCutRange one = CutRange(1000, 16, true, 100, 37, 37);
    EXPECT_EQ(one.first % 4, 0);
    EXPECT_EQ((one.last + 1) % 4, 0);
}

TEST(WavCutting, PartAndRestGetTheirBytesAndHeaders) {
    TempProgramFolder prg(false);
    const QByteArray trailer = "LIST" + Le32(4) + "abcd";
    const QByteArray source = Wav(Ramp(1000), 16, 1, 1, true, trailer);
    prg.write("src.wav", source);
    const int32_t r = Num(source, 4);
    ASSERT_EQ(CutWaveFile(prg.file("src.wav"), 100, 19, 10, prg.file("rest.tmp"), prg.file("part.tmp")),
              WavCutResult::Ok);
    const QByteArray rest = prg.read("rest.tmp"), part = prg.read("part.tmp");
    // Header: fact count at 44, data size at 52, samples from 56.
    EXPECT_EQ(Num(rest, 4), r - 100);
    EXPECT_EQ(Num(rest, 52), 900);
    EXPECT_EQ(Num(rest, 44), 500 - 50);
    EXPECT_EQ(Num(part, 4), r - 900);
    EXPECT_EQ(Num(part, 52), 100);
    EXPECT_EQ(Num(part, 44), 50);
    const QByteArray data = Ramp(1000);
    EXPECT_EQ(part.mid(56), data.mid(100, 100) + trailer);
    EXPECT_EQ(rest.mid(56), data.left(100) + data.mid(200) + trailer);
    EXPECT_EQ(rest.size(), Num(rest, 4) + 8);
    EXPECT_EQ(part.size(), Num(part, 4) + 8);
    EXPECT_EQ(QFileInfo(prg.file("part.tmp")).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
}

// A file of several copy blocks: the copy ends its blocks where the target's block
// boundaries lie, so the bytes on both sides of every boundary and every cut must
// still arrive in their order.
TEST(WavCutting, PartAndRestOfAFileOfManyBlocksKeepEveryByte) {
    TempProgramFolder prg(false);
    constexpr int kBytes = 3 * 65536 + 1234;
    QByteArray data(kBytes, '\0');
    for (int i = 0; i < kBytes; ++i) data[i] = char((i * 7 + i / 251) & 0xFF);
    const QByteArray trailer = "LIST" + Le32(4) + "wxyz";
    prg.write("src.wav", Wav(data, 16, 1, 1, true, trailer));
    const WavCutRange c = CutRange(kBytes, 16, false, 100, 40, 75);
    ASSERT_GT(c.first, 65536);
    ASSERT_GT(c.last, 2 * 65536);
    ASSERT_EQ(CutWaveFile(prg.file("src.wav"), 100, 40, 75, prg.file("rest.tmp"), prg.file("part.tmp")),
              WavCutResult::Ok);
    const QByteArray rest = prg.read("rest.tmp"), part = prg.read("part.tmp");
    EXPECT_EQ(part.mid(56), data.mid(c.first, c.bytes) + trailer);
    EXPECT_EQ(rest.mid(56), data.left(c.first) + data.mid(c.last + 1) + trailer);
}

TEST(WavCutting, ALinkInPlaceOfAWorkFileIsReplacedNotFollowed) {
    TempProgramFolder prg(false);
    prg.write("src.wav", Wav(Ramp(1000)));
    prg.write("outside.txt", "keep");
    ASSERT_TRUE(QFile::link(prg.file("outside.txt"), prg.file("rest.tmp")));
    ASSERT_EQ(CutWaveFile(prg.file("src.wav"), 100, 10, 19, prg.file("rest.tmp"), prg.file("part.tmp")),
              WavCutResult::Ok);
    EXPECT_EQ(prg.read("outside.txt"), "keep");
    EXPECT_FALSE(QFileInfo(prg.file("rest.tmp")).isSymLink());
}

TEST(WavCutting, HeadersBeyondTheFileAreNotCut) {
    TempProgramFolder prg(false);
    QByteArray riffTooLong = Wav(Ramp(1000));
    riffTooLong.replace(4, 4, Le32(5000));
    prg.write("a.wav", riffTooLong);
    prg.write("b.wav", Wav(Ramp(300), 24));
    for (const char* name : {"a.wav", "b.wav"})
        EXPECT_EQ(CutWaveFile(prg.file(name), 100, 10, 19, prg.file("rest.tmp"), prg.file("part.tmp")),
                  WavCutResult::NotCuttable)
            << name;
    EXPECT_EQ(CutWaveFile(prg.file("missing.wav"), 100, 10, 19, prg.file("rest.tmp"), prg.file("part.tmp")),
              WavCutResult::Failed);
}
