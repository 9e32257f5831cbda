#pragma once
// The field area of the matching window: the fields of the current screen in two
// columns (left the shown sides, right the answers or alternatives), the links
// drawn between them, and the learner's clicks and drags. It draws what the item
// and link tables (ConnectRounds.h) hold and reports the learner's actions to the
// window; it judges nothing itself.
#include "training/connect/CardText.h"
#include "training/connect/ConnectRounds.h"

#include <QHash>
#include <QPointF>
#include <QWidget>

#include <cstdint>
#include <functional>

struct Lesson;
struct OptTable;
struct StyleTable;

class ConnectArea : public QWidget {
    Q_OBJECT
public:
    // The area draws the item and link tables of lesson, their texts in the styles of
    // styles with the open file's main styles (fileOpts), the fields in the signed-in
    // user's colour (userOpts).
    ConnectArea(const Lesson& lesson, const OptTable& fileOpts, const OptTable& userOpts, const StyleTable& styles,
                QWidget* parent = nullptr);

    int16_t Screen = 0;         // the screen shown
    int16_t Type = 4;           // training type 1, 4 or 6
    int16_t ViewMode = 3;       // type 1: sides shown before a click (bit 1 left, bit 2 right)
    int32_t Selected = 0;       // left place chosen for a link (0 none)
    int32_t SelectedRight = 0;  // right place chosen first (0 none)
    bool ShowAnswers = false;   // type 6 after the judgement, exam review: right answers marked
    bool AlphaKeys = true;      // key captions "1", "a" beside the fields

    // The learner's actions: a link from a left to a right place (type 4), a pick
    // of a right place (type 6), a click on a side of a field (type 1).
    std::function<void(int32_t left, int32_t right)> onLink;
    std::function<void(int32_t place)> onPick;
    std::function<void(int32_t place, int16_t side)> onReveal;

    // The rectangle of the field at a place of a side (1 left, 2 right), in pixels.
    QRect FieldRect(int16_t side, int32_t place) const;
    // The side and place under a point; false when no field is there.
    bool HitField(QPoint p, int16_t& side, int32_t& place) const;
    // A click on a field: the first click chooses it, a click on the other side
    // links (type 4); type 6 picks; type 1 reveals.
    void ClickField(int16_t side, int32_t place);
    // A key: digits choose left fields, letters right ones; Escape drops the choice.
    bool KeyInput(int key);
    // The room of a field's text inside its frame, margin and key caption, in
    // pixels, and the size and lines its shown text takes there.
    QRectF TextRoom(int16_t side, int32_t place) const;
    CardTextFit TextFit(int16_t side, int32_t place) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The press of a quick second click has been handled already.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int32_t Rows(int16_t side) const;
    // The field at a place as it shows (type 1: hidden until revealed).
    ConField FieldShown(int16_t side, int32_t place, bool& hidden) const;
    bool HasKey(int16_t side, int32_t place) const;
    int KeyWidth(const QRect& r) const;
    void DrawField(QPainter& p, int16_t side, int32_t place);
    const Lesson& lesson_;
    const OptTable& fileOpts_;
    const OptTable& userOpts_;
    const StyleTable& styles_;
    mutable QHash<QString, CardTextFit> fitCache_;
    QPoint dragFrom_;
    QPoint dragTo_;
    int16_t dragSide_ = 0;
    int32_t dragPlace_ = 0;
    bool dragging_ = false;
};
