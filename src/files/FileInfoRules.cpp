#include "files/FileInfoRules.h"

#include "core/settings/OptKeys.h"
#include "core/settings/OptTable.h"
#include "core/text/LocText.h"
#include "core/text/MarkupUtils.h"
#include "core/text/StartTables.h"
#include "core/text/ValueHelpers.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "platform/db/DbRecordset.h"
#include "vocdb/FieldNames.h"
#include "vocdb/FileOptions.h"
#include "vocdb/KeyText.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QLocale>

#include <algorithm>

namespace {

// The author whose word counts name the ranges of the frequency example.
const QString kFrequencyAuthor = QStringLiteral("Cicero");

ExampleCategory Row(const char* caption, const char* name, const char* field, int16_t kind, const QString& list) {
    return {LocText(QString::fromUtf8(caption)), LocText(QString::fromUtf8(name)), LocText(QString::fromUtf8(field)),
            kind, LocText(list)};
}

}  // namespace

const std::array<ExampleCategory, kExampleCategories>& ExampleCategories() {
    static const std::array<ExampleCategory, kExampleCategories> rows = {
        Row("Kapitel§fi001E§", "Kapitel§fi1009§", "Kapitel§fi100A§", kKindLink,
            QStringLiteral("Beispielkapitel 1\\Abschnitt a|Beispielkapitel 1\\Abschnitt b|Beispielkapitel 2§fi100B§")),
        Row("Lektion§fi0017§", "Lektion§fi100C§", "Lektion§fi100D§", kKindLink,
            QStringLiteral("Lektion 1\\Abschnitt 1.1|Lektion 1\\Abschnitt 1.2|Lektion 2§fi100E§")),
        Row("Wortart§fi001D§", "Wortart§fi100F§", "Wortart§fi1010§", kKindKeyword,
            QStringLiteral("Substantive=s|Verben=v|Adjektive und Adverbien=ad|Sonstiges=al§fi1011§")),
        Row("Wortschatz§fi001B§", "Wortschatz§fi1012§", "Wortschatz§fi1013§", kKindLink,
            QStringLiteral("Basiswortschatz|Aufbauwortschatz|Spezialwortschatz§fi1014§")),
        Row("Freie Stichwort-Liste§fi0018§", "Stichwort§fi1015§", "Stichwort§fi1016§", kKindKeyword,
            QStringLiteral("Beruf=b|Hobby=h§fi1017§")),
        Row("Seitenzahl§fi001A§", "Seitenzahl§fi1018§", "Seitenzahl§fi1019§", kKindNumber,
            QStringLiteral("Seite 1-99=1-99|Seite 100-199=100-199§fi101A§")),
        Row("Häufigkeit§fi0019§", "Häufigkeit§fi101B§", "Häufigkeit§fi101C§", kKindNumber,
            QStringLiteral("Über 1000-mal bei ") + kFrequencyAuthor +
                QStringLiteral("=1000-1000000|500- bis 999-mal bei ") + kFrequencyAuthor +
                QStringLiteral("=500-999§fi101D§")),
    };
    return rows;
}

int16_t ExampleChapterFlag(int i, bool kapitelTicked) {
    if (i == 0) return 2;
    if (i == 1) return kapitelTicked ? 1 : 2;
    return 1;
}

int FindCharsetRow(int charset) {
    for (int row = 1; row < kCharsetCount; ++row)
        if (Charsets()[size_t(row)].Number == charset) return row;
    return 0;
}

void NewEntries(DbDatabase& db, const QString& name, const QString& list) {
    int16_t kind = kKindLink;
    if (list.contains(QLatin1Char('='))) kind = GetFieldType(db, name);
    DbRecordset rs;
    try {
        rs = db.OpenTable(name);
        for (const QString& item : list.split(QLatin1Char('|'))) {
            const qsizetype eq = item.indexOf(QLatin1Char('='));
            const QString text = eq < 0 ? item : item.left(eq);
            const QString rest = eq < 0 ? QString() : item.mid(eq + 1);
            if (text.isEmpty()) continue;
            QString alias, min, max;
            if (kind == kKindNumber || kind == kKindRange) {
                const qsizetype dash = rest.indexOf(QLatin1Char('-'), 1);
                if (dash > 0) {
                    min = rest.left(dash);
                    max = rest.mid(dash + 1);
                }
            } else if (kind == kKindKeyword) {
                alias = rest;
            }
            rs.AddNew();
            rs.SetValue(name, DbValue(text));
            if (!alias.isEmpty()) rs.SetValue(QStringLiteral("Alias"), DbValue(alias));
            bool ok = false;
            if (!min.isEmpty()) {
                const double v = min.toDouble(&ok);
                rs.SetValue(QStringLiteral("Min"), ok ? DbValue(v) : DbValue(min));
            }
            if (!max.isEmpty()) {
                const double v = max.toDouble(&ok);
                rs.SetValue(QStringLiteral("Max"), ok ? DbValue(v) : DbValue(max));
            }
            rs.Update();
        }
        rs.Close();
    } catch (const RunTimeError&) {
        // An example list is a help, not data of the user: a failure leaves the
        // category with the items added so far, and the file stays usable.
        if (rs.IsOpen()) rs.Close();
    }
}

QString TrainTypesText(const std::array<bool, 9>& offered) {
    QString text;
    for (bool b : offered) text += b ? QLatin1Char('1') : QLatin1Char('0');
    return text.leftJustified(20, QLatin1Char('0'), true);
}

QString TrainContText(const std::array<int, 8>& indexes) {
    QString text;
    for (int i : indexes) text += QString::number(std::clamp(i, 0, 3));
    return text;
}

int TrainContIndex(const QString& option, int i) {
    if (i >= option.size()) return 0;
    const int digit = option[i].digitValue();
    return std::clamp(digit < 0 ? 0 : digit, 0, 3);
}

QString TrainContList(int i, const QString& lang1, const QString& lang2) {
    const QString list =
        (i == 0 || i == 2)
            ? LocText(QStringLiteral("--- Nicht möglich --- #Nur ~1 -> ~2#Nur ~2 -> ~1#In beide Richtungen§fi103F§"))
            : LocText(QStringLiteral("--- Nicht möglich --- #Nur in ~1#Nur in ~2#In ~1 und ~2§fi1040§"));
    return QLatin1Char(' ') + FormatMsg(list, {lang1, lang2});
}

namespace {

bool TagAt(QStringView t, qsizetype i, QLatin1String tag) { return t.sliced(i).startsWith(tag); }

}  // namespace

// One pass over the tags of each text. The word section runs up to the first "<phr>",
// the phrase section from there. An audio link in a form line, or inside a gap of a
// word line, is a form; in a word line otherwise a word. The line of a link is the
// last tag beginning "<lin" before it, and it is inside a gap when the last "<gap>"
// before it comes after the last "</gap>".
void ScanEntryCont(FileContentFlags& flags, const QString& text1, const QString& text2) {
    auto& f = flags.Found;
    for (int s = 0; s < 2; ++s) {
        if (std::all_of(f.begin(), f.end(), [s](const std::array<bool, 2>& k) { return k[size_t(s)]; })) continue;
        const QStringView t = s == 0 ? text1 : text2;
        bool phrase = false;
        qsizetype line = -1, gap = -1, gapEnd = -1;
        const qsizetype n = t.size();
        for (qsizetype i = t.indexOf(u'<'); i >= 0 && i + 1 < n; i = t.indexOf(u'<', i + 1)) {
            const size_t lines = phrase ? 2 : 0;  // kinds 0 and 1 in the word section, 2 and 3 in the phrase section
            // The letter after "<" tells which of the tags it can be.
            switch (t[i + 1].unicode()) {
                case u'l':
                    if (!TagAt(t, i, QLatin1String("<lin"))) break;
                    line = i;
                    if (TagAt(t, i, QLatin1String("<lin>"))) f[lines][s] = true;
                    else if (TagAt(t, i, QLatin1String("<lin.f>"))) f[lines + 1][s] = true;
                    break;
                case u'g':
                    if (!TagAt(t, i, QLatin1String("<gap>"))) break;
                    gap = i;
                    f[lines + 1][s] = true;
                    break;
                case u'/':
                    if (TagAt(t, i, QLatin1String("</gap>"))) gapEnd = i;
                    break;
                case u'p':
                    if (TagAt(t, i, QLatin1String("<phr>"))) phrase = true;
                    break;
                case u'a':
                    if (line >= 0 && TagAt(t, i, QLatin1String("<aud>"))) {
                        const size_t audio = phrase ? 6 : 4;  // word, then form
                        if (TagAt(t, line, QLatin1String("<lin.f>"))) f[audio + 1][s] = true;
                        else if (TagAt(t, line, QLatin1String("<lin>"))) f[gap > gapEnd ? audio + 1 : audio][s] = true;
                    }
                    break;
                default: break;
            }
        }
    }
}

void VocKeysRebuild(OpenVocFile& file, const std::function<void(int64_t, int64_t)>& progress) {
    DbDatabase& db = file.Db;
    const QString col1 = file.Opts().Str(Opt_LangName1), col2 = file.Opts().Str(Opt_LangName2);
    bool inTrans = false;
    try {
        DbCheckName(col1);
        DbCheckName(col2);
        struct Change {
            int32_t nr;
            int k;
            QString text;
        };
        std::vector<Change> changes;
        int64_t total = 0, done = 0;
        // The table's count is bounded like every read, and kept while the file is unchanged.
        total = db.OpenTable(QStringLiteral("Voc")).RecordCount();
        const int16_t script = file.Opts().Int(Opt_CharSet0);
        db.ReadRows(QStringLiteral("SELECT \"Nr\", %1, %2 FROM \"Voc\"").arg(DbQuoteName(col1), DbQuoteName(col2)), {},
                    [&](const std::vector<DbValue>& row) {
                        for (int k = 1; k <= 2; ++k) {
                            const QString text = NullToStr(row[size_t(k)]);
                            const qsizetype at = text.indexOf(QLatin1String("\r\n<ent>"));
                            if (at < 0) continue;
                            int16_t charset = script, restart = -2;
                            const QString fresh = MakeKeyText(text, k, charset, restart) + text.mid(at);
                            if (fresh != text) changes.push_back({int32_t(row[0].asDouble()), k, fresh});
                        }
                        // Reading and making the keys is the first half of the work.
                        if (progress && (++done % 256) == 0) progress(done, 2 * total);
                    });
        db.BeginTrans();
        inTrans = true;
        DbCommand set1 =
            db.Prepare(QStringLiteral("UPDATE \"Voc\" SET %1 = ? WHERE \"Nr\" = ?").arg(DbQuoteName(col1)));
        DbCommand set2 =
            db.Prepare(QStringLiteral("UPDATE \"Voc\" SET %1 = ? WHERE \"Nr\" = ?").arg(DbQuoteName(col2)));
        const int64_t count = int64_t(changes.size());
        for (int64_t i = 0; i < count; ++i) {
            const Change& c = changes[size_t(i)];
            (c.k == 1 ? set1 : set2).Run({DbValue(c.text), DbValue(c.nr)});
            // Writing the changed texts is the second half.
            if (progress && ((i + 1) % 256) == 0) progress(total + (i + 1) * total / count, 2 * total);
        }
        db.CommitTrans();
        inTrans = false;
        if (progress) progress(2 * total, 2 * total);
    } catch (const RunTimeError&) {
        // The key lines are derived from the texts; a failure leaves the former ones,
        // which still name the entries, and the texts themselves unchanged.
        if (inTrans) db.Rollback();
    }
}

QString LangRename(OpenVocFile& file, Selection& selection, const QString& oldName, QString newName, int32_t optKey,
                   int16_t column) {
    MakeColName(newName, column);
    if (newName.isEmpty() || newName == oldName) return oldName;
    const QString fields = file.Opts().Str(Opt_FieldList);
    const bool taken =
        fields.contains(QLatin1Char('[') + newName + kLinkSuffix + QLatin1Char(']'), Qt::CaseInsensitive) ||
        (fields.contains(QLatin1Char('[') + newName + QLatin1Char(']'), Qt::CaseInsensitive) &&
         newName.compare(oldName, Qt::CaseInsensitive) != 0);
    if (taken) {
        MsgBox(
            FormatMsg(LocText(QStringLiteral("Es ist nicht möglich, die Sprache ~1 in ~2 umzubenennen, da bereits ein "
                                             "Feld mit diesem Namen besteht!§fi103E§")),
                      {oldName, newName}));
        return oldName;
    }
    const QString path = GetDbName(file.Db);
    CloseVocDB(true, file);
    const int16_t r = OpenVocDB(file, path, true, selection);
    if (r < 0) return oldName;
    bool inTrans = false;
    try {
        file.Db.BeginTrans();
        inTrans = true;
        file.Db.RenameField(kVocTable, oldName, newName);
        file.Opts().SetStr(optKey, newName);
        BuildJoinFrom(file.Db, file.Opts());
        SaveProp(file);
        file.Db.CommitTrans();
        return newName;
    } catch (const RunTimeError&) {
        // The name stays what it was in the file and in the option store.
        if (inTrans) file.Db.Rollback();
        file.Opts().SetStr(optKey, oldName);
        BuildJoinFrom(file.Db, file.Opts());
        return oldName;
    }
}

FileStats CalcStat(DbDatabase& db, const QString& lang1, const QString& lang2) {
    FileStats st;
    QStringList textCats, lists;
    for (const QString& f : db.FieldNames(kVocTable)) {
        const int16_t kind = GetFieldType(db, f);
        if (kind == kKindLink) lists << StripLinkSuffix(f);
        else if (kind == kKindNumber) lists << f;
        else if (kind == kKindRange || kind == kKindKeyword) {
            textCats << f;
            lists << f;
        }
    }
    QString select = DbQuoteName(lang1) + QStringLiteral(", ") + DbQuoteName(lang2);
    for (const QString& c : textCats) select += QStringLiteral(", ") + DbQuoteName(c);
    std::vector<FileStats::Item> cats(size_t(textCats.size()));
    for (qsizetype i = 0; i < textCats.size(); ++i) cats[size_t(i)].Name = textCats[i];
    db.ReadRows(QStringLiteral("SELECT %1 FROM \"Voc\"").arg(select), {}, [&](const std::vector<DbValue>& row) {
        for (int k = 0; k < 2; ++k) {
            const int64_t n =
                RemoveEnclosed(RemoveMedParts(NullToStr(row[size_t(k)])), QStringLiteral("<"), QStringLiteral(">"))
                    .size();
            st.LangSum[size_t(k)] += n;
            st.LangMax[size_t(k)] = std::max(st.LangMax[size_t(k)], n);
        }
        for (size_t c = 0; c < cats.size(); ++c) {
            const DbValue& v = row[c + 2];
            if (v.isNull()) continue;
            const int64_t n = NullToStr(v).trimmed().size();
            cats[c].Sum += n;
            cats[c].Max = std::max(cats[c].Max, n);
        }
    });
    for (const QString& l : lists) {
        FileStats::Item item;
        item.Name = l;
        if (db.TableExists(l)) {
            db.ReadRows(QStringLiteral("SELECT %1 FROM %2").arg(DbQuoteName(l), DbQuoteName(l)), {},
                        [&](const std::vector<DbValue>& row) {
                            ++item.Count;
                            if (row[0].isNull()) return;
                            const int64_t n = NullToStr(row[0]).trimmed().size();
                            item.Sum += n;
                            item.Max = std::max(item.Max, n);
                        });
        }
        st.Lists.push_back(item);
    }
    st.Total = st.LangSum[0] + st.LangSum[1];
    for (const FileStats::Item& c : cats) {
        st.Chars.push_back(c);
        st.Total += c.Sum;
    }
    for (const FileStats::Item& l : st.Lists) {
        if (textCats.contains(l.Name)) continue;
        st.Chars.push_back(l);
        st.Total += l.Sum;
    }
    return st;
}

QString Grouped(int64_t n) { return QLocale(QLocale::German).toString(qlonglong(n)); }
