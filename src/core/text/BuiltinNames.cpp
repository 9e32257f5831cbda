// Built-in names: the display forms of names that data files store in German, and
// the names that sorting, the user-data table and the file list use, set at start-up.
#include "core/text/LocText.h"

#include <QChar>

namespace {

const QChar kNoBreakSpace(0x00A0);

// The start-up names, each passed through LocText.
QString SortNameRndVar() { return LocText(QStringLiteral("Zufall, wechselnd§xm12F5§")); }
QString SortNameRndFix() { return LocText(QStringLiteral("Zufall, gleichbleibend§xm12F6§")); }
QString SortNameEdited() { return LocText(QStringLiteral("Eingabedatum§xm12F7§")); }
QString SortNameUserValue() { return LocText(QStringLiteral("Wertung§xm12FD§")); }
QString SortNameUserAge() { return LocText(QStringLiteral("Alter§xm12FE§")); }
QString SortNameUserLastLearn() { return LocText(QStringLiteral("Letztes Lerndatum§xm12FF§")); }
QString SortNameUserBook() { return LocText(QStringLiteral("Lesezeichen§xm1300§")); }
QString UserDataTable() { return QStringLiteral("User_Data"); }
QString UserDataValueCol() { return LocText(QStringLiteral("Wert§xm12FA§")); }
QString UserDataAgeCol() { return LocText(QStringLiteral("Alter§xm12FB§")); }
QString UserDataBookCol() { return LocText(QStringLiteral("Lesezeichen§xm12FC§")); }
QString EditedColName() { return LocText(QStringLiteral("Eingabedatum§xm1302§")) + kNoBreakSpace; }
QString StdMark() { return kNoBreakSpace + LocText(QStringLiteral("(Standard)§xm1301§")); }
QString PersonalVocName() { return LocText(QStringLiteral("Persönlicher Wortschatz§xm12F9§")); }

// The marked texts of the built-in names by kind; the display form of each equals
// the name.
const QStringList& BuiltinNames(int16_t kind) {
    static const QStringList tutorLevels = {
        "Völlig harmlos§xm13F7§", "Eher nett§xm13F8§", "Mittel§xm13F9§", "Anspruchsvoll§xm13FA§", "Sehr streng§xm13FB§",
    };
    static const QStringList learnSystems = {
        "Schnelldurchgang für sicher gelernte Vokabeln§xm13FC§",
        "Schnelldurchgang für mäßig bekannte Vokabeln§xm13FD§",
        "Schnelldurchgang für neue/schwierige Vokabeln§xm13FE§",
        "Normaldurchgang für einprägsame Vokabeln§xm13FF§",
        "Normaldurchgang für gewöhnliche Vokabeln§xm1400§",
        "Normaldurchgang für schwierige Vokabeln§xm1401§",
        "Gründlicher Durchgang für leichtere Vokabeln§xm1402§",
        "Gründlicher Durchgang für normale Vokabeln§xm1403§",
        "Gründlicher Durchgang für schwierigere Vokabeln§xm1404§",
        "Durchgang ohne Wiederholungen§xm1405§",
        "Sehr kurzes Tutorium für leichte Vokabeln§xm1406§",
        "Sehr kurzes Tutorium für mittlere Vokabeln§xm1407§",
        "Sehr kurzes Tutorium für schwierige Vokabeln§xm1408§",
        "Kurzes Tutorium für leichte Vokabeln§xm1409§",
        "Kurzes Tutorium für mittlere Vokabeln§xm140A§",
        "Kurzes Tutorium für schwierige Vokabeln§xm140B§",
        "Normales Tutorium für leichte Vokabeln§xm140C§",
        "Normales Tutorium für mittlere Vokabeln§xm140D§",
        "Normales Tutorium für schwierige Vokabeln§xm140E§",
        "Gründliches Tutorium für leichte Vokabeln§xm140F§",
        "Gründliches Tutorium für mittlere Vokabeln§xm1410§",
        "Gründliches Tutorium für schwierige Vokabeln§xm1411§",
    };
    static const QStringList styles = {
        "Standard§xm1413§",        "Arial fett§xm1414§",
        "Arial kursiv§xm1415§",    "Arial unterstrichen§xm1416§",
        "Arial rot§xm1417§",       "Arial blau§xm1418§",
        "Arial blau fett§xm1419§", "Arial blau unterstrichen§xm141A§",
        "* Vokabeln§xm141B§",      "* Sätze§xm141C§",
        "* Lücken§xm141D§",        "* Vorgegeben§xm141E§",
        "* Richtig§xm141F§",       "* Falsch§xm1420§",
        "* Info§xm1421§",          "* Rätsel§xm1422§",
        "* Zwischentexte§xm1423§", "* Media-Pfade§xm1424§",
    };
    static const QStringList languages = {
        "Deutsch§xm1425§",  "Englisch§xm1426§",  "Französisch§xm1427§", "Italienisch§xm1428§", "Spanisch§xm1429§",
        "Türkisch§xm142B§", "Hebräisch§xm142C§", "Griechisch§xm142D§",  "Latein§xm142E§",
    };
    static const QStringList none;
    switch (kind) {
        case kBuiltinTutorLevel: return tutorLevels;
        case kBuiltinLearnSys: return learnSystems;
        case kBuiltinStyle: return styles;
        case kBuiltinLanguage: return languages;
        default: return none;
    }
}

}  // namespace

const QString gSortNameRndVar = SortNameRndVar();
const QString gSortNameRndFix = SortNameRndFix();
const QString gSortNameEdited = SortNameEdited();
const QString gSortNameUserValue = SortNameUserValue();
const QString gSortNameUserAge = SortNameUserAge();
const QString gSortNameUserLastLearn = SortNameUserLastLearn();
const QString gSortNameUserBook = SortNameUserBook();
const QString gUserDataTable = UserDataTable();
const QString gUserDataValueCol = UserDataValueCol();
const QString gUserDataAgeCol = UserDataAgeCol();
const QString gUserDataBookCol = UserDataBookCol();
const QString gEditedColName = EditedColName();
const QString gStdMark = StdMark();
const QString gPersonalVocName = PersonalVocName();

QString StripStdMark(const QString& name) {
    if (!gStdMark.isEmpty() && name.endsWith(gStdMark)) return name.chopped(gStdMark.size());
    return name;
}

QString LocBuiltinName(const QString& name, int16_t kind) {
    // The marked text of a name is the name, "§", two letters, four digits and "§".
    constexpr int kMarkerLength = 8;
    for (const QString& marked : BuiltinNames(kind)) {
        if (marked.size() == name.size() + kMarkerLength && marked.startsWith(name)) return LocText(marked);
    }
    return name;
}
