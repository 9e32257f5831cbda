#pragma once
// The run of an export: the selected entries of the open file go into a new file
// and/or existing files of its language folder, target by target. Each target in
// turn is the open file, written in one transaction: a cancel or a failure leaves
// it as it was. At the end the source is the open file again.
#include "files/ExportEngine.h"
#include "vocdb/OpenVocFile.h"

#include <QString>
#include <vector>

struct MainState;
struct Session;
struct StyleTable;

struct ExportTarget {
    QString Folder;  // ending in a separator
    QString Name;    // file name without ".vt2"
    QString LangFolder;
    bool Private = false;
    bool IsNew = false;  // to be created first
};

struct ExportRunResult {
    int32_t Exported = 0;  // targets written
    QString LastName;      // name of the last target written
    bool SourceReloaded = false;
};

// Runs the export of the selection of the open file (all entries with allEntries,
// else the last selection) sorted by sortStr into the targets: each target is
// opened in file in turn, and the source again at the end. The engine's choices,
// status, progress and cancel flag are used; messages go to the user. styles is the
// style table in use, which each target opened fills and which the target's styles
// are put together in; session's option store and user take each target's options
// and personal data. The status line's language folder in main is the source's
// again at the end.
ExportRunResult RunExport(OpenVocFile& file, Session& session, ExportEngine& engine, StyleTable& styles,
                          MainState& main, const std::vector<ExportTarget>& targets,
                          bool allEntries, const QString& sortStr);
