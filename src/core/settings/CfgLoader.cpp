#include "core/settings/CfgLoader.h"

#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFiles.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QFileInfo>
#include <new>

CfgFile::CfgFile(const QString& path) {
    const QString fsPath = ToFsPath(path);
    in_.Open(fsPath);
    bytes_ = QFileInfo(fsPath).size();
}

QString CfgFile::Text() { return DecodeDatText(in_.Str()); }

void CheckCfgCount(int64_t count, int64_t minimum, const CfgFile& file) {
    if (count < minimum || count > kMaxCfgRows || count > file.bytes())
        RaiseError(errSubscriptOutOfRange, QString::number(count));
}

bool RunCfgLoader(const QString& fileName, const QString& routine, const std::function<void(CfgFile&)>& body) {
    const QString path = Program().Paths.Cfg + fileName;
    int32_t number = 0;
    try {
        CfgFile file(path);
        body(file);
        return true;
    } catch (const RunTimeError& e) {
        number = e.number();
    } catch (const std::bad_alloc&) {
        number = errOutOfMemory;
    }
    ReportError(0, number, routine, path);
    return false;
}
