// The style editor window on a loaded vocabulary file: the list and the property
// boxes driven by real events, the two modes with what OK and Cancel write, and the
// replacement of a shortcut in all entries.
#include "StyleEditFixture.h"

#include "platform/ColorDialog.h"
#include "platform/PictureBox.h"
#include "platform/fonts/TextDraw.h"
#include "render/styleedit/StyleEditRules.h"
#include "render/styleedit/StyleShortcut.h"
#include "render/styles/Styles.h"
#include "support/KeptStyleTable.h"
#include "support/KillChild.h"
#include "support/WindowShot.h"
#include "core/settings/Session.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/SelectionGlobals.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QApplication>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <random>
#include <unistd.h>

namespace {

class StyleEditor : public StyleEditFixture {
protected:
    frmStyle& Open(const QString& caller = QStringLiteral("MenuStep"), StyleTable& table = ProgramStyles()) {
        frmStyle* w = OpenStyleEditor(table, caller);
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // A user style by its number, with the shortcut typed into the box.
    static void TypeShortcut(frmStyle& w, int32_t style, const QString& key) {
        SelectStyle(w, style);
        QTest::keyClicks(w.txtShortcut, key);
    }
    KeptStyleTable styles_;
};

}  // namespace

TEST_F(StyleEditor, SeparatorRowsPassTheSelectionOn) {
    MakeLoadedFile();
    frmStyle& w = Open();
    ASSERT_EQ(w.lstStyle->count(), 21);
    w.lstStyle->setCurrentRow(12);
    EXPECT_EQ(w.lstStyle->currentRow(), 13);
    EXPECT_EQ(w.SelStyle, 12);
    w.lstStyle->setCurrentRow(19);
    EXPECT_EQ(w.SelStyle, 17);
    w.lstStyle->setCurrentRow(8);
    EXPECT_EQ(w.lstStyle->currentRow(), 9);
    EXPECT_EQ(w.SelStyle, 9);
}

TEST_F(StyleEditor, FactorBoxesAreLimitedOnLeavingAndStepByKeys) {
    MakeLoadedFile();
    frmStyle& w = Open();
    const std::pair<const char*, const char*> cases[] = {{"12", "10"}, {"-1", "0"}, {"abc", "0"}, {"2.5", "2.5"}};
    for (auto [typed, shown] : cases) {
        w.txtParaFact[2]->setText(QString::fromLatin1(typed));
        w.txtParaFact_Validate(2);
        EXPECT_EQ(w.txtParaFact[2]->text(), QString::fromLatin1(shown)) << typed;
        EXPECT_FLOAT_EQ(styles_->ParaFact[3], w.txtParaFact[2]->text().toFloat());
    }
    QTest::keyClick(w.txtParaFact[0], Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(w.txtParaFact[0]->text(), "10");
    EXPECT_TRUE(w.Changes()[0]);
}

// A German learner types the line-spacing factor with a decimal comma: leaving the
// box shows it with the point and a zero before it, and the style record holds it.
TEST_F(StyleEditor, AFactorTypedWithADecimalCommaIsKept) {
    MakeLoadedFile();
    frmStyle& w = Open();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTabBar* tabs = w.tabStyle->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QLineEdit* factor = w.txtParaFact[0];
    QTest::mouseClick(factor, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), factor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1,5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), factor);
    EXPECT_EQ(factor->text(), "1.5");
    EXPECT_FLOAT_EQ(styles_->ParaFact[1], 1.5f);
    // The arrow keys step from there; a factor below one gets its zero.
    QTest::mouseClick(factor, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), factor);
    for (int i = 0; i < 11; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(factor->text(), "0.4");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FLOAT_EQ(styles_->ParaFact[1], 0.4f);
}

TEST_F(StyleEditor, ShowingTheBaseStyleKeepsItsStoredSize) {
    MakeLoadedFile();
    styles_[1].Size = 13;
    SaveStyles(StyleWorkPath(CurrentSession().User, QStringLiteral("Styles-Public.tmp")), *styles_);
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    LoadModeStyles(CurrentSession().User, *styles_, 0);
    styles_[1].Size = 13;
    w.FillStyleList(0);
    EXPECT_EQ(w.SelStyle, 1);
    EXPECT_EQ(styles_->Styles[1].Size, 13);
    EXPECT_FALSE(w.Changes()[0]);
    // An edit by the user snaps it.
    w.txtSize->clear();
    QTest::keyClicks(w.txtSize, QStringLiteral("13"));
    EXPECT_EQ(styles_->Styles[1].Size, 14);
    EXPECT_TRUE(w.Changes()[0]);
}

// The list offers the program's fonts under the names they are installed with, which
// the learner finds in every other font list of the machine, and under the legacy names
// that styles and files store; a click on either stores the legacy name.
TEST_F(StyleEditor, AProgramFontIsTakenAsTheLegacyFontItStandsFor) {
    MakeLoadedFile();
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    auto row = [&](const QString& name) -> QListWidgetItem* {
        const QList<QListWidgetItem*> found = w.lstFonts->findItems(name, Qt::MatchFixedString);
        return found.isEmpty() ? nullptr : found.first();
    };
    for (const char* name : {"Glossa Hebrew A", "Glossa Greek A", "Bwhebb", "Bwgrkl"})
        EXPECT_NE(row(QString::fromLatin1(name)), nullptr) << name;
    SelectStyle(w, 3);
    QListWidgetItem* greek = row(QStringLiteral("Glossa Greek A"));
    ASSERT_NE(greek, nullptr);
    w.lstFonts->scrollToItem(greek);
    QTest::mouseClick(w.lstFonts->viewport(), Qt::LeftButton, {}, w.lstFonts->visualItemRect(greek).center());
    EXPECT_EQ(styles_->Styles[3].FontName, QStringLiteral("Bwgrkl"));
    SelectStyle(w, 2);
    styles_[2].Backwards = false;
    w.TakeFont(QStringLiteral("Glossa Hebrew A"));
    // Point placement, direction and keyboard map key on the legacy name; Hebrew runs right to left.
    EXPECT_EQ(styles_->Styles[2].FontName, QStringLiteral("Bwhebb"));
    EXPECT_TRUE(styles_->Styles[2].Backwards);
    EXPECT_TRUE(w.chkStyle[7]->isChecked());
    // A learner who unticks it keeps it unticked when the Hebrew font is chosen again.
    styles_[2].Backwards = false;
    w.TakeFont(QStringLiteral("SHebrew"));
    EXPECT_FALSE(styles_->Styles[2].Backwards);
    w.TakeFont(QStringLiteral("Glossa Greek A"));
    EXPECT_EQ(styles_->Styles[2].FontName, QStringLiteral("Bwgrkl"));
    EXPECT_FALSE(styles_->Styles[2].Backwards);
}

// The name of the program's Hebrew font typed into the name box finds the glyph
// font it draws, and the preview shows the style's name in it: Hebrew letters, not
// the Latin letters of the name reversed.
TEST_F(StyleEditor, TheProgramFontTypedByItsNameIsFoundAndPreviewedInIt) {
    MakeLoadedFile();
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    SelectStyle(w, 2);
    auto previewInk = [&] {
        QImage img = w.picPreview->Image().convertToFormat(QImage::Format_RGB32);
        const QRgb back = img.pixel(0, 0);
        QImage ink(img.size(), QImage::Format_Mono);
        ink.fill(0);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ink.setPixel(x, y, qGray(img.pixel(x, y)) < qGray(back) - 80 ? 1 : 0);
        return ink;
    };
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::mouseDClick(w.txtName, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), w.txtName);
    w.txtName->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Glossa Hebrew A"));
    ASSERT_NE(w.lstFonts->currentItem(), nullptr);
    EXPECT_EQ(w.lstFonts->currentItem()->text().toLower(), QStringLiteral("bwhebb"));
    EXPECT_EQ(styles_->Styles[2].FontName.toLower(), QStringLiteral("bwhebb"));
    const QImage hebrew = previewInk();
    // The style's name as its glyph font draws it, reversed as the style runs right
    // to left, centred in a box of the preview's size; and as a Latin font draws it.
    QString name = styles_->Styles[2].StyleName;
    std::reverse(name.begin(), name.end());
    auto drawn = [&](const QString& fontName) {
        QImage img(w.picPreview->Image().size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        FontSpec font;
        font.Name = fontName;
        font.Size = std::max(1.0f, GetStyleFontSize(*styles_, 2, 0, true));
        font.Bold = styles_->Styles[2].Bold;
        font.Italic = styles_->Styles[2].Italic;
        const TextDevice device{&img, 0};
        QPainter p(&img);
        p.setPen(Qt::black);
        DrawText(p, font, name,
                 QPointF((img.width() - TextWidth(font, name, device, CodeOrder::Drawn)) / 2,
                         (img.height() - TextHeight(font, device, name)) / 2));
        return img;
    };
    auto differing = [&](const QImage& want) {
        int ink = 0, differ = 0;
        for (int y = 0; y < hebrew.height(); ++y)
            for (int x = 0; x < hebrew.width(); ++x) {
                const bool wanted = qGray(want.pixel(x, y)) < 175;
                ink += wanted;
                differ += wanted != (hebrew.pixelIndex(x, y) == 1);
            }
        return std::pair{ink, differ};
    };
    const auto [glyphInk, glyphDiffer] = differing(drawn(styles_->Styles[2].FontName));
    const auto [latinInk, latinDiffer] = differing(drawn(QStringLiteral("Arial")));
    EXPECT_GT(glyphInk, 20);
    EXPECT_LT(glyphDiffer, glyphInk / 5);
    EXPECT_GT(latinDiffer, latinInk / 2);  // not the Latin letters of the name
}

TEST_F(StyleEditor, AddingWithEveryShortcutTakenAddsNothing) {
    MakeLoadedFile();
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    while (!AllShortcutsTaken(*styles_)) AddUserStyle(*styles_, 1, QStringLiteral("Neu"));
    const int32_t count = styles_->Count;
    w.FillStyleList(0);
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
    EXPECT_EQ(styles_->Count, count);
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("a-z, 0-9"));
}

TEST_F(StyleEditor, ShortcutBoxRefusesCharactersThatSplitATag) {
    MakeLoadedFile();
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    const QString before = styles_->Styles[3].Shortcut;
    for (const char* key : {"-", "0", "<", ">"}) {
        TypeShortcut(w, 3, QString::fromLatin1(key));
        EXPECT_EQ(styles_->Styles[3].Shortcut, before) << key;
        EXPECT_EQ(w.txtShortcut->text(), before) << key;
    }
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(StyleEditor, ReplacingAShortcutChangesBothTagFormsInBothFieldsAndTheStyleTable) {
    // Style 3's shortcut becomes "y"; "y" must be free.
    LoadStylesDat(false, *styles_);
    const QString x = styles_->Styles[3].Shortcut;
    ASSERT_FALSE(GetStyShortcuts(*styles_).contains('y'));
    const QString path = MakeLoadedFile({"<sty " + x + ">amo</sty>", "nihil", "<sty " + x + "-177>λόγος</sty>"},
                                        {"lieben", "<sty " + x + ">nichts</sty> <sty " + x + ">x</sty>", ""});
    const QString name = styles_->Styles[3].StyleName;
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    DialogSeam::QueueButton(vbYes);
    TypeShortcut(w, 3, QStringLiteral("Y"));
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("gegen das Kürzel 'y'"));
    EXPECT_EQ(styles_->Styles[3].Shortcut, "y");
    EXPECT_EQ(w.txtShortcut->text(), "y");
    EXPECT_FALSE(w.Changes()[0]);

    const QStringList texts = EntryTexts(path);
    EXPECT_EQ(texts, (QStringList{"<sty y>amo</sty>", "lieben", "nihil", "<sty y>nichts</sty> <sty y>x</sty>",
                                  "<sty y-177>λόγος</sty>", ""}));
    EXPECT_EQ(StoredShortcut(path, name), "y");

    // Cancel afterwards keeps y everywhere: memory, file and entries.
    w.cmdCancel_Click();
    EXPECT_EQ(styles_->Styles[3].Shortcut, "y");
    EXPECT_EQ(StoredShortcut(path, name), "y");
    EXPECT_EQ(EntryTexts(path), texts);
}

TEST_F(StyleEditor, AnswerNoKeepsTheEntriesAndMarksTheChange) {
    LoadStylesDat(false, *styles_);
    const QString x = styles_->Styles[3].Shortcut;
    const QString path = MakeLoadedFile({"<sty " + x + ">amo</sty>"}, {"lieben"});
    const QByteArray before = Bytes(path);
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    DialogSeam::QueueButton(vbNo);
    TypeShortcut(w, 3, QStringLiteral("y"));
    EXPECT_EQ(styles_->Styles[3].Shortcut, "y");
    EXPECT_TRUE(w.Changes()[0]);
    EXPECT_EQ(Bytes(path), before);
}

TEST_F(StyleEditor, AKilledReplacementLeavesAllOrNothing) {
    LoadStylesDat(false, *styles_);
    const QString x = styles_->Styles[3].Shortcut;
    QStringList many;
    for (int i = 0; i < 4000; ++i) many << QStringLiteral("<sty %1>w%2</sty> <sty %1-161>g</sty>").arg(x).arg(i);
    const QString path = MakeLoadedFile(many, many);
    const QString name = styles_->Styles[3].StyleName;
    const QString lang1 = CurrentVocFile().Opts().Str(Opt_LangName1),
                  lang2 = CurrentVocFile().Opts().Str(Opt_LangName2);
    CloseVocDB(true, CurrentVocFile());
    std::mt19937 rng(7);
    for (int round = 0; round < 6; ++round) {
        const QString from = StoredShortcut(path, name);
        const QString to = from == x ? QStringLiteral("y") : x;
        RunChildKilledAfter(
            [&] {
                DbDatabase db = DbOpenDatabase(path, true, false);
                styles_[3].Shortcut = to;
                const bool ok = ChangeShortcut(db, *styles_, path, lang1, lang2, from, to);
                db.Close();
                _exit(ok ? 0 : 1);
            },
            useconds_t(std::uniform_int_distribution<int>(0, 40000)(rng)));
        // Entries and table Style agree, whichever way it went.
        const QString stored = StoredShortcut(path, name);
        ASSERT_TRUE(stored == from || stored == to) << round;
        const QString tag = "<sty " + stored + ">", charsetTag = "<sty " + stored + "-161>";
        const QString other = "<sty " + (stored == from ? to : from);
        for (const QString& t : EntryTexts(path)) {
            ASSERT_TRUE(t.contains(tag) && t.contains(charsetTag)) << round << " " << t.toStdString();
            ASSERT_FALSE(t.contains(other)) << round;
        }
    }
}

TEST_F(StyleEditor, PersonalChangesLeaveTheVocabularyFileByteForByte) {
    const QString path = MakeLoadedFile({"amo"}, {"lieben"});
    // The user has personal styles: the menu opens the personal mode.
    SaveStyles(PersonalFile(), *styles_);
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    LoadFile(folder_, QStringLiteral("Cicero.vt2"), false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
             ProgramStyles());
    const QByteArray before = Bytes(path);
    frmStyle& w = Open();
    ASSERT_TRUE(w.optPrivate[1]->isChecked());
    SelectStyle(w, 2);
    w.chkStyle[0]->click();
    const bool bold = styles_->Styles[2].Bold;
    EXPECT_TRUE(w.Changes()[1]);
    EXPECT_FALSE(w.Changes()[0]);
    w.cmdOK_Click();
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(w.isVisible());
    // The personal file holds the change; the styles in use have it.
    EXPECT_EQ(styles_->Styles[2].Bold, bold);
    LoadStyles(PersonalFile(), false, *styles_);
    EXPECT_EQ(styles_->Styles[2].Bold, bold);
}

// A personal style file cut short is named in plain German when the file is loaded,
// is not taken in part, and stays byte for byte through a personal change and OK.
TEST_F(StyleEditor, ADamagedPersonalStyleFileIsNeverWrittenOver) {
    MakeLoadedFile({"amo"}, {"lieben"});
    const int32_t color = styles_->Styles[2].Color;
    SaveStyles(PersonalFile(), *styles_);
    const QByteArray damaged = Bytes(PersonalFile()).chopped(40);
    {
        QFile f(PersonalFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    }
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbOK);
    LoadFile(folder_, QStringLiteral("Cicero.vt2"), false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
             ProgramStyles());
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    const QString said = DialogSeam::Shown()[0].text;
    EXPECT_TRUE(said.contains(kId + ".sty") && said.contains(QStringLiteral("beschädigt"))) << said.toStdString();
    EXPECT_EQ(styles_->Styles[2].Color, color);

    // The learner changes a style in his personal mode and takes it with OK.
    frmStyle& w = Open();
    QTest::mouseClick(w.optPrivate[1], Qt::LeftButton);
    ASSERT_EQ(w.EditMode, 1);
    SelectStyle(w, 2);
    w.chkStyle[0]->click();
    EXPECT_TRUE(w.Changes()[1]);
    w.cmdOK_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Bytes(PersonalFile()), damaged);
    // Loaded again, it is named no second time and still not written over.
    DialogSeam::Clear();
    CloseVocFile(CurrentVocFile(), CurrentSelection());
    LoadFile(folder_, QStringLiteral("Cicero.vt2"), false, CurrentVocFile(), CurrentSession(), CurrentSelection(),
             ProgramStyles());
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
    EXPECT_EQ(Bytes(PersonalFile()), damaged);
}

TEST_F(StyleEditor, SharedChangeThenPersonalModeAndOkWritesBoth) {
    const QString path = MakeLoadedFile({"amo"}, {"lieben"});
    ASSERT_FALSE(QFile::exists(PersonalFile()));
    frmStyle& w = Open();
    ASSERT_TRUE(w.optPrivate[0]->isChecked());
    SelectStyle(w, 2);
    ColorDialogSeam::QueueColor(0x0000FF);
    QTest::mouseClick(w.cmdColor, Qt::LeftButton);
    EXPECT_EQ(styles_->Styles[2].Color, 0x0000FF);
    EXPECT_TRUE(w.Changes()[0]);
    // A size picked from the relative list.
    w.lstSizeRel->setCurrentRow(13);
    EXPECT_EQ(styles_->Styles[2].Size, 3);
    QTest::mouseClick(w.optPrivate[1], Qt::LeftButton);
    ASSERT_EQ(w.EditMode, 1);
    SelectStyle(w, 4);
    w.chkStyle[1]->click();
    w.cmdOK_Click();

    DbDatabase db = DbOpenDatabase(path, false, true);
    int32_t colour = 0;
    float size = 0;
    db.ReadRows("SELECT Color, Size FROM Style WHERE Nr = 2", {}, [&](const std::vector<DbValue>& row) {
        colour = int32_t(row[0].asInteger());
        size = float(row[1].asDouble());
    });
    db.Close();
    EXPECT_EQ(colour, 0x0000FF);
    EXPECT_EQ(size, 3);
    EXPECT_TRUE(QFile::exists(PersonalFile()));
    // In use: the shared change and the personal one over it.
    EXPECT_EQ(styles_->Styles[2].Color, 0x0000FF);
    const bool italic = styles_->Styles[4].Italic;
    LoadStyles(PersonalFile(), false, *styles_);
    EXPECT_EQ(styles_->Styles[4].Italic, italic);
    LoadStylesFromDBPath(path);
    EXPECT_NE(styles_->Styles[4].Italic, italic);
}

TEST_F(StyleEditor, CancelAfterAChangeAsksAndNoKeepsTheWindow) {
    MakeLoadedFile();
    frmStyle& w = Open(QStringLiteral("DBEdit"));
    const bool before = styles_->Styles[2].Bold;
    SelectStyle(w, 2);
    w.chkStyle[0]->click();
    DialogSeam::Clear();
    DialogSeam::QueueButton(vbNo);
    w.cmdCancel_Click();
    ASSERT_EQ(DialogSeam::Shown().size(), 1);
    EXPECT_EQ(DialogSeam::Shown()[0].title, "Schriftstile bearbeiten");
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(styles_->Styles[2].Bold, before);
    DialogSeam::QueueButton(vbYes);
    w.cmdCancel_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(styles_->Styles[2].Bold, before);
    // Without a change Cancel asks nothing.
    DialogSeam::Clear();
    Open(QStringLiteral("DBEdit")).cmdCancel_Click();
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

// The editor works on the table its opener hands it: edits, adding a style, OK and
// Cancel reach that table and leave every other one as it was.
TEST_F(StyleEditor, EditsReachOnlyTheTableTheEditorWasOpenedOn) {
    MakeLoadedFile({"amo"}, {"lieben"});
    const StyleTable inUse = *styles_;
    StyleTable edited = *styles_;
    frmStyle& w = Open(QStringLiteral("DBEdit"), edited);
    SelectStyle(w, 2, edited);
    w.chkStyle[0]->click();
    QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
    EXPECT_NE(edited.Styles[2].Bold, inUse.Styles[2].Bold);
    EXPECT_EQ(edited.Count, inUse.Count + 1);
    w.cmdOK_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_NE(edited.Styles[2].Bold, inUse.Styles[2].Bold);
    EXPECT_EQ(edited.Count, inUse.Count + 1);
    EXPECT_EQ(styles_->Styles[2].Bold, inUse.Styles[2].Bold);
    EXPECT_EQ(styles_->Count, inUse.Count);

    // Opened again on it, a change taken back with Cancel leaves it as OK made it.
    const StyleTable committed = edited;
    frmStyle& again = Open(QStringLiteral("DBEdit"), edited);
    EXPECT_FALSE(again.Changes()[0]);
    SelectStyle(again, 3, edited);
    again.chkStyle[1]->click();
    EXPECT_NE(edited.Styles[3].Italic, committed.Styles[3].Italic);
    DialogSeam::QueueButton(vbYes);
    again.cmdCancel_Click();
    EXPECT_EQ(edited.Styles[3].Italic, committed.Styles[3].Italic);
    EXPECT_EQ(edited.Count, committed.Count);
    EXPECT_EQ(styles_->Styles[3].Italic, inUse.Styles[3].Italic);
}

// At 800 x 600 the main window's work area beside the right panel is 629 x 516
// pixels: the window fits it with every control whole on every page, and its lists
// keep room for a few rows.
TEST_F(StyleEditor, TheWindowFitsTheWorkAreaAt800x600) {
    MakeLoadedFile();
    frmStyle& w = Open();
    const QSize area(629, 516);
    const QSize least = w.minimumSizeHint();
    EXPECT_LE(least.width(), area.width());
    EXPECT_LE(least.height(), area.height());
    w.resize(area);
    for (int tab = 0; tab < w.tabStyle->count(); ++tab) {
        w.tabStyle->setCurrentIndex(tab);
        QApplication::processEvents();
        QStringList cut;
        for (QWidget* c : w.findChildren<QWidget*>()) {
            if (!c->isVisible() || !c->parentWidget() || c->isWindow()) continue;
            if (qobject_cast<QScrollBar*>(c) || c->parentWidget()->inherits("QAbstractScrollArea")) continue;
            if (!c->parentWidget()->rect().contains(c->geometry()) || c->width() < c->minimumSizeHint().width())
                cut << c->objectName() + "/" + c->metaObject()->className();
        }
        EXPECT_EQ(cut.join(", ").toStdString(), "") << "page " << tab;
        SaveShot(&w, QStringLiteral("style_tab%1").arg(tab));
    }
    w.tabStyle->setCurrentIndex(0);
    QApplication::processEvents();
    for (QListWidget* list : {w.lstStyle, w.lstFonts, w.lstSize})
        EXPECT_GE(list->height(), 3 * list->fontMetrics().height()) << list->objectName().toStdString();
}
