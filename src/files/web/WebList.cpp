#include "files/web/WebList.h"

#include "core/files/FileNameRule.h"
#include "core/files/PathHelpers.h"
#include "core/files/SeqFile.h"
#include "core/settings/SettingsFiles.h"
#include "platform/RunTimeError.h"

namespace {
// Every value takes at least its separator, so n records of k values need n * k bytes.
bool CountFits(int32_t count, int32_t cap, int values, const SeqReader& in) {
    return count >= 0 && count <= cap && int64_t(count) * values <= in.BytesLeft();
}
}  // namespace

QString WebTargetName(const QString& serverName) {
    QString name = serverName;
    if (name.endsWith(QStringLiteral(".vp2"), Qt::CaseSensitive)) name.chop(4);
    else if (name.endsWith(QStringLiteral(".vt2"), Qt::CaseInsensitive)) name.chop(4);
    return name + QStringLiteral(".vt2");
}

bool IsPlainWebName(const QString& name) {
    return !name.isEmpty() && !name.contains(QStringLiteral("..")) && CleanNewName(name) == name;
}

QString WebEntryDigest(const WebFileEntry& entry) {
    const QString d = entry.Reserved.trimmed().toLower();
    if (d.size() != 64) return {};
    for (QChar c : d)
        if (!c.isDigit() && (c < 'a' || c > 'f')) return {};
    return d;
}

bool ReadWebDir(const QString& path, WebDirList& list, int32_t& errorNumber) {
    list = WebDirList();
    errorNumber = 0;
    if (!FileExists(path)) {
        errorNumber = errFileNotFound;
        return false;
    }
    try {
        SeqReader in;
        in.Open(path);
        int32_t format = 0, version = 0;
        in.Header(format, version);
        // Any other answer (a page of the server, a file of another kind) is no list,
        // not an empty one.
        if (format != kFileFormat) {
            errorNumber = errTypeMismatch;
            return false;
        }
        list.Header = DecodeDatText(in.Str());
        const int32_t n = in.Long();
        if (!CountFits(n, kWebMaxFiles, 15, in)) {
            errorNumber = errOverflow;
            return false;
        }
        list.Files.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i) {
            WebFileEntry e;
            e.Flags = in.Long();
            QString* texts[] = {&e.Reserved, &e.Category, &e.Folder,    &e.FileName,   &e.Caption1,
                                &e.Caption2, &e.Author,   &e.Copyright, &e.Description};
            for (QString* t : texts) *t = DecodeDatText(in.Str());
            e.VocCount = in.Long();
            e.Created = in.Sng();
            e.DownloadsPerMonth = in.Sng();
            e.ReservedNum = in.Long();
            e.SizeBytes = in.Long();
            e.LocalName = WebTargetName(e.FileName);
            e.Offerable = IsPlainWebName(e.Folder) && IsPlainWebName(e.FileName) && IsPlainWebName(e.LocalName);
            if (!list.Categories.contains(e.Category, Qt::CaseSensitive)) list.Categories.append(e.Category);
            list.Files.push_back(std::move(e));
        }
        const int32_t m = in.Long();
        if (!CountFits(m, kWebMaxNews, 3, in)) {
            errorNumber = errOverflow;
            return false;
        }
        list.News.reserve(size_t(m));
        for (int32_t i = 0; i < m; ++i) {
            WebNewsItem item;
            item.NewsFlags = in.Long();
            item.NewsDate = in.Sng();
            item.NewsText = DecodeDatText(in.Str()).left(kWebMaxNewsText);
            list.News.push_back(std::move(item));
        }
        return true;
    } catch (const RunTimeError& e) {
        errorNumber = e.number();
        list = WebDirList();
        return false;
    }
}

void MarkLoadedEntries(std::vector<WebFileEntry>& files, const QString& publicRoot, const QString& privateRoot) {
    for (WebFileEntry& e : files) {
        e.Loaded = false;
        if (!e.Offerable) continue;
        const QString rel = e.Folder + '/' + e.LocalName;
        e.Loaded = (!publicRoot.isEmpty() && FileExists(publicRoot + rel)) ||
                   (!privateRoot.isEmpty() && FileExists(privateRoot + rel));
    }
}
