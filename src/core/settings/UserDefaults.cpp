// The record of a newly created user and the options it starts with.
#include "core/settings/SettingsFileLoaders.h"

#include "core/settings/UserRec.h"
#include "core/text/NumberRules.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The main window's default size in twips.
constexpr int32_t kMdiDefaultWidth = 12120;
constexpr int32_t kMdiDefaultHeight = 9120;

}  // namespace

void ResetUserDefaults(UserRec& user, int32_t& sessionStartCount, OptTable& opts, SysChangeFactors& change) {
    user = gUserTemplate;
    // A new user starts from the program's default options, not from the
    // personal copies of whoever was signed in before.
    LoadOptTrain(opts, change, false);
    LoadOptWin(opts, false);

    user.DayIndex = 1;
    user.CreatedAt = NowDayNumber();
    user.LoginAt = 0;
    user.FailedLoginAt = 0;
    user.LastUseAt = 0;
    user.Sessions = 0;
    sessionStartCount = 0;

    int32_t screenWidth = kMdiDefaultWidth;
    int32_t screenHeight = kMdiDefaultHeight;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        screenWidth = screen->geometry().width() * kTwipsPerPixel;
        screenHeight = screen->geometry().height() * kTwipsPerPixel;
    }
    // Centred on the screen; a screen smaller than the window keeps its title
    // bar on the screen.
    user.MainWinPlacement = {0, std::max(0, (screenWidth - kMdiDefaultWidth) / 2),
                             std::max(0, (screenHeight - kMdiDefaultHeight) / 2), kMdiDefaultWidth, kMdiDefaultHeight};
    user.HiddenTemplates.clear();
    user.Reserved.fill(0);
}
