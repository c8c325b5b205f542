/*
 * Writes a document's memory image to the register as a guarded send or a restore. Run resets its
 * state, asks the user with an expected duration, and prepares the image when it is a send. When
 * backup is on, Run reads the register into a checked backup file, compares layouts, narrows the
 * write to the changed blocks unless full is set, and shows a preview. It then writes the chosen
 * blocks through CNvrTransfer and, when asked, reads them back to verify. Failure boxes name the
 * block where writing stopped and how to restore, and the outcome members are read by the session
 * afterwards.
 */
#include "transfer/SafeSend.h"

#include <algorithm>

#include "document/TillmateDoc.h"
#include "platform/Paths.h"
#include "transfer/ImageReadBack.h"
#include "transfer/NvrTransfer.h"
#include "transfer/PrintersKx400.h"
#include "transfer/RegisterDocument.h"
#include "transfer/SafeSendStrings.h"
#include "transfer/SendVerification.h"
#include "transfer/TransferDuration.h"
#include "transfer/TransferStrings.h"

namespace tm_transfer {

using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

CSafeSend::CSafeSend(CPrintersKx400& printer, CTillmateDoc& doc, TransferContext& context,
                     SendPreviewUi& preview, SafeSendOptions options)
    : m_printer(printer),
      m_doc(doc),
      m_context(context),
      m_preview(preview),
      m_options(std::move(options)) {}

unsigned long CSafeSend::Baud() const {
    // Every duration estimate assumes 38400 baud when Autoset38400 holds, else 9600.
    return m_context.Autoset38400() ? CPrintersKx400::kBaud38400 : CPrintersKx400::kBaud9600;
}

double CSafeSend::ExpectedSeconds() const {
    // One pass uses the bound image's size, or kNominalImageBytes when no positive size is known.
    // It is multiplied by the number of passes: backup and verify both on give three passes.
    const long size = m_doc.m_GestIndNvr.IsBound() ? m_doc.m_GestIndNvr.GetImageSize() : 0;
    const double once = ImageTransferSeconds(size > 0 ? size : kNominalImageBytes, Baud());
    return once * (1 + (m_options.backup ? 1 : 0) + (m_options.verify ? 1 : 0));
}

std::string CSafeSend::QuestionText() const {
    std::string text = m_options.restore
                           ? tm_platform::FormatTableText(SafeSendString(kStrRestoreAsk),
                                                          m_options.restoreFile.c_str())
                           : TransferString(kStrSendAsk);
    // Without backup or verify the plain duration line is appended. With either, a line naming the
    // passes follows, for example "backup and send".
    if (!m_options.backup && !m_options.verify)
        return text + ExpectedDurationLine(ExpectedSeconds(), Baud());
    const unsigned parts = m_options.backup && m_options.verify ? kStrDurationBackupVerify
                           : m_options.backup                   ? kStrDurationBackup
                                                                : kStrDurationVerify;
    return text + "\n" +
           tm_platform::FormatTableText(TransferString(kStrExpectedDurationParts),
                                        DurationText(ExpectedSeconds(), Baud()).c_str(),
                                        SafeSendString(parts).c_str());
}

void CSafeSend::Show(const std::string& caption, const std::string& text, PromptIcon icon) {
    tm_platform::PromptRequest request;
    request.owner = m_context.Owner();
    request.caption = caption;
    request.text = text;
    request.icon = icon;
    // Boxes go through the context, so they follow the session prompt's routing.
    m_context.Ask(request);
}

bool CSafeSend::Ask() {
    tm_platform::PromptRequest request;
    request.owner = m_context.Owner();
    request.caption = SafeSendString(kStrRestoreCaption);
    // The restore caption is the default, replaced for an ordinary send.
    if (!m_options.restore) request.caption = TransferString(kStrSendCaption);
    request.text = QuestionText();
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButtons::OkCancel;
    return m_context.Ask(request) == PromptAnswer::Ok;
}

// Asked when the preview shows no difference in tables, records or fields; Yes means send anyway.
bool CSafeSend::ConfirmNothingDiffers() {
    tm_platform::PromptRequest request;
    request.owner = m_context.Owner();
    request.caption = SafeSendString(kStrPreviewCaption);
    request.text = SafeSendString(kStrPreviewNothing);
    request.icon = PromptIcon::Question;
    request.buttons = PromptButtons::YesNo;
    return m_context.Ask(request) == PromptAnswer::Yes;
}

std::string CSafeSend::WriteLine() const {
    const long size = m_doc.m_GestIndNvr.GetImageSize();
    long bytes = 0;
    // Block b counts min(kBlockSize, size - b*kBlockSize) bytes, so a last block past the image's
    // end counts only the bytes left. Example: an image of two and a half blocks with all three
    // chosen counts two and a half blocks.
    for (const int block : m_blocks)
        bytes += std::min<long>(CNvrTransfer::kBlockSize,
                                size - static_cast<long>(block) * CNvrTransfer::kBlockSize);
    double seconds = ImageTransferSeconds(bytes, Baud());
    // Verification adds the whole image's time under verifyAll; otherwise it adds the same bytes
    // again.
    if (m_options.verify)
        seconds += m_options.verifyAll ? ImageTransferSeconds(size, Baud())
                                       : ImageTransferSeconds(bytes, Baud());
    return tm_platform::FormatTableText(SafeSendString(kStrBlocksToWrite),
                                        static_cast<int>(m_blocks.size()), BlockCount(size),
                                        DurationText(seconds, Baud()).c_str());
}

CSafeSend::Plan CSafeSend::BackupAndPreview() {
    BackupSettings settings = m_options.backupSettings;
    // A restore also makes a backup first; its spare path is the restore file, so pruning never
    // deletes that file.
    if (m_options.restore) settings.spare = m_options.restorePath;
    CSendBackup backup(m_printer, m_doc, m_context, settings, m_options.port);
    if (!backup.Make()) return Plan::Cancelled;
    m_backupPath = backup.Path();
    const CTillmateDoc& held = *backup.Document();
    // A different layout means the register cannot take this image, so the send stops before
    // anything is written.
    if (!SameLayout(held.m_GestIndNvr, m_doc.m_GestIndNvr)) {
        Show(SafeSendString(kStrBackupCaption),
             SafeSendString(kStrBackupIndexMismatch) + "\n" + SafeSendString(kStrNotTouched),
             PromptIcon::Error);
        return Plan::Cancelled;
    }
    // The memory just read is what the register holds now, whatever the document was once
    // loaded from: only the blocks that differ from it are written.
    if (!m_options.full) {
        // With full set, m_blocks keeps every block that Run put there.
        m_blocks = ChangedBlocks(backup.Image(), ImageBytes(m_doc.Data()));
        if (m_blocks.empty()) return Plan::NothingDiffers;
    }
    // The preview compares the backup just read with this document; a null preview is shown as a
    // send error and cancels.
    std::unique_ptr<SendPreview> preview = PreviewSend(held, m_doc);
    if (!preview) {
        Show(TransferString(kStrTillmateCaption), TransferString(kStrSendError), PromptIcon::Error);
        return Plan::Cancelled;
    }
    preview->writeLine = WriteLine();
    // The preview can be empty even when blocks differ, since it compares programming rather than
    // bytes; that case asks the nothing-differs question.
    const bool send = preview->Empty() ? ConfirmNothingDiffers() : m_preview.ConfirmSend(*preview);
    if (!send) m_context.Log("[CSafeSend] The send was cancelled after its preview");
    return send ? Plan::Send : Plan::Cancelled;
}

std::string CSafeSend::StoppedLine(int stoppedAt) const {
    // A negative block means no stop was recorded, which gives an empty line; otherwise the line
    // names that block and the blocks written before it.
    if (stoppedAt < 0) return std::string();
    return tm_platform::FormatTableText(SafeSendString(kStrSendStoppedAt), stoppedAt,
                                        BlockListText(m_written).c_str());
}

std::string CSafeSend::RestoreLine() const {
    // The backup a restore made holds the register as the failed send left it: the good
    // copy is the file the restore reads.
    if (m_options.restore && !m_options.restoreFile.empty())
        return tm_platform::FormatTableText(SafeSendString(kStrRestoreAgain),
                                            m_options.restoreFile.c_str());
    // Otherwise the line names this run's backup, or says that none was made.
    if (m_backupPath.empty()) return SafeSendString(kStrNoBackupMade);
    return tm_platform::FormatTableText(SafeSendString(kStrRestoreFrom),
                                        tm_platform::PathText(m_backupPath).c_str());
}

int CSafeSend::Verify() {
    // The blocks written are read back; the whole memory when asked, or when every block was
    // written anyway.
    const bool whole = m_options.verifyAll ||
                       m_written.size() == static_cast<std::size_t>(
                                               BlockCount(m_doc.m_GestIndNvr.GetImageSize()));
    CSendVerification verification(m_printer, m_doc, m_context, whole ? nullptr : &m_written);
    const CSendVerification::Outcome outcome = verification.Run();
    // The bars are stopped and reset before either box appears.
    m_context.StopActivityBar();
    m_context.ResetBars();
    if (outcome != CSendVerification::Outcome::Verified) {
        Show(SafeSendString(kStrVerifyCaption), verification.Report() + "\n" + RestoreLine(),
             PromptIcon::Error);
        return 0;
    }
    const std::string done =
        m_options.restore ? SafeSendString(kStrRestoreDone) : TransferString(kStrSendDone);
    Show(m_options.restore ? SafeSendString(kStrRestoreCaption) : TransferString(kStrSendCaption),
         done + "\n" + verification.Report(), PromptIcon::Warning);
    return 1;
}

int CSafeSend::Run() {
    // Every outcome member is reset so the accessors describe only this run, even when the user
    // cancels at the question.
    m_context.StopActivityBar();
    m_context.ResetBars();
    m_backupPath.clear();
    m_blocks.clear();
    m_written.clear();
    m_bWrote = m_bSent = m_bNothing = false;
    if (!Ask()) return 0;

    CNvrTransfer transfer(m_printer, m_doc.Data(), m_context);
    // A restore writes the backup's image as it was loaded, so only a send prepares the image.
    if (!m_options.restore && !transfer.PrepareImageForSend()) {
        Show(TransferString(kStrTillmateCaption), TransferString(kStrSendError), PromptIcon::Error);
        return 0;
    }
    const long size = m_doc.m_GestIndNvr.GetImageSize();
    // Every block by default; BackupAndPreview may narrow this to the changed ones.
    m_blocks = AllBlocks(size);
    if (m_options.backup) {
        switch (BackupAndPreview()) {
            case Plan::Send:
                break;
            case Plan::Cancelled:
                m_context.StopActivityBar();
                m_context.ResetBars();
                return 0;
            case Plan::NothingDiffers:
                m_context.StopActivityBar();
                m_context.ResetBars();
                m_context.Log("[CSafeSend] The register already holds the image: nothing sent");
                Show(m_options.restore ? SafeSendString(kStrRestoreCaption)
                                       : TransferString(kStrSendCaption),
                     SafeSendString(kStrNothingWritten), PromptIcon::Information);
                // Counts as sent with nothing differing and returns 1; m_bWrote stays false
                // because nothing was written.
                m_bSent = m_bNothing = true;
                return 1;
        }
    }

    // The send steps once before its first block and once after each whole block written.
    m_context.BeginPhase(TransferPhase::Send, CNvrTransfer::SendStepCount(size, m_blocks));
    CNvrTransfer::SendSteps steps;
    steps.prepare = false;
    // Left off when a verification or a restore follows, since those show their own closing box.
    steps.announce = !m_options.verify && !m_options.restore;
    steps.blocks = &m_blocks;
    steps.written = &m_written;
    int stoppedAt = -1;
    steps.stoppedAt = &stoppedAt;
    // Set before writing begins, so a failed write still reports that the register may have been
    // changed.
    m_bWrote = true;
    if (!transfer.SendImage(steps)) {
        std::string text = StoppedLine(stoppedAt);
        // Restore advice is added only when a backup exists or this is a restore. With neither,
        // and no stop block, no box is shown.
        if (!m_backupPath.empty() || m_options.restore)
            text += (text.empty() ? "" : "\n") + RestoreLine();
        if (!text.empty()) Show(TransferString(kStrTillmateCaption), text, PromptIcon::Error);
        return 0;
    }
    m_bSent = true;
    if (m_options.verify) return Verify();
    if (m_options.restore)
        Show(SafeSendString(kStrRestoreCaption), SafeSendString(kStrRestoreDone),
             PromptIcon::Warning);
    return 1;
}

}  // namespace tm_transfer
