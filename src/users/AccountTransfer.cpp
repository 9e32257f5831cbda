#include "users/AccountTransfer.h"

#include "core/files/FolderCopy.h"
#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/text/LocText.h"
#include "core/text/NumberRules.h"
#include "core/text/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/RunTimeError.h"
#include "users/UserFileFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {
constexpr qint64 kHeadReadLimit = 64 * 1024;

// The resolved form of a folder that may not exist yet, ending in "/".
QString Resolved(const QString& folder) {
    QString rest;
    QFileInfo probe(QDir::cleanPath(ToFsPath(folder)));
    probe.makeAbsolute();
    while (!probe.exists() && probe.absoluteFilePath() != probe.absolutePath()) {
        rest = '/' + probe.fileName() + rest;
        probe = QFileInfo(probe.absolutePath());
    }
    QString base = probe.canonicalFilePath();
    if (base == QLatin1String("/")) base.clear();
    return base + rest + '/';
}

bool Within(const QString& inner, const QString& outer) { return inner.startsWith(outer); }

// The first link on the way from an account folder (ending in "/") to one of its
// folders ("Data/Def/"), as its path; "" when there is none. Each step is asked
// without a closing "/", which would ask about the link's target instead.
QString LinkOnTheWay(const QString& root, const QString& folder) {
    QString path = ToFsPath(root);
    for (const QString& name : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += name;
        if (QFileInfo(path).isSymLink()) return path;
        path += QLatin1Char('/');
    }
    return QString();
}
}  // namespace

const std::array<AccountGroup, kAccountGroupCount + 1>& AccountGroups() {
    static const std::array<AccountGroup, kAccountGroupCount + 1> groups = {{
        {},
        {QStringLiteral("Persönliche Vokabeldateien"), {QStringLiteral("Vokabeln/")}},
        {QStringLiteral("Lernergebnisse und Lektionen"), {QStringLiteral("Training/")}},
        {QStringLiteral("Menü-Einstellungen und Lernsysteme"),
         {QStringLiteral("Data/Def/"), QStringLiteral("Data/Prc/"), QStringLiteral("Data/Prl/"),
          QStringLiteral("Data/Txl/"), QStringLiteral("Data/Txs/")}},
        {QStringLiteral("Media-Dateien"), {QStringLiteral("Media/")}},
        {QStringLiteral("Wörterbuch-Indizes"), {QStringLiteral("Data/Idx/")}},
        {QStringLiteral("Exportierte Textdokumente"), {QStringLiteral("Texte/")}},
        {QStringLiteral("Midi-Musikdateien"), {QStringLiteral("Data/Mid/")}},
        {QStringLiteral("Tutoren-Bilder"), {QStringLiteral("Data/Pic/"), QStringLiteral("Data/Wav/")}},
    }};
    return groups;
}

QString SizeDisplay(int64_t bytes) {
    if (bytes >= 1 && bytes <= 1023) bytes = 1024;
    return FormatThousands(int32_t(IntPart(double(bytes) / 1024.0 + 0.5)));
}

bool ReadAccountHead(const QString& accountFolder, AccountHead& head) {
    if (accountFolder.isEmpty()) return false;
    QString folder = accountFolder;
    AddBackslash(folder);
    const QString path = ToFsPath(folder + QStringLiteral("Data/User.dat"));
    // A link, a pipe or a device is no user file: opening a pipe would wait for ever.
    FileRefusal why = FileRefusal::None;
    qint64 size = 0;
    const FdCloser file{OpenPlainFile(path, std::numeric_limits<qint64>::max(), &why, &size)};
    if (file.fd < 0) return false;
    QByteArray start(qsizetype(std::min<qint64>(size, kHeadReadLimit)), '\0');
    if (!ReadFileRange(file.fd, 0, start.size(), start.data())) return false;
    try {
        SeqReader in;
        in.OpenBytes(start);
        int32_t format = 0, version = 0;
        in.Header(format, version);
        in.Long();  // UserId
        in.Str();   // StoredShortName
        const QString fullName = DecodeUserText(in.Str());
        in.Str();  // PasswordDigest: read past, never kept
        const double createdAt = in.Dbl();
        in.Dbl();  // LoginAt
        in.Dbl();  // FailedLoginAt
        const double lastUseAt = in.Dbl();
        in.Long();  // LastMilestone
        const int32_t sessions = in.Long();
        head.fullName = fullName;
        head.createdAt = createdAt;
        head.lastUseAt = lastUseAt;
        head.sessions = sessions;
        return true;
    } catch (const RunTimeError&) {
        return false;
    }
}

QString AccountNameLine(const AccountHead& head) {
    QString sessions = head.sessions == 1
                           ? LocText(QStringLiteral("1 Sitzung"))
                           : FormatMsg(LocText(QStringLiteral("~1 Sitzungen")), {LongToText(head.sessions)});
    sessions.replace(QLatin1Char(' '), QChar(160));
    return FormatMsg(QStringLiteral("'~1' (~2)"), {head.fullName, sessions});
}

QString CheckRemoteFolder(const QString& remote, const QString& userFolder, const QString& usersRoot) {
    if (remote.isEmpty()) return QString();
    const QString r = Resolved(remote);
    for (const QString& own : {userFolder, usersRoot}) {
        if (own.isEmpty()) continue;
        const QString o = Resolved(own);
        if (Within(r, o) || Within(o, r))
            return LocText(QStringLiteral(
                "Dieser Ordner kann nicht als externes Benutzerkonto verwendet werden, da er im Benutzerordner liegt "
                "oder ihn enthält. Bitte wählen Sie einen anderen Ordner."));
    }
    return QString();
}

bool CopyAccountGroups(const QString& source, const QString& target,
                       const std::array<bool, kAccountGroupCount + 1>& ticked, bool overwrite, QLabel* status,
                       qint64 askAbove, int* copied) {
    QString src = source, dst = target;
    AddBackslash(src);
    AddBackslash(dst);
    const int16_t mode = overwrite ? kCopyReplace : kCopyAskIfOlder;
    QStringList skipped;
    // A folder reached through a link on either side is left out: the copy would read
    // from or write into the place the link points to.
    const auto linkFree = [&](const QString& folder) {
        for (const QString& root : {src, dst}) {
            const QString link = LinkOnTheWay(root, folder);
            if (link.isEmpty()) continue;
            if (!skipped.contains(link)) skipped << link;
            return false;
        }
        return true;
    };
    int done = 0;
    const auto copy = [&]() {
        if (linkFree(QStringLiteral("Data/"))) {
            ++done;
            if (FolderCopy(src + QStringLiteral("Data/"), dst + QStringLiteral("Data/"), false, true, mode, status,
                           askAbove))
                return true;
        }
        for (int g = 1; g <= kAccountGroupCount; ++g) {
            if (!ticked[size_t(g)]) continue;
            for (const QString& folder : AccountGroups()[size_t(g)].folders) {
                if (!linkFree(folder) || !QFileInfo(ToFsPath(src + folder)).isDir()) continue;
                ++done;
                if (FolderCopy(src + folder, dst + folder, true, true, mode, status, askAbove)) return true;
            }
        }
        return false;
    };
    const bool cancelled = copy();
    if (copied) *copied = done;
    if (!skipped.isEmpty())
        MsgBox(LocText(QStringLiteral("Verknüpfungen werden nicht kopiert. Ausgelassen wurden:")) +
                   QStringLiteral("\n\n") + skipped.join(QStringLiteral("\n")),
               vbOKOnly | vbInformation);
    return cancelled;
}
