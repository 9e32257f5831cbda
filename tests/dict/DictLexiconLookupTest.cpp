// Words of a pasted Greek, Hebrew or Latin text are looked up by double click in the
// text source of the dictionary window, in the lexicons the build ships: the Greek and
// Hebrew lexicons hold their lemmas in the glyph fonts, whose keys keep the bare
// letters of the code page, while the pasted word carries its accents, breathings
// or vowel points. Changing the language folder empties the suggestion list.
#include "dict/DictLexiconFixture.h"
#include "support/InkSpan.h"
#include "support/UserInput.h"
#include "dict/DictCatalogue.h"
#include "dict/DictOptions.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/frmDict.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "platform/Dialogs.h"
#include "platform/fonts/FontResolver.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/RichTextBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class DictLexiconLookup : public DictLexiconFixture {
protected:
    void SetUp() override {
        DictLexiconFixture::SetUp();
        CopyBuilt({"Griechisch/Lexikon Griechisch-Englisch.vt2", "Griechisch/Grundwortschatz.vt2",
                   "Hebräisch/Lexikon Hebräisch-Englisch.vt2", "Latein/Lexikon Latein-Deutsch.vt2"});
        // a file open for the take-over, so the suggestion list shows
        OpenLearnersFile(QStringLiteral("Latein"), QStringLiteral("Latein"), QStringLiteral("Deutsch"));
    }
    static frmDict& Open() { return ShowDict(); }
    // Chooses the folder in the folder list: a click opens the list, the arrow keys
    // move to the folder's line and Return chooses it.
    static void ChooseFolder(frmDict& w, const QString& folder) {
        const int at = w.cboFolder->findText(folder);
        ASSERT_GE(at, 0) << folder.toStdString();
        ClickInto(w.cboFolder);
        QAbstractItemView* list = w.cboFolder->view();
        ASSERT_TRUE(list->isVisible());
        for (int guard = 0; guard < 20 && list->currentIndex().row() != at; ++guard)
            PressKey(list->currentIndex().row() < at ? Qt::Key_Down : Qt::Key_Up);
        PressKey(Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(w.CurLangFolder, folder);
    }
    // Pastes text into the text source through its button.
    static void PasteText(frmDict& w, const QString& text) {
        if (!w.chkTextSource->isChecked()) {
            ClickTab(w.tabDict, 2);
            QTest::mouseClick(w.chkTextSource, Qt::LeftButton, {}, QPoint(6, 11));
        }
        ASSERT_TRUE(w.rtfText[3]->isVisible());
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
        QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
    }
    // Double-clicks the word of the text source that begins at the first place of
    // word in what the box shows.
    static void DoubleClickWord(RichTextBox* box, const QString& word) {
        const qsizetype at = box->toPlainText().indexOf(word);
        ASSERT_GE(at, 0) << word.toStdString();
        QTextCursor c = box->textCursor();
        c.setPosition(int(at) + 1);
        const QPoint p = box->cursorRect(c).center();
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    // The English or German half of the entry shown.
    static QString ShownMeaning(const frmDict& w) { return w.rtfText[2]->toPlainText(); }
};

TEST_F(DictLexiconLookup, DoubleClickedWordsOfAPastedTextAreFoundAndColoured) {
    struct Case {
        const char* folder;
        const char* text;     // pasted as plain text
        const char* clicked;  // the word as the text source shows it (the acute kept)
        const char* meaning;  // in the half shown beside the lemma
    } cases[] = {
        // tonos as the pasted text has it; the lexicon's key has bare letters
        {"Griechisch", "Ἐν ἀρχῇ ἦν ὁ λόγος, καὶ ὁ λόγος ἦν πρὸς τὸν θεόν.", "λόγος", "something said"},
        // a word with a grave accent (the code page has none: the letters stay) and
        // one with breathing and acute
        {"Griechisch", "καὶ θεὸς ἦν ὁ ἄνθρωπος.", "θεος", "deity"},
        {"Griechisch", "καὶ θεὸς ἦν ὁ ἄνθρωπος.", "άνθρωπος", "man-faced"},
        // a capital at the start of a sentence
        {"Griechisch", "Ἀγάπη μακροθυμεῖ.", "Αγάπη", "love"},
        // Hebrew with vowel points; the lexicon holds the consonants
        {"Hebräisch", "בְּרֵאשִׁית בָּרָא אֱלֹהִים", "אֱלֹהִים", "gods"},
        // Latin as control: no code page of its own
        {"Latein", "Cicero amicus noster est.", "amicus", "Freund"},
    };
    frmDict& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        ChooseFolder(w, QString::fromUtf8(c.folder));
        PasteText(w, QString::fromUtf8(c.text));
        RichTextBox* box = w.rtfText[3];
        DoubleClickWord(box, QString::fromUtf8(c.clicked));
        ASSERT_GE(w.lstResult->currentRow(), 0) << w.lblMsg->text().toStdString();
        EXPECT_TRUE(w.Results()[size_t(w.lstResult->currentRow())].Exact);
        EXPECT_TRUE(ShownMeaning(w).contains(QString::fromUtf8(c.meaning))) << ShownMeaning(w).toStdString();
        // the word stays selected and turns green, as a Latin word does
        EXPECT_EQ(box->SelText(), w.LookupWord);
        EXPECT_EQ(box->SelColor().value_or(-1), w.FoundColor);
        // the plain search field shows the letters, not their codes
        EXPECT_EQ(w.cboSearch->currentText(), QString::fromUtf8(c.clicked));
    }
}

// Opened from the file of a language folder, the window has the caret in the field
// of the folder's language where that language has a field of its own, else in the
// plain field; the keys typed then go there.
TEST_F(DictLexiconLookup, TheCaretStandsInTheFieldOfTheOpenFilesLanguage) {
    const struct {
        const char* folder;
        bool ownField;
        const char* typed;  // keys of a Western keyboard
        const char* shown;  // the field's codes, right to left in a Hebrew one
    } cases[] = {{"Hebräisch", true, "mlk", "klm"},
                 {"Griechisch", true, "logoj", "logoj"},
                 {"Latein", false, "amicus", "amicus"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = QString::fromUtf8(c.folder);
        OpenLearnersFile(folder, folder, QStringLiteral("Deutsch"));
        frmDict& w = Open();
        ASSERT_EQ(w.CurLangFolder, folder);
        ASSERT_EQ(w.rtfSearch->isVisible(), c.ownField);
        EXPECT_EQ(QApplication::focusWidget(), c.ownField ? static_cast<QWidget*>(w.rtfSearch) : w.cboSearch);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        if (c.ownField) {
            EXPECT_EQ(w.rtfSearch->Text().trimmed(), QString::fromLatin1(c.shown));
            EXPECT_EQ(w.cboSearch->currentText(), QString());
        } else {
            EXPECT_EQ(w.cboSearch->currentText(), QString::fromLatin1(c.shown));
        }
    }
}

// With a two-sided entry shown, a further word of the text source is still searched
// in both halves. A Greek word is a term of the folder's language by its letters
// alone. A Latin word is not told from a German one by its letters: with the field
// in the folder's font turned on in the Latin folder, taken as a term of the plain
// field it would be looked for in the German half only, and the Latin lemma missed.
TEST_F(DictLexiconLookup, SecondWordIsFoundWhileAnEntryIsShown) {
    struct Case {
        const char* folder;
        const char* text;
        const char* first;    // its entry is shown with both halves
        const char* noLemma;  // nothing exact: the word keeps its colour
        const char* second;   // a lemma, found exact in the half of the folder's language
    } cases[] = {
        // the grave of the pasted text is no accent of the code page: the letters stay
        {"Griechisch", "ὁ λόγος ἦν πρὸς τὸν θεόν", "λόγος", "θεόν", "προς"},
        {"Latein", "Cicero amicus noster est.", "amicus", "Cicero", "noster"},
    };
    frmDict& w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ChooseFolder(w, QString::fromUtf8(c.folder));
        // the field in the folder's font in use, as the Greek folder starts and as
        // the learner turns it on for Latin
        if (!w.chkRtfSearch->isChecked()) {
            ClickTab(w.tabDict, 2);
            ClickCheck(w.chkRtfSearch, true);
        }
        ASSERT_TRUE(w.rtfSearch->isVisible());
        PasteText(w, QString::fromUtf8(c.text));
        RichTextBox* box = w.rtfText[3];
        // a new text comes in plain, not in the colour of the word found last
        box->setSelStart(0);
        box->setSelLength(int32_t(box->Text().size()));
        EXPECT_EQ(box->SelColor().value_or(-1), 0);
        DoubleClickWord(box, QString::fromUtf8(c.first));
        ASSERT_GE(w.lstResult->currentRow(), 0) << w.lblMsg->text().toStdString();
        ASSERT_TRUE(w.rtfText[2]->isVisible());
        DoubleClickWord(box, QString::fromUtf8(c.noLemma));
        EXPECT_NE(box->SelColor().value_or(-1), w.FoundColor);
        DoubleClickWord(box, QString::fromUtf8(c.second));
        ASSERT_GE(w.lstResult->currentRow(), 0) << w.lblMsg->text().toStdString();
        const frmDict::DictResultRec& hit = w.Results()[size_t(w.lstResult->currentRow())];
        EXPECT_TRUE(hit.Exact);
        EXPECT_EQ(hit.Part, 1);
        EXPECT_EQ(box->SelColor().value_or(-1), w.FoundColor);
    }
}

// "Alle übernehmen" looks each word of a pasted Greek text up by its own code page, as
// a double click does: the lemmas turn green, a form that is no lemma does not.
TEST_F(DictLexiconLookup, TakeAllFindsTheLemmasOfAPastedGreekText) {
    frmDict& w = Open();
    ChooseFolder(w, QStringLiteral("Griechisch"));
    PasteText(w, QString::fromUtf8("ὁ λόγος ἦν πρὸς τὸν θεόν"));
    DialogSeam::SetTestMode(true);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbYes);
    DialogSeam::QueueButton(vbOK);
    ASSERT_TRUE(w.TakeOver->cmdEnterToVocAll->isVisible());
    QTest::mouseClick(w.TakeOver->cmdEnterToVocAll, Qt::LeftButton);
    ASSERT_FALSE(w.TakeAllRunning);
    RichTextBox* box = w.rtfText[3];
    const struct {
        const char* word;
        bool found;
    } cases[] = {{"λόγος", true}, {"προς", true}, {"θεόν", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const qsizetype at = box->toPlainText().indexOf(QString::fromUtf8(c.word));
        ASSERT_GE(at, 0);
        box->setSelStart(int32_t(at));
        box->setSelLength(int32_t(QString::fromUtf8(c.word).size()));
        EXPECT_EQ(box->SelColor().value_or(-1) == w.FoundColor, c.found);
    }
}

// A German word after a Greek or Hebrew one in a pasted text begins with letters
// every code page has ("K", "S"): taking all words over looks it up as the German
// word it is, so the search field shows it as such, not with the Greek or Hebrew
// letter of the code its umlaut has there.
TEST_F(DictLexiconLookup, TakeAllLooksUpAGermanWordAfterAGreekOrHebrewOneAsGerman) {
    const struct {
        const char* folder;
        const char* text;
        const char* last;
    } cases[] = {
        {"Griechisch", "λόγος Sünde", "Sünde"},
        {"Hebräisch", "מלך Haus König", "König"},
    };
    frmDict& w = Open();
    DialogSeam::SetTestMode(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ChooseFolder(w, QString::fromUtf8(c.folder));
        PasteText(w, QString::fromUtf8(c.text));
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbYes);
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(w.TakeOver->cmdEnterToVocAll, Qt::LeftButton);
        ASSERT_FALSE(w.TakeAllRunning);
        EXPECT_EQ(w.cboSearch->currentText(), QString::fromUtf8(c.last));
    }
}

// Greek typed into the field in the folder's font ends in a final sigma, by key or
// by the palette, or as σ typed last, which the search writes ς as the answer box of
// a query does, and finds its lemma; Greek letters typed into the plain field are
// searched in the Greek half, not in the English one.
TEST_F(DictLexiconLookup, GreekWithAFinalSigmaIsFoundFromEitherField) {
    ProgramDataScope greekLetters([](ProgramData& d) {
        d.Tables.Langs.Rows[2].SpecialChars =
            QString::fromLatin1("\xF3\xF2");  // σ and ς as codes of the Greek code page
    });
    frmDict& w = Open();
    ChooseFolder(w, QStringLiteral("Griechisch"));
    ASSERT_TRUE(w.rtfSearch->isVisible());
    const auto shownLemma = [&] {
        const int row = w.lstResult->currentRow();
        return row >= 0 && w.Results()[size_t(row)].Exact && w.Results()[size_t(row)].Part == 1 &&
               ShownMeaning(w).contains("something said");
    };
    struct Case {
        const char* what;
        bool folderField;
        const char* typed;
        bool paletteSigma;   // Ctrl+F2 gives the final sigma
        bool sigmaOnSearch;  // the word ends in σ until it is searched
    } cases[] = {
        {"key in the Greek field", true, "λόγος", false, false},
        {"palette in the Greek field", true, "λόγο", true, false},
        {"Latin keys in the Greek field, σ at the end", true, "logos", false, true},
        {"Greek letters in the plain field", false, "λόγος", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClickInto(c.folderField ? w.rtfSearch->viewport() : static_cast<QWidget*>(w.cboSearch->lineEdit()));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QString::fromUtf8(c.typed));
        if (c.paletteSigma) PressKey(Qt::Key_F2, Qt::ControlModifier);
        if (c.folderField && !c.sigmaOnSearch) {
            EXPECT_TRUE(w.rtfSearch->Text().endsWith(u'j')) << w.rtfSearch->Text().toStdString();
        }
        PressKey(Qt::Key_Return);
        if (c.folderField) {
            EXPECT_TRUE(w.rtfSearch->Text().endsWith(u'j')) << w.rtfSearch->Text().toStdString();
        }
        EXPECT_TRUE(shownLemma()) << w.lblMsg->text().toStdString() << " " << ShownMeaning(w).left(60).toStdString();
    }
}

TEST_F(DictLexiconLookup, AnotherFolderEmptiesTheSuggestionList) {
    frmDict& w = Open();
    ChooseFolder(w, QStringLiteral("Latein"));
    ClickInto(w.cboSearch->lineEdit());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys("amicus");
    PressKey(Qt::Key_Return);
    ASSERT_GE(w.lstResult->currentRow(), 0);
    QListWidget* list = w.TakeOver->lstChoice;
    ASSERT_TRUE(list->isVisible());
    ASSERT_GT(list->count(), 0);

    ChooseFolder(w, QStringLiteral("Griechisch"));
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(w.rtfText[1]->toPlainText().isEmpty());
    // nothing of the former entry can be taken over any more
    const int32_t before = CurrentVocFile().Count;
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(w.TakeOver->cmdEnterToVoc, Qt::LeftButton);
    EXPECT_EQ(CurrentVocFile().Count, before);
    // nothing is written, and the learner is told why
    const QStringList shown = TakeShown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("nichts übernommen")) << shown[0].toStdString();

    // a look-up in the new folder fills it with the suggestions of its entry
    PasteText(w, QString::fromUtf8("ὁ λόγος"));
    DoubleClickWord(w.rtfText[3], QString::fromUtf8("λόγος"));
    ASSERT_GE(w.lstResult->currentRow(), 0);
    EXPECT_GT(list->count(), 0);
}

// A German meaning of a Greek file is shown as German in the result list and among
// the suggestions; the Greek lines of the file, written in its glyph font, are
// shown in Greek letters, as the file's keys hold them, whatever the learner's own
// file is (here a Latin one).
TEST_F(DictLexiconLookup, GermanAndGreekLinesOfAGreekFileKeepTheirScripts) {
    frmDict& w = Open();
    ChooseFolder(w, QStringLiteral("Griechisch"));
    ClickTab(w.tabDict, 1);
    const QList<QListWidgetItem*> basic = w.lstDict->findItems(QStringLiteral("Grundwortschatz"), Qt::MatchEndsWith);
    ASSERT_EQ(basic.size(), 1);
    if (!basic[0]->isSelected())
        QTest::mouseClick(w.lstDict->viewport(), Qt::LeftButton, {}, w.lstDict->visualItemRect(basic[0]).center());
    ASSERT_TRUE(basic[0]->isSelected());
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys(QString::fromUtf8("Sünde"));
    ASSERT_EQ(w.cboSearch->currentText(), QString::fromUtf8("Sünde"));
    PressKey(Qt::Key_Return);
    ASSERT_GE(w.lstResult->currentRow(), 0) << w.lblMsg->text().toStdString();
    EXPECT_TRUE(w.lstResult->currentItem()->text().startsWith(QString::fromUtf8("Sünde")))
        << w.lstResult->currentItem()->text().toStdString();
    QListWidget* list = w.TakeOver->lstChoice;
    ASSERT_GT(list->count(), 0);
    const QString glyphFamily = ResolveFace(QStringLiteral("Bwgrkl"), 0).family;
    bool german = false, greek = false;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->text() == QString::fromUtf8("Sünde")) {
            german = true;
            EXPECT_NE(item->font().family(), glyphFamily);
        }
        if (item->text().startsWith(QString::fromUtf8("αμαρτ"))) {
            greek = true;
            EXPECT_NE(item->font().family(), glyphFamily);
        }
    }
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    EXPECT_TRUE(german) << lines.join(" | ").toStdString();
    EXPECT_TRUE(greek) << lines.join(" | ").toStdString();
}

// The suggestion lines of a Greek or Hebrew lemma are drawn, not shown as empty
// boxes: every character of a line has a glyph in the line's font.
TEST_F(DictLexiconLookup, SuggestionLinesOfGlyphFontLemmasAreReadable) {
    const struct {
        const char* folder;
        const char* text;
        const char* word;
        const char* letters;  // the bare letters as a code-page line shows them
        const char* codes;    // the lemma in the codes of the glyph font
    } cases[] = {
        {"Griechisch", "ὁ λόγος", "λόγος", "λογος", "lo,goj"},
        {"Hebräisch", "בְּרֵאשִׁית בָּרָא אֱלֹהִים", "אֱלֹהִים", "אלהים", "alhy~"},
    };
    frmDict& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        ChooseFolder(w, QString::fromUtf8(c.folder));
        PasteText(w, QString::fromUtf8(c.text));
        DoubleClickWord(w.rtfText[3], QString::fromUtf8(c.word));
        ASSERT_GE(w.lstResult->currentRow(), 0) << w.lblMsg->text().toStdString();
        QListWidget* list = w.TakeOver->lstChoice;
        ASSERT_GT(list->count(), 0);
        bool lemma = false;
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const QFontMetrics m(item->font());
            for (const QChar ch : item->text())
                EXPECT_TRUE(ch.isSpace() || m.inFont(ch))
                    << item->text().toStdString() << " in " << item->font().family().toStdString();
            const bool glyphFont = item->font().family() == ResolveFace(QStringLiteral("Bwgrkl"), 0).family ||
                                   item->font().family() == ResolveFace(QStringLiteral("Bwhebb"), 0).family;
            // The glyph font has a glyph, blank or not, for every code: a line in it
            // must hold the font's codes of the lemma, not its code-page letters.
            if ((glyphFont && item->text().contains(QString::fromUtf8(c.codes))) ||
                (!glyphFont && item->text().contains(QString::fromUtf8(c.letters))))
                lemma = true;
        }
        EXPECT_TRUE(lemma);
    }
}

// A Hebrew lemma of two words (יהוה שלום) reads as Hebrew does: the first word at
// the right, the comma after it drawn in a Latin font, the line at the box's right edge.
TEST_F(DictLexiconLookup, ATwoWordHebrewLemmaReadsFromTheRight) {
    frmDict& w = Open();
    ChooseFolder(w, QString::fromUtf8("Hebräisch"));
    PasteText(w, QString::fromUtf8("יהוה שלום"));
    DoubleClickWord(w.rtfText[3], QString::fromUtf8("שלום"));
    ASSERT_GE(w.lstResult->currentRow(), 0) << w.lblMsg->text().toStdString();
    FontSpec hebrew;
    hebrew.Name = QStringLiteral("Bwhebb");
    hebrew.Backwards = true;
    const QString first = CodesForUnicode(hebrew, QString::fromUtf8("יהוה"), CodeOrder::Drawn).codes;
    const QString second = CodesForUnicode(hebrew, QString::fromUtf8("שׁלום"), CodeOrder::Drawn).codes;
    RichTextBox* box = w.rtfText[1];
    const QString line = box->Text().section(QStringLiteral("\r\n"), 0, 0);
    // Drawn left to right: the word read second, the comma, the word read first.
    EXPECT_EQ(line.toStdString(), (second + " ," + first).toStdString());
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    ASSERT_GE(comma, 0);
    box->setSelStart(int32_t(comma));
    box->setSelLength(1);
    EXPECT_FALSE(IsLegacyGlyphFont(box->SelFontName().value_or(QString())))
        << box->SelFontName().value_or(QString()).toStdString();
    box->setSelStart(0);
    const auto [left, right] = InkSpan(box);
    EXPECT_GT(left, box->viewport()->width() / 2) << left << "-" << right;
}

}  // namespace
