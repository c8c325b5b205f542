#pragma once
// Reads the register's whole memory into a buffer, block by block, for a backup before a send
// and for the verification after it. Nothing is written to the register by a read, so a stop
// request ends it between blocks without a question.

#include <span>
#include <string>
#include <vector>

#include "transfer/TransferContext.h"

class CKx400GestIndNvr;
class CNvrTransfer;

namespace tm_transfer {

enum class ReadBack { Done, Failed, Stopped };

// The memory laid out by index (from its base address to its end address) into destination
// (index image size bytes), through transfer at the speed PrepareReadSpeed chooses (which it
// calls first), stepping the block bar once per block. With blocks, only those blocks (numbers
// from 0, in order) are read, each into its place. A failed block was told to the user.
ReadBack ReadImageBack(CNvrTransfer& transfer, const CKx400GestIndNvr& index,
                       unsigned char* destination, TransferContext& context,
                       const std::vector<int>* blocks = nullptr);

// How many blocks an image of this size moves as.
int BlockCount(long imageBytes);
// Every block of an image of this size: 0, 1, ... BlockCount - 1.
std::vector<int> AllBlocks(long imageBytes);
// The blocks (numbers from 0, in order) whose bytes differ between two images of one layout;
// every block when their sizes differ.
std::vector<int> ChangedBlocks(std::span<const unsigned char> held,
                               std::span<const unsigned char> image);
// "3, 7-9, 12": block numbers with their runs joined; "none" for no block.
std::string BlockListText(const std::vector<int>& blocks);

}  // namespace tm_transfer
