#pragma once
// The texts of the download list's details panel, statistics panel and news.
#include "files/web/WebList.h"

#include <QString>
#include <vector>

// First and last day of the date filter: 1 January 2002 and 31 December 2099.
constexpr int32_t kWebFirstDay = 37257;
constexpr int32_t kWebLastDay = 73050;

// The caption of the file name label ("Latein - cicero.vp2") and the lines of the
// information label, each ending in a line break.
QString WebFileNameText(const WebFileEntry& entry);
QString WebFileInfoText(const WebFileEntry& entry);

// The statistics of a set of entries: distinct folders (case-sensitive), files,
// entries, kilobytes; each as a whole number with digit grouping.
struct WebStats {
    QString Folders, Files, Vocs, KiloBytes;
};
WebStats WebStatsOf(const std::vector<const WebFileEntry*>& entries);

// The news text: the shown items dated on or after the start day (the last call
// for new news only, else 1 January 2002), the latest kept when the text would pass
// 32,000 characters. newest gets the latest date of the shown items (at least 1
// January 2002). "" when nothing is new.
QString WebNewsText(const std::vector<WebNewsItem>& news, bool newOnly, double lastCall, double& newest);
