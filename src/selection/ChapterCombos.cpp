#include "selection/ChapterDirectory.h"
#include "selection/ChapterCombos.h"

#include "core/hooks/MainGlobals.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "selection/ChapDir.h"
#include "selection/ChapLevels.h"
#include "selection/ChapState.h"
#include "vocdb/FieldNames.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QComboBox>

#include <algorithm>

namespace {

const QString kSeparator = QStringLiteral("-----------");
const QString kGroupItem = QStringLiteral("*Group-");

QString BlockWord(OpenVocFile& file) {
    return LocText(ChapLessonWording(file) ? QStringLiteral("Abschnitte à") : QStringLiteral("Lektionen à"));
}

// Sets the suppress flag for the lifetime of the guard.
struct Suppress {
    explicit Suppress(ChapState* s) : state(s) {
        if (state) state->SuppressEvents = true;
    }
    ~Suppress() {
        if (state) state->SuppressEvents = false;
    }
    ChapState* state;
};

// The group fields of Voc as the combos list them.
QStringList GroupFieldNames(DbDatabase& db) {
    QStringList names;
    if (!db.IsOpen()) return names;
    QStringList fields;
    try {
        fields = db.FieldNames(kVocTable);
    } catch (...) {
        // An unreadable table offers no chapters; the file is only read.
        return names;
    }
    for (const QString& f : fields) {
        const int16_t kind = GetFieldType(db, f);
        if (kind == kKindLink && IsLinkFieldName(f)) names << StripLinkSuffix(f);
        else if (kind >= kKindNumber && kind <= kKindKeyword && TableExists(f, db)) names << f;
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return CompareCodes(a, b) < 0; });
    return names;
}

// The block size number 1..9 of position i of a combo, 0 for the separator before
// the block items, below 0 for a field or the first line.
int BlockNo(const QComboBox* combo, int i) { return i - (combo->count() - 10); }

}  // namespace

void CboChapterRefresh(const ChapterCombos& combos, OpenVocFile& file, ChapState* state) {
    Suppress guard(state);
    const QStringList names = GroupFieldNames(file.Db);
    const QString word = BlockWord(file);
    for (QComboBox* c : combos) {
        c->clear();
        c->addItem(kSeparator);
        c->addItems(names);
        if (c->count() > 1) c->addItem(kSeparator);
        for (const int size : kChapBlockSizes) c->addItem(word + " " + QString::number(size));
        c->setCurrentIndex(-1);
    }
}

void CboChapterSet(const ChapterCombos& combos, OpenVocFile& file, const OptTable& userOpts, const QString& levelText,
                   ChapState* state) {
    Suppress guard(state);
    const bool showAll = userOpts.Int(Opt_UserLevel) > 2;
    QString rest = levelText;
    int set = 0;
    while (rest.contains(QLatin1Char(']')) && set < 3) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        const qsizetype open = rest.indexOf(QLatin1Char('['));
        QString item = open >= 0 && open < close ? rest.mid(open + 1, close - open - 1) : QString();
        rest = rest.mid(close + 1);
        if (item.isEmpty()) continue;
        if (item.startsWith(kGroupItem)) item = BlockWord(file) + " " + item.mid(kGroupItem.size());
        else if (IsLinkFieldName(item)) continue;
        const int p = combos[0]->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (p < 0) continue;
        combos[size_t(set)]->setCurrentIndex(p);
        if (showAll) combos[size_t(set)]->setVisible(true);
        ++set;
    }
}

QString CboChapterRead(const ChapterCombos& combos, OpenVocFile& file, ChapState* state) {
    {
        Suppress guard(state);
        for (QComboBox* c : combos)
            if (c->currentIndex() >= 0 && BlockNo(c, c->currentIndex()) == 0) c->setCurrentIndex(-1);
        if (combos[1]->currentIndex() < 1) {
            combos[1]->setCurrentIndex(combos[2]->currentIndex());
            combos[2]->setCurrentIndex(-1);
        }
        if (combos[0]->currentIndex() < 1) {
            combos[0]->setCurrentIndex(combos[1]->currentIndex());
            combos[1]->setCurrentIndex(combos[2]->currentIndex());
            combos[2]->setCurrentIndex(-1);
        }
        if (combos[0]->currentIndex() == 0) combos[0]->setCurrentIndex(1);
        combos[2]->setVisible(true);
    }
    QString text;
    for (const QComboBox* c : combos) {
        const int i = c->currentIndex();
        if (i <= 0) continue;
        const int d = BlockNo(c, i);
        if (d >= 1 && d <= 9) {
            text += "[*Group-" + QString::number(kChapBlockSizes[size_t(d - 1)]) + "]";
            continue;
        }
        const QString f = c->itemText(i);
        const QString item = VocFieldExists(f, file.Db) ? "{Voc.[" + f + "]}" : "{" + f + ".[" + f + "]}";
        if (!text.contains(item)) text += item;
    }
    return text;
}
