#include "dict/WritableVocFile.h"

#include "vocdb/FileOptions.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/VocDb.h"

WritableVocFile::WritableVocFile(OpenVocFile& file, Selection& selection) : file_(file), selection_(selection) {
    if (file.Mode == 2) {
        writable_ = true;
        return;
    }
    path_ = file.File.Folder + file.File.Name + kVocExt;
    mode_ = file.Mode;
    reopened_ = true;
    CloseVocDB(false, file_);
    writable_ = OpenVocDB(file, path_, true, selection_) == kOpenOk;
    if (!writable_) {
        // Refused: the file goes back to its mode at once.
        CloseVocDB(false, file_);
        OpenVocDB(file, path_, false, selection_);
        file.Mode = mode_;
        reopened_ = false;
        return;
    }
    file.Mode = 2;
    db_ = file.Db;
}

WritableVocFile::~WritableVocFile() {
    if (!reopened_) return;
    OpenVocFile& file = file_;
    // Closed or another file opened while the run let events through: that one stays.
    if (!db_.IsOpen() || file.Db.Name() != db_.Name()) return;
    db_ = DbDatabase();
    SaveProp(file_);
    CloseVocDB(false, file_);
    OpenVocDB(file, path_, false, selection_);
    file.Mode = mode_;
}
