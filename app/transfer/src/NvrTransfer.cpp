#include "transfer/NvrTransfer.h"

#include <chrono>
#include <cstring>

#include "bufferuc/BufferUC.h"
#include "conv/ReleaseAssertion.h"
#include "document/TillmateDocData.h"
#include "platform/Clock.h"
#include "transfer/LineSpeed.h"
#include "transfer/PrintersKx400.h"
#include "transfer/TransferDuration.h"
#include "transfer/TransferStrings.h"

namespace {

using namespace tm_transfer;
using tm_platform::PromptAnswer;
using tm_platform::PromptButtons;
using tm_platform::PromptIcon;

constexpr const char* kCmdIndexCount = "Loadnumind";
constexpr unsigned char kGs = 0x1D;
constexpr unsigned char kFrameIndex = 0xFA;
constexpr unsigned char kFrameRead = 0xFE;
constexpr unsigned char kFrameWrite = 0xFD;
constexpr int kIndexCountBytes = 2;
constexpr int kReadFrameSize = 8;
constexpr int kWriteFrameOverhead = 9;  // 0x1D 0xFD, address (3), length (2), checksum (2)
constexpr int kChecksumBytes = 2;
constexpr std::size_t kReplyRoom = 64;

// The three places of the image checksum.
constexpr unsigned short kIdChecksumCopies[] = {10000, 12000, 12010};

unsigned char* PutAddress(unsigned char* p, int address) {
    *p++ = static_cast<unsigned char>((address >> 16) & 0xFF);
    *p++ = static_cast<unsigned char>((address >> 8) & 0xFF);
    *p++ = static_cast<unsigned char>(address & 0xFF);
    return p;
}

unsigned char* PutWord(unsigned char* p, unsigned int value) {
    *p++ = static_cast<unsigned char>((value >> 8) & 0xFF);
    *p++ = static_cast<unsigned char>(value & 0xFF);
    return p;
}

}  // namespace

CNvrTransfer::CNvrTransfer(CPrintersKx400& printer, CTillmateDocData& document,
                           tm_transfer::TransferContext& context)
    : m_Printer(printer), m_Doc(document), m_Context(context) {}

// ---------------------------------------------------------------------------------------------
// Messages and the log.

PromptAnswer CNvrTransfer::Show(unsigned textId, PromptIcon icon, PromptButtons buttons,
                                unsigned captionId) {
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(captionId);
    request.text = TransferString(textId);
    request.icon = icon;
    request.buttons = buttons;
    return m_Context.Ask(request);
}

void CNvrTransfer::Log(const std::string& text) {
    m_Context.Log(text);
}

void CNvrTransfer::LogNumber(const char* format, int number) {
    m_Context.Log(tm_platform::FormatTableText(format, number));
}

bool CNvrTransfer::AskStop(unsigned textId, unsigned captionId) {
    if (Show(textId, PromptIcon::Question, PromptButtons::OkCancel, captionId) == PromptAnswer::Ok)
        return true;
    m_Context.ClearStopRequest();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Loading.

int CNvrTransfer::LoadIndexFromKx400() {
    // The image of an earlier load tells the size; before any load a nominal one serves.
    const long expected =
        m_Doc.m_GestIndNvr.IsBound() ? m_Doc.m_GestIndNvr.GetImageSize() : kNominalImageBytes;
    const unsigned long baud =
        m_Context.Autoset38400() ? CPrintersKx400::kBaud38400 : CPrintersKx400::kBaud9600;
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(kStrLoadCaption);
    request.text = TransferString(kStrLoadAsk) +
                   ExpectedDurationLine(ImageTransferSeconds(expected, baud), baud);
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButtons::OkCancel;
    if (m_Context.Ask(request) != PromptAnswer::Ok) return 0;
    return LoadIndex();
}

int CNvrTransfer::LoadIndex() {
    m_Doc.ReleaseNvr();
    try {
        unsigned long error = 0;
        if (m_Printer.SyncCtsLine(&error, 0) != 0) return 0;

        unsigned char reply[kReplyRoom] = {};
        unsigned long count = 0;
        if (!m_Printer.NewSendCommandToCom(kCmdIndexCount, reply, &count)) return 0;
        if (count != kIndexCountBytes) {
            Show(kStrIndexCountError, PromptIcon::None, PromptButtons::OkCancel);
            return 0;
        }
        const int entries = reply[0] * 256 + reply[1];
        const int rawSize = entries * CKx400GestIndNvr::kEntrySize;
        CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
        if (!index.InitCKx400GestIndNvr(m_Context.Owner(), m_Doc.m_strDirApp, rawSize)) {
            m_Doc.ReleaseNvr();
            return 0;
        }
        m_Doc.m_GestMessaggi.InitMessaggi(m_Context.Owner(), m_Doc.m_strDirApp);

        if (m_Printer.SyncCtsLine(&error, 0) != 0) {
            m_Doc.ReleaseNvr();
            return 0;
        }
        const unsigned char frame[] = {kGs, kFrameIndex};
        count = static_cast<unsigned long>(rawSize);
        // The index carries no checksum: all of it must come, or none of it is trusted.
        if (!m_Printer.SendCommandToComm(frame, sizeof frame, index.GetRawBlock(), &count,
                                         &error) ||
            count != static_cast<unsigned long>(rawSize)) {
            Show(kStrIndexReadAborted, PromptIcon::Error);
            m_Doc.ReleaseNvr();
            return 0;
        }

        if (!index.CreateStructInd()) {
            m_Doc.ReleaseNvr();
            return 0;
        }
        if (!m_Doc.m_CopiaNvr.InitANewBufferSize(static_cast<unsigned>(index.GetImageSize()), 0)) {
            Show(kStrImageAllocError, PromptIcon::Error);
            m_Doc.ReleaseNvr();
            return 0;
        }
        if (!m_Doc.BindNvr()) {
            m_Doc.ReleaseNvr();
            return 0;
        }
        return 1;
    } catch (const CReleaseAssertion&) {
        m_Doc.ReleaseNvr();
        return 0;
    }
}

CNvrTransfer::BlockRead CNvrTransfer::ReadBlock(unsigned char* destination, int first, int last) {
    const int length = last - first + 1;
    if (length > kBlockSize) return BlockRead::TooLong;
    if (destination == nullptr) return BlockRead::Exchange;
    if (length <= 0) return BlockRead::Done;

    unsigned long error = 0;
    if (m_Printer.SyncCtsLine(&error, 0) != 0) return BlockRead::NotReady;

    unsigned char frame[kReadFrameSize] = {kGs, kFrameRead};
    PutAddress(PutAddress(frame + 2, first), last);
    unsigned char reply[kBlockSize + kChecksumBytes] = {};
    unsigned long count = static_cast<unsigned long>(length + kChecksumBytes);
    if (!m_Printer.SendCommandToComm(frame, sizeof frame, reply, &count, &error))
        return BlockRead::Exchange;

    // A short reply cannot be checked: it counts as a checksum error.
    const unsigned short sum = CConversioni::GetCheckSum(reply, static_cast<unsigned>(length));
    const unsigned short stated =
        static_cast<unsigned short>(reply[length] << 8 | reply[length + 1]);
    if (count != static_cast<unsigned long>(length + kChecksumBytes) || sum != stated)
        return BlockRead::Checksum;
    std::memcpy(destination, reply, static_cast<std::size_t>(length));
    return BlockRead::Done;
}

void CNvrTransfer::TellBlockFailure(BlockRead failure) {
    switch (failure) {
        case BlockRead::TooLong:
            Show(kStrBlockTooLong, PromptIcon::Error);
            break;
        case BlockRead::NotReady:
            Show(kStrCtsNotReady, PromptIcon::Error);
            break;
        case BlockRead::Checksum:
            Show(kStrBlockChecksumError, PromptIcon::Error);
            break;
        case BlockRead::Done:
        case BlockRead::Exchange:
            break;
    }
}

unsigned char* CNvrTransfer::ReadNvramBlock(unsigned char* destination, int first, int last) {
    const BlockRead result = ReadBlock(destination, first, last);
    if (result != BlockRead::Done) {
        TellBlockFailure(result);
        return nullptr;
    }
    return last >= first ? destination + (last - first + 1) : destination;
}

// ---------------------------------------------------------------------------------------------
// Reading at 38400.

int CNvrTransfer::PrepareReadSpeed() {
    m_bReadAt38400 = false;
    if (!m_Context.Autoset38400()) return 1;
    const LineSpeed speed = TrySwitchTo38400(m_Printer, m_Context);
    if (speed == LineSpeed::At9600) {
        Log("[CTillmateView::LoadDataToKx400()] The Kx400 did not take 38400 baud: the data are "
            "read at 9600");
        return 1;
    }
    // The register is asked its model at the new speed, quietly: a register that took the
    // command but not the speed must not cost the read.
    if (speed == LineSpeed::At38400 && m_Printer.CheckModelPrinter(0, nullptr)) {
        m_bReadAt38400 = true;
        return 1;
    }
    Log("[CTillmateView::LoadDataToKx400()] 38400 baud could not be established: the data are "
        "read at 9600");
    // A register that switched while the port could not follow needs its time to return.
    if (speed == LineSpeed::Mismatch)
        tm_platform::CurrentClock().Sleep(std::chrono::milliseconds(kRecoveryPauseMs));
    if (!ReturnPcTo9600(m_Printer, m_Context)) {
        Show(kStrNot9600Error, PromptIcon::Error);
        return 0;
    }
    return 1;
}

bool CNvrTransfer::LineLost(BlockRead failure) {
    if (failure == BlockRead::NotReady) return true;
    if (failure == BlockRead::TooLong || failure == BlockRead::Done) return false;
    // A garbled or missing answer: the register may have fallen back to 9600 under the block.
    unsigned long error = 0;
    return m_Printer.SyncCtsLine(&error, 0) != 0;
}

int CNvrTransfer::RecoverReadSpeed() {
    Log("[CTillmateView::LoadDataToKx400()] The Kx400 does not answer at 38400 baud: the line "
        "is set again");
    tm_platform::CurrentClock().Sleep(std::chrono::milliseconds(kRecoveryPauseMs));
    if (!ReturnPcTo9600(m_Printer, m_Context)) {
        Show(kStrNot9600Error, PromptIcon::Error);
        return 0;
    }
    return PrepareReadSpeed();
}

unsigned char* CNvrTransfer::ReadNvramBlockRecovering(unsigned char* destination, int first,
                                                      int last) {
    for (int attempt = 1;; ++attempt) {
        const BlockRead result = ReadBlock(destination, first, last);
        if (result == BlockRead::Done)
            return last >= first ? destination + (last - first + 1) : destination;
        // Only a line lost at 38400 is tried again; any other failure ends the read, as at 9600.
        if (!m_bReadAt38400 || attempt >= kSendAttempts || !LineLost(result)) {
            TellBlockFailure(result);
            return nullptr;
        }
        if (!RecoverReadSpeed()) return nullptr;
    }
}

void CNvrTransfer::LoadFailed() {
    m_Doc.ReleaseNvr();
}

int CNvrTransfer::LoadDataToKx400() {
    int result = 0;
    try {
        result = LoadBlocks();
    } catch (const CReleaseAssertion&) {
        result = 0;
    }
    if (!result) LoadFailed();
    return result;
}

int CNvrTransfer::LoadBlocks() {
    CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
    const int start = index.GetBaseAddress();
    const int size = index.GetImageSize();
    const int end = index.GetEndAddress();
    if (!index.IsBound() || size <= 0 || m_Doc.m_CopiaNvr.GetSize() < static_cast<unsigned>(size))
        CConversioni::ReleaseAssertionFailed("NvrTransfer", "CNvrTransfer", "LoadDataToKx400()");

    m_Context.StepBlockBar();
    Log("--- [CTillmateView::LoadDataToKx400()] Log file for load data operation is "
        "initialized ---");
    Log("[CTillmateView::LoadDataToKx400()] Init load data from nvram Kx400");
    if (!PrepareReadSpeed()) return 0;

    unsigned char* destination = m_Doc.m_CopiaNvr.GetpBuf();
    const int fullBlocks = size / kBlockSize;
    for (int i = 0; i < fullBlocks; ++i) {
        const int address = start + i * kBlockSize;
        if (m_Context.StopRequested() && AskStop(kStrLoadStopAsk, kStrLoadStopCaption)) {
            LogNumber(
                "[CTillmateView::LoadDataToKx400()] Process load data stopped by user at: "
                "%d-esimo data packet",
                i);
            return 0;
        }
        destination = ReadNvramBlockRecovering(destination, address, address + kBlockSize - 1);
        if (destination == nullptr) {
            Show(kStrLoadError, PromptIcon::Error);
            return 0;
        }
        m_Context.StepBlockBar();
        LogNumber("[CTillmateView::LoadDataToKx400()] Block data: %d succesfully load", i);
    }

    // The rest, when the image does not end on a block boundary.
    if (size % kBlockSize != 0) {
        destination =
            ReadNvramBlockRecovering(destination, start + fullBlocks * kBlockSize, end - 1);
        if (destination == nullptr) {
            Show(kStrLoadError, PromptIcon::Error);
            return 0;
        }
    }
    Show(kStrLoadDone, PromptIcon::Warning, PromptButtons::Ok, kStrLoadCaption);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Sending.

const unsigned char* CNvrTransfer::CommandToSendNVRKx400Data(const unsigned char* source,
                                                             int address, int length) {
    if (length > kBlockSize) {
        Show(kStrBlockTooLong, PromptIcon::Error);
        return nullptr;
    }
    if (source == nullptr || length < 0) return nullptr;

    unsigned char frame[kBlockSize + kWriteFrameOverhead] = {kGs, kFrameWrite};
    unsigned char* p = PutWord(PutAddress(frame + 2, address), static_cast<unsigned>(length));
    std::memcpy(p, source, static_cast<std::size_t>(length));
    PutWord(p + length, CConversioni::GetCheckSum(source, static_cast<unsigned>(length)));

    unsigned long error = 0;
    if (m_Printer.SyncCtsLine(&error, 0) != 0) {
        Log("[CTillmateView::CommandToSendNVRKx400Data] error to sincronize the CTS");
        return nullptr;
    }
    unsigned char reply[1] = {0};
    unsigned long count = 1;
    if (!m_Printer.SendCommandToComm(
            frame, static_cast<unsigned long>(length + kWriteFrameOverhead), reply, &count, &error))
        return nullptr;
    if (reply[0] == kAck) return source + length;

    LogNumber("[CTillmateView::CommandToSendNVRKx400Data] Ack ERROR the value returned is: %d",
              reply[0]);
    for (int position = 0; position < kAckSearchBytes; ++position) {
        unsigned char byte = 0xFF;
        unsigned long one = 1;
        if (!m_Printer.ReadBytes(&byte, &one, &error)) break;
        if (one == 1 && byte == kAck) {
            // The register took the block; what came before its ACK was line noise.
            LogNumber("[CTillmateView::CommandToSendNVRKx400Data] Ack found at position %d",
                      position);
            return source + length;
        }
    }
    Log("[CTillmateView::CommandToSendNVRKx400Data] Ack not found into Rx buffer");
    return source;
}

int CNvrTransfer::PrepareImageForSend() {
    try {
        if (!m_Doc.ConvertDocToNvr()) return 0;
        CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
        unsigned char* image = m_Doc.m_CopiaNvr.GetpBuf();
        const long size = m_Doc.m_CopiaNvr.GetSize();
        const int from = index.GetImageOffset(CKx400GestIndNvr::kIdChecksumStart);
        const int length = index.GetChecksumLength();
        if (image == nullptr || from < 0 || length < 0 || from + static_cast<long>(length) > size)
            return 0;
        const unsigned short sum = CBufferUC::GetWordCheckSum(image + from, length);
        for (unsigned short id : kIdChecksumCopies) {
            const int offset = index.GetImageOffset(id);
            if (offset < 0 || offset + 2L > size) return 0;
            PutWord(image + offset, sum);
        }
        return 1;
    } catch (const CReleaseAssertion&) {
        return 0;
    }
}

int CNvrTransfer::SwitchTo38400() {
    return tm_transfer::SwitchTo38400(m_Printer, m_Context);
}

int CNvrTransfer::FailSend() {
    m_Context.StopActivityBar();
    Show(kStrSendError, PromptIcon::Error);
    m_Context.ResetBars();
    return 0;
}

int CNvrTransfer::RecoverAt9600(bool examine9600) {
    tm_platform::CurrentClock().Sleep(std::chrono::milliseconds(kRecoveryPauseMs));
    const int back = tm_transfer::ReturnPcTo9600(m_Printer, m_Context);
    if (!back && examine9600) {
        m_Context.StopActivityBar();
        Show(kStrNot9600Error, PromptIcon::Error);
        m_Context.ResetBars();
        return 0;
    }
    if (!SwitchTo38400()) {
        m_Context.StopActivityBar();
        Show(kStrBaud38400Error, PromptIcon::Error);
        m_Context.ResetBars();
        return 0;
    }
    return 1;
}

CNvrTransfer::SendResult CNvrTransfer::SendBlock(const unsigned char*& source, int& address,
                                                 int length, bool examine9600) {
    for (int attempt = 1; attempt <= kSendAttempts; ++attempt) {
        const unsigned char* next = CommandToSendNVRKx400Data(source, address, length);
        if (next == nullptr) return SendResult::Failed;
        if (next != source) {
            source = next;
            address += length;
            return SendResult::Accepted;
        }
        // Resend. At 38400 a register that no longer answers has fallen back to 9600: bring
        // both ends to 38400 again before the next attempt.
        if (attempt < kSendAttempts && m_Context.Autoset38400()) {
            unsigned long error = 0;
            if (m_Printer.SyncCtsLine(&error, 0) != 0 && !RecoverAt9600(examine9600))
                return SendResult::Stopped;
        }
    }
    return SendResult::Failed;
}

int CNvrTransfer::SendDataToKx400() {
    m_Context.StopActivityBar();
    m_Context.ResetBars();
    if (Show(kStrSendAsk, PromptIcon::Warning, PromptButtons::OkCancel, kStrSendCaption) !=
        PromptAnswer::Ok)
        return 0;
    return SendImage(SendSteps{});
}

int CNvrTransfer::SendImage(SendSteps steps) {
    try {
        if (steps.prepare && !PrepareImageForSend()) return FailSend();
        m_Context.StartActivityBar();
        m_Context.StepBlockBar();
        Log("--- [CTillmateView::SendDataToKx400()] Log file for send data operation is "
            "initialized ---");
        Log("[CTillmateView::SendDataToKx400()] Begin send data to KX400");

        if (m_Context.Autoset38400() && !SwitchTo38400()) {
            m_Context.StopActivityBar();
            Show(kStrBaud38400Error, PromptIcon::Error);
            m_Context.ResetBars();
            return 0;
        }

        const CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
        const int size = index.GetImageSize();
        const unsigned char* source = m_Doc.m_CopiaNvr.GetpBuf();
        int address = index.GetBaseAddress();
        if (source == nullptr || size <= 0 ||
            m_Doc.m_CopiaNvr.GetSize() < static_cast<unsigned>(size))
            return FailSend();

        const int fullBlocks = size / kBlockSize;
        for (int i = 0; i < fullBlocks; ++i) {
            if (m_Context.StopRequested() && AskStop(kStrSendStopAsk, kStrSendStopCaption)) {
                LogNumber(
                    "[CTillmateView::SendDataToKx400()] Process send data stopped by user at: "
                    "%d-esimo data packet",
                    i);
                m_Context.StopActivityBar();
                m_Context.ResetBars();
                return 0;
            }
            const SendResult result = SendBlock(source, address, kBlockSize, true);
            if (result == SendResult::Stopped) return 0;
            if (result == SendResult::Failed) return FailSend();
            m_Context.StepBlockBar();
            LogNumber("[CTillmateView::SendDataToKx400()] Block data: %d succesfully send", i);
        }

        const int rest = size - fullBlocks * kBlockSize;
        if (rest > 0) {
            const SendResult result = SendBlock(source, address, rest, false);
            if (result == SendResult::Stopped) return 0;
            if (result == SendResult::Failed) return FailSend();
        }
        m_Context.StopActivityBar();
        if (steps.announce)
            Show(kStrSendDone, PromptIcon::Warning, PromptButtons::Ok, kStrSendCaption);
        m_Context.ResetBars();
        return 1;
    } catch (const CReleaseAssertion&) {
        return FailSend();
    }
}
