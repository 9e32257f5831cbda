#include "core/text/ErrorTexts.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/RunTimeError.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

const QString kGeneric = "Anwendungs- oder objektdefinierter Fehler";

TEST(ErrorMessageText, DetailAndRoutineParts) {
    struct Case {
        QString routine, detail, expected;
    };
    const QString d = "Datei nicht gefunden";
    const Case cases[] = {
        {"modMain.LoadSys", "/prg/Data/Cfg/LearnSys.dat",
         d + " (/prg/Data/Cfg/LearnSys.dat)\r\n[Routine modMain.LoadSys]"},
        {"modMain.LoadSys", "", d + "\r\n[Routine modMain.LoadSys]"},
        {"", "/a/b.dat", d + " (/a/b.dat)"},
        {"", "", d},
        {"frmX.Y", "100 % ~1 ~2", d + " (100 % ~1 ~2)\r\n[Routine frmX.Y]"},  // detail is not a template
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorMessageText(errFileNotFound, c.routine, c.detail), c.expected) << c.expected.toStdString();
}

TEST(ErrorDescription, GermanTextsByNumberOnly) {
    struct Case {
        int32_t number;
        const char* text;
    };
    const Case cases[] = {
        {errFileNotFound, "Datei nicht gefunden"},
        {errOverflow, "Überlauf"},
        {errSubscriptOutOfRange, "Index außerhalb des gültigen Bereichs"},
        {errTypeMismatch, "Typen unverträglich"},
        {errInvalidProcCall, "Unzulässiger Prozeduraufruf oder ungültiges Argument"},
        {errPermissionDenied, "Zugriff verweigert"},
        {errPathNotFound, "Pfad nicht gefunden"},
        {errInputPastEnd, "Einlesen hinter Dateiende"},
        {errDbNotADatabase, "Nicht erkennbares Datenbankformat."},
        {errApplicationDefined, "Anwendungs- oder objektdefinierter Fehler"},
        {0, "Anwendungs- oder objektdefinierter Fehler"},
        {-1, "Anwendungs- oder objektdefinierter Fehler"},
        {40000, "Anwendungs- oder objektdefinierter Fehler"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorDescription(c.number), QString::fromUtf8(c.text)) << c.number;
}

TEST(ErrorDescription, EveryNamedNumberHasItsOwnText) {
    const int32_t named[] = {
        errReturnWithoutGosub,
        errInvalidProcCall,
        errOverflow,
        errOutOfMemory,
        errSubscriptOutOfRange,
        errDivisionByZero,
        errTypeMismatch,
        errOutOfStringSpace,
        errBadFileNameOrNumber,
        errFileNotFound,
        errBadFileMode,
        errFileAlreadyOpen,
        errDeviceIO,
        errFileAlreadyExists,
        errDiskFull,
        errInputPastEnd,
        errTooManyFiles,
        errDeviceUnavailable,
        errPermissionDenied,
        errDiskNotReady,
        errRenameAcrossDisks,
        errPathFileAccess,
        errPathNotFound,
        errObjectVariableNotSet,
        errInvalidUseOfNull,
        errDbCannotOpen,
        errDbItemNotFound,
        errDbPropertyNotFound,
        errDbNoCurrentRecord,
        errDbFileInUse,
        errDbExclusiveLocked,
        errDbNotADatabase,
        errDbFieldTooSmall,
        errDbTableExists,
        errDbSyntax,
        errDbDuplicateKey,
        errDbGeneric,
    };
    QSet<QString> seen;
    for (int32_t n : named) {
        const QString text = ErrorDescription(n);
        EXPECT_NE(text, kGeneric) << n;
        EXPECT_FALSE(seen.contains(text)) << n << " repeats " << text.toStdString();
        seen.insert(text);
    }
}

TEST(ReportError, LowLevelsShowAnExclamationBox) {
    for (int16_t level : {int16_t(0), int16_t(1), int16_t(-1)}) {
        DialogSeam::Clear();
        DialogSeam::QueueButton(vbOK);
        ReportError(level, errFileNotFound, "modMain.LoadSys", "/x/LearnSys.dat");
        ASSERT_EQ(DialogSeam::Shown().size(), 1) << level;
        const ShownDialog& d = DialogSeam::Shown().first();
        EXPECT_EQ(d.kind, ShownDialog::Message);
        EXPECT_EQ(d.title, "Fehler");
        EXPECT_EQ(d.icon, vbExclamation);
        EXPECT_EQ(d.buttons, vbOKOnly);
        EXPECT_EQ(d.text, "Datei nicht gefunden (/x/LearnSys.dat)\r\n[Routine modMain.LoadSys]");
    }
}

TEST(ReportError, HigherLevelsStaySilent) {
    // No answer is queued: a box would fail the test.
    for (int16_t level : {int16_t(2), int16_t(3), int16_t(32767)})
        ReportError(level, errDeviceIO, "frmAbfrage.PlayMed", "/m/a.wav");
    EXPECT_TRUE(DialogSeam::Shown().isEmpty());
}

}  // namespace

// Every number that the run-time layers raise has a text of its own.
TEST(ErrorTexts, EveryRaisedNumberHasItsOwnText) {
    const QString generic = ErrorDescription(4711);
    for (int32_t n : {errOverflow,         errSubscriptOutOfRange, errTypeMismatch,       errBadFileNameOrNumber,
                      errFileNotFound,     errFileAlreadyOpen,     errDeviceIO,           errDiskFull,
                      errInputPastEnd,     errPermissionDenied,    errPathFileAccess,     errPathNotFound,
                      errDbCannotOpen,     errDbItemNotFound,      errDbPropertyNotFound, errDbNoCurrentRecord,
                      errDbFileInUse,      errDbExclusiveLocked,   errDbNotADatabase,     errDbFieldTooSmall,
                      errDbNoCurrentIndex, errDbUpdateWithoutEdit, errDbReadOnly,         errDbCorrupt,
                      errDbTableNotFound,  errDbRecordDeleted,     errDbZeroLength,       errDbObjectInvalid,
                      errDbConversion})
        EXPECT_NE(ErrorDescription(n), generic) << n;
}
