#pragma once
// The conversion of one version-1 vocabulary file into a new vocabulary file. The
// whole ".voc" file is read and converted in memory first; the new file is then
// built complete under a hidden work name beside its place and takes its name only
// at the end, so that a broken source, a failure or a killed program leaves nothing
// in the language folder (and a file being replaced stays whole until then).
#include "files/convert/V1EntryText.h"
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <functional>

struct MainState;
struct Selection;
struct Session;
struct StyleTable;

struct V1ConvertRequest {
    QString SourceFolder;  // the folder of the ".voc" file
    QString FileName;      // one plain file name, as listed
    QString TargetRoot;    // the public or the user's private vocabulary root
    QString TargetName;    // base name of the new file
    bool Private = false;
    bool Results = false;  // take over the learned and selected flags
    V1TextOptions Text;
};

enum class V1ConvertOutcome { Converted, Failed, Cancelled };

// Where a converted file went (set on success).
struct V1ConvertResult {
    QString Folder;  // target folder, ending in a separator
    QString LangFolder;
    QString FileName;  // with ".vt2"
};

// The new file is built as file, the program's open file, which is empty and closed
// again at the end. progress(percent) is called as the work goes on (0 .. 100). The
// questions about an existing target are asked with MsgBox. The file's styles become
// the style table given (the styles in use), which the new file is made with. The
// new file's options and the user's results go into the file's option groups, the
// new file into the session's user's recent files.
V1ConvertOutcome ConvertVoc(OpenVocFile& file, Session& session, Selection& selection, MainState& main,
                            StyleTable& styles, const V1ConvertRequest& request,
                            const std::function<void(int)>& progress = {}, V1ConvertResult* result = nullptr);

// The language folder of a file without a row in the conversion table: language 1,
// unless only language 1 is German.
QString V1LangFolder(const QString& lang1, const QString& lang2);
