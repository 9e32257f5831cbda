// The memory game without its window: the deal over block sizes and orders, the
// board layout, turning and scoring, the end of a turn, the rating of the entries,
// the progress, the seats and the game's part of the lesson file.
#include "training/memory/MemoDeal.h"
#include "training/memory/MemoFile.h"
#include "training/memory/MemoGame.h"
#include "training/memory/MemoLayout.h"
#include "training/memory/MemoSeats.h"
#include "training/memory/MemoTurn.h"

#include "core/files/SeqFile.h"
#include "core/text/Random.h"
#include "platform/Dialogs.h"
#include "training/services/Lesson.h"
#include "support/TestLesson.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace {

MemoGame Dealt(int32_t pairs, int16_t block, bool bands, int32_t w = 600, int32_t h = 400, uint64_t seed = 5) {
    MemoGame g;
    MemoDealInput in;
    in.width = w;
    in.height = h;
    in.pairs = pairs;
    in.blockSize = block;
    in.inBands = bands;
    in.seedFromClock = false;
    Randomize(seed);
    EXPECT_TRUE(DealCards(g, in));
    return g;
}

// A board of one row with the given cards (entry, side) and all of them on the board.
MemoGame Board(const std::vector<std::pair<int32_t, int16_t>>& cards) {
    MemoGame g;
    g.BoardCols = int32_t(cards.size());
    g.BoardRows = 1;
    g.BoardPlaces = g.BoardCols;
    g.EnsureCapacity(g.BoardPlaces);
    for (int32_t k = 1; k <= g.BoardPlaces; ++k) {
        MemoCard& c = g.Cards[size_t(k)];
        c.Col = int16_t(k - 1);
        c.Entry = cards[size_t(k - 1)].first;
        c.Side = cards[size_t(k - 1)].second;
        c.Back = c.Side == 0 ? 1 : -1;
    }
    g.Seats[0].Free = false;
    g.Seats[0].Tag = "anna";
    return g;
}

const auto kAlive = [](int32_t) { return true; };

}  // namespace

TEST(MemoDealTest, EveryEntryOnceOnEachSideAndBlocksShareTheirBack) {
    for (int32_t pairs : {1, 7, 30}) {
        for (int16_t b = 1; b <= 5; ++b) {
            for (bool bands : {false, true}) {
                SCOPED_TRACE(testing::Message() << "pairs " << pairs << " block " << b << " bands " << bands);
                const MemoGame g = Dealt(pairs, b, bands, 600, 400, uint64_t(pairs * 10 + b));
                ASSERT_GE(g.BoardPlaces, 2 * pairs);
                std::map<int32_t, int> onQuestion, onAnswer;
                for (int32_t k = 1; k <= g.BoardPlaces; ++k) {
                    const MemoCard& c = g.Cards[size_t(k)];
                    EXPECT_EQ(c.Col, (k - 1) % g.BoardCols);
                    EXPECT_EQ(c.Row, (k - 1) / g.BoardCols);
                    EXPECT_EQ(c.Turned, 0);
                    if (c.Entry > 0) ++(c.Side == 0 ? onQuestion : onAnswer)[c.Entry];
                    // Every place of a block carries the back of the block's first place.
                    const int32_t first = (c.Row / b * b) * g.BoardCols + (c.Col / b * b) + 1;
                    EXPECT_EQ(c.Back, g.Cards[size_t(first)].Back);
                    if (bands) {
                        EXPECT_EQ(std::abs(c.Back), 1);
                    }
                }
                for (int32_t e = 1; e <= pairs; ++e) {
                    EXPECT_EQ(onQuestion[e], 1) << e;
                    EXPECT_EQ(onAnswer[e], 1) << e;
                }
                EXPECT_EQ(int32_t(onQuestion.size()), pairs);
                EXPECT_EQ(int32_t(onAnswer.size()), pairs);
            }
        }
    }
}

TEST(MemoDealTest, BandsAlternateLikeACheckerboardOfBlocks) {
    const MemoGame g = Dealt(4, 1, true);
    // Before any surplus question place becomes an answer place, band 0 starts
    // with a question block, band 1 with an answer block.
    for (int32_t k = 1; k <= g.BoardPlaces; ++k) {
        const MemoCard& c = g.Cards[size_t(k)];
        const bool question = (c.Row + c.Col) % 2 == 0;
        EXPECT_EQ(c.Back, question ? 1 : -1) << k;
        if (!question) {
            EXPECT_EQ(c.Side, 1);
        }
    }
}

TEST(MemoDealTest, TooSmallAreaIsRefusedAndTheBoardStays) {
    MemoGame g = Dealt(3, 1, false);
    const int32_t cols = g.BoardCols, places = g.BoardPlaces;
    MemoDealInput in;
    in.width = 3;
    in.height = 3;
    in.pairs = 50;
    in.seedFromClock = false;
    EXPECT_FALSE(DealCards(g, in));
    EXPECT_EQ(g.BoardCols, cols);
    EXPECT_EQ(g.BoardPlaces, places);
    EXPECT_FALSE(g.Dealing);
    in.ratio = 0;  // a row pitch of 0 pixels
    in.width = 600;
    EXPECT_FALSE(DealCards(g, in));
}

TEST(MemoLayoutTest, BoardOfSixByFourAndPictureFitting) {
    MemoGame g;
    g.BoardCols = 6;
    g.BoardRows = 4;
    g.BoardPlaces = 24;
    g.EnsureCapacity(24);
    for (int32_t k = 1; k <= 24; ++k) {
        g.Cards[size_t(k)].Col = int16_t((k - 1) % 6);
        g.Cards[size_t(k)].Row = int16_t((k - 1) / 6);
        g.Cards[size_t(k)].Entry = 1;
    }
    LayoutBoard(g, 600, 400, true, {});
    const MemoCard& last = g.Cards[6];
    EXPECT_EQ(g.Cards[2].Left - g.Cards[1].Left, 101);  // column pitch: gap 10
    EXPECT_EQ(last.Width, 91);
    EXPECT_EQ(last.Height, 92);
    EXPECT_EQ(last.Left, 505);
    EXPECT_EQ(last.Left + last.Width, 596);
    EXPECT_EQ(g.Cards[7].Top, 102);
    EXPECT_EQ(last.PicLeft, 507);
    EXPECT_EQ(last.PicWidth, 87);
    // Hits include the edges; the gap turns nothing.
    EXPECT_EQ(MemoPlaceAt(g, 596, 92), 6);
    EXPECT_EQ(MemoPlaceAt(g, 95, 10), 0);

    // A picture twice as wide as high in a square inner rectangle of 100 pixels.
    MemoGame p = Board({{1, 0}});
    p.QBackCount = 1;
    p.QBackPic[1] = 7;
    LayoutBoard(p, 105, 105, false, [](int32_t i) { return i == 7 ? MemoPicSize{200, 100} : MemoPicSize{}; });
    const MemoCard& c = p.Cards[1];
    EXPECT_EQ(std::vector<int32_t>({c.PicLeft, c.PicTop, c.PicWidth, c.PicHeight}),
              std::vector<int32_t>({2, 27, 100, 50}));
    // A back its side does not hold is laid out for the hatching.
    p.Cards[1].Back = 3;
    EXPECT_EQ(MemoBackPicture(p, 1), 0);
    LayoutBoard(p, 105, 105, false, [](int32_t) { return MemoPicSize{200, 100}; });
    EXPECT_EQ(std::vector<int32_t>({c.PicLeft, c.PicTop, c.PicWidth, c.PicHeight}),
              std::vector<int32_t>({2, 2, 100, 100}));
}

TEST(MemoTurnTest, PointsOfAPair) {
    const int32_t memory[] = {17, 12, 10, 10, 9, 9, 8, 8, 8, 8};
    for (int32_t t = 1; t <= 10; ++t) EXPECT_EQ(MemoPairPoints(t, 0, 12), memory[t - 1]) << t;
    EXPECT_EQ(MemoPairPoints(25, 0, 12), 8);
    EXPECT_EQ(MemoPairPoints(0, 11, 12), 14);  // the first pair, found at first sight
    EXPECT_EQ(MemoPairPoints(1, 0, 12), 17);   // the last pair, without bonus
}

TEST(MemoTurnTest, TurningScoringTippAndDeletedEntries) {
    MemoGame g = Board({{1, 0}, {2, 0}, {1, 1}, {2, 1}, {3, 0}, {3, 1}});
    g.PairsLeft = 3;
    // A first card, the same card again, then a card of another entry.
    EXPECT_EQ(TurnCard(g, 1, 3, kAlive).kind, MemoTurnResult::First);
    EXPECT_EQ(TurnCard(g, 1, 3, kAlive).kind, MemoTurnResult::Ignored);
    EXPECT_EQ(TurnCard(g, 4, 3, kAlive).kind, MemoTurnResult::Second);
    EXPECT_TRUE(g.SecondOpen);
    EXPECT_EQ(TurnCard(g, 2, 3, kAlive).kind, MemoTurnResult::Ignored);  // a third card waits for the turn's end
    EndTurn(g, 3.5f);
    EXPECT_EQ(g.Seats[0].PlayerTime, 350);
    EXPECT_EQ(g.CurPlayer, 0);  // the only seat plays on
    // The pair of entry 1: card 3 is seen for the first time.
    EXPECT_EQ(TurnCard(g, 1, 3, kAlive).kind, MemoTurnResult::First);
    const MemoTurnResult pair = TurnCard(g, 3, 3, kAlive);
    EXPECT_EQ(pair.kind, MemoTurnResult::Pair);
    EXPECT_EQ(pair.points, MemoPairPoints(0, 2, 3));
    EXPECT_EQ(g.Seats[0].Found, "1");
    EXPECT_EQ(g.Seats[0].Points, QStringLiteral(" %1").arg(pair.points));
    EXPECT_TRUE(g.PairFound);
    EXPECT_TRUE(g.BacksFixed);
    EXPECT_EQ(g.Cards[1].Col, -1);
    EXPECT_EQ(g.Cards[3].Row, 0);
    EXPECT_EQ(g.PairsLeft, 2);
    EXPECT_EQ(g.Cards[1].Turned, 2);
    EndTurn(g, 100);
    EXPECT_EQ(g.Seats[0].PlayerTime, 350 + 10000);  // the caller caps the seconds at 60
    // A Tipp pair: no points, Row -1, PairFound kept.
    TurnCard(g, 2, 3, kAlive);
    g.AidTurn = true;
    EXPECT_EQ(MemoTippPlace(g), 4);
    const MemoTurnResult tipp = TurnCard(g, 4, 3, kAlive);
    EXPECT_EQ(tipp.kind, MemoTurnResult::Pair);
    EXPECT_FALSE(tipp.credited);
    EXPECT_EQ(g.Cards[2].Row, -1);
    EXPECT_EQ(g.Cards[4].Row, -1);
    EXPECT_EQ(g.Seats[0].Found, "1");
    EXPECT_TRUE(g.PairFound);
    EndTurn(g, 0);
    // A deleted entry takes its partner off and leaves the turn as it was.
    const MemoTurnResult gone = TurnCard(g, 5, 3, [](int32_t e) { return e != 3; });
    EXPECT_EQ(gone.kind, MemoTurnResult::Deleted);
    EXPECT_EQ(g.Cards[5].Col, -1);
    EXPECT_EQ(g.Cards[6].Col, -1);
    EXPECT_EQ(g.Cards[5].Turned, 0);
    EXPECT_EQ(g.OpenCount, 0);
    EXPECT_EQ(g.PairsLeft, 0);
}

TEST(MemoTurnTest, TurnPassesToTheNextTakenSeatUnlessAPairWasFound) {
    MemoGame g = Board({{1, 0}, {1, 1}, {2, 0}, {2, 1}});
    g.PairsLeft = 2;
    ASSERT_TRUE(JoinSeat(g, 2, "$", ""));
    TurnCard(g, 1, 2, kAlive);
    TurnCard(g, 3, 2, kAlive);
    EndTurn(g, 0);
    EXPECT_EQ(g.CurPlayer, 2);
    TurnCard(g, 3, 2, kAlive);
    TurnCard(g, 4, 2, kAlive);
    EndTurn(g, 0);
    EXPECT_EQ(g.CurPlayer, 2);  // found: the same seat plays again
    EXPECT_EQ(g.Seats[2].Found, "1");
}

TEST(MemoRatingTest, ErrorValuesBoxesAndCounts) {
    TestLesson lesson;
    struct Case {
        int16_t qTurned, aTurned;
        bool found, byTipp;
        int32_t errSum, askCount, box;
        bool drawn;
    };
    const Case cases[] = {
        {1, 1, true, false, 0, 1, 4, true}, {4, 3, true, false, 200, 3, 4, true}, {3, 2, false, false, 0, 1, 0, true},
        {2, 1, true, true, 0, 1, 0, true},  {0, 0, false, false, 0, 1, 0, false}, {6, 5, true, false, 400, 5, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.qTurned << "/" << c.aTurned);
        lesson->UnitList.assign(3, UnitEntry{});
        MemoGame g = Board({{1, 1}, {1, 0}});
        g.Cards[2].Turned = c.qTurned;
        g.Cards[1].Turned = c.aTurned;
        if (c.found) {
            g.Cards[1].Col = g.Cards[2].Col = -1;
            if (c.byTipp) g.Cards[1].Row = g.Cards[2].Row = -1;
        }
        const MemoRating r = RateVocs(g, *lesson);
        EXPECT_EQ(lesson->UnitList[1].ErrSum, c.errSum);
        EXPECT_EQ(lesson->UnitList[1].AskCount, c.askCount);
        EXPECT_EQ(lesson->UnitList[1].Box, c.box);
        EXPECT_EQ(r.drawn, c.drawn ? 1 : 0);
        EXPECT_EQ(r.learned, c.box == 4 ? 1 : 0);
    }
}

TEST(MemoRatingTest, ProgressAndTime) {
    MemoGame g;
    g.PairsLeft = 4;
    EXPECT_FLOAT_EQ(MemoProgress(g, 10), 60);
    g.PairsLeft = 10;
    EXPECT_FLOAT_EQ(MemoProgress(g, 10), 0);
    g.PairsLeft = 0;
    EXPECT_FLOAT_EQ(MemoProgress(g, 10), 100);
    EXPECT_FLOAT_EQ(MemoProgress(g, 0), 0);
    g.Seats[0].PlayerTime = 6000;
    g.Seats[3].PlayerTime = 25;
    EXPECT_EQ(MemoTotalTime(g), 6025);
}

TEST(MemoSeatsTest, GuestsTwinsAndBooking) {
    MemoGame g = Board({{1, 0}, {1, 1}});
    g.Seats[0].Name = "Anna";
    // A guest at seat 2 who typed nothing.
    ASSERT_TRUE(JoinSeat(g, 2, "$", ""));
    EXPECT_EQ(g.Seats[2].Name, "Spieler 3");
    EXPECT_EQ(g.Seats[2].Tag, "$Spieler 3");
    EXPECT_TRUE(JoinSeat(g, 3, "$Max", ""));
    EXPECT_EQ(g.Seats[3].Name, "Max");
    // Nobody signed in, or the user of seat 0 once more: nobody is seated.
    EXPECT_FALSE(JoinSeat(g, 1, "", ""));
    EXPECT_FALSE(JoinSeat(g, 1, "anna", "Anna"));
    EXPECT_TRUE(g.Seats[1].Free);
    // Two users of one name are told apart by their short names.
    ASSERT_TRUE(JoinSeat(g, 1, "anna2", "Anna"));
    EXPECT_EQ(g.Seats[0].Name, "Anna (anna)");
    EXPECT_EQ(g.Seats[1].Name, "Anna (anna2)");
    // Only registered users with found pairs are booked.
    g.Seats[1].Found = "2";
    g.Seats[2].Found = "3";
    EXPECT_FALSE(SeatIsBooked(g, 0));
    EXPECT_TRUE(SeatIsBooked(g, 1));
    EXPECT_FALSE(SeatIsBooked(g, 2));
    // Leaving frees the seat and names it.
    g.CurPlayer = 1;
    EXPECT_TRUE(LeaveSeat(g, 1));
    EXPECT_TRUE(g.Seats[1].Free);
    EXPECT_EQ(g.Seats[1].Name, "Spieler 2");
    EXPECT_EQ(g.Seats[1].Tag, "");
    EXPECT_EQ(g.Seats[1].Found, "0");
}

class MemoFileTest : public testing::Test {
protected:
    TestLesson lesson;
    QTemporaryDir dir;
    void SetUp() override {
        DialogSeam::SetTestMode(true);
        DialogSeam::Clear();
    }

    QByteArray Save(const MemoGame& g) {
        const QString path = dir.filePath("part.txt");
        SeqWriter out;
        out.Open(path);
        EXPECT_TRUE(SaveUnitMemo(g, out));
        out.Close();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    bool Load(MemoGame& g, const QByteArray& bytes, int32_t pairs) {
        SeqReader in;
        in.OpenBytes(bytes);
        return LoadUnitMemo(g, in, pairs, int32_t(bytes.size() / 2));
    }
};

TEST_F(MemoFileTest, SaveLoadSaveGivesTheSameBytes) {
    MemoGame g = Dealt(5, 2, false);
    g.PairsLeft = 4;
    g.Hatched = false;
    g.QBackCount = 2;
    g.QBackPic = {0, 11, 12};
    g.QBackItem = {0, 3, 4};
    g.ABackCount = 1;
    g.ABackPic = {0, 13};
    g.ABackItem = {0, 5};
    g.Cards[3].Turned = 4;
    g.Cards[3].Col = -1;
    g.Seats[0] = {"anna", "Anna \"A\"", "1", " 17", 1234, false};
    g.Seats[2] = {"$Spieler 3", "Spieler 3", "0", "0", 50, false};
    g.CurPlayer = 2;
    const QByteArray first = Save(g);
    MemoGame back;
    ASSERT_TRUE(Load(back, first, 5));
    EXPECT_EQ(back.Seats[0].Points, " 17");
    EXPECT_EQ(back.Seats[0].Name, "Anna \"A\"");
    EXPECT_EQ(back.CurPlayer, 2);
    EXPECT_EQ(back.Cards[3].Turned, 4);
    EXPECT_FALSE(back.Hatched);
    EXPECT_EQ(Save(back), first);
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

TEST_F(MemoFileTest, DamagedPartsAreRefused) {
    MemoGame g = Board({{1, 0}, {1, 1}, {2, 0}, {2, 1}});
    g.PairsLeft = 2;
    const QList<QByteArray> lines = Save(g).split('\n');
    // Line numbers (from 0): 2 QBackCount, 3 ABackCount, 4 PairsLeft, 5 cols, 6 rows,
    // 7 places, then six lines per place from 8: Col, Row, Entry, Back, Side, Turned.
    struct Case {
        const char* what;
        int line;
        QByteArray value;
    };
    const Case cases[] = {
        {"back count 7", 2, "7\r"},
        {"place off the board", 8, "4\r"},
        {"row off the board", 9, "1\r"},
        {"entry beyond the pairs", 10, "3\r"},
        {"side 2", 12, "2\r"},
        {"places not the board's", 7, "6\r"},
        {"places beyond the file", 5, "4000\r"},
        {"pairs left beyond the pairs", 4, "3\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<QByteArray> bad = lines;
        bad[c.line] = c.value;
        if (QByteArray(c.what) == "places beyond the file") bad[7] = "4000\r";
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        MemoGame target = Dealt(2, 1, false);
        const int32_t places = target.BoardPlaces;
        EXPECT_FALSE(Load(target, bad.join('\n'), 2));
        EXPECT_EQ(target.BoardPlaces, places);  // the game in memory stays
        ASSERT_EQ(DialogSeam::Shown().size(), 1);
        EXPECT_TRUE(DialogSeam::Shown()[0].text.contains("frmMemory.LoadUnitMemo"));
    }
    // A short part.
    MemoGame target;
    DialogSeam::QueueButton(vbOK);
    EXPECT_FALSE(Load(target, lines.mid(0, 20).join('\n'), 2));
}
