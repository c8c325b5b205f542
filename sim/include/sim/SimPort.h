#pragma once
// The built-in port "SIM": opening it through SerialDevice connects the program to an
// in-process simulated register, so every transfer can be tried without hardware. The
// programs register it at start-up; the platform layer itself never knows the register.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "sim/FaultRule.h"
#include "sim/LineBehaviour.h"

namespace tm_sim {

class Kx400Register;

inline constexpr const char* kSimPortName = "SIM";

struct SimPortOptions {
    // Where "CfgFile\Kx400.cfg" and "CfgFile\Kx400EspPor.cfg" lie (the installation
    // directory), so that the register speaks the same command bytes as the program.
    std::filesystem::path installDir;
    // Keep each nationality's memory in the user's data directory ("Kx400Sim-ITALY.nvr").
    bool persist = true;
    // Answers leave at the line rate (10 bits a byte), as from a real register.
    bool paceOutput = false;
    // How the register reads, answers and falls back, as a busy register does.
    LineBehaviour line;
    // Faults every register of this port shows.
    std::vector<FaultRule> faults;
};

// Registers the port name (replacing an earlier registration). Each open connects to the
// register of the nationality last chosen with SetSimPortNationality, first `nationality`.
// One register per nationality lives as long as the registration, so a send and a later
// load in the same run agree even without the memory file.
void RegisterSimPort(int nationality, const SimPortOptions& options,
                     const std::string& name = kSimPortName);
void UnregisterSimPort(const std::string& name = kSimPortName);
// The register that the next open of the port reaches (a document opens the port for its
// own nationality). False for an unknown nationality or port.
bool SetSimPortNationality(int nationality, const std::string& name = kSimPortName);
// While one lives, the simulated ports opened on the calling thread reach the register of
// this nationality, whatever SetSimPortNationality chose: sessions of different nationalities
// open one port side by side, each on its own thread. Scopes nest.
class SimNationalityOnThisThread {
  public:
    explicit SimNationalityOnThisThread(int nationality);
    ~SimNationalityOnThisThread();
    SimNationalityOnThisThread(const SimNationalityOnThisThread&) = delete;
    SimNationalityOnThisThread& operator=(const SimNationalityOnThisThread&) = delete;

  private:
    int m_nPrevious;
};

// Runs work on the port's register of that nationality (created if needed) while no line
// drives it; false when the port is not registered or the register cannot be made (the
// reason in error).
bool WithSimRegister(int nationality, const std::function<void(Kx400Register&)>& work,
                     std::string* error = nullptr, const std::string& name = kSimPortName);
// Why the last open of the port found no register, or empty.
std::string SimPortLastError(const std::string& name = kSimPortName);

}  // namespace tm_sim
