#pragma once
// Loading a vocabulary file as the open file of the program, with its options, its
// shared styles and the user's personal styles, its join text and field list, its
// entry counts and the signed-in user's personal data; and closing it again.
#include "vocdb/OpenVocFile.h"

#include <QString>

struct Selection;
struct Session;
struct StyleTable;

// Makes the file folder & fileName (with ".vt2") the open file (file: its record,
// database, counts, personal paths and the result of the open): the file's options
// go into session's store, its styles and the user's personal styles into styles,
// and the selection is marked out of date. With an empty file name the user chooses the
// file in the open dialog; cancelling ends quietly with no open file. Returns false
// when the file could not be opened or loaded (the user has been told); true when
// it was loaded or the choice was cancelled. A file whose identity cannot name the
// user's personal files is opened without personal data, and the user is told.
bool LoadFile(const QString& folder, const QString& fileName, bool writeFlag, OpenVocFile& file, Session& session,
              Selection& selection, StyleTable& styles);

// Closes the open file: saves the user's personal data, gives the connection up and
// writes changed media folders back (an open for writing, which makes the
// selection's chapter directory anew). Nothing when no file is open.
void CloseVocFile(OpenVocFile& file, Selection& selection);
