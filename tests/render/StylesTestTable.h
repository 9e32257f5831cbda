#pragma once
// Small style tables for the style tests: every test starts from a known table.
#include "render/styles/Styles.h"

#include <QString>
#include <gtest/gtest.h>

namespace styletest {

// A style with the given name, shortcut, font and size; all else empty.
inline StyleRec Style(const QString& name, const QString& shortcut, const QString& font = "Arial", float size = 0) {
    StyleRec s;
    s.StyleName = name;
    s.Shortcut = shortcut;
    s.FontName = font;
    s.Size = size;
    return s;
}

// Empties the program's table (capacity 1, as at start).
inline void ResetStyles() { ProgramStyles() = StyleTable{}; }

// A table of userCount user styles (the base style "0" of 12 points, then
// shortcuts "a", "b", ...) followed by kindCount text-kind styles ("A", "B", ...).
inline StyleTable NewStyles(int userCount, int kindCount) {
    StyleTable t;
    const int n = userCount + kindCount;
    t.Grow(n);
    t.Styles[1] = Style("Standard", "0", "Arial", 12);
    for (int i = 2; i <= userCount; ++i)
        t.Styles[size_t(i)] = Style("User " + QString::number(i), QString(QChar('a' + i - 2)));
    for (int k = 0; k < kindCount; ++k)
        t.Styles[size_t(userCount + 1 + k)] = Style("* Kind " + QString::number(k), QString(QChar('A' + k)));
    t.Count = n;
    t.Add1 = int16_t(userCount + 1);
    for (int i = 1; i <= n; ++i) t.Shortcuts += t.Styles[size_t(i)].Shortcut;
    for (int i = 1; i <= kParaFactCount; ++i) t.ParaFact[size_t(i)] = 1;
    return t;
}

// Makes the program's table such a table, for code that reads the program's table.
inline void MakeStyles(int userCount, int kindCount) { ProgramStyles() = NewStyles(userCount, kindCount); }

// Every field of two styles.
inline void ExpectSameStyle(const StyleRec& a, const StyleRec& b, int i) {
    EXPECT_EQ(a.StyleName, b.StyleName) << i;
    EXPECT_EQ(a.Shortcut, b.Shortcut) << i;
    EXPECT_EQ(a.FontName, b.FontName) << i;
    EXPECT_EQ(a.Size, b.Size) << i;
    EXPECT_EQ(a.Color, b.Color) << i;
    EXPECT_EQ(a.Bold, b.Bold) << i;
    EXPECT_EQ(a.Italic, b.Italic) << i;
    EXPECT_EQ(a.Underline, b.Underline) << i;
    EXPECT_EQ(a.StrikeThrough, b.StrikeThrough) << i;
    EXPECT_EQ(a.SuperScript, b.SuperScript) << i;
    EXPECT_EQ(a.SubScript, b.SubScript) << i;
    EXPECT_EQ(a.Hidden, b.Hidden) << i;
    EXPECT_EQ(a.Backwards, b.Backwards) << i;
    EXPECT_EQ(a.FixStyle, b.FixStyle) << i;
}

}  // namespace styletest
