#pragma once
// What the entry model reads of the style table: the shortcut, font and the
// Hidden and Backwards attributes of a style, the number of styles and the look-up
// of a style tag's parameter. By default it reads the program's style table
// (ProgramStyles); tests may install a table of their own.
#include <QString>
#include <cstdint>

struct OptTable;

class StyleSource {
public:
    virtual ~StyleSource() = default;
    // The number of styles (styles 1 to the count).
    virtual int32_t StyleCount() const = 0;
    virtual QString Shortcut(int32_t style) const = 0;
    virtual QString FontName(int32_t style) const = 0;
    virtual bool Hidden(int32_t style) const = 0;
    virtual bool Backwards(int32_t style) const = 0;
    // The style of a style tag's parameter (a shortcut, optionally "-" and a
    // character-set number): the first user style with that shortcut, else 1.
    virtual int32_t FindByShortcut(const QString& param) const = 0;
    // The options of the file whose styles these are (its columns' main styles and
    // character sets, its language names), or nullptr for styles without a file.
    virtual const OptTable* FileOptions() const { return nullptr; }
};

struct StyleTable;

// The entry model's view of a style table (the program's, or that of another
// file read as a dictionary), with the options of the file it belongs to.
class StyleTableSource final : public StyleSource {
public:
    explicit StyleTableSource(const StyleTable& table, const OptTable* fileOpts = nullptr)
        : table_(table), fileOpts_(fileOpts) {}
    int32_t StyleCount() const override;
    QString Shortcut(int32_t style) const override;
    QString FontName(int32_t style) const override;
    bool Hidden(int32_t style) const override;
    bool Backwards(int32_t style) const override;
    int32_t FindByShortcut(const QString& param) const override;
    const OptTable* FileOptions() const override;

private:
    bool Has(int32_t style) const;
    const StyleTable& table_;
    const OptTable* fileOpts_;
};

// Installs the style table the entry model reads (nullptr: none). The source must
// outlive its installation.
void SetStyleSource(const StyleSource* source);
// The installed style table, or the program's style table with the open file's
// options.
const StyleSource& CurrentStyles();
// Names the open file's options, which the program's style table is read with
// (set once by the open file's owner).
void SetOpenFileOptions(const OptTable* fileOpts);
