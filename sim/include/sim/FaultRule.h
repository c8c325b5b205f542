#pragma once
// One fault the simulated register shows on request: what goes wrong, on which command (and
// which block or bank), from which occurrence on and how many times. Written as text for the
// command line: kind[:key=value,...], for example "nak-silence:on=write,block=2,times=4" or
// "cts-low:ms=500".

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace tm_sim {

enum class FaultKind {
    CtsLow,             // CTS low for a time: at line open, or after a command (after= bytes in)
    WrongModel,         // "Cmodel" answers another model code
    BadChecksum,        // a block read ends with a wrong checksum
    NakThenSilence,     // 0x15 instead of the answer, then nothing
    Garbage,            // bytes that mean nothing instead of the answer
    ShortReply,         // the answer cut short
    Silence,            // no answer at all
    Disconnect,         // the cable goes out part way through a block (both ways)
    BankChecksumError,  // a bank program frame answered 0x99
    BankNotDeleted,     // ... 0x88
    BankNotProgrammed,  // ... 0x77
    BadRelease,         // "Crelease" answers a text that is no release
    NewRelease,         // ... a release newer than any the program knows
    OldRelease,         // ... a release older than any the program knows
    Doubled,            // the answer sent twice
    Trailing,           // the answer followed by bytes that mean nothing
    BadCount,           // the index count answered with a wrong number
    LostWrite,          // a block write acknowledged but not stored
    HangUp,             // the line hung up part way through (a terminal is closed)
};

struct FaultRule {
    FaultKind kind = FaultKind::Silence;
    // The command it strikes: a configuration-file command name ("Cmodel"), one of the
    // fixed frames ("clock", "index", "read", "write", "announce", "program"), "any" (every
    // command that answers) or "open" (the line being opened). Empty: the kind's own command.
    std::string on;
    std::optional<std::uint32_t> block;  // block index from the NVRAM start, or bank number
    std::uint32_t nth = 0;               // the first matching occurrence struck (0-based)
    std::uint32_t times = 1;             // how many occurrences are struck; 0 = all from nth on
    std::chrono::milliseconds duration{
        0};                              // CTS low / disconnected for; 0 disconnect = until closed
    std::optional<std::uint32_t> after;  // bytes of the frame (in) or answer (out) before it acts
    std::optional<std::uint32_t> count;  // garbage bytes, or bytes left of a short answer
    std::optional<std::uint32_t> value;  // the model code of WrongModel, the count of BadCount
    std::string text;                    // the release text of the release faults

    // How many matching occurrences were seen and struck so far.
    std::uint32_t seen = 0;
    std::uint32_t struck = 0;

    // The command this kind strikes when "on" is empty.
    std::string Target() const;
    // One line for logs and --help: "nak-silence on write block 2 x4".
    std::string Describe() const;

    // Parses the text form; nullopt with the reason in error when it is not one.
    static std::optional<FaultRule> Parse(const std::string& text, std::string* error = nullptr);
    static const char* KindName(FaultKind kind);
    // The kinds and what they do, one line each, for --help.
    static std::string KindsHelp();
};

}  // namespace tm_sim
