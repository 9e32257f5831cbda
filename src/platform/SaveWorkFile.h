#pragma once
// A safe save: the file is written under a work name of the program's own beside its
// target (WorkFileName.h) and moved over the target only by commit(), written
// through to the disk; a save that fails or is abandoned removes its work file, and
// a target stays as it was until then. While the save runs its work file is held
// locked, so that the clean-up of killed jobs' work files passes it by. A target
// that is a symbolic link has the file it names replaced, as the link stays.
#include <QFile>

class SaveWorkFile : public QFile {
public:
    explicit SaveWorkFile(const QString& target = QString());
    ~SaveWorkFile() override;
    SaveWorkFile(const SaveWorkFile&) = delete;
    SaveWorkFile& operator=(const SaveWorkFile&) = delete;

    // The file to be replaced; before open().
    void setTarget(const QString& target);
    // Makes the work file (for writing; ReadWrite also reads it back).
    bool open(OpenMode mode) override;
    // Moves the whole work file over the target; false (and the work file removed)
    // when it cannot be written or moved.
    bool commit();
    // Abandons the save: the work file goes, the target stays.
    void cancelWriting();

private:
    void Discard();
    QString target_;
    int hold_ = -1;
};
