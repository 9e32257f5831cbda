#pragma once
// The program's style table as a test found it, put back when the test ends: a
// test that opens a file or sets styles of its own would otherwise leave them to
// the tests after it. As a fixture's member it keeps the table from before SetUp
// to after TearDown.
#include "render/styles/Styles.h"

#include <initializer_list>
#include <utility>

class KeptStyleTable {
public:
    KeptStyleTable() : kept_(ProgramStyles()) {}
    ~KeptStyleTable() { ProgramStyles() = kept_; }
    KeptStyleTable(const KeptStyleTable&) = delete;
    KeptStyleTable& operator=(const KeptStyleTable&) = delete;

    // Style st of the program's table, for a test that changes one of its
    // attributes; the change goes when the table is put back.
    StyleRec& operator[](size_t st) const { return ProgramStyles().Styles[st]; }
    // The program's table itself, for a test that sets up its count, its first
    // text-kind style or its other members for code that reads the program's table.
    StyleTable& operator*() const { return ProgramStyles(); }
    StyleTable* operator->() const { return &ProgramStyles(); }

private:
    StyleTable kept_;
};

// Makes the program's style table hold just the given styles, numbered from 1 as
// (shortcut, font name) pairs, with the slot for a style added by the editor
// after them; the styles a test needs beyond that it sets itself.
inline void UseStyles(std::initializer_list<std::pair<const char*, const char*>> styles) {
    StyleTable& table = ProgramStyles();
    table.Styles.assign(styles.size() + 2, StyleRec{});
    size_t st = 1;
    for (const auto& [shortcut, font] : styles) {
        table.Styles[st].Shortcut = QString::fromLatin1(shortcut);
        table.Styles[st].FontName = QString::fromLatin1(font);
        ++st;
    }
    table.Count = int(styles.size());
    table.Add1 = int16_t(styles.size() + 1);
}
