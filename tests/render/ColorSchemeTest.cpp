#include "core/window/ColorScheme.h"

#include "core/settings/ProgramData.h"
#include "core/window/ColorProps.h"
#include "core/window/SysColors.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

const int32_t kDefaultGap = RgbColor(251, 226, 128);

// A program folder whose Colors-A.dat holds the given records after the header.
class ColorsFile : public testing::Test {
protected:
    void Write(const QString& body) { prg_.write("Data/Cfg/Colors-A.dat", EncodeCp1252("20000,20033\r\n" + body)); }
    // Reads the file into a table that a scheme before it left at 1 in every slot.
    static ColorTable Load() {
        ColorTable colors;
        colors.fill(1);
        LoadColors(colors);
        return colors;
    }
    TempProgramFolder prg_{false};
};

}  // namespace

TEST(ColorSchemeDefaults, EveryKeyedSlotHasItsDefaultAndTheKeylessOnesToo) {
    const ColorTable colors = DefaultColors();
    EXPECT_EQ(colors[clrNormalBack], RgbColor(237, 232, 213));
    EXPECT_EQ(colors[clrExamDone], RgbColor(0, 0, 255));
    EXPECT_EQ(colors[clrPressedButton], kDefaultGap);
    EXPECT_EQ(colors[clrGradeRightText], RgbColor(0, 192, 0));
    EXPECT_EQ(colors[clrGradeWrongText], RgbColor(192, 0, 0));
    for (int v = 0; v < 3; ++v) EXPECT_EQ(colors[CardFaceSlot(kFaceLeft, v)], RgbColor(176, 176, 176));
    EXPECT_EQ(colors[BoxFaceSlot(kFaceTop, 1)], RgbColor(0, 0, 192));
    EXPECT_EQ(colors[GradeColorSlot(5)], RgbColor(255, 128, 128));
    EXPECT_EQ(colors[MatchLineSlot(8)], RgbColor(192, 192, 255));
    EXPECT_EQ(ProgramTables{}.Colors, colors) << "the program data holds them before the start reads the file";
}

TEST_F(ColorsFile, MissingFileKeepsTheDefaultsAndReportsOnce) {
    DialogSeam::QueueButton(vbOK);
    const ColorTable colors = Load();
    EXPECT_EQ(colors[clrNormalBack], RgbColor(237, 232, 213));
    EXPECT_EQ(colors[clrPressedButton], kDefaultGap);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("modMain.LoadColors"));
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains(prg_.file("Data/Cfg/Colors-A.dat")));
}

TEST_F(ColorsFile, RecordsOverrideTheirSlots) {
    struct Case {
        const char* what;
        QString body;
        ColorSlot slot;
        int32_t expected;
    };
    const Case cases[] = {
        {"count 0 changes nothing", "0\r\n\"bewertung: falsch\",0,1,2,3\r\n", clrRateWrong, RgbColor(255, 0, 0)},
        {"key in capitals with blanks", "1\r\n\"  Bewertung: FALSCH \",0,1,2,3\r\n", clrRateWrong, RgbColor(1, 2, 3)},
        {"system colour reference", "1\r\n\"eingabefelder: hintergrund\",200,0,0,15\r\n", clrInputBack, kSysButtonFace},
        {"the later of two records wins", "2\r\n\"bewertung: falsch\",0,1,2,3\r\n\"bewertung: falsch\",0,4,5,6\r\n",
         clrRateWrong, RgbColor(4, 5, 6)},
        {"memo spelling", "1\r\n\"memo-karten: rahmen\",0,9,8,7\r\n", clrMemoFrame, RgbColor(9, 8, 7)},
        {"memory spelling", "1\r\n\"memory-karten: rahmen\",0,9,8,7\r\n", clrMemoFrame, RgbColor(9, 8, 7)},
        {"channels above 255", "1\r\n\"bewertung: falsch\",0,300,0,999\r\n", clrRateWrong, RgbColor(255, 0, 255)},
        {"unknown key skipped", "2\r\n\"gibt es nicht\",0,1,1,1\r\n\"bewertung: richtig\",0,7,7,7\r\n", clrRateRight,
         RgbColor(7, 7, 7)},
        {"card face sets variant 2", "1\r\n\"lernsystem: kärtchen: oberseite\",0,1,2,3\r\n", CardFaceSlot(kFaceTop, 2),
         RgbColor(1, 2, 3)},
    };
    for (const Case& c : cases) {
        Write(c.body);
        EXPECT_EQ(Load()[c.slot], c.expected) << c.what;
        EXPECT_TRUE(DialogSeam::Shown().isEmpty()) << c.what;
    }
}

TEST_F(ColorsFile, SystemReferenceInASlotIsReturnedByMapSysColorUnmapped) {
    Write("1\r\n\"eingabefelder: hintergrund\",200,0,0,15\r\n");
    LoadProgramTable(LoadColors, &ProgramTables::Colors);  // put back with the program folder
    EXPECT_EQ(MapSysColor(kSysWindow, false), kSysButtonFace);
}

TEST_F(ColorsFile, DamagedFileKeepsWhatWasReadBeforeButNotThePressedButtonCopy) {
    struct Case {
        const char* what;
        QString body;
    };
    const Case cases[] = {
        {"too few records", "3\r\n\"lücken-hintergrund: aktuelle lücke\",0,1,2,3\r\n\"bewertung: falsch\",0,4,5,6\r\n"},
        {"record cut short", "2\r\n\"lücken-hintergrund: aktuelle lücke\",0,1,2,3\r\n\"bewertung: falsch\",0,4\r\n"},
        {"negative system index",
         "2\r\n\"lücken-hintergrund: aktuelle lücke\",0,1,2,3\r\n\"bewertung: falsch\",128,0,0,-1\r\n"},
        {"number too large",
         "2\r\n\"lücken-hintergrund: aktuelle lücke\",0,1,2,3\r\n\"bewertung: falsch\",0,99999,0,0\r\n"},
    };
    for (const Case& c : cases) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        Write(c.body);
        const ColorTable colors = Load();
        EXPECT_EQ(colors[clrGapCurrent], RgbColor(1, 2, 3)) << c.what;
        EXPECT_EQ(colors[clrPressedButton], kDefaultGap) << c.what;
        ASSERT_EQ(DialogSeam::Shown().size(), 1) << c.what;
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("modMain.LoadColors")) << c.what;
    }
}

TEST_F(ColorsFile, CompleteReadCopiesTheCurrentGapToPressedButtons) {
    Write("1\r\n\"lücken-hintergrund: aktuelle lücke\",0,1,2,3\r\n");
    EXPECT_EQ(Load()[clrPressedButton], RgbColor(1, 2, 3));
}

// The shipped file restates every default: a clean start shows no message and
// leaves every slot as it was.
TEST(ShippedColorsFile, LoadsSilentlyAndRestatesEveryDefault) {
    TempProgramFolder prg;
    const ColorTable defaults = DefaultColors();
    ColorTable colors = defaults;
    for (const ColorKey& k : ColorKeys()) colors[k.slot] = 1;
    LoadColors(colors);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    for (int i = 0; i < kColorSlotCount; ++i) EXPECT_EQ(colors[i], defaults[i]) << "slot " << i;
}

namespace {

QColor Rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

template <class W>
W* Add(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

}  // namespace

TEST(ApplyColors, ControlsTakeTheSchemeByTheirNamePrefix) {
    const ProgramDataScope scheme([](ProgramData& d) { d.Tables.Colors = DefaultColors(); });
    QWidget form;
    form.setObjectName("frmSample");
    auto* frame = Add<QFrame>(&form, "f3dFrame");
    auto* lblDefault = Add<QLabel>(frame, "lblDefault");  // inside a frame
    auto* lblRgb = Add<QLabel>(&form, "lblRgb");
    SetColorProp(lblRgb, ColorProp::BackColor, RgbColor(1, 2, 3));
    auto* txt = Add<QLineEdit>(&form, "txtInput");
    auto* cmd = Add<QPushButton>(&form, "cmdOK");
    auto* cmdHigh = Add<QPushButton>(&form, "cmdHigh");
    SetColorProp(cmdHigh, ColorProp::BackColor, kSysHighlight);
    auto* tab = Add<QTabWidget>(&form, "tabPages");
    SetColorProp(tab, ColorProp::ForeColor, RgbColor(9, 9, 9));
    auto* page = new QWidget;
    tab->addTab(page, "Seite");
    auto* chkOnPage = Add<QCheckBox>(page, "chkOnPage");  // on a tab page
    auto* grd = Add<QTableWidget>(&form, "grdTable");
    auto* img = Add<QLabel>(&form, "imgPicture");
    SetColorProp(img, ColorProp::BackColor, kSysButtonFace);
    auto* shortName = Add<QLabel>(&form, "lb");
    auto* lin = Add<QFrame>(&form, "linLine");

    ApplyColors(&form);

    EXPECT_EQ(GetColorProp(&form, ColorProp::BackColor), SchemeColors()[clrNormalBack]);
    EXPECT_EQ(GetColorProp(&form, ColorProp::ForeColor), SchemeColors()[clrNormalText]);
    EXPECT_EQ(lblDefault->palette().color(QPalette::Window), Rgb(SchemeColors()[clrNormalBack]));
    EXPECT_EQ(lblDefault->palette().color(QPalette::WindowText), Rgb(SchemeColors()[clrNormalText]));
    EXPECT_EQ(GetColorProp(lblRgb, ColorProp::BackColor), RgbColor(1, 2, 3));
    EXPECT_EQ(txt->palette().color(QPalette::Base), Rgb(SchemeColors()[clrInputBack]));
    EXPECT_EQ(txt->palette().color(QPalette::Text), Rgb(SchemeColors()[clrInputText]));
    EXPECT_EQ(cmd->palette().color(QPalette::Button), Rgb(SchemeColors()[clrNormalButtons]));
    EXPECT_EQ(GetColorProp(cmd, ColorProp::ForeColor), kSysButtonText);  // buttons: back colour only
    EXPECT_EQ(GetColorProp(cmdHigh, ColorProp::BackColor), SchemeColors()[clrTabButtons]);
    EXPECT_EQ(GetColorProp(tab, ColorProp::ForeColor), SchemeColors()[clrTabCaption]);
    EXPECT_EQ(tab->palette().color(QPalette::WindowText), Rgb(SchemeColors()[clrTabCaption]));
    EXPECT_EQ(chkOnPage->palette().color(QPalette::Window), Rgb(SchemeColors()[clrNormalBack]));
    EXPECT_EQ(grd->palette().color(QPalette::Base), Rgb(SchemeColors()[clrInputBack]));
    EXPECT_EQ(grd->palette().color(QPalette::Highlight), Rgb(SchemeColors()[clrTabBack]));
    EXPECT_EQ(grd->palette().color(QPalette::HighlightedText), Rgb(SchemeColors()[clrTabText]));
    EXPECT_EQ(grd->horizontalHeader()->palette().color(QPalette::Button), Rgb(SchemeColors()[clrNormalBack]));
    EXPECT_EQ(GetColorProp(img, ColorProp::BackColor), kSysButtonFace);  // "img" is left alone
    EXPECT_EQ(GetColorProp(shortName, ColorProp::BackColor), kSysButtonFace);
    EXPECT_EQ(GetColorProp(lin, ColorProp::BorderColor), SchemeColors()[clrInputText]);
}

TEST(ApplyColors, MainWindowKeepsItsForeColour) {
    const ProgramDataScope scheme([](ProgramData& d) { d.Tables.Colors = DefaultColors(); });
    QWidget main;
    main.setObjectName("mdiFrame");
    ApplyColors(&main);
    EXPECT_EQ(GetColorProp(&main, ColorProp::BackColor), SchemeColors()[clrNormalBack]);
    EXPECT_EQ(GetColorProp(&main, ColorProp::ForeColor), kSysButtonText);
}
