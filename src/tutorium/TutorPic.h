#pragma once
// The tutor's picture: a reference "" (none), "$" + a picture name (a file
// "Tutor_" + name + ".*" in the common or, with the own-item prefix, the user's
// picture folder), or the name of a picture of the library's package "tut".
#include <QImage>
#include <QString>
#include <cstdint>

class QLabel;
struct UserRec;

// True when a picture name can stand in a file name pattern: no separator, no
// "..", no wildcard and no control character. Names from a settings file are
// checked, so that they never reach another folder.
bool IsSafeTutorPicName(const QString& name);
// The full path of the picture file of a name, or "" when there is none (or the
// name is not safe); a name with the own-item prefix is looked for in the user's
// picture folder. Files are looked at in name order without regard to case.
QString GetTutorPicFile(const QString& name, const UserRec& user);
// The number (from 1) of the first library entry that matches; 0 when none.
int32_t FindTutor(const QString& package, const QString& name, const QString& caption);
// The picture of a reference (own pictures from the user's folder); a null image
// when there is none. size: the picture's own size in twips (its pixel size x 15),
// or the library's stored size.
QImage LoadTutorPicRef(const QString& ref, const UserRec& user, QSize* size = nullptr);
// Shows the picture of a reference in a label, fitted into the label's Tag place
// (FitToTagRect); clears it when there is none. True when a picture was shown.
bool ShowTutorPicRef(const QString& ref, const UserRec& user, QLabel* image);
