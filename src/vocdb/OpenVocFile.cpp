#include "vocdb/OpenVocFile.h"

#include "render/styles/StyleSource.h"

namespace {

// The program's style table is read with the options of the program's open file
// (its columns' styles, its language names).
[[maybe_unused]] const bool kFileOptionsNamed = (SetOpenFileOptions(&CurrentVocFile().Opts()), true);

}  // namespace
