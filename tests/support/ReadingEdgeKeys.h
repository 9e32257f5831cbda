#pragma once
// Home and End as a learner uses them in a text box: a word typed by keys, then
// Home, End (with Shift or Ctrl) and one more letter. Where that letter lands in
// reading order tells where the keys put the caret: End goes after the last letter
// typed and Home before the first, in a right-to-left script as in a left-to-right
// one. The same table serves every window with such a box.
#include "support/UserInput.h"

#include <QString>

#include <utility>
#include <vector>

namespace reading_edge {

// A script of the boxes: its font, its direction, the keys of a word and of one
// letter more, and their codes in the font, in reading order.
struct Script {
    const char* name;
    const char* font;
    bool backwards;
    QString wordKeys, letterKey;
    QString wordCodes, letterCodes;
};

inline std::vector<Script> Scripts() {
    return {
        // bet yod tav, then he, on a Hebrew keyboard
        {"Hebrew", "Bwhebb", true, QStringLiteral(u"בית"), QStringLiteral(u"ה"), QStringLiteral("byt"),
         QStringLiteral("h")},
        {"Greek", "Bwgrkl", false, QStringLiteral(u"λογ"), QStringLiteral(u"ο"), QStringLiteral("log"),
         QStringLiteral("o")},
        {"Latin", "Arial", false, QStringLiteral("dom"), QStringLiteral("u"), QStringLiteral("dom"),
         QStringLiteral("u")},
    };
}

enum class Lands { AfterWord, BeforeWord, InPlaceOfWord };

// Keys pressed after the word, and where the next letter lands.
struct Keys {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    Lands lands;
};

inline std::vector<Keys> KeyCases() {
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    return {
        {"End", {{Qt::Key_End, none}}, Lands::AfterWord},
        {"Home", {{Qt::Key_Home, none}}, Lands::BeforeWord},
        {"Home then End", {{Qt::Key_Home, none}, {Qt::Key_End, none}}, Lands::AfterWord},
        {"Shift+Home", {{Qt::Key_Home, shift}}, Lands::InPlaceOfWord},
        {"Home then Shift+End", {{Qt::Key_Home, none}, {Qt::Key_End, shift}}, Lands::InPlaceOfWord},
        {"Ctrl+Home", {{Qt::Key_Home, ctrl}}, Lands::BeforeWord},
        {"Ctrl+Home then Ctrl+End", {{Qt::Key_Home, ctrl}, {Qt::Key_End, ctrl}}, Lands::AfterWord},
    };
}

// The codes the box holds in the end, in reading order.
inline QString Expected(const Script& s, Lands lands) {
    switch (lands) {
        case Lands::AfterWord: return s.wordCodes + s.letterCodes;
        case Lands::BeforeWord: return s.letterCodes + s.wordCodes;
        case Lands::InPlaceOfWord: return s.letterCodes;
    }
    return {};
}

// Types the word, presses the keys and types the letter, all into the focused widget.
inline void TypeAround(const Script& s, const Keys& k) {
    TypeKeys(s.wordKeys);
    for (const auto& [key, mods] : k.keys) PressKey(key, mods);
    TypeKeys(s.letterKey);
}

}  // namespace reading_edge
