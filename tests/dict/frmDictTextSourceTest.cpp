// The dictionary window's search row and text source driven by key and mouse
// events: palette characters by Ctrl(+Shift)+F-key and by click into the remembered
// caret of the search field, the look-up of a double-clicked word of the text source
// (found words turn green), the paste commands with their size cap and the dropping
// of colour codes, and the separator rule of the take-over of all words.
#include "core/hooks/MainState.h"
#include "core/settings/ProgramData.h"
#include "dict/DictIndexFixture.h"
#include "core/settings/Session.h"
#include "render/styles/Styles.h"
#include "support/UserInput.h"
#include "dict/DictCatalogue.h"
#include "dict/DictOptions.h"
#include "dict/frmDict.h"

#include "core/settings/ConfigTables.h"
#include "core/settings/UserRec.h"
#include "platform/PictureBox.h"
#include "platform/fonts/FontCodePages.h"
#include "platform/richtext/RichTextBox.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class DictTextSource : public DictIndexFixture {
protected:
    void SetUp() override {
        DictIndexFixture::SetUp();
        MakeDictFile(
            {{"amicus"},
             {"domus<med><aud>domus.wav</aud><pic>domus.jpg</pic></med>", "aedes<med><aud>aedes.wav</aud></med>"},
             {"villa"}},
            {}, QStringLiteral("Lexikon Latein-Deutsch.vt2"));
        CloseVocDB(true, CurrentVocFile());
        file_.File.LangFolder = "Latein";
        // an installation without dictionaries: an empty catalogue
        QDir().mkpath(Program().Paths.Cfg);
        WriteDictCatalogue(Program().Paths.Cfg + "DicNames.dat", {});
        langs_.emplace([](ProgramData& d) {
            LangInfoRec latin;
            latin.Names = "/latein/latin/";
            latin.SpecialChars = QString::fromUtf8("äöü");
            d.Tables.Langs.Rows.assign(1, LangInfoRec{});
            d.Tables.Langs.Rows.push_back(latin);
            d.Tables.Langs.Count = 1;
        });
    }
    void TearDown() override {
        if (frmDict::Exists()) delete &frmDict::Default();
        langs_.reset();
        DictIndexFixture::TearDown();
    }
    static frmDict& Open() {
        frmDict& w = frmDict::Default();
        w.show();
        QApplication::setActiveWindow(&w);
        return w;
    }
    // Double-clicks the first occurrence of word in the box.
    static void DoubleClickWord(RichTextBox* box, const QString& word) {
        const qsizetype at = box->toPlainText().indexOf(word);
        ASSERT_GE(at, 0);
        QTextCursor c = box->textCursor();
        c.setPosition(int(at) + 1);
        const QPoint p = box->cursorRect(c).center();
        // the test's double click ends with its press; the button then comes up
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }

    std::optional<ProgramDataScope> langs_;  // Latin alone
};

TEST_F(DictTextSource, PaletteKeysAndClicksReplaceTheRememberedSelection) {
    frmDict& w = Open();
    ASSERT_TRUE(w.picSpecialChar->isVisible());
    ASSERT_GT(w.SpecCharWidth, 0);
    QLineEdit* e = w.cboSearch->lineEdit();
    struct Case {
        Qt::KeyboardModifiers mods;
        Qt::Key key;
        const char* expected;  // "" : the key inserts nothing
    } cases[] = {
        {Qt::ControlModifier, Qt::Key_F1, "abäef"},  {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F2, "abÖef"},
        {Qt::ControlModifier, Qt::Key_F3, "abüef"},  {Qt::ControlModifier | Qt::AltModifier, Qt::Key_F3, ""},
        {Qt::AltModifier, Qt::Key_F1, ""},           {Qt::NoModifier, Qt::Key_F1, ""},
        {Qt::ControlModifier, Qt::Key_F12, "abüef"},  // beyond the palette: its last character
    };
    for (const Case& c : cases) {
        ClickInto(e);
        ASSERT_EQ(QApplication::focusWidget(), w.cboSearch);
        TypeAndSelect("abcdef", 2, 2);  // "cd"
        PressKey(c.key, c.mods);
        const QString want = *c.expected ? QString::fromUtf8(c.expected) : QStringLiteral("abcdef");
        EXPECT_EQ(e->text(), want) << c.expected;
        if (*c.expected) {
            EXPECT_EQ(e->cursorPosition(), 3);
            EXPECT_FALSE(e->hasSelectedText());
        }
    }
    // a click on the palette's second cell after the focus went elsewhere still
    // replaces the selection the search field had
    ClickInto(e);
    TypeAndSelect("abcdef", 2, 2);
    ClickInto(w.rtfText[1]->viewport());  // the entry box takes the focus
    ASSERT_NE(QApplication::focusWidget(), w.cboSearch);
    const int cellPx = int(w.SpecCharWidth * w.picSpecialChar->width() / w.picSpecialChar->ScaleWidth());
    QTest::mouseClick(w.picSpecialChar, Qt::LeftButton, {}, QPoint(cellPx + cellPx / 2, 5));
    EXPECT_EQ(e->text(), QString::fromUtf8("aböef"));
    EXPECT_EQ(e->cursorPosition(), 3);
}

TEST_F(DictTextSource, DoubleClickedWordOfTheTextSourceIsLookedUpAndColoured) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    QTest::mouseClick(w.chkTextSource, Qt::LeftButton, {}, QPoint(6, 11));
    ASSERT_TRUE(w.rtfText[3]->isVisible());
    EXPECT_TRUE(w.rtfText[3]->Text().startsWith("In dieses Textfeld"));
    QGuiApplication::clipboard()->setText("Cicero amicus domus nostra.");
    QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
    QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
    EXPECT_EQ(w.rtfText[3]->Text(), "Cicero amicus domus nostra.");
    EXPECT_EQ(w.TextSourceWords(), QStringList({"Cicero", "amicus", "domus", "nostra"}));

    DoubleClickWord(w.rtfText[3], "domus");
    EXPECT_EQ(w.LookupWord, "domus");
    EXPECT_EQ(w.cboSearch->currentText(), "domus");
    ASSERT_EQ(w.lstResult->count(), 1);
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("aedes"));
    EXPECT_EQ(w.rtfText[3]->SelText(), "domus");
    EXPECT_EQ(w.rtfText[3]->SelColor().value_or(-1), w.FoundColor);

    // a word the dictionary lacks stays in its colour
    DoubleClickWord(w.rtfText[3], "nostra");
    EXPECT_EQ(w.lstResult->count(), 0);
    EXPECT_EQ(w.rtfText[3]->SelText(), "nostra");
    EXPECT_NE(w.rtfText[3]->SelColor().value_or(-1), w.FoundColor);
    // a plain click looks nothing up
    ClickInto(w.cboSearch->lineEdit());
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys("x");
    QTest::mouseClick(w.rtfText[3]->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(w.cboSearch->currentText(), "x");
}

// Media references of a shown line become marks whose click ranges run to the next
// line; a sound mark shows its symbol when the option asks for it.
TEST_F(DictTextSource, MediaMarksOfAShownEntry) {
    for (const bool symbols : {false, true}) {
        frmDict& w = Open();
        ClickTab(w.tabDict, 2);
        ClickCheck(w.chkMedSymbol, symbols);
        ClickInto(w.cboSearch->lineEdit());
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys("domus");
        QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
        ASSERT_EQ(w.lstResult->count(), 1);
        const QString text = w.rtfText[1]->Text();
        EXPECT_EQ(text.contains(QChar(164)), symbols) << text.toStdString();
        const auto& items = w.MediaItems[1];
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0].Kind, 0);
        EXPECT_EQ(items[0].File, "domus.wav");
        EXPECT_EQ(items[1].Kind, 1);  // a picture is listed, sounds come first
        EXPECT_EQ(items[2].File, "aedes.wav");
        EXPECT_EQ(items[0].Start, 0);
        // both marks of the first line end where the second line begins
        EXPECT_EQ(items[0].End, items[1].End);
        EXPECT_GT(items[2].Start, items[0].Start);
        EXPECT_LE(items[0].End, items[2].Start + 2);
        EXPECT_EQ(items[2].End, int32_t(text.size()));
        EXPECT_EQ(text.indexOf("domus"), symbols ? 3 : 0);
        EXPECT_TRUE(w.MediaItems[2].empty());
        // the caret inside the first line finds the first mark, outside none
        w.rtfText[1]->setSelStart(1);
        EXPECT_EQ(w.MediaItemAtCaret(1), 1);
        w.rtfText[1]->setSelStart(int32_t(text.size()));
        EXPECT_EQ(w.MediaItemAtCaret(1), 0);
        delete &w;
    }
}

// A term typed into the search field in the folder's font is searched as the key
// of what was typed; the plain field is emptied and the history left alone.
TEST_F(DictTextSource, TermTypedInTheFolderFontIsSearched) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkRtfSearch, true);
    ASSERT_TRUE(w.rtfSearch->isVisible());
    EXPECT_EQ(w.lblSearch->text(), "S&uchbegriff Latein / Deutsch:");
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("x");
    ClickInto(w.rtfSearch->viewport());
    ASSERT_EQ(QApplication::focusWidget(), w.rtfSearch);
    TypeKeys("Domus");
    EXPECT_TRUE(w.SearchInRtf);
    EXPECT_EQ(w.cboSearch->currentText(), "");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(w.lstResult->count(), 1);
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("aedes"));
    EXPECT_EQ(w.cboSearch->count(), 0);
    // a palette character goes to the field clicked last
    ASSERT_EQ(QApplication::focusWidget(), w.rtfSearch);
    PressKey(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(w.rtfSearch->toPlainText().endsWith(QString::fromUtf8("ä")))
        << w.rtfSearch->toPlainText().toStdString();
}

// After a term typed in the folder's font the plain field listens again: the keys
// a user types there reach the combo box (its line edit's focus proxy), and the
// next search takes their term, as Ctrl+F1 there inserts a palette character.
TEST_F(DictTextSource, PlainFieldListensAgainAfterTheFolderFontField) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    QTest::mouseClick(w.chkRtfSearch, Qt::LeftButton, {}, QPoint(6, 11));
    ASSERT_TRUE(w.rtfSearch->isVisible());
    ClickInto(w.rtfSearch->viewport());
    ASSERT_EQ(QApplication::focusWidget(), w.rtfSearch);
    TypeKeys("villa");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(w.lstResult->count(), 1);
    EXPECT_TRUE(w.rtfText[1]->toPlainText().contains("villa"));

    // the German half of every entry holds "x"
    ClickInto(w.cboSearch->lineEdit());
    ASSERT_EQ(QApplication::focusWidget(), w.cboSearch);
    TypeKeys("x");
    PressKey(Qt::Key_Return);
    EXPECT_FALSE(w.SearchInRtf);
    EXPECT_EQ(w.cboSearch->currentText(), "x");
    EXPECT_EQ(w.lstResult->count(), 3) << w.lblMsg->text().toStdString();
    // the search leaves its term selected: End puts the caret behind it
    PressKey(Qt::Key_End);
    PressKey(Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(w.cboSearch->currentText(), QString::fromUtf8("xä"));
}

TEST_F(DictTextSource, PastedTextIsCappedAndLosesForeignColourCodes) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    QTest::mouseClick(w.chkTextSource, Qt::LeftButton, {}, QPoint(6, 11));
    QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
    // formatted text whose colour would carry a style number in its low bits
    auto* data = new QMimeData;
    data->setData("text/rtf", QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red3\\green0\\blue0;}"
                                         "\\f0\\cf1\\b domus\\b0  villa}"));
    QGuiApplication::clipboard()->setMimeData(data);
    QTest::mouseClick(w.cmdClipRTF, Qt::LeftButton);
    EXPECT_EQ(w.rtfText[3]->Text(), "domus villa");
    w.rtfText[3]->setSelStart(0);
    w.rtfText[3]->setSelLength(5);
    EXPECT_EQ(w.rtfText[3]->SelColor().value_or(-1), 0);
    EXPECT_EQ(w.rtfText[3]->SelBold().value_or(false), true);  // the format itself is kept

    // more than 2 MB: refused with a message, the box unchanged
    QGuiApplication::clipboard()->setText(QString(3 * 1024 * 1024, QLatin1Char('a')));
    QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
    EXPECT_EQ(w.rtfText[3]->Text(), "domus villa");
    EXPECT_FALSE(w.lblMsg->text().isEmpty());
}

TEST_F(DictTextSource, SeparatorsOfTheTakeOverOfAllWords) {
    frmDict& w = Open();
    struct Case {
        QChar c;
        bool sep;
    } cases[] = {
        {QLatin1Char('-'), false}, {QLatin1Char('a'), false}, {QLatin1Char('7'), false}, {QLatin1Char('.'), true},
        {QLatin1Char(','), true},  {QLatin1Char('?'), true},  {QChar(0xB7), true},       {QLatin1Char(' '), true},
        {QChar(0xE4), false},      {QChar(0x2013), true},  // code 150 while the search field in the folder's font is
                                                           // off
    };
    for (const Case& c : cases) EXPECT_EQ(w.CharIsSep(c.c), c.sep) << int(c.c.unicode());
    // on for a language of another character set, code 150 belongs to words
    ProgramDataScope greekCharset([](ProgramData& d) { d.Tables.Langs.Rows[1].Charset = 161; });
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkRtfSearch, true);
    EXPECT_FALSE(w.CharIsSep(QChar(0x2013)));
    EXPECT_TRUE(w.CharIsSep(QLatin1Char('.')));
}

// Greek and Hebrew pasted as plain text keep their letters: each stretch goes into
// the text source as codes of its own code page, so a Greek word of the text is
// looked up in a Greek vocabulary file and turns green when found.
TEST_F(DictTextSource, PastedGreekAndHebrewKeepTheirLetters) {
    const auto codes = [](const char* utf8, int page) { return UnicodeToCodePageText(QString::fromUtf8(utf8), page); };
    // a Greek file whose first column holds Greek code-page text
    folder_ = prg_.file("Vokabeln/Griechisch/");
    NewDatabase(CurrentVocFile().Opts(), CurrentMainState(), ProgramStyles(), folder_,
                QStringLiteral("Lexikon Griechisch-Deutsch.vt2"), QStringLiteral("Griechisch"),
                QStringLiteral("Griechisch"), QStringLiteral("Deutsch"));
    ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + "Lexikon Griechisch-Deutsch.vt2", true, CurrentSelection()),
              kOpenOk);
    CurrentVocFile().Opts().SetInt(Opt_CharSet0, 161);
    CurrentVocFile().Opts().SetInt(Opt_CharSet0 + 1, 161);
    {
        const QString greek = "<ent><wrd><lin>" + codes("λόγος", 1253) + "</lin></wrd></ent>";
        const QString german = QStringLiteral("<ent><wrd><lin>Wort</lin></wrd></ent>");
        int16_t cs = 161, restart = 0, cs2 = 0;
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        DbRecordset rs = CurrentVocFile().Db.OpenTable(kVocTable);
        rs.AddNew();
        rs.SetValue(cols[0], DbValue(MakeKeyText(greek, 0, cs, restart) + "\r\n" + greek));
        rs.SetValue(cols[1], DbValue(MakeKeyText(german, 0, cs2, restart) + "\r\n" + german));
        rs.Update();
        rs.Close();
    }
    CurrentVocFile().Opts().SetLong(Opt_ChangeDate, 39000);
    CurrentVocFile().Opts().SetLong(Opt_ChangeTime, 3600);
    SaveProp(CurrentVocFile());
    CloseVocDB(true, CurrentVocFile());
    file_.File.LangFolder = "Griechisch";
    LangInfoRec greek;
    greek.Names = "/griechisch/";
    greek.Charset = 161;
    ProgramDataScope withGreek([&](ProgramData& d) {
        d.Tables.Langs.Rows.push_back(greek);
        d.Tables.Langs.Count = 2;
    });

    frmDict& w = Open();
    // the Greek file is chosen for the search on the tab of the dictionaries
    ClickTab(w.tabDict, 1);
    ASSERT_EQ(w.lstDict->count(), 1);
    if (!w.lstDict->item(0)->isSelected())
        QTest::mouseClick(w.lstDict->viewport(), Qt::LeftButton, {},
                          w.lstDict->visualItemRect(w.lstDict->item(0)).center());
    ASSERT_TRUE(w.lstDict->item(0)->isSelected());
    ClickTab(w.tabDict, 2);
    QTest::mouseClick(w.chkTextSource, Qt::LeftButton, {}, QPoint(6, 11));
    QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("Haus λόγος ἀρχή,\r\nאָב Жук."));
    QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
    RichTextBox* box = w.rtfText[3];
    // the box shows the letters (the polytonic breathing has no code and is left out)
    EXPECT_EQ(box->toPlainText(), QString::fromUtf8("Haus λόγος αρχή,\nאָב Жук."));
    const QString greekWord = codes("λόγος", 1253);
    EXPECT_EQ(w.TextSourceWords(),
              QStringList({"Haus", greekWord, codes("αρχή", 1253), codes("אָב", 1255), codes("Жук", 1251)}));
    struct Case {
        const char* word;
        int charset;
    } cases[] = {{"Haus", 0}, {"λόγος", 161}, {"αρχή", 161}, {"אָב", 177}, {"Жук", 204}};
    const QString text = box->Text();
    for (const Case& c : cases) {
        const QString word = codes(c.word, CodePageOfCharset(c.charset) ? CodePageOfCharset(c.charset) : 1252);
        const qsizetype at = text.indexOf(word);
        ASSERT_GE(at, 0) << c.word;
        box->setSelStart(int32_t(at));
        box->setSelLength(int32_t(word.size()));
        EXPECT_EQ(box->SelCharset().value_or(-1), c.charset) << c.word;
    }

    // a double click on the Greek word finds it and colours it
    DoubleClickWord(box, QString::fromUtf8("λόγος"));
    EXPECT_EQ(w.LookupWord, greekWord);
    ASSERT_GE(w.lstResult->currentRow(), 0);
    EXPECT_EQ(box->SelText(), greekWord);
    EXPECT_EQ(box->SelColor().value_or(-1), w.FoundColor);
}

// The field with the last key is the one searched: a German word pasted into the
// plain field after a search in the folder's font is searched as typed there, and
// Tab goes from the field in the folder's font to the plain field, which takes the
// keys typed next. Every stop of Tab round the window is a control in sight.
TEST_F(DictTextSource, TheFieldWithTheLastKeyIsSearchedAndTabGoesToTheNextField) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkRtfSearch, true);
    ClickInto(w.rtfSearch->viewport());
    TypeKeys("villa");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(w.lstResult->count(), 1);
    ASSERT_EQ(w.Results()[0].Part, 1);

    // pasted, not typed: the plain field's term is searched all the same
    QGuiApplication::clipboard()->setText("x");
    ClickInto(w.cboSearch->lineEdit());
    PressKey(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w.cboSearch->currentText(), "x");
    PressKey(Qt::Key_Return);
    ASSERT_EQ(w.lstResult->count(), 3) << w.lblMsg->text().toStdString();
    EXPECT_EQ(w.Results()[0].Part, 2);

    ClickInto(w.rtfSearch->viewport());
    PressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.cboSearch);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeKeys("x");
    EXPECT_EQ(w.cboSearch->currentText(), "x");

    // round the window: each stop is in sight, and Tab comes back to the plain field
    QStringList stops;
    for (int i = 0; i < 40 && (i == 0 || QApplication::focusWidget() != w.cboSearch); ++i) {
        PressKey(Qt::Key_Tab);
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        stops << f->objectName();
        EXPECT_TRUE(f->isVisible()) << f->objectName().toStdString();
        EXPECT_NE(f, w.picSpecialChar);
    }
    EXPECT_EQ(QApplication::focusWidget(), w.cboSearch) << stops.join(' ').toStdString();
    EXPECT_TRUE(stops.contains("cmdSearch")) << stops.join(' ').toStdString();
    EXPECT_TRUE(stops.contains("cmdOK")) << stops.join(' ').toStdString();
}

// A word looked up by double click counts as a look-up of the dictionary.
TEST_F(DictTextSource, ADoubleClickLookUpIsCounted) {
    frmDict& w = Open();
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkTextSource, true);
    const int32_t before = CurrentSession().User.DictLookups;
    QGuiApplication::clipboard()->setText("villa amicus");
    QTest::mouseClick(w.cmdTextClear, Qt::LeftButton);
    QTest::mouseClick(w.cmdClipText, Qt::LeftButton);
    DoubleClickWord(w.rtfText[3], "amicus");
    ASSERT_FALSE(w.Results().empty());
    EXPECT_EQ(CurrentSession().User.DictLookups, before + 1);
    // a search by the field is a search, not a look-up
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("villa");
    PressKey(Qt::Key_Return);
    EXPECT_EQ(CurrentSession().User.DictLookups, before + 1);
}

}  // namespace
