/*
 * Supplies the factory that creates each program document with the program's environment, and
 * registers the simulator port under number 10 with the install directory.
 */
#include "shell/DocumentFactory.h"

#include "platform/Paths.h"
#include "shell/TillmateDocument.h"
#include "sim/SimPort.h"

namespace tm_shell {

CTillmateApp::DocumentFactory ProgramDocumentFactory() {
    return []() -> std::unique_ptr<ShellDocument> {
        return std::make_unique<TillmateDocument>(ProgramDocumentEnvironment());
    };
}

void RegisterBuiltInPorts(const std::string& installDir) {
    tm_sim::SimPortOptions options;
    options.installDir = std::filesystem::path(installDir);
    tm_sim::RegisterSimPort(10, options);
}

}  // namespace tm_shell
