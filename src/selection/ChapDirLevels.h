#pragma once
// Reading the levels of the chapter directory from a level text and preparing them
// from the open file: chapter counts, names, bounds and aliases of the list tables.
#include <QString>

struct ChapterDirectory;
struct OpenVocFile;

// Sets LevelCount, AutoLevel and the names, value fields and block sizes of the
// levels from the items of the level text. Only items that name a field of the
// file's Voc (itself or with "_Nr") make field levels, so nothing else of the text
// ever reaches the database.
void ReadChapLevels(ChapterDirectory& dir, OpenVocFile& file, const QString& levelText);

// Results of PrepareChapLevels.
enum class ChapPrepare { Ok, TooLarge };
// Reads chapter counts, names and bounds of the levels from the file, grows the match lists and
// sets the strides. TooLarge when the levels would need more than kMaxChapCells
// cells (nothing large was made); raises on any other failure (a missing list table,
// a block size below 1, a database error).
ChapPrepare PrepareChapLevels(ChapterDirectory& dir, OpenVocFile& file);

// The message shown when a level choice asks for too many chapters.
void ShowChapDirTooLarge();
