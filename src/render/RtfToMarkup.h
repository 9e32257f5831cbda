#pragma once
// From the styled-character buffer (what a rich-text box holds, read by ReadRTF)
// back to entry markup: style tags where style or character set change, gap tags
// from the gap brackets, "<srt>" and "</med>" from the sort and media marks, and
// the text with "<" and ">" escaped. Gap marks are cleaned first: marks on ordinary
// characters are dropped, unpaired brackets completed and gap numbers already used
// elsewhere in the entry replaced by fresh ones.
#include <QString>
#include <cstdint>

struct ParsedEntry;
struct RtfBuf;
struct StyleTable;

// What RtfBufToVocText did to the gap marks of the buffer.
struct GapRepairs {
    bool completed = false;  // a bracket was inserted or dropped to complete a gap
    int16_t renumbered = 0;  // how many gaps got a new number
};

// The markup of buf with gap tags, keeping the gap tables of the parsed entry
// (its parts 1 and 2; the buffer holds line editLine of part editPart) in step with
// new gap numbers. dropLoneBlank turns a box holding one blank into "". Leaves the
// buffer cleaned and in the box's order; repairs, when given, gets what was mended.
// The buffer's styles are those of the table.
QString RtfBufToVocText(RtfBuf& buf, const StyleTable& styles, ParsedEntry& parsed, int16_t editPart, int16_t editLine,
                        bool dropLoneBlank, GapRepairs* repairs = nullptr);
// The same without gaps: their brackets vanish.
QString RtfBufToVocText(RtfBuf& buf, const StyleTable& styles, bool dropLoneBlank);
