#pragma once
// The program's style table as a test found it, put back when the test ends: a
// test that opens a file or sets styles of its own would otherwise leave them to
// the tests after it. As a fixture's member it keeps the table from before SetUp
// to after TearDown.
#include "render/styles/Styles.h"

class KeptStyleTable {
public:
    KeptStyleTable() : kept_(ProgramStyles()) {}
    ~KeptStyleTable() { ProgramStyles() = kept_; }
    KeptStyleTable(const KeptStyleTable&) = delete;
    KeptStyleTable& operator=(const KeptStyleTable&) = delete;

private:
    StyleTable kept_;
};
