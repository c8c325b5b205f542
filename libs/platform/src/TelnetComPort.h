#pragma once
// The telnet framing of a serial port reached through a serial server (the COM-PORT-OPTION of
// RFC 2217, as ser2net and Ethernet device servers speak it): data with its 0xFF doubled,
// option negotiation, and the subnegotiations that set the remote port and report its modem
// lines. No sockets here: bytes in, bytes and events out.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tm_platform::net_detail {

inline constexpr std::uint8_t kIac = 255;
inline constexpr std::uint8_t kDont = 254;
inline constexpr std::uint8_t kDo = 253;
inline constexpr std::uint8_t kWont = 252;
inline constexpr std::uint8_t kWill = 251;
inline constexpr std::uint8_t kSb = 250;
inline constexpr std::uint8_t kSe = 240;

inline constexpr std::uint8_t kOptionBinary = 0;
inline constexpr std::uint8_t kOptionSuppressGoAhead = 3;
inline constexpr std::uint8_t kOptionComPort = 44;

// Commands of the COM-PORT-OPTION; the server answers each with the same code plus
// kServerReplyOffset.
enum class ComPortCommand : std::uint8_t {
    SetBaudRate = 1,
    SetDataSize = 2,
    SetParity = 3,
    SetStopSize = 4,
    SetControl = 5,
    NotifyLineState = 6,
    NotifyModemState = 7,
    SetLineStateMask = 10,
    SetModemStateMask = 11,
    PurgeData = 12,
};
inline constexpr std::uint8_t kServerReplyOffset = 100;

// Values of the commands.
inline constexpr std::uint8_t kParityNone = 1;
inline constexpr std::uint8_t kParityOdd = 2;
inline constexpr std::uint8_t kParityEven = 3;
inline constexpr std::uint8_t kParityMark = 4;
inline constexpr std::uint8_t kParitySpace = 5;
inline constexpr std::uint8_t kStopOne = 1;
inline constexpr std::uint8_t kStopTwo = 2;
inline constexpr std::uint8_t kStopOneAndHalf = 3;
inline constexpr std::uint8_t kFlowNone = 1;
inline constexpr std::uint8_t kFlowXonXoff = 2;
inline constexpr std::uint8_t kFlowHardware = 3;
inline constexpr std::uint8_t kRtsOn = 11;
inline constexpr std::uint8_t kRtsOff = 12;
inline constexpr std::uint8_t kPurgeReceived = 1;     // what the server read from the port
inline constexpr std::uint8_t kPurgeTransmitted = 2;  // what waits to go out of the port
inline constexpr std::uint8_t kPurgeBoth = 3;
inline constexpr std::uint8_t kModemCts = 0x10;
inline constexpr std::uint8_t kModemCtsChanged = 0x01;

// Appends data for the wire, every 0xFF doubled.
void AppendData(std::vector<std::uint8_t>& wire, std::span<const std::uint8_t> data);
void AppendNegotiation(std::vector<std::uint8_t>& wire, std::uint8_t verb, std::uint8_t option);
void AppendComPortCommand(std::vector<std::uint8_t>& wire, ComPortCommand command,
                          std::span<const std::uint8_t> value);

// Splits what the server sends into the port's data and telnet events. Keeps its place
// across calls, so a command may arrive in pieces.
class TelnetDecoder {
  public:
    struct Negotiation {
        std::uint8_t verb;
        std::uint8_t option;
    };
    // A COM-PORT-OPTION subnegotiation from the server: its command code less the reply
    // offset, and its value.
    struct ComPortReply {
        std::uint8_t command;
        std::vector<std::uint8_t> value;
        std::size_t dataBefore = 0;  // data bytes of this Feed that came before it
    };
    struct Events {
        std::vector<Negotiation> negotiations;
        std::vector<ComPortReply> replies;
    };

    // Longest subnegotiation value kept; the rest of a longer one is dropped.
    static constexpr std::size_t kLongestValue = 64;

    void Feed(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& data,
              Events& events);

  private:
    enum class State { Data, Command, Option, Sub, SubCommand };
    void EndSubnegotiation(std::size_t dataBefore, Events& events);

    State m_state = State::Data;
    std::uint8_t m_verb = 0;
    std::vector<std::uint8_t> m_sub;
    bool m_subTooLong = false;
};

}  // namespace tm_platform::net_detail
