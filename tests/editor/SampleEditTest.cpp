// The real input page over every entry of the three shipped sample files: each shown
// box gets one keystroke and its undo, the entry is saved, and the stored text is
// what was loaded. Then Hebrew and Greek letters typed on the German keyboard go
// through the keyboard maps into the file, whichever way the entry is left. The
// character bar above the line panels shows the accents and points whole.
#include "EditInputPageFixture.h"

#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "editor/EntryListQuery.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "render/SpecCharBar.h"
#include "support/TestSession.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

#include <QPainter>
#include <QWheelEvent>

#include "core/settings/ConfigTables.h"
#include "core/settings/ProgramData.h"
#include "core/settings/UserRec.h"
#include "vocdb/LoadFile.h"
#include "render/styles/Styles.h"
#include "vocdb/SelectionGlobals.h"

#include <filesystem>

namespace {

class SampleEditTest : public EditInputPageTest {
protected:
    // Opens the shipped sample of the language for writing as the program's file.
    void OpenSample(const QString& lang) {
        CloseVocDB(true, CurrentVocFile());
        const QString dir = prg_.file(QStringLiteral("Vokabeln/") + lang + "/");
        std::filesystem::create_directories(dir.toStdString());
        std::filesystem::copy((ShippedDataDir() + "Vokabeln/" + lang + "/Grundwortschatz.vt2").toStdString(),
                              (dir + "Grundwortschatz.vt2").toStdString(),
                              std::filesystem::copy_options::overwrite_existing);
        session_.User().ShortName = QStringLiteral("anna");
        SetUserFolders(session_.User());
        LoadProgramTable(LoadLangInfo, &ProgramTables::Langs);
        ASSERT_TRUE(LoadFile(dir, QStringLiteral("Grundwortschatz.vt2"), false, CurrentVocFile(), CurrentSession(),
                             CurrentSelection(), ProgramStyles()));
        CloseVocDB(true, CurrentVocFile());
        ASSERT_EQ(OpenVocDB(CurrentVocFile(), dir + QStringLiteral("Grundwortschatz.vt2"), true, CurrentSelection()),
                  kOpenOk);
        file_.Mode = 2;
        ASSERT_TRUE(PrepareUserDataTable(CurrentVocFile()));  // the editor's own start
        // Both line panels and both info panels, five lines each.
        for (int i = 0; i < 4; ++i) CurrentVocFile().Opts().SetBool(Opt_FiEdVok1 + i, true);
        CurrentVocFile().Opts().SetInt(Opt_FiEdVokLines, 5);
        CurrentVocFile().Opts().SetInt(Opt_FiEdAddLines, 5);
        CurrentVocFile().Opts().SetStr(Opt_FiViewCols, QString());
        const QStringList cols = CurrentVocFile().Db.FieldNames(kVocTable);
        col_[0] = cols[0];
        col_[1] = cols[1];
    }
    TestSession session_;  // the user who opens the sample, signed out after the test
    std::vector<std::pair<int32_t, std::array<QString, 2>>> Entries() {
        std::vector<std::pair<int32_t, std::array<QString, 2>>> out;
        DbRecordset rs = CurrentVocFile().Db.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
        for (; !rs.Eof(); rs.MoveNext())
            out.push_back({int32_t(rs.Value(QStringLiteral("Nr")).asDouble()),
                           {rs.Value(col_[0]).asText(), rs.Value(col_[1]).asText()}});
        rs.Close();
        return out;
    }
    // The boxes of the page a learner can type into now.
    static std::vector<RichTextBox*> ShownBoxes(frmDBEdit& w) {
        std::vector<RichTextBox*> out;
        for (int p = 1; p <= 2; ++p) {
            const EditInputPage::Panel& P = Page(w).panels[size_t(p)];
            for (auto* group : {&P.rtfVok, &P.rtfAdd})
                for (RichTextBox* b : *group)
                    if (b->isVisible() && b->isEnabled()) out.push_back(b);
        }
        return out;
    }
    QString col_[2];
};

const char* const kLangs[] = {"Latein", "Hebräisch", "Griechisch"};

TEST_F(SampleEditTest, AKeystrokeAndItsUndoInEveryShownBoxLeaveEveryEntryAsStored) {
    for (const char* lang : kLangs) {
        SCOPED_TRACE(lang);
        OpenSample(QString::fromUtf8(lang));
        const auto entries = Entries();
        ASSERT_GT(entries.size(), 100u);
        frmDBEdit& w = Open(QSize(1024, 768));
        int boxes = 0;
        for (const auto& [nr, stored] : entries) {
            w.ShowVocNr(nr);
            ASSERT_EQ(w.CurVocNr, nr);
            for (RichTextBox* box : ShownBoxes(w)) {
                box->setFocus();
                ASSERT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
                const QString before = box->Text();
                QTest::keyClick(box, Qt::Key_X);
                QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(box->Text(), before) << "entry " << nr << " " << box->objectName().toStdString();
                ++boxes;
            }
            // Leaving the entry saves it (at the list's end, No keeps input mode off).
            if (nr == entries.back().first) DialogSeam::QueueButton(vbNo);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
            QTest::qWait(250);
            for (int p = 0; p < 2; ++p)
                EXPECT_EQ(S(Cell(nr, col_[p])), stored[size_t(p)].toStdString()) << "entry " << nr << " part " << p + 1;
        }
        EXPECT_GT(boxes, int(entries.size()) * 2);
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
    }
}

TEST_F(SampleEditTest, HebrewAndGreekTypedThroughTheKeyboardMapsAreStoredHoweverTheEntryChanges) {
    struct Case {
        const char* lang;
        const char* keys;  // German keys; the glyph font shows them as its letters
    };
    const Case cases[] = {{"Hebräisch", "bt"}, {"Griechisch", "lo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        OpenSample(QString::fromUtf8(c.lang));
        const auto entries = Entries();
        frmDBEdit& w = Open(QSize(1024, 768));
        const std::vector<std::function<void()>> ways = {
            [&] {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
                QTest::qWait(250);
            },
            [&] {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
                QTest::qWait(250);
            },
            [&] { w.vsbNum->triggerAction(QAbstractSlider::SliderPageStepAdd); },
            [&] { w.ShowVocNr(entries[0].first); },
        };
        w.ShowVocNr(entries[3].first);
        for (size_t i = 0; i < ways.size(); ++i) {
            SCOPED_TRACE(i);
            const int32_t nr = w.CurVocNr;
            // The first part holds the Hebrew or Greek words.
            RichTextBox* box = Line(w, 1, 1);
            QTest::mouseClick(box->viewport(), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), box);
            box->setSelStart(int32_t(box->Text().size()));
            box->setSelLength(0);
            const QString shown = box->Text();
            QTest::keyClicks(box, QString::fromUtf8(c.keys));
            const QString typed = box->Text();
            ASSERT_NE(typed, shown);
            ways[i]();
            ASSERT_NE(w.CurVocNr, nr);
            // The stored line holds the typed letters in the line's own font.
            const QString stored = S(Cell(nr, col_[0])).c_str();
            EXPECT_TRUE(stored.contains(QString::fromUtf8(c.keys))) << stored.toStdString();
            w.ShowVocNr(nr);
            EXPECT_EQ(Line(w, 1, 1)->Text(), typed);
            w.ShowVocNr(entries[size_t(3 + i)].first);
        }
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
    }
}

}  // namespace

namespace {

// Rows of ink of code c drawn alone in font f, at the resolution of `like`.
int InkRows(const FontSpec& f, QChar c, const QImage& like) {
    QImage img(200, 200, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(like.dotsPerMeterX());
    img.setDotsPerMeterY(like.dotsPerMeterY());
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setPen(Qt::black);
        DrawText(p, f, QString(c), QPointF(60, 60));
    }
    int top = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) {
                if (top < 0) top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Turns the bar's page with the mouse wheel: forward for dy < 0, back for dy > 0.
void WheelBar(PictureBox* bar, int dy) {
    const QPointF at(bar->width() / 2.0, bar->height() / 2.0);
    QWheelEvent e(at, bar->mapToGlobal(at), QPoint(), QPoint(0, dy), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(bar, &e);
}

// Each character of the bar's page lies whole in its cell: its ink is as tall as
// the character drawn alone in its set's font (a glyph cut at the bar's edge is
// shorter), no ink lies in the bar's top or bottom row or on a border between two
// cells, and every cell has some, also for the accents, breathings and points that
// stand high above the letters of their glyph fonts. Arrow cells that turn the page
// are not characters.
void ExpectWholeInCells(PictureBox* bar, int32_t cellWidth, const SpecCharSets& sets) {
    const QString tag = GetTag(bar);
    ASSERT_FALSE(tag.isEmpty());
    const QImage img = bar->Image().convertToFormat(QImage::Format_RGB32);
    const QRgb back = img.pixel(img.width() - 1, img.height() / 2);
    auto inked = [&](int x, int y) { return img.pixel(x, y) != back; };
    // The line between the two sets runs from top to bottom; it is no ink.
    auto line = [&](int x) {
        for (int y = 0; y < img.height(); ++y)
            if (!inked(x, y)) return false;
        return true;
    };
    for (int x = 0; x < img.width(); ++x) {
        if (line(x)) continue;
        EXPECT_FALSE(inked(x, 0)) << "top row, x " << x;
        EXPECT_FALSE(inked(x, img.height() - 1)) << "bottom row, x " << x;
    }
    const int32_t count1 = int32_t(sets.chars1.size());
    for (int k = 0; k < tag.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "cell " << k << " code " << int(tag.at(k).unicode()));
        const double middle = SpecCharCellX(*bar, k + 1);
        int32_t index = 0;
        ASSERT_EQ(SpecCharAt(*bar, middle, &index), QString(tag.at(k)));
        // Cells rounded up may reach past the bar's end; the last one ends with the bar.
        const int left = int(std::lround(bar->ToPixels(middle - cellWidth / 2.0)));
        const int right = std::min(int(std::lround(bar->ToPixels(middle + cellWidth / 2.0))), img.width());
        int ink = 0, top = -1, bottom = -1;
        for (int x = left + 1; x < right - 1; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (inked(x, y) && !line(x)) {
                    ++ink;
                    top = top < 0 ? y : std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GT(ink, 0);
        SetSpecCharFont(*bar, index <= count1 ? 1 : count1 + 1, count1, sets.style1, sets.style2, sets.charset1,
                        sets.charset2, ProgramStyles());
        const int whole = InkRows(ShownFont(bar), tag.at(k), bar->Image());
        EXPECT_GE(bottom - top + 1, std::min(whole, img.height() - 3));
        if (left <= 0 || line(left)) continue;
        for (int y = 0; y < img.height(); ++y) EXPECT_FALSE(inked(left, y)) << "border, y " << y;
    }
}

// Checks every page of the bar (turned forward with the mouse wheel from the page
// shown) and returns the characters shown on all of them, in order.
QString ExpectWholeOnEveryPage(PictureBox* bar, int32_t cellWidth, const SpecCharSets& sets) {
    QString seen, last;
    for (int page = 0; page < 12; ++page) {
        const QString tag = GetTag(bar);
        if (page > 0 && tag == last) break;
        SCOPED_TRACE(testing::Message() << "page " << page);
        ExpectWholeInCells(bar, cellWidth, sets);
        seen += tag;
        last = tag;
        WheelBar(bar, -120);
    }
    return seen;
}

TEST_F(SampleEditTest, TheCharacterBarShowsEachAccentAndPointWholeInItsCell) {
    for (const char* lang : {"Hebräisch", "Griechisch"}) {
        SCOPED_TRACE(lang);
        OpenSample(QString::fromUtf8(lang));
        frmDBEdit& w = Open(QSize(800, 600));
        EditInputPage& page = Page(w);
        // In a line of the file's own language the bar offers its points and accents
        // first, then the letters of its script, on as many pages as they need.
        RichTextBox* own = page.panels[1].rtfVok[0];
        own->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        ASSERT_TRUE(page.picSpecialChar->isVisible());
        const SpecCharSets sets = page.ShownSpecChars;
        EXPECT_EQ(sets.chars1, CurrentVocFile().Opts().Str(Opt_SpecialChars1));
        EXPECT_FALSE(sets.chars2.isEmpty());
        const QString tag = GetTag(page.picSpecialChar);
        EXPECT_GE(tag.size(), 8);
        EXPECT_EQ(tag, (sets.chars1 + sets.chars2).left(tag.size()));
        EXPECT_EQ(ExpectWholeOnEveryPage(page.picSpecialChar, page.SpecCellWidth, sets), sets.chars1 + sets.chars2);
        // Larger fonts in a bar of the same height: the marks are made to fit.
        for (int size : {12, 16, 22}) {
            SCOPED_TRACE(size);
            PictureBox bar;
            bar.SetScaleMode(vbPixels);
            bar.resize(700, page.picSpecialChar->height());
            QFont f = bar.font();
            f.setPointSize(size);
            bar.setFont(f);
            bar.show();
            int32_t cell = 0;
            DrawSpecCharsFi(bar, cell, ProgramStyles(), CurrentVocFile().Opts());
            const SpecCharSets file = FileSpecCharSets(CurrentVocFile().Opts());
            EXPECT_EQ(ExpectWholeOnEveryPage(&bar, cell, file), file.chars1 + file.chars2);
        }
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
    }
}

// Turns the bar's pages with the mouse wheel (back to the first, then forward)
// until c is shown, and clicks it; false when no page shows it.
bool ClickBarChar(PictureBox* bar, QChar c, QString* seen = nullptr) {
    auto wheel = [bar](int dy) { WheelBar(bar, dy); };
    for (int i = 0; i < 8; ++i) wheel(120);
    QString last;
    for (int page = 0; page < 8; ++page) {
        const QString tag = GetTag(bar);
        if (seen) *seen += tag;
        const qsizetype i = tag.indexOf(c);
        if (i >= 0) {
            const double x = SpecCharCellX(*bar, int32_t(i) + 1) * bar->width() / bar->ScaleWidth();
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(int(x), bar->height() / 2));
            return true;
        }
        if (tag == last) break;
        last = tag;
        wheel(-120);
    }
    return false;
}

// The bar of a Hebrew or Greek line offers what the dictionary's bar of that
// script offers (the letters; for Hebrew the dagesh, the shin and sin dots) beside
// the file's points and accents, in pages; a word can be clicked together: bet,
// dagesh and qamats give bet with dagesh and its qamats, alpha and the file's
// first accent give alpha with it.
TEST_F(SampleEditTest, TheBarOfAHebrewOrGreekLineOffersTheLettersOfItsScript) {
    struct Case {
        const char* lang;
        std::vector<QChar> clicks;  // code-page letters and signs, then the file's own codes
        const char* typed;          // the codes the clicks put in front of the line
        const char* offered;        // code-page characters some page must show
        bool thenOwnAccent;         // then the first of the file's own characters
    };
    const Case cases[] = {
        {"Hebräisch", {QChar(0xE1), QChar(0xCC), QLatin1Char('\'')}, "B'", "\xE0\xEA\xFA\xCC\xD1\xD2", false},
        {"Griechisch", {QChar(0xE1)}, "a", "\xE1\xE7\xF9\xDC", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        OpenSample(QString::fromUtf8(c.lang));
        frmDBEdit& w = Open(QSize(800, 600));
        EditInputPage& page = Page(w);
        RichTextBox* box = page.panels[1].rtfVok[0];
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        box->setSelStart(0);
        box->setSelLength(0);
        const QString before = box->Text();
        ASSERT_TRUE(page.picSpecialChar->isVisible());
        QString seen;
        std::vector<QChar> clicks = c.clicks;
        QString typed = QString::fromLatin1(c.typed);
        if (c.thenOwnAccent) {
            ASSERT_FALSE(page.ShownSpecChars.chars1.isEmpty());
            clicks.push_back(page.ShownSpecChars.chars1.at(0));
            typed += page.ShownSpecChars.chars1.at(0);
        }
        for (QChar k : clicks) ASSERT_TRUE(ClickBarChar(page.picSpecialChar, k)) << int(k.unicode());
        EXPECT_EQ(box->Text(), typed + before);
        // Every page turned through: a character no page shows is not found.
        EXPECT_FALSE(ClickBarChar(page.picSpecialChar, QChar(0x01), &seen));
        for (QChar k : QString::fromLatin1(c.offered))
            EXPECT_TRUE(seen.contains(k)) << int(k.unicode()) << " " << seen.toStdString();
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
    }
}

}  // namespace
