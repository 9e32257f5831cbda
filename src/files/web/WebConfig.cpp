#include "files/web/WebConfig.h"

#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFiles.h"
#include "core/text/LocText.h"
#include "platform/RunTimeError.h"

namespace {
// The n-th address of the file (0 list, 1 web page); "" when the file or the value is missing.
QString ReadAddress(int n) {
    const QString path = Program().Paths.Cfg + QStringLiteral("Web.dat");
    if (!FileExists(path)) return {};
    try {
        SeqReader in;
        in.Open(path);
        int32_t format = 0, version = 0;
        in.Header(format, version);
        QString value;
        for (int i = 0; i <= n; ++i) value = in.AtEnd() ? QString() : DecodeDatText(in.Str());
        return value.trimmed();
    } catch (const RunTimeError&) {  // an unreadable file names no address; the callers say so
        return {};
    }
}

bool IsWebScheme(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}
}  // namespace

QUrl WebListAddress() {
    const QUrl url(ReadAddress(0), QUrl::StrictMode);
    return IsWebScheme(url) ? url : QUrl();
}

QString WebPageAddress() {
    const QString configured = ReadAddress(1);
    return IsWebScheme(QUrl(configured, QUrl::StrictMode)) ? configured : GetPrgWebAddr();
}
