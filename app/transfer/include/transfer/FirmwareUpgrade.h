#pragma once
// CFirmwareUpgrade: replaces the register's firmware with the one in an upgrade file. Reads and
// checks the whole file first (header, releases, the user's consent, every bank descrambled
// and checksummed), then programs the register bank by bank with up to 4 tries a bank and,
// with the 38400 option, a return of both ends to 38400 baud around every bank. One instance
// serves one upgrade job: it talks through the job's CPrintersKx400 (port open, read time-outs
// lengthened by the job) and reports through the job's context and the application log.

#include <cstdint>
#include <string>
#include <vector>

#include "transfer/TransferContext.h"
#include "transfer/TransferStrings.h"

class CHeaderPsw;
class CLogFile;
class CPrintersKx400;

class CFirmwareUpgrade {
  public:
    // Bank results of SendFlashBank.
    static constexpr int kBankProgrammed = 0;
    static constexpr int kBankUnexpectedReply = 5;
    static constexpr int kBankStopped = 44;
    static constexpr int kBankChecksumError = 100;
    static constexpr int kBankNotDeleted = 101;
    static constexpr int kBankNotProgrammed = 102;
    static constexpr int kBankNoCts = 104;
    // The bank was programmed, but the register did not answer afterwards (at 9600): it must
    // not be sent again, and the upgrade cannot go on.
    static constexpr int kBankSilentAfterProgram = 105;
    // The port went away (the user was told).
    static constexpr int kBankLineLost = 106;

    // The register's replies to the program frame.
    static constexpr unsigned char kReplyProgrammed = 0xAA;
    static constexpr unsigned char kReplyChecksumError = 0x99;
    static constexpr unsigned char kReplyNotDeleted = 0x88;
    static constexpr unsigned char kReplyNotProgrammed = 0x77;

    static constexpr unsigned char kEsc = 0x1B;
    static constexpr unsigned char kFrameAnnounce = 0xFD;
    static constexpr unsigned char kFrameProgram = 0xFF;

    // Tries per bank for checksum errors and unexplained replies.
    static constexpr int kTriesPerBank = 4;
    // A programmed bank restarts the register at 9600: this long before it talks again.
    static constexpr int kResyncPauseMs = 12000;
    // The try number the re-synchronisation after a programmed bank logs.
    static constexpr int kResyncAfterProgrammed = 5;
    // Programming a bank takes the register a while: its reply (and only that) is read with
    // the read constant x100 and the read multiplier x10 of the port's rule.
    static constexpr std::uint32_t kProgramReplyReadConstantFactor = 100;
    static constexpr std::uint32_t kProgramReplyReadMultiplierFactor = 10;
    // Firmware releases below 2.00 (as a number, 200) cannot be programmed at 38400.
    static constexpr int kFirst38400Release = 200;
    // The announce frame carries the bank's word count in 16 bits.
    static constexpr std::uint32_t kMaxBankSize = 2u * 0xFFFFu;
    // The program frame carries the bank number in one byte.
    static constexpr int kMaxBankNumber = 0xFF;

    // log is the application log (its boxes and the upgrade-file readers' messages); may be
    // null, and then those boxes go through the context. Neither is owned.
    CFirmwareUpgrade(CPrintersKx400& printer, tm_transfer::TransferContext& context, CLogFile* log);
    CFirmwareUpgrade(const CFirmwareUpgrade&) = delete;
    CFirmwareUpgrade& operator=(const CFirmwareUpgrade&) = delete;

    // The whole upgrade from the file at path: 1 when it completed or the user declined it,
    // 0 on failure (told). Nothing reaches the register before the file was read whole.
    int UpgradeFirmWareKX400(const std::string& path);
    // Whether the last UpgradeFirmWareKX400 returned 1 because the user declined it: nothing
    // was sent.
    bool Declined() const { return m_bDeclined; }

    // Announces, sends and programs one descrambled bank; 1 when the register programmed it.
    // result receives the bank result; a bank whose frames could not be written leaves it
    // as it was.
    int SendFlashBank(const unsigned char* bank, int size, unsigned short checksum, int number,
                      int* result);

    // The release text of an upgrade file's three release characters ("195" gives "1.95").
    static std::string FileReleaseText(const std::string& releaseSw);

  private:
    enum class Outcome { Ready, Declined, Failed };

    // The firmware as it goes to the register: descrambled banks in file order, each with
    // its checksum.
    struct Firmware {
        std::vector<std::vector<std::uint8_t>> banks;
        std::vector<unsigned short> checksums;
    };

    Outcome PrepareUpgrade(const std::string& path, Firmware& firmware);
    Outcome AskUser(const CHeaderPsw& header);
    Outcome LoadBanks(const std::string& path, const CHeaderPsw& header, Firmware& firmware);
    static void CheckBankGeometry(const CHeaderPsw& header);

    bool ProgramBanks(const Firmware& firmware);
    bool ResyncAt38400(int tryNumber, int bank);
    // The program frame and the register's one-byte reply, read with the long time-outs.
    int ProgramAndReadReply(const unsigned char* frame, unsigned long length, unsigned char* reply,
                            unsigned long* count, unsigned long* error);
    // The user's stop, at a pause or cut into an exchange: the reset reminder.
    void EndStopped(int bank);
    int EndUpgrade(bool completed);

    void Log(const std::string& text);
    void LogNumber(const char* format, int number);
    void LogBadError(int bank);
    // A box of the application log (error icon, the upgrade's title).
    void ShowLogBox(const std::string& text);
    tm_platform::PromptAnswer Show(
        const std::string& text, tm_platform::PromptIcon icon,
        tm_platform::PromptButtons buttons = tm_platform::PromptButtons::Ok,
        unsigned captionId = tm_transfer::kStrUpgradeCaption);

    CPrintersKx400& m_Printer;
    tm_transfer::TransferContext& m_Context;
    CLogFile* m_pLog;
    bool m_bDeclined = false;
};
