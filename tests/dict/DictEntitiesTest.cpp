// The entity replacement of dictionary texts and the SGML headword key.
#include "dict/DictEntities.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct EntityCase {
    const char* text;  // UTF-8; "\x81" stands for character 129
    bool dropUnknown;
    bool noPrepass;
    const char* expected;
};

QString U(const char* s) {
    QString t = QString::fromUtf8(s);
    t.replace(QChar(0x2401), Chr(129));  // a visible stand-in in the table
    return t;
}

TEST(DictEntities, ReplaceEntitiesCases) {
    const EntityCase cases[] = {
        {"&amp;lt;", false, false, "<"},
        {"&amp;lt;", false, true, "&lt;"},
        {"&Auml;", false, false, "Ä"},
        {"&AUML;", false, false, "\u2401"},
        {"&mdash;", false, false, "?"},
        {"&rx;", false, false, "?"},
        {"&ndash;", false, false, "\u2013"},
        {"x &box;", false, false, "x reg"},
        {"x &box;", false, true, "x \u2401"},
        {"x &box;", true, true, "x"},
        {"a&d;b", false, false, "ab"},
        {"a &unknown; b", true, false, "a  b"},
        {"A & B", false, false, "A & B"},
        {"A & B; C", false, false, "A \u2401 C"},
        {"", false, false, ""},
        {"&szlig;&eth;&oelig;&napos;&Scaron;", false, false, "ß?œ'?"},
        {"&frac12;&ordm;&ordf;&para;&nbsp;&tilde;", false, false, "½~''~ô§ ˜"},
        {"&hellip;&bull;&dagger;&Dagger;&ldquor;&curren;", false, false, "...•†‡\"?"},
        {"&equiv;&cedil;&rsaquo;&lsaquo;&euro;", false, false, "==poppopfam€"},
        {"&middot2;", false, false, "·"},
    };
    for (const EntityCase& c : cases) {
        EXPECT_EQ(ReplaceEntities(U(c.text), c.dropUnknown, c.noPrepass), U(c.expected))
            << c.text << " drop=" << c.dropUnknown << " noPrepass=" << c.noPrepass;
    }
}

TEST(DictEntities, EveryNameOfTheIsoSetsIsKnownToItsTable) {
    const QString dir = QStringLiteral("/usr/share/sgml/entities/sgml-iso-entities-8879.1986/");
    struct Set {
        const char* file;
        QString (*table)(const QString&);
        int count;
    } sets[] = {{"ISOlat1.ent", ReplaceIsoLatin1, 62},
                {"ISOlat2.ent", ReplaceIsoLatin2, 121},
                {"ISOnum.ent", ReplaceIsoNum, 76},
                {"ISOpub.ent", ReplaceIsoPub, 85}};
    const QRegularExpression entity(QStringLiteral("<!ENTITY\\s+([A-Za-z0-9.]+)\\s+SDATA"));
    for (const Set& s : sets) {
        QFile f(dir + s.file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "package sgml-data is missing: " << s.file;
        const QString text = QString::fromLatin1(f.readAll());
        int names = 0;
        for (auto it = entity.globalMatch(text); it.hasNext();) {
            const QString name = it.next().captured(1);
            ++names;
            const QString rep = s.table(name);
            EXPECT_FALSE(rep.isEmpty()) << s.file << ": " << qPrintable(name);
            for (const QChar c : rep) EXPECT_TRUE(HasCode1252(c)) << qPrintable(name);
        }
        EXPECT_EQ(names, s.count) << s.file;
    }
}

TEST(DictEntities, SgmlHeadwordCleansTheLemma) {
    const std::pair<const char*, const char*> cases[] = {
        {"Haus<pos.in>n</pos.in>(chen)", "Hauschen"},
        {"  <b>B&auml;r</b>, der; ", "Bär der"},
        {"Stra&szlig;e<gram.in>f</gram.in><meta>x</meta>|", "Straße"},
        {"&amp;Auml;rger", "Ärger"},
        {"`Akzent´", "Akzent"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(SgmlHeadword(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

}  // namespace
