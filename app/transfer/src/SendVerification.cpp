/*
 * Reads the register's memory back after a send and compares it byte by byte with the image that
 * was sent, either over every block or only over a given list of blocks. Run checks that the sent
 * document has a usable index and image, reads the blocks back through a CNvrTransfer, then calls
 * Compare. Compare counts the differing bytes, collects their blocks and turns both images into
 * records to list the table differences. Report builds the text for the outcome, and Run also
 * writes that text to the context's log.
 */
#include "transfer/SendVerification.h"

#include <algorithm>

#include "document/TillmateDoc.h"
#include "platform/StringTable.h"
#include "transfer/ImageReadBack.h"
#include "transfer/NvrTransfer.h"
#include "transfer/PrintersKx400.h"
#include "transfer/RegisterDocument.h"
#include "transfer/SafeSendStrings.h"

namespace tm_transfer {

// A null blocks pointer means the whole image is read back and compared; otherwise only the listed
// block numbers are.
CSendVerification::CSendVerification(CPrintersKx400& printer, const CTillmateDoc& sent,
                                     TransferContext& context, const std::vector<int>* blocks)
    : m_printer(printer), m_sent(sent), m_context(context), m_pBlocks(blocks) {}

CSendVerification::Outcome CSendVerification::Run() {
    // Run resets every counter and list, because Compare only adds to m_differing and m_blocks.
    m_compared = m_differing = 0;
    m_blocks.clear();
    m_differences.clear();
    const CKx400GestIndNvr& index = m_sent.m_GestIndNvr;
    const auto sent = ImageBytes(m_sent.Data());
    // An index that is not created, or an image whose size disagrees with it, ends the run as
    // ReadFailed before anything is read from the line.
    if (!index.IsCreated() || sent.empty() ||
        sent.size() != static_cast<std::size_t>(index.GetImageSize()))
        return m_outcome = Outcome::ReadFailed;

    // The phase counts the listed blocks when there are any; otherwise it counts every block of
    // the image.
    m_context.BeginPhase(TransferPhase::Verify, m_pBlocks ? static_cast<int>(m_pBlocks->size())
                                                          : BlockCount(index.GetImageSize()));
    m_context.Log("[CSendVerification] Read back of the register's memory begins");
    // Blocks not read back hold what was sent, so only those read can differ.
    std::vector<unsigned char> readBack(sent.begin(), sent.end());
    // Gives the printer the verify read-error text to use as the meaning of a lost line during
    // this read.
    m_printer.SetLineLostMeaning(SafeSendString(kStrVerifyReadError));
    CTillmateDocData scratch;  // the transfer's document; the blocks go into readBack
    CNvrTransfer transfer(m_printer, scratch, m_context);
    // ReadImageBack writes each block it reads into readBack in place, so a stop or a failure
    // returns before Compare and leaves the outcome as Stopped or ReadFailed.
    switch (ReadImageBack(transfer, index, readBack.data(), m_context, m_pBlocks)) {
        case ReadBack::Done:
            break;
        case ReadBack::Stopped:
            m_context.Log("[CSendVerification] Read back stopped by user");
            return m_outcome = Outcome::Stopped;
        case ReadBack::Failed:
            m_context.Log("[CSendVerification] Read back failed");
            return m_outcome = Outcome::ReadFailed;
    }
    Compare(readBack);
    m_context.Log("[CSendVerification] " + Report());
    return m_outcome;
}

// Sets m_outcome to Verified when no byte differs and to Differs otherwise, and fills
// m_differences only when both images convert to records.
void CSendVerification::Compare(const std::vector<unsigned char>& readBack) {
    const auto sent = ImageBytes(m_sent.Data());
    m_compared = 0;
    // m_compared adds up the bytes of each block read, so a final short block counts only its real
    // length. With a block size of 2048 and a 5000-byte image, block 2 adds min(2048, 5000 - 4096)
    // = 904.
    for (const int block : m_pBlocks ? *m_pBlocks : AllBlocks(static_cast<long>(sent.size())))
        m_compared += std::min<long>(CNvrTransfer::kBlockSize,
                                     static_cast<long>(sent.size()) -
                                         static_cast<long>(block) * CNvrTransfer::kBlockSize);
    // Every byte is compared, but bytes of blocks that were not read back were copied from the
    // sent image and so always match.
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (sent[i] == readBack[i]) continue;
        ++m_differing;
        const int block = static_cast<int>(i / CNvrTransfer::kBlockSize);
        // i only grows, so the block numbers go in ascending order, and a block with many
        // differing bytes is listed once.
        if (m_blocks.empty() || m_blocks.back() != block) m_blocks.push_back(block);
    }
    if (m_differing == 0) {
        m_outcome = Outcome::Verified;
        return;
    }
    m_outcome = Outcome::Differs;
    // Both images read as records the same way, so only what the register holds differently
    // shows, never what the conversion does not keep.
    std::unique_ptr<CTillmateDoc> wrote = NewDocumentLike(m_sent);
    std::unique_ptr<CTillmateDoc> holds = NewDocumentLike(m_sent);
    // If any document fails to build or convert, m_differences stays empty and Report falls back
    // to the text for differences outside the tables.
    if (wrote && holds && InstallImage(wrote->Data(), m_sent.m_GestIndNvr, sent) &&
        InstallImage(holds->Data(), m_sent.m_GestIndNvr, readBack) &&
        TakeRecordsFromImage(wrote->Data()) && TakeRecordsFromImage(holds->Data()))
        m_differences = tm_tables::CompareTables(wrote->Data(), holds->Data());
}

// Verified reports the number of bytes compared. Differs reports the differing-byte count, the
// comma-separated blocks, and at most kReportLines table differences, with a count of those left
// out.
std::string CSendVerification::Report() const {
    switch (m_outcome) {
        case Outcome::Verified:
            return tm_platform::FormatTableText(SafeSendString(kStrVerified),
                                                static_cast<int>(m_compared));
        case Outcome::ReadFailed:
            return SafeSendString(kStrVerifyReadError);
        case Outcome::Stopped:
            return SafeSendString(kStrVerifyStopped);
        case Outcome::Differs:
            break;
    }
    std::string blocks;
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        blocks += (i ? ", " : "") + std::to_string(m_blocks[i]);
    std::string text = tm_platform::FormatTableText(SafeSendString(kStrVerifyMismatch),
                                                    static_cast<int>(m_differing), blocks.c_str());
    for (std::size_t i = 0; i < m_differences.size() && i < kReportLines; ++i)
        text +=
            "\n" + tm_tables::DifferenceLine(m_differences[i], "the image sent", "the register");
    if (m_differences.size() > kReportLines)
        text += "\n... and " + std::to_string(m_differences.size() - kReportLines) + " more";
    // Differing bytes that change no table record leave the list empty, so the report says the
    // difference lies outside the tables.
    if (m_differences.empty()) text += "\n" + SafeSendString(kStrVerifyOutsideTables);
    return text;
}

}  // namespace tm_transfer
