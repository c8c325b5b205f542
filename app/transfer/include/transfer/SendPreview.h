#pragma once
// What a send will change in the register's programming: the records of the register's memory
// against those of the image about to be sent, table by table, record by record and field by
// field (register value -> document value). The register's own counters are not programming
// and are not shown.

#include <memory>
#include <string>
#include <vector>

#include "tables/DocumentDiff.h"

class CTillmateDoc;

namespace tm_transfer {

struct SendPreview {
    // The register's records first, the document's second.
    std::vector<tm_tables::Difference> differences;

    // What the send writes: "Blocks to write: 2 of 59 (about 5 seconds at 38400 baud)."
    std::string writeLine;

    bool Empty() const { return differences.empty(); }
    // One line each: `plu 2 price: "0" -> "150"`.
    std::vector<std::string> Lines() const;
};

// The register's memory (a document made of it) against what sending doc's image will leave
// in it; null when the image cannot be read as records (after the conversion's message).
std::unique_ptr<SendPreview> PreviewSend(const CTillmateDoc& registerDoc, const CTillmateDoc& doc);

// How a front end shows the preview.
class SendPreviewUi {
  public:
    virtual ~SendPreviewUi() = default;
    // Shows what will change; true when the user chose to send.
    virtual bool ConfirmSend(const SendPreview& preview) = 0;
};

}  // namespace tm_transfer
