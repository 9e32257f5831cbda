#include "platform/db/DbError.h"

#include "platform/RunTimeError.h"
#include "platform/db/DbCompanions.h"

#include <QFile>

#include <sqlite3.h>

namespace {

// The error the guard of the connection gave for the statement it refused last.
int gDenial = 0;

}  // namespace

void DbNoteDenial(int number) { gDenial = number; }

int DbErrorNumber(int code, const QString& message) {
    switch (code) {
        case SQLITE_CONSTRAINT_CHECK:
            // The engine names the checks of its columns "<field>:Size" and "<field>:NoZeroLength".
            if (message.endsWith(QLatin1String(":Size"))) return errDbFieldTooSmall;
            if (message.endsWith(QLatin1String(":NoZeroLength"))) return errDbZeroLength;
            return errDbGeneric;
        case SQLITE_CONSTRAINT_NOTNULL: return errDbFieldRequired;
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID: return errDbDuplicateKey;
        default: break;
    }
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return errDbLocked;
        case SQLITE_READONLY: return errDbReadOnly;
        case SQLITE_FULL: return errDbDiskFull;
        case SQLITE_NOTADB: return errDbNotADatabase;
        case SQLITE_CORRUPT: return errDbCorrupt;
        case SQLITE_IOERR: return errDbIoError;
        case SQLITE_CANTOPEN: return errDbCannotOpen;
        case SQLITE_PERM: return errDbExclusiveLocked;
        case SQLITE_AUTH: {
            // The engine's own tables do not exist for callers; other refusals say why.
            const int denial = gDenial;
            gDenial = 0;
            return denial != 0 ? denial : int(errDbTableNotFound);
        }
        case SQLITE_MISMATCH: return errDbConversion;
        case SQLITE_NOMEM: return errOutOfMemory;
        case SQLITE_RANGE: return errDbTooFewParameters;
        case SQLITE_CONSTRAINT: return errDbDuplicateKey;
        case SQLITE_ERROR:
            if (message.startsWith(QLatin1String("no such table"))) return errDbTableNotFound;
            if (message.startsWith(QLatin1String("no such column"))) return errDbTooFewParameters;
            if (message.contains(QLatin1String("already exists"))) return errDbTableExists;
            if (message.contains(QLatin1String("syntax error")) ||
                message.contains(QLatin1String("incomplete input")) ||
                message.contains(QLatin1String("unrecognized token")))
                return errDbSyntax;
            if (message.contains(QLatin1String("reserved for internal use"))) return errDbInvalidName;
            return errDbGeneric;
        default: return errDbGeneric;
    }
}

void DbRaise(sqlite3* db, int code, const QString& context) {
    DbRaise(db, code, db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(code)), context);
}

void DbRaise(sqlite3* db, int code, const QString& message, const QString& context) {
    // A read or write that could not open the journal, the log or the log's index
    // because something else stands in its place (planted after the open) fails as
    // the open of the file does, naming what stands there.
    switch (code & 0xFF) {
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
            if (const char* file = db ? sqlite3_db_filename(db, "main") : nullptr; file && *file) {
                const QString stray = DbStrayCompanion(QFile::decodeName(file));
                if (!stray.isEmpty()) RaiseError(errDbCannotOpen, DbStrayCompanionDetail(stray));
            }
            break;
        default: break;
    }
    DbRaise(code, message, context);
}

void DbRaise(int code, const QString& message, const QString& context) {
    const QString detail = context.isEmpty() ? message : context + QLatin1String(": ") + message;
    RaiseError(DbErrorNumber(code, message), detail);
}
