#include "transfer/SafeSend.h"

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
    return m_context.Autoset38400() ? CPrintersKx400::kBaud38400 : CPrintersKx400::kBaud9600;
}

double CSafeSend::ExpectedSeconds() const {
    const long size = m_doc.m_GestIndNvr.IsBound() ? m_doc.m_GestIndNvr.GetImageSize() : 0;
    const double once = ImageTransferSeconds(size > 0 ? size : kNominalImageBytes, Baud());
    return once * (1 + (m_options.backup ? 1 : 0) + (m_options.verify ? 1 : 0));
}

std::string CSafeSend::QuestionText() const {
    std::string text = m_options.restore
                           ? tm_platform::FormatTableText(SafeSendString(kStrRestoreAsk),
                                                          m_options.restoreFile.c_str())
                           : TransferString(kStrSendAsk);
    text += "\nExpected duration: " + DurationText(ExpectedSeconds(), Baud());
    if (m_options.backup || m_options.verify) {
        const unsigned parts = m_options.backup && m_options.verify ? kStrDurationBackupVerify
                               : m_options.backup                   ? kStrDurationBackup
                                                                    : kStrDurationVerify;
        text += " (" + SafeSendString(parts) + ")";
    }
    return text + ".";
}

void CSafeSend::Show(const std::string& caption, const std::string& text, PromptIcon icon) {
    tm_platform::PromptRequest request;
    request.owner = m_context.Owner();
    request.caption = caption;
    request.text = text;
    request.icon = icon;
    m_context.Ask(request);
}

bool CSafeSend::Ask() {
    tm_platform::PromptRequest request;
    request.owner = m_context.Owner();
    request.caption = SafeSendString(kStrRestoreCaption);
    if (!m_options.restore) request.caption = TransferString(kStrSendCaption);
    request.text = QuestionText();
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButtons::OkCancel;
    return m_context.Ask(request) == PromptAnswer::Ok;
}

bool CSafeSend::ConfirmNothingDiffers() {
    tm_platform::PromptRequest request;
    request.owner = m_context.Owner();
    request.caption = SafeSendString(kStrPreviewCaption);
    request.text = SafeSendString(kStrPreviewNothing);
    request.icon = PromptIcon::Question;
    request.buttons = PromptButtons::YesNo;
    return m_context.Ask(request) == PromptAnswer::Yes;
}

bool CSafeSend::BackupAndPreview() {
    BackupSettings settings = m_options.backupSettings;
    if (m_options.restore) settings.spare = m_options.restorePath;
    CSendBackup backup(m_printer, m_doc, m_context, settings, m_options.port);
    if (!backup.Make()) return false;
    m_backupPath = backup.Path();
    const CTillmateDoc& held = *backup.Document();
    if (!SameLayout(held.m_GestIndNvr, m_doc.m_GestIndNvr)) {
        Show(SafeSendString(kStrBackupCaption),
             SafeSendString(kStrBackupIndexMismatch) + "\n" + SafeSendString(kStrNotTouched),
             PromptIcon::Error);
        return false;
    }
    const std::unique_ptr<SendPreview> preview = PreviewSend(held, m_doc);
    if (!preview) {
        Show(TransferString(kStrTillmateCaption), TransferString(kStrSendError), PromptIcon::Error);
        return false;
    }
    const bool send = preview->Empty() ? ConfirmNothingDiffers() : m_preview.ConfirmSend(*preview);
    if (!send) m_context.Log("[CSafeSend] The send was cancelled after its preview");
    return send;
}

std::string CSafeSend::RestoreLine() const {
    // The backup a restore made holds the register as the failed send left it: the good
    // copy is the file the restore reads.
    if (m_options.restore && !m_options.restoreFile.empty())
        return tm_platform::FormatTableText(SafeSendString(kStrRestoreAgain),
                                            m_options.restoreFile.c_str());
    if (m_backupPath.empty()) return SafeSendString(kStrNoBackupMade);
    return tm_platform::FormatTableText(SafeSendString(kStrRestoreFrom),
                                        tm_platform::PathText(m_backupPath).c_str());
}

int CSafeSend::Verify() {
    CSendVerification verification(m_printer, m_doc, m_context);
    const CSendVerification::Outcome outcome = verification.Run();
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
    m_context.StopActivityBar();
    m_context.ResetBars();
    m_backupPath.clear();
    m_bWrote = m_bSent = false;
    if (!Ask()) return 0;

    CNvrTransfer transfer(m_printer, m_doc.Data(), m_context);
    if (!m_options.restore && !transfer.PrepareImageForSend()) {
        Show(TransferString(kStrTillmateCaption), TransferString(kStrSendError), PromptIcon::Error);
        return 0;
    }
    if (m_options.backup && !BackupAndPreview()) {
        m_context.StopActivityBar();
        m_context.ResetBars();
        return 0;
    }

    // The send steps once before its first block and once after each whole block.
    m_context.BeginPhase(TransferPhase::Send,
                         m_doc.m_GestIndNvr.GetImageSize() / CNvrTransfer::kBlockSize + 1);
    CNvrTransfer::SendSteps steps;
    steps.prepare = false;
    steps.announce = !m_options.verify && !m_options.restore;
    m_bWrote = true;
    if (!transfer.SendImage(steps)) {
        if (!m_backupPath.empty())
            Show(TransferString(kStrTillmateCaption), RestoreLine(), PromptIcon::Error);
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
