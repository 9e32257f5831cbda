#include "editor/CatTables.h"

#include "core/settings/OptKeys.h"
#include "core/settings/UserRec.h"
#include "core/text/LocText.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbNames.h"
#include "vocdb/FieldNames.h"
#include "vocdb/OpenVocFile.h"
#include "vocdb/PersonalData.h"
#include "vocdb/VocDb.h"
#include "vocdb/VocSchema.h"

#include <QStringList>

namespace {
QString TypeName(int16_t type) {
    switch (type) {
        case 11: return LocText(QStringLiteral("Eindeutige Zuordnung§dt102B§"));
        case 12: return LocText(QStringLiteral("Zahlenbereich§dt102C§"));
        case 13: return LocText(QStringLiteral("Textbereich§dt102D§"));
        case 14: return LocText(QStringLiteral("Stichwortliste§dt102E§"));
        default: return {};
    }
}

bool IsReservedCatName(const QString& name) {
    const QString lower = name.toLower();
    const QStringList reserved = {"style",
                                  "voc",
                                  "filter",
                                  "sort",
                                  "edited",
                                  "min",
                                  "max",
                                  "alias",
                                  "rnd-var",
                                  "rnd-fix",
                                  LocText(QStringLiteral("unterstrich§dt101B§")).toLower(),
                                  LocText(QStringLiteral("nummer§dt101C§")).toLower(),
                                  "user_data",
                                  gUserDataValueCol.toLower(),
                                  gUserDataAgeCol.toLower(),
                                  gUserDataBookCol.toLower(),
                                  "user-value",
                                  "user-age",
                                  "user-lastlearn",
                                  "user-book",
                                  gEditedColName.toLower()};
    return reserved.contains(lower) || name.endsWith(" " + LocText(QStringLiteral("Auswahl§dt101A§")));
}

bool ContainsFolded(const QStringList& list, const QString& name) {
    for (const QString& n : list)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}
}  // namespace

QString CheckNewCatName(const DbDatabase& db, const QString& name) {
    if (name.isEmpty()) return LocText(QStringLiteral("Bitte geben Sie einen Namen für die Kategorie ein!§dt1017§"));
    if (!LocText(QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß§dt1018§")).contains(name.left(1).toLower()))
        return LocText(QStringLiteral("Der Name der Kategorie muss mit einem Buchstaben beginnen!§dt1019§"));
    // Typed or pasted, a name holds only letters, digits and "_": a brace or a
    // bracket would break the field lists that name it.
    for (const QChar c : name)
        if (!IsCatNameChar(c))
            return LocText(QStringLiteral("Der Name der Kategorie darf nur Buchstaben, Ziffern und '_' enthalten!"));
    if (IsReservedCatName(name))
        return LocText(
            QStringLiteral("Dieser Name ist nicht erlaubt! Bitte verwenden Sie einen anderen Namen.§dt101D§"));
    if (IsIdFieldName(name) || IsLinkFieldName(name))
        return LocText(QStringLiteral("Die Endung ~1 ist nicht erlaubt!§dt101E§"))
            .replace(QLatin1String("~1"), kLinkSuffix);
    QStringList taken;
    try {
        taken = db.TableNames();
        for (const QString& col : db.FieldNames(kVocTable)) taken << col << StripLinkSuffix(col);
    } catch (...) {
        // Names that cannot be read: the creation itself then fails and is reported.
    }
    // The engine folds letter case of ASCII only: the check folds all of Unicode, so
    // that "Übung" and "übung" cannot both be made.
    if (ContainsFolded(taken, name) || ContainsFolded(taken, name + kLinkSuffix))
        return LocText(QStringLiteral("Es gibt bereits eine Kategorie, die so heißt!§dt101F§"));
    return {};
}

int PreselectTypeIndex(const QString& name) {
    static const char* const unique[] = {"Kapitel§dt1001§", "Lektion§dt1002§", "Wortschatz§dt1004§",
                                         "Schwierigkeit§dt1008§", "Thema§dt1009§"};
    static const char* const numbers[] = {"Seitenzahl§dt1006§", "Häufigkeit§dt1007§"};
    static const char* const keywords[] = {"Wortart§dt1003§", "Stichwort§dt1005§", "Bearbeiter§dt100A§"};
    for (const char* n : unique)
        if (name == LocText(QString::fromUtf8(n))) return 0;
    for (const char* n : numbers)
        if (name == LocText(QString::fromUtf8(n))) return 1;
    for (const char* n : keywords)
        if (name == LocText(QString::fromUtf8(n))) return 3;
    return -1;
}

bool IsCatNameChar(QChar c) {
    return LocText(QStringLiteral("abcdefghijklmnopqrstuvwxyzäöüß0123456789_§dt100B§")).contains(c.toLower());
}

QString CatListLine(const QString& name, int16_t type) {
    if (name.isEmpty()) return {};
    if (type < 11 || type > 14) return QString();
    return name + "  (" + TypeName(type) + ")";
}

QString CatNameOfLine(const QString& line) {
    const qsizetype at = line.lastIndexOf(QLatin1String("  ("));
    return at < 0 ? line : line.left(at);
}

void RemoveFieldTemplates(OpenVocFile& file, const QString& body) {
    file.Opts().SetStr(Opt_FieldList, RemoveTemplateField(file.Opts().Str(Opt_FieldList), body));
    for (int n = 1; n <= kFieldLists; ++n) {
        file.Opts().SetStr(kOptAvailBase + n, RemoveTemplateField(file.Opts().Str(kOptAvailBase + n), body));
        file.Opts().SetStr(kOptInUseBase + n, RemoveTemplateField(file.Opts().Str(kOptInUseBase + n), body));
    }
    BuildJoinFrom(file.Db, file.Opts());
    if (!file.FiPath.isEmpty()) CleanFieldTemplates(file.Opts());
}

bool DeleteCategory(OpenVocFile& file, const QString& name) {
    DbDatabase& db = file.Db;
    QString column;
    for (const QString& col : db.FieldNames(kVocTable))
        if (col == name + kLinkSuffix || col == name) {
            column = col;
            break;
        }
    if (column.isEmpty()) return false;
    const int16_t type = GetFieldType(db, column);
    if (type < 11 || type > 14) return false;
    db.BeginTrans();
    try {
        if (db.TableExists(name)) db.DeleteTable(name);
        db.Execute("ALTER TABLE " + DbQuoteName(kVocTable) + " DROP COLUMN " + DbQuoteName(column));
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
    if (type == kKindLink) {
        RemoveFieldTemplates(file, kVocTable + ".[" + name + kLinkSuffix + "]");
        RemoveFieldTemplates(file, name + ".[" + name + "]");
    } else {
        RemoveFieldTemplates(file, kVocTable + ".[" + name + "]");
    }
    return true;
}
