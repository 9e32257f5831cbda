#pragma once
// The lines of one language text of an entry as the lesson list needs them: the
// learnable lines (<lin> word lines, <lin.f> form lines) of its words part (from
// its first <ent> to the first <phr> after it) and of its sentence part (from
// there on), each with whether a gap stands in it, and the content flags of the
// text. Comment lines (<lin.c> and other <lin...> tags) end the line before them
// and are not kept. Read from the text as UTF-16 or from its stored UTF-8 bytes:
// the tags are ASCII, so both give the same lines.
#include "lesson/UnitForm.h"

#include <QStringView>
#include <cstdint>
#include <string_view>
#include <vector>

struct TextLine {
    bool form = false;  // a <lin.f> line, else a <lin> line
    bool gap = false;   // a whole <gap> tag starts between its tag and the next line tag
};

struct TextLines {
    bool hasEntry = false;  // the text has an <ent>
    std::vector<TextLine> voc, sent;
};

// The lines of the text into lines (cleared first); adds the text's kinds of
// lines and gaps to flags (a gap counts in its part wherever it stands there).
void ReadTextLines(QStringView text, TextLines& lines, ContentFlags& flags);
void ReadTextLines(std::string_view utf8, TextLines& lines, ContentFlags& flags);
