#pragma once
// How the register's end of the line behaves besides what it answers: a busy register reads
// its input in bursts, thinks before it answers, takes bytes no faster than the wire brings
// them, and a register left alone falls back to its power-on speed.

#include <chrono>
#include <cstdint>
#include <string>

namespace tm_sim {

struct LineBehaviour {
    // Input is read in bursts with a pause between them, picked at random between the two
    // (both 0: every byte is read as it comes).
    std::chrono::milliseconds readPauseMin{0};
    std::chrono::milliseconds readPauseMax{0};
    // How long the register takes before each answer starts.
    std::chrono::milliseconds replyDelay{0};
    // Each byte reaches the register one character time (10 bits at the speed it was sent
    // at) after the one before, however fast the program handed them over.
    bool paceInput = false;
    // After this much silence on the line the register is back at 9600 baud (0: never).
    std::chrono::milliseconds fallbackAfter{0};
    // Seeds the pauses, so that a run can be repeated.
    std::uint32_t seed = 1;

    bool ReadsInBursts() const { return readPauseMax.count() > 0; }
    // "20-200" (or "50" for a fixed pause) into the read pauses; false with the reason.
    static bool ParsePauses(const std::string& text, LineBehaviour& line, std::string* error);
    // One line for logs: "reads every 20-200 ms, replies after 30 ms, ...", or "" when plain.
    std::string Describe() const;
};

}  // namespace tm_sim
