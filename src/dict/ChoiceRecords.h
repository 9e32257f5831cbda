#pragma once
// The take-over suggestions of the entry the dictionary window shows: the headword
// parts and the translations or phrases of an SGML or LFG entry, the lines of a
// vocabulary-file entry, and the part-of-speech labels of the senses. Every
// extraction fills one ChoiceSet; the list box and the take-over read it back.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One headword part.
struct ChoiceHeadRec {
    QString Text;    // with style codes
    QString Markup;  // right-answer and puzzle markup; may be empty
    QString Pos;     // part of speech; may be empty
};

// One translation or phrase suggestion.
struct ChoiceRec {
    QString Sep;     // joins it to the suggestion before it in the take-over
    QString Phrase;  // with style codes; empty for a plain translation
    QString PhraseMarkup;
    QString Trans;  // with style codes; never empty in a stored suggestion
    QString TransMarkup;
    int32_t PosIndex = 0;     // into GroupLabels, 1-based; 0 none
    int32_t LetterGroup = 0;  // take-over group, from 0
    int32_t SenseNr = 0;      // sense, from 1; 0 when the extraction knows none
};

// One line of the suggestions of a vocabulary-file entry.
struct VocChoiceRec {
    QString Text;
    // The key text of each half the line holds (a word line one, a phrase pair both),
    // each made with the code page of its own half.
    QString HalfText[2];
    int16_t Half = 0;     // 1 or 2; 3 a phrase pair; 0 a separator line
    bool Phrase = false;  // phrase pairs and the separator before them
    int32_t Ordinal = 0;  // among the word lines of its half or the phrase pairs; 0 separators
};

struct ChoiceSet {
    std::vector<ChoiceHeadRec> HeadList;
    std::vector<ChoiceRec> ChoiceList;
    QStringList GroupLabels;  // label n at index n - 1
    int32_t GroupCount = 0;   // letter groups of an SGML entry; 0 none
    std::vector<VocChoiceRec> VocChoices;
    // The separator the SGML dissection carries from one part to the next; it
    // keeps its value from one entry to the next, as the window keeps it.
    QString NextSep;

    void ClearEntry() {
        HeadList.clear();
        ChoiceList.clear();
        GroupLabels.clear();
        GroupCount = 0;
    }
};
