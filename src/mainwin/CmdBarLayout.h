#pragma once
// The layout of the command bar in the main window's bottom panel, computed from
// the command code and the sizes of the images (all lengths in twips): the ten
// command images centred on the window's full inner width, the info, dictionary,
// editor, full-screen, bookmark and correction images at the left, the three
// program-level images at the right end of the browser's coloured area.
#include <QString>
#include <array>
#include <cstdint>

// Command words of the command images 1 to 10 (element 0 unused).
extern const std::array<QString, 11> kCmdWords;     // "Next", "OK", ... "Back"
extern const std::array<QChar, 11> kCmdLetters;     // 'N', 'O', ... 'B'
extern const std::array<QString, 11> kCmdTooltips;  // "Weiter", "OK", ...

struct CmdBarInput {
    QString code;        // the command code (never a special code)
    int32_t w = 0;       // width of a command image
    int32_t gap = 0;     // 2 pixels
    int32_t pixel = 15;  // one pixel
    int32_t infoWidth = 0, dictWidth = 0;
    bool infoVisible = true, dictVisible = true;
    int32_t fullScreenWidth = 0, bookWidth = 0;
    int32_t innerWidth = 0;  // W: the client width plus the visible side panels
    bool rightPanelVisible = false;
    int32_t rightPanelRest = 0;           // picRight width minus the right end of lblShpYellow
    std::array<int32_t, 4> levelWidth{};  // level images 1 to 3
};

struct CmdBarLayout {
    std::array<bool, 11> genVisible{};
    std::array<int32_t, 11> genLeft{};
    int32_t infoLeft = 0, dictLeft = 0, editLeft = 0, fullScreenLeft = 0, bookLeft = 0, correctLeft = 0;
    bool fullScreenVisible = false;
    bool levelVisible = false;
    std::array<int32_t, 4> levelLeft{};
};

// True when the code shows command image k (its letter in any case).
bool CodeShowsImage(const QString& code, int k);
// The width the command images take for the code: every character except blanks,
// "1", "2", "3" and "M" counts as one image (also "X", which shows nothing).
int32_t CmdBarSpan(const QString& code, int32_t w, int32_t gap);
CmdBarLayout ComputeCmdBar(const CmdBarInput& in);
