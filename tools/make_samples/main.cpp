// Builds the shipped sample vocabulary files from their plain sources with the
// program's own code:
//
//   make_samples [--src folder] [--out folder] [--prg folder] [--sty folder]
//
// Every file <src>/<language folder>/<name>.txt becomes <out>/<language
// folder>/<name>.vt2. By default the sources are data-src/Voc/ of the source tree,
// the target is the public vocabulary root of the shipped data folder (data/Vokabeln/)
// and the default styles come from that data folder. Each language's style set for
// new files goes to <sty>/<language 1>.sty (by default Data/Sty/ of the data folder). Any message or any character
// without a code stops the build with a non-zero exit.
#include "vocdb/OpenVocFile.h"
#include "core/settings/Session.h"
#include "SampleBuild.h"

#include "core/settings/ProgramData.h"
#include "core/settings/OptStore.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool failed = false;
    DialogSeam::SetTestMode(true);
    DialogSeam::SetUnexpectedHandler([&failed](const ShownDialog& d) {
        std::fprintf(stderr, "%s\n", qPrintable(d.text));
        failed = true;
    });

    QString src = QStringLiteral(GLOSSA_SOURCE_DIR "/data-src/Voc");
    QString prg = QStringLiteral(GLOSSA_SOURCE_DIR "/data");
    QString out, sty;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (i + 1 >= args.size() || !args[i].startsWith("--")) {
            std::fprintf(stderr, "usage: make_samples [--src folder] [--out folder] [--prg folder] [--sty folder]\n");
            return 2;
        }
        const QString v = QDir(args[i + 1]).absolutePath();
        if (args[i] == "--src") src = v;
        else if (args[i] == "--out") out = v;
        else if (args[i] == "--prg") prg = v;
        else if (args[i] == "--sty") sty = v;
        else return 2;
        ++i;
    }
    if (out.isEmpty()) out = prg + "/Vokabeln";
    if (sty.isEmpty()) sty = prg + "/Data/Sty";

    SetProgramFolder(prg + "/");
    int built = 0;
    QStringList sources;
    QDirIterator it(src, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) sources << it.next();
    sources.sort();
    for (const QString& path : sources) {
        const QString rel = QDir(src).relativeFilePath(path);
        const QString target = out + "/" + rel.left(rel.size() - 4) + ".vt2";
        SampleFile file;
        QString error;
        // Each file starts from empty options of the file and of the user.
        CurrentVocFile().Opts().Clear();
        CurrentSession().Opts.Clear();
        if (!ReadSampleSource(path, file, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        if (!BuildSampleFile(file, target, error) || failed) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error.isEmpty() ? "failed" : error));
            return 1;
        }
        std::printf("%s: %d entries\n", qPrintable(target), int(file.Entries.size()));
        // A new file of the language gets the sample's styles as its preset.
        const QString preset = sty + "/" + file.Lang1 + ".sty";
        if (!BuildStylePreset(file, preset, error) || failed) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(preset), qPrintable(error.isEmpty() ? "failed" : error));
            return 1;
        }
        std::printf("%s\n", qPrintable(preset));
        ++built;
    }
    if (built == 0) {
        std::fprintf(stderr, "no sources in %s\n", qPrintable(src));
        return 1;
    }
    return 0;
}
