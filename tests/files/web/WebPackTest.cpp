// The ".vp2" unpacker: the format's cases, the checks of a hostile file and the
// rule that only a cleanly ended stream leaves a file; only a plain downloaded file
// is read.
#include "WebFixtures.h"

#include "files/web/WebInstall.h"
#include "files/web/WebPack.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include <chrono>
#include <sys/stat.h>

namespace {
class WebPackTest : public testing::Test {
protected:
    TempProgramFolder prg_{false};
    QString src_ = prg_.file("Temp/WebFile.tmp");
    QString dst_ = prg_.file("Vokabeln/Latein/latin.vt2");

    // Unpacks the bytes; the output or "<none>" when no file was left.
    QString Unpack(const QByteArray& packed, bool* ok = nullptr) {
        prg_.write("Temp/WebFile.tmp", packed);
        QFile::remove(dst_);
        const bool r = WebFilyExtract(QStringLiteral("latin.vp2"), src_, dst_);
        if (ok) *ok = r;
        if (!QFile::exists(dst_)) return QStringLiteral("<none>");
        return QString::fromLatin1(prg_.read("Vokabeln/Latein/latin.vt2"));
    }
};

// The 27-byte example: tokens "abc" and "xy", a literal "He", a token run 1, 2 and
// a literal "!".
const QByteArray kExample = PackVp2(2, 1, 1, {{"abc"}, {"xy"}}, QByteArray("\x02He\x81\x02\x01!", 7));

TEST_F(WebPackTest, StreamsUnpackByTheirRuns) {
    ASSERT_EQ(kExample.size(), 27);
    struct Case {
        const char* what;
        QByteArray packed;
        QString expected;
    };
    const QByteArray tokens200 = [] {
        std::vector<QByteArray> g;
        for (int i = 1; i <= 127; ++i) g.push_back(QByteArray(1, char('A' + i % 26)));
        // Zero bytes after the run: literal runs of length 0 and index 0, a clean end.
        return PackVp2(200, 1, 1, {g}, QByteArray("\x00\xC8\x01", 3) + QByteArray(996, '\0'));
    }();
    const Case cases[] = {
        {"the example", kExample, "Heabcxy!"},
        {"starts with tokens", PackVp2(2, 1, 1, {{"ab"}}, QByteArray("\x00\x01", 2)), "ab"},
        {"index 0 with the top bit writes nothing", PackVp2(2, 1, 1, {{"ab"}}, QByteArray("\x00\x80\x01", 3)), "ab"},
        {"empty table: indexes up to N write nothing", PackVp2(2, 1, 1, {}, QByteArray("\x01q\x02\x01r", 5)), "qr"},
        {"two-byte fields from N = 256",
         PackVp2(256, 2, 1, {{"t1", "t2", "t3", "t4", "t5"}}, QByteArray("\x00\x80\x05\x00\x01", 5)) +
             QByteArray(1300, '\0'),
         "t5t1"},
        {"table cut by the end of the file", QByteArray("VP2A") + BigEndian(2, 4) + char(1) + char(1), ""},
        {"no literal width", PackVp2(2, 1, 0, {{"ab"}}, QByteArray("\x01\x01", 2)), "abab"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        const QString out = Unpack(c.packed, &ok);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(out, c.expected) << c.what;
    }
    // N = 200: field byte 200 is token 72 with another field following.
    bool ok = false;
    const QString out = Unpack(tokens200, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, QStringLiteral("UB"));  // tokens 72 and 1
}

TEST_F(WebPackTest, BadHeadersAndBrokenStreamsLeaveNoFile) {
    struct Case {
        const char* what;
        QByteArray packed;
    };
    const QByteArray fourteen = QByteArray("VP2A") + BigEndian(3, 4) + char(1) + char(1) + QByteArray(4, '\0');
    const Case cases[] = {
        {"wrong magic", QByteArray("VP2B") + kExample.mid(4)},
        {"shorter than the magic", QByteArray("VP2")},
        {"N above length / 5", fourteen},
        {"N of 2^31", QByteArray("VP2A") + BigEndian(0x80000000u, 4) + QByteArray(40, '\0')},
        {"N of 0", QByteArray("VP2A") + BigEndian(0, 4) + QByteArray(20, '\0')},
        {"count width 4", PackVp2(2, 4, 1, {}, QByteArray("\x01x", 2)).replace(8, 1, "\x04")},
        {"group of count 0", QByteArray("VP2A") + BigEndian(2, 4) + char(1) + char(1) + char(2) + char(0) + "ab" +
                                 char(0) + QByteArray(10, '\0')},
        {"more tokens than N", PackVp2(2, 1, 1, {{"a", "b", "c"}}, QByteArray("\x00\x01", 2))},
        {"index above N", PackVp2(2, 1, 1, {{"ab"}}, QByteArray("\x00\x03", 2))},
        {"literal cut by the end", kExample.left(22)},
        {"token run cut after a continuation", PackVp2(2, 1, 1, {{"ab"}}, QByteArray("\x00\x81", 2))},
    };
    // A 14-byte file allows N = 2.
    bool ok = false;
    Unpack(QByteArray("VP2A") + BigEndian(2, 4) + char(1) + char(1) + QByteArray(4, '\0'), &ok);
    EXPECT_TRUE(ok);
    for (const Case& c : cases) {
        EXPECT_EQ(Unpack(c.packed, &ok), "<none>") << c.what;
        EXPECT_FALSE(ok) << c.what;
    }
    // A broken stream leaves an existing target as it was.
    prg_.write("Vokabeln/Latein/old.vt2", "old content");
    prg_.write("Temp/WebFile.tmp", kExample.left(22));
    EXPECT_FALSE(WebFilyExtract("x", src_, prg_.file("Vokabeln/Latein/old.vt2")));
    EXPECT_EQ(prg_.read("Vokabeln/Latein/old.vt2"), QByteArray("old content"));
}

TEST_F(WebPackTest, OutputIsCappedAndBlocksEndCleanly) {
    // 255-byte token named 200 times from a file of about 470 bytes: far more than
    // 64 times its length.
    const QByteArray fields = QByteArray(199, '\x81') + '\x01';
    bool ok = true;
    EXPECT_EQ(Unpack(PackVp2(2, 1, 1, {{QByteArray(255, 'z')}}, '\0' + fields), &ok), "<none>");
    EXPECT_FALSE(ok);
    // A file of exactly 2,048 bytes: one literal run to the end.
    const QByteArray content(2048 - 14, 'k');
    const QByteArray packed = PackLiteral(content);
    ASSERT_EQ(packed.size(), 2048);
    EXPECT_EQ(Unpack(packed, &ok), QString::fromLatin1(content));
    EXPECT_TRUE(ok);
}

TEST_F(WebPackTest, OutputOfManyMegabytesKeepsItsOrder) {
    // Small pieces past the size of one written block, then a literal run longer
    // than a block, then a token: every byte lands in its place.
    const int tokenCount = 700000;
    QByteArray big(1536 * 1024, '\0');
    for (qsizetype i = 0; i < big.size(); ++i) big[i] = char('a' + i % 23);
    const QByteArray stream = BigEndian(1, 3) + "x" + QByteArray(tokenCount - 1, '\x81') + '\x01' +
                              BigEndian(uint32_t(big.size()), 3) + big + '\x01';
    prg_.write("Temp/WebFile.tmp", PackVp2(2, 1, 3, {{"ab"}}, stream));
    ASSERT_TRUE(WebFilyExtract(QStringLiteral("latin.vp2"), src_, dst_));
    QByteArray expected = "x";
    for (int i = 0; i < tokenCount; ++i) expected += "ab";
    expected += big + "ab";
    const QByteArray out = prg_.read("Vokabeln/Latein/latin.vt2");
    EXPECT_EQ(out.size(), expected.size());
    EXPECT_TRUE(out == expected);
}

TEST(WebFilyNumberTest, BigEndianValuesUpTo2To31) {
    int32_t v = -1;
    EXPECT_TRUE(WebFilyNumber(QByteArrayView(), v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(WebFilyNumber(QByteArrayView("\x01\x00", 2), v));
    EXPECT_EQ(v, 256);
    EXPECT_TRUE(WebFilyNumber(QByteArrayView("\x7F\xFF\xFF\xFF", 4), v));
    EXPECT_EQ(v, 2147483647);
    EXPECT_FALSE(WebFilyNumber(QByteArrayView("\x80\x00\x00\x00", 4), v));
}

TEST_F(WebPackTest, CopyReplacesTheTargetWhole) {
    prg_.write("Temp/WebFile.tmp", "new");
    prg_.write("Vokabeln/Latein/latin.vt2", "a longer old file");
    EXPECT_TRUE(WebFilyCopy("latin.vt2", src_, dst_));
    EXPECT_EQ(prg_.read("Vokabeln/Latein/latin.vt2"), QByteArray("new"));
    // No folders are made for a copy.
    EXPECT_FALSE(WebFilyCopy("x", src_, prg_.file("Vokabeln/Neu/x.vt2")));
}
}  // namespace

// The downloaded file is read only where a plain file stands in its place: a link
// (even to a whole packed file with the listed size and checksum), a pipe or a
// device put into the user's Temp folder is refused at once and leaves no file.
TEST_F(WebPackTest, ALinkPipeOrDeviceInTheDownloadsPlaceIsRefusedAtOnce) {
    prg_.write("Temp/real.vp2", kExample);
    WebFileEntry entry;
    entry.SizeBytes = kExample.size();
    entry.Reserved = QString::fromLatin1(QCryptographicHash::hash(kExample, QCryptographicHash::Sha256).toHex());
    QString why;
    prg_.write("Temp/WebFile.tmp", kExample);
    ASSERT_TRUE(CheckWebDownload(src_, entry, why)) << why.toStdString();
    const QByteArray place = QFile::encodeName(src_);
    for (const char* kind : {"link", "pipe", "device"}) {
        SCOPED_TRACE(kind);
        QFile::remove(src_);
        QFile::remove(dst_);
        if (kind == std::string("link")) {
            ASSERT_TRUE(QFile::link(prg_.file("Temp/real.vp2"), src_));
        }
        if (kind == std::string("pipe")) {
            ASSERT_EQ(::mkfifo(place.constData(), 0600), 0);
        }
        if (kind == std::string("device")) {
            ASSERT_TRUE(QFile::link("/dev/zero", src_));
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(WebFilyExtract(QStringLiteral("latin.vp2"), src_, dst_));
        why.clear();
        EXPECT_FALSE(CheckWebDownload(src_, entry, why));
        EXPECT_FALSE(why.isEmpty());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(QFile::exists(dst_));
    }
}
