#pragma once
// What the start sets up once for the whole program and nobody changes after it:
// the program's folders, the read-only tables of Data/Cfg/ and whether the
// dictionary is offered. The start builds it and installs it; everyone else reads
// it through Program().
#include "core/files/StartPaths.h"
#include "core/settings/ConfigTables.h"

#include <type_traits>
#include <utility>

struct ProgramData {
    ProgramPaths Paths;
    ProgramTables Tables;
    // False until the start has loaded every setting; then the main window offers
    // the dictionary.
    bool DictEnabled = false;
};

// The program data the start installed (empty before the start).
const ProgramData& Program();

// Replaces the program data; the start calls it as it builds the data step by step.
void SetProgramData(ProgramData data);

// Installs the program data with change applied to a copy of it.
template <class Change>
void AmendProgramData(Change&& change) {
    ProgramData data = Program();
    change(data);
    SetProgramData(std::move(data));
}

// Reads one table with load into the installed program data, e.g.
// LoadProgramTable(LoadLangInfo, &ProgramTables::Langs).
template <class Table>
void LoadProgramTable(void (*load)(Table&), Table ProgramTables::*part) {
    AmendProgramData([&](ProgramData& d) { load(d.Tables.*part); });
}

// Installs the folders of the program folder prgPath (with or without a trailing
// "/") and keeps the rest of the program data.
void SetProgramFolder(const QString& prgPath);

// Switches the dictionary on in the installed program data; the start calls it once
// it has loaded every setting.
void EnableDict();

// Installs program data for its lifetime and puts the data before it back: a test
// or a benchmark sets up the program it runs in with it.
class ProgramDataScope {
public:
    explicit ProgramDataScope(ProgramData data) : saved_(Program()) { SetProgramData(std::move(data)); }
    // The current data with change applied to a copy of it.
    template <class Change>
    requires std::is_invocable_v<Change, ProgramData&>
    explicit ProgramDataScope(Change&& change) : saved_(Program()) {
        ProgramData data = saved_;
        change(data);
        SetProgramData(std::move(data));
    }
    // The current data with the folders of the program folder prgPath.
    explicit ProgramDataScope(const QString& prgPath)
        : ProgramDataScope([&](ProgramData& d) { d.Paths = FolderPathsOf(prgPath); }) {}
    ~ProgramDataScope() { SetProgramData(std::move(saved_)); }
    ProgramDataScope(const ProgramDataScope&) = delete;
    ProgramDataScope& operator=(const ProgramDataScope&) = delete;

private:
    ProgramData saved_;
};
