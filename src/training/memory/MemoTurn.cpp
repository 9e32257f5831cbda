#include "training/memory/MemoTurn.h"

#include "core/text/ValueHelpers.h"
#include "training/memory/MemoGame.h"
#include "training/services/Lesson.h"

#include <algorithm>

int32_t MemoPairPoints(int32_t t, int32_t pairsLeft, int32_t pairs) {
    int32_t p = 7;
    if (t > 0) p = MemoNearest(7 + 10.0 / std::min<int32_t>(t, 10));
    if (pairs > 0) p = MemoNearest(p + 8.0 * pairsLeft / pairs);
    return p;
}

MemoTurnResult TurnCard(MemoGame& g, int32_t place, int32_t pairs, const std::function<bool(int32_t)>& entryExists) {
    MemoTurnResult r;
    if (place <= 0 || place > g.BoardPlaces || g.OpenCount >= 2) return r;
    if (g.OpenCount == 1 && place == g.OpenCards[1]) {
        g.AidTurn = false;
        return r;
    }
    MemoCard& card = g.Cards[size_t(place)];
    if (entryExists && !entryExists(card.Entry)) {
        const int32_t entry = card.Entry;
        for (int32_t k = 1; k <= g.BoardPlaces; ++k)
            if (g.Cards[size_t(k)].Entry == entry) g.Cards[size_t(k)].Col = -1;
        g.PairsLeft -= 1;
        r.kind = MemoTurnResult::Deleted;
        return r;
    }
    g.OpenCount += 1;
    g.OpenCards[size_t(g.OpenCount)] = place;
    if (g.OpenCount == 1) {
        r.kind = MemoTurnResult::First;
    } else {
        g.SecondOpen = true;
        MemoCard& first = g.Cards[size_t(g.OpenCards[1])];
        if (card.Entry != first.Entry) {
            g.PairFound = false;
            r.kind = MemoTurnResult::Second;
        } else {
            r.kind = MemoTurnResult::Pair;
            g.BacksFixed = true;
            card.Col = first.Col = -1;
            if (g.AidTurn) card.Row = first.Row = -1;
            g.PairsLeft -= 1;
            if (!g.AidTurn) {
                g.PairFound = true;
                MemoSeat& seat = g.Seats[size_t(std::clamp<int16_t>(g.CurPlayer, 0, 3))];
                seat.Found = QString::number(ValLong(seat.Found, 0) + 1);
                r.points = MemoPairPoints(card.Turned, g.PairsLeft, pairs);
                r.credited = true;
                seat.Points = QLatin1Char(' ') + QString::number(ValLong(seat.Points, 0) + r.points);
            }
        }
    }
    card.Turned = int16_t(std::min<int32_t>(card.Turned + 1, INT16_MAX));
    g.AidTurn = false;
    return r;
}

int32_t MemoTippPlace(const MemoGame& g) {
    if (g.OpenCount <= 0) return 0;
    const int32_t first = g.OpenCards[1];
    const int32_t entry = g.Cards[size_t(first)].Entry;
    for (int32_t k = 1; k <= g.BoardPlaces; ++k)
        if (k != first && g.Cards[size_t(k)].Entry == entry) return k;
    return 0;
}

void EndTurn(MemoGame& g, float seconds) {
    const size_t cur = size_t(std::clamp<int16_t>(g.CurPlayer, 0, 3));
    g.Seats[cur].PlayerTime = MemoNearest(double(seconds) * 100 + g.Seats[cur].PlayerTime);
    g.OpenCount = 0;
    g.SecondOpen = false;
    if (!g.PairFound) {
        int16_t p = g.CurPlayer;
        for (int step = 0; step < kMemoSeats; ++step) {
            p = int16_t((p + 1) % kMemoSeats);
            if (g.Taken(p) || p == 0) break;
        }
        g.CurPlayer = p;
    }
}

MemoRating RateVocs(const MemoGame& g, Lesson& lesson) {
    MemoRating out;
    for (int32_t i = 1; i <= g.BoardPlaces; ++i) {
        const MemoCard& q = g.Cards[size_t(i)];
        if (q.Entry <= 0 || q.Side != 0) continue;
        const int32_t v = q.Entry;
        for (int32_t j = 1; j <= g.BoardPlaces; ++j) {
            if (j == i || g.Cards[size_t(j)].Entry != v) continue;
            const MemoCard& a = g.Cards[size_t(j)];
            if (q.Turned > 0 && a.Turned > 0) ++out.drawn;
            const int32_t e = std::max(0, MemoNearest(((a.Turned - 2) + (q.Turned - 2)) / 2.0));
            if (v < int32_t(lesson.UnitList.size())) {
                UnitEntry& u = lesson.UnitList[size_t(v)];
                u.ErrSum = e * 100;
                u.AskCount = e + 1;
                u.TimeSum = 0;
                const bool found = q.Col < 0 && q.Row >= 0;
                u.Box = found ? 4 : 0;
                if (found) ++out.learned;
            }
            break;
        }
    }
    return out;
}

float MemoProgress(const MemoGame& g, int32_t pairs) {
    if (pairs <= 0) return 0;
    return std::clamp(100.0f - float(g.PairsLeft) / float(pairs) * 100.0f, 0.0f, 100.0f);
}

int32_t MemoTotalTime(const MemoGame& g) {
    int32_t sum = 0;
    for (const MemoSeat& s : g.Seats) sum += s.PlayerTime;
    return sum;
}
