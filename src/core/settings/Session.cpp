#include "core/settings/Session.h"

namespace {
Session gSession;
}  // namespace

Session& CurrentSession() { return gSession; }
