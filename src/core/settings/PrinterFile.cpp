// "Printer.dat": the unprintable margins of the paper (left and right, then top
// and bottom, in centimetres) and whether vocabulary is printed in colour.
#include "core/settings/SettingsFileLoaders.h"

#include "core/files/SeqFile.h"
#include "core/settings/SettingsFileDetail.h"
#include "core/window/ErrorReport.h"
#include "platform/FsPath.h"
#include "platform/RunTimeError.h"

float gPrnMarginL = 0;
float gPrnMarginR = 0;
float gPrnMarginT = 0;
float gPrnMarginB = 0;
bool gPrnInColor = false;

namespace {

const QString kPrinterFile = QStringLiteral("Printer.dat");

}  // namespace

void LoadPrinter(bool useUserCopy) {
    try {
        SeqReader in;
        in.Open(ToFsPath(SettingsLoadPath(useUserCopy, kPrinterFile)));
        in.Header();
        gPrnMarginL = in.Sng();
        gPrnMarginR = in.Sng();
        gPrnMarginT = in.Sng();
        gPrnMarginB = in.Sng();
        gPrnInColor = in.Bool();
    } catch (const RunTimeError&) {
        // Without a readable file the values read so far stay; nothing is shown.
    }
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
