#include "mainwin/TutBlink.h"

#include "core/hooks/MainGlobals.h"
#include "core/hooks/StatusLine.h"
#include "core/settings/OptStore.h"
#include "mainwin/FileList.h"
#include "mainwin/VocBrowse.h"
#include "mainwin/VocBrowser.h"
#include "mainwin/mdiFrame.h"
#include "tutorium/TutCheck.h"
#include "tutorium/TutRecord.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr int kBlinkMs = 250;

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

void InstallTutBlink() {
    gTutBlinkHook = [](bool on) {
        if (mdiFrame::Exists()) mdiFrame::Default().Blink().Switch(on);
    };
}

TutBlink::TutBlink(VocBrowser& browser, const TutCourse& course, const MainState& state)
    : browser_(browser), course_(course), state_(state) {}

TutBlink::~TutBlink() = default;

bool TutBlink::Running() const { return timer_ && timer_->isActive(); }

void TutBlink::Switch(bool on) {
    if (!timer_) {
        if (!on) return;
        timer_ = std::make_unique<QTimer>();
        timer_->setInterval(kBlinkMs);
        QObject::connect(timer_.get(), &QTimer::timeout, [this] { Tick(); });
    }
    if (on && !timer_->isActive()) timer_->start();
    else if (!on) timer_->stop();
}

void TutBlink::Tick() {
    const TutStatusTable& statuses = course_.Statuses;
    const FileList& files = browser_.Lists.Files;
    if (statuses.Count == 0 || files.Count == 0 || (state_.MenuStep != 2 && state_.MenuStep != 3)) return;
    phase_ = (phase_ + 1) % 4;
    if (!browser_.Attached()) return;
    const BrowserControls& ctl = browser_.Controls();
    const bool blink = browser_.Sess.Opts.Bool(Opt_TutBlink);
    const int offset = VFileOffset(browser_);
    for (int32_t t = 1; t <= statuses.Count; ++t) {
        const TutStatusEntry& entry = statuses.Rows[size_t(t)];
        if (entry.LangFolder != state_.CurLangRec) continue;
        const bool on = TutBlinkOn(entry.Status, phase_, state_.MenuStep);
        for (int i = 0; i < browser_.State.VFileRows && i < int(ctl.lblVFile->size()); ++i) {
            const int32_t p = offset + i + 1;
            if (p > files.Count) break;
            QLabel* row = (*ctl.lblVFile)[size_t(i)];
            if (!blink) {
                SetUnderline(row, false);
                continue;
            }
            const FileListEntry& e = files.Entries[size_t(files.SortIdx[size_t(p)])];
            if (e.Path.isEmpty() || e.Name.compare(entry.FileName, Qt::CaseInsensitive) != 0) continue;
            SetUnderline(row, on ? !row->font().underline() : true);
        }
    }
}
