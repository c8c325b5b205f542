#pragma once
// CSafeSend: a send that can be undone and is known to have arrived. After the question
// (which tells how long it all takes), the register's memory is kept as a backup, the user
// sees what the send will change in the programming and how many blocks it writes, and
// confirms; only the 2048-byte blocks that differ from the memory just read are written
// (every block with `full` or without a backup), and the blocks written are read back and
// compared with what was sent (the whole memory with `verifyAll`). A restore is the same send
// with a backup document, its image sent as it is. Shared by the program and the command line.

#include <filesystem>
#include <string>
#include <vector>

#include "transfer/SendBackup.h"
#include "transfer/SendPreview.h"
#include "transfer/TransferContext.h"

class CPrintersKx400;
class CTillmateDoc;

namespace tm_transfer {

struct SafeSendOptions {
    bool backup = true;  // read the register first: the backup and the preview
    BackupSettings backupSettings;
    bool verify = false;
    // Write every block, not only those that differ from the backup just read.
    bool full = false;
    // Read the whole memory back, not only the blocks written.
    bool verifyAll = false;
    // A restore sends the backup's image as it is (no conversion of its records first) and
    // asks its own question naming the backup file.
    bool restore = false;
    std::string restoreFile;
    // The file restored from: the backup folder's pruning never removes it.
    std::filesystem::path restorePath;
    // The port, for the backup's name.
    std::string port;
};

class CSafeSend {
  public:
    CSafeSend(CPrintersKx400& printer, CTillmateDoc& doc, TransferContext& context,
              SendPreviewUi& preview, SafeSendOptions options);

    // 1 when the image was sent (and, when asked, verified); 0 after the messages.
    int Run();

    // Whether a block was written to the register (a failure before leaves it untouched).
    bool Wrote() const { return m_bWrote; }
    // Whether the whole image was accepted (the verification may still have failed).
    bool Sent() const { return m_bSent; }
    // Whether the register already held the image byte for byte, so nothing was written
    // (Run returned 1).
    bool NothingDiffered() const { return m_bNothing; }
    // The blocks the send was to write, and those the register accepted.
    const std::vector<int>& Blocks() const { return m_blocks; }
    const std::vector<int>& Written() const { return m_written; }
    // The backup this send made (empty without one).
    const std::filesystem::path& BackupPath() const { return m_backupPath; }
    // The question's text, with the time it all takes at the chosen speed.
    std::string QuestionText() const;
    double ExpectedSeconds() const;

  private:
    enum class Plan { Send, Cancelled, NothingDiffers };

    bool Ask();
    Plan BackupAndPreview();
    std::string WriteLine() const;
    std::string StoppedLine(int stoppedAt) const;
    bool ConfirmNothingDiffers();
    int Verify();
    std::string RestoreLine() const;
    unsigned long Baud() const;
    void Show(const std::string& caption, const std::string& text, tm_platform::PromptIcon icon);

    CPrintersKx400& m_printer;
    CTillmateDoc& m_doc;
    TransferContext& m_context;
    SendPreviewUi& m_preview;
    SafeSendOptions m_options;
    std::filesystem::path m_backupPath;
    std::vector<int> m_blocks;
    std::vector<int> m_written;
    bool m_bWrote = false;
    bool m_bSent = false;
    bool m_bNothing = false;
};

}  // namespace tm_transfer
