#include "training/memory/MemoFile.h"

#include "core/files/SeqFile.h"
#include "core/settings/OptTable.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/UnitKeys.h"
#include "core/text/ValueHelpers.h"
#include "core/window/ErrorReport.h"
#include "platform/RunTimeError.h"
#include "training/memory/MemoGame.h"
#include "training/services/UnitFile.h"

#include <algorithm>

namespace {

// Values per place and per seat, for the size checks of the counts.
constexpr int32_t kPlaceValues = 6;
constexpr int32_t kSeatValues = 6;

void Line(SeqWriter& out, int32_t v) {
    out.Int(v);
    out.EndRecord();
}
void Text(SeqWriter& out, const QString& v) {
    out.Str(EncodeDatText(v));
    out.EndRecord();
}
void Flag(SeqWriter& out, bool v) {
    out.Str(BoolToStr(v));
    out.EndRecord();
}

// A value outside its range refuses the part.
int32_t Checked(int32_t v, int32_t lo, int32_t hi) {
    if (v < lo || v > hi) RaiseError(errInvalidProcCall, QStringLiteral("range"));
    return v;
}

void ReadBacks(SeqReader& in, int32_t& count, std::array<int32_t, kMemoMaxBacks + 1>& pic,
               std::array<int32_t, kMemoMaxBacks + 1>& item) {
    count = Checked(in.Long(), 0, kMemoMaxBacks);
    pic.fill(0);
    item.fill(0);
    for (int32_t n = 1; n <= count; ++n) {
        pic[size_t(n)] = in.Long();
        item[size_t(n)] = in.Long();
    }
}

}  // namespace

bool SaveUnitMemo(const MemoGame& g, SeqWriter& out) {
    try {
        Flag(out, g.Hatched);
        Flag(out, g.BacksFixed);
        const int32_t qn = std::clamp<int32_t>(g.QBackCount, 0, kMemoMaxBacks);
        Line(out, qn);
        for (int32_t n = 1; n <= qn; ++n) {
            Line(out, g.QBackPic[size_t(n)]);
            Line(out, g.QBackItem[size_t(n)]);
        }
        const int32_t an = std::clamp<int32_t>(g.ABackCount, 0, kMemoMaxBacks);
        Line(out, an);
        for (int32_t n = 1; n <= an; ++n) {
            Line(out, g.ABackPic[size_t(n)]);
            Line(out, g.ABackItem[size_t(n)]);
        }
        Line(out, g.PairsLeft);
        Line(out, g.BoardCols);
        Line(out, g.BoardRows);
        const int32_t places = std::clamp<int32_t>(g.BoardPlaces, 0, int32_t(g.Cards.size()) - 1);
        Line(out, places);
        for (int32_t k = 1; k <= places; ++k) {
            const MemoCard& c = g.Cards[size_t(k)];
            for (int32_t v :
                 {int32_t(c.Col), int32_t(c.Row), c.Entry, int32_t(c.Back), int32_t(c.Side), int32_t(c.Turned)})
                Line(out, v);
        }
        Line(out, kMemoSeats);
        for (const MemoSeat& s : g.Seats) {
            Text(out, s.Tag);
            Text(out, s.Name);
            Text(out, s.Found);
            Text(out, s.Points);
            Line(out, s.PlayerTime);
            Flag(out, s.Free);
        }
        Line(out, g.CurPlayer);
        return true;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmMemory.SaveUnitMemo"), QString());
        return false;
    }
}

bool LoadUnitMemo(MemoGame& g, SeqReader& in, int32_t pairs, int32_t maxCount) {
    try {
        MemoGame t = g;
        t.Hatched = StrToBool(in.Str());
        t.BacksFixed = StrToBool(in.Str());
        ReadBacks(in, t.QBackCount, t.QBackPic, t.QBackItem);
        ReadBacks(in, t.ABackCount, t.ABackPic, t.ABackItem);
        t.PairsLeft = Checked(in.Long(), 0, std::max(pairs, 0));
        t.BoardCols = Checked(in.Long(), 1, INT16_MAX);
        t.BoardRows = Checked(in.Long(), 1, INT16_MAX);
        // The places are the board's, at least two per pair, and no more than the
        // rest of the file holds: nothing is allocated by a count alone.
        const int64_t placesMax = std::max<int64_t>(maxCount, 0) / kPlaceValues;
        const int32_t places = in.Long();
        if (int64_t(places) != int64_t(t.BoardCols) * t.BoardRows || places < 2 * int64_t(std::max(pairs, 0)) ||
            places > placesMax || places < 1)
            RaiseError(errInvalidProcCall, QStringLiteral("places"));
        t.BoardPlaces = places;
        t.EnsureCapacity(places);
        for (int32_t k = 1; k <= places; ++k) {
            MemoCard c;
            c.Col = int16_t(Checked(in.Long(), -1, t.BoardCols - 1));
            c.Row = int16_t(Checked(in.Long(), -1, t.BoardRows - 1));
            c.Entry = Checked(in.Long(), 0, std::max(pairs, 0));
            c.Back = int16_t(Checked(in.Long(), -kMemoMaxBacks, kMemoMaxBacks));
            c.Side = int16_t(Checked(in.Long(), 0, 1));
            c.Turned = int16_t(Checked(in.Long(), 0, INT16_MAX));
            t.Cards[size_t(k)] = c;
        }
        const int32_t seats = in.Int();
        if (seats < 0 || int64_t(seats) > std::max<int64_t>(maxCount, 0) / kSeatValues)
            RaiseError(errInvalidProcCall, QStringLiteral("seats"));
        for (int32_t i = 0; i < seats; ++i) {
            MemoSeat s;
            s.Tag = DecodeDatText(in.Str());
            s.Name = DecodeDatText(in.Str());
            s.Found = DecodeDatText(in.Str());
            s.Points = DecodeDatText(in.Str());
            s.PlayerTime = in.Long();
            s.Free = StrToBool(in.Str());
            if (i < kMemoSeats) t.Seats[size_t(i)] = s;  // further blocks are read and dropped
        }
        t.CurPlayer = int16_t(Checked(in.Int(), 0, kMemoSeats - 1));
        t.OpenCount = 0;
        t.OpenCards = {};
        t.SecondOpen = t.AidTurn = t.PairFound = false;
        g = std::move(t);
        return true;
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), QStringLiteral("frmMemory.LoadUnitMemo"), QString());
        return false;
    }
}

void RegisterMemoFilePart(UnitFileParts& parts, const OptTable& lessonOpts, const std::function<MemoGame&()>& game) {
    parts.saveMemo = [game](SeqWriter& out) { return SaveUnitMemo(game(), out); };
    parts.loadMemo = [game, &lessonOpts](SeqReader& in, int32_t maxCount) {
        return LoadUnitMemo(game(), in, lessonOpts.Long(Opt_UnitCount), maxCount);
    };
}
