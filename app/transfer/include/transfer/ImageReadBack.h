#pragma once
// Reads the register's whole memory into a buffer, block by block, for a backup before a send
// and for the verification after it. Nothing is written to the register by a read, so a stop
// request ends it between blocks without a question.

#include "transfer/TransferContext.h"

class CKx400GestIndNvr;
class CNvrTransfer;

namespace tm_transfer {

enum class ReadBack { Done, Failed, Stopped };

// The memory laid out by index (from its base address to its end address) into destination
// (index image size bytes), through transfer at the speed PrepareReadSpeed chooses (which it
// calls first), stepping the block bar once per block. A failed block was told to the user.
ReadBack ReadImageBack(CNvrTransfer& transfer, const CKx400GestIndNvr& index,
                       unsigned char* destination, TransferContext& context);

// How many blocks an image of this size moves as.
int BlockCount(long imageBytes);

}  // namespace tm_transfer
