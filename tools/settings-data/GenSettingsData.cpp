// Writes the shipped settings files of the default settings folder from their
// readable sources, through the program's own savers, so that the files have
// exactly the form the program writes. With --check it writes them into a
// temporary folder and compares them with the shipped files.
#include "SettingsSource.h"

#include "core/settings/Session.h"
#include "core/settings/OptKeys.h"
#include "core/settings/OptStore.h"
#include "core/settings/ProgramData.h"
#include "core/settings/SettingsFileLoaders.h"
#include "core/settings/SysFiles.h"
#include "core/settings/SysRec.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char* const kFiles[] = {"LearnSys.dat", "TutSys.dat", "OptTrain-A.dat", "OptWin.dat", "Printer.dat"};

void Print(const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); }

// Writes the five files into the folder; false (with the reason printed) on a fault.
bool Generate(const QString& sourceDir, const QString& defDir) {
    const QString src = QDir(sourceDir).absolutePath() + '/';
    try {
        CurrentSession().Opts.Clear();
        ReadSystemSource(src + "LearnSys.txt", 0, 0);
        ReadSystemSource(src + "TutSys.txt", 1, CurrentSession().Systems.Count[0]);
        ReadOptionSource(src + "OptTrain-A.txt", 7);
        ReadOptionSource(src + "OptWin.txt", 8);
        ReadPrinterSource(src + "Printer.txt", CurrentSession().Printer);
    } catch (const SourceError& e) {
        Print(e.what());
        return false;
    }
    // Saving the window options would convert the evaluation shares of older
    // versions; the shipped file must already be in the converted form.
    if (!CurrentSession().Opts.Bool(Opt_ConvEvalMisTime) || !CurrentSession().Opts.Bool(Opt_ConvEvalThisPrev) ||
        !CurrentSession().Opts.Bool(Opt_ConvEvalMisTime2)) {
        Print(src + "OptWin.txt: the conversions 81101 to 81103 must be marked done");
        return false;
    }

    QDir().mkpath(defDir);
    AmendProgramData([&](ProgramData& d) { d.Paths.Def = QDir(defDir).absolutePath() + '/'; });
    DialogSeam::Clear();
    SaveSys(CurrentSession().Systems, false, 0);
    SaveSys(CurrentSession().Systems, false, 1);
    SaveOptTrain(CurrentSession().Opts, false);
    SaveOptWin(CurrentSession().Opts, false);
    SavePrinter(CurrentSession().Printer, false);
    for (const ShownDialog& d : DialogSeam::Shown()) Print(d.text);
    return DialogSeam::Shown().isEmpty();
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DialogSeam::SetTestMode(true);
    QStringList args = app.arguments().mid(1);
    const bool check = !args.isEmpty() && args.first() == "--check";
    if (check) args.removeFirst();
    if (args.size() != 2) {
        Print("usage: gen_settings_data [--check] <source folder> <Def folder>");
        return 2;
    }
    if (!check) return Generate(args[0], args[1]) ? 0 : 1;

    QTemporaryDir temp;
    if (!temp.isValid() || !Generate(args[0], temp.path())) return 1;
    int stale = 0;
    for (const char* name : kFiles) {
        if (ReadAll(temp.filePath(name)) == ReadAll(QDir(args[1]).filePath(name))) continue;
        Print(QString("%1 is not up to date with its source; run gen_settings_data").arg(name));
        ++stale;
    }
    if (stale == 0) Print("The shipped settings files match their sources.");
    return stale == 0 ? 0 : 1;
}
