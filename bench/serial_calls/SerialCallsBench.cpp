// Counts the system calls the port object makes per frame on the pseudo-terminal path: the
// simulated register served on a terminal by a thread of its own, the port object on the other
// end at 38400 baud with hardware flow control, and only the port object's thread counted
// while it writes blocks (2057-byte frames, one ACK back), reads blocks (8-byte frames, 2050
// bytes back) and sends short commands. Once with a register that answers at once and once
// with one that paces both directions at the line rate; and, for comparison, the block write
// sent byte by byte through the guarded one-byte write, as the port object used to.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "CallCounter.h"
#include "conv/LoadCfgPrnFile.h"
#include "platform/Prompt.h"
#include "scomam/VsComAm.h"
#include "sim/CommandSet.h"
#include "sim/NvrLayout.h"
#include "sim/PtyHarness.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Bytes = std::vector<unsigned char>;

// Base address from the register layout; every exchange addresses 2048-byte blocks counted from
// it.
constexpr std::uint32_t kBase = tm_sim::NvrLayout::kBaseAddress;
constexpr std::size_t kBlock = 2048;

// Prints the boxes instead of asking: none is expected.
class BenchPrompt : public tm_platform::Prompt {
  public:
    // Logs the box's text to standard error and picks its first button, so an unexpected box shows
    // in the output instead of stopping the run.
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override {
        std::cerr << "serial_calls_bench: message: " << request.text << "\n";
        return tm_platform::FirstAnswerOf(request.buttons);
    }
};

// The port object, with the guarded one-byte write in reach for the comparison.
class BenchPort : public VsComAm {
  public:
    // One guarded WriteByte per byte, stopping at the first failure with 0; the per-byte error
    // code is dropped.
    int SendByteByByte(const Bytes& frame) {
        for (const unsigned char byte : frame) {
            unsigned long error = 0;
            if (!WriteByte(byte, &error)) return 0;
        }
        return 1;
    }
};

// Lays out two fixed leading bytes, the 24-bit address and 16-bit length high byte first, the
// data, then the low 16 bits of the data bytes' sum, high byte first. For 2048 bytes of 0x5A the
// sum is 184320, 0x2D000, so the check bytes are 0xD0 0x00 and the frame is 2057 bytes.
Bytes WriteFrame(std::uint32_t address, const Bytes& data) {
    const std::size_t header = 7;
    Bytes frame(header + data.size() + 2);
    frame[0] = 0x1D;
    frame[1] = 0xFD;
    frame[2] = static_cast<unsigned char>(address >> 16);
    frame[3] = static_cast<unsigned char>(address >> 8);
    frame[4] = static_cast<unsigned char>(address);
    frame[5] = static_cast<unsigned char>(data.size() >> 8);
    frame[6] = static_cast<unsigned char>(data.size());
    unsigned sum = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        frame[header + i] = data[i];
        sum += data[i];
    }
    frame[header + data.size()] = static_cast<unsigned char>(sum >> 8);
    frame[header + data.size() + 1] = static_cast<unsigned char>(sum);
    return frame;
}

// Eight bytes naming the first and last address of the range, both inclusive, 24 bits each, high
// byte first.
Bytes ReadFrame(std::uint32_t first, std::uint32_t last) {
    return {0x1D,
            0xFE,
            static_cast<unsigned char>(first >> 16),
            static_cast<unsigned char>(first >> 8),
            static_cast<unsigned char>(first),
            static_cast<unsigned char>(last >> 16),
            static_cast<unsigned char>(last >> 8),
            static_cast<unsigned char>(last)};
}

// run performs frame number i on the port and reports whether the reply was as expected;
// bytesOnLine is what calls/B divides by.
struct Exchange {
    const char* name;
    std::size_t bytesOnLine;  // both ways
    std::function<bool(BenchPort&, int)> run;
};

// Totals for one exchange over all its frames; ok stays false once any frame fails.
struct Row {
    std::string name;
    int frames = 0;
    std::size_t bytes = 0;
    callcount::Counts counts{};
    double seconds = 0;
    bool ok = true;
};

void Print(const std::string& title, const std::vector<Row>& rows) {
    std::printf("%s\n", title.c_str());
    std::printf("  %-26s %6s %9s %9s", "exchange", "frames", "calls/fr", "calls/B");
    for (const char* name : callcount::kCallNames) std::printf(" %7s", name);
    std::printf(" %8s\n", "ms/fr");
    for (const Row& row : rows) {
        // No frames divides by 1 and no bytes prints 0 per byte, so neither divides by zero; 20
        // frames in 2.5 s show 125.0 ms/fr.
        const double frames = row.frames > 0 ? row.frames : 1;
        const double total = static_cast<double>(callcount::Total(row.counts));
        std::printf("  %-26s %6d %9.1f %9.4f", row.name.c_str(), row.frames, total / frames,
                    row.bytes ? total / static_cast<double>(row.bytes) : 0.0);
        for (const long n : row.counts) std::printf(" %7.1f", static_cast<double>(n) / frames);
        std::printf(" %8.1f%s\n", 1000.0 * row.seconds / frames, row.ok ? "" : "  FAILED");
    }
}

int Usage() {
    std::cerr << "usage: serial_calls_bench [--frames N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 20;
    // Only --frames N is accepted; anything else, a missing count, or a count outside 1 to 1000
    // (atoi gives 0 for text) prints the usage and exits with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (frames <= 0 || frames > 1000) return Usage();

    const fs::path install =
        fs::temp_directory_path() / ("tillmate-serial-calls-" + std::to_string(getpid()));
    fs::create_directories(install / "CfgFile");
    fs::copy_file(fs::path(TM_CFG_DIR) / "Kx400.cfg", install / "CfgFile" / "Kx400.cfg",
                  fs::copy_options::overwrite_existing);
    setenv("TILLMATE_DATA_DIR", (install / "data").c_str(), 1);
    const std::string dir = install.string() + "/";

    BenchPrompt prompt;
    tm_platform::ScopedPrompt scopedPrompt(prompt);
    CLoadCfgPrnFile cfg;
    // cfg is loaded first because each port object is initialised with it; a failed load exits
    // with 1.
    if (!cfg.InitCCfgFl(nullptr, dir, "CfgFile\\Kx400.cfg")) return 1;
    std::string problem;
    const auto commands =
        tm_sim::CommandSet::Load(install / "CfgFile" / "Kx400.cfg", install / "sim", &problem);
    if (!commands) {
        std::cerr << "serial_calls_bench: " << problem << "\n";
        return 1;
    }
    const std::string to38400 = tm_sim::CommandSet::NameOf(tm_sim::CommandRole::Baud38400);

    const Bytes data(kBlock, 0x5A);
    const std::vector<Exchange> exchanges{
        {"block write (2057 + 1)", kBlock + 9 + 1,
         [&](BenchPort& port, int i) {
             // Frame i writes block i % 8, cycling over eight consecutive blocks from kBase;
             // success needs exactly one reply byte equal to 0x06.
             const Bytes frame =
                 WriteFrame(kBase + static_cast<std::uint32_t>(i % 8) * kBlock, data);
             unsigned char ack = 0;
             unsigned long count = 1;
             unsigned long error = 0;
             return port.SendCommandToComm(frame.data(), frame.size(), &ack, &count, &error) &&
                    count == 1 && ack == 0x06;
         }},
        {"block read (8 + 2050)", 8 + kBlock + 2,
         [&](BenchPort& port, int i) {
             const std::uint32_t first = kBase + static_cast<std::uint32_t>(i % 8) * kBlock;
             const Bytes frame = ReadFrame(first, first + kBlock - 1);
             // count goes in as the expected reply length, 2050, and must come back equal to it.
             Bytes reply(kBlock + 2);
             unsigned long count = reply.size();
             unsigned long error = 0;
             return port.SendCommandToComm(frame.data(), frame.size(), reply.data(), &count,
                                           &error) &&
                    count == reply.size();
         }},
        {"model query (2 + 1)", 3,
         [&](BenchPort& port, int) {
             unsigned char model[1] = {};
             // count starts at 0 and must be 1 afterwards, so a query that returns no byte fails.
             unsigned long count = 0;
             return port.NewSendCommandToCom("Cmodel", model, &count) && count == 1;
         }},
        {"block write byte by byte", kBlock + 9 + 1,
         [&](BenchPort& port, int i) {
             // The same frame as the block write, sent one byte per call, then the reply byte read
             // on its own.
             if (!port.SendByteByByte(
                     WriteFrame(kBase + static_cast<std::uint32_t>(i % 8) * kBlock, data)))
                 return false;
             unsigned char ack = 0;
             unsigned long count = 1;
             unsigned long error = 0;
             return port.ReadBytes(&ack, &count, &error) && count == 1 && ack == 0x06;
         }},
    };

    int status = 0;
    // The first pass runs against a register that answers at once, the second against one pacing
    // both directions at the line rate; each pass gets a fresh harness and port.
    for (const bool paced : {false, true}) {
        tm_sim::RegisterOptions options;
        options.paceOutput = paced;
        options.line.paceInput = paced;
        tm_sim::PtyHarness harness(options, *commands);
        if (!harness.Start(&problem)) {
            std::cerr << "serial_calls_bench: " << problem << "\n";
            return 1;
        }
        BenchPort port;
        if (!port.InitThisObject(nullptr, harness.DevicePath(), 1, dir + "PortLog.log", &cfg))
            return 1;
        // Both ends to 38400, as a fast transfer runs.
        port.NewSendCommandToCom(to38400);
        // The baud command goes out at the port's current rate; only after the pause does the
        // local side switch to 38400.
        std::this_thread::sleep_for(100ms);
        port.PubSetBaudRate(38400);
        port.SetNewTimeoutSystem(VsComAm::kDefaultTimeout);

        std::vector<Row> rows;
        for (const Exchange& exchange : exchanges) {
            Row row;
            row.name = exchange.name;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) {
                // Counting brackets only the exchange, so the row bookkeeping and printing stay
                // out of the counts, while the elapsed time spans the whole loop.
                callcount::Begin();
                const bool ok = exchange.run(port, i);
                const callcount::Counts counts = callcount::End();
                for (std::size_t c = 0; c < counts.size(); ++c) row.counts[c] += counts[c];
                row.ok = row.ok && ok;
                ++row.frames;
                row.bytes += exchange.bytesOnLine;
            }
            row.seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // A failed exchange sets exit status 1 but does not stop the other rows or the paced
            // pass.
            if (!row.ok) status = 1;
            rows.push_back(row);
        }
        port.DeInitializePort();
        harness.Stop();
        Print(std::string("System calls of the port object's thread at 38400 baud on ") +
                  harness.DevicePath() + ", register " +
                  (paced ? "pacing both ways at the line rate" : "answering at once") + ":",
              rows);
    }
    std::printf(
        "(calls/fr: system calls per exchange, its reply included; the byte-by-byte row "
        "writes as the port object did before frames went out in one call)\n");
    // Removal errors land in ignored instead of throwing.
    std::error_code ignored;
    fs::remove_all(install, ignored);
    return status;
}
