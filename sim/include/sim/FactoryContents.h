#pragma once
// What a register holds when it leaves the factory (or after a firmware upgrade has reset its
// memory): a few named departments and PLUs in its own language, VAT rates, operators,
// clients, the shop's heading, its messages and the usual settings, with the checksum of the
// programming stamped.

#include "sim/NvrMemory.h"

namespace tm_sim {

void FillFactoryContents(NvrMemory& memory);

}  // namespace tm_sim
