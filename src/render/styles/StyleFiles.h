#pragma once
// The style-set files of the settings folders: the default set "Styles.dat"
// (the program's Data/Def/ or the user's own Def/ copy), the text-kind styles taken
// from it into the style table, and the restore of a temporary style-set copy.
// The file format itself is LoadStyles and SaveStyles (render/styles/Styles.h).
#include <QString>

struct StyleTable;

// Loads "Styles.dat" as the whole style set: the user's copy when userCopy is set
// and the user has one, else the program's default. A user's own copy that cannot
// be read gives the program's set with a message and is not saved over.
void LoadStylesDat(bool userCopy, StyleTable& table);
// Saves the style set as "Styles.dat" into the user's settings folder (userCopy)
// or into the program's default settings folder.
void SaveStylesDat(bool userCopy, StyleTable& table);

// Takes the text-kind styles of "Styles.dat" (the user's copy when present) into
// the style table from its first text-kind style on, keeping the user styles in
// front of them. Failures are reported ("modMain.LoadStyAdd").
void LoadStyAdd(StyleTable& table);

// Takes the user's personal style file (Training/<file id>.sty) over the styles in
// use, by the rule of every file the user owns: only a whole file is taken; a
// missing one changes nothing; a damaged one is named once, changes nothing, and is
// not saved over (ReadUsersFileWhole).
void LoadPersonalStyles(const QString& path, StyleTable& table);
// Saves the style set as the user's personal style file, unless the file there could
// not be read whole: that one stays as it is.
void SavePersonalStyles(const QString& path, StyleTable& table);

// Loads a temporary style-set copy as the whole set and deletes it; nothing when
// the path is empty or the file does not exist.
void RestoreStylesFile(const QString& path, StyleTable& table);

// The description of a saved style-set file; "" when it cannot be read.
QString ReadStyleSetName(const QString& path);
