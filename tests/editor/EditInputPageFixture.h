#pragma once
// The editor window with its own input page over a writable test file, shown
// offscreen, for the tests driven by real key and mouse events.
#include "EditorFileFixture.h"
#include "support/UserInput.h"

#include "editor/EditInputPage.h"
#include "editor/EntryListQuery.h"
#include "editor/frmDBEdit.h"
#include "editor/model/EditModel.h"
#include "editor/model/EditView.h"
#include "platform/SignalSound.h"
#include "platform/richtext/RichTextBox.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/FieldNames.h"
#include "vocdb/EntryParser.h"
#include "vocdb/KeyText.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/SelectionGlobals.h"
#include "vocdb/VocList.h"

#include <QApplication>
#include <functional>
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <algorithm>
#include <QMenu>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

class EditInputPageTest : public EditorFileFixture {
protected:
    void SetUp() override {
        EditorFileFixture::SetUp();
        keptMaker_ = gEntryInputPageMaker;
        gEntryInputPageMaker = &MakeEditInputPage;
        CurrentVocFile().Opts().SetStr(Opt_FiViewCols, QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Filter]}"));
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), folder_ + QStringLiteral("Test.vt2"), true, CurrentSelection()), kOpenOk);
        CurrentVocFile().Mode = 2;
        ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));  // the editor's own start
    }
    void TearDown() override {
        if (frmDBEdit::Exists()) delete &frmDBEdit::Default();
        gEntryInputPageMaker = keptMaker_;
        EditorFileFixture::TearDown();
    }
    frmDBEdit& Open(QSize size = QSize(900, 650)) {
        CountVocs(CurrentVocFile());
        frmDBEdit& w = frmDBEdit::Default();
        w.resize(size);
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.Form_Activate();
        return w;
    }
    static EditInputPage& Page(frmDBEdit& w) { return *static_cast<EditInputPage*>(w.InputPage()); }
    // The learner's clicks that show the search panel below the line panels, with
    // the info panels switched off to give it room.
    static void ShowSearchPanel(EditInputPage& page) {
        ClickCheck(page.chkAdd1, false);
        ClickCheck(page.chkAdd2, false);
        ClickCheck(page.chkSearch, true);
        ClickVisible(page.cmdShow);
    }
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
    static std::string S(const DbValue& v) { return v.isNull() ? std::string() : v.asText().toStdString(); }
    EntryInputPageMaker keptMaker_ = nullptr;
};
