#pragma once
// A small style table for the entry-model tests, installed while it lives, and a
// fixture that starts the option store and the entry model afresh.
#include "core/settings/OptStore.h"
#include "render/styles/StyleSource.h"
#include "support/ProgramOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Texts in failure messages as readable UTF-8.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

struct TestStyle {
    QString Shortcut;
    QString FontName;
    bool Hidden = false;
    bool Backwards = false;
};

class TestStyleTable final : public StyleSource {
public:
    // rows[0] is style 1; user styles are 1 to firstTextKind - 1 (all when 0).
    explicit TestStyleTable(std::vector<TestStyle> rows, int32_t firstTextKind = 0)
        : rows_(std::move(rows)), firstTextKind_(firstTextKind > 0 ? firstTextKind : int32_t(rows_.size()) + 1) {
        SetStyleSource(this);
    }
    ~TestStyleTable() override { SetStyleSource(nullptr); }

    int32_t StyleCount() const override { return int32_t(rows_.size()); }
    QString Shortcut(int32_t s) const override { return row(s).Shortcut; }
    QString FontName(int32_t s) const override { return row(s).FontName; }
    bool Hidden(int32_t s) const override { return row(s).Hidden; }
    bool Backwards(int32_t s) const override { return row(s).Backwards; }
    int32_t FindByShortcut(const QString& param) const override {
        const QString shortcut = param.section(QLatin1Char('-'), 0, 0);
        for (int32_t s = 1; s < firstTextKind_ && s <= StyleCount(); ++s)
            if (row(s).Shortcut == shortcut) return s;
        return 1;
    }
    // They are the open file's styles, read with its options.
    const OptTable* FileOptions() const override { return &CurrentVocFile().Opts(); }

private:
    const TestStyle& row(int32_t s) const {
        static const TestStyle none;
        return s >= 1 && s <= StyleCount() ? rows_[size_t(s) - 1] : none;
    }
    std::vector<TestStyle> rows_;
    int32_t firstTextKind_;
};

class EntryModelTest : public testing::Test {
protected:
    void SetUp() override { ClearProgramOptions(); }
    ParsedEntry parsed;  // the entry the test parses
};
