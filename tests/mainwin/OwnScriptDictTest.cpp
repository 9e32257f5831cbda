// A learner's own Hebrew or Greek file, made through the new-file window with the
// script's style as the main style of its second language, looked up from the
// editor's dictionary button: the take-over list offers the word in its letters
// (Hebrew reading right to left), not in the glyph font's codes, and the browse list
// pages through the words in the order of their letters.
#include "OwnScriptFixture.h"

#include "core/settings/ProgramData.h"
#include "dict/DictCatalogue.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/frmDict.h"

#include <QListWidget>
#include <QTabWidget>

namespace {

struct DictCase {
    const char* folder;
    std::vector<const char*> words;  // in the order of their letters
    const char* looked;              // the word looked up
    const char* codes;               // its codes in the glyph font
};

void PrintTo(const DictCase& c, std::ostream* os) { *os << c.folder; }

class OwnScriptDictCases : public OwnScriptFixture, public testing::WithParamInterface<DictCase> {
protected:
    // Vokabeldatei > Neu: German and the script's language, the folder's style file
    // and its script style as the main style of the second language.
    void NewFileScriptSecond(const QString& folder) {
        NewFile(folder, QStringLiteral("Deutsch"), folder, [&](frmFileInfo& fi) {
            ClickListItem(fi.cboStyFile, fi.cboStyFile->findText(folder));
            const int style = fi.cboMainSty[2]->findText(folder);
            ASSERT_GE(style, 0);
            ClickListItem(fi.cboMainSty[2], style);
        });
    }
};

// The dictionary window runs modal over the editor: what the learner does in it
// is queued to run once it is open, and it is closed at the end.
TEST_P(OwnScriptDictCases, TakeOverLinesShowTheLettersAndTheBrowseListTheirOrder) {
    const DictCase& c = GetParam();
    const QString folder = QString::fromUtf8(c.folder);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
    ASSERT_NO_FATAL_FAILURE(NewFileScriptSecond(folder));
    // Entered in another order than their letters', each pasted from another program.
    std::vector<const char*> entered(c.words.rbegin(), c.words.rend());
    std::rotate(entered.begin(), entered.begin() + 2, entered.end());
    for (size_t i = 0; i < entered.size(); ++i) {
        Paste(Focus(2), QString::fromUtf8(entered[i]));
        Keys(Focus(1), "Wort" + QString::number(i + 1));
        NextEntry();
    }
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    const QString looked = QString::fromUtf8(c.looked).normalized(QString::NormalizationForm_C);
    QStringList letterOrder;
    for (const char* w : c.words) letterOrder << QString::fromUtf8(w).normalized(QString::NormalizationForm_C);

    QStringList offered, browsed;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        frmDict& w = frmDict::Default();
        // Closed however the steps end, so that the editor's button returns.
        struct Closer {
            frmDict& w;
            ~Closer() { w.cmdOK->click(); }
        } closer{w};
        // The learner's own file is the dictionary.
        ClickTab(w.tabDict, 1);
        ASSERT_EQ(w.lstDict->count(), 1);
        QTest::mouseClick(w.lstDict->viewport(), Qt::LeftButton, {},
                          w.lstDict->visualItemRect(w.lstDict->item(0)).center());
        ClickInto(w.cboSearch->lineEdit());
        TypeKeys(looked);
        PressKey(Qt::Key_Return);
        ASSERT_EQ(w.lstResult->count(), 1) << w.lblMsg->text().toStdString();
        QTest::mouseClick(w.lstResult->viewport(), Qt::LeftButton, {},
                          w.lstResult->visualItemRect(w.lstResult->item(0)).center());
        QListWidget* list = w.TakeOver->lstChoice;
        ASSERT_TRUE(list->isVisible());
        for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
        for (int i = 0; i < w.lstScroll->count(); ++i) browsed << w.lstScroll->item(i)->text();
    });
    ClickVisible(frmDBEdit::Default().cmdDict);
    ASSERT_TRUE(ran);
    // The German line, the separator, the word in its letters: a Hebrew line is
    // text that the list lays out right to left.
    ASSERT_EQ(offered.size(), 3) << offered.join(" | ").toStdString();
    EXPECT_EQ(offered[2].toStdString(), looked.toStdString());
    EXPECT_NE(offered[2], QString::fromUtf8(c.codes));
    EXPECT_EQ(offered[2].isRightToLeft(), folder == QString::fromUtf8("Hebräisch"));
    EXPECT_EQ(browsed.join(" ").toStdString(), letterOrder.join(" ").toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, OwnScriptDictCases,
    testing::Values(
        // Hebrew: the vowel code stands before its letter, a letter with dagesh is
        // another code than the letter (bet "b", bet with dagesh "B")
        DictCase{"Hebräisch", {"אָב", "בַּיִת", "גַּן", "דָּג", "הַר", "זָהָב", "טוֹב", "לֵב", "צֶדֶק"}, "טוֹב", "jAb"},
        // Greek: theta is "q", xi "c", zeta "z"; breathings and accents follow
        // their vowel as codes of their own
        DictCase{"Griechisch",
                 {"ἀγάπη", "ἀδελφός", "ἄνθρωπος", "ζωή", "θεός", "λογικός", "λόγος", "ξένος", "ψυχή"},
                 "λόγος",
                 "lo,goj"}));

}  // namespace
