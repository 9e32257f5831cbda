#pragma once
// Where a print job goes when the program's printer writes PDF files (a machine
// without a printer, or printing into a file chosen in the printer dialog): each
// job gets a file of its own, so that the backs of cards do not overwrite their
// fronts, and the learner is told where it is.
#include <QString>

class QPrinter;

// The folder of files printed while no file was chosen: the user's documents
// folder, or the home folder when there is none.
QString DefaultPdfFolder();

// The file of a job. With no file chosen: stem + suffix + ".pdf" in folder, or the
// first of "... (2).pdf", "... (3).pdf" that does not exist yet, so that no file of
// the learner's is overwritten. With a file chosen: that file with suffix put
// before its ".pdf".
QString PdfJobPath(const QString& chosen, const QString& folder, const QString& stem, const QString& suffix);

// For the time of one job points a PDF printer at the job's file (Path()); a real
// printer is left alone and Path() is "". Afterwards the printer gets back the
// file the learner chose.
class PdfJobFile {
public:
    // With asked, the file the learner named for this job (see AskPdfJobPath).
    PdfJobFile(QPrinter& printer, const QString& stem, const QString& suffix = QString(),
               const QString& asked = QString());
    ~PdfJobFile();
    PdfJobFile(const PdfJobFile&) = delete;
    PdfJobFile& operator=(const PdfJobFile&) = delete;
    const QString& Path() const { return path_; }

private:
    QPrinter& printer_;
    QString chosen_;
    QString path_;
};

// Whether a job on the printer would go into a PDF file that nobody chose.
bool WritesUnchosenPdf(const QPrinter& printer);
// Asks where to write the PDF file of a job, through the program's save dialog:
// in the documents folder, named stem + suffix + ".pdf" (or the first free
// "... (n).pdf"). "" when the learner cancels.
QString AskPdfJobPath(const QString& stem, const QString& suffix = QString());

// The message that names the file a job was printed into.
QString PdfWrittenText(const QString& path);
