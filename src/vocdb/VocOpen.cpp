// Opening the vocabulary file, and the guard that an action needs an open file
// with entries.
#include "vocdb/VocDb.h"

#include "core/settings/ProgramData.h"
#include "core/text/LocText.h"
#include "core/window/ControlHelpers.h"
#include "platform/RegularFile.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"
#include "platform/db/DbCompanions.h"
#include "platform/db/DbEngine.h"
#include "platform/db/DbFileDamage.h"
#include "platform/db/DbNames.h"
#include "vocdb/VocSchema.h"
#include "vocdb/SelectionGlobals.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kCrLf2 = QStringLiteral("\r\n\r\n");

bool ReadExclusiveMarker() {
    return QFileInfo::exists(ToFsPath(Program().Paths.Cfg + QStringLiteral("ReadExclusive.dat")));
}

void ShowWriteRefused() {
    MsgBox(LocText("Schreibzugriff verweigert!§xm12BB§") + kCrLf2 +
           LocText("Die Vokabeldatei ist bereits von einer anderen Anwendung oder einem anderen Anwender "
                   "geöffnet, ist schreibgeschützt oder befindet sich in einem Verzeichnis, auf das Sie "
                   "keinen Schreibzugriff haben.§xm12BC§") +
           " " + kCrLf2 +
           LocText("Sie können auch ohne Schreibzugriff Vokabeln trainieren und persönliche Einstellungen und "
                   "Lernergebnisse speichern, aber Sie können in dieser Datei keine Vokabeln verändern oder "
                   "hinzufügen.§xm12BD§"));
}

// The lead line and the reason for a file that is no vocabulary file or is damaged.
QString DamageText(DbFileDamage damage, const QString& cannot) {
    QString lead = LocText(QStringLiteral("Keine Vokabeldatei!"));
    QString why;
    switch (damage) {
        case DbFileDamage::Empty:
            lead = LocText(QStringLiteral("Vokabeldatei beschädigt!"));
            why = LocText(QStringLiteral("Die Datei ist leer."));
            break;
        case DbFileDamage::OldEngine:
            why =
                LocText(QStringLiteral("Die Datei hat das Datenbankformat der früheren Windows-Fassung, das dieses "
                                       "Programm nicht liest."));
            break;
        case DbFileDamage::NoDatabase:
            why = LocText(QStringLiteral("Die Datei enthält keine Datenbank; sie ist eine Datei anderer Art."));
            break;
        case DbFileDamage::OtherProgram:
            why = LocText(QStringLiteral("Die Datei ist die Datenbank eines anderen Programms."));
            break;
        case DbFileDamage::NewerLayout:
            lead = LocText(QStringLiteral("Neuere Vokabeldatei!"));
            why =
                LocText(QStringLiteral("Die Datei wurde von einer neueren Version des Programms geschrieben, die diese "
                                       "Version nicht lesen kann."));
            break;
        case DbFileDamage::CutShort:
            lead = LocText(QStringLiteral("Vokabeldatei beschädigt!"));
            why = LocText(
                QStringLiteral("Das Ende der Datei fehlt: sie wurde nicht vollständig geschrieben oder kopiert."));
            break;
        case DbFileDamage::Inside:
            lead = LocText(QStringLiteral("Vokabeldatei beschädigt!"));
            why =
                LocText(QStringLiteral("Der Inhalt der Datei ist fehlerhaft oder wurde außerhalb des Programms "
                                       "verändert."));
            break;
    }
    return lead + kCrLf2 + cannot + kCrLf2 + why + kCrLf2 + LocText(QStringLiteral("Die Datei bleibt, wie sie ist."));
}

}  // namespace

void ShowOpenRefused(const QString& path, int32_t number) {
    const QString fsPath = ToFsPath(path);
    const QString cannot = FormatMsg(LocText("Die Vokabeldatei ~1 konnte nicht geöffnet werden.§xm12BA§"), {path});
    // A folder, a pipe or a device under the file's name is no matter of access rights.
    if (PathEntryExists(fsPath) && !IsRegularFile(fsPath)) {
        MsgBox(cannot + kCrLf2 +
               LocText(QStringLiteral("Unter diesem Namen steht keine Datei, sondern ein Ordner, ein Gerät oder "
                                      "eine Pipe.")));
        return;
    }
    // Nor is a pipe, a device or a link beside it in place of SQLite's journal or log,
    // nor a file of another's there, which the database would take for its own.
    if (const QString stray = DbStrayCompanion(fsPath); !stray.isEmpty()) {
        MsgBox(cannot + kCrLf2 +
               FormatMsg(DbCompanionIsForeignFile(stray)
                             ? LocText(QStringLiteral("Neben ihr steht unter dem Namen ~1 eine Datei, die nicht von "
                                                      "der Datenbank stammt; die Datenbank würde sie als ihr Protokoll "
                                                      "löschen oder überschreiben. Bitte benennen Sie diese Datei um "
                                                      "oder verschieben Sie sie."))
                             : LocText(QStringLiteral("Neben ihr steht unter dem Namen ~1 keine Datei, sondern ein "
                                                      "Ordner, ein Gerät, eine Pipe oder eine Verknüpfung. Bitte "
                                                      "entfernen Sie diesen Eintrag.")),
                         {stray}));
        return;
    }
    // A file that is there but is no vocabulary file, or a damaged one, is named as
    // such, so that the user does not look for a permission problem.
    if (number == errDbNotADatabase || number == errDbCorrupt) {
        MsgBox(DamageText(DbDamageOf(fsPath), cannot));
        return;
    }
    MsgBox(LocText("Dateizugriff verweigert!§xm12B9§") + kCrLf2 + cannot);
}

namespace {

// A failure of the write open after which a read-only open is worth trying: the
// file exists and is a vocabulary file, but it is protected or in use.
bool IsWriteRefusal(int32_t number) {
    return number != errDbCannotOpen && number != errDbNotADatabase && number != errDbCorrupt &&
           number != errDbInvalidPath;
}

// Earlier builds made an index named "Twin" and eight hex digits on a language column
// for the take-over's twin check. It holds the program's own text order, which a
// plain SQLite reader does not know, so such a reader could not even count the rows;
// the twin check no longer uses it. It goes when the file is opened for writing.
void DropFormerTwinIndexes(DbDatabase& db) {
    static const QRegularExpression former(QStringLiteral("^Twin[0-9a-f]{8}$"));
    try {
        if (!db.TableExists(kVocTable)) return;
        for (const DbIndexDef& ix : db.TableDef(kVocTable).indexes)
            if (!ix.primary && ix.fields.size() == 1 && former.match(ix.name).hasMatch())
                db.Execute(QStringLiteral("DROP INDEX %1 ON %2").arg(DbQuoteName(ix.name), DbQuoteName(kVocTable)));
    } catch (const RunTimeError&) {
        // Nothing is lost: the file stays as it was and works; only a plain SQLite
        // reader keeps failing on it until the next open for writing.
    }
}

// Opens the file into db and sets mode to how it opened (2 writable, 1 read-only,
// 0 not open).
int16_t OpenVocDbAs(DbDatabase& db, const QString& path, bool writeFlag, int16_t& mode) {
    const bool hadWorkspace = gWorkspaceOpen;
    MouseBusyScope busy;
    // The engine's workspace is always at hand; taking it cannot fail here.
    gWorkspaceOpen = true;

    const QString fsPath = ToFsPath(path);
    int16_t result = kOpenOk;
    int32_t failure = 0;
    if (writeFlag) {
        mode = 2;
        try {
            db = DbOpenDatabase(fsPath, true, false);
            DropFormerTwinIndexes(db);
            return kOpenOk;
        } catch (const RunTimeError& e) {
            failure = e.number();
        }
        if (IsWriteRefusal(failure)) {
            result = kOpenWriteRefused;
            ShowWriteRefused();
        }
    }
    if (failure == 0 || result == kOpenWriteRefused) {
        mode = 1;
        try {
            db = DbOpenDatabase(fsPath, ReadExclusiveMarker(), true);
            return result;
        } catch (const RunTimeError& e) {
            failure = e.number();
        }
    }
    mode = 0;
    if (!hadWorkspace) gWorkspaceOpen = false;
    // After a refused write open the user has been told already.
    if (result != kOpenWriteRefused) ShowOpenRefused(path, failure);
    return kOpenFailed;
}

}  // namespace

int16_t OpenVocDB(DbDatabase& db, const QString& path, bool writeFlag, int16_t& mode, bool& chapterDirReady) {
    // The chapter directory is made anew after any open, as it always was.
    chapterDirReady = false;
    return OpenVocDbAs(db, path, writeFlag, mode);
}

int16_t OpenVocDB(OpenVocFile& file, const QString& path, bool writeFlag, Selection& selection) {
    return OpenVocDB(file.Db, path, writeFlag, file.Mode, selection.dirReady);
}

int16_t OpenOtherVocDB(DbDatabase& db, const QString& path, bool& chapterDirReady) {
    int16_t otherMode = 0;  // how the other file opened; db tells its callers as much
    return OpenVocDB(db, path, false, otherMode, chapterDirReady);
}

bool CheckVocFileReady(OpenVocFile& file) {
    if (file.File.Name.isEmpty() || !file.Db.IsOpen()) {
        MsgBox(LocText("Bitte öffnen Sie zuerst eine Vokabeldatei!§xm1287§"));
        return true;
    }
    DbRecordset rs;
    bool rsOpen = false;
    try {
        rs = file.Db.OpenTable(QStringLiteral("Voc"));
        rsOpen = true;
        rs.SetIndex(QStringLiteral("Nr"));
        const bool empty = rs.Bof() && rs.Eof();
        CloseRecordset(rs, rsOpen);
        if (empty) {
            MsgBox(LocText("Diese Vokabeldatei enthält noch keine Vokabeln!§xm1288§"));
            return true;
        }
        return false;
    } catch (const RunTimeError&) {
        CloseRecordset(rs, rsOpen);
        MsgBox(LocText("Diese Vokabeldatei enthält noch keine Vokabeln!§xm1289§"));
        return true;
    }
}
