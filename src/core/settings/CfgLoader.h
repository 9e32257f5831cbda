#pragma once
// What every loader of a Data/Cfg table shares: opening Program().Paths.Cfg + the file's
// name, the check of counts read from the file, and the failure rule (report at
// level 0 with the routine and the path, keep what was read).
#include "core/files/SeqFile.h"

#include <QString>
#include <cstdint>
#include <functional>

// An opened table file.
class CfgFile {
public:
    explicit CfgFile(const QString& path);  // raises the open failure
    SeqReader& in() { return in_; }
    int64_t bytes() const { return bytes_; }

    // A text value passed through DecodeDatText.
    QString Text();

private:
    SeqReader in_;
    int64_t bytes_ = 0;
};

// Counts above this are refused whatever the file's size.
constexpr int64_t kMaxCfgRows = 100000;

// Refuses (error 9) a count that no real file can hold: below minimum, above
// kMaxCfgRows, or more rows than the file has bytes. Called before anything is
// allocated for the rows.
void CheckCfgCount(int64_t count, int64_t minimum, const CfgFile& file);

// Opens Program().Paths.Cfg + fileName and runs body on it. Any failure is reported at level 0
// with the routine and the file's path as detail; returns false then.
bool RunCfgLoader(const QString& fileName, const QString& routine, const std::function<void(CfgFile&)>& body);
