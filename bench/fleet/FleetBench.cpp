// A fleet at the line rate: kx400-sim processes that answer and read at the rate of the line
// (--pace --pace-input), each on its own pseudo-terminal, loaded through one fleet run, first
// one register alone, then four at once. The registers talk in parallel, so four take little
// longer than one: prints both wall times, their ratio and whether it is within 1.3.
//
//   fleet_bench [--registers N] [--fast]      (default 4 registers at 9600 baud)

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "fleet/FleetRun.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
// The highest accepted ratio of the all-register wall time to the one-register wall time; for
// example 10 s alone and 12.5 s together gives 1.25, which passes.
constexpr double kLimit = 1.3;

// kx400-sim on a pseudo-terminal for the life of the object.
class Simulator {
  public:
    // Forks kx400-sim with its standard output on a pipe and its standard error on /dev/null, then
    // blocks until the first line it writes and keeps that line, without trailing newline or
    // carriage return, as the device path. If the pipe, the start or that first line fails, the
    // device stays empty, which main treats as a failed start.
    Simulator(const fs::path& install, const fs::path& image) {
        int out[2];
        if (pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            if (quiet >= 0) dup2(quiet, STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            execl(KX400SIM_PATH, KX400SIM_PATH, "--install-dir", install.c_str(), "--image",
                  image.c_str(), "--reset", "--pace", "--pace-input", static_cast<char*>(nullptr));
            // Reached only when execl fails; _exit ends the child without flushing the stdio
            // buffers it copied from the parent.
            _exit(127);
        }
        // The parent drops its copy of the write end so the read end sees end of file if the child
        // exits before writing a line.
        close(out[1]);
        m_out = fdopen(out[0], "r");
        char line[256] = {};
        if (m_out && std::fgets(line, sizeof line, m_out)) {
            m_device = line;
            while (!m_device.empty() && (m_device.back() == '\n' || m_device.back() == '\r'))
                m_device.pop_back();
        }
    }
    // Stops and reaps the simulator before closing the pipe, so no child is left behind.
    ~Simulator() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out) std::fclose(m_out);
    }
    const std::string& Device() const { return m_device; }

  private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
    std::string m_device;
};

// Answers yes to every confirmation, so the timed run never waits on a person.
class Quiet : public tm_fleet::FleetObserver {
  public:
    bool ConfirmAll(const std::vector<tm_fleet::FleetPreview>&) override { return true; }
};

// Loads the registers as one fleet; the wall seconds, or a negative number when one failed.
double LoadFleet(const std::vector<std::unique_ptr<Simulator>>& registers, const fs::path& dir,
                 const fs::path& install, bool fast) {
    tm_fleet::FleetPlan plan;
    plan.operation = tm_fleet::FleetOperation::Load;
    plan.fleetFile = dir / "fleet.csv";
    plan.askOnce = false;
    plan.fast = fast;
    plan.outputDir = dir / "loaded";
    fs::create_directories(plan.outputDir);
    plan.environment.strDirApp = tm_platform::PathText(install) + "/";
    plan.environment.strLogFile = tm_platform::PathText(dir / "Kx400log.log");
    // Names the registers r1, r2 and so on in the order given, each reached through its
    // simulator's pseudo-terminal.
    for (std::size_t k = 0; k < registers.size(); ++k)
        plan.registers.push_back({"r" + std::to_string(k + 1), registers[k]->Device(), "", 0});
    Quiet quiet;
    tm_fleet::FleetRun run(plan, quiet);
    const auto started = Steady::now();
    const std::vector<tm_fleet::FleetResult> results = run.Run();
    const double seconds = std::chrono::duration<double>(Steady::now() - started).count();
    // The first result that did not succeed is printed and turns the whole load into a failure,
    // whatever its time.
    for (const tm_fleet::FleetResult& result : results)
        if (!tm_fleet::Succeeded(result.result)) {
            std::cerr << "fleet_bench: " << result.name << ": " << result.message << "\n";
            return -1;
        }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    int count = 4;
    bool fast = false;
    // Only --registers N and --fast are read; other arguments are skipped, and a count below 1 or
    // not a number becomes 1.
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--registers") == 0 && k + 1 < argc)
            count = std::max(1, std::atoi(argv[++k]));
        else if (std::strcmp(argv[k], "--fast") == 0)
            fast = true;
    }
    // Named by the process id; it holds the install tree, the images, the data directory and both
    // loads' outputs.
    const fs::path dir = fs::temp_directory_path() / ("fleet-bench-" + std::to_string(getpid()));
    const fs::path install = dir / "install";
    fs::create_directories(install / "DebugFile");
    fs::create_directories(install / "UpgradeFile");
    fs::copy(TM_CFG_DIR, install / "CfgFile", fs::copy_options::recursive);
    setenv("TILLMATE_DATA_DIR", (dir / "data").c_str(), 1);

    std::vector<std::unique_ptr<Simulator>> registers;
    // Every simulator starts before any timing, each with its own image r0.nvr, r1.nvr and so on;
    // the first that reports no device ends the program with status 1.
    for (int k = 0; k < count; ++k) {
        registers.push_back(std::make_unique<Simulator>(install, dir / ("r" + std::to_string(k) + ".nvr")));
        if (registers.back()->Device().empty()) {
            std::cerr << "fleet_bench: kx400-sim did not start\n";
            return 1;
        }
    }
    // The first simulator is moved out for the single load and then put back in front, so the
    // all-register load includes the same register.
    std::vector<std::unique_ptr<Simulator>> one;
    one.push_back(std::move(registers.front()));
    registers.erase(registers.begin());

    const double alone = LoadFleet(one, dir / "one", install, fast);
    registers.insert(registers.begin(), std::move(one.front()));
    const double together = LoadFleet(registers, dir / "all", install, fast);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    // LoadFleet returns a negative number on failure, so either failed load exits with 1 before
    // anything is printed.
    if (alone <= 0 || together <= 0) return 1;

    // For example 8.0 s alone and 9.6 s together gives 1.20, printed as ok with status 0; 11.2 s
    // together gives 1.40 and TOO SLOW.
    const double ratio = together / alone;
    std::printf("fleet load at %s baud, registers at the line rate\n", fast ? "38400" : "9600");
    std::printf("  1 register : %8.2f s\n", alone);
    std::printf("  %d registers: %8.2f s\n", count, together);
    std::printf("  ratio      : %8.2f (limit %.1f) %s\n", ratio, kLimit,
                ratio <= kLimit ? "ok" : "TOO SLOW");
    return ratio <= kLimit ? 0 : 1;
}
