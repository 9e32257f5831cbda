#include "core/files/FolderCopy.h"

#include "core/files/Housekeeping.h"
#include "core/files/PathHelpers.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

namespace {

// A folder path in file-system form ending in "/".
QString FsFolder(const QString& folder) {
    QString f = ToFsPath(folder);
    if (!f.endsWith('/')) f += '/';
    return f;
}

// The resolved form of a folder that may not exist yet: its deepest existing
// ancestor resolved, the rest appended.
QString ResolvedFolder(const QString& fsFolder) {
    QString rest;
    QFileInfo probe(QDir::cleanPath(fsFolder));
    while (!probe.exists() && probe.absoluteFilePath() != probe.absolutePath()) {
        rest = '/' + probe.fileName() + rest;
        probe = QFileInfo(probe.absolutePath());
    }
    return probe.canonicalFilePath() + rest;
}

void ShowProgress(QLabel* label, const QString& text) {
    if (!label) return;
    label->setText(text);
    label->repaint();
}

std::filesystem::path FsOf(const QString& p) { return std::filesystem::path(p.toStdString()); }

// Copies a file over its target through a work file beside it.
void CopyOver(const QString& src, const QString& dst) {
    if (!CopyFileReplacing(src, dst)) RaiseError(errPathFileAccess, src);
}

// Moves a file over its target: a rename, or a copy and a deletion across file systems.
void MoveOver(const QString& src, const QString& dst) {
    std::error_code ec;
    std::filesystem::rename(FsOf(src), FsOf(dst), ec);
    if (!ec) return;
    if (ec != std::errc::cross_device_link) RaiseError(errPathFileAccess, src);
    CopyOver(src, dst);
    if (!QFile::remove(src)) RaiseError(errPermissionDenied, src);
}

enum class Decision { Write, Leave, Cancel };

Decision Ask(const QString& text, const QString& title, const QString& f) {
    switch (MsgBox(FormatMsg(LocText(text), {f}), vbYesNoCancel | vbQuestion, LocText(title))) {
        case vbYes: return Decision::Write;
        case vbNo: return Decision::Leave;
        default: return Decision::Cancel;
    }
}

// A file larger than any the program writes itself is copied only when the user wants it.
Decision AskLarge(const QString& f, qint64 bytes) {
    const QString megabytes = QString::number((bytes + (1 << 20) - 1) >> 20);
    switch (
        MsgBox(FormatMsg(LocText(QStringLiteral("Die Datei ~1 ist ~2 MB groß, größer als jede Datei, die das Programm "
                                                "selbst schreibt. Soll sie trotzdem kopiert werden?")),
                         {f, megabytes}),
               vbYesNoCancel | vbQuestion, LocText(QStringLiteral("Große Datei kopieren?")))) {
        case vbYes: return Decision::Write;
        case vbNo: return Decision::Leave;
        default: return Decision::Cancel;
    }
}

// Modification times are compared to the second, as the file lists show them.
qint64 Secs(const QFileInfo& f) { return f.lastModified().toSecsSinceEpoch(); }

Decision DecideExisting(int16_t mode, const QFileInfo& src, const QFileInfo& dst, const QString& f) {
    switch (mode) {
        case kCopyKeep: return Decision::Leave;
        case kCopyAsk:
            return Ask(QStringLiteral("Die Datei ~1 existiert bereits. Soll sie überschrieben werden?§xm144D§"),
                       QStringLiteral("Datei überschreiben?§xm144E§"), f);
        case kCopyIfNewer: return Secs(src) > Secs(dst) ? Decision::Write : Decision::Leave;
        case kCopyAskIfOlder:
            if (Secs(src) >= Secs(dst)) return Decision::Write;
            return Ask(QStringLiteral("Die Quelldatei ~1 ist älter als die gleichnamige Zieldatei. Soll die Zieldatei "
                                      "trotzdem überschrieben werden?§xm144F§"),
                       QStringLiteral("Datei überschreiben?§xm1450§"), f);
        case kCopyReplace: return Decision::Write;
        default: return Decision::Leave;
    }
}

// The links of a folder (to files, folders or nothing): they are never followed. A
// link to a folder of the tree would copy the tree into itself again and again.
QStringList LinksIn(const QString& folder) {
    QStringList out;
    const QFileInfoList all =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& f : all)
        if (f.isSymLink()) out.append(f.fileName());
    return out;
}

// A name holding "\" reads as a path of other folders once a stored path is
// turned into its file-system form, so such an entry could reach past the folder
// it lies in; it is left out like a link.
bool IsPlainName(const QString& name) {
    return !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") && name != QLatin1String("..");
}

// Tells the user which links were left out of the copy (the first few of them).
void ReportSkippedLinks(const QStringList& links) {
    if (links.isEmpty()) return;
    constexpr int kShown = 10;
    QString list = links.mid(0, kShown).join(QStringLiteral("\n"));
    if (links.size() > kShown) list += QStringLiteral("\n…");
    MsgBox(LocText(QStringLiteral("Verknüpfungen werden nicht kopiert. Ausgelassen wurden:")) + QStringLiteral("\n\n") +
               list,
           vbOKOnly | vbInformation);
}

void ReportCopyError(int32_t number, const QString& src) {
    ReportError(1, number, QStringLiteral("modMain.FolderCopy"),
                FormatMsg(LocText(QStringLiteral("Fehler beim Kopieren des Ordners ~1§xm1453§")), {src}));
}

}  // namespace

bool FolderCopy(const QString& source, const QString& target, bool withSubfolders, bool copyFiles, int16_t mode,
                QLabel* progressLabel, qint64 askAbove) {
    if (progressLabel) {
        progressLabel->clear();
        progressLabel->show();
    }
    const QString srcRoot = FsFolder(source);
    const QString dstRoot = FsFolder(target);
    // A copy onto itself would delete each file before copying it, and a copy into
    // its own subtree would walk the files it has just made without end.
    const QString resolvedSrc = ResolvedFolder(srcRoot) + '/';
    const QString resolvedDst = ResolvedFolder(dstRoot) + '/';
    if (resolvedDst == resolvedSrc || (withSubfolders && resolvedDst.startsWith(resolvedSrc))) {
        ReportCopyError(errPathFileAccess, source);
        if (progressLabel) progressLabel->hide();
        return false;
    }

    bool cancelled = false;
    QStringList skippedLinks;
    QStringList work{QString()};
    for (int w = 0; w < work.size() && !cancelled; ++w) {
        const QString rel = work[w];
        const QString src = srcRoot + rel;
        const QString dst = dstRoot + rel;
        try {
            if (!QFileInfo(src).isDir()) RaiseError(errPathNotFound, src);
            // Every target folder, resolved, stays inside the target: a link met on
            // the way (made before the copy) would lead the copy elsewhere.
            if (!(ResolvedFolder(dst) + '/').startsWith(resolvedDst)) RaiseError(errPathFileAccess, dst);
            if (!QFileInfo(dst).isDir() && !QDir().mkpath(dst)) RaiseError(errPathNotFound, dst);
            for (const QString& link : LinksIn(src)) skippedLinks.append(rel + link);
            const QStringList files = QDir(src).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
            for (const QString& f : files) {
                if (cancelled) break;
                if (!IsPlainName(f)) {
                    skippedLinks.append(rel + f);
                    continue;
                }
                const QFileInfo srcInfo(src + f);
                const QFileInfo dstInfo(dst + f);
                if (askAbove > 0 && srcInfo.size() > askAbove) {
                    const Decision d = AskLarge(f, srcInfo.size());
                    if (d == Decision::Cancel) {
                        cancelled = true;
                        break;
                    }
                    if (d == Decision::Leave) continue;
                }
                if (dstInfo.exists()) {
                    // The same file reached through a link is left as it is.
                    if (srcInfo.canonicalFilePath() == dstInfo.canonicalFilePath()) continue;
                    const Decision d = DecideExisting(mode, srcInfo, dstInfo, f);
                    if (d == Decision::Cancel) {
                        cancelled = true;
                        break;
                    }
                    if (d == Decision::Leave) continue;
                }
                if (copyFiles) {
                    ShowProgress(progressLabel, FormatMsg(LocText(QStringLiteral("Kopiere ~1§xm1451§")), {f}));
                    CopyOver(src + f, dst + f);
                } else {
                    ShowProgress(progressLabel, FormatMsg(LocText(QStringLiteral("Verschiebe ~1§xm1452§")), {f}));
                    MoveOver(src + f, dst + f);
                }
            }
            if (withSubfolders && !cancelled)
                for (const QString& d :
                     QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
                    if (IsPlainName(d)) work.append(rel + d + '/');
                    else skippedLinks.append(rel + d);
                }
        } catch (const RunTimeError& e) {
            ReportCopyError(e.number(), src);
        }
    }
    if (progressLabel) progressLabel->hide();
    ReportSkippedLinks(skippedLinks);
    return cancelled;
}

void FolderSize(const QString& folder, int32_t& total1, QLabel* label1, int32_t& total2, QLabel* label2) {
    ShowFolderSizes(total1, label1, total2, label2);
    const QString root = FsFolder(folder);
    QStringList work{QString()};
    for (int w = 0; w < work.size(); ++w) {
        const QString dir = root + work[w];
        try {
            if (!QFileInfo(dir).isDir()) RaiseError(errPathNotFound, dir);
            // Links are not followed: a link back into the tree would be counted without end.
            for (const QString& f : QDir(dir).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
                if (!IsPlainName(f)) continue;
                const int32_t len = GetFileLen(dir + f);
                total1 = int32_t(std::min<int64_t>(int64_t(total1) + len, INT32_MAX));
                total2 = int32_t(std::min<int64_t>(int64_t(total2) + len, INT32_MAX));
            }
            ShowFolderSizes(total1, label1, total2, label2);
            for (const QString& d :
                 QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
                if (IsPlainName(d)) work.append(work[w] + d + '/');
        } catch (const RunTimeError& e) {
            ReportError(
                1, e.number(), QStringLiteral("modMain.FolderSize"),
                FormatMsg(LocText(QStringLiteral("Fehler beim Errechnen der Größe des Ordners ~1§xm1454§")), {dir}));
        }
    }
    ShowFolderSizes(total1, label1, total2, label2);
}
