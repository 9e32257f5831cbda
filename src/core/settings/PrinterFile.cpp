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

}  // namespace

void LoadPrinter(bool useUserCopy) {
    const QString path = SettingsLoadPath(useUserCopy, kPrinterFile);
    // The printing lays every page out from these margins: a value outside the
    // range the printer settings allow would shift or cut whole pages.
    bool kept = false;
    try {
        SeqReader in;
        in.Open(ToFsPath(path));
        in.Header();
        for (float* m : {&gPrnMarginL, &gPrnMarginR, &gPrnMarginT, &gPrnMarginB}) {
            *m = in.Sng();
            kept = KeepPrnMarginInRange(*m) || kept;
        }
        gPrnInColor = in.Bool();
    } catch (const RunTimeError&) {
        // Without a readable file the values read so far stay; nothing is shown.
    }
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
