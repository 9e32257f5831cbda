#pragma once
// One half of a version-1 entry turned into the entry markup of a vocabulary file.
// Version 1 marked its text with code triples (code character, letter, code
// character) for gaps, media, extra information, learning aids and styles, and kept
// the media names in a separate list. The text before the first learning aid becomes
// the word section, split into keyword lines at the separators the user chose; each
// learning aid becomes an example sentence or a part of the extra information.
#include "render/styles/Styles.h"

#include <QChar>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// What the user chose in the import window.
struct V1TextOptions {
    std::array<bool, 3> SepAt{true, true, true};  // comma, semicolon, line break
    bool NoSepInBrack = true;
    int LearnHelp = 2;  // 0 example sentences, 1 extra information, 2 by the line break after the mark
};

class V1EntryText {
public:
    V1TextOptions Options;

    // The code character and sort marker of the file being converted.
    void SetFile(QChar codeChar, const QString& sortMarker);
    // The styles of the file being converted (element 0 unused, 1 the base style):
    // in a style with a glyph font, ", " and "; " are marks and part no keywords.
    void SetStyles(const std::vector<StyleRec>& styles);
    // The stored form of the half: key text followed by the markup. side is 1 or 2;
    // keyCharset is the character set the key text is folded with (column 0's).
    QString ConvertEntryText(const QString& text, const QString& mediaList, int16_t charset, int side,
                             int16_t keyCharset);

private:
    void BuildGroups(const QString& mediaList);
    QString NextGroup(const QString& none);
    void ConvertTextPart(QString part, const QString& group);
    void SplitKeywords(QString& q, const QString& group) const;

    QChar e_ = QChar(0x81);
    QString sortMarker_ = QStringLiteral("°");
    StyleTable styles_;
    std::vector<bool> glyph_;  // by style of styles_: its font is a glyph font
    std::vector<QString> groups_;
    size_t nextGroup_ = 0;
    // Work record of the half.
    int16_t charset_ = 0;
    QString style_, suffix_, converted_;
    bool inSentences_ = false, wordOpen_ = false, phraseOpen_ = false;
};
