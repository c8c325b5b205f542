// fault_campaign: random sessions of tillmate-cli (load, send, clock get and set, upgrade)
// against kx400-sim on a pseudo-terminal, each with one random fault of the register or its
// line, and every outcome sorted: completed with the right data, failed cleanly (exit 1 with a
// message, nothing half-done called good), or wrong (a crash, a sanitizer report, a wait past
// the time limit, success with wrong data). Prints the table and the seed of every wrong
// session; --replay SEED runs one session again. Exit status 1 when a session went wrong.
// With --jobs N, N workers run the sessions side by side, each in its own folder with its own
// settings and data, so that a thousand sessions fit in an afternoon.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "document/TillmateDoc.h"
#include "platform/Prompt.h"
#include "sim/MemoryFile.h"

// The process's environment list, which Environment copies into each worker's environment before
// replacing two entries.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The environment a worker's programs run in: the process's own, with the worker's settings and
// data folders in place of any given.
class Environment {
  public:
    Environment() = default;
    // rfind with position 0 is a prefix test. Any existing TILLMATE_DATA_DIR or XDG_CONFIG_HOME is
    // dropped, so each variable appears once, with the worker's folder as its value.
    Environment(const fs::path& data, const fs::path& config) {
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            if (text.rfind("TILLMATE_DATA_DIR=", 0) == 0 || text.rfind("XDG_CONFIG_HOME=", 0) == 0)
                continue;
            m_entries.push_back(text);
        }
        m_entries.push_back("TILLMATE_DATA_DIR=" + data.string());
        m_entries.push_back("XDG_CONFIG_HOME=" + config.string());
    }
    // A null-ended array for posix_spawn; valid while this object lives unchanged.
    std::vector<char*> Pointers() const {
        std::vector<char*> pointers;
        for (const std::string& entry : m_entries)
            pointers.push_back(const_cast<char*>(entry.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

  private:
    std::vector<std::string> m_entries;
};

struct Ran {
    int status = -1;  // exit status, or -1 when a signal ended it
    bool timedOut = false;
    std::string out;
    std::string err;
};

// Runs a program to its end (or kills it at the limit), keeping what it wrote.
Ran RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit,
               const Environment& environment) {
    int outPipe[2];
    int errPipe[2];
    Ran ran;
    // When a pipe cannot be made, the result has status -1, no output and timedOut false, and
    // Campaign::Run then reports it as exit status -1.
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return ran;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input is /dev/null, so a program that waits for an answer reads end of file instead
    // of hanging until the limit.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    std::vector<char*> envp = environment.Pointers();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write ends. Otherwise read would never return 0 after the child
    // exits, and every run would last until the deadline.
    close(outPipe[1]);
    close(errPipe[1]);
    if (spawned != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        ran.err = "cannot start " + args[0];
        return ran;
    }
    const auto deadline = Clock::now() + limit;
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    int open = 2;
    // The loop ends when both pipes have reached end of file, when the deadline passes (the child
    // is then killed), or when poll fails.
    while (open > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            ran.timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        // Each wait lasts at most 200 ms, so the deadline is checked again at least that often
        // even while the child writes nothing.
        if (poll(fds, 2, static_cast<int>(std::min<long long>(left.count(), 200))) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP is taken too, because a closed pipe may report only that. The read then
            // returns 0 and the pipe is closed.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
                continue;
            }
            (i == 0 ? ran.out : ran.err).append(buffer, static_cast<std::size_t>(got));
        }
    }
    // After a timeout or a poll error a pipe may still be open, so it is closed here.
    for (pollfd& fd : fds)
        if (fd.fd >= 0) close(fd.fd);
    int status = 0;
    // waitpid reaps the child in every case, including one killed at the deadline.
    waitpid(pid, &status, 0);
    // A death by signal, including the SIGKILL at the deadline, gives -1, which Run then treats as
    // a wrong exit status.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// kx400-sim on a pseudo-terminal, its memory in a file of the session.
class Simulator {
  public:
    // Returns true only when the simulator started and printed a non-empty first line. That line
    // becomes the port path given to tillmate-cli.
    bool Start(const std::string& program, const std::string& install, const fs::path& memory,
               const std::vector<std::string>& extra, const Environment& environment) {
        int outPipe[2];
        if (pipe(outPipe) != 0) return false;
        std::vector<std::string> args{program, "--install-dir", install, "--image",
                                      memory.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        // The simulator's own error output is thrown away; only its standard output is read, for
        // the terminal path.
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> envp = environment.Pointers();
        const int spawned =
            posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(outPipe[1]);
        if (spawned != 0) {
            close(outPipe[0]);
            return false;
        }
        // The first line is the terminal's path.
        std::string line;
        char c = 0;
        pollfd fd{outPipe[0], POLLIN, 0};
        while (poll(&fd, 1, 10000) > 0 && read(outPipe[0], &c, 1) == 1 && c != '\n') line += c;
        // The read end stays open until Stop closes it.
        m_out = outPipe[0];
        m_path = line;
        return !m_path.empty();
    }
    // Stops it; it keeps its memory on the way out.
    bool Stop() {
        // m_pid is set to 0 after the first stop, so the destructor's second call does nothing and
        // returns false.
        if (m_pid <= 0) return false;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = 0;
        if (m_out >= 0) close(m_out);
        m_out = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ~Simulator() { Stop(); }
    const std::string& Path() const { return m_path; }

  private:
    pid_t m_pid = 0;
    int m_out = -1;
    std::string m_path;
};

// MakeSession turns a number from 0 to 4 into a Kind, so the order and count of these values
// matter to replay.
enum class Kind { Load, Send, ClockGet, ClockSet, Upgrade };
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Load:
            return "load";
        case Kind::Send:
            return "send";
        case Kind::ClockGet:
            return "clock get";
        case Kind::ClockSet:
            return "clock set";
        case Kind::Upgrade:
            return "upgrade";
    }
    return "?";
}

// The value indexes the columns of the summary table: Right is 0, Clean is 1, Wrong is 2.
enum class Outcome { Right, Clean, Wrong };

// One session, made from its seed alone so that it can be replayed.
struct Session {
    unsigned seed = 0;
    Kind kind = Kind::Load;
    bool fast = false;
    bool noBackup = false;  // a send without the backup read (and so without the preview)
    std::vector<std::string> simArgs;  // the fault and the line's behaviour
};

// Every draw comes from one mt19937 in a fixed order, so a seed rebuilds the same session with the
// same standard library. The distribution's output may differ between library implementations.
Session MakeSession(unsigned seed) {
    std::mt19937 random(seed);
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    Session session;
    session.seed = seed;
    session.kind = static_cast<Kind>(pick(0, 4));
    // fast comes out true for about one session in three, and noBackup for about one in four.
    session.fast = pick(0, 2) == 0;
    session.noBackup = pick(0, 3) == 0;
    // block and nth are drawn for every session, even when the chosen fault uses neither, which
    // keeps the later draws at fixed positions.
    const int block = pick(0, 58);
    const int nth = pick(0, 12);
    // The elements of a braced list are evaluated left to right, so the three pick(0, 2) calls
    // inside it always draw in the same order.
    const std::vector<std::string> faults{
        "silence:on=read,block=" + std::to_string(block),
        "bad-checksum:on=read,block=" + std::to_string(block),
        "garbage:on=any,nth=" + std::to_string(nth),
        "short:on=any,nth=" + std::to_string(nth),
        "doubled:on=any,nth=" + std::to_string(nth),
        "extra:on=any,nth=" + std::to_string(nth),
        "silence:on=any,nth=" + std::to_string(nth),
        "nak-silence:on=write,block=" + std::to_string(block),
        "disconnect:on=read,block=" + std::to_string(block),
        "disconnect:on=write,block=" + std::to_string(block),
        "hang-up:on=read,block=" + std::to_string(block),
        "bad-count:on=Loadnumind",
        "wrong-model:nth=" + std::to_string(nth),
        "bank-checksum:block=" + std::to_string(pick(0, 2)),
        "bank-not-programmed:block=" + std::to_string(pick(0, 2)),
        "silence:on=program,nth=" + std::to_string(pick(0, 2)),
        "bad-release",
    };
    session.simArgs = {
        "-f", faults[static_cast<std::size_t>(pick(0, static_cast<int>(faults.size()) - 1))]};
    // Values 0 and 1 add read pauses or a reply delay of 10 to 300 ms, while 2 and 3 add nothing,
    // so about half the sessions keep the simulator's plain timing.
    switch (pick(0, 3)) {
        case 0:
            session.simArgs.insert(session.simArgs.end(), {"--read-pauses", "20-200"});
            break;
        case 1:
            session.simArgs.insert(session.simArgs.end(),
                                   {"--reply-delay", std::to_string(pick(10, 300))});
            break;
        default:
            break;
    }
    // The session's seed also goes to the simulator, so its own random choices replay with the
    // session.
    session.simArgs.insert(session.simArgs.end(), {"--seed", std::to_string(seed)});
    return session;
}

class Campaign {
  public:
    Campaign(std::string cli, std::string sim, fs::path work, std::chrono::seconds limit)
        : m_cli(std::move(cli)), m_sim(std::move(sim)), m_work(std::move(work)), m_limit(limit) {}

    bool Prepare(const fs::path& resources);
    Outcome Run(const Session& session, std::string* why);

  private:
    // Every tillmate-cli run gets the worker's install folder and --yes, so questions are answered
    // without input.
    std::vector<std::string> Cli(std::vector<std::string> args) const {
        args.insert(args.begin(), {m_cli, "--install-dir", Install(), "--yes"});
        return args;
    }
    std::string Install() const { return (m_work / "install").string(); }
    Ran Run(const std::vector<std::string>& args) const {
        return RunProgram(args, m_limit, m_environment);
    }
    std::optional<std::vector<std::uint8_t>> DocumentImage(const fs::path& file) const;
    // The clock printed (minutes only) lies within the session, give or take two minutes.
    static bool ClockWithin(const std::string& text, std::time_t from, std::time_t to);

    std::string m_cli;
    std::string m_sim;
    fs::path m_work;
    std::chrono::seconds m_limit;
    // m_base, m_reference, m_sent and m_baseRelease are all filled by Prepare and only read by
    // Run, so Prepare must succeed before any session runs.
    fs::path m_base;                   // the register's memory every session starts from
    fs::path m_reference;              // that memory loaded into a document
    std::vector<std::uint8_t> m_sent;  // the register's memory after the reference is sent
    std::string m_baseRelease;
    Environment m_environment;
};

std::optional<std::vector<std::uint8_t>> Campaign::DocumentImage(const fs::path& file) const {
    // The document reader shares the program's prompt and tables between threads.
    static std::mutex reader;
    const std::lock_guard<std::mutex> hold(reader);
    CTillmateDoc doc;
    if (!doc.Open(file)) return std::nullopt;
    const unsigned char* p = doc.m_CopiaNvr.GetpBuf();
    // A document without a buffer gives an empty image, which matches no non-empty register memory
    // in Run's comparison.
    if (p == nullptr) return std::vector<std::uint8_t>{};
    return std::vector<std::uint8_t>(p, p + doc.m_CopiaNvr.GetSize());
}

// The order matters. A reset simulator first creates the factory memory, which is loaded into the
// reference document. The reference is then sent onto a copy of that memory to learn what a
// correct send leaves. Finally the firmware file is packed for upgrade sessions.
bool Campaign::Prepare(const fs::path& resources) {
    fs::remove_all(m_work);
    fs::create_directories(m_work / "install" / "DebugFile");
    fs::create_directories(m_work / "data");
    fs::create_directories(m_work / "config");
    fs::copy(resources / "CfgFile", m_work / "install" / "CfgFile", fs::copy_options::recursive);
    m_environment = Environment(m_work / "data", m_work / "config");

    // The factory memory, the reference document, and what a sent reference leaves.
    m_base = m_work / "base.nvr";
    {
        Simulator sim;
        if (!sim.Start(m_sim, Install(), m_base, {"--reset"}, m_environment)) return false;
        m_reference = m_work / "reference.kxn";
        const Ran loaded = Run(Cli({"load", "-o", m_reference.string(), "--port", sim.Path()}));
        // The simulator must also exit cleanly, because it writes its memory on the way out and
        // that memory is used afterwards.
        if (!sim.Stop() || loaded.status != 0) {
            std::cerr << "fault_campaign: the reference load failed:\n" << loaded.err;
            return false;
        }
    }
    const auto base = tm_sim::MemoryFile::Load(m_base);
    if (!base) return false;
    m_baseRelease = base->release;
    const fs::path sent = m_work / "sent.nvr";
    fs::copy_file(m_base, sent, fs::copy_options::overwrite_existing);
    {
        Simulator sim;
        if (!sim.Start(m_sim, Install(), sent, {}, m_environment)) return false;
        const Ran ran = Run(Cli({"send", m_reference.string(), "--port", sim.Path()}));
        if (!sim.Stop() || ran.status != 0) {
            std::cerr << "fault_campaign: the reference send failed:\n" << ran.err;
            return false;
        }
    }
    const auto after = tm_sim::MemoryFile::Load(sent);
    if (!after) return false;
    m_sent = after->image;

    // Three banks of firmware.
    std::string firmware(3 * 65536 - 100, '\0');
    for (std::size_t i = 0; i < firmware.size(); ++i) firmware[i] = static_cast<char>(i * 31 % 251);
    std::ofstream(m_work / "fw.bin", std::ios::binary) << firmware;
    // The release given to the packed firmware must differ from m_baseRelease, because Run counts
    // an upgrade right only when the memory's release has changed.
    const Ran packed =
        Run({m_cli, "--install-dir", Install(), "psw", "pack", (m_work / "fw.bin").string(), "-o",
             (m_work / "fw.psw").string(), "--release-sw", "299"});
    return packed.status == 0;
}

// Parses "dd-mm-yy hh:mm" as a local time in 2000 + yy. The printed time has only minutes, so a
// 120 s margin on either side is allowed. A session running from 10:00:30 to 10:00:50 that prints
// 10:00 is 30 s before its start and passes.
bool Campaign::ClockWithin(const std::string& text, std::time_t from, std::time_t to) {
    std::tm read{};
    int year = 0;
    if (std::sscanf(text.c_str(), "%2d-%2d-%2d %2d:%2d", &read.tm_mday, &read.tm_mon, &year,
                    &read.tm_hour, &read.tm_min) != 5)
        return false;
    read.tm_mon -= 1;
    read.tm_year = 100 + year;
    // -1 lets mktime work out whether daylight saving applies, instead of the parse forcing either
    // answer.
    read.tm_isdst = -1;
    const std::time_t printed = std::mktime(&read);
    return std::difftime(printed, from) > -120 && std::difftime(printed, to) < 120;
}

Outcome Campaign::Run(const Session& session, std::string* why) {
    const fs::path memory = m_work / "session.nvr";
    const fs::path output = m_work / "session.kxn";
    // Every session starts from a fresh copy of the factory memory. The old output is removed so
    // that a document found later can only come from this run.
    fs::copy_file(m_base, memory, fs::copy_options::overwrite_existing);
    fs::remove(output);
    Simulator sim;
    if (!sim.Start(m_sim, Install(), memory, session.simArgs, m_environment)) {
        *why = "kx400-sim did not start";
        return Outcome::Wrong;
    }
    std::vector<std::string> args;
    switch (session.kind) {
        case Kind::Load:
            args = {"load", "-o", output.string()};
            break;
        case Kind::Send:
            args = {"send", m_reference.string()};
            if (session.noBackup) args.push_back("--no-backup");
            break;
        case Kind::ClockGet:
            args = {"clock", "get"};
            break;
        case Kind::ClockSet:
            args = {"clock", "set"};
            break;
        case Kind::Upgrade:
            args = {"upgrade", (m_work / "fw.psw").string()};
            break;
    }
    args.insert(args.end(), {"--port", sim.Path()});
    if (session.fast) args.push_back("--fast");
    const std::time_t started = std::time(nullptr);
    const Ran ran = Run(Cli(args));
    // The simulator is stopped before judging, so its memory file holds what the session left.
    sim.Stop();

    if (ran.timedOut) {
        *why = "still running after " + std::to_string(m_limit.count()) + " s";
        return Outcome::Wrong;
    }
    // Sanitizer reports are checked before the exit status, since a program can end with a
    // sanitizer report and still exit with status 1.
    if (ran.err.find("AddressSanitizer") != std::string::npos ||
        ran.err.find("runtime error:") != std::string::npos ||
        ran.err.find("LeakSanitizer") != std::string::npos) {
        *why = "sanitizer report";
        return Outcome::Wrong;
    }
    // Exit 1 counts as clean only with a message on standard error and, for a load, no document
    // written. A failed send that left the memory partly written still counts as clean.
    if (ran.status == 1) {
        // Failed: it said why, and a failed load wrote no document.
        if (ran.err.empty()) {
            *why = "exit 1 without a word";
            return Outcome::Wrong;
        }
        if (session.kind == Kind::Load && fs::exists(output)) {
            *why = "a failed load wrote its document";
            return Outcome::Wrong;
        }
        return Outcome::Clean;
    }
    // Any other non-zero status, including -1 for a death by signal, is wrong.
    if (ran.status != 0) {
        *why = "exit status " + std::to_string(ran.status);
        return Outcome::Wrong;
    }
    const auto kept = tm_sim::MemoryFile::Load(memory);
    switch (session.kind) {
        case Kind::Load: {
            const auto image = DocumentImage(output);
            if (!kept || !image || *image != kept->image) {
                *why = "the document's image is not the register's";
                return Outcome::Wrong;
            }
            break;
        }
        case Kind::Send:
            // A send is right only when the memory equals exactly what the reference send left in
            // Prepare.
            if (!kept || kept->image != m_sent) {
                *why = "the register's memory is not the document's";
                return Outcome::Wrong;
            }
            break;
        case Kind::ClockGet:
        case Kind::ClockSet:
            if (!ClockWithin(ran.out, started, std::time(nullptr))) {
                *why = "clock \"" + ran.out + "\" is not the time";
                return Outcome::Wrong;
            }
            break;
        case Kind::Upgrade:
            if (!kept || kept->release == m_baseRelease) {
                *why = "the register kept its old firmware";
                return Outcome::Wrong;
            }
            break;
    }
    return Outcome::Right;
}

// No fault, but a register that reads its input in bursts with pauses of 20-200 ms, as a busy
// register or a USB adapter does: every one of these must complete right.
std::vector<Session> SlowReaderSessions(int count, unsigned seed) {
    std::vector<Session> sessions;
    for (const Kind kind : {Kind::ClockSet, Kind::Upgrade}) {
        for (int i = 0; i < count; ++i) {
            Session session;
            session.seed = seed + static_cast<unsigned>(i);
            session.kind = kind;
            session.fast = kind == Kind::Upgrade;  // the banks go at 38400, as users send them
            session.simArgs = {"--read-pauses", "20-200", "--seed", std::to_string(session.seed)};
            sessions.push_back(session);
        }
    }
    return sessions;
}

// Gives the text printed next to a seed. --no-backup is shown only for sends, because other kinds
// ignore it.
std::string Describe(const Session& session) {
    std::string text = KindName(session.kind);
    if (session.fast) text += " --fast";
    if (session.noBackup && session.kind == Kind::Send) text += " --no-backup";
    for (const std::string& arg : session.simArgs) text += " " + arg;
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Random sessions of tillmate-cli against kx400-sim, one fault each"};
    int sessions = 1000;
    // The default seed comes from the clock, and every wrong session's seed is printed, so it can
    // be run again with --replay.
    unsigned seed = static_cast<unsigned>(std::time(nullptr));
    std::optional<unsigned> replay;
    std::string cli;
    std::string sim;
    std::string resources;
    std::string work =
        (fs::temp_directory_path() / ("fault-campaign-" + std::to_string(getpid()))).string();
    // An upgrade at 38400 with a retried bank and a slow reader takes minutes under the
    // sanitizers; beyond this a session counts as a wait past the time-outs.
    int limit = 400;
    bool verbose = false;
    int jobs = 1;
    int slowReader = 0;
    app.add_option("-n,--sessions", sessions, "how many sessions")->capture_default_str();
    app.add_option("--seed", seed, "the first session's seed (the others follow it)");
    app.add_option("--replay", replay, "run the one session of this seed");
    app.add_option("--cli", cli, "tillmate-cli")->required();
    app.add_option("--sim", sim, "kx400-sim")->required();
    app.add_option("--resources", resources, "the folder that holds CfgFile/")->required();
    app.add_option("--work", work, "a scratch folder (emptied)")->capture_default_str();
    app.add_option("--limit", limit, "seconds a session may take")->capture_default_str();
    app.add_option("-j,--jobs", jobs, "sessions run side by side")->capture_default_str();
    app.add_option("--slow-reader", slowReader,
                   "no faults: N clock sets and N three-bank upgrades against a register that "
                   "reads in bursts (20-200 ms pauses); all must complete right");
    app.add_flag("-v,--verbose", verbose, "one line per session");
    CLI11_PARSE(app, argc, argv);

    // While scope lives, prompts go to a recorder instead of the screen, so the document reader in
    // DocumentImage runs without showing boxes.
    tm_platform::RecordingPrompt quiet;  // the document reader's boxes are not shown
    tm_platform::ScopedPrompt scope(quiet);
    std::vector<Session> planned;
    // --replay comes before --slow-reader, which comes before the random sessions.
    if (replay)
        planned.push_back(MakeSession(*replay));
    else if (slowReader > 0)
        planned = SlowReaderSessions(slowReader, seed);
    else
        for (int i = 0; i < sessions; ++i)
            planned.push_back(MakeSession(seed + static_cast<unsigned>(i)));
    // jobs ends up between 1 and the number of planned sessions. With --replay, -j 8 gives one
    // worker.
    jobs = std::clamp(jobs, 1, std::max(1, static_cast<int>(planned.size())));

    // Each worker prepares its own folder, then takes the next session until none is left.
    std::vector<std::unique_ptr<Campaign>> workers;
    for (int i = 0; i < jobs; ++i)
        workers.push_back(
            std::make_unique<Campaign>(cli, sim, fs::path(work) / ("worker" + std::to_string(i)),
                                       std::chrono::seconds(limit)));
    // A vector of char rather than of bool gives each thread its own element to write, with no
    // data race between the preparing threads.
    std::vector<char> prepared(workers.size(), 0);
    {
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < workers.size(); ++i)
            threads.emplace_back([&, i] { prepared[i] = workers[i]->Prepare(resources); });
        for (std::thread& thread : threads) thread.join();
    }
    // Any worker whose preparation failed ends the campaign with status 2 before a session runs.
    if (std::find(prepared.begin(), prepared.end(), 0) != prepared.end()) {
        std::cerr << "fault_campaign: the reference sessions failed\n";
        return 2;
    }

    struct Result {
        Session session;
        Outcome outcome = Outcome::Wrong;
        std::string why;
    };
    std::vector<Result> results(planned.size());
    // Each next++ hands a different index to exactly one worker, and a worker stops at the first
    // index past the end.
    std::atomic<std::size_t> next{0};
    std::mutex output;
    auto work_through = [&](Campaign& campaign) {
        for (std::size_t i = next++; i < planned.size(); i = next++) {
            Result& result = results[i];
            result.session = planned[i];
            result.outcome = campaign.Run(result.session, &result.why);
            // The mutex keeps the per-session lines of concurrent workers from mixing.
            if (verbose || replay) {
                const std::lock_guard<std::mutex> hold(output);
                std::cout << planned[i].seed << "  " << Describe(result.session) << "  -> "
                          << (result.outcome == Outcome::Right   ? "completed right"
                              : result.outcome == Outcome::Clean ? "failed cleanly"
                                                                 : "WRONG: " + result.why)
                          << std::endl;
            }
        }
    };
    {
        std::vector<std::thread> threads;
        for (auto& worker : workers) threads.emplace_back(work_through, std::ref(*worker));
        for (std::thread& thread : threads) thread.join();
    }

    // The map sorts the rows by kind name, so the table order does not depend on the order in
    // which sessions ran.
    std::map<std::string, std::array<int, 3>> table;
    std::vector<std::string> wrong;
    for (const Result& result : results) {
        table[KindName(result.session.kind)][static_cast<std::size_t>(result.outcome)]++;
        if (result.outcome == Outcome::Wrong)
            wrong.push_back(std::to_string(result.session.seed) + "  " + Describe(result.session) +
                            ": " + result.why);
    }

    std::cout << "session       completed right  failed cleanly  wrong\n";
    std::array<int, 3> total{};
    for (const auto& [kind, counts] : table) {
        std::printf("%-12s  %15d  %14d  %5d\n", kind.c_str(), counts[0], counts[1], counts[2]);
        for (std::size_t i = 0; i < 3; ++i) total[i] += counts[i];
    }
    std::printf("%-12s  %15d  %14d  %5d\n", "all", total[0], total[1], total[2]);
    for (const std::string& line : wrong) std::cout << "wrong, seed " << line << "\n";
    std::error_code ignored;
    // Removal errors are ignored, so a folder that cannot be deleted does not change the exit
    // status.
    fs::remove_all(work, ignored);
    // In slow-reader mode a failed-clean session also ends with status 1, since every such session
    // must complete right.
    if (slowReader > 0 && total[0] != static_cast<int>(planned.size())) {
        std::cout << "not every session against the slow reader completed right\n";
        return 1;
    }
    return wrong.empty() ? 0 : 1;
}
