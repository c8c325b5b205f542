#include "transfer/ImageReadBack.h"

#include "conv/ReleaseAssertion.h"
#include "document/Kx400GestIndNvr.h"
#include "transfer/NvrTransfer.h"

namespace tm_transfer {

int BlockCount(long imageBytes) {
    if (imageBytes <= 0) return 0;
    return static_cast<int>((imageBytes + CNvrTransfer::kBlockSize - 1) / CNvrTransfer::kBlockSize);
}

ReadBack ReadImageBack(CNvrTransfer& transfer, const CKx400GestIndNvr& index,
                       unsigned char* destination, TransferContext& context) {
    const int start = index.GetBaseAddress();
    const int size = index.GetImageSize();
    if (destination == nullptr || size <= 0) return ReadBack::Failed;
    try {
        if (!transfer.PrepareReadSpeed()) return ReadBack::Failed;
        for (int offset = 0; offset < size; offset += CNvrTransfer::kBlockSize) {
            if (context.StopRequested()) {
                context.ClearStopRequest();
                return ReadBack::Stopped;
            }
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
