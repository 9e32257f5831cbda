#include "core/hooks/CommandBar.h"

CommandBarHooks gCommandBarHooks;

void MainShowCmdGen(const QString& genVis) {
    if (gCommandBarHooks.showCmdGen) gCommandBarHooks.showCmdGen(genVis);
}

void MainGenKey(int& key, bool onlyEsc) {
    if (gCommandBarHooks.genKey) gCommandBarHooks.genKey(key, onlyEsc);
}

void ShowBookmark(int32_t vocNr) {
    if (gCommandBarHooks.showBookmark) gCommandBarHooks.showBookmark(vocNr);
}

void ShowCorrectButton(int32_t vocNr) {
    if (gCommandBarHooks.showCorrectButton) gCommandBarHooks.showCorrectButton(vocNr);
}
