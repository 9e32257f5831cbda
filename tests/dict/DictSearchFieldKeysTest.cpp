// The dictionary's search field in the folder's font as a learner types into it:
// Home and End go before the first letter typed and after the last, in a
// right-to-left folder as in a left-to-right one, so the letter typed next stands
// there in the term; Backspace and Delete take letters away in reading order.
#include "dict/DictLexiconFixture.h"
#include "support/ReadingEdgeKeys.h"
#include "support/UserInput.h"

#include "platform/richtext/RichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace {

class DictSearchFieldKeys : public DictLexiconFixture {
protected:
    // Opens the dictionary on a learner's file of the folder and, as the learner
    // does on the options page, has the search field written in the script's font,
    // as the files are.
    frmDict& ShowWithSearchFont(const QString& folder, const reading_edge::Script& s) {
        OpenLearnersFile(folder, folder, QStringLiteral("Deutsch"));
        frmDict& w = ShowDict();
        EXPECT_EQ(w.CurLangFolder, folder);
        ClickTab(w.tabDict, 2);
        ClickCheck(w.chkRtfSearch, true);
        ClickInto(w.cboFontName->lineEdit());
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QString::fromLatin1(s.font));
        PressKey(Qt::Key_Delete);
        EXPECT_EQ(w.cboFontName->currentText(), QString::fromLatin1(s.font));
        return w;
    }
};

TEST_F(DictSearchFieldKeys, TheLetterTypedAfterHomeOrEndStandsAtTheTermsStartOrEnd) {
    const char* const folders[] = {"Hebräisch", "Griechisch", "Latein"};
    const std::vector<reading_edge::Script> scripts = reading_edge::Scripts();
    for (size_t i = 0; i < scripts.size(); ++i) {
        const reading_edge::Script& s = scripts[i];
        const QString folder = QString::fromUtf8(folders[i]);
        frmDict& w = ShowWithSearchFont(folder, s);
        for (const reading_edge::Keys& k : reading_edge::KeyCases()) {
            SCOPED_TRACE(std::string(s.name) + ", " + k.name);
            // A click into the field selects its term: the first key starts a new one.
            ClickInto(w.rtfSearch->viewport());
            ASSERT_EQ(QApplication::focusWidget(), w.rtfSearch);
            PressKey(Qt::Key_A, Qt::ControlModifier);
            reading_edge::TypeAround(s, k);
            // The field holds a right-to-left term in drawn order; read it as it is read.
            QString term = w.rtfSearch->Text().trimmed();
            if (s.backwards) std::reverse(term.begin(), term.end());
            EXPECT_EQ(term, reading_edge::Expected(s, k.lands));
        }
    }
}

// Backspace takes away the letter read last and Delete, after Home, the letter read
// first: in a right-to-left field the one at the left and the one at the right.
TEST_F(DictSearchFieldKeys, BackspaceAndDeleteTakeTheLettersReadLastAndFirst) {
    const char* const folders[] = {"Hebräisch", "Griechisch", "Latein"};
    const std::vector<reading_edge::Script> scripts = reading_edge::Scripts();
    for (size_t i = 0; i < scripts.size(); ++i) {
        const reading_edge::Script& s = scripts[i];
        SCOPED_TRACE(s.name);
        const QString folder = QString::fromUtf8(folders[i]);
        frmDict& w = ShowWithSearchFont(folder, s);
        ClickInto(w.rtfSearch->viewport());
        ASSERT_EQ(QApplication::focusWidget(), w.rtfSearch);
        TypeKeys(s.wordKeys);
        PressKey(Qt::Key_Backspace);
        PressKey(Qt::Key_Home);
        PressKey(Qt::Key_Delete);
        QString term = w.rtfSearch->Text().trimmed();
        if (s.backwards) std::reverse(term.begin(), term.end());
        EXPECT_EQ(term, s.wordCodes.mid(1, s.wordCodes.size() - 2));
    }
}

}  // namespace
