#pragma once
// The media slots of the input page as the edit model holds them: per language
// part the link the media panel shows (the MediaLinks of the part of the parsed
// entry, entry 0 the new link), the layers of that link with five file names each
// (media box `part` of the view's Boxes), and the way back into the owner's media
// text. The panels (EditMedia) show this state; everything here runs without a
// window.
#include "editor/MedSlotNames.h"
#include "vocdb/EntryParser.h"

#include <QString>
#include <array>
#include <cstdint>

class QLabel;
struct OptTable;
struct EditView;
struct PartBoxes;

// A link with no owner (kind -1).
MediaLink NoMedLink();
bool SameLinkFields(const MediaLink& a, const MediaLink& b);
// Link n (0 the new link) of the part; grows the table when needed.
MediaLink& MedLinkAt(ParsedEntry& parsed, int16_t part, int32_t n);
int16_t MedLinkCount(const ParsedEntry& parsed, int16_t part);
// The slot value of a layer (grows the layer table when needed) and the number of
// layers of the shown link.
QString& MedSlot(PartBoxes& boxes, int16_t part, int slot, int32_t layer);
int32_t MedLayerCount(const PartBoxes& boxes, int16_t part);
void SetMedLayerCount(PartBoxes& boxes, int16_t part, int32_t count);

// After an entry was loaded: link 0 of both parts has no owner and no link is
// shown.
void ResetMedLinks(EditView& view);

// The media text of the shown link's layers 1..count: "<med>", each non-empty slot
// in its tags, "</med>" per layer (an empty layer as "<med></med>").
QString BuildMedText(PartBoxes& boxes, int16_t part);
// Writes the layers of the shown link into its owner's media text (a line, a page
// of additional information, or a gap). Nothing when no link is shown; a link
// without owner keeps one empty layer.
void StoreMedRefs(EditView& view, int16_t part);
// Reads the layers of link n of the part into its slots in boxes (a page of
// additional information loads its block first, so a later store goes there); the caption
// label (may be null) names the owner and, in the file's options (fileOpts), its language.
void ReadMedLink(PartBoxes& boxes, ParsedEntry& parsed, int16_t part, int32_t n, bool inputMode, QLabel* caption,
                 const OptTable* fileOpts = nullptr);
// Rebuilds the part's link table and gives the first link equal to link 0, or 0.
int16_t FindNewMedLink(ParsedEntry& parsed, int16_t part);

// The owner of a link as the base-name letters count it; 0 for no owner.
MedOwner OwnerOfLink(const ParsedEntry& parsed, int16_t part, const MediaLink& link);
// The base name proposed for new files of the shown link of the part.
QString MedBaseNameOfLink(EditView& view, int16_t part, int32_t entryNr);

// The slot PlayMedSlot plays: with a media box focused (boxKind 3) that box's slot
// (-1 while a bar has the focus), otherwise the first filled slot of the current
// layer; -1 when there is none or no layer was shown.
int MedSlotToPlay(const EditView& view, int16_t part, int16_t boxKind, int focusedSlot);
