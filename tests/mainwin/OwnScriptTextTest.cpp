// Hebrew and Greek text crossing between the learner's own files and the world
// outside: word lists saved as UTF-8 by other programs are imported into a new
// Hebrew and a new Greek file and stored as the same rows as the words typed
// through the keyboard map; a word copied out of a box is Unicode for other programs
// and the exact codes for a paste inside the program; a refused key does not stop
// the keys after it.
#include "OwnScriptFixture.h"

#include "files/frmTextSave.h"
#include "platform/richtext/BoxClipboard.h"
#include "support/WindowShot.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>

namespace {

class OwnScriptTextTest : public OwnScriptFixture {
protected:
    struct Word {
        const char* keys;     // typed through the keyboard map
        const char* unicode;  // as the list holds it
        const char* german;
    };
    // Each word typed into an entry of its own; the editor is closed after them.
    void TypeEntries(const std::vector<Word>& words) {
        for (const Word& w : words) {
            Keys(Focus(2), QString::fromUtf8(w.german));
            Keys(Focus(1), QString::fromUtf8(w.keys));
            Focus(2);
            NextEntry();
        }
        frmDBEdit::Default().mnuOK->trigger();
        QApplication::processEvents();
    }
    // The list of the words (word, tab, German, line end), saved in UTF-8.
    QString WriteList(const std::vector<Word>& words, const char* lineEnd) {
        QByteArray bytes;
        for (const Word& w : words) bytes += QByteArray(w.unicode) + '\t' + w.german + lineEnd;
        const QString path = prg->path() + QStringLiteral("/liste%1.txt").arg(++lists_);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // Vokabeldatei > Textdatei importieren with the window's own main part; the
    // message the import ends with.
    QString Import(const QString& path) {
        DialogSeam::Clear();
        Frame().mnuTxtLoad->trigger();
        QApplication::processEvents();
        frmTextSave& w = frmTextSave::Default();
        EXPECT_TRUE(w.isVisible());
        DialogSeam::QueueText(path);
        DialogSeam::QueueButton(vbOK);
        w.cmdOK_Click();  // the command bar's "Weiter", as the text window's tests press it
        QApplication::processEvents();
        return Messages().isEmpty() ? QString() : Messages().last();
    }
    // The key text and the first line (its tags included) of a stored half.
    static QString KeyAndLine(const QString& half) {
        const qsizetype a = half.indexOf("<lin>"), b = half.indexOf("</lin>");
        return half.left(half.indexOf("\r\n")) + " | " + (a < 0 || b < a ? QString() : half.mid(a, b - a));
    }
    void ImportedEqualTyped(const QString& lang, const char* font, bool backwards, const std::vector<Word>& words) {
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(NewFile(lang, lang, "Deutsch"));
        TypeEntries(words);
        for (const char* end : {"\n", "\r\n"}) {
            SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
            const QString message = Import(WriteList(words, end));
            EXPECT_EQ(message.toStdString(),
                      QStringLiteral("%1 Vokabeln wurden aus der Textdatei %2 in die Vokabeldatei importiert!")
                          .arg(words.size())
                          .arg(prg->path() + QStringLiteral("/liste%1.txt").arg(lists_))
                          .toStdString());
        }
        // The editor's table shows the imported words as it shows the typed ones.
        Frame().mnuEditVoc->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(frmDBEdit::Exists() && frmDBEdit::Default().isVisible());
        QAbstractItemModel* table = frmDBEdit::Default().dbgrdEdit0->model();
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(size_t(table->rowCount()), 3 * words.size());
        int columns = 0;  // the table's columns headed with the language
        for (int c = 0; c < table->columnCount(); ++c) {
            if (table->headerData(c, Qt::Horizontal).toString() != lang) continue;
            ++columns;
            for (size_t i = 0; i < words.size(); ++i) {
                const QString typed = table->data(table->index(int(i), c)).toString();
                EXPECT_FALSE(typed.isEmpty() || typed.startsWith("---"))
                    << "the table shows the typed " << words[i].unicode << " as \"" << typed.toStdString() << "\"";
                EXPECT_EQ(table->data(table->index(int(words.size() + i), c)).toString().toStdString(),
                          typed.toStdString())
                    << "the imported " << words[i].unicode;
            }
        }
        EXPECT_EQ(columns, 1) << "no column of the table is headed " << lang.toStdString();
        SaveShot(frmDBEdit::Default().window(), lang + "-editor");
        frmDBEdit::Default().mnuOK->trigger();
        QApplication::processEvents();
        const auto rows = StoredRows(lang, "Deutsch");
        const size_t n = words.size();
        ASSERT_EQ(rows.size(), 3 * n);
        for (size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(words[i].unicode);
            // The keys typed what the list holds.
            EXPECT_EQ(Decoded(QString::fromLatin1(font), backwards, LineCodes(rows[i][0])).toStdString(),
                      QString::fromUtf8(words[i].unicode).normalized(QString::NormalizationForm_C).toStdString());
            for (size_t copy : {n + i, 2 * n + i}) {
                EXPECT_EQ(KeyAndLine(rows[copy][0]).toStdString(), KeyAndLine(rows[i][0]).toStdString());
                EXPECT_EQ(KeyAndLine(rows[copy][1]).toStdString(), KeyAndLine(rows[i][1]).toStdString());
            }
        }
    }
    // A word from a word processor (RTF with Unicode escapes ending in a NUL, beside
    // the plain text) by Ctrl+V, the menu's paste and its paste without formatting
    // stores the codes of the word typed; the menu's copy gives it back as Unicode.
    void FromWordProcessor(const QString& lang, const char* keys, const char* unicode) {
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(NewFile(lang, lang, "Deutsch"));
        Keys(Focus(1), QString::fromLatin1(keys));
        Keys(Focus(2), "getippt");
        NextEntry();
        const QString word = QString::fromUtf8(unicode);
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Gamma Serif;}}\\pard\\plain \\f0 ";
        for (const QChar c : word) rtf += "\\u" + QByteArray::number(c.unicode()) + "\\'3f";
        rtf += "}";
        rtf += '\0';
        const auto offer = [&] {
            auto* m = new QMimeData;
            m->setText(word);
            m->setData("text/rtf", rtf);
            QApplication::clipboard()->setMimeData(m);
        };
        frmDBEdit& w = frmDBEdit::Default();
        offer();
        QTest::keyClick(Focus(1), Qt::Key_V, Qt::ControlModifier);
        Keys(Focus(2), "Strg V");
        NextEntry();
        for (const char* item : {"&Einfügen", "E&infügen ohne Formatierung"}) {
            offer();
            Focus(1);
            ClickMenuItem(w.menuBar, w.mnuEdit, QString::fromUtf8(item));
            Keys(Focus(2), "Menü");
            NextEntry();
        }
        QWidget* box = Focus(1);
        Keys(box, QString::fromLatin1(keys));
        PressKey(Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->clear();
        ClickMenuItem(w.menuBar, w.mnuEdit, QStringLiteral("&Kopieren"));
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->text().toStdString(), word.normalized(QString::NormalizationForm_C).toStdString());
        Keys(Focus(2), "kopiert");
        NextEntry();
        const auto rows = Rows(lang, "Deutsch");
        ASSERT_GE(rows.size(), 4u);
        EXPECT_FALSE(LineCodes(rows[0][0]).isEmpty());
        for (size_t i = 1; i < 4; ++i)
            EXPECT_EQ(LineCodes(rows[i][0]).toStdString(), LineCodes(rows[0][0]).toStdString())
                << rows[i][1].toStdString();
    }
    void CopyOutAndBack(const QString& lang, const char* keys, const char* unicode) {
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(NewFile(lang, lang, "Deutsch"));
        QWidget* box = Focus(1);
        Keys(box, QString::fromLatin1(keys));
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->text().toStdString(),
                  QString::fromUtf8(unicode).normalized(QString::NormalizationForm_C).toStdString());
        EXPECT_TRUE(copied->hasFormat(ProgramRtfMime()));
        // Word processors get the letters as Unicode in RTF too, never the glyph codes.
        EXPECT_EQ(RtfUnicode(QString::fromLatin1(copied->data("text/rtf"))).toStdString(),
                  QString::fromUtf8(unicode).normalized(QString::NormalizationForm_C).toStdString());
        Keys(Focus(2), "kopiert");
        NextEntry();
        QTest::keyClick(Focus(1), Qt::Key_V, Qt::ControlModifier);
        Keys(Focus(2), "eingefügt");
        NextEntry();
        const auto rows = Rows(lang, "Deutsch");
        ASSERT_GE(rows.size(), 2u);
        EXPECT_FALSE(LineCodes(rows[0][0]).isEmpty());
        EXPECT_EQ(LineCodes(rows[1][0]).toStdString(), LineCodes(rows[0][0]).toStdString());
    }
    int lists_ = 0;
};

// Points, dagesh, shin dot, final forms and the vowels under final kaf.
TEST_F(OwnScriptTextTest, AHebrewListInUtf8IsStoredAsTheWordsTypedByTheKeyboardMap) {
    ImportedEqualTyped(QString::fromUtf8("Hebräisch"), "Bwhebb", true,
                       {{"n,p,v", "נֶפֶשׁ", "Seele"},
                        {"a/l{hiy~", "אֱלֹהִים", "Gott"},
                        {"m,l,%", "מֶלֶךְ", "König"},
                        {"D'b'r", "דָּבָר", "Wort"},
                        {"x'k.m'h", "חָכְמָה", "Weisheit"},
                        {"y\"d>^", "יָדְךָ", "deine Hand"},
                        {"B.reaviyt", "בְּרֵאשִׁית", "im Anfang"}});
}

// Breathings, accents, the iota subscript, a capital and final sigma.
TEST_F(OwnScriptTextTest, AGreekListInUtf8IsStoredAsTheWordsTypedByTheKeyboardMap) {
    ImportedEqualTyped("Griechisch", "Bwgrkl", false,
                       {{"w[ra", "ὥρα", "Stunde"},
                        {"pneu/ma", "πνεῦμα", "Geist"},
                        {"a;nqrwpoj", "ἄνθρωπος", "Mensch"},
                        {"avrch/|", "ἀρχῇ", "Anfang"},
                        {"lo,goj", "λόγος", "Wort"},
                        {"VIhsou/j", "Ἰησοῦς", "Jesus"},
                        {"wv|dh,", "ᾠδή", "Gesang"},
                        {"ou-toj", "οὗτος", "dieser"}});
}

// A character the Hebrew font cannot hold (a cantillation mark) and a Greek word
// in the Hebrew column are left out and named with their lines, never stored raw.
TEST_F(OwnScriptTextTest, WhatTheFontCannotHoldIsNamedByTheImport) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    frmDBEdit::Default().mnuOK->trigger();
    QApplication::processEvents();
    const QString message =
        Import(WriteList({{"", "בְּ\u0591רֵאשִׁית", "im Anfang"}, {"", "אָב", "Vater"}, {"", "λόγος", "Wort"}}, "\n"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("3 Vokabeln wurden"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8("„\u2068◌\u0591\u2069“")) && message.contains(QString::fromUtf8("„λ“")) &&
                message.contains("U+0591") && message.contains("(Zeilen 1, 3)"))
        << message.toStdString();
    const auto rows = StoredRows(QString::fromUtf8("Hebräisch"), "Deutsch");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Decoded("Bwhebb", true, LineCodes(rows[0][0])).toStdString(), "בְּרֵאשִׁית");
    for (const auto& row : rows)
        for (const QChar c : row[0]) EXPECT_LT(c.unicode(), 256) << row[0].toStdString();
}

// Ctrl+C in a Hebrew and a Greek line: other programs read the Unicode words, and
// Ctrl+V of that copy into the next entry's line stores the very codes copied.
TEST_F(OwnScriptTextTest, ACopiedHebrewWordIsUnicodeOutsideAndTheSameCodesInside) {
    CopyOutAndBack(QString::fromUtf8("Hebräisch"), "a/l{hiy~", "אֱלֹהִים");
}

TEST_F(OwnScriptTextTest, ACopiedGreekWordIsUnicodeOutsideAndTheSameCodesInside) {
    CopyOutAndBack("Griechisch", "evn avrch/|", "ἐν ἀρχῇ");
}

TEST_F(OwnScriptTextTest, AHebrewWordFromAWordProcessorIsStoredAsTyped) {
    FromWordProcessor(QString::fromUtf8("Hebräisch"), "a/l{hiy~", "אֱלֹהִים");
}

TEST_F(OwnScriptTextTest, AGreekWordFromAWordProcessorIsStoredAsTyped) {
    FromWordProcessor("Griechisch", "evn avrch/|", "ἐν ἀρχῇ");
}

// A character the Latin font cannot hold is named in a notice that takes the
// keyboard as a modal box does, without waiting: Return closes it, the line has the
// focus again and the keys typed then arrive.
TEST_F(OwnScriptTextTest, ReturnClosesTheNoticeOfARefusedKeyAndTheLineTypesOn) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile("Latein", "Latein", "Deutsch"));
    QWidget* focus = Focus(1);
    // Real windows now.
    DialogSeam::SetTestMode(false);
    Keys(focus, QString::fromUtf8("nomen cō"));
    QApplication::processEvents();
    QList<QPointer<QMessageBox>> notices;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<QMessageBox*>(w); m && m->isVisible()) notices << m;
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0]->text().contains(QString::fromUtf8("„\u25CC\u0304“"))) << notices[0]->text().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), notices[0].data());
    PressKey(Qt::Key_Return);
    DialogSeam::SetTestMode(true);
    EXPECT_TRUE(!notices[0] || !notices[0]->isVisible()) << "the notice stayed open";
    ASSERT_EQ(QApplication::focusWidget(), focus)
        << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "no window");
    Keys(focus, "nsul");
    Keys(Focus(2), "Name");
    NextEntry();
    const auto rows = Rows("Latein", "Deutsch");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(LineCodes(rows[0][0]).toStdString(), "nomen consul");
}

}  // namespace
