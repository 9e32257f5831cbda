#include "mainwin/TutBlink.h"

#include "core/hooks/MainGlobals.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptStore.h"
#include "mainwin/FileList.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocBrowser.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutRecord.h"

#include <QLabel>
#include <QTimer>

namespace {

int gPhase = 0;
QTimer* gTimer = nullptr;

void SetBlinkTimer(bool on) {
    if (!gTimer) {
        if (!on) return;
        gTimer = new QTimer();
        gTimer->setInterval(250);
        QObject::connect(gTimer, &QTimer::timeout, [] { tmrBlink_Timer(); });
    }
    if (on && !gTimer->isActive()) gTimer->start();
    else if (!on) gTimer->stop();
}

void SetUnderline(QLabel* label, bool on) {
    QFont f = label->font();
    if (f.underline() == on) return;
    f.setUnderline(on);
    label->setFont(f);
}

}  // namespace

bool TutBlinkOn(int16_t status, int phase, int16_t step) {
    if (step == 3) return false;
    switch (status) {
        case 1: return phase == 0;
        case 2: return phase == 0 || phase == 2;
        case 3: return true;
        default: return false;
    }
}

void InstallTutBlink() { gTutBlinkHook = &SetBlinkTimer; }

int TutBlinkPhase() { return gPhase; }
bool TutBlinkRunning() { return gTimer && gTimer->isActive(); }

void tmrBlink_Timer() {
    const TutStatusTable& statuses = CurrentTutorium().Statuses;
    if (statuses.Count == 0 || gFileListCount == 0 ||
        (CurrentMainState().MenuStep != 2 && CurrentMainState().MenuStep != 3))
        return;
    gPhase = (gPhase + 1) % 4;
    if (!BrowserAttached()) return;
    const BrowserControls& ctl = Browser();
    const bool blink = GetOptBool(Opt_TutBlink);
    const int offset = VFileOffset();
    for (int32_t t = 1; t <= statuses.Count; ++t) {
        const TutStatusEntry& entry = statuses.Rows[size_t(t)];
        if (entry.LangFolder != CurrentMainState().CurLangRec) continue;
        const bool on = TutBlinkOn(entry.Status, gPhase, CurrentMainState().MenuStep);
        for (int i = 0; i < gBrowserState.VFileRows && i < int(ctl.lblVFile->size()); ++i) {
            const int32_t p = offset + i + 1;
            if (p > gFileListCount) break;
            QLabel* row = (*ctl.lblVFile)[size_t(i)];
            if (!blink) {
                SetUnderline(row, false);
                continue;
            }
            const FileListEntry& e = gFileList[size_t(gFileSortIdx[size_t(p)])];
            if (e.Path.isEmpty() || e.Name.compare(entry.FileName, Qt::CaseInsensitive) != 0) continue;
            SetUnderline(row, on ? !row->font().underline() : true);
        }
    }
}
