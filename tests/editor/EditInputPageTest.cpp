// The editor's input page driven by real key and mouse events, offscreen; the file
// is read back with plain SQL.
#include "EditorFileFixture.h"

#include "editor/EditInputPage.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "platform/richtext/RichTextBox.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/FieldNames.h"
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocList.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class EditInputPageTest : public EditorFileFixture {
protected:
    void SetUp() override {
        EditorFileFixture::SetUp();
        InitEntryModel();
        keptMaker_ = gEntryInputPageMaker;
        gEntryInputPageMaker = &MakeEditInputPage;
        SetOptStr(15013, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Filter]}"));
        CloseVocDB(true);
        ASSERT_EQ(MakeUserDataTable(), kOpenOk);
        ASSERT_EQ(OpenVocDB(gVocDb, folder_ + QStringLiteral("Test.vt2"), true), kOpenOk);
        gOpenMode = 2;
        gUserDataReady = true;
    }
    void TearDown() override {
        if (frmDBEdit::Exists()) delete &frmDBEdit::Default();
        gEntryInputPageMaker = keptMaker_;
        EditorFileFixture::TearDown();
    }
    frmDBEdit& Open() {
        CountVocs();
        frmDBEdit& w = frmDBEdit::Default();
        w.resize(900, 650);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Form_Activate();
        return w;
    }
    static EditInputPage& Page(frmDBEdit& w) { return *static_cast<EditInputPage*>(w.InputPage()); }
    static RichTextBox* Line(frmDBEdit& w, int panel, int row) {
        return Page(w).panels[size_t(panel)].rtfVok[size_t(row - 1)];
    }
    // A stored column with the given word lines and phrase lines, as the writer gives it.
    static QString Column(const QStringList& words, const QStringList& phrases = {}) {
        QString m = QStringLiteral("\r\n<ent>");
        auto group = [&](const char* tag, const QStringList& lines) {
            if (lines.isEmpty()) return;
            m += QStringLiteral("\r\n <%1>").arg(QLatin1String(tag));
            for (const QString& l : lines) m += QStringLiteral("\r\n  <lin>") + l + QStringLiteral("</lin>");
            m += QStringLiteral("\r\n </%1>").arg(QLatin1String(tag));
        };
        group("wrd", words);
        group("phr", phrases);
        m += QStringLiteral("\r\n</ent>");
        return MakeKeyText(m, 1) + m;
    }
    static std::string S(const DbValue& v) { return v.asText().toStdString(); }
    EntryInputPageMaker keptMaker_ = nullptr;
};

TEST_F(EditInputPageTest, NewEntryTypedInInputModeIsStoredOnOk) {
    Add(QStringLiteral("amicus"), QStringLiteral("Freund"));
    frmDBEdit& w = Open();
    ASSERT_NE(dynamic_cast<EditInputPage*>(w.InputPage()), nullptr);
    w.chkEmpty->setChecked(true);
    QTest::mouseClick(w.cmdAddEntry, Qt::LeftButton);
    const int32_t added = w.CurVocNr;
    Line(w, 1, 1)->setFocus();
    // A new entry: its blank word line, the empty word line and the empty phrase line.
    ASSERT_EQ(LineCount(1), 3);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Haus"));
    EXPECT_EQ(LineCount(1), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Enter went to the word line of part 2.
    EXPECT_EQ(QApplication::focusWidget(), Line(w, 2, 1));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("house"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Back in part 1 on the empty word line; its first character adds the next one.
    EXPECT_EQ(QApplication::focusWidget(), Line(w, 1, 2));
    EXPECT_EQ(S(Cell(added, "L1")), S(DbValue(Column({QStringLiteral("Haus")}))));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("H"));
    EXPECT_EQ(LineCount(1), 4);
    EXPECT_EQ(WordLineCount(1), 3);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("eim"));
    // Leaving by Shift+Tab stores what was typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(S(Cell(added, "L1")), S(DbValue(Column({QStringLiteral("Haus"), QStringLiteral("<sep>, </sep>Heim")}))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    w.cmdOK_Click();
    EXPECT_EQ(S(Cell(added, "L2")), S(DbValue(Column({QStringLiteral("house")}))));
}
