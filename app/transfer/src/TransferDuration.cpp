#include "transfer/TransferDuration.h"

#include <algorithm>
#include <cmath>

#include "platform/StringTable.h"
#include "transfer/TransferStrings.h"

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
    if (seconds < 90) {
        // To the nearest 5 seconds, never "0".
        const long rounded = std::max(5L, std::lround(seconds / 5) * 5);
        return tm_platform::FormatTableText(TransferString(kStrDurationSeconds), rounded, baud);
    }
    const long minutes = std::lround(seconds / 60);
    return tm_platform::FormatTableText(
        TransferString(minutes == 1 ? kStrDurationMinute : kStrDurationMinutes), minutes, baud);
}

std::string ExpectedDurationLine(double seconds, unsigned long baud) {
    return "\n" + tm_platform::FormatTableText(TransferString(kStrExpectedDuration),
                                               DurationText(seconds, baud).c_str());
}

}  // namespace tm_transfer
