// The spoken recordings of the sample files and the voice-recording list over them,
// as the build made them in its program folder: every word and phrase line of the
// three sample files links its recording, which the media layer finds as a
// non-empty WAV file in the file's media folder; the list reads back record by
// record within its bounds, and the bisection over its texts finds each of them;
// speaking everything again gives the same files.
#include "SpeechBuild.h"

#include "core/settings/Session.h"
#include "platform/FsPath.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/OptStore.h"
#include "core/settings/UserRec.h"
#include "media/MedFolders.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/ProgramOptions.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"
#include "vocdb/LoadFile.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"
#include "BuildPaths.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(GLOSSA_PROGRAM_DIR) + "/";

std::string S(const QString& t) { return t.toStdString(); }

int32_t LongBE(const QByteArray& b, qsizetype pos1) {
    if (pos1 < 1 || pos1 + 3 > b.size()) return -1;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + pos1 - 1;
    return int32_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
}

// The list read as its reader does: head, offsets from the base, records in bounds.
struct WavList {
    int32_t N = 0, T = 0, B = 0, X = 0;
    QByteArray bytes;
    // Record i as language, file name and text; false when it is out of bounds.
    bool Record(int32_t i, QString& lang, QString& name, QString& text) const {
        if (i < 0 || i > N) return false;
        const int32_t start = B + LongBE(bytes, T + 4 * i);
        const int32_t length = B + LongBE(bytes, T + 4 * i + 4) - start;
        if (start < B || start >= X || start + length > X || length < 1 || length > 1024) return false;
        QString all;
        for (char c : bytes.mid(start - 1, length)) all += Chr(uchar(c));
        if (i == 0) {
            lang = all;
            return true;
        }
        lang = all.section(QChar(0), 0, 0);
        name = all.section(QChar(0), 1, 1);
        text = all.section(QChar(0), 2);
        return true;
    }
    // The bisection of the search: the record whose text equals t without regard to case.
    int32_t Find(const QString& t) const {
        int32_t lo = 0, hi = N + 1;
        for (;;) {
            const int32_t mid = int32_t(std::nearbyint((lo + hi) / 2.0));
            QString lang, name, text;
            Record(mid, lang, name, text);
            const int c = QString::compare(t, text, Qt::CaseInsensitive);
            if (c == 0) return mid;
            (c > 0 ? lo : hi) = mid;
            if (lo + 2 > hi) return 0;
        }
    }
};

WavList ReadList(const QString& path) {
    WavList l;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return l;
    l.bytes = f.readAll();
    l.N = LongBE(l.bytes, 9);
    l.T = LongBE(l.bytes, 13);
    l.B = LongBE(l.bytes, 21);
    l.X = LongBE(l.bytes, 25);
    return l;
}

bool IsWav(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 44) return false;
    const QByteArray head = f.read(12);
    return head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

const char* const kSamples[] = {"Latein/Grundwortschatz", "Griechisch/Grundwortschatz", "Hebräisch/Grundwortschatz"};

TEST(SampleSpeech, EveryLineOfTheSampleFilesLinksARecordingInTheFilesMediaFolder) {
    TempProgramFolder prg;
    prg.LinkRecordings();
    ASSERT_TRUE(QFileInfo(prg.file("Media/la")).isDir());
    std::filesystem::copy(GLOSSA_SOURCE_DIR "/data/Vokabeln", prg.file("Vokabeln").toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    DialogSeam::SetTestMode(true);
    ClearProgramOptions();
    const TestSession session;
    session.User().ShortName = QStringLiteral("anna");
    SetUserFolders(session.User());
    LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
    for (const char* rel : kSamples) {
        SCOPED_TRACE(rel);
        const QFileInfo file(prg.file(QStringLiteral("Vokabeln/%1.vt2").arg(QString::fromUtf8(rel))));
        ASSERT_TRUE(LoadFile(file.absolutePath() + "/", file.fileName(), false, CurrentVocFile(), CurrentSession(),
                             CurrentSelection(), ProgramStyles()));
        const QString folder = ResolveFileMedFolder(CurrentVocFile(), CurrentSession().User.MediaPath,
                                                    CurrentVocFile().Opts().Str(Opt_MedFolder0), true);
        EXPECT_TRUE(QFileInfo(ToFsPath(folder)).isDir()) << S(folder);
        int links = 0;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext())
            for (int side = 0; side < 2; ++side) {
                const QString half = rs.Value(side).asText();
                // One recording per line, at the line's end.
                EXPECT_EQ(half.count(QStringLiteral("<lin>")), half.count(QStringLiteral("<aud>"))) << S(half);
                for (qsizetype a = half.indexOf("<aud>"); a >= 0; a = half.indexOf("<aud>", a + 1)) {
                    const qsizetype e = half.indexOf("</aud>", a);
                    const QString name = half.mid(a + 5, e - a - 5);
                    const QString path = MediaLinkPath(folder, name);
                    EXPECT_FALSE(path.isEmpty()) << S(name);
                    EXPECT_TRUE(IsWav(ToFsPath(path))) << S(path);
                    ++links;
                }
            }
        rs.Close();
        EXPECT_GT(links, 300);
        CloseVocFile(CurrentVocFile(), CurrentSelection());
    }
}

TEST(SampleSpeech, TheListReadsBackAndTheBisectionFindsEveryText) {
    const WavList list = ReadList(kProgram + "Data/Cfg/WavList.dat");
    ASSERT_GT(list.N, 1000);
    EXPECT_EQ(list.T, 29);
    EXPECT_EQ(list.X, list.bytes.size() + 1);
    QString codes, n, t;
    ASSERT_TRUE(list.Record(0, codes, n, t));
    EXPECT_EQ(codes, QStringLiteral("de/gr/he/la/"));
    QString before;
    for (int32_t i = 1; i <= list.N; ++i) {
        QString lang, name, text;
        ASSERT_TRUE(list.Record(i, lang, name, text)) << i;
        EXPECT_TRUE(codes.contains(lang + "/")) << S(lang);
        EXPECT_FALSE(text.isEmpty()) << i;
        EXPECT_LE(QString::compare(before, text, Qt::CaseInsensitive), 0) << "not sorted at " << i;
        before = text;
        // The search finds the text (at this record or at one of equal text).
        QString l2, n2, t2;
        list.Record(list.Find(text), l2, n2, t2);
        EXPECT_EQ(t2.compare(text, Qt::CaseInsensitive), 0) << S(text);
        // The recording lies where the take-over looks: the program folder's Media\<code>.
        EXPECT_TRUE(IsWav(kProgram + "Media/" + lang + "/" + name + ".wav")) << S(name);
    }
    EXPECT_EQ(list.Find(QStringLiteral("no such text at all")), 0);
}

TEST(SampleSpeech, TheListFormatSortsByTextAndRefusesOverlongRecords) {
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(
        WavListBytes({{"la", "la-0002-01", "via"}, {"de", "la-0001-21", "Amicus est."}, {"la", "la-0001-01", "amicus"}},
                     bytes, error));
    QTemporaryDir dir;
    QFile f(dir.filePath("WavList.dat"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    const WavList list = ReadList(dir.filePath("WavList.dat"));
    ASSERT_EQ(list.N, 3);
    const char* expected[][3] = {
        {"la", "la-0001-01", "amicus"}, {"de", "la-0001-21", "Amicus est."}, {"la", "la-0002-01", "via"}};
    for (int i = 1; i <= 3; ++i) {
        QString lang, name, text;
        ASSERT_TRUE(list.Record(i, lang, name, text));
        EXPECT_EQ(lang, expected[i - 1][0]);
        EXPECT_EQ(name, expected[i - 1][1]);
        EXPECT_EQ(text, expected[i - 1][2]);
    }
    QString codes, n, t;
    list.Record(0, codes, n, t);
    EXPECT_EQ(codes, "de/la/");
    EXPECT_EQ(list.Find("VIA"), 3);
    EXPECT_FALSE(WavListBytes({{"la", "x", QString(1100, QLatin1Char('a'))}}, bytes, error));
    EXPECT_TRUE(error.contains("1024")) << S(error);
}

TEST(SampleSpeech, HebrewIsHandedToTheVoiceInTheFormItReads) {
    struct Case {
        const char16_t* pointed;
        const char16_t* spoken;
    } cases[] = {
        {u"דָּבָר", u"דָבָר"},          // dagesh only where it changes the sound
        {u"בְּרֵאשִׁית", u"בְּרֵאשִית"},    // shin dot dropped, dagesh of bet kept
        {u"יִשְׂרָאֵל", u"יִסְרָאֵל"},      // sin read as samekh
        {u"אֱלֹהִים", u"אֶלוֹהִים"},     // hataf segol as segol, holam on lamed as holam-vav
        {u"בְּנֵי־אָדָם", u"בְּנֵי אָדָם"},  // maqaf
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeakableHebrew(QString::fromUtf16(c.pointed)).normalized(QString::NormalizationForm_C),
                  QString::fromUtf16(c.spoken).normalized(QString::NormalizationForm_C))
            << S(QString::fromUtf16(c.pointed));
}

TEST(SampleSpeech, SpeakingAgainGivesTheSameRecordings) {
    // One sample (the Hebrew one, through the font module) keeps the test short.
    QTemporaryDir src, out;
    QDir().mkpath(src.filePath(QStringLiteral("Hebräisch")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLOSSA_SOURCE_DIR "/data-src/Voc/Hebräisch/Grundwortschatz.txt"),
                            src.filePath(QStringLiteral("Hebräisch/Grundwortschatz.txt"))));
    QString error;
    ASSERT_TRUE(BuildSpeech(QStringLiteral(GLOSSA_ESPEAK_NG), src.path(), out.path(), error)) << S(error);
    int compared = 0;
    QDirIterator it(out.path() + "/Media", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(out.path()).relativeFilePath(path);
        QFile fresh(path), built(kProgram + rel);
        ASSERT_TRUE(fresh.open(QIODevice::ReadOnly) && built.open(QIODevice::ReadOnly)) << S(rel);
        EXPECT_TRUE(fresh.readAll() == built.readAll()) << S(rel);
        ++compared;
    }
    EXPECT_GT(compared, 300);
}

TEST(SampleSpeech, AMissingSynthesiserStopsWithItsName) {
    QTemporaryDir out;
    QString error;
    EXPECT_FALSE(BuildSpeech(out.filePath("no-espeak-ng"), QStringLiteral(GLOSSA_SOURCE_DIR "/data-src/Voc"),
                             out.path(), error));
    EXPECT_TRUE(error.contains("espeak-ng")) << S(error);
}

}  // namespace
