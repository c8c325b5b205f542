#pragma once
// CSafeSend: a send that can be undone and is known to have arrived. After the question
// (which tells how long it all takes), the register's memory is kept as a backup, the user
// sees what the send will change in the programming and confirms, the image is sent, and the
// register's memory is read back and compared with what was sent. A restore is the same send
// with a backup document, its image sent as it is. Shared by the program and the command line.

#include <filesystem>
#include <string>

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
    // The backup this send made (empty without one).
    const std::filesystem::path& BackupPath() const { return m_backupPath; }
    // The question's text, with the time it all takes at the chosen speed.
    std::string QuestionText() const;
    double ExpectedSeconds() const;

  private:
    bool Ask();
    bool BackupAndPreview();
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
    bool m_bWrote = false;
    bool m_bSent = false;
};

}  // namespace tm_transfer
