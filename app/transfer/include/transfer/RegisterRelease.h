#pragma once
// The check every send makes before it writes: the register's firmware release must keep its
// memory in the document's data version.

#include <string>

#include "platform/Prompt.h"

class CPrintersKx400;

namespace tm_transfer {

// 1 when the register's release suits documentVersion; 0 after one message (none of its own
// when the register could not be reached, which the synchronisation reported).
int CheckRegisterRelease(CPrintersKx400& printer, const std::string& documentVersion,
                         int nationality, tm_platform::PromptOwner owner);

}  // namespace tm_transfer
