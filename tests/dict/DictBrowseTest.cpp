// The browse rows of a dictionary file around one entry, read in pieces from both
// sides of its position, and the two columns of a result line.
#include "dict/DictBrowse.h"
#include "dict/DictResultLine.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An SGML file with one entry per headword, in the order given (padded so that
// entries straddle the 128-byte reads); the positions of the entries' start tags.
// With longOf, that headword's translation is 2 MB long.
QString WriteFile(const QTemporaryDir& dir, const QStringList& words, std::vector<int32_t>& positions,
                  const QString& longOf = QString()) {
    QByteArray bytes;
    for (const QString& w : words) {
        positions.push_back(int32_t(bytes.size()) + 1);
        const int n = w == longOf ? 2 * 1024 * 1024 : 37;
        bytes += EncodeCp1252("<entry><lemma>" + w + "</lemma> <trans>" + QString(n, QLatin1Char('x')) +
                              "</trans></entry>\r\n");
    }
    const QString path = dir.filePath("b.sgml");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

QStringList Heads(const std::vector<DictBrowseRow>& rows) {
    QStringList out;
    for (const DictBrowseRow& r : rows) out << r.Headword;
    return out;
}

TEST(DictBrowse, RowsAroundTheEntryWithEmptyRowsBeyondTheFile) {
    QTemporaryDir dir;
    std::vector<int32_t> pos;
    const QString path = WriteFile(dir, {"Apfel", "Baum", "Dach", "Haus", "Zelt"}, pos);
    struct Case {
        int entry, n;
        QStringList heads;
    } cases[] = {
        {2, 5, {"Apfel", "Baum", "Dach", "Haus", "Zelt"}},
        {2, 6, {"Apfel", "Baum", "Dach", "Haus", "Zelt", ""}},  // middle row 3
        {0, 5, {"", "", "Apfel", "Baum", "Dach"}},              // start of the file
        {4, 5, {"Dach", "Haus", "Zelt", "", ""}},               // the last entry is listed
        {3, 1, {"Haus"}},
        {3, 0, {}},
    };
    for (const Case& c : cases) {
        const auto rows = DictBrowseRows(path, 0, pos[size_t(c.entry)], c.n);
        EXPECT_EQ(Heads(rows), c.heads) << c.entry << " " << c.n;
        for (const DictBrowseRow& r : rows) {
            if (r.Headword.isEmpty()) continue;
            const qsizetype i = QStringList({"Apfel", "Baum", "Dach", "Haus", "Zelt"}).indexOf(r.Headword);
            EXPECT_EQ(r.Position, pos[size_t(i)]);
            EXPECT_TRUE(r.EntryText.contains("<lemma>" + r.Headword)) << r.EntryText.toStdString();
        }
    }
    EXPECT_TRUE(DictBrowseRows(dir.filePath("missing.sgml"), 0, 1, 5).empty());
    EXPECT_EQ(DictBrowseDisplay(QString::fromUtf8("l'eau·°")), "leau");
    EXPECT_EQ(DictBrowseDisplay(QString::fromUtf8("Œuvre")), "Oeuvre");
}

// An entry too long to read whole has its row, cut with a note, and the rows on
// both sides of it are there.
TEST(DictBrowse, AnEntryTooLongToReadIsCutAndTheRowsGoOnBehindIt) {
    QTemporaryDir dir;
    std::vector<int32_t> pos;
    const QString path = WriteFile(dir, {"Apfel", "Baum", "Dach", "Haus", "Zelt"}, pos, QStringLiteral("Dach"));
    for (const int at : {1, 2, 3}) {  // Baum, Dach and Haus in the middle row
        SCOPED_TRACE(at);
        const std::vector<DictBrowseRow> rows = DictBrowseRows(path, 0, pos[size_t(at)], 5);
        ASSERT_EQ(rows.size(), 5u);
        const QStringList all = {"", "", "Apfel", "Baum", "Dach", "Haus", "Zelt", "", ""};
        EXPECT_EQ(Heads(rows), all.mid(at, 5));
        for (const DictBrowseRow& r : rows) {
            if (r.Headword != "Dach") continue;
            EXPECT_EQ(r.Position, pos[2]);
            EXPECT_LT(r.EntryText.size(), 70 * 1024);
            EXPECT_TRUE(r.EntryText.contains(QString::fromUtf8("gekürzt"))) << r.EntryText.right(80).toStdString();
        }
    }
}

TEST(DictResultLine, SourceColumnAndPadding) {
    struct Case {
        const char *file, *name, *lang1, *lang2;
        int part;
        const char* source;
    } cases[] = {
        {"trans-en-de.sgml", "Wörterbuch Englisch -> Deutsch", "Englisch", "Deutsch", 0, "(WB E -> D)"},
        {"x.sgml", "Fach Wirtschaft", "Englisch", "Deutsch", 0, "(Fach Wirtschaft: D -> E)"},  // language 2 first
        {"Lexikon.vt2", "Lexikon", "Latein", "Deutsch", 2, "(Lexikon: D -> Latein)"},
        {"Lexikon.vt2", "Lexikon", "Latein", "Deutsch", 1, "(Lexikon: Latein -> D)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DictSourceName(QString::fromUtf8(c.file), QString::fromUtf8(c.name), c.lang1, c.lang2, c.part),
                  QString::fromUtf8(c.source));
    EXPECT_EQ(DictDirAbbrev("Wirtschaft: Deutsch -> Englisch"), "Wirtschaft: D -> E");
    EXPECT_EQ(DictDirAbbrev("Latein"), "Latein");

    const QFontMetrics fm(QFont("Arial", 10));
    const QString shortLine = DictResultLineText("Haus", "(S)", 400, fm);
    EXPECT_GT(shortLine.indexOf("(S)"), 10);
    // text width and the blanks' widths reach the column at 40 % of the list
    const int blanks = int(shortLine.indexOf("(S)") - 4);
    EXPECT_NEAR(fm.horizontalAdvance("Haus") + blanks * fm.horizontalAdvance(' '), 160, fm.horizontalAdvance(' '));
    // a text that reaches the column gets exactly one blank
    QString longText;
    while (fm.horizontalAdvance(longText) < 160) longText += QLatin1Char('m');
    EXPECT_EQ(DictResultLineText(longText, "(S)", 400, fm), longText + " (S)");
    // A line wider than the list: the source stands whole on a second line, at the
    // column when it fits there, else as far right as it fits; no line is wider than the list.
    const QString source = QStringLiteral("(Lexikon Latein-Deutsch: Latein -> D)");
    for (const int width : {fm.horizontalAdvance(source) * 3 / 2, fm.horizontalAdvance(source) + 20}) {
        const QStringList lines = DictResultLineText("domus", source, width, fm).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 2) << width;
        EXPECT_EQ(lines[0], "domus");
        EXPECT_EQ(lines[1].trimmed(), source);
        EXPECT_LE(fm.horizontalAdvance(lines[1]), width);
        // its blanks reach to within two blanks of that place
        EXPECT_GE(fm.horizontalAdvance(lines[1]), std::min(width * 0.4, width - fm.horizontalAdvance(source) - 0.0) +
                                                      fm.horizontalAdvance(source) - 2 * fm.horizontalAdvance(' '));
    }
}

}  // namespace
