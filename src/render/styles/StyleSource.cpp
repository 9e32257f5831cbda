#include "render/styles/StyleSource.h"

#include "render/styles/StyleFonts.h"
#include "render/styles/Styles.h"

int32_t StyleTableSource::StyleCount() const { return table_.Count; }
QString StyleTableSource::Shortcut(int32_t style) const {
    return Has(style) ? table_.Styles[size_t(style)].Shortcut : QString();
}
QString StyleTableSource::FontName(int32_t style) const {
    return Has(style) ? table_.Styles[size_t(style)].FontName : QString();
}
bool StyleTableSource::Hidden(int32_t style) const { return Has(style) && table_.Styles[size_t(style)].Hidden; }
bool StyleTableSource::Backwards(int32_t style) const { return Has(style) && table_.Styles[size_t(style)].Backwards; }
int32_t StyleTableSource::FindByShortcut(const QString& param) const { return FindStyleByShortcut(table_, param); }
bool StyleTableSource::Has(int32_t style) const {
    return style >= 1 && style <= table_.Count && style < int32_t(table_.Styles.size());
}

namespace {

// The program's style table: what the entry model reads unless a
// caller installs another source.
const StyleTableSource kStyleTable(ProgramStyles());
const StyleSource* gSource = nullptr;

}  // namespace

void SetStyleSource(const StyleSource* source) { gSource = source; }

const StyleSource& CurrentStyles() { return gSource ? *gSource : kStyleTable; }
