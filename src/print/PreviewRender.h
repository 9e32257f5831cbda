#pragma once
// Draws a page of the card or list printing into a preview image through the
// same engines that print it: the image is given the resolution of the zoom, so
// that the engines' twips land on its pixels, and the page is shifted by the
// part scrolled out of view.
#include <QImage>
#include <cstdint>

class CardPrinter;
class ListPrinter;
struct PageMetrics;

// An image of w x h pixels at the zoom (1 = 100 %, 96 pixels per inch), cleared to
// the window colour, with the paper drawn in white at its place.
QImage PreviewCanvas(int w, int h, double zoom, const PageMetrics& page, int32_t offsetX, int32_t offsetY);
// Twips to pixels of such an image.
double PreviewPixels(int32_t twips, double zoom);
// Draws one side of a card sheet, or one page of a list, onto the canvas.
void PreviewCardSheet(QImage& canvas, CardPrinter& cards, int32_t sheet, int16_t side, int32_t offsetX,
                      int32_t offsetY);
bool PreviewListPage(QImage& canvas, ListPrinter& list, int32_t page, int32_t offsetX, int32_t offsetY);
