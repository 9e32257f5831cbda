#include "core/settings/ProgramData.h"

namespace {
// The one instance; written only by the start and by ProgramDataScope.
ProgramData gProgramData;
}  // namespace

const ProgramData& Program() { return gProgramData; }

void SetProgramData(ProgramData data) { gProgramData = std::move(data); }

void SetProgramFolder(const QString& prgPath) {
    AmendProgramData([&](ProgramData& d) { d.Paths = FolderPathsOf(prgPath); });
}

void EnableDict() {
    AmendProgramData([](ProgramData& d) { d.DictEnabled = true; });
}
