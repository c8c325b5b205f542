/*
 * Builds the bytes sent to a serial server and splits the bytes it returns. Sent data has each
 * 0xFF doubled, negotiations take three bytes, and COM-PORT commands go inside a subnegotiation.
 * TelnetDecoder keeps its state between Feed calls, so a command split across two reads resumes
 * where it stopped. Data bytes go into the caller's data vector, while negotiations and server
 * COM-PORT replies go into Events.
 */
#include "TelnetComPort.h"

namespace tm_platform::net_detail {

void AppendData(std::vector<std::uint8_t>& wire, std::span<const std::uint8_t> data) {
    for (const std::uint8_t byte : data) {
        wire.push_back(byte);
        // Doubling keeps a data 0xFF from being read as IAC: {0x41, 0xFF} goes out as 41 FF FF.
        if (byte == kIac) wire.push_back(kIac);
    }
}

void AppendNegotiation(std::vector<std::uint8_t>& wire, std::uint8_t verb, std::uint8_t option) {
    wire.insert(wire.end(), {kIac, verb, option});
}

void AppendComPortCommand(std::vector<std::uint8_t>& wire, ComPortCommand command,
                          std::span<const std::uint8_t> value) {
    wire.insert(wire.end(), {kIac, kSb, kOptionComPort, static_cast<std::uint8_t>(command)});
    // The value is escaped too, so a 0xFF inside it cannot end the subnegotiation early.
    AppendData(wire, value);
    wire.insert(wire.end(), {kIac, kSe});
}

void TelnetDecoder::Feed(std::span<const std::uint8_t> bytes, std::vector<std::uint8_t>& data,
                         Events& events) {
    for (const std::uint8_t byte : bytes) {
        switch (m_state) {
            case State::Data:
                if (byte == kIac)
                    m_state = State::Command;
                else
                    data.push_back(byte);
                break;
            case State::Command:
                // The state is reset first, so any byte not matched below (NOP, go-ahead, a stray
                // SE) drops back to data.
                m_state = State::Data;
                if (byte == kIac) {
                    // IAC IAC is one escaped data byte of 0xFF.
                    data.push_back(byte);
                } else if (byte == kWill || byte == kWont || byte == kDo || byte == kDont) {
                    m_verb = byte;
                    m_state = State::Option;
                } else if (byte == kSb) {
                    m_sub.clear();
                    m_subTooLong = false;
                    m_state = State::Sub;
                }
                // Anything else (NOP, go-ahead, a stray SE) carries nothing for a serial line.
                break;
            case State::Option:
                events.negotiations.push_back({m_verb, byte});
                m_state = State::Data;
                break;
            case State::Sub:
                if (byte == kIac) {
                    m_state = State::SubCommand;
                } else if (m_sub.size() < kLongestValue + 2) {
                    m_sub.push_back(byte);
                } else {
                    m_subTooLong = true;
                }
                break;
            case State::SubCommand:
                if (byte == kSe) {
                    // Passing data.size() counts only this Feed's bytes when the caller passes
                    // data in empty.
                    EndSubnegotiation(data.size(), events);
                    m_state = State::Data;
                } else if (byte == kIac) {
                    // Inside a subnegotiation, IAC IAC is one literal 0xFF byte of the value.
                    if (m_sub.size() < kLongestValue + 2)
                        m_sub.push_back(byte);
                    else
                        m_subTooLong = true;
                    m_state = State::Sub;
                } else {
                    // A server that breaks off a subnegotiation with another command: the
                    // subnegotiation is dropped and the command read as such.
                    m_state = State::Command;
                    const std::uint8_t again[] = {byte};
                    // This recursion is at most one level deep, because the Command state never
                    // calls Feed.
                    Feed(again, data, events);
                }
                break;
        }
    }
}

void TelnetDecoder::EndSubnegotiation(std::size_t dataBefore, Events& events) {
    // option, command, value
    if (m_subTooLong || m_sub.size() < 2 || m_sub[0] != kOptionComPort) return;
    const std::uint8_t code = m_sub[1];
    // The server answers SetBaudRate with code 101, and 101 - 100 = 1 is recorded.
    if (code <= kServerReplyOffset) return;  // a client's command, not an answer
    events.replies.push_back(
        {static_cast<std::uint8_t>(code - kServerReplyOffset),
         std::vector<std::uint8_t>(m_sub.begin() + 2, m_sub.end()), dataBefore});
}

}  // namespace tm_platform::net_detail
