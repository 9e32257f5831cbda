// The take-over from every kind of dictionary the build ships, as a learner does
// it: a word typed into the focused search field, the hit's preselected lines taken
// over into the learner's own file, the written row read back. Each language goes
// into its own column whichever half of the dictionary the hit came from, and a
// second take-over of the same lines finds the row already there.
#include "core/settings/Session.h"
#include "dict/DictCatalogue.h"
#include "dict/DictLexiconFixture.h"
#include "support/UserInput.h"
#include "dict/DictOptions.h"
#include "dict/DictTakeOverPanel.h"
#include "dict/frmDict.h"

#include "core/files/StartPaths.h"
#include "core/hooks/MainGlobals.h"
#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "media/MedFolders.h"
#include "platform/FsPath.h"
#include "platform/media/MMControl.h"
#include "support/TempProgramFolder.h"
#include "render/styles/Styles.h"
#include "platform/db/DbRecordset.h"
#include "platform/PictureBox.h"
#include "platform/richtext/RichTextBox.h"
#include "support/WindowShot.h"
#include "BuildPaths.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// On the "Wörterbücher" page, ctrl-clicks the dictionaries so that only the one
// whose name holds `name` stays selected.
void PickOnlyDictionary(frmDict& w, const char* name) {
    ClickTab(w.tabDict, 1);
    for (int i = 0; i < w.lstDict->count(); ++i) {
        QListWidgetItem* item = w.lstDict->item(i);
        if (item->isSelected() != item->text().contains(QLatin1String(name)))
            QTest::mouseClick(w.lstDict->viewport(), Qt::LeftButton, Qt::ControlModifier,
                              w.lstDict->visualItemRect(item).center());
    }
}

class TakeOverHalves : public DictLexiconFixture {
protected:
    void SetUp() override {
        DictLexiconFixture::SetUp();
        CopyBuilt({"Griechisch/Lexikon Griechisch-Englisch.vt2", "Hebräisch/Lexikon Hebräisch-Englisch.vt2",
                   "Latein/Lexikon Latein-Deutsch.vt2", "Hebräisch/Grundwortschatz.vt2"});
        UseBuiltCatalogue();
        // The take-over options as the learner left them.
        CurrentSession().Opts.SetBool(Opt_DictMeanSent0, true);  // keywords suggested at once
        CurrentSession().Opts.SetInt(Opt_DictGroup0, 0);         // from the first group, as shipped
        CurrentSession().Opts.SetInt(Opt_DictTotal0, 1);         // at most one keyword
        CurrentSession().Opts.SetBool(Opt_DictNoTwins, true);    // no entry written twice
    }

    static frmDict& Open() { return ShowDict(); }

    // The texts of the written rows, by column.
    static std::vector<std::pair<QString, QString>> Rows(const QString& col1, const QString& col2) {
        std::vector<std::pair<QString, QString>> rows;
        DbRecordset rs =
            CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT [%1], [%2] FROM Voc ORDER BY Nr").arg(col1, col2));
        for (; !rs.Eof(); rs.MoveNext()) rows.emplace_back(rs.Value(0).asText(), rs.Value(1).asText());
        rs.Close();
        return rows;
    }
};

TEST_F(TakeOverHalves, EachLanguageGoesIntoItsOwnColumnFromEitherHalf) {
    struct Case {
        const char* what;
        const char* folder;   // the learner's language folder, "" dictionaries only
        const char* cols[2];  // the columns of the learner's file
        bool folderField;     // typed into the field in the folder's font
        const char* term;
        int kind;            // of the hit taken over: 0 SGML, 1 LFG, 2 vocabulary file
        const char* source;  // the file of the hit (its name begins so)
        int part;            // of a vocabulary-file hit
        const char* in[2];   // a text each column's stored entry holds
    } cases[] = {
        {"SGML English-German",
         "",
         {"Englisch", "Deutsch"},
         false,
         "house",
         0,
         "trans-en-de",
         0,
         {"house", "Geschlecht"}},
        {"SGML German-English",
         "",
         {"Englisch", "Deutsch"},
         false,
         "Haus",
         0,
         "trans-de-en",
         0,
         {"establishment", "Haus"}},
        {"LFG Latin-German", "Latein", {"Latein", "Deutsch"}, false, "amo", 1, "freedict", 0, {"amo", "mögen"}},
        {"LFG into a German-Latin file",
         "Latein",
         {"Deutsch", "Latein"},
         false,
         "amo",
         1,
         "freedict",
         0,
         {"mögen", "amo"}},
        {"Latin lexicon, Latin half",
         "Latein",
         {"Latein", "Deutsch"},
         false,
         "arbor",
         2,
         "Lexikon",
         1,
         {"<lin>arbor</lin>", "<lin>Baum</lin>"}},
        {"Latin lexicon, German half",
         "Latein",
         {"Latein", "Deutsch"},
         false,
         "Baum",
         2,
         "Lexikon",
         2,
         {"<lin>arbor</lin>", "<lin>Baum</lin>"}},
        {"Greek lexicon, Greek half",
         "Griechisch",
         {"Griechisch", "Englisch"},
         true,
         "λόγος",
         2,
         "Lexikon",
         1,
         {"lo,goj", "something said"}},
        {"Greek lexicon, English half",
         "Griechisch",
         {"Griechisch", "Englisch"},
         false,
         "steal",
         2,
         "Lexikon",
         2,
         {"kle,ptw", "steal"}},
        {"Hebrew lexicon, Hebrew half",
         "Hebräisch",
         {"Hebräisch", "Englisch"},
         false,
         "בית",
         2,
         "Lexikon",
         1,
         {"<sty h>aylw!", "oakgrove"}},  // the first of the 50 lemmas keyed בית
        {"Hebrew lexicon, English half",
         "Hebräisch",
         {"Hebräisch", "Englisch"},
         false,
         "house",
         2,
         "Lexikon",
         2,
         {"Byt", "house"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString cols[2] = {QString::fromUtf8(c.cols[0]), QString::fromUtf8(c.cols[1])};
        OpenLearnersFile(QString::fromUtf8(c.folder), cols[0], cols[1]);
        frmDict& w = Open();
        ASSERT_EQ(w.CurLangFolder, QString::fromUtf8(c.folder));
        // in a Greek or Hebrew folder the learner writes the search field in the
        // folder's glyph font, as the files do
        const QString glyphFont = w.CurLangFolder == "Griechisch"  ? "Bwgrkl"
                                  : w.CurLangFolder == "Hebräisch" ? "Bwhebb"
                                                                   : "";
        if (!glyphFont.isEmpty()) {
            ClickTab(w.tabDict, 2);
            ClickCheck(w.chkRtfSearch, true);
            ClickInto(w.cboFontName->lineEdit());
            PressKey(Qt::Key_A, Qt::ControlModifier);
            TypeKeys(glyphFont);
            PressKey(Qt::Key_Delete);
            ASSERT_EQ(w.cboFontName->currentText(), glyphFont);
        }
        QWidget* field = c.folderField ? w.rtfSearch->viewport() : w.cboSearch->lineEdit();
        ASSERT_TRUE(field->isVisible());
        ClickInto(field);
        TypeKeys(QString::fromUtf8(c.term));
        PressKey(Qt::Key_Return);
        // the exact hit of the kind (and part) asked for, chosen by a click
        int row = -1;
        for (size_t i = 0; i < w.Results().size(); ++i) {
            const frmDict::DictResultRec& r = w.Results()[i];
            const QString file = c.kind == 2 ? r.Display : r.FileName;
            if (row < 0 && r.Exact && r.Kind == c.kind && file.startsWith(QString::fromUtf8(c.source)) &&
                (c.kind != 2 || r.Part == c.part))
                row = int(i);
        }
        ASSERT_GE(row, 0) << w.lblMsg->text().toStdString() << " " << w.Results().size();
        QTest::mouseClick(w.lstResult->viewport(), Qt::LeftButton, {},
                          w.lstResult->visualItemRect(w.lstResult->item(row)).center());
        ASSERT_EQ(w.lstResult->currentRow(), row);
        DictTakeOverPanel& p = *w.TakeOver;
        ASSERT_TRUE(p.lstChoice->isVisible());
        // the lines offered are Unicode text: a Greek or Hebrew entry shows its
        // letters, never the glyph font's codes (which spell the word in Latin
        // letters and are what the file stores)
        if (!glyphFont.isEmpty()) {
            const QString codes = QString::fromUtf8(c.in[0]).remove(QRegularExpression("<[^>]*>"));
            for (int i = 0; i < p.lstChoice->count(); ++i) {
                const QListWidgetItem* item = p.lstChoice->item(i);
                EXPECT_FALSE(item->text().contains(codes)) << item->text().toStdString();
            }
            const QString first = p.lstChoice->item(0)->text();
            EXPECT_TRUE(first.contains(
                QRegularExpression(QStringLiteral("[\\x{0370}-\\x{03FF}\\x{1F00}-\\x{1FFF}\\x{05D0}-\\x{05EA}]"))))
                << first.toStdString();
        }
        QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
        EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();
        auto rows = Rows(cols[0], cols[1]);
        ASSERT_EQ(rows.size(), 1u);
        for (int k = 0; k < 2; ++k) {
            const QString stored = k == 0 ? rows[0].first : rows[0].second;
            EXPECT_TRUE(stored.contains(QString::fromUtf8(c.in[k])))
                << cols[k].toStdString() << ": " << stored.toStdString();
            EXPECT_FALSE(stored.contains(QString::fromUtf8(c.in[1 - k])))
                << cols[k].toStdString() << ": " << stored.toStdString();
        }
        EXPECT_EQ(CurrentVocFile().Count, 1);
        // the caption beside the button names the entry written, whole and in sight
        const QLabel* caption = p.lblChoice;
        EXPECT_TRUE(caption->text().contains("Nr. 1")) << caption->text().toStdString();
        const QRect need = caption->fontMetrics().boundingRect(
            QRect(0, 0, caption->width(), 1000), Qt::TextShowMnemonic | (caption->wordWrap() ? Qt::TextWordWrap : 0),
            caption->text());
        EXPECT_LE(need.width(), caption->width()) << caption->text().toStdString();
        EXPECT_LE(need.height(), caption->height()) << caption->text().toStdString();
        EXPECT_FALSE(caption->geometry().intersects(p.cmdEnterToVoc->geometry()));
        EXPECT_FALSE(caption->geometry().intersects(p.lstChoice->geometry()));
        // the same lines again: the row is there, nothing is written, the learner is told
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
        EXPECT_EQ(Rows(cols[0], cols[1]).size(), 1u);
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("bereits vorhanden"))
            << DialogSeam::Shown()[0].text.toStdString();
        DialogSeam::Clear();
    }
}

// A Hebrew word put into the field in the folder's font letter by letter from
// the character bar stands there as typed keys put it: right to left, so that it
// is searched in reading order and found.
TEST_F(TakeOverHalves, HebrewFromTheKeysOrTheCharacterBarIsSearchedInReadingOrder) {
    const QString hebrew = QString::fromUtf8("Hebräisch");
    // the bar holds the letters of the word, in the codes of its code page
    ProgramDataScope hebrewLetters([](ProgramData& d) {
        d.Tables.Langs.Rows[1].SpecialChars =
            QString(QChar(0xF9)) + QChar(0xEC) + QChar(0xE5) + QChar(0xED);  // ש ל ו ם
    });
    {
        // the folder's own font, as the window offers it
        const char* font = "Bwhebb";
        for (const bool bar : {false, true}) {
            SCOPED_TRACE(bar ? "from the bar" : "typed");
            OpenLearnersFile(hebrew, hebrew, "Englisch");
            frmDict& w = Open();
            ClickTab(w.tabDict, 2);
            ClickCheck(w.chkRtfSearch, true);
            ClickInto(w.cboFontName->lineEdit());
            PressKey(Qt::Key_A, Qt::ControlModifier);
            TypeKeys(font);
            PressKey(Qt::Key_Delete);
            ASSERT_TRUE(w.picSpecialChar->isVisible());
            ClickInto(w.rtfSearch->viewport());
            ASSERT_EQ(QApplication::focusWidget(), w.rtfSearch);
            if (bar) {
                for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4})
                    PressKey(key, Qt::ControlModifier);
            } else {
                TypeKeys(QString::fromUtf8("שלום"));
            }
            PressKey(Qt::Key_Return);
            ASSERT_FALSE(w.Results().empty()) << w.lblMsg->text().toStdString();
            EXPECT_TRUE(w.Results()[0].Exact) << w.lblMsg->text().toStdString();
            EXPECT_TRUE(w.lstResult->item(0)->text().contains(QString::fromUtf8("שלום")))
                << w.lstResult->item(0)->text().toStdString();
        }
        // a word the lexicon lacks is named in its letters
        ClickInto(frmDict::Default().rtfSearch->viewport());
        PressKey(Qt::Key_A, Qt::ControlModifier);
        TypeKeys(QString::fromUtf8("קקק"));
        PressKey(Qt::Key_Return);
        EXPECT_EQ(frmDict::Default().lblMsg->text(), QString::fromUtf8("\"קקק\" wurde nicht gefunden."));
    }
}

// The suggestion lines of a vocabulary file used as a dictionary read as that
// file writes them, whatever the learner's own file is: the German "König" of
// the Hebrew basic vocabulary stays "König" beside a Hebrew file (whose keys fold
// "ö" to "oe"), and its Hebrew line shows Hebrew letters beside a Latin file
// (whose styles do not know the Hebrew glyph font).
TEST_F(TakeOverHalves, SuggestionLinesOfAVocabularyFileReadAsThatFileWritesThem) {
    const QString hebrew = QString::fromUtf8("Hebräisch");
    struct Case {
        const char* what;
        const char* folder;  // of the learner's file
        const char* cols[2];
    } cases[] = {
        {"Hebrew file", "Hebräisch", {"Hebräisch", "Deutsch"}},
        {"Latin file, the window turned to the Hebrew folder", "Latein", {"Latein", "Deutsch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenLearnersFile(QString::fromUtf8(c.folder), QString::fromUtf8(c.cols[0]), QString::fromUtf8(c.cols[1]));
        frmDict& w = Open();
        // Alt+S ("&Sprachordner") reaches the folder box, the arrow keys turn it
        PressKey(Qt::Key_S, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), w.cboFolder);
        for (int i = 0; i < 5 && w.cboFolder->currentText() != hebrew; ++i) PressKey(Qt::Key_Up);
        for (int i = 0; i < 5 && w.cboFolder->currentText() != hebrew; ++i) PressKey(Qt::Key_Down);
        ASSERT_EQ(w.CurLangFolder, hebrew);
        PickOnlyDictionary(w, "Grundwortschatz");
        ClickInto(w.cboSearch->lineEdit());
        TypeKeys(QString::fromUtf8("König"));
        PressKey(Qt::Key_Return);
        ASSERT_FALSE(w.Results().empty()) << w.lblMsg->text().toStdString();
        ASSERT_TRUE(w.Results()[0].Exact);
        const QListWidget* list = w.TakeOver->lstChoice;
        ASSERT_TRUE(list->isVisible());
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        const std::string all = lines.join(" | ").toStdString();
        EXPECT_TRUE(lines.contains(QString::fromUtf8("König"))) << all;
        EXPECT_FALSE(lines.join(' ').contains("Koenig")) << all;
        EXPECT_TRUE(lines.value(0).contains(QString::fromUtf8("מלך"))) << all;
        // the phrase pair: each half in its own letters
        EXPECT_TRUE(lines.contains(QString::fromUtf8("מלך ישראל = der König Israels"))) << all;
    }
}

// A word of the shipped Greek sample file taken over with "Media-Dateien kopieren"
// ticked: its sound links, stored with "\\" as the file holds them, name files of
// the sample file's media folder, and each comes along into the learner's media
// folder, where the written entry's links find them with the same bytes.
TEST_F(TakeOverHalves, AShippedWordComesWithItsSoundFiles) {
    CopyBuilt({"Griechisch/Grundwortschatz.vt2"});
    // The recordings of entry 1 where the sample file's media setting puts them, each
    // a sound of its own (the window plays the word's sound when it shows the entry).
    const QStringList sounds = {"gr/gr-0001-01.wav", "gr/gr-0001-21.wav", "de/gr-0001-01.wav", "de/gr-0001-02.wav",
                                "de/gr-0001-21.wav"};
    const QStringList shipped = {"Gong1.wav", "Gong2.wav", "Gong3.wav", "Sound_Error.wav", "Sound_Exam.wav"};
    QByteArrayList planted;
    for (qsizetype i = 0; i < sounds.size(); ++i) {
        QFile f(ShippedDataDir() + "Data/Wav/" + shipped[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << shipped[i].toStdString();
        planted << f.readAll();
        prg_.write("Media/" + sounds[i], planted.back());
    }
    MediaSeam::SetSilentDevices(true);
    OpenLearnersFile("Griechisch", "Griechisch", "Deutsch");
    frmDict& w = Open();
    PickOnlyDictionary(w, "Grundwortschatz");
    DictTakeOverPanel& p = *w.TakeOver;
    ClickTab(w.tabDict, w.tabDict->indexOf(p.chkEnterMedRef->parentWidget()));
    ClickCheck(p.chkEnterMedRef, true);
    ClickCheck(p.chkEnterMedFile, true);
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("Wort");
    PressKey(Qt::Key_Return);
    ASSERT_FALSE(w.Results().empty()) << w.lblMsg->text().toStdString();
    ASSERT_TRUE(w.Results()[0].Exact);
    // Every line of the entry taken over.
    for (int i = 0; i < p.lstChoice->count(); ++i) {
        QListWidgetItem* item = p.lstChoice->item(i);
        if ((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() != Qt::Checked) {
            QTest::mouseClick(p.lstChoice->viewport(), Qt::LeftButton, {}, p.lstChoice->visualItemRect(item).center());
            PressKey(Qt::Key_Space);
        }
    }
    DialogSeam::Clear();
    QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << DialogSeam::Shown().value(0).text.toStdString();
    const auto rows = Rows("Griechisch", "Deutsch");
    ASSERT_EQ(rows.size(), 1u);
    const QString own = ResolveFileMedFolder(CurrentVocFile(), CurrentSession().User.MediaPath,
                                             CurrentVocFile().Opts().Str(Opt_MedFolder0), true);
    static const QRegularExpression aud(QStringLiteral("<aud>([^<]*)</aud>"));
    QByteArrayList copied;
    for (const QString& half : {rows[0].first, rows[0].second})
        for (const QRegularExpressionMatch& m : aud.globalMatch(half)) {
            const QString path = MediaLinkPath(own, m.captured(1));
            ASSERT_FALSE(path.isEmpty()) << m.captured(1).toStdString();
            QFile f(ToFsPath(path));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            copied << f.readAll();
        }
    MediaSeam::SetSilentDevices(false);
    std::sort(copied.begin(), copied.end());
    std::sort(planted.begin(), planted.end());
    EXPECT_TRUE(copied == planted) << rows[0].first.toStdString() << rows[0].second.toStdString();
}

// With the text source shown beside the take-over list at 800x600 (and the
// smaller window the program opens there), the four buttons of the text source
// show their captions whole inside the entry column, and the entry, the take-over
// list and the text source each keep lines in sight.
TEST_F(TakeOverHalves, TextSourceButtonsAndTakeOverListFitTheWindow) {
    const QString hebrew = QString::fromUtf8("Hebräisch");
    for (const QSize size : {QSize(800, 600), QSize(780, 540)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        OpenLearnersFile(hebrew, hebrew, "Englisch");
        frmDict& w = Open();
        w.resize(size);
        ClickTab(w.tabDict, 2);
        ClickCheck(w.chkTextSource, true);
        ClickInto(w.cboSearch->lineEdit());
        TypeKeys("house");
        PressKey(Qt::Key_Return);
        const QListWidget* list = w.TakeOver->lstChoice;
        ASSERT_TRUE(list->isVisible());
        ASSERT_GE(list->count(), 3);
        const int row = list->visualItemRect(list->item(0)).height();
        EXPECT_GE(list->viewport()->height(), 2 * row) << list->geometry().height();
        int entryBoxes = 0;  // the entry's boxes shown (the second only for a two-sided entry)
        for (const RichTextBox* box : {w.rtfText[1], w.rtfText[2]})
            if (box->isVisible()) {
                ++entryBoxes;
                EXPECT_GE(box->viewport()->height(), 19) << box->objectName().toStdString();
            }
        EXPECT_GE(entryBoxes, 1) << "the entry found is shown in no box";
        const QRect column = w.rtfText[3]->geometry();
        std::vector<QRect> placed;
        for (const QPushButton* b : {w.cmdTextClear, w.cmdClipText, w.cmdClipRTF, w.TakeOver->cmdEnterToVocAll}) {
            SCOPED_TRACE(b->text().toStdString());
            ASSERT_TRUE(b->isVisible());
            const QString caption = QString(b->text()).remove('&');
            EXPECT_LE(b->fontMetrics().horizontalAdvance(caption) + 8, b->width());
            EXPECT_GE(b->x(), column.left());
            EXPECT_LE(b->geometry().right(), column.right());
            for (const QRect& other : placed) EXPECT_FALSE(other.intersects(b->geometry()));
            EXPECT_FALSE(b->geometry().intersects(list->geometry()));
            placed.push_back(b->geometry());
        }
        // the text source itself keeps two lines, above the window's button
        EXPECT_GE(w.rtfText[3]->viewport()->height(), 2 * std::max(19, w.rtfText[3]->fontMetrics().lineSpacing()));
        EXPECT_LE(column.bottom(), w.cmdOK->y());
    }
}

// The window is hidden when it closes and keeps what the learner set, but shown
// again from a file of another folder it turns to that file's folder.
TEST_F(TakeOverHalves, ShownAgainTheWindowTurnsToTheOpenFilesFolder) {
    OpenLearnersFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch");
    frmDict& w = Open();
    EXPECT_EQ(w.CurLangFolder, QString::fromUtf8("Hebräisch"));
    PressKey(Qt::Key_Escape);
    ASSERT_FALSE(w.isVisible());
    OpenLearnersFile("Griechisch", "Griechisch", "Deutsch");
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_EQ(w.CurLangFolder, "Griechisch");
    EXPECT_EQ(w.cboFolder->currentText(), "Griechisch");
}

// The learner's own file stands in the folder the window lists, so its rows are
// hits too. Showing one opens no second connection to the file: the take-over then
// still gets the file for writing, and how the file is open stays as it was.
TEST_F(TakeOverHalves, TheLearnersOwnFileAmongTheDictionariesStaysWritable) {
    const QString hebrew = QString::fromUtf8("Hebräisch");
    for (const bool fromEditor : {false, true}) {
        SCOPED_TRACE(fromEditor ? "file open for writing, as from the editor" : "file open read-only");
        // each time a file of its own
        OpenLearnersFile(hebrew, hebrew, fromEditor ? "Deutsch" : "Englisch");
        if (fromEditor) {
            CloseVocDB(false, CurrentVocFile());
            ASSERT_EQ(OpenVocDB(CurrentVocFile(), CurrentVocFile().File.Folder + CurrentVocFile().File.Name + ".vt2",
                                true, CurrentSelection()),
                      kOpenOk);
        }
        const int16_t mode = CurrentVocFile().Mode;
        // the lexicon's "house" goes into the file; in the window opened again the
        // file's own row is found as well
        for (const bool own : {false, true}) {
            frmDict& w = Open();
            ClickTab(w.tabDict, 1);
            // first the lexicon alone, then every file of the folder
            for (int i = 0; i < w.lstDict->count(); ++i) {
                QListWidgetItem* item = w.lstDict->item(i);
                const bool wanted = own || item->text().contains("Lexikon");
                if (item->isSelected() != wanted)
                    QTest::mouseClick(w.lstDict->viewport(), Qt::LeftButton, Qt::ControlModifier,
                                      w.lstDict->visualItemRect(item).center());
            }
            ASSERT_EQ(w.lstDict->selectedItems().size(), own ? w.lstDict->count() : 1);
            DictTakeOverPanel& p = *w.TakeOver;
            ClickInto(w.cboSearch->lineEdit());
            PressKey(Qt::Key_A, Qt::ControlModifier);
            TypeKeys("house");
            DialogSeam::Clear();
            PressKey(Qt::Key_Return);
            int row = -1;
            for (size_t i = 0; i < w.Results().size(); ++i) {
                const frmDict::DictResultRec& r = w.Results()[i];
                if (row < 0 && r.Exact && r.Kind == 2 && r.Display.startsWith("Lexikon") != own) row = int(i);
            }
            ASSERT_GE(row, 0) << own << " " << w.lblMsg->text().toStdString();
            QTest::mouseClick(w.lstResult->viewport(), Qt::LeftButton, {},
                              w.lstResult->visualItemRect(w.lstResult->item(row)).center());
            DialogSeam::Clear();
            if (own) DialogSeam::QueueButton(vbOK);
            QTest::mouseClick(p.cmdEnterToVoc, Qt::LeftButton);
            // the second time the row is there already, and the learner is told so
            const QString said = DialogSeam::Shown().isEmpty() ? QString() : DialogSeam::Shown()[0].text;
            EXPECT_FALSE(said.contains("Schreibzugriff")) << said.toStdString();
            EXPECT_EQ(said.contains("bereits vorhanden"), own) << said.toStdString();
            EXPECT_EQ(CurrentVocFile().Mode, mode);
            EXPECT_EQ(CurrentVocFile().Db.ReadOnly(), !fromEditor);
            EXPECT_EQ(Rows(hebrew, fromEditor ? "Deutsch" : "Englisch").size(), 1u);
        }
        DialogSeam::Clear();
    }
}

}  // namespace

namespace {

// At the size the program opens the window (780 x 540, on an 800 x 600 screen), with
// the abbreviations and the text source shown, a hit of the Latin sample file shows
// whole: its result line with the file's name, the entry's caption with its number,
// and every line of the take-over list, the example sentence below the word and its
// meaning too, which the learner reaches with the keys and ticks for the take-over.
TEST_F(TakeOverHalves, AHitShowsWholeAtTheSizeTheProgramOpens) {
    OpenLearnersFile("Latein", "Latein", "Deutsch");
    ASSERT_TRUE(QFile::copy(QStringLiteral(GLOSSA_BUILT_DIC_DIR) + "../../Vokabeln/Latein/Grundwortschatz.vt2",
                            prg_.file("Vokabeln/Latein/Grundwortschatz.vt2")));
    QFile(prg_.file("Vokabeln/Latein/Grundwortschatz.vt2")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    frmDict& w = Open();
    w.resize(780, 540);
    PickOnlyDictionary(w, "Grundwortschatz");
    // The file's word lines hold the forms too ("amicus, amici m"): found as approximations.
    ClickTab(w.tabDict, 2);
    ClickCheck(w.chkApprox, true);
    // The abbreviations and the text source share the column with the list.
    ClickCheck(w.chkAbbrev, true);
    ClickCheck(w.chkTextSource, true);
    ClickTab(w.tabDict, 0);
    ClickInto(w.cboSearch->lineEdit());
    TypeKeys("amicus");
    PressKey(Qt::Key_Return);
    ASSERT_GE(w.lstResult->count(), 1) << w.lblMsg->text().toStdString();
    for (int i = 0; i < w.lstResult->count(); ++i) {
        const QString text = w.lstResult->item(i)->text();
        EXPECT_TRUE(text.contains("(Grundwortschatz")) << text.toStdString();
        for (const QString& line : text.split('\n'))
            EXPECT_LE(w.lstResult->fontMetrics().horizontalAdvance(line) + 8, w.lstResult->viewport()->width())
                << line.toStdString();
    }
    const QList<QListWidgetItem*> hits = w.lstResult->findItems("amicus, amici", Qt::MatchContains);
    ASSERT_FALSE(hits.isEmpty());
    QTest::mouseClick(w.lstResult->viewport(), Qt::LeftButton, {}, w.lstResult->visualItemRect(hits[0]).center());
    // The caption ends in the entry's number; wrapped where the column is short, never cut.
    const QString caption = w.lblEntry->text();
    EXPECT_TRUE(caption.contains(QRegularExpression("\\(Nr\\. \\d+\\):$"))) << caption.toStdString();
    const int needed =
        w.lblEntry->wordWrap() ? w.lblEntry->heightForWidth(w.lblEntry->width()) : w.lblEntry->sizeHint().height();
    EXPECT_LE(needed, w.lblEntry->height()) << caption.toStdString();
    if (!w.lblEntry->wordWrap()) {
        EXPECT_LE(w.lblEntry->sizeHint().width(), w.lblEntry->width());
    }

    QListWidget* list = w.TakeOver->lstChoice;
    ASSERT_TRUE(list->isVisible());
    int sentence = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().contains("amicus certus")) sentence = i;
    ASSERT_GE(sentence, 0);
    // The sentence is in sight at once, below the word and its meaning.
    EXPECT_LE(list->visualItemRect(list->item(sentence)).bottom(), list->viewport()->height())
        << list->viewport()->height();
    // The list stands inside the window, and the learner's keys reach the sentence
    // and tick it.
    const QRect inWindow(list->mapTo(&w, QPoint(0, 0)), list->size());
    EXPECT_TRUE(w.rect().contains(inWindow)) << inWindow.y() << "+" << inWindow.height() << " in " << w.height();
    // A click on the first line's text (a long line's middle lies beyond the list).
    ClickInto(list->viewport(),
              QPoint(list->viewport()->width() / 3, list->visualItemRect(list->item(0)).center().y()));
    ASSERT_EQ(QApplication::focusWidget(), list);
    while (list->currentRow() < sentence) PressKey(Qt::Key_Down);
    const bool ticked = list->item(sentence)->checkState() == Qt::Checked;
    PressKey(Qt::Key_Space);
    EXPECT_NE(list->item(sentence)->checkState() == Qt::Checked, ticked);
    const QRect shown = list->visualItemRect(list->item(sentence));
    EXPECT_GE(shown.top(), 0);
    EXPECT_LE(shown.bottom(), list->viewport()->height()) << shown.y() << " in " << list->viewport()->height();
    SaveShot(&w, QStringLiteral("dict-hit-780x540"));
}

}  // namespace
