#pragma once
// The built-in port "SIM" of the command line: a simulated register that keeps its memory in
// the user's data directory, so a send and a later load agree across runs.

#include "cli/CliSession.h"

namespace tm_cli {

// Registers SIM for the nationality (10 ... 60) with the installation directory's configuration
// files. Safe to call again. A register session opens the register of its own document's
// nationality.
void RegisterCliSimPort(CliSession& session, int nationality);

}  // namespace tm_cli
