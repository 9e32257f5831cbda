// The dictionaries the build makes from the installed packages: each is sorted as
// the search compares keys, holds only code page 1252, is named in the catalogue
// and answers real searches.
#include "DictBuild.h"

#include "core/settings/ProgramData.h"
#include "dict/DictCatalogue.h"
#include "dict/DictFileSearch.h"
#include "platform/Dialogs.h"
#include "BuildPaths.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kDic = QStringLiteral(GLOSSA_BUILT_DIC_DIR);

TEST(ShippedDicts, CatalogueNamesSortedCodePage1252Files) {
    DialogSeam::SetTestMode(true);
    DialogSeam::Clear();
    DictCatalogue cat;
    {
        ProgramDataScope builtCfg([](ProgramData& d) { d.Paths.Cfg = QDir(kDic + "../Cfg").absolutePath() + "/"; });
        cat = LoadDict();
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    ASSERT_EQ(cat.Count, 3);
    for (int32_t i = 1; i <= cat.Count; ++i) {
        const DictCatRec& r = cat.Rows[size_t(i)];
        SCOPED_TRACE(r.FileName.toStdString());
        int count = 0;
        QString error;
        EXPECT_TRUE(CheckDictFile(kDic + r.FileName, r.Kind, count, error)) << error.toStdString();
        EXPECT_GT(count, r.Kind == 0 ? 400000 : 5000);
        EXPECT_TRUE(QFileInfo(kDic + r.AbbrevFile).isFile());
        EXPECT_FALSE(r.Title.isEmpty());
    }
    for (const char* package :
         {"trans-de-en", "dict-freedict-lat-deu", "sword-dict-strongs-greek", "sword-dict-strongs-hebrew", "sgml-data"})
        EXPECT_TRUE(QFileInfo(kDic + package + ".copyright").isFile()) << package;
}

TEST(ShippedDicts, RealSearches) {
    struct Case {
        const char* file;
        int16_t kind;
        const char* term;
        const char* inEntry;  // a translation the entry holds
    } cases[] = {
        {"trans-en-de.sgml", 0, "house", "Haus"},
        {"trans-de-en.sgml", 0, "Haus", "house"},
        {"trans-de-en.sgml", 0, "Sterbehilfe", "euthanasia"},
        {"trans-de-en.sgml", 0, "Straße", "street"},
        {"trans-de-en.sgml", 0, "aal", "Eel"},
        {"freedict-la-de.lfg", 1, "abacus", "Rechenger"},
        {"freedict-la-de.lfg", 1, "amo", "lieben"},
    };
    for (const Case& c : cases) {
        bool found = false;
        QString list, entry;
        int32_t pos = 0;
        SearchDictFile(kDic, c.file, QString(), c.kind, true, QString::fromUtf8(c.term), false, found, 0, list, entry,
                       pos);
        EXPECT_TRUE(found) << c.file << " " << c.term << " nearest " << list.toStdString();
        EXPECT_TRUE(entry.contains(QString::fromUtf8(c.inEntry))) << c.term << ": " << entry.left(300).toStdString();
        EXPECT_GT(pos, 0);
    }
}

}  // namespace
