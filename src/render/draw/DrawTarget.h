#pragma once
// The one drawing surface of composed text: a picture box on screen (in its scale
// units), an image for previews (in pixels) or a printer page (in twips). The
// drawing code sees only this class, so the same pass paints all three.
#include "platform/fonts/FontSpec.h"
#include "render/draw/EntryLine.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <cstdint>
#include <memory>

class PictureBox;

class DrawTarget {
public:
    // A picture box on screen, drawn in its scale units.
    explicit DrawTarget(PictureBox& box);
    // An image (print preview), drawn in pixels; backColour clears it.
    DrawTarget(QImage& image, int32_t backColour);
    // A printer page through the painter that is open on it, drawn in twips.
    explicit DrawTarget(QPainter& printerPainter);
    ~DrawTarget();
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    bool IsPrinter() const { return printer_; }
    // The background colour (red + 256 x green + 65536 x blue; may be a system colour).
    int32_t BackColor() const { return backColour_; }
    // Clears the drawing to the background colour (a printer page is not cleared).
    void Cls();
    // A filled box from corner (x1, y1) to corner (x2, y2), both included.
    void FillBox(double x1, double y1, double x2, double y2, int32_t colour);
    // The border of that box, one device pixel wide.
    void OutlineBox(double x1, double y1, double x2, double y2, int32_t colour);
    // A horizontal line from x1 to x2 at y.
    void HLine(double x1, double x2, double y, int32_t colour);
    // A straight line from (x1, y1) to (x2, y2), one device pixel wide, both ends
    // included, without antialiasing (drawings that later erase it redraw it exactly).
    void Line(double x1, double y1, double x2, double y2, int32_t colour);
    // A filled polygon, and an open polyline of a width in device pixels, antialiased.
    void SmoothPolygon(const QPolygonF& points, int32_t colour);
    void SmoothPolyline(const QPolygonF& points, int32_t colour, double width = 1);
    // Codes in a font at (x, y) (top-left), in colour; the code ranges in red are
    // drawn red. Returns the drawn advance.
    double Text(const FontSpec& font, const QString& codes, double x, double y, int32_t colour,
                const QList<CodeRange>& red = {});
    // A stretch of an entry line at size points from (x, y) (top-left), in colour.
    // Returns the drawn advance.
    double Entry(const EntryLine& line, LineStretch stretch, double size, double x, double y, int32_t colour);
    // A picture scaled into (x, y, w, h); a negative width paints it mirrored from x
    // leftwards.
    void Picture(const QImage& picture, double x, double y, double w, double h);
    // Shows what was drawn (the picture box repaints itself at once).
    void Refresh();
    // One device pixel in drawing units.
    double Pixel() const;

private:
    void Begin();
    PictureBox* box_ = nullptr;
    QImage* image_ = nullptr;
    QPainter* painter_ = nullptr;      // the painter in use
    std::unique_ptr<QPainter> owned_;  // for the box and the image
    bool printer_ = false;
    int32_t backColour_ = 0xFFFFFF;
    double scale_ = 1;  // device pixels per drawing unit
};
