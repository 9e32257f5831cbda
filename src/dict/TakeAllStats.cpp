#include "dict/TakeAllStats.h"

#include "core/text/LocText.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

bool NextSourceWord(const QString& text, int32_t from, const std::function<bool(QChar)>& isSep, int32_t& start,
                    int32_t& length) {
    const int32_t n = int32_t(text.size());
    int32_t c = std::clamp<int32_t>(from, 0, n);
    while (c < n && isSep(text.at(c))) ++c;
    if (c >= n) {
        start = n;
        length = 0;
        return false;
    }
    int32_t i = c;
    while (i < n && !isSep(text.at(i))) ++i;
    start = c;
    length = i - c;
    return true;
}

QString TakeAllMessage(const TakeAllCounts& c, double seconds) {
    const int64_t total = std::max<int64_t>(0, std::llround(seconds));
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(total / 3600, 2, 10, QLatin1Char('0'))
                             .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                             .arg(total % 60, 2, 10, QLatin1Char('0'));
    const QLocale loc;
    QString text = LocText(QStringLiteral("Lesezeit insgesamt (hh:mm:ss): ~1#Anzahl der Wörter in diesem Text: ~2#"
                                          "Anzahl der unterschiedlichen Wörter: ~3#§di100C§")) +
                   LocText(QStringLiteral("Davon im Wörterbuch gefunden: ~4#Bereits in der Vokabeldatei vorhanden: ~5#"
                                          "Neu in die Vokabeldatei eingetragen: ~6§di100D§"));
    if (c.Unchecked > 0)
        text += QLatin1Char('#') +
                LocText(QStringLiteral("Nicht übernommen (Auswahl zur Vokabelübernahme ausgeschaltet): ~7"));
    if (c.Unchosen > 0)
        text += QLatin1Char('#') +
                LocText(QStringLiteral("Nicht übernommen (keine Zeile in beiden Sprachen ausgewählt): ~8"));
    text = FormatMsg(text, {time, loc.toString(c.Words), loc.toString(c.Distinct), loc.toString(c.Found),
                            loc.toString(std::max(0, c.Found - c.Entered - c.Unchecked - c.Unchosen)),
                            loc.toString(c.Entered), loc.toString(c.Unchecked), loc.toString(c.Unchosen)});
    text.replace(QLatin1Char('#'), QLatin1String("\r\n"));
    return text;
}

QString TakeAllProgress(int32_t done, int32_t total) {
    const int percent = total > 0 ? int(int64_t(done) * 100 / total) : 100;
    return FormatMsg(LocText(QStringLiteral("Alle übernehmen: Wort ~1 von ~2 (~3 %)")),
                     {QLocale().toString(done), QLocale().toString(total), percent});
}
