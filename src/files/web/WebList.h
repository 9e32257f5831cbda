#pragma once
// The download list "webdir.dat": its file entries, news items and categories,
// read from the downloaded copy in the user's Temp folder.
//
// The list is a settings-style file: format number, version, header text, the
// file count N with N entries of 15 values, the news count M with M items of 3
// values; strings are escaped. The list comes from the network, so its counts are
// capped and checked against the bytes that follow, and an entry whose language
// folder or file name is not one plain name is kept but never offered.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

constexpr int32_t kWebMaxFiles = 10000;
constexpr int32_t kWebMaxNews = 1000;
constexpr int kWebMaxNewsText = 32000;
// Bit value of the flags of an entry or news item that is shown.
constexpr int32_t kWebShownFlag = 2;

struct WebFileEntry {
    QString Reserved;  // holds the file's SHA-256 digest in hex
    QString Category;
    QString Folder;    // language folder
    QString FileName;  // name on the server, ".vp2" packed or ".vt2" plain
    QString Caption1, Caption2, Author, Copyright, Description;
    int32_t VocCount = 0;
    float Created = 0;            // day number
    float DownloadsPerMonth = 0;  // above 1,000,000 or below 0: new
    int32_t ReservedNum = 0;
    int32_t SizeBytes = 0;
    int32_t Flags = 0;
    bool Loaded = false;  // the file is already in a vocabulary folder
    QString LocalName;    // the name in its language folder
    // Folder, server name and local name are each one plain name: only then can
    // the entry be offered and stored.
    bool Offerable = false;
};

struct WebNewsItem {
    QString NewsText;
    float NewsDate = 0;
    int32_t NewsFlags = 0;
};

struct WebDirList {
    QString Header;
    std::vector<WebFileEntry> Files;
    std::vector<WebNewsItem> News;
    QStringList Categories;  // distinct, in order of first appearance, case-sensitive
};

// The local name of a server name: a ".vp2" ending (exact case) is cut, else a
// ".vt2" ending in any case; then ".vt2" is appended.
QString WebTargetName(const QString& serverName);
// True when the text can stand as one element of a path inside a vocabulary root:
// what the file lists accept as a name, with no "..".
bool IsPlainWebName(const QString& name);
// The digest of an entry's reserved text: 64 hex digits in lower case, or "".
QString WebEntryDigest(const WebFileEntry& entry);

// Reads the list at path. False on any fault of the file (missing, not beginning
// with the settings-file format number, cut short, a count out of range or larger
// than the bytes that follow); the number of the fault is set then (53 missing,
// 13 no list, 62 past end, 6 count out of range).
bool ReadWebDir(const QString& path, WebDirList& list, int32_t& errorNumber);

// Marks the entries whose local file exists under the public root or, failing
// that, under the private root (roots end in "/"; an empty root is skipped).
void MarkLoadedEntries(std::vector<WebFileEntry>& files, const QString& publicRoot, const QString& privateRoot);
