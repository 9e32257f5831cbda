#include "training/memory/MemoSeats.h"

#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"
#include "training/memory/MemoGame.h"

QString MemoSeatCaption(int i) {
    return LocText(QStringLiteral("Spieler")) + QLatin1Char(' ') + QString::number(i + 1);
}

bool JoinSeat(MemoGame& g, int i, const QString& shortName, const QString& name) {
    if (i < 1 || i >= kMemoSeats || shortName.isEmpty()) return false;
    const bool guest = shortName.startsWith(QLatin1Char('$'));
    if (!guest)
        for (int j = 0; j < kMemoSeats; ++j)
            if (g.Taken(j) && g.Seats[size_t(j)].Tag == shortName) return false;
    MemoSeat& s = g.Seats[size_t(i)];
    s.Found = s.Points = QStringLiteral("0");
    if (guest) {
        s.Tag = shortName.size() > 1 ? shortName : QLatin1Char('$') + MemoSeatCaption(i);
        s.Name = s.Tag.mid(1);
    } else {
        s.Tag = shortName;
        s.Name = name;
    }
    s.Free = false;
    s.PlayerTime = 0;
    if (!guest) {
        bool twin = false;
        for (int j = 0; j < kMemoSeats; ++j) {
            MemoSeat& o = g.Seats[size_t(j)];
            if (j == i || o.Name != name) continue;
            o.Name = o.Name + QStringLiteral(" (") + o.Tag + QLatin1Char(')');
            twin = true;
        }
        if (twin) s.Name = name + QStringLiteral(" (") + shortName + QLatin1Char(')');
    }
    return true;
}

bool LeaveSeat(MemoGame& g, int i) {
    if (i < 1 || i >= kMemoSeats) return false;
    MemoSeat& s = g.Seats[size_t(i)];
    s.Free = true;
    s.Found = s.Points = QStringLiteral("0");
    s.Name = MemoSeatCaption(i);
    s.Tag.clear();
    return g.CurPlayer == i;
}

bool SeatIsBooked(const MemoGame& g, int i) {
    const MemoSeat& s = g.Seats[size_t(i)];
    return ValLong(s.Found, 0) > 0 && !s.Tag.isEmpty() && !s.Tag.startsWith(QLatin1Char('$'));
}
