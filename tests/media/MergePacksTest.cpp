// The shipped picture library: the two packs drawn at build time hold every
// captioned picture, each a clear picture of its own; the caption tables and the
// table the packs are drawn from agree. Writes a contact sheet of each pack
// (contact-sheets/ in the build folder) to look at.
#include "core/settings/UserRec.h"
#include "core/settings/Session.h"
#include "core/text/LocText.h"
#include "media/MergeCaptions.h"
#include "media/MergeDir.h"
#include "media/MergeMotifs.h"
#include "platform/ImageFile.h"
#include "support/TempProgramFolder.h"
#include "support/TestSession.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <map>

namespace {

struct Group {
    const char* name;
    int count;
};

const Group kMemGroups[] = {{"Afrika", 3},          {"Ägypten", 10},     {"Arabische Staaten", 1},
                            {"Assyrien", 1},        {"Australien", 4},   {"Bali", 1},
                            {"Bulgarian", 1},       {"China", 5},        {"Deutschland", 10},
                            {"Frankreich", 12},     {"Griechenland", 9}, {"Grönland", 3},
                            {"Großbritannien", 14}, {"Hawaii", 1},       {"Indien", 1},
                            {"Irland", 1},          {"Israel", 2},       {"Italien", 20},
                            {"Japan", 29},          {"Kanada", 4},       {"Kuba", 1},
                            {"Lateinamerika", 2},   {"Marokko", 1},      {"Mexiko", 10},
                            {"Niederlande", 5},     {"Peru", 1},         {"Russland", 5},
                            {"Schweiz", 5},         {"Spanien", 5},      {"USA", 29}};
const Group kTutGroups[] = {{"Berufe", 26}, {"Büro", 21},    {"Comic", 10},  {"Gegenstände", 29},  {"Kinder", 18},
                            {"Leute", 25},  {"Monster", 23}, {"Schule", 10}, {"Strichgesicht", 5}, {"Tiere", 48}};

class MergePacksTest : public testing::Test {
protected:
    TestSession session_;
    // The program's library, read from the shipped packages and put back after the test.
    ProgramPicturesScope pictures_;
    TempProgramFolder prg;
    void SetUp() override {
        session_.User() = gUserTemplate;
        session_.User().TempPath = prg.path() + "Anwender/anna/Data/Temp/";
        LoadMergeDir();
    }
    void TearDown() override { KillMergeTmp(CurrentSession().User); }
    // The picture of entry i, loaded by its content as the windows load it.
    static QImage Picture(int32_t i) {
        const QString path =
            MergeFileRead(CurrentSession().User, i, QString(), ProgramPictures().Dir[size_t(i)].Package);
        return path.isEmpty() ? QImage() : ReadImageFile(path);
    }
};

QString GroupOf(const QString& caption) { return caption.left(caption.indexOf(": ")); }

// A picture is not blank when its middle holds many colours, not only the plate.
bool ShowsSomething(const QImage& image) {
    QSet<QRgb> colours;
    const QRect middle(image.width() / 4, image.height() / 4, image.width() / 2, image.height() / 2);
    for (int y = middle.top(); y <= middle.bottom(); y += 2)
        for (int x = middle.left(); x <= middle.right(); x += 2) colours.insert(image.pixel(x, y));
    return colours.size() > 20;
}

void WriteContactSheet(const QString& package, const QList<QPair<QImage, QString>>& pictures) {
    if (pictures.isEmpty()) return;
    const QSize cell(pictures[0].first.width() + 16, pictures[0].first.height() + 40);
    const int columns = 10;
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    QImage sheet(cell.width() * columns, cell.height() * rows, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        const QPoint at((i % columns) * cell.width(), (i / columns) * cell.height());
        p.drawImage(at + QPoint(8, 4), pictures[i].first);
        p.drawText(QRect(at.x() + 2, at.y() + pictures[i].first.height() + 6, cell.width() - 4, 34),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, pictures[i].second);
    }
    p.end();
    const QString folder = BuiltPacksDir() + "../../contact-sheets/";
    QDir().mkpath(folder);
    sheet.save(folder + "Merge_" + package + ".png");
}

}  // namespace

TEST_F(MergePacksTest, EveryCaptionedPictureIsInItsPackWithItsGroup) {
    EXPECT_EQ(ProgramPictures().Packages, "/mem/tut/");
    ASSERT_EQ(ProgramPictures().Count(), 196 + 215);
    std::map<QString, QMap<QString, int>> counts;  // package, group: pictures
    for (int32_t i = 1; i <= ProgramPictures().Count(); ++i) {
        const MergeDirEntry& e = ProgramPictures().Dir[size_t(i)];
        ASSERT_FALSE(e.Caption.isEmpty()) << e.Name.toStdString();
        EXPECT_EQ(e.Package, i <= 196 ? "mem" : "tut");
        counts[e.Package][GroupOf(e.Caption)]++;
    }
    for (const auto& [package, groups] : {std::pair{QString("mem"), std::span<const Group>(kMemGroups)},
                                          std::pair{QString("tut"), std::span<const Group>(kTutGroups)}}) {
        EXPECT_EQ(counts[package].size(), groups.size()) << package.toStdString();
        for (const Group& g : groups) EXPECT_EQ(counts[package][QString::fromUtf8(g.name)], g.count) << g.name;
    }

    const struct {
        const char* package;
        const char* name;
        const char* caption;
    } telling[] = {
        {"mem", "anim0279.wmf", "Afrika: Dromedar"},
        {"mem", "anim0048.wmf", "Afrika: Kamel (1)"},
        {"mem", "peop1162.wmf", "Afrika: Kamel (2)"},
        {"mem", "arch0155.wmf", "Bulgarian: Alexander Nevski Kirche"},
        {"mem", "arch0158.wmf", "Griechenland: Porch of the maidens"},
        {"mem", "peop0685.wmf", "USA: Graduate Student"},
        {"mem", "arch0110.wmf", "USA: Westernsaloon (2)"},
        {"tut", "vc010169.wmf", "Berufe: Archivarin"},
        {"tut", "peop0685.wmf", "Schule: Graduierte (1)"},
        {"tut", "anim0552.wmf", "Tiere: Ziegenbock"},
    };
    for (const auto& t : telling) {
        const auto found = std::find_if(
            ProgramPictures().Dir.begin() + 1, ProgramPictures().Dir.begin() + ProgramPictures().Count() + 1,
            [&](const MergeDirEntry& e) { return e.Package == t.package && e.Name == t.name; });
        ASSERT_NE(found, ProgramPictures().Dir.begin() + ProgramPictures().Count() + 1) << t.name;
        EXPECT_EQ(found->Caption, QString::fromUtf8(t.caption)) << t.name;
    }
    // Two names stand in both packages; the package decides the caption.
    for (const char* name : {"PEOP0685.WMF", "PEOP1135.WMF"}) {
        EXPECT_FALSE(MergeCaption("mem", name).isEmpty()) << name;
        EXPECT_FALSE(MergeCaption("tut", name).isEmpty()) << name;
        EXPECT_NE(MergeCaption("mem", name), MergeCaption("tut", name)) << name;
    }
}

TEST_F(MergePacksTest, CaptionTablesAndMotifTableNameTheSameUniquePictures) {
    const QRegularExpression nameForm("^([A-Z]{4}[0-9]{4}|VC[0-9]{6})\\.WMF$");
    const QRegularExpression captionForm("^[^:]+: [^§]+§xm[0-9A-F]{4}§$");
    QSet<QString> markers;
    for (const QString& package : {QString("mem"), QString("tut")}) {
        QSet<QString> captionNames, motifNames, captions;
        for (const MergeCaptionRow& row : MergeCaptionTable(package)) {
            const QString name = row.Name, caption = QString::fromUtf8(row.Caption);
            EXPECT_TRUE(nameForm.match(name).hasMatch()) << row.Name;
            EXPECT_TRUE(captionForm.match(caption).hasMatch()) << row.Caption;
            EXPECT_FALSE(captionNames.contains(name)) << row.Name;
            EXPECT_FALSE(captions.contains(LocText(caption))) << row.Caption;
            const QString marker = caption.mid(caption.indexOf(QChar(0xA7)));
            EXPECT_FALSE(markers.contains(marker)) << row.Caption;
            EXPECT_NE(MergeGroupLookOf(package, GroupOf(caption)), nullptr) << row.Caption;
            captionNames << name;
            captions << LocText(caption);
            markers << marker;
        }
        for (const MergeMotifRow& row : MergeMotifTable(package)) motifNames << row.Name;
        EXPECT_EQ(captionNames, motifNames) << package.toStdString();
        EXPECT_EQ(int(MergeMotifTable(package).size()), int(MergeCaptionTable(package).size()));
    }
}

TEST_F(MergePacksTest, EveryPictureDecodesToItsSizeAndNoTwoAreEqual) {
    ASSERT_EQ(ProgramPictures().Count(), 196 + 215);
    std::map<QString, QList<QPair<QImage, QString>>> sheets;
    std::map<QString, QSet<QByteArray>> seen;
    for (int32_t i = 1; i <= ProgramPictures().Count(); ++i) {
        const MergeDirEntry& e = ProgramPictures().Dir[size_t(i)];
        const QImage image = Picture(i);
        ASSERT_FALSE(image.isNull()) << e.Name.toStdString();
        EXPECT_EQ(image.size(), QSize(e.Width, e.Height)) << e.Name.toStdString();
        // Cards lie, tutor figures stand.
        if (e.Package == "mem") EXPECT_GT(e.Width, e.Height) << e.Name.toStdString();
        else EXPECT_LT(e.Width, e.Height) << e.Name.toStdString();
        EXPECT_TRUE(ShowsSomething(image)) << e.Name.toStdString();
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        const QByteArray hash =
            QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(rgb.constBits()), rgb.sizeInBytes()),
                                     QCryptographicHash::Sha1);
        EXPECT_FALSE(seen[e.Package].contains(hash)) << e.Name.toStdString() << " repeats a picture";
        seen[e.Package] << hash;
        sheets[e.Package] << qMakePair(image, e.Caption);
    }
    for (const auto& [package, pictures] : sheets) WriteContactSheet(package, pictures);
}
