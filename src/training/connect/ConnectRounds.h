#pragma once
// The lesson of the matching window: viewing (type 1), matching (type 4) and
// multiple choice (type 6). How it is built:
//
// Items. ConItems holds one item per lesson row (rows 1..Opt_UnitCount), made
// when the lesson starts; ConItemCount is their number. The fields of an item
// (ConItemRec) mean:
//   Ints[0]  screen   number of the screen the item is shown on (0 not yet shown)
//   Ints[1]  left     its field's place on the left of its screen (1..), 0 none
//   Ints[2]  right    type 4: its answer field's place on the right; type 6: the
//                     place of the right answer among the alternatives; type 1:
//                     the sides revealed (bit 1 left, bit 2 right)
//   Ints[3]  side     the entry side shown on the left (1 or 2); the other side
//                     is the answer
//   Longs[0] row      the lesson row (UnitList) of the item
//   Longs[1] state    on its current screen: 0 open, 1 right at the first try,
//                     2 judged wrong and not yet linked, 3 judged wrong and linked
//                     afterwards, 4 told ("Vorsagen")
//   Texts    0 the words of the shown side, 1 the words of the answer side (entry
//            markup), 2 the answer as plain text (for comparing alternatives)
//   Processed  learning: how far the row went through the boxes (100 learned);
//              exam and viewing: 0 open, 100 done
//   Score      100 right at the first try, 0 wrong or told
// ConItemPos is the current item: the one shown (type 6) or the first one of the
// current screen (types 1 and 4); the current screen is its Ints[0].
//
// Fields and links. ConLinks holds the fields of a screen that belong to no item,
// and the links the learner drew (ConLinkRec):
//   Long1  the screen
//   Int1   1 a field without partner on the left, 2 one on the right (type 6: a
//          wrong alternative), 3 a drawn link
//   Text1  the field's text (entry markup); "" for a link
//   Long2  the field's place on its side; for a link the left place
//   Text2  "m" when the misspelling generator made the field, "g" when it is a
//          wrong alternative given in the markup of an entry of the screen, ""
//          when it is the text of another entry; for a link "r" right or "w" wrong
//   Long3  the entry the field was taken from (0 generated); for a link the right
//          place
//
// Rounds. A screen of type 4 shows Opt_ConPairs items with Opt_ConWrongL and
// Opt_ConWrongR fields without partner, placed at random; type 6 one item with
// Opt_ConWrongR wrong alternatives; type 1 Opt_ConPairs items side by side. The
// fields without partner are taken from other entries of the vocabulary file
// (type 6 prefers entries of the same categories, Opt_CatMatch) or, with
// Opt_AltMisGen, made by the misspelling generator from the screen's answers; a
// field never repeats a text of its side. With Opt_AltWrong the wrong alternatives
// given in the entries' markup (<wro> pages of a main word line) come first: the
// answers' ones on the right (type 6 those of the asked entry), the shown sides'
// ones on the left; the rest comes from the source chosen above. In a learning lesson of types 4 and 6
// the screen takes the rows that the query queue holds next (drawing from the
// stock as the query window does), so that the box delays of the learning system
// decide when an entry comes again; in an exam and in viewing every item has its
// fixed screen in the order of the lesson list and the learner moves freely.
//
// Judgement (ConnectJudge.h): an item is judged by its first link (type 4), its
// pick (type 6) or the learner's mark (type 1); a wrong link is counted and the
// pair must still be linked; "Vorsagen" links it and counts as wrong. Outside an
// exam each judgement books the row by the box rules at once.
//
// The functions below build and read the item and link tables of the lesson
// handed to them; the matching window hands its own.
#include "training/services/LessonRecords.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct Lesson;
struct OptTable;
struct StyleTable;
struct SysRec;

// Item field names.
enum ConItemInt : int { kConScreen = 0, kConLeft = 1, kConRight = 2, kConSide = 3 };
enum ConItemLong : int { kConRow = 0, kConState = 1 };
enum ConState : int32_t { kConOpen = 0, kConRight1 = 1, kConWrongOpen = 2, kConWrongLinked = 3, kConTold = 4 };
enum ConLinkKind : int16_t { kConFieldLeft = 1, kConFieldRight = 2, kConLink = 3 };

// One entry of the vocabulary file as a source of field texts.
struct ConnectSource {
    int32_t VocNr = 0;
    std::array<QString, 3> Words;      // 1, 2: the words of each side (markup)
    std::array<QStringList, 3> Wrong;  // 1, 2: the wrong alternatives given on each side
    QString CatKey;                    // its values in the preferred categories
    // 1, 2: the plain texts of Words (FieldPlain), made once as the sources load
    // (MakePlainForms); without them each use makes them again.
    std::array<QString, 3> Plain;
    bool HasPlain = false;
};

// What a lesson of the matching window is built with.
struct ConnectSettings {
    int16_t Type = 4;
    int16_t Pairs = 8;      // items per screen
    int16_t WrongL = 0;     // fields without partner on the left
    int16_t WrongR = 0;     // on the right; type 6 the wrong alternatives
    bool MisGen = false;    // generated misspellings instead of other entries
    bool UseGiven = false;  // the entries' given wrong alternatives first
    bool Exam = false;
    // Multiple choice: the answer and its alternatives in alphabetical order (the
    // switch that sorts the choice of a gap), else at random places.
    bool SortChoices = false;
    QString Lang1, Lang2;  // language names for the misspelling generator
    int16_t MisMin = 1, MisMax = 2;
    // The settings of the running lesson from its keys: the lesson's setup, the
    // language names of the open file and the signed-in user's training options.
    static ConnectSettings FromOptions(const OptTable& lessonOpts, const OptTable& fileOpts, const OptTable& userOpts);
};

// The words part of an entry side in markup: the contents of the main lines of
// <wrd>, joined by "; ". A text without <wrd> is taken whole.
QString WordsOfSide(const QString& markup);
// The wrong alternatives given in the additional information of the main word
// lines of an entry side (its <wro> pages, without separator and media), each
// once; a gap's own alternatives are not among them.
QStringList WrongOfSide(const StyleTable& styles, const QString& markup);
// The plain text a field shows, for comparing; its markup names the styles of styles.
QString FieldPlain(const StyleTable& styles, const QString& markup);
// Makes the plain texts of a source's words (after its Words are set).
void MakePlainForms(const StyleTable& styles, ConnectSource& source);
// The plain text of a side of a source: the one made at loading, or made now.
QString SourcePlain(const StyleTable& styles, const ConnectSource& source, int16_t side);

// Makes one item per lesson row (1..Opt_UnitCount) from the sources (looked up by
// the row's VocNr; a missing entry gives empty texts). The shown side follows the
// row's Direction (2 at random). The texts name the styles of styles (here and below).
void BuildConItems(const StyleTable& styles, Lesson& lesson, const std::vector<ConnectSource>& sources);

// Gives items their fixed screens in list order (exam, viewing) and builds the
// fields of every screen; returns the number of screens.
int16_t BuildFixedScreens(const StyleTable& styles, Lesson& lesson, const ConnectSettings& s,
                          const std::vector<ConnectSource>& sources);

// Builds screen number `screen` for the given items (indexes of ConItems): places
// on both sides and the fields without partner. Earlier screens' fields and links
// are dropped unless keepOthers.
void BuildScreen(const StyleTable& styles, Lesson& lesson, const ConnectSettings& s,
                 const std::vector<ConnectSource>& sources, const std::vector<int32_t>& items, int16_t screen,
                 bool keepOthers);

// Learning lesson of types 4 and 6: the next rows from the query queue (drawing
// from the stock into box 1 when a place is empty), up to `pairs` distinct rows;
// `drawn` is called for each row drawn from the stock (the chart's card move).
// The rows in `avoid` (those of the screen before) are taken last, only when the
// queue and the stock hold too few others.
std::vector<int32_t> NextQueueRows(Lesson& lesson, int16_t pairs, const std::function<void()>& drawn = {},
                                   const std::vector<int32_t>& avoid = {});

// The item of a lesson row (0 none).
int32_t ItemOfRow(const Lesson& lesson, int32_t row);
// The items of a screen, by their left place.
std::vector<int32_t> ItemsOfScreen(const Lesson& lesson, int16_t screen);
// The highest screen number in use.
int16_t LastScreen(const Lesson& lesson);

// The text of the field at a place of a side (1 left, 2 right) of a screen, the
// item it belongs to (0 a field without partner) and whether it exists.
struct ConField {
    bool exists = false;
    int32_t item = 0;
    QString text;
    int16_t side = 1;  // entry side of the text (for the font)
};
ConField FieldAt(const Lesson& lesson, int16_t screen, int16_t side, int32_t place);
// Number of places on a side of a screen.
int32_t PlacesOn(const Lesson& lesson, int16_t screen, int16_t side);

// The row's progress through the boxes of a learning system (the lesson's
// UnitSys[0]), 0..100.
int16_t BoxProgress(const SysRec& sys, int16_t box);
