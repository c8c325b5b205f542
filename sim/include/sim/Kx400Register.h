#pragma once
// The simulated Kx400 register: the device side of the wire protocol. It takes the bytes that
// the program sends, answers each command as the register does (at the register's own line
// speed, optionally paced at 10 bits a byte), drives CTS, keeps its NVRAM and clock, takes
// firmware banks and prints lines, and shows the faults it was asked to show. Time is
// CurrentClock(). Not thread-safe: one line drives it at a time.

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/SerialDevice.h"
#include "sim/CommandSet.h"
#include "sim/FaultRule.h"
#include "sim/LineBehaviour.h"
#include "sim/NvrMemory.h"
#include "sim/RegisterModel.h"

namespace tm_sim {

struct RegisterOptions {
    int nationality = RegisterModel::kItaly;
    // The firmware release; empty: the one kept in the memory file, else the factory release.
    std::string release;
    // The release a firmware upgrade leaves; empty: the release with its last digit one up.
    std::string upgradeRelease;
    // Where the memory is kept; empty: nowhere (a fresh factory memory every time).
    std::filesystem::path memoryFile;
    // Answers leave at the line rate (10 bits a byte) instead of all at once.
    bool paceOutput = false;
    // How the register reads, answers and falls back (plain: at once, always).
    LineBehaviour line;
    std::vector<FaultRule> faults;
};

struct PrintedLine {
    enum class Alignment { Left, Center, Right };
    Alignment alignment = Alignment::Left;
    std::string text;
};

// The register's serial framing.
struct LineFormat {
    std::uint32_t baudRate = 9600;
    std::uint8_t dataBits = 8;
    tm_platform::SerialParity parity = tm_platform::SerialParity::None;
    bool operator==(const LineFormat&) const = default;
};

class Kx400Register {
  public:
    using EventSink = std::function<void(const std::string&)>;
    using Steady = tm_platform::Clock::Steady;

    static constexpr std::uint8_t kAck = 0x06;
    static constexpr std::uint8_t kNak = 0x15;
    static constexpr std::uint8_t kBankProgrammed = 0xAA;
    static constexpr std::uint8_t kBankChecksumError = 0x99;
    static constexpr std::uint8_t kBankNotDeleted = 0x88;
    static constexpr std::uint8_t kBankNotProgrammed = 0x77;
    static constexpr std::size_t kMaxBlock = 2048;
    // A command left half-sent for this long is dropped (time with CTS low does not count).
    static constexpr std::chrono::milliseconds kInterByteTimeout{1000};
    // How long the register stays busy after a default-configuration command.
    static constexpr std::chrono::milliseconds kDefaultConfigBusy{2000};

    // A register with the given commands. Its memory comes from options.memoryFile when that
    // holds a memory of the same nationality and layout, else from the factory; a memory
    // file that cannot be read is reported through the event sink once one is set
    // (StartupNotes) and replaced at the first save.
    Kx400Register(const RegisterOptions& options, CommandSet commands);

    const RegisterModel& Model() const { return m_model; }
    NvrMemory& Memory() { return *m_memory; }
    const NvrMemory& Memory() const { return *m_memory; }
    const CommandSet& Commands() const { return m_commands; }
    const LineFormat& Format() const { return m_format; }
    // The text "Crelease" answers when no fault interferes.
    const std::string& Release() const { return m_model.Release(); }
    // The register's clock as it answers "Dataoraread".
    std::string ClockDigits() const;
    const std::vector<PrintedLine>& Printed() const { return m_printed; }
    const std::vector<unsigned>& ProgrammedBanks() const { return m_programmedBanks; }
    std::vector<FaultRule>& Faults() { return m_faults; }
    void AddFault(FaultRule rule) { m_faults.push_back(std::move(rule)); }
    void SetEventSink(EventSink sink) { m_events = std::move(sink); }
    const std::vector<std::string>& StartupNotes() const { return m_startupNotes; }
    void SetPaceOutput(bool pace) { m_pace = pace; }

    // Back to the factory contents (and saved).
    void ResetMemory();
    // Writes the memory file now; false with the reason in error.
    bool Save(std::string* error = nullptr);

    // ---- The line, as the far end of a serial port sees it.
    void LineOpened(const tm_platform::SerialSettings& pcSide);
    void LineClosed();
    void PcSettingsChanged(const tm_platform::SerialSettings& pcSide);
    void Receive(std::span<const std::uint8_t> bytes);
    // Appends what has left the register by now.
    void Transmit(std::vector<std::uint8_t>& toProgram);
    // When the next byte leaves, if any waits.
    std::optional<Steady> NextOutputTime() const;
    // When the register next has something to do on its own (a byte to send or to take, a
    // fall back to 9600), if ever.
    std::optional<Steady> NextWakeTime() const;
    // Whether the register reads its input now; a transport that can leave bytes unread
    // (a terminal) reads for it only then.
    bool WantsInput(Steady now) const;
    // When a register that reads in bursts reads next.
    std::optional<Steady> NextReadTime() const;
    // True once after a hang-up fault acted: the transport closes the line.
    bool TakeHangUp();
    const LineBehaviour& Line() const { return m_line; }
    bool Cts();
    bool Connected();

  private:
    enum class Frame {
        None,
        Keyed,
        ClockSet,
        IndexRead,
        BlockRead,
        BlockWrite,
        BankAnnounce,
        BankProgram
    };

    struct OutByte {
        std::uint8_t byte = 0;
        Steady due{};
        LineFormat format;
        bool cut = false;                     // the cable goes out here
        std::chrono::milliseconds cutFor{0};  // ... for this long (0: until the line closes)
        bool hangUp = false;                  // ... and the line is hung up
    };

    // A byte of the program's on its way in.
    struct InByte {
        std::uint8_t byte = 0;
        Steady due{};
        std::optional<LineFormat> format;  // the program's framing when it sent it
    };

    struct Incoming {
        Frame frame = Frame::None;
        const DeviceCommand* command = nullptr;
        std::vector<std::uint8_t> bytes;
        std::size_t needed = 0;  // whole frame length, once known
        bool struckYet = false;  // faults looked up
        std::vector<FaultRule*> struck;
        bool ctsActed = false;
        bool cutActed = false;
    };

    void TakeInput(Steady now);
    void ReceiveByte(std::uint8_t byte, Steady now);
    void Match(Steady now);
    void Identify(const DeviceCommand* command, Frame frame, Steady now);
    void Progress(Steady now);
    void Complete(Steady now);
    void StrikeFaults();
    void ActOnInputFaults(Steady now);
    std::vector<std::uint8_t> Answer(Steady now, bool& store);
    void ApplyReplyFaults(std::vector<std::uint8_t>& reply, std::optional<std::size_t>& cutAfter,
                          bool& store);
    void Queue(const std::vector<std::uint8_t>& reply, std::optional<std::size_t> cutAfter,
               std::chrono::milliseconds cutFor, bool hangUp, Steady now);
    void Print(std::uint8_t byte);
    void FlushPrintLine();
    void Advance(Steady now);
    void Disconnect(Steady now, std::chrono::milliseconds duration, bool hangUp = false);
    std::vector<std::uint8_t> Garbage(std::size_t count);
    void ResetParser();
    std::vector<FaultRule*> Strike(const std::string& key, std::optional<std::uint32_t> block,
                                   bool answers);
    std::string KeyOf(const Incoming& in) const;
    bool Answers(const Incoming& in) const;
    std::optional<std::uint32_t> BlockOf(const Incoming& in) const;
    void ApplyConfigurationByte(std::uint8_t config);
    void FirmwareReplaced();
    void Note(const std::string& text);
    void SaveQuietly();
    std::chrono::nanoseconds ByteTime(std::uint32_t baud) const;

    RegisterModel m_model;
    std::string m_upgradeRelease;
    std::filesystem::path m_memoryFile;
    CommandSet m_commands;
    std::unique_ptr<NvrMemory> m_memory;
    std::int64_t m_clockOffset = 0;
    std::vector<FaultRule> m_faults;
    bool m_pace = false;
    EventSink m_events;
    std::vector<std::string> m_startupNotes;

    LineFormat m_format;
    std::optional<LineFormat> m_pcFormat;  // unknown: assumed to match
    Incoming m_in;
    std::vector<std::uint8_t> m_pending;  // bytes not yet known as a command or text
    Steady m_lastByte{};
    Steady m_ctsLowUntil{};
    std::deque<OutByte> m_out;
    Steady m_lastDue{};
    bool m_connected = true;
    std::optional<Steady> m_reconnectAt;  // none while out: back when the line closes
    std::uint32_t m_garbageSeed = 0x2545F491u;

    LineBehaviour m_line;
    std::deque<InByte> m_inbox;
    Steady m_lastInDue{};
    Steady m_nextRead{};
    Steady m_lastTraffic{};
    std::mt19937 m_random;
    bool m_hangUpPending = false;

    PrintedLine::Alignment m_alignment = PrintedLine::Alignment::Left;
    std::string m_printLine;
    bool m_printStray = true;
    std::vector<PrintedLine> m_printed;

    std::vector<std::uint8_t> m_bank;  // the announced bank's bytes
    bool m_bankAnnounced = false;
    std::vector<unsigned> m_programmedBanks;
};

}  // namespace tm_sim
