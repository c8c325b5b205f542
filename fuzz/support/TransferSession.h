#pragma once
// One session with a register on a simulated port, as the transfer jobs run it: the firmware
// release, a load of the index and the image, a send of an image and a clock read. The fuzz
// target plays the register from a script; the seed maker records a real simulated register.

#include <cstdint>
#include <string>

class CTillmateDocData;

namespace tm_fuzz {

// What the flags byte of a reply script chooses.
struct SessionPlan {
    int nationality = 10;        // 10 ... 60
    bool autoset38400 = false;   // the send switches both ends to 38400
    bool sendLoadedImage = true; // send what was loaded (when it was), else a small image
};
SessionPlan PlanOfFlags(std::uint8_t flags);
std::uint8_t FlagsOfPlan(const SessionPlan& plan);

struct SessionResult {
    bool opened = false;
    std::string release;
    bool loaded = false;
    bool sent = false;
    std::string clock;
};

// Sizes doc's tables as a new document of the nationality has them (contents zero), with the
// installation's directory: what a load fills.
void PrepareForLoad(CTillmateDocData& doc, int nationality);

// Runs the session on port. doc receives the load. Checks what the transfer promises of the
// document after a failed load and of the texts it returns; stops the run when that breaks.
SessionResult RunTransferSession(const SessionPlan& plan, const std::string& port,
                                 CTillmateDocData& doc);

}  // namespace tm_fuzz
