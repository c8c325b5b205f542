#pragma once
// The program's own document and ports, as the start-up registers them.

#include <string>

#include "shell/TillmateApp.h"

namespace tm_shell {

// Makes the program's documents (the register's programming).
CTillmateApp::DocumentFactory ProgramDocumentFactory();

// Registers the built-in simulated register "SIM" with the serial layer; it reads the
// device configuration files of the installation directory, as the program does.
void RegisterBuiltInPorts(const std::string& installDir);

}  // namespace tm_shell
