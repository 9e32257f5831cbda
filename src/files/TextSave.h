#pragma once
// The text export: writes entries of the open vocabulary file into a text file by
// the layout template, or the beginning of that text into a preview.
#include "files/TextTemplate.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

struct OpenVocFile;
struct OptTable;
struct StyleTable;

// Where the export's text goes: a byte buffer in code page 1252 (characters
// without a code become "?" and are counted), or a preview of limited length.
class TextOut {
public:
    // previewLength > 0: a preview of that many characters.
    explicit TextOut(int32_t previewLength = 0) : previewLength_(previewLength) {}
    // Adds text; in a preview, false once the preview is full.
    bool Write(const QString& text, bool flush = false);
    bool IsPreview() const { return previewLength_ > 0; }
    const QByteArray& Bytes() const { return bytes_; }
    const QString& PreviewText() const { return preview_; }
    int64_t Unmapped() const { return unmapped_; }

private:
    int32_t previewLength_;
    QByteArray bytes_;
    QString buffer_;
    QString preview_;
    int64_t unmapped_ = 0;
    bool full_ = false;  // the preview is full: nothing more is added
};

struct TextExportJob {
    TextTransferSettings Settings;
    std::vector<int32_t> Entries;  // entry numbers in export order
    // Called whenever the entries still to do are a multiple of 10; true stops.
    std::function<bool(int32_t left)> Progress;
};

struct TextExportResult {
    int32_t written = 0;  // entries found and written
    bool stopped = false;
};

// True when the main part can be exported (it holds a "["), else the layout message.
bool CheckExportTemplate(const QString& cont, LayoutError& err);
// Fills the template for every entry of the job into out; the entries name the
// styles of styles. The entries are composed with the file's, the lesson's
// (lessonOpts) and the user's (userOpts) options.
TextExportResult RunTextExport(OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                               const StyleTable& styles, const TemplateElems& elems, const TextExportJob& job,
                               TextOut& out);
// The value of one entry's main part (tokens already replaced), for the tests.
QString FillEntryElemsFor(OpenVocFile& file, const OptTable& lessonOpts, const OptTable& userOpts,
                          const StyleTable& styles, const TemplateElems& elems, int32_t nr, const QString& cont,
                          const TextTransferSettings& s, int32_t running);
