// Speaks the recordings of the shipped sample files and writes the voice-recording
// list over them (see SpeechBuild.h):
//
//   make_speech --espeak <path of espeak-ng> --src <sample sources> --out <program folder>
//
// A missing synthesiser or voice stops the build with a message and a non-zero exit.
#include "SpeechBuild.h"

#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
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
    QString espeak, src, out;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--espeak") espeak = args[i + 1];
        else if (args[i] == "--src") src = QDir(args[i + 1]).absolutePath();
        else if (args[i] == "--out") out = QDir(args[i + 1]).absolutePath();
    }
    if (src.isEmpty() || out.isEmpty() || args.size() % 2 != 0) {
        std::fprintf(stderr, "usage: make_speech --espeak <espeak-ng> --src <sample sources> --out <program folder>\n");
        return 2;
    }
    QString error;
    if (!BuildSpeech(espeak, src, out, error) || failed) {
        std::fprintf(stderr, "make_speech: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
