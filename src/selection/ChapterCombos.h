#pragma once
// The three level combos of the chapter directory (cboChapter(0..2) of the
// selection window, and the file settings window's own three): filling them with
// the group fields of the open file and the sizes of automatic blocks, choosing the
// levels a level text names, and writing the choice back as a level text.
#include <QString>
#include <array>

class QComboBox;
struct ChapState;
struct OpenVocFile;
struct OptTable;

using ChapterCombos = std::array<QComboBox*, 3>;

// The nine block sizes the combos offer.
constexpr std::array<int, 9> kChapBlockSizes = {10, 15, 20, 25, 30, 40, 50, 75, 100};

// Each operation sets the window's suppress flag while it works (when a state is
// given), so that the combos' click handlers do nothing meanwhile.
//
// Refills the combos: "-----------", the group fields of the file in order of character codes,
// another "-----------" when there are fields, the nine block items. No item is chosen.
void CboChapterRefresh(const ChapterCombos& combos, OpenVocFile& file, ChapState* state = nullptr);
// Chooses the levels the level text names in combos freshly filled from the file;
// the user's level (in userOpts) decides whether the chosen combos are shown.
void CboChapterSet(const ChapterCombos& combos, OpenVocFile& file, const OptTable& userOpts, const QString& levelText,
                   ChapState* state = nullptr);
// Tidies the choice (gaps close up, separators count as no choice) and returns its
// level text (a field of the file's Voc is written as such).
QString CboChapterRead(const ChapterCombos& combos, OpenVocFile& file, ChapState* state = nullptr);
