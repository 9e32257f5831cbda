// FontInst.dat: the fonts that come with the program. The installation brings
// the metric twins of the Windows fonts the styles name (Liberation for Arial,
// Times New Roman and Courier New; DejaVu Sans for MS Sans Serif), the Biblical
// Hebrew and polytonic Greek fonts, and the font module provides the legacy
// Greek and Hebrew special fonts by their own names.
#include "CfgData.h"

namespace {

const char* const kFonts[] = {
    // Windows names served by their metric twins, and the twins themselves.
    "Arial",
    "Times New Roman",
    "Courier New",
    "MS Sans Serif",
    "Liberation Sans",
    "Liberation Serif",
    "Liberation Mono",
    "DejaVu Sans",
    "DejaVu Serif",
    "DejaVu Sans Mono",
    // Unicode fonts for the subject languages.
    "Ezra SIL",
    "Galatia SIL",
    // Legacy Greek fonts.
    "bwgrkl",
    "SGreek",
    "Greek",
    "SGFixed",
    // Legacy Hebrew fonts.
    "bwhebb",
    "SHebrew",
    "Shalom Old Style",
    "DavidD__",
    "DavidY",
    "ElronM",
    "ElronP",
    "Globs3",
    "GlobsB3",
    "GlobsI3",
    "GlobsBI3",
    "NTextMon",
    "NTxtPro",
    "WeHad",
    "WeHM",
};

}  // namespace

void WriteFontInstDat(const QString& path) {
    QStringList enclosed;
    for (const char* f : kFonts) enclosed << "###" + QString::fromLatin1(f) + "###";
    SeqWriter out;
    out.Open(path);
    out.Header();
    PutText(out, enclosed.join(", "));
    out.EndRecord();
    out.Close();
}
