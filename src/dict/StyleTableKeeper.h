#pragma once
// Keeps the program's style table while the styles of another vocabulary file are
// loaded (for its keys or its display) and puts it back when it goes out of scope.
#include "render/styles/Styles.h"

// The program's style table as it stands: taken with Current, put back with Install.
struct StyleTableState {
    std::vector<StyleRec> Styles;
    int32_t Count = 0;
    int16_t Add1 = 0;
    QString Name, Shortcuts;
    std::array<float, kParaFactCount + 1> ParaFact{};
    bool Back = false;

    static StyleTableState Current() {
        return {gStyles, gStyleCount, gStyAdd1, gStyleSetName, gStyShortcuts, gParaFact, gHasBackStyles};
    }
    void Install() const {
        gStyles = Styles;
        gStyleCount = Count;
        gStyAdd1 = Add1;
        gStyleSetName = Name;
        gStyShortcuts = Shortcuts;
        gParaFact = ParaFact;
        gHasBackStyles = Back;
    }
};

class StyleTableKeeper {
public:
    StyleTableKeeper() : saved_(StyleTableState::Current()) {}
    ~StyleTableKeeper() { saved_.Install(); }
    StyleTableKeeper(const StyleTableKeeper&) = delete;
    StyleTableKeeper& operator=(const StyleTableKeeper&) = delete;

private:
    StyleTableState saved_;
};
