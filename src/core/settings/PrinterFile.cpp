// "Printer.dat": the unprintable margins of the paper (left and right, then top
// and bottom, in centimetres) and whether vocabulary is printed in colour.
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/PrinterMargins.h"

#include "core/files/SeqFile.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/text/LocText.h"
#include "core/window/ErrorReport.h"
#include "platform/Dialogs.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

#include <QDir>
#include <QSet>

namespace {

const QString kPrinterFile = QStringLiteral("Printer.dat");

// Reads the whole file: the header, the five values, each record ended by its line
// end, and nothing but blanks and line ends after them. Raises the reader's error
// for a file cut short or of another form.
PrinterSettings ReadWholePrinterFile(const QByteArray& bytes) {
    SeqReader in;
    in.OpenBytes(bytes);
    in.Header();
    PrinterSettings v;
    for (float* m : {&v.Margins.Left, &v.Margins.Right, &v.Margins.Top, &v.Margins.Bottom}) *m = in.Sng();
    v.InColor = in.Bool();
    if (!in.AtWholeEnd()) RaiseError(errInputPastEnd);
    return v;
}

}  // namespace

void LoadPrinter(PrinterSettings& printer, bool useUserCopy) {
    const QString path = SettingsLoadPath(useUserCopy, kPrinterFile);
    // Only a whole file is taken. The program's own file keeps what the settings
    // held when it cannot be read, as before; a user gets no values of whoever was
    // loaded before: his own damaged file gives the program's values (or none) with
    // a message and is never saved over. A failure of the program's file is silent.
    PrinterSettings v;
    const SettingsTaken taken = ReadSettingsWhole(
        useUserCopy, kPrinterFile, "modMain.LoadPrinter",
        [&](const QByteArray& bytes, const QString&) { v = ReadWholePrinterFile(bytes); }, QString(), false);
    if (taken == SettingsTaken::Nothing) {
        if (!useUserCopy) return;
        v = PrinterSettings{};  // nothing read: no margins
    }
    printer = v;
    // The printing lays every page out from these margins: a value outside the
    // range the printer settings allow would shift or cut whole pages.
    if (!KeepPrnMarginsInRange(printer.Margins)) return;
    // The program's own file may be write-protected and is read at every start and
    // sign-in: it is named once a run. A user's file gets the limited values back,
    // so that the next sign-in finds them in range and says nothing.
    static QSet<QString> named;
    if (!named.contains(path)) {
        named.insert(path);
        MsgBox(
            FormatMsg(LocText(QStringLiteral("Die Datei ~1 enthält nicht bedruckbare Ränder außerhalb von 0 bis 5 cm. "
                                             "Sie wurden auf diesen Bereich begrenzt; bitte prüfen Sie sie im Menü "
                                             "\"Drucker\".")),
                      {QDir::toNativeSeparators(ToFsPath(path))}),
            vbExclamation);
    }
    if (useUserCopy) SavePrinter(printer, true);
}

void SavePrinter(const PrinterSettings& printer, bool useUserCopy) {
    QString file = SettingsSavePathForReport(useUserCopy, kPrinterFile);
    try {
        file = GetSettingsSaveFolder(useUserCopy) + kPrinterFile;
        if (IsKeptUnreadSettingsFile(useUserCopy, kPrinterFile, file)) return;
        SeqWriter out;
        out.Open(ToFsPath(file));
        out.Header();
        out.Sng(printer.Margins.Left);
        out.Sng(printer.Margins.Right);
        out.EndRecord();
        out.Sng(printer.Margins.Top);
        out.Sng(printer.Margins.Bottom);
        out.EndRecord();
        out.Bool(printer.InColor);
        out.EndRecord();
        out.Close();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), "modMain.SavePrinter", file);
    }
}
