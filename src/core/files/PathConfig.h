#pragma once
// Where an installation keeps its users, public media and public vocabulary
// (UserPath.dat in Data/Cfg/), which folder stored "0:" paths address
// (InstallPath.dat in Data/) and file-name endings.
#include <QString>

struct ProgramPaths;

// Reads UserPath.dat of paths.Cfg and moves the users, media and vocabulary roots
// of paths to the folders it names. A missing file changes nothing; a broken one
// is reported as "modMain.LoadUserPath" and changes nothing either.
void LoadUserPath(ProgramPaths& paths);

// The folder of one UserPath.dat entry: "*\" or "*" at its start stands for the
// program folder prgPath; a separator is appended; every missing level is created.
QString ResolveUserPath(const QString& prgPath, const QString& text);

// Reads Data/InstallPath.dat into paths.Install and paths.InstallIsPrg. A missing
// or broken file empties paths.Install and reports nothing.
void LoadInstallPath(ProgramPaths& paths);

// The path with a leading "0:" joined to the installation medium of the program
// data: "$" when it is the program folder, else its folder, else "d:\". Other paths
// come back unchanged. expanded, when given, is set True when the path was expanded
// and left as it is otherwise.
QString ExpandInstPath(const QString& path, bool* expanded = nullptr);

// The text ending in suffix: an ending equal to it in any case is replaced,
// otherwise the suffix is appended.
QString ForceSuffix(const QString& text, const QString& suffix);
