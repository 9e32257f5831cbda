#pragma once
// The picture box: a control that keeps everything drawn on it in an image of its
// inner size (drawings persist and are repainted from the image), with a scale mode
// that decides the units of its drawing coordinates, a fore colour for drawing, a
// back colour for clearing and a tool tip.
#include <QImage>
#include <QWidget>
#include <cstdint>

// Scale modes: coordinates in twips or in pixels.
enum PicScaleMode : int { vbTwips = 1, vbPixels = 3 };

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The inner width and height in scale units.
    double ScaleWidth() const;
    double ScaleHeight() const;
    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);

    // Colours as red + 256 x green + 65536 x blue.
    int32_t ForeColor() const { return foreColor_; }
    void SetForeColor(int32_t colour) { foreColor_ = colour; }
    int32_t BackColor() const { return backColor_; }
    // Sets the back colour and clears the drawing to it.
    void SetBackColor(int32_t colour);

    // Border style: 0 none, 1 a thin frame line inside the box's edge (the inner
    // size is one pixel smaller on every side).
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);

    QString ToolTipText() const { return toolTip(); }
    void SetToolTipText(const QString& text) { setToolTip(text); }

    // Clears the drawing to the back colour.
    void Cls();
    // How often the drawing was cleared or made anew for another size: a caller that
    // keeps track of what it drew can tell from it that the drawing is gone.
    uint32_t ClearCount() const { return clearCount_; }
    // A filled box from corner (x1, y1) to corner (x2, y2), both included, in scale units.
    void FillBox(double x1, double y1, double x2, double y2, int32_t colour);
    // Copies the part (sx, sy, sw, sh) of an image, given in the source's pixels,
    // scaled into the rectangle (x, y, w, h) of this box in scale units.
    void PaintPicture(const QImage& source, double x, double y, double w, double h, const QRectF& sourcePixels);
    // Repaints the box from its image.
    void Refresh();

    // The drawing; its size is the inner size in pixels.
    const QImage& Image() const;
    QImage& Image();

    // Scale units to pixels and back, for this box's scale mode.
    double ToPixels(double units) const;
    double FromPixels(double pixels) const;

    // Colour conversions between the Long form and Qt.
    static QColor ToQColor(int32_t colour);
    static int32_t FromQColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Brings the drawing to the inner size, keeping what it holds (a hidden window
    // gets its resize event only when shown).
    void FitImage() const;
    mutable QImage image_;
    int scaleMode_ = vbTwips;
    int borderStyle_ = 0;
    int32_t foreColor_ = 0;
    int32_t backColor_ = 0xFFFFFF;
    mutable uint32_t clearCount_ = 0;
};
