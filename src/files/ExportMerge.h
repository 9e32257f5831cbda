#pragma once
// What a target of the export takes over from the source's file settings and
// text styles. The target is the file open for the export (its options in group 3),
// the source's options are read into group 4 of a table of their own.
#include <QString>
#include <array>
#include <cstdint>

class DbDatabase;
struct OpenVocFile;
struct OptTable;
struct StyleTable;

// The merged text of a file option: the target's, the source's, or both joined by
// " / " (by a line break when either holds one).
QString MergeText(const QString& target, const QString& source);
// The same for rich text: the source's text appended to the target's on a new line.
QString MergeRichText(const QString& target, const QString& source);

// Merges the source's file options (group 4 of sourceOpts, as LoadSecondProp read
// them) into the target's (the open file's group 3): version, special
// characters, author, rights, content, comment, abbreviations, training types,
// learning content, media folders; the speech languages are emptied. The target is
// stamped as changed and its options are stored into its database.
// targetColOf[c] is the target column (1 or 2) that receives source column c + 1.
// Returns the text of the note where the two files do not fit together ("" when
// they do).
QString MergeTargetSettings(OpenVocFile& target, const OptTable& sourceOpts, const QString& sourceName,
                            const QString& targetName, const std::array<QString, 2>& sourceLangs,
                            const std::array<QString, 2>& targetLangs, const std::array<int16_t, 2>& targetColOf);

// The learning-content digits of two files joined: per position the union of the
// two directions ("1" and "2" give "3").
QString MergeTrainCont(const QString& target, const QString& source);

// The text styles of the target by the choice: 0 the source's, 1 the target's own
// (nothing happens), 2 the target's with the source's user styles whose shortcut
// the target does not use added before its text-kind styles. The source and the
// target (at targetPath) are open; the styles are put together in the table given
// (the styles in use) and stored from it. False when storing them failed (the
// failure has been reported).
bool TransferStyles(StyleTable& styles, int16_t choice, DbDatabase& source, DbDatabase& target,
                    const QString& targetPath);
