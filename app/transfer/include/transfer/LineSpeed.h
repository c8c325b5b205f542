#pragma once
// The line-speed moves a job makes on both ends of the line: the register and the PC port to
// 38400 baud, and the PC port back to 9600, each shown in the console's port field.

#include "transfer/TransferContext.h"

class CPrintersKx400;

namespace tm_transfer {

// Where a switch to 38400 left the two ends.
enum class LineSpeed {
    At38400,   // both ends at 38400
    At9600,    // the register did not switch: both still at 9600
    Mismatch,  // the register switched and the PC port could not follow
};

// The register first, the PC second, without a message (the mismatch is logged).
LineSpeed TrySwitchTo38400(CPrintersKx400& printer, TransferContext& context);

// The register first, the PC second. 1 when both ends talk at one speed (both at 38400, or
// both still at 9600 when the register did not switch); 0 after the baud-mismatch message.
int SwitchTo38400(CPrintersKx400& printer, TransferContext& context);

// The PC port back to 9600; on success the port field shows the new configuration. 1 or 0.
int ReturnPcTo9600(CPrintersKx400& printer, TransferContext& context);

}  // namespace tm_transfer
