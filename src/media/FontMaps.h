#pragma once
// Keyboard maps: pictures or texts in Data/Pic/ ("FontMap-" + a character-set
// number or a font name) that show which key gives which letter. The windows that
// take Greek or Hebrew input offer up to five of them in their "?" menu, for the
// character sets of the open file's two columns and the fonts of its styles, and
// show a chosen one in the media window.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>

class QAction;
struct OptTable;
struct StyleTable;

// The keyboard maps a window's menu offers: items 1 to Count, each with its map
// name and the caption after "Tastaturbelegung". Each window with the menu holds
// its own.
struct FontMapOffer {
    static constexpr int32_t kMaxItems = 5;
    int32_t Count = 0;                              // items offered, 0..kMaxItems
    std::array<QString, kMaxItems + 1> Names;       // 1..Count
    std::array<QString, kMaxItems + 1> Captions;    // 1..Count
};

// Lists the map files of Data/Pic/ into list: "*" + each map name in upper case +
// "*". The start loads it once into Program().Tables.FontMapList.
void LoadFontMapList(QString& list);
// The name of the keyboard map for a style's font: the font's own map, the map of its
// script for the Hebrew and Greek code-page fonts, else the font name as it is (the
// generated families count as the legacy fonts they stand for).
QString FontMapOfFont(const QString& fontName);
// Decides the maps offered for the open file (the character sets of its options)
// and its styles (the user styles of the table) into offer and sets the menu items
// (separator and items 1..5; null items are skipped).
void SetFontMapMenus(FontMapOffer& offer, QAction* separator, const std::array<QAction*, 5>& items,
                     const StyleTable& styles, const OptTable& fileOpts);
// Shows the map of offered item n in the media window; signal sound 1 when its
// file is gone or of no known kind.
void ShowFontMap(const FontMapOffer& offer, int16_t n);

// The inner rectangle of the media window for a keyboard-map picture: the picture
// at its own size inside the window's margin, made smaller (keeping its
// proportions) only as far as the screen's room less the window frame needs;
// centred on a point and kept inside the screen's room.
QRect FontMapWindowRect(QSize picture, QRect screen, QPoint centre, int margin, QSize frame);
