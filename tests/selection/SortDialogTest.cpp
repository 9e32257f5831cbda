// The sort order dialog on a real vocabulary file: the lists built from the field
// choice, the keys of a sort string shown in them, the string read back from the
// lists, OK / Cancel / Escape / close box, and the suggestion.
#include "core/settings/Session.h"
#include "core/window/ShortInfo.h"
#include "selection/frmSort.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SortKeyKind.h"
#include "vocdb/SortString.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocFileFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

const QString kChoice = QStringLiteral("{Voc.[Nr]}{Voc.[1]}{Voc.[2]}{Voc.[Edited]}");

QStringList Items(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
}

class SortDialogTest : public VocFileFixture {
protected:
    void SetUp() override {
        VocFileFixture::SetUp();
        CurrentSession().Opts.SetBool(kOptHintOff, true);  // no automatic short information (a modal window)
        MakeOpenFile();
        NewTable(CurrentVocFile(), QStringLiteral("Wortart"), kKindLink, 1, 1, false);
        NewTable(CurrentVocFile(), QStringLiteral("Notiz"), kKindKeyword, 1, 1, false);
    }
    void TearDown() override {
        delete &frmSort::Default();
        VocFileFixture::TearDown();
    }
    // Chooses the item with that text in list i and sets its direction.
    static void Choose(int i, const QString& shown, bool desc) {
        frmSort& d = frmSort::Default();
        d.cboSort[i]->setCurrentIndex(d.cboSort[i]->findText(shown));
        d.chkDesc[i]->setChecked(desc);
    }
};

TEST_F(SortDialogTest, ListsFollowTheFieldChoice) {
    frmSort& d = frmSort::Default();
    d.FillSortDialog(QString(), QString(), kChoice);
    const QStringList expected = {"---------",
                                  "Nr",
                                  "Latein",
                                  "Deutsch",
                                  "---------",
                                  "---------",
                                  "Eingabedatum",
                                  "Zufall, wechselnd",
                                  "Zufall, gleichbleibend",
                                  "---------",
                                  "Wertung",
                                  "Alter",
                                  "Letztes Lerndatum",
                                  "Lesezeichen"};
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Items(d.cboSort[i]), expected) << i;

    // Further fields and categories of the choice come between the separators, in
    // their order; without "Edited" there is no "Eingabedatum".
    d.FillSortDialog(QString(), QString(), QStringLiteral("{Voc.[2]}{Wortart.[Wortart]}{Voc.[Notiz]}"));
    EXPECT_EQ(Items(d.cboSort[2]), (QStringList{"---------", "Deutsch", "---------", "Wortart", "Notiz", "---------",
                                                "Zufall, wechselnd", "Zufall, gleichbleibend", "---------", "Wertung",
                                                "Alter", "Letztes Lerndatum", "Lesezeichen"}));
}

TEST_F(SortDialogTest, ShowsTheKeysAndReadsThemBackUnchanged) {
    frmSort& d = frmSort::Default();
    const QString cases[] = {
        "{Voc.[1]}{Voc.[Nr] DESC}",
        "{[Rnd-Var] DESC}",
        "{Voc.[Edited]}{[User-Age] DESC}{[User-Book]}",
        "{Wortart.[Wortart]}{Voc.[Notiz] DESC}{Voc.[2]}",
        "{[Rnd-Fix]}{[User-Value]}{[User-LastLearn] DESC}",
        "",
    };
    const QString choice = kChoice + QStringLiteral("{Wortart.[Wortart]}{Voc.[Notiz]}");
    for (const QString& sort : cases) {
        d.FillSortDialog(sort, QString(), choice);
        EXPECT_EQ(d.SortFromDialog(), sort) << sort.toStdString();
    }
    // Keys beyond the third are dropped; a name the file no longer has selects
    // nothing, so OK drops it.
    d.FillSortDialog("{Voc.[1]}{Voc.[2]}{Voc.[Nr]}{Voc.[Edited]}", QString(), choice);
    EXPECT_EQ(d.SortFromDialog(), "{Voc.[1]}{Voc.[2]}{Voc.[Nr]}");
    d.FillSortDialog("{Voc.[Gelöscht] DESC}{Voc.[2]}", QString(), choice);
    EXPECT_EQ(d.cboSort[1]->currentIndex(), -1);
    EXPECT_TRUE(d.chkDesc[1]->isChecked());
    EXPECT_EQ(d.SortFromDialog(), "{Voc.[2]}");
}

TEST_F(SortDialogTest, ChoicesBecomeKeys) {
    frmSort& d = frmSort::Default();
    d.FillSortDialog(QString(), QString(), kChoice + QStringLiteral("{Wortart.[Wortart]}{Voc.[Notiz]}"));
    Choose(1, "Zufall, wechselnd", true);
    EXPECT_EQ(d.SortFromDialog(), "{[Rnd-Var] DESC}");
    Choose(1, "Wortart", false);
    Choose(2, "Notiz", false);
    Choose(3, "Deutsch", true);
    EXPECT_EQ(d.SortFromDialog(), "{Wortart.[Wortart]}{Voc.[Notiz]}{Voc.[2] DESC}");
    // A list left on a separator adds nothing.
    Choose(2, "---------", true);
    EXPECT_EQ(d.SortFromDialog(), "{Wortart.[Wortart]}{Voc.[2] DESC}");
}

TEST_F(SortDialogTest, SuggestionShowsThePreferredOrder) {
    frmSort& d = frmSort::Default();
    d.FillSortDialog("{Voc.[2]}", "{Voc.[Nr] DESC}{[User-Value]}", kChoice);
    d.cmdSuggest->click();
    EXPECT_EQ(d.cboSort[1]->currentText(), "Nr");
    EXPECT_TRUE(d.chkDesc[1]->isChecked());
    EXPECT_EQ(d.cboSort[2]->currentText(), "Wertung");
    EXPECT_EQ(d.cboSort[3]->currentIndex(), -1);
}

// Every way of closing the dialog: OK takes the lists, Cancel, Escape and the close
// box the start string; the caller stores the result and shows its description.
TEST_F(SortDialogTest, OpenedByACallerStoresTheResultAndShowsItsDescription) {
    enum class Close { Ok, Cancel, Escape, CloseBox };
    struct Case {
        Close how;
        const char* stored;
        const char* caption;
    };
    const Case cases[] = {
        {Close::Ok, "{Voc.[Nr] DESC}", "Nr (abwärts)"},
        {Close::Cancel, "{Voc.[1]}{Voc.[2]}", "Latein, dann nach\r\nDeutsch"},
        {Close::Escape, "{Voc.[1]}{Voc.[2]}", "Latein, dann nach\r\nDeutsch"},
        {Close::CloseBox, "{Voc.[1]}{Voc.[2]}", "Latein, dann nach\r\nDeutsch"},
    };
    QLabel caption;
    for (const Case& c : cases) {
        CurrentVocFile().Opts().SetStr(15008, QStringLiteral("{Voc.[1]}{Voc.[2]}"));
        QTimer::singleShot(0, [&] {
            frmSort& d = frmSort::Default();
            ASSERT_TRUE(d.isVisible());
            Choose(1, "Nr", true);
            Choose(2, "---------", false);
            switch (c.how) {
                case Close::Ok: d.cmdOK->click(); break;
                case Close::Cancel: d.cmdCancel->click(); break;
                case Close::Escape: QTest::keyClick(&d, Qt::Key_Escape); break;
                case Close::CloseBox: d.close(); break;
            }
        });
        SortChangeOp(CurrentVocFile().Opts().Str(15008), CurrentVocFile().Opts().Str(Opt_Sort), kChoice,
                     CurrentVocFile().Opts(), 15008, &caption, true, CurrentVocFile());
        EXPECT_FALSE(frmSort::Default().isVisible());
        EXPECT_EQ(CurrentVocFile().Opts().Str(15008), QString::fromUtf8(c.stored));
        EXPECT_EQ(caption.text(), QString::fromUtf8(c.caption));
    }
    QString text = QStringLiteral("{Voc.[2]}");
    QTimer::singleShot(0, [] {
        Choose(1, "Alter", false);
        frmSort::Default().cmdOK->click();
    });
    SortChangeStr(text, QString(), kChoice, text, &caption, false, CurrentVocFile());
    EXPECT_EQ(text, "{[User-Age]}");
    EXPECT_EQ(caption.text(), "Alter");
}

}  // namespace
