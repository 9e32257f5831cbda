// The real input page over every entry of the three shipped sample files: each shown
// box gets one keystroke and its undo, the entry is saved, and the stored text is
// what was loaded. Then Hebrew and Greek letters typed on the German keyboard go
// through the keyboard maps into the file, whichever way the entry is left. The
// character bar above the line panels shows the accents and points whole.
#include "EditInputPageFixture.h"

#include "core/settings/OptStore.h"
#include "platform/FormProps.h"
#include "platform/PictureBox.h"
#include "platform/fonts/ShowText.h"
#include "platform/fonts/TextDraw.h"
#include "render/SpecCharBar.h"
#include "vocdb/VocDb.h"

#include <QPainter>

#include "core/settings/ConfigTables.h"
#include "core/settings/UserRec.h"
#include "vocdb/LoadFile.h"

#include <filesystem>

namespace {

class SampleEditTest : public EditInputPageTest {
protected:
    // Opens the shipped sample of the language for writing as the program's file.
    void OpenSample(const QString& lang) {
        CloseVocDB(true);
        const QString dir = prg_.file(QStringLiteral("Vokabeln/") + lang + "/");
        std::filesystem::create_directories(dir.toStdString());
        std::filesystem::copy((ShippedDataDir() + "Vokabeln/" + lang + "/Grundwortschatz.vt2").toStdString(),
                              (dir + "Grundwortschatz.vt2").toStdString(),
                              std::filesystem::copy_options::overwrite_existing);
        gUser.ShortName = QStringLiteral("anna");
        SetUserFolders(gUser);
        LoadLangInfo();
        LoadFile(dir, QStringLiteral("Grundwortschatz.vt2"), false);
        ASSERT_FALSE(gLoadFailed);
        CloseVocDB(true);
        ASSERT_EQ(MakeUserDataTable(), kOpenOk);
        ASSERT_EQ(OpenVocDB(gVocDb, dir + QStringLiteral("Grundwortschatz.vt2"), true), kOpenOk);
        gOpenMode = 2;
        gUserDataReady = true;
        // Both line panels and both info panels, five lines each.
        for (int i = 0; i < 4; ++i) SetOptBool(Opt_FiEdVok1 + i, true);
        SetOptInt(Opt_FiEdVokLines, 5);
        SetOptInt(Opt_FiEdAddLines, 5);
        SetOptStr(15013, QString());
        const QStringList cols = gVocDb.FieldNames(kVocTable);
        col_[0] = cols[0];
        col_[1] = cols[1];
    }
    std::vector<std::pair<int32_t, std::array<QString, 2>>> Entries() {
        std::vector<std::pair<int32_t, std::array<QString, 2>>> out;
        DbRecordset rs = gVocDb.OpenRecordset(QStringLiteral("SELECT * FROM Voc ORDER BY Nr"));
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

// Each character of the bar lies whole in its cell: its ink is as tall as the
// character drawn alone (a glyph cut at the bar's edge is shorter), no ink lies in
// the bar's top or bottom row or on a border between two cells, and every cell has
// some, also for the accents, breathings and points that stand high above the
// letters of their glyph fonts.
void ExpectWholeInCells(PictureBox* bar, int32_t cellWidth) {
    const QString tag = GetTag(bar);
    ASSERT_GE(tag.size(), 8);
    const QImage img = bar->Image().convertToFormat(QImage::Format_RGB32);
    const QRgb back = img.pixel(img.width() - 1, img.height() / 2);
    auto inked = [&](int x, int y) { return img.pixel(x, y) != back; };
    // The line between the two sets runs from top to bottom; it is no ink.
    auto line = [&](int x) {
        for (int y = 0; y < img.height(); ++y)
            if (!inked(x, y)) return false;
        return true;
    };
    const int count = int(tag.size());
    const int count1 = int(GetOptStr(Opt_SpecialChars1).size());
    std::vector<int> edges;
    for (int k = 0; k <= count; ++k) edges.push_back(int(std::lround(bar->ToPixels(double(cellWidth) * k))));
    // Cells rounded up may reach past the bar's end; the last one ends with the bar.
    for (int& e : edges) e = std::min(e, img.width());
    for (int x = 0; x < edges.back(); ++x) {
        if (line(x)) continue;
        EXPECT_FALSE(inked(x, 0)) << "top row, x " << x;
        EXPECT_FALSE(inked(x, img.height() - 1)) << "bottom row, x " << x;
    }
    for (int k = 0; k < count; ++k) {
        SCOPED_TRACE(testing::Message() << "cell " << k << " code " << int(tag.at(k).unicode()));
        int ink = 0, top = -1, bottom = -1;
        for (int x = edges[size_t(k)] + 1; x < edges[size_t(k) + 1] - 1; ++x)
            for (int y = 0; y < img.height(); ++y)
                if (inked(x, y) && !line(x)) {
                    ++ink;
                    top = top < 0 ? y : std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        EXPECT_GT(ink, 0);
        SetSpecCharFont(*bar, k + 1, count1, GetOptInt(Opt_MainSty0 + 1), GetOptInt(Opt_MainSty0 + 2),
                        GetOptInt(Opt_CharSet0 + 1), GetOptInt(Opt_CharSet0 + 2));
        const int whole = InkRows(ShownFont(bar), tag.at(k), bar->Image());
        EXPECT_GE(bottom - top + 1, std::min(whole, img.height() - 3));
        if (k == 0) continue;
        const int border = edges[size_t(k)];
        if (line(border)) continue;
        for (int y = 0; y < img.height(); ++y) EXPECT_FALSE(inked(border, y)) << "border, y " << y;
    }
}

TEST_F(SampleEditTest, TheCharacterBarShowsEachAccentAndPointWholeInItsCell) {
    for (const char* lang : {"Hebräisch", "Griechisch"}) {
        SCOPED_TRACE(lang);
        OpenSample(QString::fromUtf8(lang));
        frmDBEdit& w = Open(QSize(800, 600));
        EditInputPage& page = Page(w);
        // In a line of the file's own language the bar offers its points and accents.
        RichTextBox* own = page.panels[1].rtfVok[0];
        own->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        ASSERT_TRUE(page.picSpecialChar->isVisible());
        EXPECT_EQ(GetTag(page.picSpecialChar), GetOptStr(Opt_SpecialChars1).left(GetTag(page.picSpecialChar).size()));
        ExpectWholeInCells(page.picSpecialChar, page.SpecCellWidth);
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
            DrawSpecCharsFi(bar, cell);
            ExpectWholeInCells(&bar, cell);
        }
        w.cmdOK_Click();
        delete &frmDBEdit::Default();
    }
}

}  // namespace
