// Tagged-text helpers and the file copy with result codes of the dictionary.
#include "dict/TagText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TagText, GetTagContent) {
    int32_t start = 0;
    EXPECT_EQ(GetTagContent(start, QStringLiteral("<ent><lin.c>Haus</lin></ent>"), QStringLiteral("<lin"),
                            QStringLiteral("</lin>")),
              QStringLiteral("Haus"));
    EXPECT_EQ(start, 1);  // raised for the caller too
    start = 3;
    EXPECT_EQ(GetTagContent(start, QStringLiteral("<a>x</a><a>y</a>"), QStringLiteral("<a>"), QStringLiteral("</a>")),
              QStringLiteral("y"));
    start = 1;
    EXPECT_EQ(GetTagContent(start, QStringLiteral("<a>x"), QStringLiteral("<a>"), QStringLiteral("</a>")), QString());
    EXPECT_EQ(GetTagContent(start, QStringLiteral("<lin x"), QStringLiteral("<lin"), QStringLiteral("</lin>")),
              QString());
    EXPECT_EQ(GetTagContent(start, QStringLiteral("abc"), QStringLiteral("<a>"), QStringLiteral("</a>")), QString());
}

TEST(TagText, TakeSepText) {
    struct Case {
        const char* text;
        bool atStart, cut;
        const char* result;
        const char* after;
    } cases[] = {
        {"<sep>, </sep>Haus", true, true, ", ", "Haus"},
        {"<sep>, </sep>Haus", false, false, ", ", "<sep>, </sep>Haus"},
        {"x<sep>; </sep>y", true, true, "", "x<sep>; </sep>y"},
        {"x<sep>; </sep>y", false, true, "; ", "xy"},
        {"<sep>open", false, true, "", "<sep>open"},
        {"plain", false, true, "", "plain"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TakeSepText(text, c.atStart, c.cut), QString::fromUtf8(c.result)) << c.text;
        EXPECT_EQ(text, QString::fromUtf8(c.after)) << c.text;
    }
}

TEST(TagText, CopyFileRcCodes) {
    QTemporaryDir dir;
    const QString src = dir.filePath("a.wav"), dst = dir.filePath("b.wav");
    {
        QFile f(src);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF1234");
    }
    {
        QFile f(dst);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    EXPECT_EQ(CopyFileRc(src, dst), 0);
    QFile copied(dst);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("RIFF1234"));
    EXPECT_EQ(CopyFileRc(dir.filePath("missing.wav"), dst), -1);
    EXPECT_EQ(CopyFileRc(src, dir.filePath("no/such/folder/c.wav")), -2);
    EXPECT_EQ(CopyFileRc(dir.filePath("nofolder/x.wav"), dst), -2);
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    EXPECT_EQ(CopyFileRc(src, dir.filePath("sub")), -3);                          // a folder in the target's place
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no work file left
}

}  // namespace
