#pragma once
// CNvrTransfer: moves the register's NVRAM between the register and a document's image. Loads
// the address index and the image block by block, and sends the prepared image back block by
// block, each block checksummed and (when sent) acknowledged. One instance serves one job: it
// talks through the job's CPrintersKx400, works on the document's data and reports through
// the job's context.

#include <string>
#include <vector>

#include "transfer/TransferContext.h"
#include "transfer/TransferStrings.h"

class CPrintersKx400;
class CTillmateDocData;

class CNvrTransfer {
  public:
    // A block holds at most this many bytes; the image moves as full blocks from its start
    // and one final block with the rest (none when nothing is left).
    static constexpr int kBlockSize = 2048;
    // Attempts per block while sending.
    static constexpr int kSendAttempts = 4;
    // Attempts per block while reading (the load, a backup, a verification): a block whose
    // reply fails its checksum or does not come is read again after the line settled.
    static constexpr int kReadAttempts = 4;
    // Bytes searched for a late ACK after a wrong reply byte.
    static constexpr int kAckSearchBytes = 10;
    // The pause before the PC port goes back to 9600 when the register stops answering at 38400.
    static constexpr int kRecoveryPauseMs = 8000;

    static constexpr unsigned char kAck = 0x06;

    CNvrTransfer(CPrintersKx400& printer, CTillmateDocData& document,
                 tm_transfer::TransferContext& context);
    CNvrTransfer(const CNvrTransfer&) = delete;
    CNvrTransfer& operator=(const CNvrTransfer&) = delete;

    // ---- Loading.
    // The load question (with the time the load takes), then LoadIndex; 1 or 0 (told).
    int LoadIndexFromKx400();
    // The address index and an empty image of its size, bound to each other; 1 or 0 (told).
    int LoadIndex();
    // Reads NVRAM [first, last] into destination; returns destination advanced past the data,
    // or null (told). An empty range reads nothing and returns destination.
    unsigned char* ReadNvramBlock(unsigned char* destination, int first, int last);
    // The whole image, after LoadIndexFromKx400; 1 when every block came. A failed or
    // stopped load leaves the document without device data. With the 38400 option the blocks
    // move at 38400 (see PrepareReadSpeed).
    int LoadDataToKx400();

    // ---- Reading at speed (the load, a backup, a verification).
    // With the 38400 option, both ends go to 38400 for the blocks that follow; when that
    // cannot be established the blocks move at 9600, with a log line: the speed never fails a
    // read. Without the option nothing changes. 0 only when the register cannot be reached at
    // all, the port cannot return to 9600 or a stop ended the wait (told).
    int PrepareReadSpeed();
    // ReadNvramBlock, tried up to kReadAttempts times: after a failed block the line is let
    // settle (what still comes is dropped) and the register synchronised again; at 38400 a
    // register that no longer answers (it fell back to 9600) is brought back as the send does
    // it. Only the last failure is told.
    unsigned char* ReadNvramBlockRecovering(unsigned char* destination, int first, int last);
    bool ReadingAt38400() const { return m_bReadAt38400; }

    // ---- Sending.
    // Writes one block: accepted gives source + length, resend the unchanged source, failed
    // null.
    const unsigned char* CommandToSendNVRKx400Data(const unsigned char* source, int address,
                                                   int length);
    // The send question, then SendImage; 1 when every block was accepted.
    int SendDataToKx400();
    // What a send does besides moving the blocks.
    struct SendSteps {
        bool prepare = true;   // PrepareImageForSend first (a restore sends its image as it is)
        bool announce = true;  // the success box at the end
        // The blocks to write (numbers from 0, in order, as the full send cuts the image);
        // null: every block.
        const std::vector<int>* blocks = nullptr;
        // Filled when given: the blocks the register accepted, and the block the send
        // stopped at (-1 when it did not stop part way).
        std::vector<int>* written = nullptr;
        int* stoppedAt = nullptr;
    };
    // How many steps of the block bar SendImage makes for these blocks of an image of this
    // size: one before the first block and one after each block but the image's final
    // partial one.
    static int SendStepCount(long imageBytes, const std::vector<int>& blocks);
    // Sends the image (or its blocks asked for), without the question; 1 when every block
    // was accepted.
    int SendImage(SendSteps steps);
    // The document's records into the image, then the image checksum at its three places.
    int PrepareImageForSend();

    // ---- The 38400 switch of both ends. 1 when both ends talk at the same speed (both at
    // 38400, or both still at 9600 when the register did not switch); 0 after the message.
    int SwitchTo38400();

  private:
    // Accepted; Failed (not yet told); Ended (told, nothing more to say); Interrupted (the
    // user's stop request cut an exchange short: the stop question comes next).
    enum class SendResult { Accepted, Failed, Ended, Interrupted };
    enum class IndexResult { Loaded, Ended, Interrupted };
    enum class BlockRead { Done, TooLong, NotReady, Exchange, Checksum };
    // Accepted (ACK); Resend (no ACK came); NotReady (the register was not found before the
    // block, nothing was written); Failed.
    enum class BlockWrite { Accepted, Resend, NotReady, Failed };

    BlockWrite WriteBlock(const unsigned char* source, int address, int length);

    BlockRead ReadBlock(unsigned char* destination, int first, int last);
    void TellBlockFailure(BlockRead failure);
    bool LostAtSpeed(BlockRead failure);
    int RecoverReadSpeed();

    IndexResult LoadIndexOnce();
    int LoadBlocks();
    // One block read with the stop question around it; false when the load ends.
    bool ReadBlockOrStop(unsigned char*& destination, int first, int last, int block);
    SendResult SendBlock(const unsigned char*& source, int& address, int length, bool examine9600);
    SendResult RecoverAt9600(bool examine9600);
    // The error box of a load or a send, with the port's own word when it had one; nothing
    // when the line was lost (that was said).
    void ShowTransferError(unsigned textId);
    void LogSystemError(const char* where);
    bool AskStop(unsigned textId, unsigned captionId);
    int FailSend();
    void LoadFailed();

    void Log(const std::string& text);
    void LogNumber(const char* format, int number);
    tm_platform::PromptAnswer Show(
        unsigned textId, tm_platform::PromptIcon icon,
        tm_platform::PromptButtons buttons = tm_platform::PromptButtons::Ok,
        unsigned captionId = tm_transfer::kStrTillmateCaption);

    CPrintersKx400& m_Printer;
    CTillmateDocData& m_Doc;
    tm_transfer::TransferContext& m_Context;
    bool m_bReadAt38400 = false;
};
