#pragma once
// What the entry model reads of the style table: the shortcut, font and the
// Hidden and Backwards attributes of a style, the number of styles and the look-up
// of a style tag's parameter. By default it reads the program's style table
// (gStyles); tests may install a table of their own.
#include <QString>
#include <cstdint>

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
};

// Installs the style table the entry model reads (nullptr: none). The source must
// outlive its installation.
void SetStyleSource(const StyleSource* source);
// The installed style table, or the program's style table.
const StyleSource& CurrentStyles();
