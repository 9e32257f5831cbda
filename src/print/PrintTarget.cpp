#include "print/PrintTarget.h"

#include "core/text/LocText.h"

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

PdfJobFile::PdfJobFile(QPrinter& printer, const QString& stem, const QString& suffix) : printer_(printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat) return;
    chosen_ = printer.outputFileName();
    path_ = PdfJobPath(chosen_, DefaultPdfFolder(), stem, suffix);
    printer.setOutputFileName(path_);
}

PdfJobFile::~PdfJobFile() {
    if (!path_.isEmpty() && printer_.printerState() != QPrinter::Active) printer_.setOutputFileName(chosen_);
}

QString PdfWrittenText(const QString& path) {
    return LocText(QStringLiteral("Es wurde in diese Datei gedruckt:")) + "\n\n" + QDir::toNativeSeparators(path);
}
