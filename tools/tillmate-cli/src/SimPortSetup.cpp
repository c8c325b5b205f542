#include "SimPortSetup.h"

#include <mutex>

#include "sim/SimPort.h"

namespace tm_cli {

void RegisterCliSimPort(CliSession& session, int nationality) {
    // One registration per process keeps the registers (and what was sent to them) alive
    // across the commands of one process, as in the tests.
    static std::mutex lock;
    static bool registered = false;
    static std::filesystem::path registeredDir;
    std::lock_guard guard(lock);
    const std::filesystem::path dir = session.InstallDir(false);
    if (!registered || dir != registeredDir) {
        tm_sim::SimPortOptions options;
        options.installDir = dir;
        options.persist = true;
        tm_sim::RegisterSimPort(nationality, options);
        registered = true;
        registeredDir = dir;
    }
}

}  // namespace tm_cli
