#include "core/settings/OptStore.h"
#include "core/settings/Session.h"
#include "core/text/NumberRules.h"
#include "core/text/Units.h"
#include "core/text/ValueHelpers.h"
#include "core/window/SysColors.h"
#include "core/window/WaitUntil.h"
#include "platform/CurrentPrinter.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbValue.h"

#include "support/ErrorOf.h"
#include "support/ProgramOptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPalette>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <ctime>

namespace {}  // namespace

TEST(ValueHelpers, ClampRaisesFirstThenLowers) {
    EXPECT_EQ(ClampLong(5, 10, 3), 3);  // minimum above maximum: the maximum wins
    EXPECT_EQ(ClampLong(-4, -2, 8), -2);
    EXPECT_EQ(ClampInt(7, 1, 5), 5);
    EXPECT_EQ(ClampSng(-0.5f, 0, 1), 0.0f);
    EXPECT_EQ(ClampSng(0.25f, 0, 1), 0.25f);
}

TEST(ValueHelpers, ReadWithDefault) {
    struct Case {
        const char* text;
        int16_t expected;
    };
    const Case ints[] = {
        {"40000", 99},                    // does not fit an Integer: the default
        {"abc", 0},                       // no number: 0, not the default
        {"2.5", 2},                       // halves to even
        {"3.5", 4},     {" -12,7", -12},  // a comma ends the number
        {"&HFFFF", -1}, {"", 0},
    };
    for (const Case& c : ints) EXPECT_EQ(ValInt(QString::fromUtf8(c.text), 99), c.expected) << c.text;
    EXPECT_EQ(ValLong(QStringLiteral("12 Stück"), 7), 12);
    EXPECT_EQ(ValLong(QStringLiteral("3000000000"), 7), 7);
    EXPECT_EQ(ValSng(QStringLiteral("1e39"), 7), 7.0f);
    EXPECT_EQ(ValSng(QStringLiteral("1.5 cm"), 7), 1.5f);
}

TEST(ValueHelpers, DatabaseValues) {
    const DbValue null;
    EXPECT_EQ(NullToStr(null), QString());
    EXPECT_EQ(NullToLong(null), 0);
    EXPECT_EQ(NullToSng(null), 0.0f);
    EXPECT_EQ(NullToDate(null), 0.0);

    EXPECT_EQ(NullToStr(DbValue(int64_t(42))), "42");
    EXPECT_EQ(NullToStr(DbValue(0.5)), ".5");  // number-text rule, whatever the locale
    EXPECT_EQ(NullToStr(DbValue("Haus")), "Haus");
    EXPECT_EQ(NullToLong(DbValue(2.5)), 2);
    EXPECT_EQ(NullToLong(DbValue(" 17 ")), 17);
    EXPECT_EQ(NullToSng(DbValue("1.5")), 1.5f);
    EXPECT_EQ(NullToDate(DbValue(38367.5)), 38367.5);
    EXPECT_EQ(NullToDate(DbValue("15.01.2005")), 38367.0);

    // Failures to convert go to the caller.
    EXPECT_EQ(ErrorOf([] { NullToLong(DbValue("abc")); }), errTypeMismatch);
    EXPECT_EQ(ErrorOf([] { NullToLong(DbValue("12 Stück")); }), errTypeMismatch);
    EXPECT_EQ(ErrorOf([] { NullToSng(DbValue("")); }), errTypeMismatch);
    EXPECT_EQ(ErrorOf([] { NullToLong(DbValue(int64_t(3000000000))); }), errOverflow);
    EXPECT_EQ(ErrorOf([] { NullToDate(DbValue("kein Datum")); }), errTypeMismatch);
}

TEST(ValueHelpers, BooleanFormsAndCounters) {
    EXPECT_EQ(BoolToInt(true), -1);
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
    EXPECT_FALSE(StrToBool(" 0 "));
    EXPECT_FALSE(StrToBool("0"));
    EXPECT_TRUE(StrToBool(""));
    EXPECT_TRUE(StrToBool("00"));
    EXPECT_TRUE(StrToBool("\t0"));  // only blanks are removed
    EXPECT_TRUE(IntToBool(-1));
    EXPECT_FALSE(IntToBool(0));

    EXPECT_EQ(CapCount(2000000001), 2000000000);
    EXPECT_EQ(CapCount(2147483647), 2000000000);
    EXPECT_EQ(CapCount(1999999999), 1999999999);
    EXPECT_EQ(CapCount(-5), -5);
}

TEST(ValueHelpers, CurrentDate) {
    const float today = GetNowSng(true);
    EXPECT_EQ(today, std::floor(today));
    EXPECT_EQ(double(today), TodayDayNumber());
    const float now = GetNowSng(false);
    EXPECT_GE(now, today);
    EXPECT_LE(now, today + 1);
}

TEST(ValueHelpers, DateTexts) {
    struct Case {
        double day;
        const char* text;
    };
    const Case cases[] = {
        {38367, "15.01.2005"},
        {38367.75, "15.01.2005 18:00:00"},
        {0, "30.12.1899"},
        {-1.25, "29.12.1899 06:00:00"},
        {38367 + 61.0 / 86400, "15.01.2005 00:01:01"},
        {38367.9999999, "16.01.2005 00:00:00"},  // rounds up to the next midnight
    };
    for (const Case& c : cases) EXPECT_EQ(DateToText(c.day), c.text) << c.day;
    EXPECT_EQ(ErrorOf([] { DateToText(1e9); }), errOverflow);

    double day = -1;
    EXPECT_TRUE(TextToDate("15.01.2005 18:00", day));
    EXPECT_EQ(day, 38367.75);
    EXPECT_TRUE(TextToDate("1.2.05", day));
    EXPECT_EQ(DayNumberToDate(day), QDate(2005, 2, 1));
    EXPECT_TRUE(TextToDate("1.2.45", day));
    EXPECT_EQ(DayNumberToDate(day), QDate(1945, 2, 1));
    for (const char* bad : {"31.02.2005", "abc", "", "15.01.2005x", "15/01/2005", "15.01.2005 25:00"})
        EXPECT_FALSE(TextToDate(bad, day)) << bad;
}

TEST(ValueHelpers, MixColor) {
    const int32_t white = 16777215;
    EXPECT_EQ(MixColor(0, white, 0.5f), RgbColor(127, 127, 127));
    EXPECT_EQ(MixColor(0, white, 2), white);
    EXPECT_EQ(MixColor(0, white, -1), 0);
    EXPECT_EQ(MixColor(0, 255, 0.999f), 254);
    EXPECT_EQ(MixColor(RgbColor(200, 100, 0), RgbColor(0, 100, 200), 0.25f), RgbColor(150, 100, 50));

    // A system colour is mixed as the colour the desktop scheme gives it.
    const QPalette saved = QApplication::palette();
    QPalette p = saved;
    p.setColor(QPalette::Active, QPalette::Button, QColor(100, 50, 20));
    QApplication::setPalette(p);
    EXPECT_EQ(MixColor(kSysButtonFace, 0, 0.5f), RgbColor(50, 25, 10));
    QApplication::setPalette(saved);
}

TEST(Units, ScreenAndCentimetres) {
    EXPECT_EQ(PixToTwipsX(2), 30);
    EXPECT_EQ(PixToTwipsY(-3), -45);
    EXPECT_EQ(TwipsToPixX(22), 1);
    EXPECT_EQ(TwipsToPixY(23), 2);
    EXPECT_EQ(TwipsToCm(567), 1.0f);
    EXPECT_EQ(CmToTwips(2.5f), 1418);  // 1417.5 to the even neighbour
    EXPECT_EQ(CmToTwips(-1), -567);
    EXPECT_EQ(PixLen(7), 7);
    EXPECT_EQ(ErrorOf([] { PixToTwipsX(200000000); }), errOverflow);
    EXPECT_EQ(ErrorOf([] { CmToTwips(1e9f); }), errOverflow);
}

TEST(Units, PrinterPixelsFollowThePrinterResolution) {
    const QPrinter& printer = CurrentPrinter();
    const int dpiX = printer.logicalDpiX();
    const int dpiY = printer.logicalDpiY();
    ASSERT_GT(dpiX, 0);
    EXPECT_EQ(PrnPixToTwipsX(printer, dpiX), 1440);  // one inch
    EXPECT_EQ(PrnPixToTwipsY(printer, 2 * dpiY), 2880);
    EXPECT_EQ(PrnPixToTwipsX(printer, 1), CLng(1440.0 / dpiX));
}

namespace {

// The moment a number of seconds from now, as the day number and seconds of its day.
void MomentFromNow(double seconds, float& targetSeconds, int32_t& targetDay) {
    const QDateTime t = QDateTime::currentDateTime().addMSecs(qint64(seconds * 1000));
    targetDay = int32_t(DateToDayNumber(t.date()));
    targetSeconds = float(t.time().msecsSinceStartOfDay() / 1000.0);
}

}  // namespace

TEST(WaitUntil, ReturnsAtOnceForFarMoments) {
    float secs;
    int32_t day;
    QElapsedTimer clock;

    MomentFromNow(2, secs, day);
    clock.start();
    WaitUntil(secs, day, 1);  // two seconds are more than the longest wait
    EXPECT_LT(clock.elapsed(), 200);

    MomentFromNow(2 * 86400, secs, day);
    clock.start();
    WaitUntil(secs, day, 1);
    EXPECT_LT(clock.elapsed(), 200);

    MomentFromNow(400.0 * 86400, secs, day);
    clock.start();
    WaitUntil(secs, day, 1e9f);  // more than a year ahead, whatever the longest wait
    EXPECT_LT(clock.elapsed(), 200);
}

TEST(WaitUntil, WaitsWhileEventsRunWithoutBusyLoop) {
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);

    float secs;
    int32_t day;
    MomentFromNow(0.5, secs, day);
    QElapsedTimer clock;
    clock.start();
    const std::clock_t cpu0 = std::clock();
    WaitUntil(secs, day, 1);
    const double cpuSeconds = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const qint64 waited = clock.elapsed();

    EXPECT_GE(waited, 450);
    EXPECT_LT(waited, 1000);
    EXPECT_GE(ticks, 5) << "timers must run during the wait";
    EXPECT_LT(cpuSeconds, 0.25) << "the wait must not keep the processor busy";
    // The moment has passed when it returns.
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_TRUE(DateToDayNumber(now.date()) > day || now.time().msecsSinceStartOfDay() / 1000.0 > secs);
}

TEST(WaitUntil, HandlesEventsOnceForAPassedMoment) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    float secs;
    int32_t day;
    MomentFromNow(-5, secs, day);
    QElapsedTimer clock;
    clock.start();
    WaitUntil(secs, day, 1);
    EXPECT_TRUE(ran);
    EXPECT_LT(clock.elapsed(), 200);
}

TEST(WaitUntil, ClicksOnAWindowAreHandledDuringTheWait) {
    QWidget window;
    auto* queued = new QPushButton("Weiter", &window);
    auto* later = new QPushButton("Abbrechen", &window);
    later->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int queuedClicks = 0;
    int laterClicks = 0;
    QObject::connect(queued, &QPushButton::clicked, [&] { ++queuedClicks; });
    QObject::connect(later, &QPushButton::clicked, [&] { ++laterClicks; });

    // A click already waiting in the queue, and one that comes while the wait runs.
    const QPointF at(5, 5);
    const QPointF global = queued->mapToGlobal(at);
    QCoreApplication::postEvent(
        queued, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        queued, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    QElapsedTimer clock;
    qint64 laterAt = -1;
    QTimer::singleShot(100, [&] {
        laterAt = clock.elapsed();
        QTest::mouseClick(later, Qt::LeftButton);
    });
    float secs;
    int32_t day;
    MomentFromNow(0.3, secs, day);
    clock.start();
    WaitUntil(secs, day, 1);
    const qint64 waited = clock.elapsed();

    EXPECT_EQ(queuedClicks, 1);
    EXPECT_EQ(laterClicks, 1);
    EXPECT_GE(laterAt, 0);
    EXPECT_LT(laterAt, waited);  // the click came while the wait ran
    EXPECT_GE(waited, 250);      // and the wait went on to its moment
}

TEST(ValueHelpers, TrainBackColorFollowsTheStatisticsStyle) {
    ClearProgramOptions();
    CurrentSession().Opts.SetLong(73006, RgbColor(1, 2, 3));
    struct Case {
        int16_t style;
        int32_t expected;
    };
    const Case cases[] = {
        {0, RgbColor(237, 232, 213)},  // the scheme's button face
        {1, RgbColor(237, 232, 213)}, {2, RgbColor(1, 2, 3)}, {3, RgbColor(1, 2, 3)}, {4, 0}, {-1, 0},
    };
    for (const Case& c : cases) {
        CurrentSession().Opts.SetInt(72017, c.style);
        EXPECT_EQ(GetTrainBackColor(CurrentSession().Opts), c.expected) << c.style;
    }
    ClearProgramOptions();
}
