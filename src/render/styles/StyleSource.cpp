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
const OptTable* StyleTableSource::FileOptions() const { return fileOpts_; }
bool StyleTableSource::Has(int32_t style) const {
    return style >= 1 && style <= table_.Count && style < int32_t(table_.Styles.size());
}

namespace {

// The open file's options; a plain pointer, set before or after the program's
// source below is built.
const OptTable* gOpenFileOpts = nullptr;

// The program's style table with the open file's options: what the entry model
// reads unless a caller installs another source.
class ProgramStyleSource final : public StyleSource {
public:
    int32_t StyleCount() const override { return table_.StyleCount(); }
    QString Shortcut(int32_t style) const override { return table_.Shortcut(style); }
    QString FontName(int32_t style) const override { return table_.FontName(style); }
    bool Hidden(int32_t style) const override { return table_.Hidden(style); }
    bool Backwards(int32_t style) const override { return table_.Backwards(style); }
    int32_t FindByShortcut(const QString& param) const override { return table_.FindByShortcut(param); }
    const OptTable* FileOptions() const override { return gOpenFileOpts; }

private:
    const StyleTableSource table_{ProgramStyles()};
};

const ProgramStyleSource kStyleTable;
const StyleSource* gSource = nullptr;

}  // namespace

void SetStyleSource(const StyleSource* source) { gSource = source; }

const StyleSource& CurrentStyles() { return gSource ? *gSource : kStyleTable; }

void SetOpenFileOptions(const OptTable* fileOpts) { gOpenFileOpts = fileOpts; }
