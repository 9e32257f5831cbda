#pragma once
// The printer settings: the unprintable margins of the paper and whether
// vocabulary is printed in colour; the range of the margins, and the one check
// that keeps a margin read from a file in it (the printing lays every page out
// from these margins: a value outside would shift or cut whole pages).

// The unprintable margins of the paper in centimetres (0 when not measured), as
// for portrait paper.
struct PrinterMargins {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

// What "Printer.dat" holds: the margins and whether vocabulary is printed in the
// style colours (else in black).
struct PrinterSettings {
    PrinterMargins Margins;
    bool InColor = false;
};

// The range of an unprintable margin in cm, as the printer settings window allows.
inline constexpr float kPrnMarginMin = 0;
inline constexpr float kPrnMarginMax = 5;

// A value that is no number counts as 0, one outside the range is put at its
// nearer end. True when it changed the margin.
bool KeepPrnMarginInRange(float& margin);
// The check for all four margins; true when one changed.
bool KeepPrnMarginsInRange(PrinterMargins& margins);
