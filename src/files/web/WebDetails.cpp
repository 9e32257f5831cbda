#include "files/web/WebDetails.h"

#include "core/text/LocText.h"
#include "core/text/TextHelpers.h"
#include "core/text/ValueHelpers.h"

#include <QLocale>
#include <QSet>
#include <cmath>

namespace {
const QString kBr = QStringLiteral("\r\n");

QString Grouped(qint64 n) {
    static const QLocale german(QLocale::German, QLocale::Germany);
    return german.toString(n);
}

QString DateOrEmpty(double day) {
    try {
        return DateToText(std::floor(day));
    } catch (...) {  // a day number outside the calendar shows as no date; the rest of the text stands
        return {};
    }
}
}  // namespace

QString WebFileNameText(const WebFileEntry& e) { return e.Folder + QStringLiteral(" - ") + e.FileName; }

QString WebFileInfoText(const WebFileEntry& e) {
    QString s;
    if (e.VocCount >= 1)
        s += QString::number(e.VocCount) + ' ' +
             (e.VocCount == 1 ? LocText(QStringLiteral("Vokabel§iw1022§"))
                              : LocText(QStringLiteral("Vokabeln§iw1023§"))) +
             kBr;
    if (!e.Caption1.isEmpty())
        s += e.Caption1 + (e.Caption2.isEmpty() ? QString() : QStringLiteral(" - ") + e.Caption2);
    s += kBr;
    s += e.Description + kBr;
    s += kBr;
    if (!e.Author.isEmpty()) s += FormatMsg(LocText(QStringLiteral("Von ~1§iw1024§")), {e.Author}) + kBr;
    s += FormatMsg(LocText(QStringLiteral("Erstellt am ~1§iw1025§")), {DateOrEmpty(e.Created)}) + kBr;
    if (!e.Copyright.isEmpty()) {
        const QString mark = LocText(QStringLiteral("(c)§iw1027§"));
        s += (e.Copyright.left(mark.size()).toLower() == mark
                  ? e.Copyright
                  : FormatMsg(LocText(QStringLiteral("(c) ~1§iw1028§")), {e.Copyright})) +
             kBr;
    }
    s += kBr;
    if (e.DownloadsPerMonth > 0)
        s += FormatMsg(LocText(QStringLiteral("Downloads pro Monat: ~1§iw1029§")),
                       {Grouped(qint64(std::trunc(double(e.DownloadsPerMonth))))}) +
             kBr;
    if (e.SizeBytes > 0)
        s += FormatMsg(LocText(QStringLiteral("Dateigröße: ~1 KB§iw102A§")),
                       {Grouped(qint64(std::llround(e.SizeBytes / 1024.0)))}) +
             kBr;
    return s;
}

WebStats WebStatsOf(const std::vector<const WebFileEntry*>& entries) {
    QSet<QString> folders;
    qint64 vocs = 0, bytes = 0;
    for (const WebFileEntry* e : entries) {
        folders.insert(e->Folder);
        vocs += e->VocCount;
        bytes += e->SizeBytes;
    }
    return {Grouped(folders.size()), Grouped(qint64(entries.size())), Grouped(vocs), Grouped(bytes / 1024)};
}

QString WebNewsText(const std::vector<WebNewsItem>& news, bool newOnly, double lastCall, double& newest) {
    const double start = newOnly ? lastCall : double(kWebFirstDay);
    newest = kWebFirstDay;
    QString gathered;
    // From the last item to the first, each block put in front: the text lists the
    // items in list order, and when it grows too long the earliest give way.
    for (auto it = news.rbegin(); it != news.rend(); ++it) {
        if ((it->NewsFlags & kWebShownFlag) == 0) continue;
        newest = std::max(newest, double(it->NewsDate));
        if (std::floor(double(it->NewsDate)) < std::floor(start)) continue;
        const QString heading =
            FormatMsg(LocText(QStringLiteral("Nachricht vom ~1§iw102B§")), {DateOrEmpty(it->NewsDate)});
        if (6 + it->NewsText.size() + heading.size() + gathered.size() > kWebMaxNewsText) {
            gathered = QStringLiteral("[...]") + kBr + kBr + gathered;
            break;
        }
        const QString block = heading + kBr + QString(heading.size(), '-') + kBr + it->NewsText;
        gathered = gathered.isEmpty() ? block : block + kBr + kBr + kBr + gathered;
    }
    if (!gathered.isEmpty() && newOnly && start > kWebFirstDay)
        gathered = FormatMsg(LocText(QStringLiteral("~1-Nachrichten seit dem letzten Aufruf am ~2:§iw102D§")),
                             {GetPrgTitle(false, 0), DateOrEmpty(start)}) +
                   kBr + kBr + gathered;
    return gathered;
}
