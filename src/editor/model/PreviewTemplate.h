#pragma once
// The layout template of the editor's entry preview: all word lines, then all
// phrase lines, three information sections (right and wrong alternatives, further
// information and puzzle texts, by the settings) and the media symbols.
#include <QString>

struct PreviewChoice {
    bool RigWro = false;  // right alternatives after "= ", wrong ones after "nicht: "
    bool Inf = false;
    bool Puz = false;
    bool Med = false;
};

// notText is the localised "nicht:".
QString PreviewTemplate(const PreviewChoice& c, const QString& notText);
