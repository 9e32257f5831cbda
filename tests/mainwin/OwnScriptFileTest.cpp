// A learner makes a Hebrew and a Greek file of their own through the new-file
// window and types pointed Hebrew and polytonic Greek into the editor: keys of the
// German keyboard through the glyph fonts' keyboard maps, letters of a Hebrew or
// Greek keyboard, and text pasted from another program. The stored rows hold what
// was typed, in reading order, with every point and accent.
#include "MainWindowFixture.h"

#include "core/files/StartPaths.h"
#include "core/settings/OptKeys.h"
#include "core/window/ShortInfo.h"
#include "core/window/frmHint.h"
#include "editor/EditInputPage.h"
#include "editor/frmDBEdit.h"
#include "files/frmFileInfo.h"
#include "platform/Dialogs.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbRecordset.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/UnicodeCodes.h"
#include "platform/richtext/RichTextBox.h"
#include "render/SpecCharBar.h"
#include "render/styles/Styles.h"
#include "users/frmNewUser.h"
#include "vocdb/VocDb.h"
#include "support/InkSpan.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

class OwnScriptFileTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
        QObject::connect(&hintCloser_, &QTimer::timeout, [] {
            if (frmHint::Exists() && frmHint::Default().isVisible()) frmHint::Default().cmdOK->click();
        });
        hintCloser_.start(0);
    }
    void TearDown() override {
        hintCloser_.stop();
        if (frmDBEdit::Exists()) frmDBEdit::Default().hide();
        if (frmFileInfo::Exists()) frmFileInfo::Default().hide();
        CloseVocDB(true);
        DialogSeam::Clear();
        MainWindowTest::TearDown();
    }
    void SignIn() {
        Main(prg->path());
        SetOptBool(kOptHintOff, true);
        frmNewUser& create = frmNewUser::Default();
        ASSERT_TRUE(create.isVisible());
        QTest::keyClicks(create.txtName, "Lena Weber");
        QTest::keyClicks(create.txtShortcut, "lena");
        QTest::keyClick(create.txtShortcut, Qt::Key_Return);
        ASSERT_EQ(gUser.ShortName, "lena");
        SetOptBool(kOptHintOff, true);
    }
    // Keys as a keyboard sends them: ASCII by its key, anything else with its text.
    static void Keys(QWidget* w, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 128) QTest::keyClick(w, c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        Keys(box, text);
    }
    // Vokabeldatei > Neu with the two languages; the editor opens on the new file.
    void NewFile(const QString& folder, const QString& lang1, const QString& lang2) {
        Frame().mnuFileNew->trigger();
        QApplication::processEvents();
        frmFileInfo& fi = frmFileInfo::Default();
        ASSERT_TRUE(fi.isVisible());
        Type(fi.txtFolder, folder);
        Type(fi.txtName, "Eigene");
        Type(fi.txtLang[1], lang1);
        Type(fi.txtLang[2], lang2);
        QTest::keyClick(&fi, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_FALSE(fi.isVisible());
        ASSERT_TRUE(frmDBEdit::Exists() && frmDBEdit::Default().isVisible());
        path_ = gVocPath + folder + "/Eigene.vt2";
        // The title and the status line name the new file at once.
        EXPECT_TRUE(Frame().windowTitle().contains(folder + " / Eigene")) << Frame().windowTitle().toStdString();
        EXPECT_TRUE(Frame().lblStatus->text().contains("Eigene")) << Frame().lblStatus->text().toStdString();
    }
    static EditInputPage& Page() { return *static_cast<EditInputPage*>(frmDBEdit::Default().InputPage()); }
    // Clicks into line box 1 of a part and returns the focused widget.
    static QWidget* Focus(int part) {
        RichTextBox* box = Page().panels[size_t(part)].rtfVok[0];
        // The program's window is the active one, as on a desktop.
        if (QApplication::activeWindow() != box->window()) {
            box->window()->activateWindow();
            QApplication::setActiveWindow(box->window());
        }
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QApplication::processEvents();
        QWidget* f = QApplication::focusWidget();
        if (f != box) ADD_FAILURE() << "focus: " << (f ? f->metaObject()->className() : "none") << " "
                                   << (f ? f->objectName().toStdString() : "") << " active "
                                   << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
        return f;
    }
    static void Paste(QWidget* focus, const QString& text) {
        auto* mime = new QMimeData;
        mime->setText(text);
        mime->setHtml("<p>" + text + "</p>");
        QApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
    }
    // The next entry through the command button.
    static void NextEntry() {
        frmDBEdit::Default().cmdNext->click();
        QApplication::processEvents();
    }
    // The stored halves of every entry, after the editor closed.
    std::vector<std::array<QString, 2>> Rows(const QString& lang1, const QString& lang2) {
        frmDBEdit::Default().mnuOK->trigger();
        QApplication::processEvents();
        CloseVocDB(true);
        std::vector<std::array<QString, 2>> rows;
        DbDatabase db = DbOpenDatabase(path_, false, true);
        DbRecordset rs = db.OpenRecordset("SELECT * FROM Voc ORDER BY Nr");
        for (; !rs.Eof(); rs.MoveNext()) rows.push_back({rs.Value(lang1).asText(), rs.Value(lang2).asText()});
        rs.Close();
        db.Close();
        return rows;
    }
    // The first line of a half with its tags left out: the codes as stored.
    static QString LineCodes(const QString& half) {
        const qsizetype a = half.indexOf("<lin>"), b = half.indexOf("</lin>");
        if (a < 0 || b < a) return {};
        return half.mid(a + 5, b - a - 5).remove(QRegularExpression("<[^>]*>"));
    }
    static QString Decoded(const QString& font, bool backwards, const QString& codes) {
        FontSpec shown;
        shown.Name = font;
        shown.Backwards = backwards;
        return UnicodeForCodes(shown, codes, CodeOrder::Reading);
    }
    static QStringList Messages() {
        QStringList texts;
        for (const ShownDialog& d : DialogSeam::Shown()) texts << d.text;
        return texts;
    }
    QTimer hintCloser_;
    QString path_;
};

TEST_F(OwnScriptFileTest, PointedHebrewTypedMappedAsLettersAndPastedIsStoredInReadingOrder) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    // The file has the sample's Hebrew style as its main style, with its bar.
    const int32_t main = GetOptInt(Opt_MainSty0 + 1);
    ASSERT_GE(main, 1);
    EXPECT_EQ(gStyles[size_t(main)].FontName.toLower(), "bwhebb");
    EXPECT_TRUE(gStyles[size_t(main)].Backwards);
    EXPECT_TRUE(GetOptStr(Opt_SpecialChars1).contains(']'));  // hataf patah
    EXPECT_EQ(GetOptInt(Opt_CharSet0), 177);

    struct Way {
        const char* what;
        std::function<void(QWidget*)> enter;
        const char* expected;
    };
    const Way ways[] = {
        // alef, qamats (the vowel key goes behind its letter), bet
        {"keyboard map", [](QWidget* w) { Keys(w, "a'b"); }, "אָב"},
        {"Hebrew keys", [](QWidget* w) { Keys(w, QString::fromUtf8("אֱלֹהִים")); }, "אֱלֹהִים"},
        {"pasted", [](QWidget* w) { Paste(w, QString::fromUtf8("שָׁלוֹם")); }, "שָׁלוֹם"},
        // Dagesh and shin dot as keys of their own, after the letter (and its vowel).
        {"points apart", [](QWidget* w) { Keys(w, QString::fromUtf8("ש\u05B7\u05C1ב\u05BC\u05B8ת")); }, "שַׁבָּת"},
        {"mapped dagesh apart", [](QWidget* w) { Keys(w, QString::fromUtf8("b\u05BC'")); }, "בָּ"},
    };
    for (const Way& way : ways) {
        Keys(Focus(2), way.what);
        QWidget* focus = Focus(1);
        ASSERT_TRUE(qobject_cast<RichTextBox*>(focus)) << way.what;
        way.enter(focus);
        // Back to the German line: the Hebrew or Greek one is taken over as it is left.
        Focus(2);
        NextEntry();
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    const auto rows = Rows(QString::fromUtf8("Hebräisch"), "Deutsch");
    ASSERT_GE(rows.size(), std::size(ways));
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(ways[i].what);
        EXPECT_EQ(Decoded("Bwhebb", true, LineCodes(rows[i][0])).toStdString(),
                  QString::fromUtf8(ways[i].expected).normalized(QString::NormalizationForm_C).toStdString());
        EXPECT_EQ(LineCodes(rows[i][1]).toStdString(), ways[i].what);
    }
}

TEST_F(OwnScriptFileTest, AStylePickedFromTheListTypesRightToLeftFromTheFirstKey) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    // The German line types in the standard style; the Hebrew style is picked for it.
    QWidget* focus = Focus(2);
    QComboBox* styles = Page().cboStyle;
    int hebrew = -1;
    for (int i = 0; i < styles->count(); ++i)
        if (gStyles[size_t(i + 1)].FontName.toLower() == "bwhebb") hebrew = i;
    ASSERT_GE(hebrew, 0);
    styles->setCurrentIndex(hebrew);
    emit styles->activated(hebrew);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), focus);
    Keys(focus, "bm");
    Focus(1);
    NextEntry();
    const auto rows = Rows(QString::fromUtf8("Hebräisch"), "Deutsch");
    ASSERT_FALSE(rows.empty());
    // In reading order: bet, then mem.
    EXPECT_EQ(LineCodes(rows[0][1]).toStdString(), "bm");
    EXPECT_EQ(Decoded("Bwhebb", true, LineCodes(rows[0][1])).toStdString(), "במ");
}

// The character bar offers what the line at the caret can take: the Hebrew points
// in a Hebrew line, the German letters in a German one, and the points again when
// the Hebrew style is picked for the German line. A click puts the point in.
TEST_F(OwnScriptFileTest, TheCharacterBarOffersWhatTheLineAtTheCaretTakes) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    PictureBox* bar = Page().picSpecialChar;
    const QString hebrew = GetOptStr(Opt_SpecialChars1), german = GetOptStr(Opt_SpecialChars2);
    ASSERT_TRUE(hebrew.startsWith(';'));  // patah first
    ASSERT_FALSE(german.isEmpty());
    auto offersHebrew = [&] { return !GetTag(bar).isEmpty() && hebrew.startsWith(GetTag(bar)); };
    QWidget* focus = Focus(1);
    EXPECT_TRUE(offersHebrew()) << GetTag(bar).toStdString();
    Keys(focus, "b");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(int(bar->ToPixels(SpecCharCellX(*bar, 1))), bar->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), focus);
    Keys(focus, "d");
    focus = Focus(2);
    EXPECT_EQ(GetTag(bar), german);
    Keys(focus, "Rad");
    QComboBox* styles = Page().cboStyle;
    for (int i = 0; i < styles->count(); ++i)
        if (gStyles[size_t(i + 1)].FontName.toLower() == "bwhebb") {
            styles->setCurrentIndex(i);
            emit styles->activated(i);
        }
    QApplication::processEvents();
    EXPECT_TRUE(offersHebrew()) << GetTag(bar).toStdString();
    Focus(1);
    NextEntry();
    const auto rows = Rows(QString::fromUtf8("Hebräisch"), "Deutsch");
    ASSERT_FALSE(rows.empty());
    // The point stands with the letter before it, as its key would put it.
    EXPECT_EQ(Decoded("Bwhebb", true, LineCodes(rows[0][0])).toStdString(), "בַד");
    EXPECT_EQ(LineCodes(rows[0][1]).toStdString(), "Rad");
}

// At the editor's first opening of a new Hebrew file, and for every entry shown
// while the caret stays in a line box, the style list and the bar show what that
// line takes, before any click into it.
TEST_F(OwnScriptFileTest, TheStyleListAndBarFollowTheFocusedLineFromTheFirstOpening) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // The program's window is the active one, as on a desktop: the editor's first
    // box takes the focus as soon as it is given it.
    Frame().activateWindow();
    QApplication::setActiveWindow(&Frame());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    QApplication::processEvents();
    PictureBox* bar = Page().picSpecialChar;
    QComboBox* styles = Page().cboStyle;
    const QString hebrew = GetOptStr(Opt_SpecialChars1);
    const QString hebrewStyle = gStyles[size_t(GetOptInt(Opt_MainSty0 + 1))].StyleName;
    auto showsHebrew = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(styles->currentText(), hebrewStyle);
        EXPECT_TRUE(!GetTag(bar).isEmpty() && hebrew.startsWith(GetTag(bar))) << GetTag(bar).toStdString();
    };
    ASSERT_EQ(QApplication::focusWidget(), Page().panels[1].rtfVok[0]);
    showsHebrew("first opening");
    // The caret in the German line, then the entry ends with Alt+N and the next one
    // opens with the caret in its Hebrew line.
    QWidget* focus = Focus(1);
    Keys(focus, "ab");
    focus = Focus(2);
    EXPECT_EQ(styles->currentText(), gStyles[size_t(GetOptInt(Opt_MainSty0 + 2))].StyleName);
    Keys(focus, "Vater");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Page().panels[1].rtfVok[0]);
    showsHebrew("next entry");
}

// Hebrew lines stand at the right edge of the entry's boxes and of the table's
// column, German ones at the left.
TEST_F(OwnScriptFileTest, RightToLeftLinesAlignRightInTheBoxesAndTheTable) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile(QString::fromUtf8("Hebräisch"), QString::fromUtf8("Hebräisch"), "Deutsch"));
    Keys(Focus(1), "a'b");
    Keys(Focus(2), "Vater");
    QApplication::processEvents();
    RichTextBox* hebrew = Page().panels[1].rtfVok[0];
    RichTextBox* german = Page().panels[2].rtfVok[0];
    const auto [hl, hr] = InkSpan(hebrew);
    const auto [gl, gr] = InkSpan(german);
    ASSERT_GE(hr, 0);
    ASSERT_GE(gr, 0);
    EXPECT_GT(hl, hebrew->viewport()->width() / 2) << hl << "-" << hr;
    EXPECT_LT(gr, german->viewport()->width() / 2) << gl << "-" << gr;
    NextEntry();
    // The table view of the entries.
    frmDBEdit& w = frmDBEdit::Default();
    QAbstractItemModel* model = w.dbgrdEdit0->model();
    ASSERT_NE(model, nullptr);
    ASSERT_GE(model->rowCount(), 1);
    int checked = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString head = model->headerData(c, Qt::Horizontal).toString();
        const int align = model->data(model->index(0, c), Qt::TextAlignmentRole).toInt();
        if (head == QString::fromUtf8("Hebräisch")) {
            EXPECT_TRUE(align & Qt::AlignRight) << head.toStdString();
            ++checked;
        } else if (head == "Deutsch") {
            EXPECT_FALSE(align & Qt::AlignRight) << head.toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2);
}

TEST_F(OwnScriptFileTest, PolytonicGreekTypedMappedAsLettersAndPastedKeepsEveryAccent) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile("Griechisch", "Griechisch", "Deutsch"));
    const int32_t main = GetOptInt(Opt_MainSty0 + 1);
    ASSERT_GE(main, 1);
    EXPECT_EQ(gStyles[size_t(main)].FontName.toLower(), "bwgrkl");
    EXPECT_TRUE(GetOptStr(Opt_SpecialChars1).contains('j'));  // final sigma
    EXPECT_EQ(GetOptInt(Opt_CharSet0), 161);
    // The editor opens in the empty Greek line: the list shows the style it types in,
    // and the bar offers the Greek accents, not the German letters.
    QWidget* editor = Page().window();
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Page().panels[1].rtfVok[0]);
    EXPECT_EQ(Page().cboStyle->currentIndex() + 1, main);
    const QString bar = GetTag(Page().picSpecialChar);
    EXPECT_TRUE(!bar.isEmpty() && GetOptStr(Opt_SpecialChars1).startsWith(bar)) << bar.toStdString();
    struct Way {
        const char* what;
        std::function<void(QWidget*)> enter;
        const char* expected;
    };
    const Way ways[] = {
        // alpha with smooth breathing and acute, nu, theta, rho, omega, pi, omicron, final sigma
        {"keyboard map", [](QWidget* w) { Keys(w, "a;nqrwpoj"); }, "ἄνθρωπος"},
        {"Greek keys", [](QWidget* w) { Keys(w, QString::fromUtf8("ἡμέρᾳ")); }, "ἡμέρᾳ"},
        {"pasted", [](QWidget* w) { Paste(w, QString::fromUtf8("ἐν ἀρχῇ ἦν ὁ λόγος")); }, "ἐν ἀρχῇ ἦν ὁ λόγος"},
    };
    for (const Way& way : ways) {
        Keys(Focus(2), way.what);
        QWidget* focus = Focus(1);
        ASSERT_TRUE(qobject_cast<RichTextBox*>(focus)) << way.what;
        way.enter(focus);
        // Back to the German line: the Hebrew or Greek one is taken over as it is left.
        Focus(2);
        NextEntry();
    }
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join('\n').toStdString();
    const auto rows = Rows("Griechisch", "Deutsch");
    ASSERT_GE(rows.size(), std::size(ways));
    for (size_t i = 0; i < std::size(ways); ++i) {
        SCOPED_TRACE(ways[i].what);
        EXPECT_EQ(Decoded("Bwgrkl", false, LineCodes(rows[i][0])).toStdString(),
                  QString::fromUtf8(ways[i].expected).normalized(QString::NormalizationForm_C).toStdString());
    }
}

TEST_F(OwnScriptFileTest, ACharacterTheFontCannotHoldIsNamedAndTheRestKept) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(NewFile("Latein", "Latein", "Deutsch"));
    EXPECT_EQ(GetOptInt(Opt_CharSet0), 0);
    QWidget* focus = Focus(1);
    DialogSeam::QueueButton(vbOK);
    Keys(focus, QString::fromUtf8("cōnsul"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QString::fromUtf8("„ō“"))) << Messages()[0].toStdString();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    Paste(focus, QString::fromUtf8(" rēx"));
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QString::fromUtf8("„ē“"))) << Messages()[0].toStdString();
    Keys(Focus(2), "Konsul");
    NextEntry();
    const auto rows = Rows("Latein", "Deutsch");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(LineCodes(rows[0][0]).toStdString(), "cnsul rx");
}

}  // namespace
