#include "selection/CountNow.h"

#include "selection/CritEval.h"
#include "selection/CritLanguage.h"

void CountNow(const StyleTable& styles, OpenVocFile& file, int16_t mode, CritState& crit, QString& lblSel) {
    const bool changed = FilterRead(crit);
    if (mode == 0) {
        lblSel.clear();
        return;
    }
    if (mode == 2 || (mode == 1 && changed))
        if (const std::optional<int32_t> n = CountCriteria(styles, file, crit)) lblSel = QString::number(*n);
}
