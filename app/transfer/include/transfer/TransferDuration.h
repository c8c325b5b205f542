#pragma once
// How long moving an NVRAM image takes at a line speed, told before the time is spent: the
// blocks with their frames, the register's synchronisation before each block and the turn
// of the line between question and answer.

#include <string>

namespace tm_transfer {

// The image size assumed before the register's index is known (a group-A image of 2.0 or
// later is about this large; others are smaller).
inline constexpr long kNominalImageBytes = 122880;

// Seconds to read or to write an image of imageBytes at baud (the two take about as long).
double ImageTransferSeconds(long imageBytes, unsigned long baud);

// "about 2 minutes at 9600 baud", "about 35 seconds at 38400 baud".
std::string DurationText(double seconds, unsigned long baud);

// The line the confirmation questions end with: "\nExpected duration: about ...".
std::string ExpectedDurationLine(double seconds, unsigned long baud);

}  // namespace tm_transfer
