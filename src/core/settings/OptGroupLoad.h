#pragma once
// Loading an option group from a settings file with the level of its report: the
// check of all Tutoriums reads every personal settings file of the user and
// reports an unreadable one silently (level 2), then goes on with the next.
#include "core/files/SeqFile.h"
#include "core/settings/OptTable.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// GroupLoad with the given report level; false when the file could not be read
// (the group then holds its defaults, nothing of the file).
bool GroupLoadReported(OptTable& table, int group, const QString& path, int16_t reportLevel);

// Reads the group from the bytes of a whole settings file of its form: the header,
// the values, and nothing cut (the last value ends with its line end); returns the
// header. Raises RunTimeError when they are not; the group then holds its defaults.
SeqHeader GroupReadWhole(OptTable& table, int group, const QByteArray& bytes);
