#include "print/PrintTarget.h"

#include "core/text/LocText.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>

QString DefaultPdfFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString PdfJobPath(const QString& chosen, const QString& folder, const QString& stem, const QString& suffix) {
    if (!chosen.isEmpty()) {
        const QFileInfo f(chosen);
        const QString ext =
            f.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 ? f.suffix() : QStringLiteral("pdf");
        const QString base =
            f.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0 ? f.completeBaseName() : f.fileName();
        return QDir(f.absolutePath()).filePath(base + suffix + "." + ext);
    }
    const QDir dir(folder);
    QString path = dir.filePath(stem + suffix + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(stem + suffix + QStringLiteral(" (%1).pdf").arg(n));
    return path;
}

PdfJobFile::PdfJobFile(QPrinter& printer, const QString& stem, const QString& suffix, const QString& asked)
    : printer_(printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat) return;
    chosen_ = printer.outputFileName();
    path_ = asked.isEmpty() ? PdfJobPath(chosen_, DefaultPdfFolder(), stem, suffix) : asked;
    printer.setOutputFileName(path_);
}

PdfJobFile::~PdfJobFile() {
    if (!path_.isEmpty() && printer_.printerState() != QPrinter::Active) printer_.setOutputFileName(chosen_);
}

bool WritesUnchosenPdf(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

QString AskPdfJobPath(const QString& stem, const QString& suffix) {
    FileDialogArgs args;
    args.title = LocText(QStringLiteral("Drucken in Datei"));
    args.filter = LocText(QStringLiteral("PDF-Dateien (*.pdf)|*.pdf"));
    args.initDir = DefaultPdfFolder();
    args.fileName = QFileInfo(PdfJobPath(QString(), args.initDir, stem, suffix)).fileName();
    args.defaultExt = QStringLiteral(".pdf");
    return ShowSaveDialog(args);
}

QString PdfWrittenText(const QString& path) {
    return LocText(QStringLiteral("Es wurde in diese Datei gedruckt:")) + "\n\n" + QDir::toNativeSeparators(path);
}
