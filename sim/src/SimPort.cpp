/*
 * Serves named simulated serial ports, each backed by lazily built Kx400 register models.
 * RegisterSimPort stores a Host under the name and gives the platform a factory. On each open, the
 * factory picks the thread's nationality override or the port's, finds or builds that register,
 * and wraps it in a RegisterPeer sharing the Host's mutex. A register is built once per
 * nationality code and then reused, so later opens and WithSimRegister work on the same state. The
 * name map only looks Hosts up; open peers keep their own Host alive.
 */
#include "sim/SimPort.h"

#include <map>
#include <memory>
#include <mutex>

#include "platform/Paths.h"
#include "platform/SerialDevice.h"
#include "sim/CommandSet.h"
#include "sim/Kx400Register.h"
#include "sim/MemoryFile.h"
#include "sim/RegisterPeer.h"

namespace tm_sim {

namespace {

// One per port name; registers is keyed by nationality code and never shrinks, so references
// handed to peers stay valid for the Host's life.
struct Host {
    std::mutex lock;  // guards everything here, the registers included
    SimPortOptions options;
    int nationality = RegisterModel::kItaly;
    std::map<int, std::unique_ptr<Kx400Register>> registers;
    std::string lastError;

    // Under lock.
    Kx400Register* RegisterFor(int code, std::string* error) {
        auto found = registers.find(code);
        if (found != registers.end()) return found->second.get();
        RegisterOptions registerOptions;
        registerOptions.nationality = code;
        registerOptions.paceOutput = options.paceOutput;
        registerOptions.line = options.line;
        registerOptions.faults = options.faults;
        if (options.persist) registerOptions.memoryFile = MemoryFile::DefaultPath(code);
        const RegisterModel model(code);
        auto commands =
            CommandSet::Load(tm_platform::JoinRelative(options.installDir, model.ConfigFile()),
                             tm_platform::UserDataDir() / "Kx400Sim", error);
        // On a load failure nothing is stored, so the next request for this code tries again.
        if (!commands) return nullptr;
        auto made = std::make_unique<Kx400Register>(registerOptions, std::move(*commands));
        Kx400Register* reg = made.get();
        registers[code] = std::move(made);
        return reg;
    }
};

// The nationality the opens of this thread reach (0: the port's).
thread_local int t_nationality = 0;

std::mutex g_hostsLock;
std::map<std::string, std::shared_ptr<Host>> g_hosts;

std::shared_ptr<Host> HostOf(const std::string& name) {
    std::lock_guard guard(g_hostsLock);
    const auto found = g_hosts.find(name);
    return found == g_hosts.end() ? nullptr : found->second;
}

}  // namespace

void RegisterSimPort(int nationality, const SimPortOptions& options, const std::string& name) {
    auto host = std::make_shared<Host>();
    host->options = options;
    host->nationality =
        RegisterModel::IsValidNationality(nationality) ? nationality : RegisterModel::kItaly;
    {
        std::lock_guard guard(g_hostsLock);
        g_hosts[name] = host;
    }
    // Weak, so the platform's copy of the factory does not keep the Host alive once
    // UnregisterSimPort drops it.
    std::weak_ptr<Host> weak = host;
    tm_platform::RegisterSimulatedPort(
        name,
        [weak]() -> std::shared_ptr<tm_platform::SerialPeer> {
            const std::shared_ptr<Host> owner = weak.lock();
            if (!owner) return nullptr;
            std::lock_guard guard(owner->lock);
            std::string error;
            // Inside a SimNationalityOnThisThread scope with a valid code, opens on that thread
            // reach that code's register; elsewhere t_nationality is 0 and the port's code
            // applies.
            const int code = t_nationality != 0 ? t_nationality : owner->nationality;
            Kx400Register* reg = owner->RegisterFor(code, &error);
            // Overwritten on every open, so SimPortLastError reports only the latest one.
            owner->lastError = error;
            if (!reg) return nullptr;
            return std::make_shared<RegisterPeer>(*reg, owner->lock, owner);
        },
        "Simulated Kx400 register");
}

// The platform goes first, so no new open reaches the factory, then the map entry; Hosts held by
// open peers live on.
void UnregisterSimPort(const std::string& name) {
    tm_platform::UnregisterSimulatedPort(name);
    std::lock_guard guard(g_hostsLock);
    g_hosts.erase(name);
}

bool SetSimPortNationality(int nationality, const std::string& name) {
    if (!RegisterModel::IsValidNationality(nationality)) return false;
    const auto host = HostOf(name);
    if (!host) return false;
    std::lock_guard guard(host->lock);
    host->nationality = nationality;
    return true;
}

SimNationalityOnThisThread::SimNationalityOnThisThread(int nationality)
    : m_nPrevious(t_nationality) {
    // An invalid code keeps the previous value; the destructor restores it, so nested scopes
    // unwind in order.
    if (RegisterModel::IsValidNationality(nationality)) t_nationality = nationality;
}

SimNationalityOnThisThread::~SimNationalityOnThisThread() {
    t_nationality = m_nPrevious;
}

bool WithSimRegister(int nationality, const std::function<void(Kx400Register&)>& work,
                     std::string* error, const std::string& name) {
    const auto host = HostOf(name);
    if (!host) {
        if (error) *error = "port " + name + " is not registered";
        return false;
    }
    if (!RegisterModel::IsValidNationality(nationality)) {
        if (error) *error = "nationality " + std::to_string(nationality) + " is unknown";
        return false;
    }
    // The mutex is not recursive: work must not call functions here that take the same Host's
    // lock, or it deadlocks.
    std::lock_guard guard(host->lock);
    Kx400Register* reg = host->RegisterFor(nationality, error);
    if (!reg) return false;
    work(*reg);
    return true;
}

std::string SimPortLastError(const std::string& name) {
    const auto host = HostOf(name);
    if (!host) return std::string();
    std::lock_guard guard(host->lock);
    return host->lastError;
}

}  // namespace tm_sim
