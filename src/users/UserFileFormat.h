#pragma once
// The layout of the user file User.dat: a settings file (header 20000, 20033)
// with the 26 items of the user record in a fixed order. Values are read in order
// whatever the line breaks.
#include "core/files/SeqFile.h"

#include <QString>

struct UserRec;

// Writes every stored item of rec to the file at path (file-system form), with a
// fresh score check code, or with the given one (to rewrite a file without making
// totals that were edited by hand valid). The file is written beside its target
// and moved over it, so a failure leaves the former file as it was. Failures
// raise RunTimeError. check tells whether the save asked already that the file
// stays inside the user's folder (see SeqWriter::Open).
void WriteUserFile(const UserRec& rec, const QString& path, const QString* scoreDigest = nullptr,
                   SeqWriter::UsersFolderCheck check = SeqWriter::UsersFolderCheck::InOpen);

// Reads the file at path into rec item by item; the score check code read from
// the file goes to storedScoreDigest. Items that older files lack keep their
// empty values. A failure (missing file, input past the end, a value out of its
// range) raises RunTimeError; rec then holds what was read before it.
void ReadUserFile(UserRec& rec, const QString& path, QString& storedScoreDigest);

// Text items of the user file, so that every text reads back as written: the
// settings-file escape (characters 0, 255, 26 and the double quote), and
// characters without a Windows-1252 code (possible in file names and names on
// this system) as character 255, "U" and four hexadecimal digits.
QString EncodeUserText(const QString& text);
// Undoes EncodeUserText; also reads texts written with the plain settings-file
// escape or without any escape.
QString DecodeUserText(const QString& text);
