// The sun and shadow of the about window, its credits, and the cells of the thanks window's sponge.
#include "mainwin/AboutMaths.h"

#include "core/settings/ProgramData.h"
#include "core/text/NumberRules.h"
#include "mainwin/frmPrgInfo.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace {

double Day(int y, int m, int d) { return DateToDayNumber(QDate(y, m, d)); }

TEST(AboutMaths, SunUpAtNoonInJuneDownAtMidnight) {
    const struct {
        double day, time;
        bool up;
    } cases[] = {{Day(2026, 6, 21), 0.5, true},
                 {Day(2026, 6, 21), 0.0, false},
                 {Day(2026, 12, 21), 0.5, true},
                 {Day(2026, 12, 21), 0.95, false},
                 {Day(1999, 6, 21), 0.5, true}};
    for (const auto& c : cases)
        EXPECT_EQ(SunShadow(13.367, 52.55, c.day, c.time).sunUp, c.up) << c.day << " " << c.time;
    // A high June sun throws a short shadow, a low December sun a long one.
    const SunShadowResult june = SunShadow(13.367, 52.55, Day(2026, 6, 21), 0.5);
    const SunShadowResult december = SunShadow(13.367, 52.55, Day(2026, 12, 21), 0.5);
    const double shortOne = std::hypot(june.shadowX, june.shadowY),
                 longOne = std::hypot(december.shadowX, december.shadowY);
    EXPECT_LT(shortOne, 1.0);
    EXPECT_GT(longOne, 3.0);
    // The hand-worked June noon: sun vector (0.1158, 0.4991, -0.8588), shadow length cot(altitude) = 0.597.
    EXPECT_NEAR(shortOne, 0.597, 0.01);
}

TEST(AboutMaths, InverseByGaussJordan) {
    const Matrix3 m = {{{0, 2, 0}, {1, 0, 0}, {0, 0, 4}}};
    Matrix3 inv{};
    ASSERT_TRUE(InvertMatrix(m, inv));
    EXPECT_DOUBLE_EQ(inv[0][1], 1);
    EXPECT_DOUBLE_EQ(inv[1][0], 0.5);
    EXPECT_DOUBLE_EQ(inv[2][2], 0.25);
    EXPECT_FALSE(InvertMatrix({{{1, 2, 3}, {2, 4, 6}, {0, 0, 1}}}, inv));
}

TEST(AboutMaths, PyramidCornersAtTheDefaultAngle) {
    const PyramidView v = MakePyramidView(200, 300, 100, 50, 0, 400, 67);
    EXPECT_EQ(v.x[0], 200);
    EXPECT_EQ(v.y[0], 60);
    // Base corners at 187, 307 and 67 degrees on the oval.
    EXPECT_EQ(v.x[1], int(std::lround(200 + 100 * std::cos(187 * M_PI / 180))));
    EXPECT_EQ(v.y[3], int(std::lround(300 + 50 * std::sin(67 * M_PI / 180))));
    double sx = 0, sy = 0;
    v.Project(0, 0, 0, sx, sy);
    EXPECT_EQ(sx, v.x[1]);
    v.Project(1, 0, 0, sx, sy);
    EXPECT_EQ(sx, v.x[2]);
}

TEST(AboutMaths, MengerSpongeOfLevelFour) {
    int solid = 0;
    for (int z = 0; z < 81; ++z)
        for (int y = 0; y < 81; ++y)
            for (int x = 0; x < 81; ++x) solid += MengerSolid(x, y, z);
    EXPECT_EQ(solid, 160000);
    EXPECT_TRUE(MengerSolid(0, 0, 0));
    EXPECT_TRUE(MengerSolid(26, 26, 26));
    for (int z : {0, 40, 80}) EXPECT_FALSE(MengerSolid(27, 53, z));
    EXPECT_EQ(MengerG(0, 0), 230);
    EXPECT_EQ(MengerL(0, 0, 0), 280);
}

// The about window's credits name the pictures' licence (Apache 2.0) apart from the
// font's (OFL 1.1) when the picture library is there.
TEST(AboutCredits, PicturesAndTheirFontCarryTheirLicences) {
    QTemporaryDir dir;
    QFile pack(dir.filePath(QStringLiteral("Merge_1.dat")));
    ASSERT_TRUE(pack.open(QIODevice::WriteOnly));
    pack.close();
    QString text;
    {
        ProgramDataScope library([&](ProgramData& d) { d.Paths.Mrg = dir.path() + QLatin1Char('/'); });
        text = frmPrgInfo::CreditsText();
    }
    const QString line = text.section(QStringLiteral("Bilder:"), 1).section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_TRUE(line.contains(QStringLiteral("Apache-Lizenz 2.0"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("SIL Open Font License 1.1"))) << line.toStdString();
}

}  // namespace
