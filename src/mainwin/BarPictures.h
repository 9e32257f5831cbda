#pragma once
// The pictures of the main window's bars: the command images, the tool images, the
// full-screen switch and the program-level images. Each is read from the Pic
// folder's "Bar" subfolder when first used (a pressed picture at the first press, so
// the start reads only the pictures it shows); a missing picture stays empty.
#include <QObject>
#include <QPixmap>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class ImageControl;
class QWidget;

// One picture of the bars, read when first used (again once the program folder is
// known, when it was used before or was missing).
class BarPicture {
public:
    BarPicture(QString kind = QString(), int index = 0) : kind_(std::move(kind)), index_(index) {}
    const QPixmap& Picture() const;
    operator const QPixmap&() const { return Picture(); }

private:
    QString kind_;
    int index_ = 0;
    mutable QPixmap picture_;
    mutable QString readFrom_;
};

struct BarPictures {
    static const BarPictures& Get();
    BarPictures();

    // Pictures of the command images 1..10, released and pressed.
    std::array<BarPicture, 11> imgGenUp, imgGenDown;
    // Pictures of the tool images, released and pressed.
    BarPicture imgDictUp, imgDictDown, imgCorrectUp, imgCorrectDown, imgEditUp, imgEditDown, imgInfoUp, imgInfoDown;
    // The full-screen switch: item 0 panels hidden, item 1 panels shown.
    std::array<BarPicture, 2> imgFullScreen;
    // The program-level images 1..3, the current level's and the others'.
    std::array<BarPicture, 4> imgUserLevelOn, imgUserLevelOff;
};

// The names of the bar picture files (without folder), as the generator writes them.
QString BarPictureName(const QString& kind, int index = 0);

// Gives the bar images their pictures without delaying the main window's first
// paint: an image gets its picture when it is first shown (before it is drawn), and
// the images still hidden get theirs right after the window's first paint, so the
// start reads only the pictures that its first paint shows.
class BarPictureFiller : public QObject {
public:
    // Watches the window for its first paint.
    explicit BarPictureFiller(QWidget* window);
    // The image gets the picture when it is first shown or after the window's first
    // paint, whichever comes first.
    void Add(ImageControl* image, const BarPicture& picture);
    // Every image still waiting gets its picture now.
    void Fill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Give(size_t i);
    QWidget* window_;
    bool painted_ = false;
    std::vector<std::pair<ImageControl*, const BarPicture*>> waiting_;
};
