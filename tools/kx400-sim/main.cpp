// kx400-sim: serves a simulated Kx400 register on a pseudo-terminal. It prints the terminal's
// device path on the first line of standard output; point Tillmate (or any serial program)
// at that path. Everything else goes to standard error.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Windows1252.h"
#include "sim/CommandSet.h"
#include "sim/FaultRule.h"
#include "sim/Kx400Register.h"
#include "sim/LineBehaviour.h"
#include "sim/MemoryFile.h"
#include "sim/PtyServer.h"
#include "sim/RegisterModel.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Set only by the signal handler and polled by the main loop between Step calls; it is atomic so
// the loop sees a write made in the handler.
std::atomic<bool> g_stop{false};

// Only raises the flag: saving the memory, closing the terminal and removing the link all happen
// after the loop in main.
void OnSignal(int) {
    g_stop = true;
}

// A directory counts as an installation when it holds a CfgFile subdirectory; a missing or
// unreadable path counts as false, not as an error.
bool HasConfiguration(const fs::path& dir) {
    std::error_code ignored;
    return fs::is_directory(dir / "CfgFile", ignored);
}

// The installation directory: the one given, else the one beside the program, the current
// directory, or the sources this program was built from.
fs::path FindInstallDir(const std::string& given) {
    // A given directory is used as it is, without the CfgFile check; a wrong one shows up when
    // CommandSet::Load fails.
    if (!given.empty()) return given;
    std::error_code ignored;
    // On failure, or where /proc is absent, self is empty and the two program-relative candidates
    // are skipped.
    const fs::path self = fs::read_symlink("/proc/self/exe", ignored);
    if (!self.empty()) {
        // The program's own directory is tried first, then <prefix>/share/tillmate for a program
        // in <prefix>/bin: /usr/local/bin/kx400-sim leads to /usr/local/share/tillmate.
        for (const fs::path& candidate :
             {self.parent_path(), self.parent_path().parent_path() / "share" / "tillmate"})
            if (HasConfiguration(candidate)) return candidate;
    }
    if (HasConfiguration(fs::current_path(ignored))) return fs::current_path(ignored);
#ifdef KX400SIM_SOURCE_RESOURCES
    // Only in builds that define the macro.
    if (HasConfiguration(KX400SIM_SOURCE_RESOURCES)) return KX400SIM_SOURCE_RESOURCES;
#endif
    // An empty path means none qualified; main reports it and exits with 2.
    return fs::path();
}

// Points link at the device: only an earlier link is replaced, never a file that happens to
// have the name. 0, or the exit status.
int MakeLink(const std::string& link, const std::string& device) {
    // problem is looked at only after create_symlink, which clears it on success, so a failure of
    // the earlier steps surfaces only if the creation then fails too.
    std::error_code problem;
    const auto status = fs::symlink_status(link, problem);
    // A file or directory already at the path is left untouched and reported with usage status 2.
    if (fs::exists(status) && !fs::is_symlink(status)) {
        std::cerr << "kx400-sim: " << link << " exists and is not a link; not replaced\n";
        return 2;
    }
    // The old link is removed first because create_symlink fails on an existing path; after a
    // hang-up this moves the link from the old device to the new one.
    if (fs::is_symlink(status)) fs::remove(link, problem);
    fs::create_symlink(device, link, problem);
    if (problem) {
        std::cerr << "kx400-sim: cannot make the link " << link << ": " << problem.message()
                  << "\n";
        return 1;
    }
    return 0;
}

// Local wall-clock time as "HH:MM:SS" for log lines; localtime_r fills a caller-owned struct, and
// the 16 bytes hold the 8 characters plus the terminator.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &parts);
    return text;
}

}  // namespace

// Exits with 2 for bad options or input, 1 for failures at run time (command set, terminal,
// saving), and 0 after a signal when the memory was saved.
int main(int argc, char** argv) {
    CLI::App app{
        "Serves a simulated Kx400 cash register on a pseudo-terminal and prints its device "
        "path.\nOpen that path from Tillmate as the register's serial port."};
    std::string nationalityText = "ITALY";
    std::string release;
    std::string upgradeRelease;
    std::string image;
    std::string installDir;
    std::string link;
    std::vector<std::string> faultTexts;
    bool pace = false;
    bool paceInput = false;
    std::string readPauses;
    unsigned replyDelay = 0;
    unsigned fallbackAfter = 0;
    // A fixed default seed makes two runs with the same --read-pauses pause alike unless --seed
    // changes it.
    std::uint32_t seed = 1;
    bool noSave = false;
    bool reset = false;
    bool verbose = false;
    app.add_option("-n,--nationality", nationalityText,
                   "ITALY, ENGLISH, SWEDISH, ESPANA, PORTUGAL or FRANCE (or 10 ... 60)")
        ->capture_default_str();
    app.add_option("-r,--release", release,
                   "firmware release the register reports, 4 characters (default: the one "
                   "kept in its memory, else 2.20 for ITALY and 2.10 for the others)");
    app.add_option("--upgrade-release", upgradeRelease,
                   "release reported after a firmware upgrade (default: last digit one up)");
    app.add_option("-i,--image", image,
                   "file that keeps the register's memory (default: Kx400Sim-<NATIONALITY>.nvr "
                   "in the user's data directory)");
    app.add_flag("--no-save", noSave, "keep the memory only while the program runs");
    app.add_flag("--reset", reset, "start from the factory memory");
    app.add_option("-f,--fault", faultTexts,
                   "a fault to show, kind[:key=value,...]; may be given several times");
    app.add_flag("-p,--pace", pace,
                 "send answers at the line rate of the current speed (10 bits a byte)");
    app.add_flag("--pace-input", paceInput,
                 "take the program's bytes no faster than the line rate they were sent at");
    app.add_option("--read-pauses", readPauses,
                   "read the program's bytes in bursts, pausing MS or MIN-MAX ms between reads "
                   "(e.g. 20-200); what is not read yet waits in the terminal");
    app.add_option("--reply-delay", replyDelay, "wait this many ms before each answer");
    app.add_option("--fallback-after", fallbackAfter,
                   "go back to 9600 baud after this many ms of silence on the line");
    app.add_option("--seed", seed, "seed of the read pauses, to repeat a run")
        ->capture_default_str();
    app.add_option("--install-dir", installDir,
                   "Tillmate's installation directory, which holds CfgFile/ (default: found)");
    app.add_option("--link", link, "also make this path a symbolic link to the device");
    app.add_flag("-v,--verbose", verbose, "log every command and fault on standard error");
    app.footer(
        "Faults:\n" + tm_sim::FaultRule::KindsHelp() +
        "Example: kx400-sim -n ESPANA -f nak-silence:on=write,block=2,times=4\n"
        "A pseudo-terminal has no modem lines: CTS faults show only on the built-in port SIM.\n"
        "After a hang-up a new terminal is made; its path is printed as a new line.");
    // On a parse error or --help, CLI11_PARSE returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    const auto nationality = tm_sim::RegisterModel::ParseNationality(nationalityText);
    if (!nationality) {
        std::cerr << "kx400-sim: unknown nationality \"" << nationalityText << "\"\n";
        return 2;
    }
    tm_sim::RegisterOptions options;
    options.nationality = *nationality;
    options.release = release;
    options.upgradeRelease = upgradeRelease;
    options.paceOutput = pace;
    options.line.paceInput = paceInput;
    options.line.replyDelay = std::chrono::milliseconds(replyDelay);
    options.line.fallbackAfter = std::chrono::milliseconds(fallbackAfter);
    options.line.seed = seed;
    // Pauses are parsed only when given; ParsePauses writes into options.line and explains a bad
    // text in problem.
    if (!readPauses.empty()) {
        std::string problem;
        if (!tm_sim::LineBehaviour::ParsePauses(readPauses, options.line, &problem)) {
            std::cerr << "kx400-sim: --read-pauses: " << problem << "\n";
            return 2;
        }
    }
    // With --no-save the memory file stays empty, which the summary below reports as "not kept";
    // --image replaces the per-nationality default path.
    if (!noSave)
        options.memoryFile =
            image.empty() ? tm_sim::MemoryFile::DefaultPath(*nationality) : fs::path(image);
    // The first fault that does not parse ends the program with 2, even when the faults before it
    // parsed.
    for (const std::string& text : faultTexts) {
        std::string problem;
        auto rule = tm_sim::FaultRule::Parse(text, &problem);
        if (!rule) {
            std::cerr << "kx400-sim: fault \"" << text << "\": " << problem << "\n";
            return 2;
        }
        options.faults.push_back(*rule);
    }

    const fs::path install = FindInstallDir(installDir);
    if (install.empty()) {
        std::cerr << "kx400-sim: no CfgFile folder found; give Tillmate's installation "
                     "directory with --install-dir\n";
        return 2;
    }
    const tm_sim::RegisterModel model(*nationality);
    std::string problem;
    // The command set comes from the nationality's configuration file, resolved against the
    // installation directory; a load failure exits with 1 and the text in problem.
    auto commands = tm_sim::CommandSet::Load(tm_platform::JoinRelative(install, model.ConfigFile()),
                                             tm_platform::UserDataDir() / "Kx400Sim", &problem);
    if (!commands) {
        std::cerr << "kx400-sim: " << problem << "\n";
        return 1;
    }
    // Commands that cannot be told apart are only warned about; the run goes on.
    for (const std::string& clash : commands->Ambiguities())
        std::cerr << "kx400-sim: warning: commands cannot be told apart: " << clash << "\n";

    // The command set is moved into the register; commands is not used after this line.
    tm_sim::Kx400Register reg(options, std::move(*commands));
    for (const std::string& note : reg.StartupNotes()) std::cerr << "kx400-sim: " << note << "\n";
    // The reset takes effect on a register that is already built and whose startup notes are
    // already printed.
    if (reset) reg.ResetMemory();
    // Events arrive as Windows-1252 text and are turned into UTF-8 for the terminal. Verbose mode
    // logs every event; otherwise only events starting with "printed: " or "memory not saved" are
    // logged (rfind at 0 is a prefix test).
    if (verbose)
        reg.SetEventSink([](const std::string& text) {
            std::cerr << Stamp() << " " << tm_platform::Win1252ToUtf8(text) << "\n";
        });
    else
        reg.SetEventSink([](const std::string& text) {
            if (text.rfind("printed: ", 0) == 0 || text.rfind("memory not saved", 0) == 0)
                std::cerr << Stamp() << " " << tm_platform::Win1252ToUtf8(text) << "\n";
        });

    // reg is declared before server, so the server is destroyed first.
    tm_sim::PtyServer server(reg);
    if (!server.Open(&problem)) {
        std::cerr << "kx400-sim: cannot make a pseudo-terminal: " << problem << "\n";
        return 1;
    }
    // The link is made before the path is printed, so a link failure exits with its status while
    // standard output is still empty.
    if (!link.empty()) {
        if (const int failed = MakeLink(link, server.DevicePath())) return failed;
    }
    // std::endl flushes, so a program reading through a pipe gets the path at once.
    std::cout << server.DevicePath() << std::endl;
    // After a hang-up the new path is announced on standard error, the link is moved, and the path
    // goes out as a new line; a failed re-link is ignored and the server keeps running.
    server.SetReopenOnHangUp([&](const std::string& path) {
        std::cerr << Stamp() << " kx400-sim: hung up; the register is now on " << path << "\n";
        if (!link.empty()) MakeLink(link, path);
        std::cout << path << std::endl;
    });
    // The summary goes to standard error, so standard output carries only device paths.
    std::cerr << "kx400-sim: " << tm_sim::RegisterModel::NationalityName(*nationality)
              << " register, model " << int(reg.Model().ModelCode()) << ", release "
              << reg.Release() << ", memory "
              << (options.memoryFile.empty() ? std::string("not kept")
                                             : tm_platform::PathText(options.memoryFile))
              << (pace ? ", paced" : "") << "\n";
    if (const std::string line = options.line.Describe(); !line.empty())
        std::cerr << "kx400-sim: the register " << line << "\n";
    for (const tm_sim::FaultRule& rule : reg.Faults())
        std::cerr << "kx400-sim: fault " << rule.Describe() << "\n";

    // sa_flags stays zero; SIGPIPE is ignored, so a write to a closed peer returns an error
    // instead of ending the process.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    signal(SIGPIPE, SIG_IGN);

    int status = 0;
    while (!g_stop) {
        // A failed Step ends the loop with status 1; the memory is still saved below.
        if (!server.Step(100ms)) {
            std::cerr << "kx400-sim: the pseudo-terminal failed\n";
            status = 1;
            break;
        }
    }
    // Saving runs after every way out of the loop; a failed save makes the status 1 even after a
    // clean stop.
    if (!reg.Save(&problem)) {
        std::cerr << "kx400-sim: memory not saved: " << problem << "\n";
        status = 1;
    }
    server.Close();
    if (!link.empty()) {
        std::error_code ignored;
        // The link is removed only while it still points at this server's device; a link that now
        // points elsewhere is left alone.
        if (fs::read_symlink(link, ignored) == fs::path(server.DevicePath()))
            fs::remove(link, ignored);
    }
    return status;
}
