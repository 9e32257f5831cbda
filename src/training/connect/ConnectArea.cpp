#include "training/connect/ConnectArea.h"

#include "core/settings/OptTable.h"
#include "core/window/ColorScheme.h"
#include "core/window/SysColors.h"
#include "training/connect/ConnectJudge.h"
#include "training/connect/ConnectRounds.h"
#include "training/query/QueryOptions.h"
#include "training/services/Lesson.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

QColor ColourOf(int32_t bgr) {
    const int32_t c = GetRgbColor(MapSysColor(bgr, false));
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
QColor Slot(int slot) { return ColourOf(SchemeColors()[size_t(slot)]); }

// The tallest row of a column of fields, in pixels.
constexpr int kMaxRowPixels = 110;
// The room kept free inside a card's frame around its text, in pixels.
constexpr int kCardMarginX = 7;
constexpr int kCardMarginY = 3;

}  // namespace

ConnectArea::ConnectArea(const Lesson& lesson, const OptTable& fileOpts, const OptTable& userOpts,
                         const StyleTable& styles, QWidget* parent)
    : QWidget(parent), lesson_(lesson), fileOpts_(fileOpts), userOpts_(userOpts), styles_(styles) {
    setObjectName(QStringLiteral("picField"));
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

int32_t ConnectArea::Rows(int16_t side) const {
    if (Type == 1) return std::max(PlacesOn(lesson_, Screen, 1), 1);
    return std::max(PlacesOn(lesson_, Screen, side), 1);
}

QRect ConnectArea::FieldRect(int16_t side, int32_t place) const {
    const int w = width(), h = height();
    const int gap = std::max(6, w / 40);
    const int colW = Type == 1 ? (w - gap) / 2 : int(w * 0.40);
    const int x = side == 1 ? 0 : w - colW;
    // A column of few fields keeps fields of a readable height and stands in the
    // middle; many fields share the height.
    const int rows = Rows(side);
    const int rowH = std::min(h / rows, kMaxRowPixels);
    if (Type == 6 && side == 1) {
        // The asked entry stands alone, centred beside its alternatives.
        const int fh = std::min(h, std::max(40, std::min(h / std::max(Rows(2), 1), kMaxRowPixels) * 2));
        return QRect(x, (h - fh) / 2, colW, fh);
    }
    const int top = (h - rowH * rows) / 2;
    const int inner = std::max(4, rowH / 10);
    return QRect(x, top + (place - 1) * rowH + inner / 2, colW, std::max(rowH - inner, 8));
}

bool ConnectArea::HitField(QPoint p, int16_t& side, int32_t& place) const {
    for (int16_t s : {int16_t(1), int16_t(2)}) {
        const int32_t n = Type == 1 ? PlacesOn(lesson_, Screen, 1) : PlacesOn(lesson_, Screen, s);
        for (int32_t k = 1; k <= n; ++k) {
            if (!FieldRect(s, k).contains(p)) continue;
            if (Type != 1 && !FieldAt(lesson_, Screen, s, k).exists) continue;
            side = s;
            place = k;
            return true;
        }
    }
    return false;
}

void ConnectArea::ClickField(int16_t side, int32_t place) {
    if (Type == 1) {
        if (onReveal) onReveal(place, side);
        update();
        return;
    }
    if (Type == 6) {
        if (side == 2 && onPick) onPick(place);
        update();
        return;
    }
    if (side == 1) {
        if (SelectedRight != 0) {
            const int32_t right = SelectedRight;
            SelectedRight = Selected = 0;
            if (onLink) onLink(place, right);
        } else {
            Selected = Selected == place ? 0 : place;
        }
    } else {
        if (Selected != 0) {
            const int32_t left = Selected;
            Selected = SelectedRight = 0;
            if (onLink) onLink(left, place);
        } else {
            SelectedRight = SelectedRight == place ? 0 : place;
        }
    }
    update();
}

bool ConnectArea::KeyInput(int key) {
    if (key == Qt::Key_Escape && (Selected || SelectedRight)) {
        Selected = SelectedRight = 0;
        update();
        return true;
    }
    // Matching answers to keys when the option asks for it; multiple choice always.
    if (!AlphaKeys && Type != 6) return false;
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && Type == 4) {
        const int32_t place = key - Qt::Key_0;
        if (place > PlacesOn(lesson_, Screen, 1)) return false;
        ClickField(1, place);
        return true;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z && Type != 1) {
        const int32_t place = key - Qt::Key_A + 1;
        if (!FieldAt(lesson_, Screen, 2, place).exists) return false;
        ClickField(2, place);
        return true;
    }
    // Multiple choice: the alternatives also answer to digits.
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && Type == 6) {
        const int32_t place = key - Qt::Key_0;
        if (!FieldAt(lesson_, Screen, 2, place).exists) return false;
        ClickField(2, place);
        return true;
    }
    return false;
}

ConField ConnectArea::FieldShown(int16_t side, int32_t place, bool& hidden) const {
    hidden = false;
    if (Type != 1) return FieldAt(lesson_, Screen, side, place);
    // Viewing: both texts of the item at this row of the screen.
    ConField f;
    const std::vector<int32_t> items = ItemsOfScreen(lesson_, Screen);
    if (place < 1 || place > int32_t(items.size())) return f;
    const ConItemRec& c = lesson_.ConItems[size_t(items[size_t(place) - 1])];
    f.exists = true;
    f.item = items[size_t(place) - 1];
    f.text = side == 1 ? c.Texts[0] : c.Texts[1];
    f.side = side == 1 ? c.Ints[kConSide] : int16_t(3 - c.Ints[kConSide]);
    hidden = !(ViewMode & side) && !(c.Ints[kConRight] & side);
    return f;
}

int ConnectArea::KeyWidth(const QRect& r) const { return std::clamp(r.height() / 3, 8, 13) + 6; }

bool ConnectArea::HasKey(int16_t side, int32_t place) const {
    if (Type == 6) return side == 2;
    return AlphaKeys && Type == 4 && (side == 2 || place <= 9);
}

QRectF ConnectArea::TextRoom(int16_t side, int32_t place) const {
    const QRect r = FieldRect(side, place);
    const int key = HasKey(side, place) ? KeyWidth(r) : 0;
    // The frame (up to three pixels for the chosen answer) and a margin inside it.
    return QRectF(r).adjusted(3 + kCardMarginX + key, 3 + kCardMarginY, -3 - kCardMarginX, -3 - kCardMarginY);
}

CardTextFit ConnectArea::TextFit(int16_t side, int32_t place) const {
    bool hidden = false;
    const ConField f = FieldShown(side, place, hidden);
    const QRectF room = TextRoom(side, place);
    // The largest size follows the card's height: a low card takes a small text.
    const double maxSize = std::clamp(FieldRect(side, place).height() * 0.45 * 72.0 / 96.0, 8.0, kCardMaxPoints);
    if (!f.exists || hidden) return CardTextFit{maxSize, {}, 0, 0};
    // Painting repeats often on the same cards; their texts and rooms change
    // only with the screen and the window's size.
    const QString key = QString::number(f.side) + QLatin1Char('|') + QString::number(room.width()) + QLatin1Char('x') +
                        QString::number(room.height()) + QLatin1Char('|') + QString::number(maxSize) +
                        QLatin1Char('|') + f.text;
    if (const auto it = fitCache_.constFind(key); it != fitCache_.constEnd()) return *it;
    if (fitCache_.size() > 400) fitCache_.clear();
    const CardTextFit fit = FitCardText(styles_, fileOpts_, f.text, f.side, room.size(), maxSize);
    fitCache_.insert(key, fit);
    return fit;
}

void ConnectArea::DrawField(QPainter& p, int16_t side, int32_t place) {
    const QRect r = FieldRect(side, place);
    bool hidden = false;
    const ConField f = FieldShown(side, place, hidden);
    if (!f.exists) return;
    QColor back = ColourOf(userOpts_.Long(Opt_ColQACon));
    if (!userOpts_.Long(Opt_ColQACon)) back = QColor(Qt::white);
    QColor frame = Slot(clrFrameLine);
    int frameWidth = 1;
    if (f.item != 0) {
        const ConItemRec& c = lesson_.ConItems[size_t(f.item)];
        const int32_t state = c.Longs[kConState];
        const bool linked = state == kConRight1 || state == kConWrongLinked || state == kConTold;
        if (Type == 1) {
            if (state == kConRight1) back = Slot(clrRateRight);
            else if (state != kConOpen) back = Slot(clrRateWrong);
        } else if (linked && (Type == 4 || side == 1 || c.Ints[kConRight] == place)) {
            back = state == kConRight1 ? Slot(clrRateRight) : Slot(clrRatePartly);
        } else if (Type == 6 && ShowAnswers && side == 2 && c.Ints[kConRight] == place) {
            back = Slot(clrRateRight);
        }
    }
    if (Type == 6 && side == 2) {
        // A wrong pick stays marked; the latest pick has the chosen answer's frame.
        int32_t last = 0;
        for (int32_t i = 1; i <= lesson_.ConLinkCount; ++i) {
            const ConLinkRec& l = lesson_.ConLinks[size_t(i)];
            if (l.Long1 != Screen || l.Int1 != kConLink) continue;
            last = l.Long3;
            if (l.Long3 == place && l.Text2 == QLatin1String("w")) back = Slot(clrRateWrong);
        }
        if (last == place) {
            frame = Slot(clrChoiceFrame);
            frameWidth = 3;
        }
    }
    const bool chosen = (side == 1 && Selected == place) || (side == 2 && SelectedRight == place) ||
                        (dragging_ && dragSide_ == side && dragPlace_ == place);
    if (chosen) {
        back = Slot(clrMatchMark1);
        frame = Slot(clrMatchMark2).darker(130);
        frameWidth = 2;
    }
    p.setPen(QPen(frame, frameWidth));
    p.setBrush(back);
    p.drawRoundedRect(
        QRectF(r).adjusted(frameWidth / 2.0, frameWidth / 2.0, -frameWidth / 2.0 - 0.5, -frameWidth / 2.0 - 0.5), 4, 4);

    // Key captions and marks in the window's text colour, readable on every
    // field colour of the scheme.
    const QColor text = Slot(clrNormalText);
    if (HasKey(side, place)) {
        const QString key = side == 1 ? QString::number(place) : QString(QChar(u'a' + place - 1));
        QFont small(QStringLiteral("Arial"));
        small.setPixelSize(KeyWidth(r) - 6);
        small.setBold(true);
        p.setFont(small);
        p.setPen(text);
        p.drawText(r.adjusted(5, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop, key + QLatin1Char(')'));
    }
    if (hidden) {
        p.setPen(text);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        return;
    }
    p.setPen(text);
    DrawCardTextFit(styles_, fileOpts_, p, f.text, f.side, TextFit(side, place), TextRoom(side, place));
}

void ConnectArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), ColourOf(MapSysColor(kSysButtonFace, false)));
    if (Screen < 1) return;
    const int32_t left = PlacesOn(lesson_, Screen, 1);
    const int32_t right = Type == 1 ? left : PlacesOn(lesson_, Screen, 2);
    // Each card takes the size at which its own text fits, so that a word looks
    // the same on every screen whatever its neighbours are.
    for (int16_t side : {int16_t(1), int16_t(2)})
        for (int32_t k = 1, n = side == 1 ? left : right; k <= n; ++k) DrawField(p, side, k);
    if (Type != 4) return;
    // Links: the right ones stay; of the wrong ones only the latest shows.
    int32_t lastWrong = 0, lastAny = 0;
    for (int32_t i = 1; i <= lesson_.ConLinkCount; ++i) {
        const ConLinkRec& l = lesson_.ConLinks[size_t(i)];
        if (l.Long1 != Screen || l.Int1 != kConLink) continue;
        lastAny = i;
        if (l.Text2 == QLatin1String("w")) lastWrong = i;
    }
    for (int32_t i = 1; i <= lesson_.ConLinkCount; ++i) {
        const ConLinkRec& l = lesson_.ConLinks[size_t(i)];
        if (l.Long1 != Screen || l.Int1 != kConLink) continue;
        const bool wrong = l.Text2 == QLatin1String("w");
        if (wrong && !(i == lastWrong && i == lastAny)) continue;
        const QRect a = FieldRect(1, l.Long2), b = FieldRect(2, l.Long3);
        // Right links in the scheme's matching line colours, one per left place,
        // so that crossing lines can be told apart.
        const int lineSlot = MatchLineSlot(int((std::max(l.Long2, 1) - 1) % 8) + 1);
        p.setPen(QPen(wrong ? Slot(clrRateWrong) : Slot(lineSlot), 3));
        p.drawLine(QPoint(a.right(), a.center().y()), QPoint(b.left(), b.center().y()));
    }
    if (dragging_) {
        p.setPen(QPen(Slot(clrMatchDragLine), 2, Qt::DashLine));
        p.drawLine(dragFrom_, dragTo_);
    }
}

void ConnectArea::mousePressEvent(QMouseEvent* event) {
    int16_t side = 0;
    int32_t place = 0;
    if (event->button() != Qt::LeftButton || !HitField(event->position().toPoint(), side, place)) return;
    if (Type == 4) {
        dragSide_ = side;
        dragPlace_ = place;
        dragFrom_ = dragTo_ = event->position().toPoint();
        dragging_ = false;
    }
    ClickField(side, place);
}

void ConnectArea::mouseMoveEvent(QMouseEvent* event) {
    if (Type != 4 || dragPlace_ == 0 || !(event->buttons() & Qt::LeftButton)) return;
    dragTo_ = event->position().toPoint();
    if ((dragTo_ - dragFrom_).manhattanLength() > 6) dragging_ = true;
    update();
}

void ConnectArea::mouseReleaseEvent(QMouseEvent* event) {
    if (Type != 4 || dragPlace_ == 0) return;
    const bool wasDragging = dragging_;
    dragging_ = false;
    const int16_t fromSide = dragSide_;
    dragPlace_ = 0;
    int16_t side = 0;
    int32_t place = 0;
    // A drag that ends on a field of the other side links like a second click.
    if (wasDragging && HitField(event->position().toPoint(), side, place) && side != fromSide) ClickField(side, place);
    update();
}

void ConnectArea::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
