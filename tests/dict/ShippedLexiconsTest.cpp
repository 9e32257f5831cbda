// The vocabulary files the build makes to be used as dictionaries: the lemmas are
// stored in the codes of the glyph fonts by the sample-file code, with the English
// gloss and the short definition as a comment line.
#include "LexiconFiles.h"
#include "SampleBuild.h"
#include "SwordLex.h"

#include "platform/db/DbDatabase.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"
#include "BuildPaths.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(ShippedLexicons, LemmasInGlyphFontCodesWithGlossAndDefinition) {
    struct Case {
        const LexiconFile& file;
        const char* font;
        const char* lemma;  // Unicode
        const char* gloss;
        const char* info;
        int atLeast;
    } cases[] = {
        {GreekLexiconFile(), "bwgrkl", "κλέπτω", "steal", "to filch", 5523},
        {HebrewLexiconFile(), "bwhebb", "\u05d1\u05bc\u05d9\u05ea", "house", "", 8674},
        {LatinLexiconFile(), "", "abacus", "Rechengerät", "Subst., Sg., m", 5400},
    };
    const QString root = QDir(QStringLiteral(GLOSSA_BUILT_DIC_DIR) + "../../Vokabeln").absolutePath() + "/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.Name.toStdString());
        QString codes = QString::fromUtf8(c.lemma), bad;
        SampleScript script;
        ASSERT_TRUE(SampleScriptOf(QString::fromLatin1(c.font), script));
        if (!script.LegacyFont.isEmpty()) {
            ASSERT_TRUE(EncodeSampleText(script, codes, codes, bad));
        }
        DbDatabase db;
        ASSERT_EQ(OpenVocDB(db, root + c.file.Folder + "/" + c.file.Name + ".vt2", false, CurrentVocFile().Mode,
                            CurrentSelection().dirReady),
                  kOpenOk);
        const QStringList cols = db.FieldNames(kVocTable);
        DbRecordset rs = db.OpenRecordset(QStringLiteral("SELECT * FROM Voc"));
        int rows = 0;
        bool hit = false;
        for (; !rs.Eof(); rs.MoveNext()) {
            ++rows;
            const QString one = rs.Value(cols[0]).asText(), two = rs.Value(cols[1]).asText();
            if (one.contains(">" + codes + "</lin>") && two.contains(QString::fromUtf8(c.gloss))) {
                hit = true;
                if (*c.info) {
                    EXPECT_TRUE(two.contains(QStringLiteral("<lin.c>")) && two.contains(QString::fromUtf8(c.info)))
                        << two.toStdString();
                    // The comment stands apart from the gloss wherever the lines
                    // are joined: in the key text, on screen, in print.
                    const QString key = two.left(two.indexOf(QStringLiteral("\r\n")));
                    EXPECT_TRUE(key.contains(" " + QString::fromUtf8(c.info).left(4))) << key.toStdString();
                }
            }
        }
        rs.Close();
        db.Close();
        EXPECT_GE(rows, c.atLeast);
        EXPECT_TRUE(hit);
    }
}

// The reader takes every entry of the modules: numbers the source marks as unused are
// no entries, and the words of the translation are found also where markup stands
// between the colon and the dash, or where an entry names further forms in the
// middle of its definition.
TEST(ShippedLexicons, EveryEntryOfTheSourceWithItsTranslation) {
    struct Case {
        const char* module;
        bool greek;
        int entries;
        const char* lemma;
        const char* gloss;  // contained in the gloss
        const char* info;   // contained in the definition line
    } cases[] = {
        // "<hi>application:</hi> - {chief} (fore-) father"
        {"strongshebrew", false, 8674, "\u05d0\u05d1", "father", "chief (fore-) father"},
        // no italics: the translation serves as the gloss
        {"strongshebrew", false, 8674, "\u05d0\u05d1\u05d3\u05bc\u05d4", "destruction", "destruction"},
        // the definition closes early, names two more forms and goes on
        {"strongsgreek", true, 5523, "ἔρχομαι", "accompany, appear", "middle voice"},
        {"strongsgreek", true, 5523, "ἄριστον", "dinner", "the best meal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lemma);
        std::vector<LexEntry> lex;
        int count = 0;
        QString error;
        ASSERT_TRUE(ReadSwordLexicon(QStringLiteral("/usr/share/sword/modules/lexdict/zld/") + c.module, c.greek, lex,
                                     count, error))
            << error.toStdString();
        EXPECT_EQ(count, c.entries);
        EXPECT_EQ(int(lex.size()), c.entries);
        int withInfo = 0;
        bool hit = false;
        for (const LexEntry& e : lex) {
            if (!e.Info.isEmpty()) ++withInfo;
            if (e.Lemma == QString::fromUtf8(c.lemma) && e.Gloss.contains(QString::fromUtf8(c.gloss)) &&
                e.Info.contains(QString::fromUtf8(c.info)))
                hit = true;
        }
        EXPECT_TRUE(hit);
        // nearly every entry has its definition line (a few of the source have none)
        EXPECT_GE(withInfo, c.entries - 40);
    }
}

}  // namespace
