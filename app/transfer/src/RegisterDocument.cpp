/*
 * Prepares documents to receive a register's memory image. A new document can be made to answer
 * its creation questions the way an existing one would. An index's raw block, plus an image of
 * exactly the size that index describes, can then be installed into a document's data and bound.
 * After that, the image is converted into the document's records. Index layouts compare by base,
 * end and each entry's id and address, and the installed image is readable as a byte span.
 */
#include "transfer/RegisterDocument.h"

#include <algorithm>
#include <cstring>

#include "conv/ReleaseAssertion.h"

namespace tm_transfer {

namespace {

// Answers a new document's questions as the model document would.
class SameKindQuestions : public IDocumentQuestions {
  public:
    explicit SameKindQuestions(const CTillmateDoc& doc) : m_doc(doc) {}

    std::string AskNationality() override { return m_doc.m_strNazionalita; }
    CurrencyChoice AskCurrency(int) override {
        CurrencyChoice choice;
        choice.bEuro = m_doc.m_CambioEuro.euroFlag != 0;
        choice.bDecimal = m_doc.m_Opzioni.decimalPrice != 0;
        return choice;
    }
    // No dump password is ever offered.
    std::optional<std::string> AskDumpPassword() override { return std::nullopt; }

  private:
    const CTillmateDoc& m_doc;
};

}  // namespace

// Returns null when the document cannot be created. Otherwise the version and COM port, which the
// questions do not cover, are copied from the model.
std::unique_ptr<CTillmateDoc> NewDocumentLike(const CTillmateDoc& doc) {
    SameKindQuestions questions(doc);
    std::unique_ptr<CTillmateDoc> like = CTillmateDoc::New(doc.GetEnvironment(), questions);
    if (!like) return nullptr;
    like->m_strVersione = doc.m_strVersione;
    like->m_strComPort = doc.m_strComPort;
    return like;
}

int InstallImage(CTillmateDocData& target, const CKx400GestIndNvr& index,
                 std::span<const unsigned char> image) {
    // Any earlier image is released first, and every failure path releases again, so a 0 result
    // always leaves target without an image.
    target.ReleaseNvr();
    const int rawSize = index.GetRawSize();
    const unsigned char* raw = index.GetRawBlock();
    if (raw == nullptr || rawSize <= 0) return 0;
    try {
        CKx400GestIndNvr& copy = target.m_GestIndNvr;
        if (!copy.InitCKx400GestIndNvr(target.m_hWnd, target.m_strDirApp, rawSize)) return 0;
        // The raw index is copied byte by byte before its structure is built. The image is
        // accepted only if its size equals the image size that structure computes.
        for (int i = 0; i < rawSize; ++i) copy.SetIndexByte(raw[i], i);
        if (!copy.CreateStructInd() || copy.GetImageSize() <= 0 ||
            static_cast<std::size_t>(copy.GetImageSize()) != image.size() ||
            !target.m_CopiaNvr.InitANewBufferSize(static_cast<unsigned>(image.size()), 0)) {
            target.ReleaseNvr();
            return 0;
        }
        std::memcpy(target.m_CopiaNvr.GetpBuf(), image.data(), image.size());
        if (!target.BindNvr()) {
            target.ReleaseNvr();
            return 0;
        }
        target.m_GestMessaggi.InitMessaggi(target.m_hWnd, target.m_strDirApp);
        return 1;
    } catch (const CReleaseAssertion&) {
        target.ReleaseNvr();
        return 0;
    }
}

int TakeRecordsFromImage(CTillmateDocData& data) {
    // The document is marked as having an image only after conversion succeeds. Invoice register
    // records are loaded only when the document has that register.
    if (!data.ConvertNvrToDoc()) return 0;
    data.LoadMessaggiFromNvr();
    if (data.HasRegFatture()) data.LoadRegFattureFromNvr();
    data.m_bNvrPresente = 1;
    return 1;
}

bool SameLayout(const CKx400GestIndNvr& first, const CKx400GestIndNvr& second) {
    // Both indexes must be created. After the totals match, entries are compared pairwise in
    // order, so the same entries in a different order count as a different layout.
    if (!first.IsCreated() || !second.IsCreated()) return false;
    if (first.GetBaseAddress() != second.GetBaseAddress() ||
        first.GetEndAddress() != second.GetEndAddress() ||
        first.GetEntryCount() != second.GetEntryCount())
        return false;
    for (int i = 0; i < first.GetEntryCount(); ++i) {
        const IndNvrEntry& a = first.GetEntry(i);
        const IndNvrEntry& b = second.GetEntry(i);
        if (a.id != b.id || a.address != b.address) return false;
    }
    return true;
}

std::span<const unsigned char> ImageBytes(const CTillmateDocData& data) {
    const unsigned char* image = data.m_CopiaNvr.GetpBuf();
    // A missing buffer gives an empty span; otherwise the span's length is the buffer's own size.
    if (image == nullptr) return {};
    return {image, static_cast<std::size_t>(data.m_CopiaNvr.GetSize())};
}

}  // namespace tm_transfer
