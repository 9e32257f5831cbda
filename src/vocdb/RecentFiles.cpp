// The recent-files list: ten slots of a user's record, slot 1 the most
// recent, each "1$" (private root) or "0$" (public root), the language folder, "$"
// and the file name with ".vt2".
#include "vocdb/VocDb.h"

#include "core/files/PathConfig.h"
#include "core/hooks/RecentMenu.h"
#include "core/settings/UserRec.h"

namespace {

QString RecentEntry(bool privateFlag, const QString& langFolder, const QString& fileName) {
    return QString(privateFlag ? "1$" : "0$") + langFolder + "$" + ForceSuffix(fileName, kVocExt);
}

}  // namespace

void AddRecentFile(UserRec& user, bool privateFlag, const QString& langFolder, const QString& fileName) {
    if (fileName.isEmpty()) return;
    const QString entry = RecentEntry(privateFlag, langFolder, fileName);
    auto& recent = user.RecentFiles;
    if (recent[1] == entry) return;
    int found = kRecentFiles;
    for (int i = 2; i <= kRecentFiles; ++i) {
        if (recent[size_t(i)] == entry) {
            found = i;
            break;
        }
    }
    for (int i = found; i > 1; --i) recent[size_t(i)] = recent[size_t(i - 1)];
    recent[1] = entry;
    ShowLoadLastMenu();
}

void RemoveRecentFile(UserRec& user, bool privateFlag, const QString& langFolder, const QString& fileName) {
    const QString entry = RecentEntry(privateFlag, langFolder, fileName);
    auto& recent = user.RecentFiles;
    int i = 1;
    while (i <= kRecentFiles) {
        if (recent[size_t(i)].compare(entry, Qt::CaseInsensitive) == 0) {
            for (int j = i; j < kRecentFiles; ++j) recent[size_t(j)] = recent[size_t(j + 1)];
            recent[kRecentFiles] = QString();
        } else {
            ++i;
        }
    }
    ShowLoadLastMenu();
}
