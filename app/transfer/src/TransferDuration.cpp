#include "transfer/TransferDuration.h"

#include <algorithm>
#include <cmath>

namespace tm_transfer {

namespace {

constexpr long kBlock = 2048;
// Per block besides its data: the 8-byte read frame or the 9 bytes of a write frame with its
// ACK, the 2 checksum bytes, and the model query with its answer that synchronises the line.
constexpr long kFrameBytesPerBlock = 12;
constexpr long kSyncBytesPerBlock = 4;
constexpr double kBitsPerByte = 10.0;
// Two turns of the line per block (synchronisation, then the block), each a few milliseconds
// of port and register latency.
constexpr double kTurnSecondsPerBlock = 0.02;

}  // namespace

double ImageTransferSeconds(long imageBytes, unsigned long baud) {
    if (imageBytes <= 0 || baud == 0) return 0;
    const long blocks = (imageBytes + kBlock - 1) / kBlock;
    const double bytes =
        static_cast<double>(imageBytes + blocks * (kFrameBytesPerBlock + kSyncBytesPerBlock));
    return bytes * kBitsPerByte / static_cast<double>(baud) +
           static_cast<double>(blocks) * kTurnSecondsPerBlock;
}

std::string DurationText(double seconds, unsigned long baud) {
    std::string amount;
    if (seconds < 90) {
        // To the nearest 5 seconds, never "0".
        const long rounded = std::max(5L, std::lround(seconds / 5) * 5);
        amount = std::to_string(rounded) + " seconds";
    } else {
        const long minutes = std::lround(seconds / 60);
        amount = std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
    }
    return "about " + amount + " at " + std::to_string(baud) + " baud";
}

std::string ExpectedDurationLine(double seconds, unsigned long baud) {
    return "\nExpected duration: " + DurationText(seconds, baud) + ".";
}

}  // namespace tm_transfer
