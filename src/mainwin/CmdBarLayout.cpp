#include "mainwin/CmdBarLayout.h"

#include <algorithm>
#include <cmath>

const std::array<QString, 11> kCmdWords = {"",      "Next",  "OK",    "Stat",  "Tipp", "Tipps",
                                           "Print", "Solve", "Input", "Pause", "Back"};
const std::array<QChar, 11> kCmdLetters = {' ', 'N', 'O', 'S', 'T', 'W', 'P', 'V', 'I', 'Z', 'B'};
const std::array<QString, 11> kCmdTooltips = {"",
                                              QStringLiteral("Weiter§xm5301§"),
                                              QStringLiteral("OK§xm5302§"),
                                              QStringLiteral("Statistik§xm5303§"),
                                              QStringLiteral("Tipp§xm5304§"),
                                              QStringLiteral("Wort vorsagen§xm5305§"),
                                              QStringLiteral("Drucken§xm5306§"),
                                              QStringLiteral("Auflösung§xm5307§"),
                                              QStringLiteral("Tastatureingabe§xm5308§"),
                                              QStringLiteral("Pause§xm5309§"),
                                              QStringLiteral("Zurück / Abbrechen§xm5310§")};

bool CodeShowsImage(const QString& code, int k) {
    return k >= 1 && k <= 10 && code.contains(kCmdLetters[k], Qt::CaseInsensitive);
}

int32_t CmdBarSpan(const QString& code, int32_t w, int32_t gap) {
    int32_t count = 0;
    for (QChar ch : code)
        if (ch != ' ' && ch != '1' && ch != '2' && ch != '3' && ch != 'M') ++count;
    return count == 0 ? 0 : count * (w + gap) - gap;
}

CmdBarLayout ComputeCmdBar(const CmdBarInput& in) {
    CmdBarLayout out;
    const int32_t px = in.pixel;
    out.infoLeft = 8 * px;
    out.dictLeft = out.infoLeft + in.infoWidth + px;
    int32_t x = 8 * px;
    if (in.dictVisible) x = std::max(x, out.dictLeft + in.dictWidth + px);
    if (in.infoVisible) x = std::max(x, out.infoLeft + in.infoWidth + px);
    // The editor image and the full-screen switch share this place.
    out.editLeft = x;
    out.fullScreenVisible = in.code.contains('M');
    out.fullScreenLeft = x;
    if (out.fullScreenVisible) x = std::max(x, out.fullScreenLeft + in.fullScreenWidth + px);
    out.bookLeft = x;
    x = out.bookLeft + in.bookWidth + px;
    out.correctLeft = x;

    const int32_t W = in.innerWidth;
    int32_t r = W;
    if (in.rightPanelVisible) r -= in.rightPanelRest;
    out.levelVisible = in.code.contains('3');
    if (out.levelVisible) {
        for (int i = 3; i >= 1; --i) {
            r -= in.levelWidth[i] + in.gap;
            out.levelLeft[i] = r;
        }
    }

    // Centred on the full inner width: the right edge of the rightmost image lies
    // half the span right of the middle. Next runs rightmost, Back leftmost.
    const int32_t span = CmdBarSpan(in.code, in.w, in.gap);
    x = int32_t(std::lround((span + W) / 2.0)) + in.gap;
    for (int k = 1; k <= 10; ++k) {
        out.genVisible[k] = CodeShowsImage(in.code, k);
        if (!out.genVisible[k]) continue;
        x -= in.w + in.gap;
        out.genLeft[k] = x;
    }
    return out;
}
