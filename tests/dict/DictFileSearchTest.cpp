// The bisection search in sorted dictionary files, on files written here.
#include "dict/DictEntities.h"
#include "dict/DictFileSearch.h"
#include "dict/EntryKeys.h"
#include "platform/Win1252.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Writes a sorted SGML dictionary of the headwords (one entry each, with a second
// lemma when asked) and returns the file name in dir.
// With longOf, that headword's translation is 2 MB long.
QString WriteSgml(const QTemporaryDir& dir, QStringList words, const QString& name = QStringLiteral("t.sgml"),
                  const QString& secondLemmaOf = QString(), const QString& secondLemma = QString(),
                  const QString& longOf = QString()) {
    std::stable_sort(words.begin(), words.end(), [](const QString& a, const QString& b) {
        return CompareKeys(a.toLower(), b.toLower(), false, false) > 0;
    });
    QByteArray bytes;
    for (const QString& w : words) {
        QString e = "<entry><lemma>" + w + "</lemma>";
        if (w == secondLemmaOf) e += "<sep.komma><lemma>" + secondLemma + "</lemma>";
        e += " <trans>" + (w == longOf ? QString(2 * 1024 * 1024, QLatin1Char('x')) : w.toUpper()) +
             "</trans></entry>\r\n";
        bytes += EncodeCp1252(e);
    }
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return name;
}

struct Hit {
    bool found = false;
    QString list, entry;
    int32_t position = 0;
};

Hit Search(const QTemporaryDir& dir, const QString& name, const QString& term, int16_t kind = 0, bool cs = false) {
    Hit h;
    SearchDictFile(dir.path() + "/", name, QString(), kind, true, term, cs, h.found, 0, h.list, h.entry, h.position);
    return h;
}

QStringList Words(int n) {
    QStringList w;
    for (int i = 0; i < n; ++i) w << QStringLiteral("wort%1x").arg(i * 7919 % 100003);
    return w;
}

TEST(DictFileSearch, EveryHeadwordIsFoundAtItsEntry) {
    QTemporaryDir dir;
    const QStringList words = Words(3000);
    const QString name = WriteSgml(dir, words);
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    for (const QString& w : words) {
        const Hit h = Search(dir, name, w);
        ASSERT_TRUE(h.found) << qPrintable(w);
        EXPECT_EQ(h.list, w);
        EXPECT_EQ(h.entry, "<entry><lemma>" + w + "</lemma> <trans>" + w.toUpper() + "</trans></entry>");
        EXPECT_EQ(bytes.mid(h.position - 1, 7), QByteArray("<entry>"));
    }
}

// A 2 MB entry is read no further than the limit: the headwords behind it are
// found, and the long entry itself is shown cut, with a note.
TEST(DictFileSearch, AnEntryTooLongToReadIsCutAndTheHeadwordsBehindItAreFound) {
    QTemporaryDir dir;
    const QStringList words = Words(300);
    const QString longWord = words[150];
    const QString name = WriteSgml(dir, words, QStringLiteral("lang.sgml"), {}, {}, longWord);
    for (const QString& w : words) {
        const Hit h = Search(dir, name, w);
        ASSERT_TRUE(h.found) << w.toStdString();
        EXPECT_EQ(h.list, w);
        EXPECT_EQ(h.entry.contains(QString::fromUtf8("gekürzt")), w == longWord) << w.toStdString();
    }
    const Hit h = Search(dir, name, longWord);
    EXPECT_LT(h.entry.size(), 70 * 1024);
}

TEST(DictFileSearch, EdgesOfTheFile) {
    QTemporaryDir dir;
    const QString name = WriteSgml(dir, {"Apfel", "Baum", "Dach", "Haus", "Zelt", "Straße", "Ärger"});
    // First headword, accents and case.
    EXPECT_TRUE(Search(dir, name, "apfel").found);
    EXPECT_EQ(Search(dir, name, "apfel").position, 1);
    EXPECT_TRUE(Search(dir, name, "Straße").found);
    EXPECT_TRUE(Search(dir, name, QString::fromUtf8("ärger")).found);
    EXPECT_FALSE(Search(dir, name, "haus", 0, true).found);  // case-sensitive
    EXPECT_TRUE(Search(dir, name, "Haus", 0, true).found);
    // After every headword: the nearest is the last one.
    Hit h = Search(dir, name, "zzz");
    EXPECT_FALSE(h.found);
    EXPECT_EQ(h.list, QStringLiteral("-----  Zelt"));
    EXPECT_TRUE(h.entry.contains(QLatin1String("ZELT")));
    EXPECT_GT(h.position, 1);
    // Between two headwords: not found, with a neighbour as the nearest.
    h = Search(dir, name, "birne");
    EXPECT_FALSE(h.found);
    EXPECT_TRUE(h.list.startsWith(QLatin1String("-----  ")));
    // Blanks only: at once, nothing.
    h = Search(dir, name, "   ");
    EXPECT_FALSE(h.found);
    EXPECT_TRUE(h.list.isEmpty() && h.entry.isEmpty());
    EXPECT_EQ(h.position, 0);
}

TEST(DictFileSearch, SecondHeadwordOfAnEntryIsFoundByTheLinearScan) {
    QTemporaryDir dir;
    QStringList words = Words(400);
    // The second headword sorts just before the entry's first one: bisection ends
    // at the entry without looking at it, the scan around the last probe finds it.
    const QString second = words[17].chopped(2);
    const QString name = WriteSgml(dir, words, "t.sgml", words[17], second);
    const Hit h = Search(dir, name, second);
    EXPECT_TRUE(h.found);
    EXPECT_TRUE(h.entry.contains(words[17].toUpper()));
}

TEST(DictFileSearch, EmptyMissingAndBrokenFiles) {
    QTemporaryDir dir;
    QFile(dir.filePath("empty.sgml")).open(QIODevice::WriteOnly);
    Hit h = Search(dir, "empty.sgml", "haus");
    EXPECT_FALSE(h.found);
    EXPECT_TRUE(h.list.isEmpty() && h.entry.isEmpty());
    h = Search(dir, "missing.sgml", "haus");
    EXPECT_FALSE(h.found);
    // Many megabytes without one end tag: each pass stops after a bounded read, and
    // the whole search reads the file about once, not once per pass. It is timed
    // against one plain read of the file for the end tag, interleaved and the best of
    // three, so that load and sanitizers slow both alike.
    {
        QFile f(dir.filePath("noend.sgml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray chunk = QByteArray("<entry><lemma>x</lemma>").repeated(1000);
        for (int i = 0; i < 300; ++i) f.write(chunk);
    }
    qint64 search = INT64_MAX, readOnce = INT64_MAX;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        h = Search(dir, "noend.sgml", "x");
        search = std::min(search, t.nsecsElapsed());
        EXPECT_FALSE(h.found);
        t.start();
        QFile f(dir.filePath("noend.sgml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(DecodeCp1252(f.readAll()).indexOf(QLatin1String("</entry>")), -1);
        readOnce = std::min(readOnce, t.nsecsElapsed());
    }
    EXPECT_LT(search, 5 * readOnce) << search / 1000000 << " ms against " << readOnce / 1000000 << " ms";
}

TEST(DictFileSearch, LfgFile) {
    QTemporaryDir dir;
    QByteArray bytes;
    int id = 0;
    for (const char* w : {"abacus", "amo", "caf&eacute;", "dominus", "Schaden(s)ersatz"}) {
        bytes += "<DE id=" + QByteArray::number(++id) + "><FG><LF><WORD>" + QByteArray(w) +
                 "</WORD></LF><GR>n</GR></FG><SG><S id=1><TR>x</TR></SG></DE>\r\n";
    }
    QFile f(dir.filePath("t.lfg"));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.close();
    EXPECT_TRUE(Search(dir, "t.lfg", "abacus", 1).found);
    EXPECT_TRUE(Search(dir, "t.lfg", QString::fromUtf8("café"), 1).found);
    EXPECT_TRUE(Search(dir, "t.lfg", "cafe", 1).found == false);
    EXPECT_TRUE(Search(dir, "t.lfg", "schadenersatz", 1).found);
    EXPECT_TRUE(Search(dir, "t.lfg", "dominus", 1).found);
}

// Vocabulary files go through the index search handed in.
QString FakeIndexSearch(const QString& path, int16_t part, const QString& term, bool) {
    return (part == 1 ? QStringLiteral("=1/5/0/") : QStringLiteral("~2/7/0/")) + term + QChar(0);
}

TEST(DictFileSearch, VocabularyFilesUseTheIndexSearch) {
    bool found = false;
    QString list, entry;
    int32_t pos = 9;
    SearchDictFile("/x/", "a.vt2", "/x/a.idx", 2, false, "haus", false, found, 0, list, entry, pos, &FakeIndexSearch);
    EXPECT_TRUE(found);
    EXPECT_EQ(list, QStringLiteral("=1/5/0/haus") + QChar(0) + QStringLiteral("~2/7/0/haus") + QChar(0));
    EXPECT_EQ(pos, 0);
    SearchDictFile("/x/", "a.vt2", "/x/a.idx", 2, false, "haus", false, found, 2, list, entry, pos, &FakeIndexSearch);
    EXPECT_FALSE(found);
    SearchDictFile("/x/", "a.vt2", "/x/a.idx", 2, false, "haus", false, found, 0, list, entry, pos);
    EXPECT_FALSE(found);
    EXPECT_TRUE(list.isEmpty());
}

}  // namespace
