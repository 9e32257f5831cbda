#pragma once
// The open vocabulary file held open for writing while the object lives. From the
// main window the file is open read-only: it is closed, opened for writing and,
// when the object ends, its properties are saved and it is opened read-only again
// in its former mode. A file open for writing already is left as it is. A run over
// many words holds one object for the whole run, so the file is reopened twice in
// all, not twice for each word.
#include "platform/db/DbDatabase.h"

#include <QString>
#include <cstdint>

struct OpenVocFile;
struct Selection;

class WritableVocFile {
public:
    // selection is the open file's, whose chapter directory each open makes anew.
    WritableVocFile(OpenVocFile& file, Selection& selection);
    ~WritableVocFile();
    WritableVocFile(const WritableVocFile&) = delete;
    WritableVocFile& operator=(const WritableVocFile&) = delete;

    // The file is open for writing (false: the opening was refused and the user told).
    bool Writable() const { return writable_; }

private:
    OpenVocFile& file_;
    Selection& selection_;
    bool reopened_ = false;
    bool writable_ = false;
    int16_t mode_ = 0;
    QString path_;
    // The database opened for writing: the file is returned to its mode only while
    // it is still the open one (not closed or replaced meanwhile).
    DbDatabase db_;
};
