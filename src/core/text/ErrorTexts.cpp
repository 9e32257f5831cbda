#include "core/text/ErrorTexts.h"

#include "platform/RunTimeError.h"

#include <QHash>

namespace {

const char* const kGeneric = "Anwendungs- oder objektdefinierter Fehler";

const QHash<int32_t, QString>& Descriptions() {
    static const QHash<int32_t, QString> table = {
        // Run-time library.
        {errReturnWithoutGosub, "Return ohne GoSub"},
        {errInvalidProcCall, "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
        {errOverflow, "Überlauf"},
        {errOutOfMemory, "Nicht genügend Speicher"},
        {errSubscriptOutOfRange, "Index außerhalb des gültigen Bereichs"},
        {10, "Datenfeld ist unveränderlich oder momentan gesperrt"},
        {errDivisionByZero, "Division durch Null"},
        {errTypeMismatch, "Typen unverträglich"},
        {errOutOfStringSpace, "Nicht genügend Zeichenfolgenspeicher"},
        {16, "Ausdruck zu komplex"},
        {17, "Angeforderte Operation nicht durchführbar"},
        {18, "Unterbrechung durch Benutzer"},
        {20, "Resume ohne Fehler"},
        {28, "Nicht genügend Stapelspeicher"},
        {35, "Sub, Function oder Property nicht definiert"},
        {47, "Zu viele Clients für DLL-Anwendung"},
        {48, "Fehler beim Laden der DLL"},
        {49, "Falsche DLL-Aufrufkonvention"},
        {51, "Interner Fehler"},
        {errBadFileNameOrNumber, "Dateiname oder -nummer falsch"},
        {errFileNotFound, "Datei nicht gefunden"},
        {errBadFileMode, "Dateimodus falsch"},
        {errFileAlreadyOpen, "Datei bereits geöffnet"},
        {errDeviceIO, "Fehler beim Lesen/Schreiben des Geräts"},
        {errFileAlreadyExists, "Datei existiert bereits"},
        {59, "Falsche Datensatzlänge"},
        {errDiskFull, "Datenträger voll"},
        {errInputPastEnd, "Einlesen hinter Dateiende"},
        {63, "Falsche Datensatznummer"},
        {errTooManyFiles, "Zu viele Dateien"},
        {errDeviceUnavailable, "Gerät nicht verfügbar"},
        {errPermissionDenied, "Zugriff verweigert"},
        {errDiskNotReady, "Datenträger nicht bereit"},
        {errRenameAcrossDisks, "Umbenennen bei Angabe unterschiedlicher Laufwerke nicht möglich"},
        {errPathFileAccess, "Fehler beim Zugriff auf Pfad/Datei"},
        {errPathNotFound, "Pfad nicht gefunden"},
        {errObjectVariableNotSet, "Objektvariable oder With-Blockvariable nicht festgelegt"},
        {92, "For-Schleife nicht initialisiert"},
        {93, "Ungültige Musterzeichenfolge"},
        {errInvalidUseOfNull, "Unzulässige Verwendung von Null"},
        {321, "Ungültiges Dateiformat"},
        {380, "Unzulässiger Eigenschaftswert"},
        {381, "Unzulässiger Index für Eigenschaftenfeld"},
        {424, "Objekt erforderlich"},
        {438, "Objekt unterstützt diese Eigenschaft oder Methode nicht"},
        {457, "Dieser Schlüssel ist bereits einem Element dieser Auflistung zugeordnet"},
        {481, "Ungültiges Bild"},
        {482, "Druckerfehler"},
        // Database engine.
        {errDbTableExists, "Die Tabelle ist bereits vorhanden."},
        {errDbNoCurrentRecord, "Kein aktueller Datensatz."},
        {errDbDuplicateKey,
         "Die Änderungen wurden nicht ausgeführt, weil im Index, im Primärschlüssel oder in der Beziehung "
         "doppelte Werte entstehen würden."},
        {errDbCannotOpen, "Die Datenbankdatei wurde nicht gefunden."},
        {errDbFileInUse, "Die Datei konnte nicht verwendet werden, da sie bereits verwendet wird."},
        {errDbExclusiveLocked,
         "Das Datenbankmodul kann die Datei nicht öffnen. Sie ist bereits exklusiv geöffnet, oder Sie haben "
         "nicht die Berechtigung, die Daten zu lesen oder zu ändern."},
        {errDbSyntax, "Syntaxfehler in Abfrageausdruck."},
        {errDbGeneric, "Aufruf des Datenbankmoduls fehlgeschlagen."},
        {errDbFieldTooSmall, "Das Feld ist zu klein für die Daten, die Sie hinzufügen wollten."},
        {errDbItemNotFound, "Element in dieser Auflistung nicht gefunden."},
        {errDbPropertyNotFound, "Eigenschaft nicht gefunden."},
        {errDbNotADatabase, "Nicht erkennbares Datenbankformat."},
        {errDbNoCurrentIndex, "Für dieses Objekt ist kein aktueller Index festgelegt."},
        {errDbUpdateWithoutEdit, "Aktualisieren oder Abbrechen ohne Hinzufügen oder Bearbeiten."},
        {errDbDiskFull, "Nicht genügend Speicherplatz auf dem Datenträger."},
        {errDbNoTransaction, "Es wurde ein Commit oder Rollback ohne BeginTrans versucht."},
        {errDbReadOnly, "Aktualisieren nicht möglich. Datenbank oder Objekt ist schreibgeschützt."},
        {errDbIoError, "Datenträger- oder Netzwerkfehler."},
        {errDbInvalidPath, "Der Pfad ist ungültig."},
        {errDbCorrupt, "Die Datenbankdatei ist möglicherweise beschädigt."},
        {errDbNullInIndex, "Das Indexfeld oder Primärschlüsselfeld kann keinen Nullwert enthalten."},
        {errDbTooFewParameters, "Zu wenig Parameter."},
        {errDbTableNotFound, "Die Tabelle oder Abfrage wurde nicht gefunden."},
        {errDbInvalidName, "Der Name ist für ein Feld, einen Index oder eine Tabelle nicht gültig."},
        {errDbTextAfterEnd, "Zeichen am Ende der SQL-Anweisung gefunden."},
        {errDbFieldNotUpdatable, "Das Feld kann nicht aktualisiert werden."},
        {errDbRecordDeleted, "Der Datensatz ist gelöscht."},
        {errDbFieldExists, "Ein Feld dieses Namens ist bereits vorhanden."},
        {errDbDatabaseExists, "Die Datenbank ist bereits vorhanden."},
        {errDbNotSupported, "Die Operation wird für diesen Objekttyp nicht unterstützt."},
        {errDbLocked, "Aktualisieren nicht möglich; die Daten sind von einem anderen Benutzer gesperrt."},
        {errDbNoFields, "Eine Tabelle ohne Felder kann nicht angelegt werden."},
        {errDbPrimaryKeyExists, "Primärschlüssel ist bereits vorhanden."},
        {errDbIndexExists, "Index ist bereits vorhanden."},
        {errDbDdlSyntax, "Syntaxfehler in der Datendefinitionsanweisung."},
        {errDbFieldRequired, "Das Feld muss einen Wert enthalten."},
        {errDbZeroLength, "Das Feld kann keine leere Zeichenfolge enthalten."},
        {errDbNumericOverflow, "Numerischer Feldüberlauf."},
        {errDbObjectExists,
         "Hinzufügen nicht möglich; ein Objekt dieses Namens ist bereits in der Auflistung vorhanden."},
        {errDbObjectInvalid, "Objekt ungültig oder nicht mehr festgelegt."},
        {errDbConversion, "Fehler bei der Datentypumwandlung."},
    };
    return table;
}

}  // namespace

QString ErrorDescription(int32_t number) { return Descriptions().value(number, QString::fromLatin1(kGeneric)); }
