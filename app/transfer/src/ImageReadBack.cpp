/*
 * Reads a register's memory image back into a caller's buffer block by block, and works out which
 * blocks to read: all of them, or only those whose bytes differ from a held copy. BlockCount,
 * AllBlocks and ChangedBlocks turn an image size or two byte spans into block numbers.
 * BlockListText turns such a list into short text for messages. ReadImageBack walks a list through
 * CNvrTransfer's retrying block reader and checks the context for a stop before each block.
 */
#include "transfer/ImageReadBack.h"

#include <algorithm>

#include "conv/ReleaseAssertion.h"
#include "document/Kx400GestIndNvr.h"
#include "transfer/NvrTransfer.h"

namespace tm_transfer {

// Rounds up, so a partial last block counts: with a block size of B, an image of 2B+1 bytes gives
// 3 blocks, and an empty or negative size gives none.
int BlockCount(long imageBytes) {
    if (imageBytes <= 0) return 0;
    return static_cast<int>((imageBytes + CNvrTransfer::kBlockSize - 1) / CNvrTransfer::kBlockSize);
}

std::vector<int> AllBlocks(long imageBytes) {
    std::vector<int> blocks(static_cast<std::size_t>(BlockCount(imageBytes)));
    for (std::size_t i = 0; i < blocks.size(); ++i) blocks[i] = static_cast<int>(i);
    return blocks;
}

std::vector<int> ChangedBlocks(std::span<const unsigned char> held,
                               std::span<const unsigned char> image) {
    // Spans of different length cannot be compared position by position, so every block of the new
    // image is taken as changed.
    if (held.size() != image.size()) return AllBlocks(static_cast<long>(image.size()));
    std::vector<int> changed;
    const std::size_t block = CNvrTransfer::kBlockSize;
    for (std::size_t from = 0; from < image.size(); from += block) {
        // The final block may be shorter than a full one; only its real bytes are compared.
        const std::size_t length = std::min(block, image.size() - from);
        if (!std::equal(image.begin() + static_cast<std::ptrdiff_t>(from),
                        image.begin() + static_cast<std::ptrdiff_t>(from + length),
                        held.begin() + static_cast<std::ptrdiff_t>(from)))
            changed.push_back(static_cast<int>(from / block));
    }
    return changed;
}

std::string BlockListText(const std::vector<int>& blocks) {
    if (blocks.empty()) return "none";
    std::string text;
    // Runs where each next number is one more than the last are folded into ranges: {0, 1, 2, 5,
    // 7, 8} gives "0-2, 5, 7-8".
    for (std::size_t i = 0; i < blocks.size();) {
        std::size_t end = i;
        while (end + 1 < blocks.size() && blocks[end + 1] == blocks[end] + 1) ++end;
        if (!text.empty()) text += ", ";
        text += std::to_string(blocks[i]);
        if (end > i) text += "-" + std::to_string(blocks[end]);
        i = end + 1;
    }
    return text;
}

ReadBack ReadImageBack(CNvrTransfer& transfer, const CKx400GestIndNvr& index,
                       unsigned char* destination, TransferContext& context,
                       const std::vector<int>* blocks) {
    const int start = index.GetBaseAddress();
    const int size = index.GetImageSize();
    if (destination == nullptr || size <= 0) return ReadBack::Failed;
    // Without a list every block is read; a given list is copied into plan before the read starts.
    const std::vector<int> plan = blocks ? *blocks : AllBlocks(size);
    try {
        if (!transfer.PrepareReadSpeed()) return ReadBack::Failed;
        for (const int block : plan) {
            const int offset = block * CNvrTransfer::kBlockSize;
            // A block number outside the image fails the whole read when it is reached.
            if (block < 0 || offset >= size) return ReadBack::Failed;
            if (context.StopRequested()) {
                context.ClearStopRequest();
                return ReadBack::Stopped;
            }
            // The last block of an image that does not end on a block boundary is read short, and
            // the address range passed is inclusive.
            const int length = std::min(CNvrTransfer::kBlockSize, size - offset);
            const int first = start + offset;
            if (transfer.ReadNvramBlockRecovering(destination + offset, first,
                                                  first + length - 1) == nullptr) {
                // A stop request cuts an exchange short: that is a stop, not a failure.
                if (!context.StopRequested()) return ReadBack::Failed;
                context.ClearStopRequest();
                return ReadBack::Stopped;
            }
            context.StepBlockBar();
        }
        return ReadBack::Done;
    } catch (const CReleaseAssertion&) {
        return ReadBack::Failed;
    }
}

}  // namespace tm_transfer
