#pragma once
// The one failure type of the system. It carries the run-time error number that
// the failing operation stands for (53 file not found, 6 overflow, ...), so that
// a procedure that traps failures can pass the number on to ReportError.
#include <QString>
#include <cstdint>
#include <stdexcept>

enum RunTimeErrorNumber : int32_t {
    errReturnWithoutGosub = 3,
    errInvalidProcCall = 5,
    errOverflow = 6,
    errOutOfMemory = 7,
    errSubscriptOutOfRange = 9,
    errDivisionByZero = 11,
    errTypeMismatch = 13,
    errOutOfStringSpace = 14,
    errBadFileNameOrNumber = 52,
    errFileNotFound = 53,
    errBadFileMode = 54,
    errFileAlreadyOpen = 55,
    errDeviceIO = 57,
    errFileAlreadyExists = 58,
    errDiskFull = 61,
    errInputPastEnd = 62,
    errTooManyFiles = 67,
    errDeviceUnavailable = 68,
    errPermissionDenied = 70,
    errDiskNotReady = 71,
    errRenameAcrossDisks = 74,
    errPathFileAccess = 75,
    errPathNotFound = 76,
    errObjectVariableNotSet = 91,
    errInvalidUseOfNull = 94,
    errApplicationDefined = 1004,
    // Database engine numbers the callers branch on.
    errDbCannotOpen = 3024,        // file not found / not a database the engine knows
    errDbItemNotFound = 3265,      // item not found in this collection (missing column, property)
    errDbPropertyNotFound = 3270,  // property not found
    errDbNoCurrentRecord = 3021,
    errDbFileInUse = 3045,        // could not use file; file already in use
    errDbExclusiveLocked = 3051,  // the engine cannot open the file (locked or write-protected)
    errDbNotADatabase = 3343,     // unrecognised database format
    errDbFieldTooSmall = 3163,    // the field is too small to accept the data
    errDbTableExists = 3010,
    errDbSyntax = 3075,
    errDbDuplicateKey = 3022,
    errDbGeneric = 3146,
    errDbNoCurrentIndex = 3019,     // Seek without a current index
    errDbUpdateWithoutEdit = 3020,  // Update or a field change without AddNew or Edit
    errDbDiskFull = 3026,
    errDbNoTransaction = 3034,     // commit or rollback without a transaction begun
    errDbReadOnly = 3027,          // cannot update; database or object is read-only
    errDbIoError = 3043,           // disk or network error
    errDbInvalidPath = 3044,       // not a valid path
    errDbCorrupt = 3049,           // the file may be damaged
    errDbNullInIndex = 3058,       // a key field cannot hold Null
    errDbTooFewParameters = 3061,  // unknown name in a query, or a parameter without a value
    errDbTableNotFound = 3078,     // a query names a table that does not exist
    errDbInvalidName = 3125,       // not a valid name for a table, field, index or property
    errDbTextAfterEnd = 3142,      // characters found after the end of the statement
    errDbFieldNotUpdatable = 3164,
    errDbRecordDeleted = 3167,
    errDbFieldExists = 3191,  // a field of that name is already defined
    errDbDatabaseExists = 3204,
    errDbNotSupported = 3251,  // operation not supported for this kind of object
    errDbLocked = 3260,        // could not update; locked by another user
    errDbNoFields = 3264,      // a table definition without fields
    errDbPrimaryKeyExists = 3283,
    errDbIndexExists = 3284,
    errDbDdlSyntax = 3290,      // syntax error in a table definition statement
    errDbFieldRequired = 3314,  // the field cannot hold Null
    errDbZeroLength = 3315,     // the field cannot hold a zero-length text
    errDbNumericOverflow = 3349,
    errDbObjectExists = 3367,   // an object of that name is already in the collection
    errDbObjectInvalid = 3420,  // object invalid or no longer set (closed)
    errDbConversion = 3421,     // data type conversion error
};

class RunTimeError : public std::runtime_error {
public:
    explicit RunTimeError(int32_t number, const QString& detail = QString())
        : std::runtime_error(
              ("run-time error " + QString::number(number) + (detail.isEmpty() ? QString() : ": " + detail))
                  .toStdString()),
          number_(number), detail_(detail) {}
    int32_t number() const { return number_; }
    const QString& detail() const { return detail_; }

private:
    int32_t number_;
    QString detail_;
};

// Raises the failure with the given number.
[[noreturn]] inline void RaiseError(int32_t number, const QString& detail = QString()) {
    throw RunTimeError(number, detail);
}
