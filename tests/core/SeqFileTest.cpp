#include "core/files/SeqFile.h"
#include "platform/RunTimeError.h"
#include "platform/Win1252.h"
#include "support/TempProgramFolder.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>
#include <limits>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Bytes(const QByteArray& b) { return b.toStdString(); }

// Limits the size of the files this process writes, so that a write past the
// limit fails as on a full disk (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &old_) == 0;
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

// The error numbers of `calls` made with the rights of an ordinary user. Root
// passes every permission check, so as root the calls run in a child process
// that first gives up root for the user "nobody". Empty when that fails.
std::vector<int> ErrorsAsOrdinaryUser(const std::vector<std::function<void()>>& calls) {
    std::vector<int> numbers;
    if (::geteuid() != 0) {
        for (const auto& call : calls) numbers.push_back(ErrorOf(call));
        return numbers;
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return numbers;
    const pid_t child = ::fork();
    if (child < 0) return numbers;
    if (child == 0) {
        ::close(pipeFds[0]);
        constexpr uid_t kNobody = 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
        for (const auto& call : calls) {
            const int number = ErrorOf(call);
            if (::write(pipeFds[1], &number, sizeof number) != sizeof number) ::_exit(3);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    int number = 0;
    while (::read(pipeFds[0], &number, sizeof number) == sizeof number) numbers.push_back(number);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) numbers.clear();
    return numbers;
}

class SeqFileTest : public testing::Test {
protected:
    TempProgramFolder prg{false};
    QString Path(const QString& name) const { return prg.file(name); }
};

}  // namespace

TEST_F(SeqFileTest, WriterWritesTheRecordFormByteForByte) {
    SeqWriter w;
    w.Open(Path("a.dat"));
    w.Header();
    w.Str(QString("Grüße, ") + Chr(128) + Chr(255));
    w.Int(-32768);
    w.Int(2147483647);
    w.Int(std::numeric_limits<int32_t>::min());  // the longest number, after a comma
    w.EndRecord();
    w.Sng(0.5f);
    w.Sng(-0.25f);
    w.Dbl(1.0 / 3.0);
    w.Bool(true);
    w.Bool(false);
    w.BoolOne(true);
    w.BoolWord(false);
    w.EndRecord();
    w.Str("");
    w.Line("frei: \"so\", wie es steht");  // ends the open record first
    w.Int(7);
    w.Close();  // ends the last record
    EXPECT_EQ(Bytes(prg.read("a.dat")),
              "20000,20033\r\n"
              "\"Gr\xFC\xDF"
              "e, \x80\xFF\",-32768,2147483647,-2147483648\r\n"
              ".5,-.25,.333333333333333,-1,0,1,#FALSE#\r\n"
              "\"\"\r\n"
              "frei: \"so\", wie es steht\r\n"
              "7\r\n");
}

// The writer gathers values in a buffer of its own: values that fill it exactly, pass
// its end or are larger than all of it must reach the file whole and in order.
TEST_F(SeqFileTest, ValuesAroundTheWriteBufferSizeKeepTheirOrder) {
    constexpr int kBufferSize = 65536;
    // Before the line stand "1" and CR LF; the line adds its own CR LF.
    constexpr int kBefore = 3 + 2;
    const struct {
        const char* name;
        int lineSize;  // a line written as it stands between two numbers
    } cases[] = {
        {"fills the buffer to its last byte", kBufferSize - kBefore},
        {"passes the end of the buffer by one", kBufferSize - kBefore + 1},
        {"larger than the whole buffer", 3 * kBufferSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray line(c.lineSize, 'x');
        SeqWriter w;
        w.Open(Path("big.dat"));
        w.Int(1);
        w.Line(QString::fromLatin1(line));
        w.Int(2);
        w.Int(3);
        w.Close();
        EXPECT_EQ(prg.read("big.dat"), "1\r\n" + line + "\r\n2,3\r\n");
    }
}

TEST_F(SeqFileTest, ValuesRoundTrip) {
    QString all;
    for (int i = 1; i < 256; ++i)
        if (i != 34 && i != 26) all += Chr(i);  // every byte a quoted value can hold
    {
        SeqWriter w;
        w.Open(Path("r.dat"));
        w.Header();
        w.Str(all);
        w.Str("a, b, c");
        w.Str("  blanks kept  ");
        w.Str("");
        w.EndRecord();
        w.Sng(3.25f);
        w.Dbl(-1e-100);
        w.Int(-5);
        w.Bool(true);
        w.Close();
    }
    SeqReader r;
    r.Open(Path("r.dat"));
    const SeqHeader header = r.Header();
    EXPECT_EQ(header.format, 20000);
    EXPECT_EQ(header.version, 20033);
    EXPECT_EQ(r.Str(), all);
    EXPECT_EQ(r.Str(), "a, b, c");
    EXPECT_EQ(r.Str(), "  blanks kept  ");
    EXPECT_EQ(r.Str(), "");
    EXPECT_EQ(r.Sng(), 3.25f);
    EXPECT_EQ(r.Dbl(), -1e-100);
    EXPECT_EQ(r.Int(), -5);
    EXPECT_TRUE(r.Bool());
    EXPECT_TRUE(r.AtEnd());
}

TEST_F(SeqFileTest, NumbersReadTheSameWhateverTheirForm) {
    // Plain whole numbers take a short way; every other form must read as before and
    // leave the reader on the next value.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"000123", 123},
        {"  -42\t", -42},
        {"123456789012345", 123456789012345.0},
        {"1234567890123456789", 1234567890123456789.0},
        {"1.5", 1.5},
        {"-.25", -0.25},
        {"5x", 5},
        {"-", 0},
        {"\"42\"", 42},
        {"&H10", 16},
        {"#TRUE#", -1},
        {"2E3", 2000},
    };
    for (const auto& c : cases) {
        SeqReader r;
        r.OpenBytes(QByteArray(c.text) + ",7\r\n9");
        EXPECT_EQ(r.Dbl(), c.value) << c.text;
        EXPECT_EQ(r.Int(), 7) << c.text;
        EXPECT_EQ(r.Long(), 9) << c.text;
        EXPECT_TRUE(r.AtEnd()) << c.text;
    }
}

TEST_F(SeqFileTest, LineStructureDoesNotMatterToTheReader) {
    // The same values, written in several ways older files and hand edits use.
    const char* forms[] = {
        "1,\"x, y\",-3.5,#TRUE#\r\n",
        "1\r\n\"x, y\"\r\n-3.5\r\n#TRUE#\r\n",
        "  1 ,\t\"x, y\"  , -3.5 ,#true#",
        "1\n\"x, y\"\n\n-3.5,\r\n#TRUE#\n",  // LF only, an empty line, a comma at a line end
        "1\r\"x, y\"rest,-3.5E0,-1\r\n",     // CR only; text behind a closing quote is dropped
        "+1.0,\"x, y\",-3.50,-1\r\n\x1A"
        "9,9\r\n",  // character 26 ends the data
    };
    for (const char* form : forms) {
        SeqReader r;
        r.OpenBytes(QByteArray(form));
        EXPECT_EQ(r.Int(), 1) << form;
        EXPECT_EQ(r.Str(), "x, y") << form;
        EXPECT_EQ(r.Sng(), -3.5f) << form;
        EXPECT_TRUE(r.Bool()) << form;
        EXPECT_TRUE(r.AtEnd()) << form;
    }
}

TEST_F(SeqFileTest, ReaderTakesOddValues) {
    SeqReader r;
    r.OpenBytes("abc def ,,\"\",#FALSE#,12 Stück,\"7\",1,5,\"unclosed, to the end\r\nstill");
    EXPECT_EQ(r.Str(), "abc def");  // unquoted, trailing blanks dropped
    EXPECT_EQ(r.Str(), "");         // empty value between two commas
    EXPECT_EQ(r.Int(), 0);          // empty quoted value as a number
    EXPECT_EQ(r.Long(), 0);         // #FALSE#
    EXPECT_EQ(r.Int(), 12);         // leading-number rule
    EXPECT_EQ(r.Int(), 7);          // a quoted number
    EXPECT_EQ(r.Int(), 1);          // "1,5" is two values
    EXPECT_EQ(r.Int(), 5);
    EXPECT_EQ(r.Str(), "unclosed, to the end\r\nstill");
    EXPECT_TRUE(r.AtEnd());
}

TEST_F(SeqFileTest, LineReadsWholeLines) {
    SeqReader r;
    r.OpenBytes("20000,20033\r\n  so, wie \"es\" steht  \r\n\r\n1,rest of it\nlast");
    int32_t format = 0, version = 0;
    r.Header(format, version);
    EXPECT_EQ(format, 20000);
    EXPECT_EQ(version, 20033);
    EXPECT_EQ(r.Line(), "  so, wie \"es\" steht  ");
    EXPECT_EQ(r.Line(), "");
    EXPECT_EQ(r.Int(), 1);
    EXPECT_EQ(r.Line(), "rest of it");
    EXPECT_EQ(r.Line(), "last");
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(ErrorOf([&] { r.Line(); }), errInputPastEnd);
}

TEST_F(SeqFileTest, ReadingFailures) {
    EXPECT_EQ(ErrorOf([&] { SeqReader().Open(Path("missing.dat")); }), errFileNotFound);
    EXPECT_EQ(ErrorOf([&] { SeqReader().Open(Path("nofolder/missing.dat")); }), errPathNotFound);
    QDir().mkpath(Path("folder"));
    EXPECT_EQ(ErrorOf([&] { SeqReader().Open(Path("folder")); }), errPathFileAccess);

    SeqReader r;
    r.OpenBytes("1,2\r\n\r\n");
    r.Int();
    r.Int();
    EXPECT_FALSE(r.AtEnd());  // the empty line is still there
    EXPECT_EQ(ErrorOf([&] { r.Int(); }), errInputPastEnd);
    EXPECT_EQ(ErrorOf([&] { r.Str(); }), errInputPastEnd);

    SeqReader big;
    big.OpenBytes("40000,3000000000,1e39");
    EXPECT_EQ(ErrorOf([&] { big.Int(); }), errOverflow);
    EXPECT_EQ(ErrorOf([&] { big.Long(); }), errOverflow);
    EXPECT_EQ(ErrorOf([&] { big.Sng(); }), errOverflow);

    EXPECT_EQ(ErrorOf([] { SeqReader().Str(); }), errBadFileNameOrNumber);  // never opened
}

TEST_F(SeqFileTest, PermissionDenied) {
    // Others may pass through the program folder, so that the checks below fail
    // for the lack of the right asked for and not for an unreachable folder.
    QFile::setPermissions(prg.path(), QFile::permissions(prg.path()) | QFileDevice::ExeOther | QFileDevice::ExeGroup);
    prg.write("locked.dat", "1\r\n");
    QFile::setPermissions(Path("locked.dat"), QFileDevice::Permissions());
    QDir().mkpath(Path("ro"));
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                          QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    QFile::setPermissions(Path("ro"), readOnly);
    const std::vector<int> numbers = ErrorsAsOrdinaryUser({
        [&] { SeqReader().Open(Path("locked.dat")); },
        [&] { SeqWriter().Open(Path("locked.dat")); },
        [&] { SeqWriter().Open(Path("ro/new.dat")); },
    });
    QFile::setPermissions(Path("ro"), readOnly | QFileDevice::WriteOwner);
    if (numbers.empty()) GTEST_SKIP() << "root could not give up its rights";
    EXPECT_EQ(numbers, (std::vector<int>{errPermissionDenied, errPermissionDenied, errPermissionDenied}));
}

struct DiskFullCase {
    const char* name;
    int bytesAllowed;
    int valueSize;
    int values;
    bool failsAtClose;  // else at the value that fills the write buffer
};

TEST_F(SeqFileTest, DiskFullLeavesTheFileAsItWas) {
    const DiskFullCase cases[] = {
        {"the last bytes are written by Close", 100, 50, 4, true},
        {"a full write buffer is written at once", 1000, 1000, 80, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prg.write("s.dat", "old\r\n");
        SeqWriter w;
        int number = 0;
        QString detail;
        bool atClose = false;
        {
            FileSizeLimit limit(c.bytesAllowed);
            ASSERT_TRUE(limit.ok());
            w.Open(Path("s.dat"));
            for (int i = 0; i < c.values && number == 0; ++i)
                number = ErrorOf([&] { w.Str(QString(c.valueSize, 'x')); }, &detail);
            if (number == 0) {
                atClose = true;
                number = ErrorOf([&] { w.Close(); }, &detail);
            }
        }
        EXPECT_EQ(number, errDiskFull);
        EXPECT_EQ(atClose, c.failsAtClose);
        EXPECT_EQ(detail, Path("s.dat"));
        EXPECT_EQ(Bytes(prg.read("s.dat")), "old\r\n");
        EXPECT_EQ(QDir(prg.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"s.dat"});
        // The failed file is given up: the writer is closed.
        EXPECT_EQ(ErrorOf([&] { w.Int(1); }), errBadFileNameOrNumber);
    }
}

TEST_F(SeqFileTest, DeviceErrorWhileReading) {
    // Reading the memory of this process from address 0, which is never mapped,
    // fails with the device I/O error of the system.
    const QString mem = "/proc/self/mem";
    if (!QFile::exists(mem)) GTEST_SKIP() << "no " << mem.toStdString();
    QString detail;
    EXPECT_EQ(ErrorOf([&] { SeqReader().Open(mem); }, &detail), errDeviceIO);
    EXPECT_EQ(detail, mem);
}

TEST_F(SeqFileTest, WriterReplacesTheFileOnlyOnClose) {
    prg.write("s.dat", "old\r\n");
    ::chmod(QFile::encodeName(Path("s.dat")).constData(), 0640);
    {
        SeqWriter w;
        w.Open(Path("s.dat"));
        w.Str("new");
        w.EndRecord();
        EXPECT_EQ(Bytes(prg.read("s.dat")), "old\r\n");
        // A value the record form cannot hold fails without touching the file.
        EXPECT_EQ(ErrorOf([&] { w.Str("say \"hi\""); }), errInvalidProcCall);
        EXPECT_EQ(ErrorOf([&] { w.Str(QString("a") + Chr(26)); }), errInvalidProcCall);
    }  // destroyed without Close: the new text is dropped
    EXPECT_EQ(Bytes(prg.read("s.dat")), "old\r\n");
    EXPECT_EQ(QDir(prg.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"s.dat"});

    SeqWriter w;
    w.Open(Path("s.dat"));
    w.Str("new");
    w.Close();
    EXPECT_EQ(Bytes(prg.read("s.dat")), "\"new\"\r\n");
    EXPECT_EQ(QDir(prg.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"s.dat"});
    // The replaced file keeps its permissions.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Path("s.dat")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(SeqFileTest, WritingFailures) {
    EXPECT_EQ(ErrorOf([&] { SeqWriter().Open(Path("nofolder/x.dat")); }), errPathNotFound);
    QDir().mkpath(Path("folder"));
    EXPECT_EQ(ErrorOf([&] { SeqWriter().Open(Path("folder")); }), errPathFileAccess);
    EXPECT_EQ(ErrorOf([] { SeqWriter().Int(1); }), errBadFileNameOrNumber);  // never opened
    SeqWriter w;
    w.Open(Path("x.dat"));
    EXPECT_EQ(ErrorOf([&] { w.Open(Path("y.dat")); }), errFileAlreadyOpen);
}
