#include "core/text/LocText.h"
#include "platform/Dialogs.h"
#include "platform/FormProps.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>
#include <vector>

namespace {

const QString kNbsp(QChar(0x00A0));

struct LocCase {
    const char* text;
    const char* expected;
};

TEST(LocText, StripsOnlyAProperMarker) {
    const LocCase cases[] = {
        {"Fehler§xm1020§", "Fehler"},
        {"§xm1020§", ""},          // a marker alone
        {"Abc§§", "Abc"},          // ends in two section signs
        {"Abc§xy§", "Abc§xy§"},    // only two characters between the signs
        {"Abc§xyz§", "Abc"},       // three are enough
        {"Abc xyz§", "Abc xyz§"},  // no other section sign
        {"a§b§", "a§b§"},          // four characters or fewer
        {"§§", "§§"},
        {"Fehler", "Fehler"},  // unmarked texts pass unharmed
        {"C:/Vokabeln/Latein.vt2", "C:/Vokabeln/Latein.vt2"},
        {"A §xm0001§ B§xm1020§", "A §xm0001§ B"},  // only the last marker goes
    };
    for (const auto& c : cases) EXPECT_EQ(LocText(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(FormatMsg, FillsPlaceholdersInOrder) {
    struct Case {
        QString text;
        QList<QVariant> items;
        QString expected;
    };
    const Case cases[] = {
        {"~1 KB§xm1456§", {12}, "12 KB§xm1456§"},
        {"~1 KB§xm1456§", {}, "~1 KB§xm1456§"},
        {"~1 und ~2, wieder ~1", {"a", "b"}, "a und b, wieder a"},
        {"~1 von ~2 (~3)", {1, 2}, "1 von 2 (~3)"},                  // missing items leave placeholders
        {"Text: ~1", {"enthält ~2", "zwei"}, "Text: enthält zwei"},  // a later item fills what an earlier brought
        {"Text: ~2", {"a", "enthält ~1"}, "Text: enthält ~1"},       // an earlier step is not repeated
        {"~1", {1.5}, "1,5"},                                        // German decimal comma
        {"~1", {0.25}, "0,25"},
        {"~1", {1234567}, "1234567"},  // no thousands separators
        {"~1", {-3.0}, "-3"},
        {"~1", {QVariant(0.1f)}, "0,1"},  // a Single with its own digits
        {"~1", {QVariant(int16_t(-7))}, "-7"},
        {"~1~2~3~4~5~6", {1, 2, 3, 4, 5, 6}, "123456"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatMsg(c.text, c.items), c.expected) << c.text.toStdString();
}

TEST(FormatMsg, ReplacesTheTextArgument) {
    QString text = "[Routine ~1]";
    const QString result = FormatMsg(text, {"modMain.LoadSys"});
    EXPECT_EQ(result, "[Routine modMain.LoadSys]");
    EXPECT_EQ(text, result);
}

TEST(LocBuiltinName, LooksUpByKind) {
    struct Case {
        const char* name;
        int16_t kind;
    };
    // Every display form equals the name; what matters is that known names pass
    // and nothing else is changed or crashes.
    const Case cases[] = {
        {"Mittel", kBuiltinTutorLevel},
        {"Mittel", kBuiltinLearnSys},
        {"Mittel", 2},
        {"Sehr streng", kBuiltinTutorLevel},
        {"Gründliches Tutorium für schwierige Vokabeln", kBuiltinLearnSys},
        {"* Media-Pfade", kBuiltinStyle},
        {"Latein", kBuiltinLanguage},
        {"latein", kBuiltinLanguage},
        {"", kBuiltinLanguage},
        {"Deutsch", -1},
        {"Deutsch", 99},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(LocBuiltinName(name, c.kind), name) << c.name << " kind " << c.kind;
    }
    // A user's own name that merely starts like a built-in one stays whole.
    EXPECT_EQ(LocBuiltinName("Mittelmaß", kBuiltinTutorLevel), "Mittelmaß");
}

TEST(StartUpNames, BuiltinNamesHaveTheirDisplayForms) {
    EXPECT_EQ(gSortNameRndVar, "Zufall, wechselnd");
    EXPECT_EQ(gSortNameRndFix, "Zufall, gleichbleibend");
    EXPECT_EQ(gSortNameUserLastLearn, "Letztes Lerndatum");
    EXPECT_EQ(gUserDataTable, "User_Data");
    EXPECT_EQ(gUserDataValueCol, "Wert");
    EXPECT_EQ(gEditedColName, "Eingabedatum" + kNbsp);
    EXPECT_EQ(gStdMark, kNbsp + "(Standard)");
    EXPECT_EQ(gPersonalVocName, "Persönlicher Wortschatz");
}

TEST(StartUpNames, StripStdMarkOnlyAtTheEnd) {
    EXPECT_EQ(StripStdMark("Karten" + gStdMark), "Karten");
    EXPECT_EQ(StripStdMark("Karten"), "Karten");
    EXPECT_EQ(StripStdMark("Karten (Standard)"), "Karten (Standard)");  // ordinary blank: not the mark
    EXPECT_EQ(StripStdMark(gStdMark + "Karten"), gStdMark + "Karten");
    EXPECT_EQ(StripStdMark(gStdMark), "");
}

TEST(ProgramTexts, TitleAndHomePage) {
    EXPECT_EQ(GetPrgTitle(false, 0), "Glossamarunder");
    EXPECT_EQ(GetPrgTitle(false, 2), "Glossamarunders");
    EXPECT_EQ(GetPrgTitle(true, 1), QString::fromUtf8("Glossamarunder Hebräisch · Griechisch · Lateinisch"));
    EXPECT_EQ(GetPrgTitle(true, 2), QString::fromUtf8("Glossamarunders Hebräisch · Griechisch · Lateinisch"));
    const QString addr = GetPrgWebAddr();
    EXPECT_TRUE(addr.startsWith("https://")) << addr.toStdString();
    EXPECT_FALSE(addr.contains(QChar(0x00A7)));
}

TEST(ShowDateFormatError, ShowsThePlainMessageAndKeepsIt) {
    DialogSeam::QueueButton(vbOK);
    const QString text = ShowDateFormatError();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const ShownDialog& d = DialogSeam::Shown().first();
    EXPECT_EQ(d.text, text);
    EXPECT_EQ(d.buttons, vbOKOnly);
    EXPECT_EQ(d.icon, 0);
    EXPECT_EQ(d.title, DialogSeam::DefaultTitle());
    EXPECT_TRUE(text.startsWith("Fehler! Das eingestellte Datumsformat kann nicht gelesen werden. Bitte "));
    EXPECT_FALSE(text.contains(QChar(0x00A7)));
    EXPECT_FALSE(text.contains("  "));
    EXPECT_FALSE(text.endsWith(' '));
}

TEST(ShowFolderSizes, WritesKilobytesIntoBothLabels) {
    struct Case {
        int32_t bytes;
        const char* shown;
    };
    const Case cases[] = {
        {0, "0 KB"},
        {1, "1 KB"},
        {1023, "1 KB"},
        {1535, "1 KB"},
        {1536, "2 KB"},
        {2000000, "1.953 KB"},
        {2147483647, "2.097.152 KB"},
    };
    QLabel first, second;
    for (const auto& c : cases) {
        ShowFolderSizes(c.bytes, &first, 1536, &second);
        EXPECT_EQ(first.text(), c.shown) << c.bytes;
        EXPECT_EQ(second.text(), "2 KB");
    }
    ShowFolderSizes(5000, nullptr, 0, &second);  // a missing label is passed over
    EXPECT_EQ(second.text(), "0 KB");
}

// A window laid out as the system's windows are: every control named by its kind.
class LocFormTest : public testing::Test {
protected:
    void SetUp() override {
        window.setObjectName("frmTest");
        window.setWindowTitle("Vokabeln lernen§fx0001§");
        auto* central = new QWidget(&window);
        window.setCentralWidget(central);
        auto* layout = new QVBoxLayout(central);

        auto add = [&](QWidget* w, const char* name) {
            w->setObjectName(name);
            layout->addWidget(w);
            return w;
        };
        labA = static_cast<QLabel*>(add(new QLabel("Name:§fx0002§"), "lblName"));
        labA->setToolTip("Ihr Name§fx0003§");
        labB = static_cast<QLabel*>(add(new QLabel("Alter:§fx0004§"), "lblName"));  // second of a control array
        cmdOK = static_cast<QPushButton*>(add(new QPushButton("&OK§fx0005§"), "cmdOK"));
        chkX = static_cast<QCheckBox*>(add(new QCheckBox("Mit Ton§fx0006§"), "ChkTon"));  // prefix in any case
        frame = static_cast<QGroupBox*>(add(new QGroupBox("Einstellungen§fx0007§"), "f3dSet"));
        txtIn = static_cast<QLineEdit*>(add(new QLineEdit("Eingabe§fx0008§"), "txtIn"));
        txtIn->setToolTip("Hier eingeben§fx0009§");
        txtMemo = static_cast<QTextEdit*>(add(new QTextEdit, "txtMemo"));
        txtMemo->setPlainText("Notiz§fx000A§");
        cboList = static_cast<QComboBox*>(add(new QComboBox, "cboList"));
        cboList->addItem("Eintrag§fx000B§");
        cboList->setToolTip("Liste§fx000C§");
        linSep = static_cast<QFrame*>(add(new QFrame, "linSep"));
        linSep->setToolTip("Linie§fx000D§");
        other = static_cast<QLabel*>(add(new QLabel("Frei§fx000E§"), "xyzFree"));

        tabPages = static_cast<QTabWidget*>(add(new QTabWidget, "tabPages"));
        SetDesignProp(tabPages, "Caption", QString("Register§fx0010§"));
        tabPages->setToolTip("Seiten§fx0011§");
        tabPages->addTab(new QWidget, "&Lerninhalt§fx0012§");
        tabPages->addTab(new QWidget, "&Abfrage§fx0013§");
        tabPages->addTab(new QWidget, "A&nzeige§fx0014§");

        tmrBlink = new QTimer(&window);
        tmrBlink->setObjectName("tmrBlink");
        SetDesignProp(tmrBlink, "Caption", QString("Uhr§fx0015§"));

        mnuDatei = window.menuBar()->addMenu("&Datei§fx0016§");
        mnuDatei->setObjectName("mnuDatei");
        mnuEnde = mnuDatei->addAction("&Beenden§fx0017§");
        mnuEnde->setObjectName("mnuDateiEnde");
        mnuEnde->setToolTip("Schließen§fx0018§");  // menu entries have no tool tip of their own

        dialog = new QWidget(&window, Qt::Dialog);  // a window of its own, not a control
        dialog->setWindowTitle("Anderes Fenster§fx0019§");
        dlgLabel = new QLabel("Anderes§fx001A§", dialog);
        dlgLabel->setObjectName("lblOther");
    }

    QMainWindow window;
    QLabel *labA, *labB, *other, *dlgLabel;
    QPushButton* cmdOK;
    QCheckBox* chkX;
    QGroupBox* frame;
    QLineEdit* txtIn;
    QTextEdit* txtMemo;
    QComboBox* cboList;
    QFrame* linSep;
    QTabWidget* tabPages;
    QTimer* tmrBlink;
    QMenu* mnuDatei;
    QAction* mnuEnde;
    QWidget* dialog;
};

TEST_F(LocFormTest, PassesTheTextsOfEachKind) {
    LocForm(&window);
    EXPECT_EQ(window.windowTitle(), "Vokabeln lernen");
    EXPECT_EQ(labA->text(), "Name:");
    EXPECT_EQ(labA->toolTip(), "Ihr Name");
    EXPECT_EQ(labB->text(), "Alter:");
    EXPECT_EQ(cmdOK->text(), "&OK");
    EXPECT_EQ(chkX->text(), "Mit Ton");
    EXPECT_EQ(frame->title(), "Einstellungen");
    EXPECT_EQ(txtIn->text(), "Eingabe");
    EXPECT_EQ(txtIn->toolTip(), "Hier eingeben");
    EXPECT_EQ(txtMemo->toPlainText(), "Notiz");
    EXPECT_EQ(cboList->toolTip(), "Liste");
    EXPECT_EQ(mnuDatei->title(), "&Datei");
    EXPECT_EQ(mnuEnde->text(), "&Beenden");
}

struct PrefixCase {
    const char* name;
    bool caption;
    bool text;
    bool toolTip;
};

TEST_F(LocFormTest, NamePrefixDecidesWhichTextsArePassed) {
    // Every control is a text box that also carries a caption and a tool tip, so
    // each row shows which of the three texts its kind passes and which it leaves.
    const PrefixCase cases[] = {
        {"labX", true, false, true},   {"optX", true, false, true},   {"dbgX", true, false, true},
        {"datX", true, false, true},   {"panX", true, false, true},   {"DatY", true, false, true},
        {"txtX", false, true, true},   {"picX", false, false, true},  {"lstX", false, false, true},
        {"drvX", false, false, true},  {"dirX", false, false, true},  {"filX", false, false, true},
        {"rtfX", false, false, true},  {"imgX", false, false, true},  {"updX", false, false, true},
        {"grdX", false, false, true},  {"mnuX", true, false, false},  {"shpX", false, false, false},
        {"hsbX", false, false, false}, {"vsbX", false, false, false}, {"dlgX", false, false, false},
        {"mmcX", false, false, false}, {"netX", false, false, false}, {"la", false, false, false},
    };
    std::vector<QTextEdit*> controls;
    for (const auto& c : cases) {
        auto* control = new QTextEdit(window.centralWidget());
        control->setObjectName(c.name);
        control->setPlainText("Inhalt§fx0030§");
        SetDesignProp(control, "Caption", QString("Titel§fx0031§"));
        control->setToolTip("Tipp§fx0032§");
        controls.push_back(control);
    }
    LocForm(&window);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetDesignProp(controls[i], "Caption").toString(), c.caption ? "Titel" : "Titel§fx0031§");
        EXPECT_EQ(controls[i]->toPlainText(), c.text ? "Inhalt" : "Inhalt§fx0030§");
        EXPECT_EQ(controls[i]->toolTip(), c.toolTip ? "Tipp" : "Tipp§fx0032§");
    }
}

TEST_F(LocFormTest, TabControlPassesCaptionToolTipAndEveryTab) {
    LocForm(&window);
    EXPECT_EQ(GetDesignProp(tabPages, "Caption").toString(), "Register");
    EXPECT_EQ(tabPages->toolTip(), "Seiten");
    ASSERT_EQ(tabPages->count(), 3);
    EXPECT_EQ(tabPages->tabText(0), "&Lerninhalt");
    EXPECT_EQ(tabPages->tabText(1), "&Abfrage");
    EXPECT_EQ(tabPages->tabText(2), "A&nzeige");
}

TEST_F(LocFormTest, LeavesOtherTextsAlone) {
    LocForm(&window);
    EXPECT_EQ(cboList->itemText(0), "Eintrag§fx000B§");                       // list items are data
    EXPECT_EQ(linSep->toolTip(), "Linie§fx000D§");                            // a line has no texts
    EXPECT_EQ(other->text(), "Frei§fx000E§");                                 // an unknown kind
    EXPECT_EQ(GetDesignProp(tmrBlink, "Caption").toString(), "Uhr§fx0015§");  // a timer
    EXPECT_EQ(mnuEnde->toolTip(), "Schließen§fx0018§");                       // menu entries: caption only
    EXPECT_EQ(dialog->windowTitle(), "Anderes Fenster§fx0019§");              // another window
    EXPECT_EQ(dlgLabel->text(), "Anderes§fx001A§");
}

TEST_F(LocFormTest, SkipsControlsLackingAProperty) {
    // A text box name on a control without text, a caption name on a timer, a
    // tab name on a plain frame without a caption: none of them stop the walk.
    auto* odd1 = new QFrame(window.centralWidget());
    odd1->setObjectName("txtOdd");
    odd1->setToolTip("Tipp§fx0020§");
    auto* odd2 = new QTimer(&window);
    odd2->setObjectName("lblTimer");
    auto* odd3 = new QFrame(window.centralWidget());
    odd3->setObjectName("tabOdd");
    odd3->setToolTip("Reiter§fx0021§");
    auto* last = new QLabel("Zuletzt§fx0022§", window.centralWidget());
    last->setObjectName("lblLast");
    LocForm(&window);
    EXPECT_EQ(odd1->toolTip(), "Tipp");
    EXPECT_EQ(odd3->toolTip(), "Reiter");
    EXPECT_EQ(last->text(), "Zuletzt");
    EXPECT_EQ(odd2->objectName(), "lblTimer");
}

TEST_F(LocFormTest, SecondPassChangesNothing) {
    LocForm(&window);
    txtIn->setCursorPosition(3);
    LocForm(&window);
    EXPECT_EQ(txtIn->cursorPosition(), 3);  // an unchanged text box is not reset
    EXPECT_EQ(labA->text(), "Name:");
}

TEST(FormProps, TagAndCaptionByControlKind) {
    QLabel label("a");
    SetTag(&label, "10,20,30,40");
    EXPECT_EQ(GetTag(&label), "10,20,30,40");
    QLabel untagged;
    EXPECT_EQ(GetTag(&untagged), "");

    QString s;
    QTimer timer;
    EXPECT_FALSE(GetCaption(&timer, s));
    EXPECT_FALSE(SetCaption(&timer, "x"));
    QFrame plain(&label);  // neither a window nor with a caption of its own
    EXPECT_FALSE(GetCaption(&plain, s));
    QWidget window;
    EXPECT_TRUE(SetCaption(&window, "Titel"));
    EXPECT_EQ(window.windowTitle(), "Titel");
    EXPECT_FALSE(GetText(&label, s));
    QTextEdit memo;
    EXPECT_TRUE(SetText(&memo, "<b>kein HTML</b>"));
    EXPECT_TRUE(GetText(&memo, s));
    EXPECT_EQ(s, "<b>kein HTML</b>");
}

}  // namespace
