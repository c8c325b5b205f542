/*
 * Moves the register's NVRAM image between the serial line and the document. A load first fetches
 * the index (an entry count, then the raw index) and sizes the image buffer, then reads the image
 * block by block with a checksum on each. A send converts the document into the image, stamps its
 * checksum and writes it block by block, each acknowledged by the register. Reads and writes retry
 * quietly while attempts remain; at 38400 baud they treat a silent register as one fallen back to
 * 9600 and bring both ends back before trying again, with m_bReadAt38400, set by PrepareReadSpeed,
 * telling the read retries whether that applies. Stop requests from the context are checked
 * between blocks and confirmed by a question before anything is abandoned.
 */
#include "transfer/NvrTransfer.h"

#include <chrono>
#include <cstring>
#include <optional>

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
// Two frame bytes followed by the first and the last address, three bytes each.
constexpr int kReadFrameSize = 8;
constexpr int kWriteFrameOverhead = 9;  // 0x1D 0xFD, address (3), length (2), checksum (2)
constexpr int kChecksumBytes = 2;
// Room for the reply to the count command, of which only kIndexCountBytes are expected.
constexpr std::size_t kReplyRoom = 64;

// The three places of the image checksum.
constexpr unsigned short kIdChecksumCopies[] = {10000, 12000, 12010};

// Writes the low 24 bits of an address most significant byte first, 0x012345 becoming 01 23 45,
// and returns the position after them so calls can be chained.
unsigned char* PutAddress(unsigned char* p, int address) {
    *p++ = static_cast<unsigned char>((address >> 16) & 0xFF);
    *p++ = static_cast<unsigned char>((address >> 8) & 0xFF);
    *p++ = static_cast<unsigned char>(address & 0xFF);
    return p;
}

// Writes the low 16 bits most significant byte first and returns the position after them.
unsigned char* PutWord(unsigned char* p, unsigned int value) {
    *p++ = static_cast<unsigned char>((value >> 8) & 0xFF);
    *p++ = static_cast<unsigned char>(value & 0xFF);
    return p;
}

}  // namespace

// Keeps references only: the printer, the document and the context must outlive the transfer.
CNvrTransfer::CNvrTransfer(CPrintersKx400& printer, CTillmateDocData& document,
                           tm_transfer::TransferContext& context)
    : m_Printer(printer), m_Doc(document), m_Context(context) {}

// ---------------------------------------------------------------------------------------------
// Messages and the log.

PromptAnswer CNvrTransfer::Show(unsigned textId, PromptIcon icon, PromptButtons buttons,
                                unsigned captionId) {
    // Texts come from the string table by id; the user's answer is returned to the caller.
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

// Returns true when the user confirms the stop with Ok; on any other answer the pending stop
// request is cleared so the transfer goes on.
bool CNvrTransfer::AskStop(unsigned textId, unsigned captionId) {
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(captionId);
    request.text = TransferString(textId);
    request.icon = PromptIcon::Question;
    request.buttons = PromptButtons::OkCancel;
    request.stopAnswer = PromptAnswer::Ok;
    if (m_Context.Ask(request) == PromptAnswer::Ok) return true;
    m_Context.ClearStopRequest();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Loading.

void CNvrTransfer::LogSystemError(const char* where) {
    const std::string text = m_Printer.SystemErrorText();
    // Logs nothing when the printer holds no system error text.
    if (!text.empty()) Log(std::string("[CTillmateView::") + where + "] " + text);
}

void CNvrTransfer::ShowTransferError(unsigned textId) {
    // No prompt once the line is lost; otherwise any system error text is added on its own line.
    if (m_Printer.LineLost()) return;
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(kStrTillmateCaption);
    request.text = TransferString(textId);
    const std::string system = m_Printer.SystemErrorText();
    if (!system.empty()) request.text += "\n" + system;
    request.icon = PromptIcon::Error;
    m_Context.Ask(request);
}

int CNvrTransfer::LoadIndexFromKx400() {
    // The image of an earlier load tells the size; before any load a nominal one serves.
    const long expected =
        m_Doc.m_GestIndNvr.IsBound() ? m_Doc.m_GestIndNvr.GetImageSize() : kNominalImageBytes;
    // The duration shown assumes 38400 only when the automatic switch is on.
    const unsigned long baud =
        m_Context.Autoset38400() ? CPrintersKx400::kBaud38400 : CPrintersKx400::kBaud9600;
    tm_platform::PromptRequest request;
    request.owner = m_Context.Owner();
    request.caption = TransferString(kStrLoadCaption);
    request.text = TransferString(kStrLoadAsk) +
                   ExpectedDurationLine(ImageTransferSeconds(expected, baud), baud);
    request.icon = PromptIcon::Warning;
    request.buttons = PromptButtons::OkCancel;
    // Any answer but Ok cancels the load before the document's image is released.
    if (m_Context.Ask(request) != PromptAnswer::Ok) return 0;
    return LoadIndex();
}

int CNvrTransfer::LoadIndex() {
    // The old image goes before the first attempt, and again after each attempt that did not load,
    // so a failed load never leaves a half-built index bound.
    m_Doc.ReleaseNvr();
    while (true) {
        IndexResult result = IndexResult::Ended;
        try {
            // A release assertion in any step counts as an ended load, not as a stop.
            result = LoadIndexOnce();
        } catch (const CReleaseAssertion&) {
            result = IndexResult::Ended;
        }
        if (result == IndexResult::Loaded) return 1;
        m_Doc.ReleaseNvr();
        // A stop cut the index short: the question, and on "go on" the index from its count.
        if (result != IndexResult::Interrupted || AskStop(kStrLoadStopAsk, kStrLoadStopCaption))
            return 0;
    }
}

CNvrTransfer::IndexResult CNvrTransfer::LoadIndexOnce() {
    // Tells a stop from a failure when the line was not ready: with a stop pending, LoadIndex may
    // ask and start over.
    auto ended = [this] {
        return m_Context.StopRequested() ? IndexResult::Interrupted : IndexResult::Ended;
    };
    unsigned long error = 0;
    // A nonzero result from SyncCtsLine ends the attempt, here and again before the index frame.
    if (m_Printer.SyncCtsLine(&error, 0) != 0) return ended();

    unsigned char reply[kReplyRoom] = {};
    unsigned long count = 0;
    const bool sent = m_Printer.NewSendCommandToCom(kCmdIndexCount, reply, &count) != 0;
    // A failed send with a stop pending is a stop, not an error to show.
    if (!sent && m_Context.StopRequested()) return IndexResult::Interrupted;
    if (!sent || count != kIndexCountBytes) {
        LogSystemError("LoadIndexFromKx400()");
        if (!m_Printer.LineLost())
            Show(kStrIndexCountError, PromptIcon::None, PromptButtons::OkCancel);
        return IndexResult::Ended;
    }
    // The count arrives most significant byte first: a reply of 0x01 0x02 means 258 entries, and
    // the raw index size is that times the entry size.
    const int entries = reply[0] * 256 + reply[1];
    const int rawSize = entries * CKx400GestIndNvr::kEntrySize;
    CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
    // The index buffer is sized before the frame is sent, since the reply is read straight into
    // its raw block.
    if (!index.InitCKx400GestIndNvr(m_Context.Owner(), m_Doc.m_strDirApp, rawSize))
        return IndexResult::Ended;
    m_Doc.m_GestMessaggi.InitMessaggi(m_Context.Owner(), m_Doc.m_strDirApp);

    if (m_Printer.SyncCtsLine(&error, 0) != 0) return ended();
    const unsigned char frame[] = {kGs, kFrameIndex};
    count = static_cast<unsigned long>(rawSize);
    // The index carries no checksum: all of it must come, or none of it is trusted. A count
    // that does not match the register's index ends the read when the line goes quiet.
    const bool read =
        m_Printer.SendCommandToComm(frame, sizeof frame, index.GetRawBlock(), &count, &error) != 0;
    if (!read && m_Context.StopRequested()) return IndexResult::Interrupted;
    if (!read || count != static_cast<unsigned long>(rawSize)) {
        LogSystemError("LoadIndexFromKx400()");
        ShowTransferError(kStrIndexReadAborted);
        return IndexResult::Ended;
    }

    // The index gives the image size, so the image buffer can be sized only once the structure is
    // built.
    if (!index.CreateStructInd()) return IndexResult::Ended;
    if (!m_Doc.m_CopiaNvr.InitANewBufferSize(static_cast<unsigned>(index.GetImageSize()), 0)) {
        Show(kStrImageAllocError, PromptIcon::Error);
        return IndexResult::Ended;
    }
    // Loaded is returned only after the document has bound the new image.
    if (!m_Doc.BindNvr()) return IndexResult::Ended;
    return IndexResult::Loaded;
}

// first and last are inclusive addresses: 100 to 163 asks for 64 bytes, and an empty range
// succeeds without touching the line. The reply is expected as the data followed by a two-byte
// checksum, most significant byte first; the destination is written only after both count and
// checksum match, so a failed read leaves it unchanged.
CNvrTransfer::BlockRead CNvrTransfer::ReadBlock(unsigned char* destination, int first, int last) {
    const int length = last - first + 1;
    if (length > kBlockSize) return BlockRead::TooLong;
    if (destination == nullptr) return BlockRead::Exchange;
    if (length <= 0) return BlockRead::Done;

    unsigned long error = 0;
    if (m_Printer.SyncCtsLine(&error, 0) != 0) return BlockRead::NotReady;

    unsigned char frame[kReadFrameSize] = {kGs, kFrameRead};
    PutAddress(PutAddress(frame + 2, first), last);
    // Sized for the largest block so no allowed length overruns it; zero-filled, so a short reply
    // still gives defined bytes when the checksum is taken.
    unsigned char reply[kBlockSize + kChecksumBytes] = {};
    unsigned long count = static_cast<unsigned long>(length + kChecksumBytes);
    if (!m_Printer.SendCommandToComm(frame, sizeof frame, reply, &count, &error)) {
        LogSystemError("ReadNvramBlock()");
        return BlockRead::Exchange;
    }

    // A short reply cannot be checked: it counts as a checksum error.
    const unsigned short sum = CConversioni::GetCheckSum(reply, static_cast<unsigned>(length));
    const unsigned short stated =
        static_cast<unsigned short>(reply[length] << 8 | reply[length + 1]);
    if (count != static_cast<unsigned long>(length + kChecksumBytes) || sum != stated)
        return BlockRead::Checksum;
    std::memcpy(destination, reply, static_cast<std::size_t>(length));
    return BlockRead::Done;
}

// Exchange gets no prompt here, and NotReady stays silent when a stop is pending or the line is
// lost.
void CNvrTransfer::TellBlockFailure(BlockRead failure) {
    switch (failure) {
        case BlockRead::TooLong:
            Show(kStrBlockTooLong, PromptIcon::Error);
            break;
        case BlockRead::NotReady:
            if (!m_Context.StopRequested() && !m_Printer.LineLost())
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
    // Returns the position just past the bytes written, so consecutive blocks can be read into one
    // buffer by chaining; for an empty range, the destination itself.
    return last >= first ? destination + (last - first + 1) : destination;
}

// ---------------------------------------------------------------------------------------------
// Reading at 38400.

int CNvrTransfer::PrepareReadSpeed() {
    // Cleared first so it is true only after both ends really moved to 38400; with the automatic
    // switch off, the read runs at the current speed.
    m_bReadAt38400 = false;
    if (!m_Context.Autoset38400()) return 1;
    switch (m_Printer.MoveTo38400()) {
        case CPrintersKx400::SpeedSwitch::Both38400:
            m_Context.PortTextChanged(m_Printer.Get_m_strSerConfig());
            // Only this outcome lets the read retries treat a silent register as one fallen back
            // to 9600.
            m_bReadAt38400 = true;
            return 1;
        case CPrintersKx400::SpeedSwitch::Both9600:
            m_Context.PortTextChanged(m_Printer.Get_m_strSerConfig());
            Log("[CTillmateView::LoadDataToKx400()] 38400 baud could not be established: the "
                "data are read at 9600");
            return 1;
        case CPrintersKx400::SpeedSwitch::Unreachable:
            return 0;
        case CPrintersKx400::SpeedSwitch::PcFailed:
            break;
    }
    // The register went to 38400 and the port could not follow: once the register is back at
    // its power-on speed, the read goes on at 9600.
    Log("[CTillmateView::LoadDataToKx400()] The port did not take 38400 baud: the data are "
        "read at 9600");
    // A stop during the pause ends the preparation with 0.
    if (!m_Printer.PauseUnlessStopped(std::chrono::milliseconds(kRecoveryPauseMs))) return 0;
    if (!ReturnPcTo9600(m_Printer, m_Context)) {
        Show(kStrNot9600Error, PromptIcon::Error);
        return 0;
    }
    return 1;
}

bool CNvrTransfer::LostAtSpeed(BlockRead failure) {
    // A register not ready for the frame counts as lost; an oversize range or a success never
    // does.
    if (failure == BlockRead::NotReady) return true;
    if (failure == BlockRead::TooLong || failure == BlockRead::Done) return false;
    // A garbled or missing answer: the register may have fallen back to 9600 under the block.
    CPrintersKx400::Quiet quiet(m_Printer);
    unsigned long error = 0;
    // The probe runs under Quiet so it shows no message of its own; a nonzero result means the
    // register did not get ready.
    return m_Printer.SyncCtsLine(&error, 0) != 0;
}

// Pauses, returns the PC to 9600, then runs PrepareReadSpeed again, which tries 38400 once more
// and sets m_bReadAt38400 afresh.
int CNvrTransfer::RecoverReadSpeed() {
    Log("[CTillmateView::LoadDataToKx400()] The Kx400 does not answer at 38400 baud: the line "
        "is set again");
    if (!m_Printer.PauseUnlessStopped(std::chrono::milliseconds(kRecoveryPauseMs))) return 0;
    if (!ReturnPcTo9600(m_Printer, m_Context)) {
        Show(kStrNot9600Error, PromptIcon::Error);
        return 0;
    }
    return PrepareReadSpeed();
}

unsigned char* CNvrTransfer::ReadNvramBlockRecovering(unsigned char* destination, int first,
                                                      int last) {
    // Up to kReadAttempts reads. Each speed recovery also uses up an attempt, since continue
    // advances the counter, and only the last attempt runs without Quiet, so its failure is the
    // one reported.
    for (int attempt = 1;; ++attempt) {
        const bool triesLeft = attempt < kReadAttempts;
        BlockRead result = BlockRead::Done;
        {
            // While tries are left the look is quiet: a failure is tried again, not reported.
            std::optional<CPrintersKx400::Quiet> quiet;
            if (triesLeft) quiet.emplace(m_Printer);
            result = ReadBlock(destination, first, last);
        }
        if (result == BlockRead::Done)
            return last >= first ? destination + (last - first + 1) : destination;
        // A stop or a lost line returns nullptr with no prompt, leaving the caller to tell the two
        // apart.
        if (m_Context.StopRequested() || m_Printer.LineLost()) return nullptr;
        // An oversize range or a missing destination fails the same way on every try, so it is not
        // retried.
        if (!triesLeft || result == BlockRead::TooLong || destination == nullptr) {
            TellBlockFailure(result);
            return nullptr;
        }
        // At 38400 a register that no longer answers has fallen back to 9600: both ends are
        // brought back before the block is read again.
        if (m_bReadAt38400 && LostAtSpeed(result)) {
            if (m_Context.StopRequested() || m_Printer.LineLost() || !RecoverReadSpeed())
                return nullptr;
            continue;
        }
        // A stray, doubled or garbled byte: what is still on its way is let go, and the block
        // is asked again once the register is ready.
        LogNumber("[CTillmateView::LoadDataToKx400()] The block at %d is read again", first);
        m_Printer.SettleInput();
    }
}

void CNvrTransfer::LoadFailed() {
    m_Doc.ReleaseNvr();
}

// Any CReleaseAssertion from the read gives 0, and every result of 0 releases the partly read
// image.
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

// destination is advanced only on success, so a retried block lands in the same place; block is
// only the number used in the log.
bool CNvrTransfer::ReadBlockOrStop(unsigned char*& destination, int first, int last, int block) {
    while (true) {
        // The stop question comes before every try, so a stop pending when the loop starts is
        // answered before the line is used.
        if (m_Context.StopRequested() && AskStop(kStrLoadStopAsk, kStrLoadStopCaption)) {
            LogNumber(
                "[CTillmateView::LoadDataToKx400()] Process load data stopped by user at: "
                "%d-esimo data packet",
                block);
            return false;
        }
        unsigned char* next = ReadNvramBlockRecovering(destination, first, last);
        if (next != nullptr) {
            destination = next;
            return true;
        }
        // A stop cut the read short: the question above, and on "go on" the same block.
        if (m_Context.StopRequested()) continue;
        ShowTransferError(kStrLoadError);
        return false;
    }
}

// Needs a bound index, a positive size and an image buffer at least as large as the image;
// otherwise a release assertion failure is raised.
int CNvrTransfer::LoadBlocks() {
    CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
    const int start = index.GetBaseAddress();
    const int size = index.GetImageSize();
    const int end = index.GetEndAddress();
    if (!index.IsBound() || size <= 0 || m_Doc.m_CopiaNvr.GetSize() < static_cast<unsigned>(size))
        CConversioni::ReleaseAssertionFailed("NvrTransfer", "CNvrTransfer", "LoadDataToKx400()");

    // The first progress step marks the start, before any block is read.
    m_Context.StepBlockBar();
    Log("--- [CTillmateView::LoadDataToKx400()] Log file for load data operation is "
        "initialized ---");
    Log("[CTillmateView::LoadDataToKx400()] Init load data from nvram Kx400");
    if (!PrepareReadSpeed()) return 0;

    unsigned char* destination = m_Doc.m_CopiaNvr.GetpBuf();
    // Full blocks go first: with a block size of B and an image of 3B+5 bytes, three full blocks
    // are read, then five bytes.
    const int fullBlocks = size / kBlockSize;
    for (int i = 0; i < fullBlocks; ++i) {
        const int address = start + i * kBlockSize;
        if (!ReadBlockOrStop(destination, address, address + kBlockSize - 1, i)) return 0;
        m_Context.StepBlockBar();
        LogNumber("[CTillmateView::LoadDataToKx400()] Block data: %d succesfully load", i);
    }

    // The rest, when the image does not end on a block boundary.
    if (size % kBlockSize != 0 &&
        !ReadBlockOrStop(destination, start + fullBlocks * kBlockSize, end - 1, fullBlocks))
        return 0;
    // The load is reported good only once its conversion into the document succeeded.
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Sending.

const unsigned char* CNvrTransfer::CommandToSendNVRKx400Data(const unsigned char* source,
                                                             int address, int length) {
    switch (WriteBlock(source, address, length)) {
        case BlockWrite::Accepted:
            return source + length;
        case BlockWrite::Resend:
            return source;
        case BlockWrite::NotReady:
        case BlockWrite::Failed:
            break;
    }
    return nullptr;
}

// Sends one frame: the two frame bytes, a 3-byte address, a 2-byte length, the data and a 2-byte
// checksum of the data, all most significant byte first, so a 10-byte block goes out as 19 bytes.
// A length of 0 is allowed and sends an empty block.
CNvrTransfer::BlockWrite CNvrTransfer::WriteBlock(const unsigned char* source, int address,
                                                  int length) {
    // An oversize block is told to the user at once, since it can never fit the frame.
    if (length > kBlockSize) {
        Show(kStrBlockTooLong, PromptIcon::Error);
        return BlockWrite::Failed;
    }
    if (source == nullptr || length < 0) return BlockWrite::Failed;

    unsigned char frame[kBlockSize + kWriteFrameOverhead] = {kGs, kFrameWrite};
    unsigned char* p = PutWord(PutAddress(frame + 2, address), static_cast<unsigned>(length));
    std::memcpy(p, source, static_cast<std::size_t>(length));
    PutWord(p + length, CConversioni::GetCheckSum(source, static_cast<unsigned>(length)));

    unsigned long error = 0;
    if (m_Printer.SyncCtsLine(&error, 0) != 0) {
        Log("[CTillmateView::CommandToSendNVRKx400Data] error to sincronize the CTS");
        return BlockWrite::NotReady;
    }
    unsigned char reply[1] = {0};
    unsigned long count = 1;
    if (!m_Printer.SendCommandToComm(frame,
                                     static_cast<unsigned long>(length + kWriteFrameOverhead),
                                     reply, &count, &error)) {
        LogSystemError("CommandToSendNVRKx400Data");
        return BlockWrite::Failed;
    }
    // The expected answer is a single ACK byte; anything else starts a search of the bytes that
    // follow.
    if (count == 1 && reply[0] == kAck) return BlockWrite::Accepted;

    LogNumber("[CTillmateView::CommandToSendNVRKx400Data] Ack ERROR the value returned is: %d",
              reply[0]);
    // Reads up to kAckSearchBytes more bytes one at a time; an ACK among them still counts as
    // accepted.
    for (int position = 0; position < kAckSearchBytes; ++position) {
        unsigned char byte = 0xFF;
        unsigned long one = 1;
        if (!m_Printer.ReadBytes(&byte, &one, &error)) {
            LogSystemError("CommandToSendNVRKx400Data");
            // A stop or a lost line is no reason to send the block again.
            if (m_Context.StopRequested() || m_Printer.LineLost()) return BlockWrite::Failed;
            // Any other read error ends the search and asks for the block to be sent again.
            break;
        }
        if (one == 1 && byte == kAck) {
            // The register took the block; what came before its ACK was line noise.
            LogNumber("[CTillmateView::CommandToSendNVRKx400Data] Ack found at position %d",
                      position);
            return BlockWrite::Accepted;
        }
    }
    Log("[CTillmateView::CommandToSendNVRKx400Data] Ack not found into Rx buffer");
    // No ACK found: the caller sends the same block again.
    return BlockWrite::Resend;
}

int CNvrTransfer::PrepareImageForSend() {
    try {
        // The document is converted into the image first. Its checksum is then taken over the
        // range starting at the kIdChecksumStart entry and written, most significant byte first,
        // at each of the three checksum places.
        if (!m_Doc.ConvertDocToNvr()) return 0;
        CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
        unsigned char* image = m_Doc.m_CopiaNvr.GetpBuf();
        const long size = m_Doc.m_CopiaNvr.GetSize();
        const int from = index.GetImageOffset(CKx400GestIndNvr::kIdChecksumStart);
        const int length = index.GetChecksumLength();
        // A range outside the image ends the preparation with 0, before any checksum is written.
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

// Always returns 0, so callers can return its result directly.
int CNvrTransfer::FailSend() {
    m_Context.StopActivityBar();
    ShowTransferError(kStrSendError);
    m_Context.ResetBars();
    return 0;
}

// Pauses, returns the PC to 9600 and moves both ends to 38400 again. A PC that will not return to
// 9600 ends the send only when examine9600 is set; otherwise the switch to 38400 is still tried. A
// failure the printer has already told is not shown again.
CNvrTransfer::SendResult CNvrTransfer::RecoverAt9600(bool examine9600) {
    if (!m_Printer.PauseUnlessStopped(std::chrono::milliseconds(kRecoveryPauseMs)))
        return SendResult::Interrupted;
    const int back = tm_transfer::ReturnPcTo9600(m_Printer, m_Context);
    if (!back && examine9600) {
        m_Context.StopActivityBar();
        Show(kStrNot9600Error, PromptIcon::Error);
        m_Context.ResetBars();
        return SendResult::Ended;
    }
    if (!SwitchTo38400()) {
        if (m_Context.StopRequested()) return SendResult::Interrupted;
        m_Context.StopActivityBar();
        if (!m_Printer.FailureTold()) Show(kStrBaud38400Error, PromptIcon::Error);
        m_Context.ResetBars();
        return SendResult::Ended;
    }
    return SendResult::Accepted;
}

// Sends one block, advancing source and address only when it is accepted, so every retry and the
// caller's next try use the same data. Ended means the problem was already told; Failed leaves the
// prompt to the caller.
CNvrTransfer::SendResult CNvrTransfer::SendBlock(const unsigned char*& source, int& address,
                                                 int length, bool examine9600) {
    for (int attempt = 1; attempt <= kSendAttempts; ++attempt) {
        // At 38400 a register that does not answer before a block has fallen back to 9600 (a
        // stop question was open long enough, a brown-out): while attempts are left, the look
        // is quiet and the recovery below says what is wrong if it fails.
        const bool recoverable = attempt < kSendAttempts && m_Context.Autoset38400();
        BlockWrite written = BlockWrite::Failed;
        {
            std::optional<CPrintersKx400::Quiet> quiet;
            if (recoverable) quiet.emplace(m_Printer);
            written = WriteBlock(source, address, length);
        }
        if (written == BlockWrite::Accepted) {
            source += length;
            address += length;
            return SendResult::Accepted;
        }
        if (m_Context.StopRequested()) return SendResult::Interrupted;
        if (written == BlockWrite::Failed) return SendResult::Failed;
        // Without recovery a missing ACK is simply resent, but an unready register fails the
        // block.
        if (!recoverable) {
            if (written == BlockWrite::NotReady) return SendResult::Failed;
            continue;
        }
        if (m_Printer.LineLost()) return SendResult::Ended;
        // Resend. A register that no longer answers at 38400 (or is busy) is found and both
        // ends are brought to 38400 again before the next attempt.
        bool synced = false;
        // After a missing ACK the register is probed quietly: if it is ready the block is just
        // resent, otherwise the line speed is recovered. A NotReady result always goes to
        // recovery.
        if (written == BlockWrite::Resend) {
            unsigned long error = 0;
            CPrintersKx400::Quiet quiet(m_Printer);
            synced = m_Printer.SyncCtsLine(&error, 0) == 0;
        }
        if (!synced) {
            if (m_Context.StopRequested()) return SendResult::Interrupted;
            if (m_Printer.LineLost()) return SendResult::Ended;
            const SendResult recovered = RecoverAt9600(examine9600);
            if (recovered != SendResult::Accepted) return recovered;
        }
    }
    // Every attempt was used without an ACK.
    return SendResult::Failed;
}

int CNvrTransfer::SendDataToKx400() {
    // Bars are reset before asking, so no old progress shows behind the question.
    m_Context.StopActivityBar();
    m_Context.ResetBars();
    if (Show(kStrSendAsk, PromptIcon::Warning, PromptButtons::OkCancel, kStrSendCaption) !=
        PromptAnswer::Ok)
        return 0;
    return SendImage(SendSteps{});
}

// Counts the progress steps of a send: one for the start plus one for each listed full block,
// because the final short block ends the send without a step. With a block size of B, an image of
// 3B+5 bytes and blocks {0, 2, 3}, that is 1 + 2 = 3 steps.
int CNvrTransfer::SendStepCount(long imageBytes, const std::vector<int>& blocks) {
    const long fullBlocks = imageBytes / kBlockSize;
    int steps = 1;
    for (const int block : blocks)
        if (block < fullBlocks) ++steps;
    return steps;
}

int CNvrTransfer::SendImage(SendSteps steps) {
    // Sets the text the printer uses when the line is lost during this send.
    m_Printer.SetLineLostMeaning(TransferString(kStrLineLostSend));
    try {
        // Skipped when steps.prepare is false, in which case the image in the buffer is sent as it
        // stands.
        if (steps.prepare && !PrepareImageForSend()) return FailSend();
        m_Context.StartActivityBar();
        m_Context.StepBlockBar();
        Log("--- [CTillmateView::SendDataToKx400()] Log file for send data operation is "
            "initialized ---");
        Log("[CTillmateView::SendDataToKx400()] Begin send data to KX400");

        // With the automatic switch on, both ends must move to 38400 before any block; a failure
        // already told by the printer is not shown again.
        if (m_Context.Autoset38400() && !SwitchTo38400()) {
            m_Context.StopActivityBar();
            if (!m_Printer.FailureTold()) Show(kStrBaud38400Error, PromptIcon::Error);
            m_Context.ResetBars();
            return 0;
        }

        const CKx400GestIndNvr& index = m_Doc.m_GestIndNvr;
        const int size = index.GetImageSize();
        const unsigned char* image = m_Doc.m_CopiaNvr.GetpBuf();
        if (image == nullptr || size <= 0 ||
            m_Doc.m_CopiaNvr.GetSize() < static_cast<unsigned>(size))
            return FailSend();

        const int fullBlocks = size / kBlockSize;
        const int rest = size - fullBlocks * kBlockSize;
        // An image of 3B+5 bytes gives count 4, with block 3 the short last one; an image of whole
        // blocks has no short block.
        const int count = fullBlocks + (rest > 0 ? 1 : 0);
        std::vector<int> every;
        if (steps.blocks == nullptr)
            for (int i = 0; i < count; ++i) every.push_back(i);
        const std::vector<int>& plan = steps.blocks ? *steps.blocks : every;
        for (const int i : plan) {
            if (i < 0 || i >= count) return FailSend();
            const bool last = i == fullBlocks;
            const unsigned char* source = image + static_cast<std::ptrdiff_t>(i) * kBlockSize;
            int address = index.GetBaseAddress() + i * kBlockSize;
            // stoppedAt holds the block being sent, and -1 once the whole plan went out.
            if (steps.stoppedAt) *steps.stoppedAt = i;
            // The final block has no stop question of its own, unless a stop cut it short.
            bool interrupted = false;
            while (true) {
                // A stop confirmed by the user ends the send with 0 and no error prompt.
                if ((!last || interrupted) && m_Context.StopRequested() &&
                    AskStop(kStrSendStopAsk, kStrSendStopCaption)) {
                    LogNumber(
                        "[CTillmateView::SendDataToKx400()] Process send data stopped by user "
                        "at: %d-esimo data packet",
                        i);
                    m_Context.StopActivityBar();
                    m_Context.ResetBars();
                    return 0;
                }
                const SendResult result =
                    SendBlock(source, address, last ? rest : kBlockSize, !last);
                interrupted = result == SendResult::Interrupted;
                // An interrupted block loops back to the stop question; on "go on" the same block
                // is sent again, since SendBlock did not advance source or address.
                if (interrupted) continue;
                // Ended was already told to the user; Failed is reported through FailSend.
                if (result == SendResult::Ended) return 0;
                if (result == SendResult::Failed) return FailSend();
                break;
            }
            // written collects each block the register accepted, in the order sent.
            if (steps.written) steps.written->push_back(i);
            // The final short block ends the loop and takes no progress step, matching
            // SendStepCount.
            if (last) break;
            m_Context.StepBlockBar();
            LogNumber("[CTillmateView::SendDataToKx400()] Block data: %d succesfully send", i);
        }
        if (steps.stoppedAt) *steps.stoppedAt = -1;
        m_Context.StopActivityBar();
        // The closing message is shown only when steps.announce is set.
        if (steps.announce)
            Show(kStrSendDone, PromptIcon::Warning, PromptButtons::Ok, kStrSendCaption);
        m_Context.ResetBars();
        return 1;
    } catch (const CReleaseAssertion&) {
        return FailSend();
    }
}
