#pragma once
// The line-speed moves a job makes on both ends of the line: the register and the PC port to
// 38400 baud, and the PC port back to 9600, each shown in the console's port field.

#include "transfer/TransferContext.h"

class CPrintersKx400;

namespace tm_transfer {

// The register first, the PC second, each speed confirmed by the register's answer. 1 when
// both ends talk at one speed (both at 38400, or both at 9600 when the register answers there
// and did not switch); 0 after the baud-mismatch message, or with printer.FailureTold() when
// the register answered at neither speed (told) or a stop or a lost line ended the switch.
int SwitchTo38400(CPrintersKx400& printer, TransferContext& context);

// The PC port back to 9600; on success the port field shows the new configuration. 1 or 0.
int ReturnPcTo9600(CPrintersKx400& printer, TransferContext& context);

}  // namespace tm_transfer
