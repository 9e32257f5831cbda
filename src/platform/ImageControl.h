#pragma once
// A picture control of the main window's bars (command images, tool images, the
// full-screen switch and the program-level images): shows one picture, keeps a
// tag text and reports presses, releases and clicks of the left mouse button.
#include <QLabel>
#include <QPixmap>

class ImageControl : public QLabel {
    Q_OBJECT
public:
    explicit ImageControl(const QString& name, QWidget* parent);
    // Shows the picture and takes its size.
    void SetPicture(const QPixmap& picture);
    QString Tag;

signals:
    void MouseDown();
    void MouseUp();
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
