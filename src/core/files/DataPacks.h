#pragma once
// Data packs: archive files dropped into Data/ that carry files for the program
// folder. At every start each pack found is unpacked into the program folder and
// then deleted. A pack is outside input: every entry is checked before anything
// is written, and a pack with one bad entry is refused whole with one message and
// renamed to "<name>.dat.abgelehnt", so that it is not tried again at every start.
// A pack is read by ranges, never whole; data ranges lie behind the directory and
// never overlap, so a pack writes at most its own size. The files are written into
// a work folder and moved into place only when every one is written.
//
// Layout (numbers 32-bit big-endian, below 2^31; positions counted from 1):
//   head, 32 bytes: 0 free, 4 and 8 two numbers not used, 12 entry count N (1..512),
//     16 directory start, 20 directory end, 24 entry size S, 28 free
//   entry i at directory start + (i - 1) * S: 0 minimum version, 4 data start,
//     8 data end, 12 name length L, 16 free (16 bytes), 32 the name (L bytes,
//     Windows-1252), the target's path relative to the program folder ("\" or "/")
//   data: the bytes from data start to data end (empty when end < start)
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The pack names looked for in Data/, each with ".dat", in the order unpacked.
QStringList DataPackNames();

// Unpacks every pack found in Program().Paths.Data, in the order of DataPackNames.
void InstallDataPacks();
// Unpacks one pack into Program().Paths.Prg and deletes it. A missing pack does nothing; a
// bad pack or a failure shows "Fehler in modMain.InstallDataPackUnpack!" and
// writes nothing; a bad pack is set aside, one that failed to be written stays. An entry whose target exists is skipped
// when its minimum version is 0 or the target's settings header has at least that version; otherwise the target is
// replaced (written beside it and renamed over it).
void InstallDataPackUnpack(const QString& path);

// One file to pack.
struct DataPackItem {
    QString name;  // path relative to the program folder
    QByteArray data;
    int32_t minVersion = 0;
};
// The bytes of a pack holding the items (used by the pack builder in tools/).
QByteArray BuildDataPack(const QList<DataPackItem>& items);
