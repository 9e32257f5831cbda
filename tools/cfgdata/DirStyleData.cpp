// DirStyle.dat: display styles of the chapter tree, levels 0 to 9.
// Top chapters stand out in bold; sub-chapters get smaller; every level is
// indented 16 pixels more than the one above, so that deep trees stay readable.
#include "CfgData.h"

namespace {

struct Level {
    const char* font;
    float size;  // points
    bool bold, italic, underline;
    int above, below;  // pixels
    int rowHeight;     // "M" at 96 dpi plus the spaces; the tree measures it again
    int indent;        // pixels
};

const Level kLevels[] = {
    {"Arial", 10, true, false, false, 4, 2, 22, 0},   {"Arial", 9, false, false, false, 3, 1, 19, 16},
    {"Arial", 8, false, false, false, 2, 1, 17, 32},  {"Arial", 8, false, false, false, 1, 1, 16, 48},
    {"Arial", 8, false, false, false, 1, 1, 16, 64},  {"Arial", 8, false, false, false, 1, 1, 16, 80},
    {"Arial", 8, false, false, false, 1, 1, 16, 96},  {"Arial", 8, false, false, false, 1, 1, 16, 112},
    {"Arial", 8, false, false, false, 1, 1, 16, 128}, {"Arial", 8, false, false, false, 1, 1, 16, 144},
};

}  // namespace

void WriteDirStyleDat(const QString& path) {
    SeqWriter out;
    out.Open(path);
    out.Header();
    out.Int(int(std::size(kLevels)) - 1);
    out.EndRecord();
    for (const Level& l : kLevels) {
        PutText(out, l.font);
        out.Sng(l.size);
        out.BoolOne(l.bold);
        out.BoolOne(l.italic);
        out.BoolOne(l.underline);
        out.Int(0);  // the two values no consumer reads
        out.Int(0);
        out.Int(l.above);
        out.Int(l.below);
        out.Int(l.rowHeight);
        out.Int(l.indent);
        out.EndRecord();
    }
    out.Close();
}
