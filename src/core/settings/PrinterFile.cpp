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

float gPrnMarginL = 0;
float gPrnMarginR = 0;
float gPrnMarginT = 0;
float gPrnMarginB = 0;
bool gPrnInColor = false;

namespace {

const QString kPrinterFile = QStringLiteral("Printer.dat");

// What "Printer.dat" holds.
struct PrinterValues {
    float margins[4] = {0, 0, 0, 0};  // left, right, top, bottom
    bool inColor = false;
};

// Reads the whole file: the header, the five values, each record ended by its line
// end, and nothing but blanks and line ends after them. Raises the reader's error
// for a file cut short or of another form.
PrinterValues ReadWholePrinterFile(const QByteArray& bytes) {
    SeqReader in;
    in.OpenBytes(bytes);
    in.Header();
    PrinterValues v;
    for (float& m : v.margins) m = in.Sng();
    v.inColor = in.Bool();
    if (!in.AtWholeEnd()) RaiseError(errInputPastEnd);
    return v;
}

}  // namespace

void LoadPrinter(bool useUserCopy) {
    const QString path = SettingsLoadPath(useUserCopy, kPrinterFile);
    // Only a whole file is taken. The program's own file keeps what the settings
    // held when it cannot be read, as before; a user gets no values of whoever was
    // loaded before: his own damaged file gives the program's values (or none) with
    // a message and is never saved over. A failure of the program's file is silent.
    PrinterValues v;
    const SettingsTaken taken = ReadSettingsWhole(
        useUserCopy, kPrinterFile, "modMain.LoadPrinter",
        [&](const QByteArray& bytes, const QString&) { v = ReadWholePrinterFile(bytes); }, QString(), false);
    if (taken == SettingsTaken::Nothing) {
        if (!useUserCopy) return;
        v = PrinterValues{};  // nothing read: no margins
    }
    gPrnMarginL = v.margins[0];
    gPrnMarginR = v.margins[1];
    gPrnMarginT = v.margins[2];
    gPrnMarginB = v.margins[3];
    gPrnInColor = v.inColor;
    // The printing lays every page out from these margins: a value outside the
    // range the printer settings allow would shift or cut whole pages.
    bool kept = false;
    for (float* m : {&gPrnMarginL, &gPrnMarginR, &gPrnMarginT, &gPrnMarginB}) kept = KeepPrnMarginInRange(*m) || kept;
    if (!kept) return;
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
    if (useUserCopy) SavePrinter(true);
}

void SavePrinter(bool useUserCopy) {
    QString file = SettingsSavePathForReport(useUserCopy, kPrinterFile);
    try {
        file = GetSettingsSaveFolder(useUserCopy) + kPrinterFile;
        if (IsKeptUnreadSettingsFile(useUserCopy, kPrinterFile, file)) return;
        SeqWriter out;
        out.Open(ToFsPath(file));
        out.Header();
        out.Sng(gPrnMarginL);
        out.Sng(gPrnMarginR);
        out.EndRecord();
        out.Sng(gPrnMarginT);
        out.Sng(gPrnMarginB);
        out.EndRecord();
        out.Bool(gPrnInColor);
        out.EndRecord();
        out.Close();
    } catch (const RunTimeError& e) {
        ReportError(0, e.number(), "modMain.SavePrinter", file);
    }
}
