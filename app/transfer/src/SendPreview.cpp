#include "transfer/SendPreview.h"

#include "document/TillmateDoc.h"
#include "transfer/RegisterDocument.h"

namespace tm_transfer {

std::vector<std::string> SendPreview::Lines() const {
    std::vector<std::string> lines;
    for (const auto& difference : differences)
        lines.push_back(tm_tables::DifferenceLine(difference, "the register", "the document"));
    return lines;
}

std::unique_ptr<SendPreview> PreviewSend(const CTillmateDoc& registerDoc, const CTillmateDoc& doc) {
    // The records as the register will hold them: read back from the image to be sent, so
    // that what the register does not keep of the document shows no change.
    std::unique_ptr<CTillmateDoc> sent = NewDocumentLike(doc);
    if (!sent || !InstallImage(sent->Data(), doc.m_GestIndNvr, ImageBytes(doc.Data())) ||
        !TakeRecordsFromImage(sent->Data()))
        return nullptr;
    auto preview = std::make_unique<SendPreview>();
    preview->differences = tm_tables::CompareTables(registerDoc.Data(), sent->Data());
    return preview;
}

}  // namespace tm_transfer
