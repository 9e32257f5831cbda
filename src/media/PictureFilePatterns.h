#pragma once
// The file-dialog filter of picture files ("*.bmp;*.jpg;...").
#include <QString>

// The patterns of the picture media kind that a picture reader here takes, and
// "*.png", the format of the picture library: the Windows metafile patterns
// "*.wmf" and "*.emf" are left out, since no reader on this platform opens them.
QString PictureFilePatterns();
