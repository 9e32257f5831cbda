// Keyboard maps: the list of map files, the items offered for a file's character
// sets and style fonts, and showing a map in the media window.
#include "core/settings/OptStore.h"
#include "core/text/StartTables.h"
#include "media/FontMaps.h"
#include "media/Sound.h"
#include "media/frmMedShow.h"
#include "render/styles/Styles.h"
#include "support/HostileFiles.h"
#include "support/KeptStyleTable.h"
#include "support/TempProgramFolder.h"
#include "training/query/QueryOptions.h"
#include "vocdb/OpenVocFile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QLabel>

namespace {

class FontMapsTest : public testing::Test {
protected:
    void SetUp() override {
        SoundSeam::SetTestMode(true);
        SoundSeam::Clear();
        for (auto*& a : items) a = new QAction(&owner);
        sep = new QAction(&owner);
    }
    void TearDown() override {
        SoundSeam::SetTestMode(false);
        if (frmMedShow::Exists()) frmMedShow::Default().hide();
    }
    void Styles(const QStringList& fonts) {
        styles->Styles.assign(fonts.size() + 2, StyleRec());
        for (int i = 0; i < fonts.size(); ++i) styles[size_t(i + 1)].FontName = fonts[i];
        styles->Add1 = static_cast<int16_t>(fonts.size() + 1);
    }
    // Lists the folder's maps into the program data, put back with the program folder.
    static void ListMaps() { LoadProgramTable(LoadFontMapList, &ProgramTables::FontMapList); }
    QStringList Captions() const {
        QStringList out;
        for (QAction* a : items)
            if (a->isVisible()) out << a->text();
        return out;
    }
    TempProgramFolder prg{false};
    QObject owner;
    std::array<QAction*, 5> items{};
    QAction* sep = nullptr;
    FontMapOffer offer;
    KeptStyleTable styles;  // the fonts of the styles, which the menus read from the program's table
};

}  // namespace

TEST_F(FontMapsTest, ListHoldsEveryNamedMapFile) {
    for (const char* f :
         {"Data/Pic/FontMap-177.rtf", "Data/Pic/FontMap-BWHEBB.gif", "Data/Pic/FontMap-.txt", "Data/Pic/Other.gif"})
        prg.write(f, "x");
    QString list;
    LoadFontMapList(list);
    EXPECT_TRUE(list == "*177*BWHEBB*" || list == "*BWHEBB*177*") << list.toStdString();
}

TEST_F(FontMapsTest, OfferedItemsCharacterSetsFirstEachOnceAtMostFive) {
    for (const char* f : {"177.rtf", "161.jpg", "BWHEBB.gif", "F1.gif", "F2.gif", "F3.gif", "F4.gif", "F5.gif"})
        prg.write(QString("Data/Pic/FontMap-") + f, "x");
    ListMaps();
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 177);
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 0);
    Styles({"Arial", "Bwhebb", "bwhebb"});
    SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
    EXPECT_EQ(Captions(), QStringList({"&1 Tastaturbelegung Hebräisch", "&2 Tastaturbelegung Bwhebb"}));
    EXPECT_TRUE(sep->isVisible());
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 177);
    SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
    EXPECT_EQ(offer.Count, 2) << "both columns on 177 give one item";
    Styles({"F1", "F2", "F3", "F4", "F5", "Bwhebb"});
    SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
    EXPECT_EQ(offer.Count, 5);
    EXPECT_EQ(Captions().last(), "&5 Tastaturbelegung F4");
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 0);
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 0);
    Styles({"Arial"});
    SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
    EXPECT_EQ(offer.Count, 0);
    EXPECT_FALSE(sep->isVisible());
}

TEST_F(FontMapsTest, EveryHebrewOrGreekStyleFontIsOfferedItsMap) {
    for (const char* f : {"177.jpg", "161.jpg", "BWHEBB.jpg", "BWGRKL.jpg"})
        prg.write(QString("Data/Pic/FontMap-") + f, "x");
    ListMaps();
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 0);
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 0);
    struct Case {
        const char* font;
        const char* caption;  // "" when no map fits
    };
    const Case cases[] = {
        {"Glossa Hebrew A", "&1 Tastaturbelegung Bwhebb"},  // the program's font stands for its legacy one
        {"Glossa Greek A", "&1 Tastaturbelegung Bwgrkl"},
        {"davidy", "&1 Tastaturbelegung davidy"},  // Hebrew code-page font: the keys of the Hebrew set
        {"SGfixed", "&1 Tastaturbelegung SGfixed"},
        {"SHebrew", ""},  // a glyph font with keys of its own: no other font's map
        {"Arial", ""},
    };
    for (const Case& c : cases) {
        Styles({c.font});
        SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
        EXPECT_EQ(Captions().join(""), QString::fromUtf8(c.caption)) << c.font;
    }
    EXPECT_EQ(FontMapOfFont("davidy"), "177");
    EXPECT_EQ(FontMapOfFont("SGfixed"), "161");
}

TEST_F(FontMapsTest, ShowingAMapOrTheErrorSignal) {
    prg.write("Data/Pic/FontMap-161.jpg", QByteArray());
    QImage img(300, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    ASSERT_TRUE(img.save(prg.file("Data/Pic/FontMap-161.jpg"), "JPG"));
    prg.write("Data/Pic/FontMap-177.doc", "x");
    ListMaps();
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 161);
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 177);
    Styles({"Arial"});
    SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
    ASSERT_EQ(offer.Count, 2);
    ShowFontMap(offer, 3);  // not offered: nothing
    EXPECT_TRUE(SoundSeam::Played().isEmpty());
    ShowFontMap(offer, 2);  // an extension of no known kind
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>({1}));
    ShowFontMap(offer, 1);
    frmMedShow& w = frmMedShow::Default();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.property("Tag").toString().left(5), "0.333");
    EXPECT_TRUE(w.imgBitmap->isVisible());
}

TEST(ShippedFontMaps, EveryMapLoads) {
    for (const char* name : {"FontMap-161.jpg", "FontMap-177.jpg", "FontMap-BWHEBB.jpg", "FontMap-BWGRKL.jpg"}) {
        const QImage img(ShippedDataDir() + "Data/Pic/" + name);
        EXPECT_FALSE(img.isNull()) << name;
        EXPECT_GT(img.width(), img.height()) << name;
    }
}

// A map larger than any map (a text above the text bound, a picture above the
// picture bound) is refused with the error signal before it is read.
TEST_F(FontMapsTest, OversizedMapsAreRefusedUnread) {
    prg.write("Data/Pic/FontMap-161.txt", QByteArray(9 * 1024 * 1024, 'a'));
    ASSERT_TRUE(MakeSparseFile(prg.file("Data/Pic/FontMap-177.png"), 40LL * 1024 * 1024));
    {
        // A real picture at its head, so that only the size can refuse it.
        QImage img(30, 10, QImage::Format_RGB32);
        img.fill(Qt::white);
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && img.save(&buffer, "PNG"));
        QFile f(prg.file("Data/Pic/FontMap-177.png"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(png);
    }
    ListMaps();
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 161);
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 177);
    Styles({"Arial"});
    SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
    ASSERT_EQ(offer.Count, 2);
    ShowFontMap(offer, 1);
    ShowFontMap(offer, 2);
    EXPECT_EQ(SoundSeam::Played(), QList<int16_t>({1, 1}));
    EXPECT_FALSE(frmMedShow::Exists() && frmMedShow::Default().isVisible());
}

// A keyboard map is shown at its own size where the screen has room for it, and
// made smaller, keeping its proportions, only as far as a small screen needs.
TEST(FontMapWindow, MapIsShownAtNearlyItsOwnSizeAndFitsTheScreen) {
    const QSize map(918, 328);
    const QSize frame(8, 32);
    struct Case {
        QSize screen;
        double leastScale;
    };
    for (const Case& c : {Case{{1024, 768}, 1.0}, Case{{800, 600}, 0.8}, Case{{1920, 1080}, 1.0}}) {
        SCOPED_TRACE(c.screen.width());
        const QRect screen(QPoint(0, 0), c.screen);
        const QRect inner = FontMapWindowRect(map, screen, screen.center(), 8, frame);
        const QSize shown = inner.size() - QSize(16, 16);
        EXPECT_GE(double(shown.width()) / map.width(), c.leastScale);
        EXPECT_NEAR(double(shown.height()) / shown.width(), double(map.height()) / map.width(), 0.005);
        // The window with its frame stays on the screen.
        const QRect outer = inner.adjusted(-frame.width() / 2, -(frame.height() - frame.width() / 2), frame.width() / 2,
                                           frame.width() / 2);
        EXPECT_TRUE(screen.contains(outer))
            << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    }
    // A main window at the screen's edge: the map window moves inside the screen.
    const QRect screen(0, 0, 1024, 768);
    EXPECT_EQ(FontMapWindowRect(map, screen, QPoint(1000, 20), 8, frame).topLeft(), QPoint(1024 - 934 - 4, 28));
}

// The shipped map in the media window: its keys drawn at a readable scale, not
// shrunk into the window's design size.
TEST_F(FontMapsTest, ShippedMapIsShownReadable) {
    QFile shipped(ShippedDataDir() + "Data/Pic/FontMap-BWHEBB.jpg");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    prg.write("Data/Pic/FontMap-BWHEBB.jpg", shipped.readAll());
    ListMaps();
    CurrentVocFile().Opts().SetInt(Opt_CharSet1, 0);
    CurrentVocFile().Opts().SetInt(Opt_CharSet2, 0);
    Styles({"Arial", "Bwhebb"});
    SetFontMapMenus(offer, sep, items, *styles, CurrentVocFile().Opts());
    ASSERT_EQ(offer.Count, 1);
    ShowFontMap(offer, 1);
    frmMedShow& w = frmMedShow::Default();
    ASSERT_TRUE(w.imgBitmap->isVisible());
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    // The readable bound: the map's own size, or all the room a screen has.
    const double bound = std::min(1.0, double(room.width() - 40) / 918);
    EXPECT_GE(double(w.imgBitmap->width()) / 918, bound) << w.imgBitmap->width() << " of 918 on " << room.width();
    EXPECT_NEAR(double(w.imgBitmap->height()) / w.imgBitmap->width(), 328.0 / 918, 0.01);
}

// The vowel and accent keys of the shipped glyph-font maps show their sign large
// and dark enough to be read, also at the scale an 800x600 screen shows the map
// (a point drawn at the size of the letters was a dot of two pixels, its letter
// pale beside it).
TEST(ShippedFontMaps, VowelAndAccentKeysShowTheirSignsLarge) {
    // The maps' key grid: rows of keys 62 pixels square, 4 apart, from y 48; the
    // unshifted character stands below the key's label.
    constexpr int kKey = 62, kStep = 66, kTop = 48;
    const int indent[4] = {0, 30, 42, 18};
    struct Key {
        const char* map;
        int row, index;
        const char* name;
    };
    const Key keys[] = {
        {"FontMap-BWHEBB.jpg", 1, 6, "u: qubuts"}, {"FontMap-BWHEBB.jpg", 1, 7, "i: hiriq"},
        {"FontMap-BWHEBB.jpg", 1, 8, "o: holam"},  {"FontMap-BWHEBB.jpg", 3, 8, ",: segol"},
        {"FontMap-BWHEBB.jpg", 3, 9, ".: sheva"},  {"FontMap-BWGRKL.jpg", 3, 4, "v: smooth breathing"},
        {"FontMap-BWGRKL.jpg", 3, 8, ",: acute"},  {"FontMap-BWGRKL.jpg", 3, 9, ".: grave"},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        const QImage full = QImage(ShippedDataDir() + "Data/Pic/" + k.map).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(full.isNull());
        for (double scale : {1.0, 0.8}) {
            SCOPED_TRACE(scale);
            const QImage img =
                scale == 1.0 ? full : full.scaled(full.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const int left = int((16 + indent[k.row] + k.index * kStep) * scale);
            const int top = int((kTop + k.row * kStep) * scale);
            const QRect below(left + int(4 * scale), top + int(24 * scale), int((kKey - 8) * scale),
                              int((kKey - 26) * scale));
            int dark = 0;
            QRect ink;
            for (int y = below.top(); y <= below.bottom(); ++y)
                for (int x = below.left(); x <= below.right(); ++x)
                    if (qGray(img.pixel(x, y)) < 100) {
                        ++dark;
                        ink |= QRect(x, y, 1, 1);
                    }
            // A point drawn at the letters' size gave 1 to 4 dark pixels at 0.8, an
            // accent up to 11 at full size.
            EXPECT_GE(dark, int(20 * scale * scale));
            EXPECT_GE(std::max(ink.width(), ink.height()), int(6 * scale)) << ink.width() << "x" << ink.height();
        }
    }
}
