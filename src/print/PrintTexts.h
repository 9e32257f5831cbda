#pragma once
// The count lines and zoom arithmetic that the printing windows show.
#include <QString>
#include <cstdint>

// "n Vokabel(n) auf p Seite(n)"; the card settings window writes the numbers
// with a leading blank (" 13 Vokabeln auf 3 Seiten").
QString VocsOnPagesText(int32_t vocs, int32_t pages, bool leadingBlank);

// The warning after a printing, its preview or its page count that entries were
// cut or left out: "Achtung: 1 Vokabel konnte nicht ..." or "~1 Vokabeln konnten ...".
QString NotCompleteText(int32_t count);

// The fitting zoom choices of the preview for a picture and a page in screen
// pixels: "Seitenbreite" (whole = false) and "Ganze Seite" (whole = true), as "35%".
QString FitZoomText(int32_t picW, int32_t picH, int32_t pageW, int32_t pageH, bool whole);
// The zoom factor of a zoom text ("250%" -> 2.5); 1 when it is not above 0.
double ZoomFactor(const QString& text);
