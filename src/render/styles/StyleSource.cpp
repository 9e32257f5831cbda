#include "render/styles/StyleSource.h"

#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

namespace {

// The program's style table (gStyles): what the entry model reads unless a
// caller installs another source.
class StyleTable final : public StyleSource {
public:
    int32_t StyleCount() const override { return gStyleCount; }
    QString Shortcut(int32_t style) const override { return Has(style) ? gStyles[style].Shortcut : QString(); }
    QString FontName(int32_t style) const override { return Has(style) ? gStyles[style].FontName : QString(); }
    bool Hidden(int32_t style) const override { return Has(style) && gStyles[style].Hidden; }
    bool Backwards(int32_t style) const override { return Has(style) && gStyles[style].Backwards; }
    int32_t FindByShortcut(const QString& param) const override { return FindStyleByShortcut(param); }

private:
    static bool Has(int32_t style) {
        return style >= 1 && style <= gStyleCount && style < int32_t(gStyles.size());
    }
};

const StyleTable kStyleTable;
const StyleSource* gSource = nullptr;

}  // namespace

void SetStyleSource(const StyleSource* source) { gSource = source; }

const StyleSource& CurrentStyles() { return gSource ? *gSource : kStyleTable; }
