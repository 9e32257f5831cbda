#pragma once
// Settings files: the escape of their string values, the header that heads each
// of them (kFileFormat, kFileVersion and SeqHeader in core/files/SeqFile.h,
// written and read by SeqWriter::Header and SeqReader::Header), and the rule that
// picks the folder of a settings file.
#include <QString>

// Escapes the characters 0, 255, 26 and the double quote as character 255
// followed by "0", "1", "2" or "3", so that the text can stand in quotes.
QString EncodeDatText(const QString& text);
// Undoes EncodeDatText; an escape followed by any other character is dropped
// with that character, an escape at the very end is dropped.
QString DecodeDatText(const QString& text);

// The signed-in user's own settings folder (ending in "/"), or empty when no user
// is signed in (no short name or no folder).
QString SignedInSettingsFolder();

// The folder (ending in "/") from which a settings file is read: the user's
// personal settings folder when useUserCopy is set, a user is signed in and the
// file is there; else the program's default settings folder.
QString GetSettingsFolder(bool useUserCopy, const QString& fileName);

// The folder (ending in "/") into which a settings file is saved: the user's
// personal settings folder, created with its missing levels, when useUserCopy is
// set; else the program's default settings folder. With useUserCopy and no user
// signed in it raises error 76, so no default file is overwritten by mistake.
QString GetSettingsSaveFolder(bool useUserCopy);

// The path a settings file is saved to, for a failure report even when the
// folder could not be chosen (no user signed in).
QString SettingsSavePathForReport(bool useUserCopy, const QString& fileName);
