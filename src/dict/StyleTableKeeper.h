#pragma once
// Keeps the program's style table while the styles of another vocabulary file are
// loaded (for its keys or its display) and puts it back when it goes out of scope.
#include "render/styles/Styles.h"

class StyleTableKeeper {
public:
    StyleTableKeeper()
        : styles_(gStyles), count_(gStyleCount), add1_(gStyAdd1), name_(gStyleSetName),
          shortcuts_(gStyShortcuts), paraFact_(gParaFact), back_(gHasBackStyles) {}
    ~StyleTableKeeper() {
        gStyles = styles_;
        gStyleCount = count_;
        gStyAdd1 = add1_;
        gStyleSetName = name_;
        gStyShortcuts = shortcuts_;
        gParaFact = paraFact_;
        gHasBackStyles = back_;
    }
    StyleTableKeeper(const StyleTableKeeper&) = delete;
    StyleTableKeeper& operator=(const StyleTableKeeper&) = delete;

private:
    std::vector<StyleRec> styles_;
    int32_t count_;
    int16_t add1_;
    QString name_, shortcuts_;
    std::array<float, kParaFactCount + 1> paraFact_;
    bool back_;
};
