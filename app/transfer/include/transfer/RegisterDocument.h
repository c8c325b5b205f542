#pragma once
// Documents made of a register's memory: the backup read before a send, the image about to
// be sent and the memory read back after it, each of the same kind as the document sent, so
// that their tables compare record by record.

#include <memory>
#include <span>

#include "document/TillmateDoc.h"

namespace tm_transfer {

// A new document of doc's nationality, currency and data version, holding no image yet; null
// after the creation's message.
std::unique_ptr<CTillmateDoc> NewDocumentLike(const CTillmateDoc& doc);

// Gives target a copy of index bound to a copy of image (the index's image size); 1, or 0
// when the index does not parse or the image is not of its size.
int InstallImage(CTillmateDocData& target, const CKx400GestIndNvr& index,
                 std::span<const unsigned char> image);

// The records, the messages and the invoice recording buffer from the bound image, as a load
// that shows the register's data takes them; the document then holds device data. 1 or 0.
int TakeRecordsFromImage(CTillmateDocData& data);

// Whether two indexes lay the memory out alike (the same entries at the same addresses).
bool SameLayout(const CKx400GestIndNvr& first, const CKx400GestIndNvr& second);

// The bound image as bytes (empty when there is none).
std::span<const unsigned char> ImageBytes(const CTillmateDocData& data);

}  // namespace tm_transfer
