// Loads a whole NVRAM image from kx400-sim on a pseudo-terminal at 9600 baud, loads it again at
// 38400 and sends it back at 38400, with the register answering at the line rate, and prints
// for each phase the wall time, the line-rate limit (bytes on the wire x 10 / baud), their ratio
// and the CPU time the transfer used. The bytes on the wire are counted from the register's own
// account of every command it took. Then the safe send (backup, send, verification) of a
// one-PLU edit at 38400, writing only the blocks that differ, next to the same send writing
// every block: wall seconds and their ratio.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PacedLine.h"
#include "conv/LoadCfgPrnFile.h"
#include "document/TillmateDocData.h"
#include "logfl/LogFile.h"
#include "platform/Prompt.h"
#include "transfer/BasicTransferContext.h"
#include "transfer/NvrTransfer.h"
#include "transfer/PrintersKx400.h"
#include "document/DocumentRules.h"
#include "document/TillmateDoc.h"
#include "transfer/RegisterDocument.h"
#include "transfer/ReleaseVersion.h"
#include "transfer/SafeSend.h"

// Passed to posix_spawn, so the simulator inherits this process's environment, including
// TILLMATE_DATA_DIR once main has set it.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

// Answers every box with its first button; errors are printed, since they spoil the figures.
class BenchPrompt : public tm_platform::Prompt {
  public:
    // Returns the first button of every box, so no dialog waits for a user. Boxes with the error
    // icon are also counted, and that count is printed at the end.
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        if (request.icon == tm_platform::PromptIcon::Error) {
            std::cerr << "transfer_bench: message: " << request.text << "\n";
            ++errors;
        }
        return tm_platform::FirstAnswerOf(request.buttons);
    }
    int errors = 0;
};

// kx400-sim as a child process: its device path from standard output, its account of every
// command from standard error.
class SimProcess {
  public:
    ~SimProcess() { Stop(); }

    // Sends the child's standard output and standard error into two pipes. The child closes the
    // read ends. Returns false, and keeps no process, if a pipe or the spawn fails.
    bool Start(const std::string& program, const std::vector<std::string>& args) {
        int out[2];
        int err[2];
        if (pipe(out) != 0 || pipe(err) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int spawned =
            posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent closes its copies of the write ends. This lets reads see end-of-file once the
        // child exits, which in turn lets ReadErrors finish and Stop's join return.
        close(out[1]);
        close(err[1]);
        if (spawned != 0) {
            close(out[0]);
            close(err[0]);
            m_pid = -1;
            return false;
        }
        m_out = out[0];
        m_err = err[0];
        // A reader thread drains standard error for the child's whole life, so the child never
        // blocks on a full pipe.
        m_reader = std::thread([this] { ReadErrors(); });
        return true;
    }

    // The first line of standard output, within the time given.
    std::optional<std::string> DevicePath(std::chrono::milliseconds within) {
        std::string line;
        const auto deadline = Steady::now() + within;
        while (Steady::now() < deadline) {
            pollfd fd{m_out, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            char c = 0;
            // Reads one byte at a time, so nothing after the first line is consumed. End-of-file
            // or a read error gives nullopt at once.
            if (read(m_out, &c, 1) != 1) return std::nullopt;
            if (c == '\n') return line;
            line += c;
        }
        return std::nullopt;
    }

    std::size_t LineCount() {
        std::lock_guard lock(m_lock);
        return m_lines.size();
    }
    // Only `to` is clamped to the lines collected so far. `from` must come from an earlier
    // LineCount.
    std::vector<std::string> Lines(std::size_t from, std::size_t to) {
        std::lock_guard lock(m_lock);
        to = std::min(to, m_lines.size());
        return std::vector<std::string>(m_lines.begin() + static_cast<std::ptrdiff_t>(from),
                                        m_lines.begin() + static_cast<std::ptrdiff_t>(to));
    }

    // Ends the child; its CPU time in seconds.
    double Stop() {
        // Does nothing after the first call, which lets the destructor call it again. wait4 reaps
        // the child and fills its resource usage. The reader is joined only after the child is
        // gone, when its pipe reaches end-of-file.
        if (m_pid <= 0) return 0;
        kill(m_pid, SIGTERM);
        int status = 0;
        rusage usage{};
        wait4(m_pid, &status, 0, &usage);
        m_pid = -1;
        if (m_reader.joinable()) m_reader.join();
        close(m_out);
        close(m_err);
        return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    }

    // Converts a timeval to seconds, e.g. {2, 500000} gives 2.5.
    static double Seconds(const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; }

  private:
    // Splits the stream into lines, keeping a partial line until its newline arrives. A last line
    // with no newline is dropped at end-of-file.
    void ReadErrors() {
        std::string pending;
        char buffer[4096];
        while (true) {
            const ssize_t got = read(m_err, buffer, sizeof buffer);
            if (got <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(got));
            std::size_t end;
            while ((end = pending.find('\n')) != std::string::npos) {
                std::lock_guard lock(m_lock);
                m_lines.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
    }

    pid_t m_pid = -1;
    int m_out = -1;
    int m_err = -1;
    std::thread m_reader;
    std::mutex m_lock;
    std::vector<std::string> m_lines;
};

// Counts only the calling thread's CPU time, so the cable's thread and the stderr reader are left
// out of a phase's figure.
double ThreadCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return SimProcess::Seconds(usage.ru_utime) + SimProcess::Seconds(usage.ru_stime);
}

// What crossed the line in one phase, by the register's account.
struct WireCount {
    long long bytesIn = 0;   // program -> register
    long long bytesOut = 0;  // register -> program
    double lineSeconds = 0;  // at the speed each command went at
    // Lines naming no known command; Print shows them under the phase.
    std::vector<std::string> unknown;
};

// Turns each command line into bytes sent, bytes received and line time. Lines starting with
// "kx400-sim:" are skipped. The bytes received are the number after "-> ", or zero. Time is (in +
// out) × 10 / baud: for example, a write of 64 bytes answered with 1 byte at 9600 takes (73 + 1) ×
// 10 / 9600 ≈ 0.077 s.
WireCount CountWire(const std::vector<std::string>& lines, CLoadCfgPrnFile& cfg,
                    unsigned long& baud) {
    WireCount count;
    for (const std::string& raw : lines) {
        if (raw.rfind("kx400-sim:", 0) == 0) continue;
        // "HH:MM:SS text"
        const std::string text = raw.size() > 9 && raw[2] == ':' ? raw.substr(9) : raw;
        std::istringstream words(text);
        std::string name;
        words >> name;
        long long in = 0;
        if (name == "read") {
            in = 8;
        } else if (name == "write") {
            std::string address;
            std::string length;
            // For a write, the count is 9 plus the number in the length word read from its second
            // character on.
            words >> address >> length;
            in = 9 + std::atoll(length.c_str() + 1);
        } else if (name == "index") {
            in = 2;
        } else if (name == "Cmodel" || name == "Crelease" || name == "Loadnumind" ||
                   name == "C0384XXnoP8bt" || name == "Dataoraread") {
            std::uint32_t bytes = 0;
            std::uint32_t reply = 0;
            // These commands take their byte count from the configuration file; the reply size it
            // gives is not used.
            cfg.GetNumBytePrintersComando(name, &bytes, &reply);
            in = bytes;
        } else {
            count.unknown.push_back(text);
            continue;
        }
        long long out = 0;
        if (const auto arrow = text.find("-> "); arrow != std::string::npos)
            out = std::atoll(text.c_str() + arrow + 3);
        count.bytesIn += in;
        count.bytesOut += out;
        count.lineSeconds += static_cast<double>(in + out) * 10.0 / static_cast<double>(baud);
        // The speed command itself is counted at the old speed. Every later line counts at 38400.
        // baud is a reference, so the caller sees the final speed.
        if (name == "C0384XXnoP8bt") baud = 38400;
    }
    return count;
}

struct Phase {
    const char* name = "";
    unsigned long baud = 0;
    double wall = 0;
    double cpu = 0;
    WireCount wire;
    int result = 0;
};

void Print(const Phase& p) {
    // The share of the wall time the line rate alone explains. For example, a 30 s limit in 40 s
    // of wall time gives 0.75.
    const double ratio = p.wall > 0 ? p.wire.lineSeconds / p.wall : 0;
    std::printf("%-5s %6lu  %8lld  %8lld  %9.3f  %9.3f  %7.4f  %8.3f  %6.2f%%  %s\n", p.name,
                p.baud, p.wire.bytesIn, p.wire.bytesOut, p.wall, p.wire.lineSeconds, ratio, p.cpu,
                p.wall > 0 ? 100.0 * p.cpu / p.wall : 0.0, p.result ? "ok" : "FAILED");
    for (const std::string& text : p.wire.unknown)
        std::printf("      register also said: %s\n", text.c_str());
}

// Fixed table sizes: group A gets 300 PLU and 10 Societa records, the others 600 and none. The
// other tables are the same for both.
void SizeTables(CTillmateDocData& doc) {
    const bool groupA = doc.IsGroupA();
    doc.m_pPlu.assign(groupA ? 300 : 600, RecPlu{});
    doc.m_pSocieta.assign(groupA ? 10 : 0, RecSocieta{});
    doc.m_pAliquoteIva.assign(5, RecAliquotaIva{});
    doc.m_pClienti.assign(100, RecCliente{});
    doc.m_pConvenzioni.assign(30, RecConvenzione{});
    doc.m_pModificatori.assign(4, RecModificatore{});
    doc.m_pOperatori.assign(15, RecOperatore{});
    doc.m_pReparti.assign(20, RecReparto{});
}

// A new document of the bench's nationality, in its national currency.
class BenchQuestions : public IDocumentQuestions {
  public:
    explicit BenchQuestions(int nationality) : m_nationality(nationality) {}
    std::string AskNationality() override {
        const tm_document::NationalityInfo* info =
            tm_document::FindNationalityCode(m_nationality);
        // Falls back to "ITALY" when the code is not in the nationality table.
        return info ? info->name : "ITALY";
    }
    CurrencyChoice AskCurrency(int) override { return {}; }
    std::optional<std::string> AskDumpPassword() override { return std::nullopt; }

  private:
    int m_nationality;
};

// Sends whatever the preview shows.
class SendAll : public tm_transfer::SendPreviewUi {
  public:
    // Keeps the preview's write line and always confirms.
    bool ConfirmSend(const tm_transfer::SendPreview& preview) override {
        writeLine = preview.writeLine;
        return true;
    }
    std::string writeLine;
};

int Usage() {
    std::cerr << "usage: transfer_bench [--nationality 10|20|30|40|50|60] [--sim PATH]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int nationality = 10;
    std::string simPath = KX400SIM_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--nationality" && i + 1 < argc) {
            nationality = std::atoi(argv[++i]);
        } else if (arg == "--sim" && i + 1 < argc) {
            simPath = argv[++i];
        } else {
            return Usage();
        }
    }
    // Only 10, 20, 30, 40, 50 and 60 are accepted.
    if (nationality % 10 != 0 || nationality < 10 || nationality > 60) return Usage();

    // A private installation directory: the configuration files and the dumps of this run.
    const fs::path install =
        fs::temp_directory_path() / ("tillmate-bench-" + std::to_string(getpid()));
    fs::create_directories(install / "CfgFile");
    fs::create_directories(install / "DebugFile");
    for (const char* name : {"Kx400.cfg", "Kx400EspPor.cfg"})
        fs::copy_file(fs::path(TM_CFG_DIR) / name, install / "CfgFile" / name,
                      fs::copy_options::overwrite_existing);
    // Set before the simulator is spawned, so the child inherits it through environ.
    setenv("TILLMATE_DATA_DIR", (install / "data").c_str(), 1);
    const std::string dir = install.string() + "/";
    const bool groupA = CTillmateDocData::IsGroupA(nationality);

    BenchPrompt prompt;
    tm_platform::ScopedPrompt scopedPrompt(prompt);

    SimProcess sim;
    if (!sim.Start(simPath, {"-n", std::to_string(nationality), "--no-save", "--reset", "--pace",
                             "-v", "--install-dir", install.string()})) {
        std::cerr << "transfer_bench: cannot start " << simPath << "\n";
        return 1;
    }
    // Waits up to 10 s for the simulator's first output line, which is its device path.
    const auto device = sim.DevicePath(10s);
    if (!device) {
        std::cerr << "transfer_bench: kx400-sim gave no device path\n";
        return 1;
    }

    transferbench::PacedLine cable;
    std::string problem;
    if (!cable.Open(*device, &problem)) {
        std::cerr << "transfer_bench: " << problem << "\n";
        return 1;
    }
    // Started before the printer is set up, because the printer's setup and the release query
    // below already go through the cable.
    cable.Start();

    CLogFile log;
    log.CreateLogFile(nullptr, dir + "Kx400log.log");
    CLoadCfgPrnFile cfg;
    // The configuration file is chosen by the group of the nationality, as SizeTables chooses the
    // table sizes.
    if (!cfg.InitCCfgFl(nullptr, dir, groupA ? "CfgFile\\Kx400.cfg" : "CfgFile\\Kx400EspPor.cfg"))
        return 1;
    CPrintersKx400 printer;
    if (!printer.InitPrinterKx400(nullptr, cable.ProgramDevice(), 1, dir + "PortLog.log", &cfg,
                                  nationality))
        return 1;

    CTillmateDocData doc;
    doc.m_strDirApp = dir;
    doc.m_nCodNazionalita = nationality;
    doc.m_strVersione =
        tm_transfer::DataVersionFromRelease(printer.GetReleaseSwKx400(), nationality, nullptr);
    SizeTables(doc);
    tm_transfer::BasicTransferContext context(&log, /*autoset38400=*/true);
    CNvrTransfer transfer(printer, doc, context);

    // One phase of the run: its wall and CPU time and what crossed the line meanwhile.
    // startBaud: the speed the line is at when the phase begins.
    const auto measure = [&](Phase& phase, unsigned long startBaud,
                             const std::function<int()>& work) {
        // The pauses before and after give the stderr reader time to collect the lines of earlier
        // work before the mark and this phase's lines before the count.
        std::this_thread::sleep_for(300ms);
        const std::size_t mark = sim.LineCount();
        const auto t0 = Steady::now();
        const double c0 = ThreadCpuSeconds();
        phase.result = work();
        phase.wall = std::chrono::duration<double>(Steady::now() - t0).count();
        phase.cpu = ThreadCpuSeconds() - c0;
        std::this_thread::sleep_for(300ms);
        unsigned long baud = startBaud;
        phase.wire = CountWire(sim.Lines(mark, sim.LineCount()), cfg, baud);
    };
    // && stops at the first failure, so a failed index load skips the data load.
    const auto load = [&] { return transfer.LoadIndexFromKx400() && transfer.LoadDataToKx400(); };

    // Load at 9600, load at 38400, send at 38400.
    Phase slowLoad;
    slowLoad.name = "load";
    slowLoad.baud = 9600;
    // With autoset off, the first load stays at 9600. With it on, the second load starts at 9600
    // and switches to 38400 partway, which is why its start speed is 9600.
    context.SetAutoset38400(false);
    measure(slowLoad, 9600, load);
    const unsigned imageSize = doc.m_CopiaNvr.GetSize();

    Phase fastLoad;
    fastLoad.name = "load";
    fastLoad.baud = 38400;
    context.SetAutoset38400(true);
    // Each phase runs only if the one before succeeded. A phase that never runs keeps result 0 and
    // prints FAILED.
    if (slowLoad.result) measure(fastLoad, 9600, load);

    Phase send;
    send.name = "send";
    send.baud = 38400;
    if (fastLoad.result) {
        // Turns the loaded image into records before sending them back.
        doc.ConvertNvrToDoc();
        doc.LoadMessaggiFromNvr();
        doc.m_bNvrPresente = 1;
        // The load left both ends at 38400.
        measure(send, 38400, [&] { return transfer.SendDataToKx400(); });
    }

    // The safe send of a one-PLU edit at 38400: the blocks that differ, then every block.
    DocumentEnvironment env;
    env.strDirApp = dir;
    env.strLogFile = dir + "Kx400log.log";
    BenchQuestions questions(nationality);
    // New may return null; the safe sends are skipped in that case.
    std::unique_ptr<CTillmateDoc> shop = CTillmateDoc::New(env, questions);
    double safeChanged = 0;
    double safeFull = 0;
    int changedBlocks = 0;
    int fullBlocks = 0;
    bool safeOk = false;
    if (send.result && shop) {
        shop->m_strVersione = doc.m_strVersione;
        CNvrTransfer shopLoad(printer, shop->Data(), context);
        safeOk = shopLoad.LoadIndex() && shopLoad.LoadDataToKx400() &&
                 tm_transfer::TakeRecordsFromImage(shop->Data());
        tm_transfer::SafeSendOptions options;
        options.port = cable.ProgramDevice();
        options.verify = true;
        options.backupSettings.folder = install / "backups";
        SendAll preview;
        const auto safeSend = [&](const char* price, bool full, double& wall, int& blocks) {
            // The price field is zeroed and then the digits are copied in, so the field holds
            // nothing else. Each run sets a different price, so the first send always finds PLU 1
            // changed.
            std::memset(shop->m_pPlu[1].price, 0, sizeof shop->m_pPlu[1].price);
            std::memcpy(shop->m_pPlu[1].price, price, std::strlen(price));
            options.full = full;
            std::this_thread::sleep_for(300ms);
            const auto t0 = Steady::now();
            tm_transfer::CSafeSend run(printer, *shop, context, preview, options);
            const int result = run.Run();
            wall = std::chrono::duration<double>(Steady::now() - t0).count();
            // The number of blocks the run wrote: only those that differ when full is false, and
            // every block when it is true.
            blocks = static_cast<int>(run.Written().size());
            return result == 1;
        };
        // The full send runs only if the changed-block send succeeded, so a failure leaves
        // safeFull at zero.
        safeOk = safeOk && safeSend("150", false, safeChanged, changedBlocks) &&
                 safeSend("175", true, safeFull, fullBlocks);
    }

    // The printer's port is set back to 9600 and closed first. Then the cable's thread is joined.
    // Only then is the simulator ended, with its CPU time collected.
    printer.SetPcTo9600();
    printer.DeInitializePort();
    cable.Stop();
    const double simCpu = sim.Stop();

    std::printf("NVRAM image of %u bytes, nationality %d, data version %s, over %s\n", imageSize,
                nationality, doc.m_strVersione.c_str(), cable.ProgramDevice().c_str());
    std::printf("%-5s %6s  %8s  %8s  %9s  %9s  %7s  %8s  %7s\n", "dir", "baud", "PC->reg",
                "reg->PC", "wall s", "limit s", "lim/wall", "CPU s", "CPU");
    Print(slowLoad);
    Print(fastLoad);
    Print(send);
    std::printf("kx400-sim CPU: %.3f s; messages of error: %d\n", simCpu, prompt.errors);
    std::printf("safe send of a one-PLU edit at 38400 (backup, send, verification):\n");
    std::printf("  changed blocks  %2d blocks  %8.3f s\n", changedBlocks, safeChanged);
    std::printf("  full send       %2d blocks  %8.3f s\n", fullBlocks, safeFull);
    // When the changed-block send did not run, this prints 0 instead of dividing by zero.
    std::printf("  full / changed  %.2f  %s\n", safeChanged > 0 ? safeFull / safeChanged : 0.0,
                safeOk ? "ok" : "FAILED");
    std::error_code ignored;
    // The error_code overload reports failure in `ignored` instead of throwing, so cleanup cannot
    // stop the exit code.
    fs::remove_all(install, ignored);
    // Exits 0 only when the three measured phases and both safe sends succeeded.
    return slowLoad.result && fastLoad.result && send.result && safeOk ? 0 : 1;
}
