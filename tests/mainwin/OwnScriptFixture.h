#pragma once
// A learner signed in with a file of their own made through the new-file window:
// keys, pastes and the stored rows, for the tests of Hebrew and Greek files.
#include "MainWindowFixture.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptKeys.h"
#include "core/settings/Session.h"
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

#include <functional>
#include "support/UserInput.h"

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

class OwnScriptFixture : public MainWindowTest {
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
        CloseVocDB(true, CurrentVocFile());
        DialogSeam::Clear();
        MainWindowTest::TearDown();
    }
    void SignIn() {
        Main(prg->path());
        CurrentSession().Opts.SetBool(kOptHintOff, true);
        frmNewUser& create = frmNewUser::Default();
        ASSERT_TRUE(create.isVisible());
        QTest::keyClicks(create.txtName, "Lena Weber");
        QTest::keyClicks(create.txtShortcut, "lena");
        QTest::keyClick(create.txtShortcut, Qt::Key_Return);
        ASSERT_EQ(CurrentSession().User.ShortName, "lena");
        CurrentSession().Opts.SetBool(kOptHintOff, true);
    }
    // Keys as a keyboard sends them, to the focused widget, which must be w.
    static void Keys(QWidget* w, const QString& text) {
        ASSERT_EQ(QApplication::focusWidget(), w) << "the keys would go elsewhere";
        TypeKeys(text);
        QApplication::processEvents();
    }
    // A click into the field, Ctrl+A and the text typed over what it held.
    static void Type(QLineEdit* box, const QString& text) {
        ClickInto(box);
        ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        PressKey(Qt::Key_A, Qt::ControlModifier);
        PressKey(Qt::Key_Delete);
        TypeKeys(text);
    }
    // Vokabeldatei > Neu with the two languages; the editor opens on the new file.
    // `alsoChoose` makes the learner's further choices in the window before its OK.
    void NewFile(const QString& folder, const QString& lang1, const QString& lang2,
                 const std::function<void(frmFileInfo&)>& alsoChoose = {}) {
        Frame().mnuFileNew->trigger();
        QApplication::processEvents();
        frmFileInfo& fi = frmFileInfo::Default();
        ASSERT_TRUE(fi.isVisible());
        Type(fi.txtFolder, folder);
        Type(fi.txtName, "Eigene");
        Type(fi.txtLang[1], lang1);
        Type(fi.txtLang[2], lang2);
        if (alsoChoose) {
            alsoChoose(fi);
            ClickInto(fi.txtLang[2]);
        }
        // Enter in the last field: the window's OK.
        PressKey(Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_FALSE(fi.isVisible());
        ASSERT_TRUE(frmDBEdit::Exists() && frmDBEdit::Default().isVisible());
        path_ = Program().Paths.Voc + folder + "/Eigene.vt2";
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
        if (f != box)
            ADD_FAILURE() << "focus: " << (f ? f->metaObject()->className() : "none") << " "
                          << (f ? f->objectName().toStdString() : "") << " active "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString()
                                                           : "none");
        return f;
    }
    static void Paste(QWidget* focus, const QString& text) {
        ASSERT_EQ(QApplication::focusWidget(), focus) << "the paste would go elsewhere";
        PasteKeys(text);
    }
    // The next entry through the command button, clicked as the editor shows it.
    static void NextEntry() { ClickVisible(frmDBEdit::Default().cmdNext); }
    // The stored halves of every entry, after the editor closed.
    std::vector<std::array<QString, 2>> Rows(const QString& lang1, const QString& lang2) {
        frmDBEdit::Default().mnuOK->trigger();
        QApplication::processEvents();
        return StoredRows(lang1, lang2);
    }
    // The stored halves of every entry, read from the closed file.
    std::vector<std::array<QString, 2>> StoredRows(const QString& lang1, const QString& lang2) {
        CloseVocDB(true, CurrentVocFile());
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
        // "<" and ">" codes stand escaped as tags of their own.
        QString line = half.mid(a + 5, b - a - 5).replace("<lt>", QChar(1)).replace("<gt>", QChar(2));
        return line.remove(QRegularExpression("<[^>]*>")).replace(QChar(1), '<').replace(QChar(2), '>');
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

}  // namespace
