#include "vocdb/OpenVocFile.h"

#include "core/settings/Session.h"
#include "render/styles/StyleSource.h"

// The file's groups still lie in the session's table while the callers move to
// this accessor; the file gets a table of its own once none reads them there.
OptTable& OpenVocFile::Opts() { return CurrentSession().Opts; }

const OptTable& OpenVocFile::Opts() const { return CurrentSession().Opts; }

namespace {

// The program's style table is read with the options of the program's open file
// (its columns' styles, its language names).
[[maybe_unused]] const bool kFileOptionsNamed = (SetOpenFileOptions(&CurrentVocFile().Opts()), true);

}  // namespace
