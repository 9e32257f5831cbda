// The sources the dictionary window lists for a language folder: the catalogue's
// dictionaries whose files are there and that serve the folder, the folder's
// vocabulary files public and private, with the saved choice or the first-time
// choice selected.
#include "core/settings/ProgramData.h"
#include "core/settings/Session.h"
#include "core/settings/UserRec.h"
#include "dict/DictCatalogue.h"
#include "dict/DictSearch.h"
#include "dict/DictSources.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class DictSourcesTest : public testing::Test {
protected:
    TestSession session_;
    void SetUp() override {
        session_.User() = gUserTemplate;
        session_.User().VocPath = prg_.file("Benutzer/Vokabeln/");
        // A file of the catalogue missing in Data/Dic/ is not listed; a file of
        // Data/Dic/ missing in the catalogue neither.
        QDir().mkpath(Program().Paths.Cfg);
        WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {{"a.sgml", "", "Alpha", "Latein", "Deutsch", 0},
                                                                  {"b.lfg", "", "Beta", "Griechisch", "Deutsch", 1},
                                                                  {"c.LFG", "", "Gamma", "Deutsch", "Latein", 1},
                                                                  {"d.lfg", "", "Delta", "Latein", "Deutsch", 1}});
        for (const char* f : {"Data/Dic/a.SGML", "Data/Dic/b.lfg", "Data/Dic/c.lfg", "Data/Dic/e.lfg",
                              "Vokabeln/Latein/Cicero.vt2", "Vokabeln/Latein/Lexikon Latein-Deutsch.vt2",
                              "Vokabeln/Latein/Notiz.txt", "Benutzer/Vokabeln/Latein/Eigen.VT2"})
            prg_.write(QString::fromUtf8(f), QByteArray());
    }

    TempProgramFolder prg_{false};
};

TEST_F(DictSourcesTest, TheCatalogueGivesTheFoldersDictionariesBesideItsFiles) {
    const QString file = QString(kDictFileLead), own = kDictFileLead + kDictPrivateMark;
    struct Case {
        const char* folder;
        QStringList saved;   // the saved choice
        QStringList listed;  // in any order
        QStringList selected;
    } cases[] = {
        // First time in a folder: its dictionaries and the shipped vocabulary dictionary.
        {"Latein",
         {},
         {" Alpha", " Gamma", file + "Cicero", file + "Lexikon Latein-Deutsch", own + "Eigen"},
         {" Alpha", " Gamma", file + "Lexikon Latein-Deutsch"}},
        // A saved choice is taken as it is, the learner's own files included.
        {"Latein",
         {"GAMMA", kDictPrivateMark.toUpper() + "EIGEN"},
         {" Alpha", " Gamma", file + "Cicero", file + "Lexikon Latein-Deutsch", own + "Eigen"},
         {" Gamma", own + "Eigen"}},
        {"Griechisch", {}, {" Beta"}, {" Beta"}},
        // The dictionaries only: every dictionary, all of them chosen the first time.
        {"", {}, {" Alpha", " Beta", " Gamma"}, {" Alpha", " Beta", " Gamma"}},
        {"", {"BETA"}, {" Alpha", " Beta", " Gamma"}, {" Beta"}},
        {"Hebräisch", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " saved " + c.saved.join(',').toStdString());
        const DictSourceList list =
            MakeDictSourceList(CurrentSession().User.VocPath, QString::fromUtf8(c.folder), c.saved, {});
        EXPECT_TRUE(list.DictFiles);
        std::set<QString> listed, selected;
        for (const DictSourceItem& item : list.Items) {
            EXPECT_TRUE(listed.insert(item.Text).second) << "listed twice: " << item.Text.toStdString();
            if (item.Selected) selected.insert(item.Text);
        }
        EXPECT_EQ(listed, std::set<QString>(c.listed.begin(), c.listed.end()));
        EXPECT_EQ(selected, std::set<QString>(c.selected.begin(), c.selected.end()));
    }
}

TEST_F(DictSourcesTest, TheSavedOrderComesFirstAndPathsFollowTheListName) {
    const QString cicero = kDictFileLead + QStringLiteral("Cicero");
    const DictSourceList list = MakeDictSourceList(CurrentSession().User.VocPath, QStringLiteral("Latein"), {},
                                                   {cicero, QStringLiteral(" Gamma")});
    ASSERT_GE(list.Items.size(), 2u);
    EXPECT_EQ(list.Items[0].Text, cicero);
    EXPECT_EQ(list.Items[1].Text, QStringLiteral(" Gamma"));
    EXPECT_EQ(DictVocFilePath(CurrentSession().User.VocPath, QStringLiteral("Latein"), QStringLiteral("Cicero")),
              prg_.file("Vokabeln/Latein/Cicero.vt2"));
    EXPECT_EQ(DictVocFilePath(CurrentSession().User.VocPath, QStringLiteral("Latein"), kDictPrivateMark + "Eigen"),
              prg_.file("Benutzer/Vokabeln/Latein/Eigen.vt2"));
}

// A list text names its source by its lead: a blank a dictionary by its title, a
// no-break space a vocabulary file of the folder (a private one behind its mark);
// a text of neither lead names nothing.
TEST_F(DictSourcesTest, AListTextNamesItsSourceByItsLead) {
    struct Case {
        QString text;
        bool named, dictionary, isPrivate;
        QString listName, path;
    } cases[] = {
        {QStringLiteral(" Gamma"), true, true, false, QStringLiteral("Gamma"), QString()},
        {kDictFileLead + QStringLiteral("Cicero"), true, false, false, QStringLiteral("Cicero"),
         prg_.file("Vokabeln/Latein/Cicero.vt2")},
        {kDictFileLead + kDictPrivateMark + "Eigen", true, false, true, kDictPrivateMark + "Eigen",
         prg_.file("Benutzer/Vokabeln/Latein/Eigen.vt2")},
        {QStringLiteral("Cicero"), false, false, false, QString(), QString()},
        {QString(), false, false, false, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        DictSearchSource src;
        EXPECT_EQ(DictSearchSourceOf(CurrentSession().User.VocPath, QStringLiteral("Latein"), c.text, src), c.named);
        if (!c.named) continue;
        EXPECT_EQ(src.Dictionary, c.dictionary);
        EXPECT_EQ(src.Private, c.isPrivate);
        EXPECT_EQ(src.ListName, c.listName);
        EXPECT_EQ(src.Path, c.path);
    }
}

}  // namespace
