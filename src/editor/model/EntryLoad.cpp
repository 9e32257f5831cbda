#include "editor/model/EntryLoad.h"

#include "vocdb/EntryMarkup.h"
#include "vocdb/EntryParser.h"

#include <QStringView>

QString EscapeLooseMarkup(const QString& stored) {
    QString out;
    qsizetype done = 0;  // stored up to here is in out
    for (qsizetype at = stored.indexOf(QLatin1Char('<')); at >= 0;) {
        const qsizetype gt = stored.indexOf(QLatin1Char('>'), at + 1);
        const qsizetype next = stored.indexOf(QLatin1Char('<'), at + 1);
        const bool whole = gt >= 0 && (next < 0 || gt < next);
        if (!whole) {
            if (out.isEmpty()) out.reserve(stored.size() + 16);
            out += QStringView(stored).mid(done, at - done);
            out += MarkupTag::Lt;
            done = at + 1;
        }
        at = whole ? stored.indexOf(QLatin1Char('<'), gt + 1) : next;
    }
    if (done == 0) return stored;
    out += QStringView(stored).mid(done);
    return out;
}

void ParseEntryForEdit(const QString& part1, const QString& part2, bool inputMode) {
    gGapCounter = 0;
    ParseVocText(1, EscapeLooseMarkup(part1), inputMode, QString());
    ParseVocText(2, EscapeLooseMarkup(part2), inputMode, QString());
}
