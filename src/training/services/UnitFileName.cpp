#include "training/services/UnitFileName.h"

#include "core/files/PathHelpers.h"
#include "core/settings/OptStore.h"
#include "core/settings/UnitKeys.h"
#include "core/settings/UserRec.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"

#include <QFileInfo>

QString GetUnitFileName(const OpenVocFile& file, const UserRec& user, const OptTable& lessonOpts) {
    const QString id = file.Opts().Str(Opt_FileId);
    // The identity names files only when it passed the check at opening, which
    // set the personal paths from it.
    if (!IsValidFileId(id) || file.FiPath.isEmpty() || user.TrainingPath.isEmpty()) return QString();
    const QString folder = user.TrainingPath;
    CreateFolderPath(folder, false);
    if (lessonOpts.Bool(Opt_UnitIsTut)) return folder + id + QStringLiteral(".tut");
    for (int i = 1; i <= 999; ++i) {
        const QString path = folder + id + QStringLiteral("_%1.tru").arg(i, 3, 10, QLatin1Char('0'));
        if (!QFileInfo::exists(path)) return path;
    }
    return QString();
}
