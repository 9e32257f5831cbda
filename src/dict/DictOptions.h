#pragma once
// The dictionary window's stored settings (window options, group 8) and the texts
// kept per language folder: the order and selection of the dictionary list
// (85008, 85009) and the search font (85058).
#include "core/settings/OptKeys.h"

#include <QString>
#include <QStringList>
#include <cstdint>

constexpr int32_t Opt_DictAbbrev = 81091;
constexpr int32_t Opt_DictCapitals = 81092;
constexpr int32_t Opt_DictShowEnterToVoc = 81093;
constexpr int32_t Opt_DictTextSource = 81108;
// The take-over settings; those ending in 0 are kept for keywords (+ 0) and for
// phrases (+ 1): suggested at once, from the first group or from every group
// (0, 1), the most per group (0 all), the most together. Then: each phrase as an
// entry of its own, no entry written twice, media files copied.
constexpr int32_t Opt_DictMeanSent0 = 81094;
constexpr int32_t Opt_DictPhraseSingle = 81096;
constexpr int32_t Opt_DictNoTwins = 81097;
constexpr int32_t Opt_DictEnterMedFileKey = 81105;
constexpr int32_t Opt_DictGroup0 = 82040;
constexpr int32_t Opt_DictMax0 = 82042;
constexpr int32_t Opt_DictTotal0 = 82044;
constexpr int32_t Opt_DictRtfFontSize = 82046;
constexpr int32_t Opt_DictOrder = 85008;
constexpr int32_t Opt_DictSelection = 85009;
constexpr int32_t Opt_DictFolderFonts = 85058;

// A per-folder text of 85008/85009: records of Chr(1), the folder in upper case,
// Chr(0), then every item followed by Chr(0); the text ends with Chr(1).
// The items of the folder's record; empty when there is none.
QStringList ReadFolderRecord(const QString& text, const QString& folder);
// The text with the folder's record replaced by one holding items (the old record
// goes, so saving again never lengthens the text).
QString SaveFolderRecord(const QString& text, const QString& folder, const QStringList& items);

// The search-font list (85058): "/" then per folder "folder:font:charset:flag/".
struct FolderFont {
    QString Font;
    int16_t CharSet = 0;
    bool RtfSearch = false;
};
// The folder's entry (case-sensitive folder name); false when there is none.
bool ReadFolderFont(const QString& text, const QString& folder, FolderFont& font);
// The list with the folder's old entry removed and its new entry at the end.
QString FolderFontGet(QString text, const QString& folder, const FolderFont& font);
// The font a folder gets without a stored entry: the Hebrew or Greek glyph font for
// those languages, else Arial with the language's character set.
FolderFont DefaultFolderFont(const QString& folder, int16_t langCharSet);

// Orders the entries of the dictionary list: first the saved order (items still
// present), then the rest by the German collation without regard to case.
QStringList OrderDictList(QStringList present, const QStringList& savedOrder);

// The base names of the vocabulary files shipped as dictionaries (made by
// tools/make_dicts under the same names), selected in their
// language folder while it has no saved selection; "" for other folders.
QString ShippedDictVoc(const QString& folder);
