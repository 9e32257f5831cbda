#include "files/web/WebTable.h"

#include "core/text/LocText.h"
#include "core/text/ValueHelpers.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {
// Text keys compare as the German desktop does, case ignored, the same on every machine.
const QCollator& TextCollator() {
    static const QCollator c = [] {
        QCollator x{QLocale(QLocale::German, QLocale::Germany)};
        x.setCaseSensitivity(Qt::CaseInsensitive);
        return x;
    }();
    return c;
}

int CompareByKey(const WebFileEntry& a, const WebFileEntry& b, int key) {
    switch (key) {
        case 1: return std::clamp(TextCollator().compare(a.Folder, b.Folder), -1, 1);
        case 2: return std::clamp(TextCollator().compare(a.FileName, b.FileName), -1, 1);
        case 3: return -CompareLong(a.VocCount, b.VocCount);
        case 4: return -CompareSng(a.Created, b.Created);
        case 5: return -CompareSng(a.DownloadsPerMonth, b.DownloadsPerMonth);
        case 6: return -CompareInt(a.Loaded ? -1 : 0, b.Loaded ? -1 : 0);
        default: return 0;
    }
}

QString Grouped(qint64 n) {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(n);
}
}  // namespace

int CompareLong(int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; }
int CompareSng(float a, float b) { return a < b ? -1 : a > b ? 1 : 0; }
int CompareInt(int16_t a, int16_t b) { return a < b ? -1 : a > b ? 1 : 0; }

std::vector<int> SortWebFiles(const std::vector<WebFileEntry>& files, int sortKey1, int sortKey2) {
    std::vector<int> keys;
    for (int k : {sortKey1, sortKey2})
        if (k > 0 && k < kWebSortKeys && std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    if (keys.empty()) keys = {1, 2};
    std::vector<int> order(files.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    // A stable sort: entries equal in every key keep their list order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (int k : keys) {
            const int r = CompareByKey(files[size_t(a)], files[size_t(b)], k);
            if (r != 0) return r < 0;
        }
        return false;
    });
    return order;
}

QString TickedCategoriesText(const QStringList& ticked) {
    QString text = QStringLiteral("*");
    for (const QString& c : ticked)
        if (!text.contains('*' + c + '*')) text += c + '*';
    return text;
}

namespace {
// True when "*" + category + "*" occurs in the text, found without making that string.
bool IsTicked(const QString& tickedText, const QString& category) {
    const qsizetype n = category.size();
    for (qsizetype p = tickedText.indexOf(category, 1); p >= 1 && p + n < tickedText.size();
         p = tickedText.indexOf(category, p + 1))
        if (tickedText[p - 1] == QLatin1Char('*') && tickedText[p + n] == QLatin1Char('*')) return true;
    return false;
}
}  // namespace

bool IsWebFileShown(const WebFileEntry& e, const QString& tickedText, int32_t dateThreshold, bool hideLoaded) {
    // The number tests first: most entries of a long list fail on the date.
    return e.Offerable && !(hideLoaded && e.Loaded) && std::floor(double(e.Created)) >= dateThreshold &&
           (e.Flags & kWebShownFlag) != 0 && IsTicked(tickedText, e.Category);
}

QStringList WebGridCells(const WebFileEntry& e) {
    static const QString kNew = LocText(QStringLiteral("NEU§iw101D§"));
    static const QString kLoaded = LocText(QStringLiteral("X§iw1021§"));
    const bool isNew = e.DownloadsPerMonth > 1000000.0f || e.DownloadsPerMonth < 0;
    QString date;
    try {
        date = DateToText(std::floor(double(e.Created)));
    } catch (...) {  // a day number outside the calendar shows as an empty cell; the entry stays listed
    }
    return {e.Folder,
            e.FileName,
            Grouped(e.VocCount),
            date,
            isNew ? kNew : Grouped(qint64(std::trunc(e.DownloadsPerMonth))),
            e.Loaded ? kLoaded : QString()};
}

QStringList WebGridHeader() {
    return {LocText(QStringLiteral("Sprachordner§iw1018§")), LocText(QStringLiteral("Dateiname§iw1019§")),
            LocText(QStringLiteral("Vokabeln§iw101A§")),     LocText(QStringLiteral("Datum§iw101B§")),
            LocText(QStringLiteral("DpM§iw101C§")),          QString()};
}
