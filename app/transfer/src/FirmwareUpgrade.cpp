/*
 * Programs a firmware file into the register bank by bank. UpgradeFirmWareKX400 runs
 * PrepareUpgrade first: the header is read, the bank size checked, the user asked, and the banks
 * loaded, descrambled and given their checksums. It then runs ProgramBanks and EndUpgrade, which
 * shows the outcome and puts the bars back. Each bank goes through SendFlashBank: a
 * synchronisation, an announce frame carrying the word count, the bank's bytes, and a program
 * frame whose one-byte reply decides the result. At 38400 every bank is followed by ResyncAt38400.
 * A failed bank is retried up to kTriesPerBank times, unless it stopped, lost the line or left the
 * flash damaged, which ends the upgrade at once.
 */
#include "transfer/FirmwareUpgrade.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <new>

#include "conv/Conversioni.h"
#include "conv/ReleaseAssertion.h"
#include "logfl/LogFile.h"
#include "platform/Clock.h"
#include "pswfl/CrittoPswFile.h"
#include "pswfl/HeaderPsw.h"
#include "pswfl/PswBanks.h"
#include "transfer/LineSpeed.h"
#include "transfer/PrintersKx400.h"

namespace {

using namespace tm_transfer;
using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

// The module and class named to MYThrow when one of its checks fails.
constexpr const char* kModule = "FirmwareUpgrade";
constexpr const char* kClass = "CFirmwareUpgrade";
// The block bar's range outside the programming of banks.
constexpr int kBlockBarRange = 100;

// Text comparison without regard to case, as the release texts are compared.
int CompareNoCase(const std::string& left, const std::string& right) {
    // Compares the lower-cased bytes up to the shorter length, and on an equal prefix the shorter
    // text is the smaller. For example, "1.05" against "1.5" differs at index 2 ('0' < '5') and
    // gives -1, while "2.1" against "2.10" gives -1 by length.
    const std::size_t common = std::min(left.size(), right.size());
    for (std::size_t i = 0; i < common; ++i) {
        const int l = std::tolower(static_cast<unsigned char>(left[i]));
        const int r = std::tolower(static_cast<unsigned char>(right[i]));
        if (l != r) return l < r ? -1 : 1;
    }
    if (left.size() == right.size()) return 0;
    return left.size() < right.size() ? -1 : 1;
}

// The release without its point read as a number: its leading digits, 0 when there are none.
int ReleaseDigits(const std::string& release) {
    // Points are skipped and the first other non-digit ends the number, so "2.15" gives 215,
    // "1.0b" gives 10 and "" gives 0.
    int number = 0;
    for (char c : release) {
        if (c == '.') continue;
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // Once the number passes 100000, no further digit is added, so at most 1000009 can be
        // reached and the int cannot overflow.
        if (number > 100000) break;  // far beyond any release; stays a plain int
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

// log may be null; ShowLogBox then falls back to a prompt of its own.
CFirmwareUpgrade::CFirmwareUpgrade(CPrintersKx400& printer, tm_transfer::TransferContext& context,
                                   CLogFile* log)
    : m_Printer(printer), m_Context(context), m_pLog(log) {}

// ---------------------------------------------------------------------------------------------
// Messages and the log.

PromptAnswer CFirmwareUpgrade::Show(const std::string& text, PromptIcon icon, PromptButtons buttons,
                                    unsigned captionId) {
    // Every box goes through the context's Ask, with the owner window the context names and a
    // caption taken from the string table.
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(captionId);
    request.text = text;
    request.icon = icon;
    request.buttons = buttons;
    return m_Context.Ask(request);
}

// With a log, the log shows the text under the upgrade caption; without one, the same text becomes
// an error box through Show.
void CFirmwareUpgrade::ShowLogBox(const std::string& text) {
    if (m_pLog != nullptr)
        m_pLog->MessageS(text, TransferString(kStrUpgradeCaption));
    else
        Show(text, PromptIcon::Error);
}

void CFirmwareUpgrade::Log(const std::string& text) {
    m_Context.Log(text);
}

void CFirmwareUpgrade::LogNumber(const char* format, int number) {
    m_Context.Log(tm_platform::FormatTableText(format, number));
}

void CFirmwareUpgrade::LogBadError(int bank) {
    LogNumber(
        "[CTillmateView::UpgradeFirmWareKX400] Bad error on send the %d flash bank. The flash ram "
        "is probably break!!!",
        bank);
}

// The first three characters of the header's release are placed at positions 0, 2 and 3 of "0.00".
// So "215" gives "2.15", "2" gives "2.00", and an empty release stays "0.00".
std::string CFirmwareUpgrade::FileReleaseText(const std::string& releaseSw) {
    std::string release = "0.00";
    static constexpr std::size_t kPlaces[] = {0, 2, 3};
    for (std::size_t i = 0; i < 3 && i < releaseSw.size(); ++i) release[kPlaces[i]] = releaseSw[i];
    return release;
}

// ---------------------------------------------------------------------------------------------
// One bank.

int CFirmwareUpgrade::ProgramAndReadReply(const unsigned char* frame, unsigned long length,
                                          unsigned char* reply, unsigned long* count,
                                          unsigned long* error) {
    // The current timeouts and idle gap are saved before the reads are stretched by the program
    // factors. Both are restored in the reverse order whatever the send returned, so a failed
    // program frame leaves the port as it was.
    _CalcTimeout normal;
    m_Printer.GetCurrentTimeoutSystem(&normal);
    _CalcTimeout patient = normal;
    patient.ReadConstant *= kProgramReplyReadConstantFactor;
    patient.ReadMultiplier *= kProgramReplyReadMultiplierFactor;
    const std::uint32_t gapBefore = m_Printer.GetIdleGapOverride();
    m_Printer.SetNewTimeoutSystem(patient);
    // The register says nothing while it programs: the quiet line must not end the read.
    m_Printer.SetIdleGapOverride(patient.ReadConstant + 3 * patient.ReadMultiplier);
    const int sent = m_Printer.SendCommandToComm(frame, length, reply, count, error);
    // Every other read of the upgrade (the model queries of each synchronisation) keeps the
    // port's own rule.
    m_Printer.SetIdleGapOverride(gapBefore);
    m_Printer.SetNewTimeoutSystem(normal);
    return sent;
}

int CFirmwareUpgrade::SendFlashBank(const unsigned char* bank, int size, unsigned short checksum,
                                    int number, int* result) {
    // The size must be even because the announce frame counts 16-bit words. A bank beyond
    // kMaxBankSize, or a number outside 0..kMaxBankNumber, is refused here before anything goes on
    // the line.
    CConversioni::MYThrow(bank != nullptr && result != nullptr && size > 0 && size % 2 == 0 &&
                              static_cast<std::uint32_t>(size) <= kMaxBankSize && number >= 0 &&
                              number <= kMaxBankNumber,
                          kModule, kClass, "SendFlashBank()");
    // A stop, or a port that went away, ends the bank whatever step it cut short.
    auto cutShort = [this, result]() {
        // The stop is checked before the lost line. Either one sets the result itself, so the
        // caller's more specific failure code is written only when neither happened.
        if (m_Context.StopRequested()) {
            *result = kBankStopped;
            return true;
        }
        if (m_Printer.LineLost()) {
            *result = kBankLineLost;
            return true;
        }
        return false;
    };
    // A stop before the synchronisation leaves the register untouched for this bank.
    if (m_Context.StopRequested()) {
        *result = kBankStopped;
        return 0;
    }
    unsigned long error = 0;
    int synced = 0;
    {
        // Retries follow a failed synchronisation: the last try's failure is the one shown.
        CPrintersKx400::Quiet quiet(m_Printer);
        // SyncCtsLine returns 0 on success.
        synced = m_Printer.SyncCtsLine(&error, 0) == 0;
    }
    if (!synced) {
        if (!cutShort()) *result = kBankNoCts;
        return 0;
    }

    // The word count goes low byte first: a 4096-byte bank is 2048 words (0x0800), sent as 0x00
    // then 0x08.
    const unsigned words = static_cast<unsigned>(size) / 2;
    const unsigned char announce[] = {kEsc, kFrameAnnounce,
                                      static_cast<unsigned char>(words & 0xFF),
                                      static_cast<unsigned char>(words >> 8)};
    // The announce frame and the bank bytes are sent without reading a reply, and a failure of
    // either is logged with the bank number.
    if (!m_Printer.SendCommandToComm(announce, sizeof announce)) {
        LogNumber("Error to send the command to send %d-flash bank", number);
        if (!cutShort()) *result = kBankUnexpectedReply;
        return 0;
    }
    if (!m_Printer.SendCommandToComm(bank, static_cast<unsigned long>(size))) {
        LogNumber("Error to send %d-flash bank", number);
        if (!cutShort()) *result = kBankUnexpectedReply;
        return 0;
    }
    // This is the last stop check. Once the program frame is out, the register is writing its
    // flash, so nothing cuts the bank short until its reply has been read.
    if (m_Context.StopRequested()) {
        *result = kBankStopped;
        return 0;
    }

    // Unlike the word count, the checksum goes high byte first: 0x1A2B is sent as 0x1A then 0x2B,
    // followed by the bank number in one byte.
    const unsigned char program[] = {kEsc, kFrameProgram, static_cast<unsigned char>(checksum >> 8),
                                     static_cast<unsigned char>(checksum & 0xFF),
                                     static_cast<unsigned char>(number)};
    // Exactly one reply byte is expected; count goes in as 1 and comes back with the number of
    // bytes read.
    unsigned char reply[1] = {0};
    unsigned long count = 1;
    if (!ProgramAndReadReply(program, sizeof program, reply, &count, &error)) {
        LogNumber("Error to send the command for programming the %d-flash bank", number);
        const std::string system = m_Printer.SystemErrorText();
        if (!system.empty()) Log(system);
        if (!cutShort()) *result = kBankUnexpectedReply;
        return 0;
    }
    // No reply at all is an unexplained reply.
    switch (count == 1 ? reply[0] : 0) {
        case kReplyProgrammed:
            *result = kBankProgrammed;
            LogNumber("Bank flash %d succesfully programmed", number);
            break;
        case kReplyChecksumError:
            *result = kBankChecksumError;
            LogNumber("Checksum error on %d bank flash", number);
            break;
        case kReplyNotDeleted:
            *result = kBankNotDeleted;
            LogNumber("Error the %d bank flash is not deleted", number);
            break;
        case kReplyNotProgrammed:
            *result = kBankNotProgrammed;
            LogNumber("Error the %d bank flash is not programmed", number);
            break;
        default:
            *result = kBankUnexpectedReply;
            Log(tm_platform::FormatTableText(
                std::string("Default case on SendCommandToComm(...). System error: %d on the %d "
                            "bank flash"),
                static_cast<int>(error), number));
            break;
    }
    // Every reply but kReplyProgrammed has been logged and ends the bank with its result.
    if (*result != kBankProgrammed) return 0;

    // At 9600 the register answers again at once; at 38400 the caller brings both ends back.
    if (!m_Context.Autoset38400()) {
        CPrintersKx400::Quiet quiet(m_Printer);
        // The second synchronisation runs only when the first failed, so the register gets two
        // chances to answer after programming.
        if (m_Printer.SyncCtsLine(&error, 0) != 0 && m_Printer.SyncCtsLine(&error, 0) != 0) {
            Log("Impossible to restore the comunication with the device");
            // The bank is in the register: it is never sent again.
            if (!cutShort()) *result = kBankSilentAfterProgram;
            return 0;
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The upgrade.

int CFirmwareUpgrade::UpgradeFirmWareKX400(const std::string& path) {
    // Any lost line during the upgrade is reported with the upgrade's meaning. m_bDeclined is
    // cleared on every run because a declined upgrade returns 1 like a finished one, and only the
    // flag tells them apart.
    m_Printer.SetLineLostMeaning(TransferString(kStrLineLostUpgrade));
    m_bDeclined = false;
    Firmware firmware;
    try {
        switch (PrepareUpgrade(path, firmware)) {
            case Outcome::Declined:
                m_bDeclined = true;
                return 1;
            case Outcome::Failed:
                return 0;
            case Outcome::Ready:
                break;
        }
    } catch (const CReleaseAssertion& failure) {
        // The report was shown; nothing reached the register.
        Log(failure.what());
        return 0;
    }

    // The block bar's range becomes the bank count, so each StepBlockBar in ProgramBanks stands
    // for one bank.
    Log("End load operation bank flash into pc ram");
    m_Context.StopActivityBar();
    m_Context.ResetBars();
    m_Context.StartActivityBar();
    m_Context.SetBlockBarRange(static_cast<int>(firmware.banks.size()));

    // A CReleaseAssertion thrown while programming counts as not completed. EndUpgrade runs in
    // every case once preparation succeeded, so the bars and their range of 100 are always
    // restored.
    bool completed = false;
    try {
        completed = ProgramBanks(firmware);
    } catch (const CReleaseAssertion& failure) {
        Log(failure.what());
        completed = false;
    }
    return EndUpgrade(completed);
}

CFirmwareUpgrade::Outcome CFirmwareUpgrade::PrepareUpgrade(const std::string& path,
                                                           Firmware& firmware) {
    // The geometry is checked before the user is asked, so nobody is asked to confirm a file whose
    // banks the frames could not carry.
    CHeaderPsw header(m_pLog);
    if (!header.Init(path)) return Outcome::Failed;
    CheckBankGeometry(header);

    const Outcome answer = AskUser(header);
    if (answer != Outcome::Ready) return answer;
    return LoadBanks(path, header, firmware);
}

void CFirmwareUpgrade::CheckBankGeometry(const CHeaderPsw& header) {
    // Banks the frames cannot carry would be announced with a wrong length and the rest of
    // the bank taken by the register as commands: such a file is refused before anything
    // is sent.
    const std::uint32_t size = header.GetuiDimBancoBin();
    CConversioni::MYThrow(
        header.GetuiNumBanchi() > 0 && size > 0 && size % 2 == 0 && size <= kMaxBankSize, kModule,
        kClass, "UpgradeFirmWareKX400()");
}

CFirmwareUpgrade::Outcome CFirmwareUpgrade::AskUser(const CHeaderPsw& header) {
    // A device release that is not a valid release ends the upgrade before any question. A file
    // release that is not greater than the device's, by CompareNoCase, needs a Yes, and a No shows
    // the stopped message.
    const std::string fileRelease = FileReleaseText(header.GetReleaseSw());
    const std::string deviceRelease = m_Printer.GetReleaseSwStampante();
    if (!CConversioni::IsRelease(deviceRelease)) {
        Show(tm_platform::FormatTableText(TransferString(kStrUpgradeReleaseNotValid),
                                          deviceRelease.c_str()),
             PromptIcon::Error);
        return Outcome::Failed;
    }
    if (CompareNoCase(fileRelease, deviceRelease) <= 0) {
        const std::string question = tm_platform::FormatTableText(
            TransferString(kStrUpgradeOldFirmwareAsk), fileRelease.c_str(), deviceRelease.c_str());
        if (Show(question, PromptIcon::Warning, PromptButtons::YesNo) != PromptAnswer::Yes) {
            Show(TransferString(kStrUpgradeStoppedByUser), PromptIcon::Error);
            return Outcome::Declined;
        }
    }
    // A file release below kFirst38400Release clears the 38400 option before any bank is sent, so
    // ProgramBanks then works at 9600 only. For example, "2.15" is compared as 215.
    if (ReleaseDigits(fileRelease) < kFirst38400Release) m_Context.SetAutoset38400(false);
    // Refusing the reset question is also Declined, but without the stopped message.
    if (Show(TransferString(kStrUpgradeResetAsk), PromptIcon::Warning, PromptButtons::YesNo) !=
        PromptAnswer::Yes)
        return Outcome::Declined;
    return Outcome::Ready;
}

CFirmwareUpgrade::Outcome CFirmwareUpgrade::LoadBanks(const std::string& path,
                                                      const CHeaderPsw& header,
                                                      Firmware& firmware) {
    Log("Begin the load banck flash into Pc ram");
    pswfl::PswBanks read;
    try {
        read = pswfl::ReadPswBanks(header);
    } catch (const std::bad_alloc&) {
        // Which bank was being allocated is not known: the first is named.
        const std::string text =
            tm_platform::FormatTableText(TransferString(kStrUpgradeBankAlloc), 0);
        ShowLogBox(text);
        Log(text);
        return Outcome::Failed;
    }
    // NotOpen names the file as not opened; any other failing status is reported as a short read.
    if (read.status != pswfl::PswBanks::Status::Ok) {
        const unsigned id = read.status == pswfl::PswBanks::Status::NotOpen ? kStrUpgradeFileNotOpen
                                                                            : kStrUpgradeShortRead;
        const std::string text = tm_platform::FormatTableText(TransferString(id), path.c_str());
        ShowLogBox(text);
        Log(text);
        return Outcome::Failed;
    }
    // The bytes read must equal the binary size the header declares; any difference refuses the
    // file.
    if (read.bytesRead != header.GetuiDimFileBin()) {
        const std::string text = tm_platform::FormatTableText(
            TransferString(kStrUpgradeSizeMismatch), path.c_str(), static_cast<int>(read.bytesRead),
            static_cast<int>(header.GetuiDimFileBin()));
        Log(text);
        ShowLogBox(text);
        return Outcome::Failed;
    }

    CCrittoPswFile critto(m_Context.Owner(), path);
    bool decoded = critto.InitCCrittoPswFile(m_pLog) == 1;
    const int size = static_cast<int>(header.GetuiDimBancoBin());
    // Each bank is descrambled at its offset in the payload, for example bank 2 of 32768-byte
    // banks at 65536. The first bank that fails ends the loop through decoded.
    for (std::size_t b = 0; decoded && b < read.banks.size(); ++b) {
        // A bank descrambles at its place in the payload.
        const int position = static_cast<int>(b) * size;
        decoded = critto.DeCrittoBufferFromPswFile(read.banks[b].data(), position, size,
                                                   header.Get_ScrByte()) == 1;
    }
    if (!decoded) {
        const std::string text = TransferString(kStrUpgradeDecodeFailed);
        Log(text);
        ShowLogBox(text);
        return Outcome::Failed;
    }
    // The checksums are taken from the descrambled banks, one per bank at the same index, and only
    // then are the banks moved into firmware.
    for (const std::vector<std::uint8_t>& bank : read.banks)
        firmware.checksums.push_back(
            CConversioni::GetCheckSum(bank.data(), static_cast<unsigned>(bank.size())));
    firmware.banks = std::move(read.banks);
    return Outcome::Ready;
}

bool CFirmwareUpgrade::ProgramBanks(const Firmware& firmware) {
    // The option is read once, so a change during the run does not switch speeds halfway. If the
    // first switch fails, a stop ends with the reset reminder for bank 0. Otherwise the 38400
    // message is shown unless the port has already told its own failure.
    const bool at38400 = m_Context.Autoset38400();
    if (at38400 && !SwitchTo38400(m_Printer, m_Context)) {
        if (m_Context.StopRequested()) {
            EndStopped(0);
            return false;
        }
        if (!m_Printer.FailureTold())
            Show(TransferString(kStrBaud38400Error), PromptIcon::Error, PromptButtons::Ok,
                 kStrTillmateCaption);
        m_Context.ResetBars();
        return false;
    }
    Log("--- [CTillmateView::UpgradeFirmWareKX400] Log file for upgrade operation is "
        "initialized ---");

    const int banks = static_cast<int>(firmware.banks.size());
    int result = kBankProgrammed;
    // SendFlashBank is called again until it returns 1. result holds why the last try failed, and
    // tries counts the failures of this bank only.
    for (int b = 0; b < banks; ++b) {
        const std::vector<std::uint8_t>& bank = firmware.banks[static_cast<std::size_t>(b)];
        int tries = 0;
        while (!SendFlashBank(bank.data(), static_cast<int>(bank.size()),
                              firmware.checksums[static_cast<std::size_t>(b)], b, &result)) {
            ++tries;
            std::string ended;  // the box of a bank that ends the upgrade
            // A stop, a lost line, a register silent after programming, and a bank not deleted or
            // not programmed all end the upgrade at once. A checksum error, a missing CTS and any
            // other reply fall through to the retry below.
            switch (result) {
                case kBankStopped:
                    EndStopped(b);
                    return false;
                case kBankLineLost:
                    // The lost line was said with what it means for the firmware.
                    m_Context.StopActivityBar();
                    LogBadError(b);
                    return false;
                case kBankSilentAfterProgram: {
                    m_Context.StopActivityBar();
                    const std::string text =
                        tm_platform::FormatTableText(TransferString(kStrUpgradeLostAfterBank), b);
                    Log(text);
                    ShowLogBox(text);
                    LogBadError(b);
                    return false;
                }
                case kBankNotDeleted:
                case kBankNotProgrammed:
                    Log(TransferString(kStrUpgradeBankBroken));
                    m_Context.StopActivityBar();
                    ShowLogBox(TransferString(kStrUpgradeBankBroken));
                    LogBadError(b);
                    return false;
                case kBankChecksumError:
                    ended = TransferString(kStrUpgradeChecksumError);
                    break;
                case kBankNoCts:
                    // The register never became ready: the synchronisation's own words.
                    Log(TransferString(kStrUpgradeGenericError));
                    ended = TransferString(kStrCtsNotSynchronized);
                    break;
                default:
                    ended = TransferString(kStrUpgradeGenericError);
                    break;
            }
            // For kBankNoCts the generic error was already logged, so its CTS text is kept for the
            // box only.
            if (result != kBankNoCts) Log(ended);
            // Earlier failures are only logged; the box appears when the tries of this bank run
            // out.
            if (tries >= kTriesPerBank) {
                m_Context.StopActivityBar();
                ShowLogBox(ended);
                Log(tm_platform::FormatTableText(
                    std::string("[CTillmateView::UpgradeFirmWareKX400] Error on send the %d flash "
                                "bank. I am reach the %d try for this bank."),
                    b, kTriesPerBank));
                return false;
            }
            // At 38400 both ends are brought back before the retry, with tries as the try number
            // in the log.
            if (at38400 && !ResyncAt38400(tries, b)) return false;
        }
        // The bar is stepped for every bank but the last.
        if (b != banks - 1) m_Context.StepBlockBar();
        // A programmed bank also needs the resync at 38400, because the register restarts at 9600
        // after a program frame.
        if (at38400 && !ResyncAt38400(kResyncAfterProgrammed, b)) return false;
    }
    return true;
}

// The reset reminder is both logged and shown, followed by the flash warning naming the bank that
// was cut short.
void CFirmwareUpgrade::EndStopped(int bank) {
    m_Context.StopActivityBar();
    Log(TransferString(kStrUpgradeResetReminder));
    ShowLogBox(TransferString(kStrUpgradeResetReminder));
    LogBadError(bank);
}

// Pauses, returns the PC to 9600 and switches both ends to 38400 again. Each failing step ends the
// upgrade with the flash warning for the bank, and a stop during the pause or the switch ends with
// the reset reminder.
bool CFirmwareUpgrade::ResyncAt38400(int tryNumber, int bank) {
    LogNumber(
        "[CTillmateView::UpgradeFirmWareKX400] I am preparing for send the same bank. This is the "
        "%d try.",
        tryNumber);
    // The register restarts at 9600 after a program frame; the pause ends on a stop.
    if (!m_Printer.PauseUnlessStopped(std::chrono::milliseconds(kResyncPauseMs))) {
        EndStopped(bank);
        return false;
    }
    Log("[CTillmateView::UpgradeFirmWareKX400] I am sleep for 12 sec. KX400 is 9600 baud");
    if (!ReturnPcTo9600(m_Printer, m_Context)) {
        Show(TransferString(kStrNot9600Error), PromptIcon::Error, PromptButtons::Ok,
             kStrTillmateCaption);
        m_Context.ResetBars();
        LogBadError(bank);
        return false;
    }
    Log("[CTillmateView::UpgradeFirmWareKX400] My com port is at 9600 baud");
    if (!SwitchTo38400(m_Printer, m_Context)) {
        if (m_Context.StopRequested()) {
            EndStopped(bank);
            return false;
        }
        // A register found at neither speed was said so; a PC port that could not follow
        // gets the 38400 message.
        if (!m_Printer.FailureTold())
            Show(TransferString(kStrBaud38400Error), PromptIcon::Error, PromptButtons::Ok,
                 kStrTillmateCaption);
        m_Context.ResetBars();
        LogBadError(bank);
        return false;
    }
    // Only a speed the register confirmed is logged.
    Log(m_Printer.Get_m_ucBaudRate() == CPrintersKx400::kBaud38400
            ? "[CTillmateView::UpgradeFirmWareKX400] The comunication is at 38400 baud"
            : "[CTillmateView::UpgradeFirmWareKX400] The comunication is at 9600 baud");
    return true;
}

// A finished upgrade is shown with a warning icon and a failed one with an error icon. The block
// bar then gets back the range the rest of the program uses.
int CFirmwareUpgrade::EndUpgrade(bool completed) {
    m_Context.StopActivityBar();
    const unsigned id = completed ? kStrUpgradeDone : kStrUpgradeFailed;
    Log(TransferString(id));
    Show(TransferString(id), completed ? PromptIcon::Warning : PromptIcon::Error);
    m_Context.ResetBars();
    m_Context.SetBlockBarRange(kBlockBarRange);
    return completed ? 1 : 0;
}
