#include "core/hooks/CommandBar.h"

#include "core/hooks/Shell.h"

void MainShowCmdGen(const QString& genVis) {
    if (Shell* shell = InstalledShell()) shell->ShowCmdGen(genVis);
}

void MainGenKey(int& key, bool onlyEsc) {
    if (Shell* shell = InstalledShell()) shell->GenKey(key, onlyEsc);
}

void ShowBookmark(int32_t vocNr) {
    if (Shell* shell = InstalledShell()) shell->ShowBookmark(vocNr);
}

void ShowCorrectButton(int32_t vocNr) {
    if (Shell* shell = InstalledShell()) shell->ShowCorrectButton(vocNr);
}
