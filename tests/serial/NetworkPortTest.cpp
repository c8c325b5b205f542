// Network port names and the telnet framing of RFC 2217, without a network.

#include <gtest/gtest.h>

#include "TelnetComPort.h"
#include "platform/NetworkPort.h"

using namespace tm_platform;
using namespace tm_platform::net_detail;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One port name and what parsing it must give; sound says whether the name should parse at all.
struct NameCase {
    const char* name;
    bool sound;
    NetworkPortKind kind;
    const char* host;
    std::uint16_t port;
    bool ctsOff;
    std::uint32_t fixedBaud;
    const char* problem;  // part of the reason when not sound
};

TEST(NetworkPortName, IsReadWithItsOptionsOrRefusedWithTheReason) {
    const NameCase cases[] = {
        {"rfc2217://shop-7.example:2000", true, NetworkPortKind::Rfc2217, "shop-7.example", 2000,
         false, 9600, ""},
        {"rfc2217://127.0.0.1:3001?cts=off", true, NetworkPortKind::Rfc2217, "127.0.0.1", 3001,
         true, 9600, ""},
        {"rfc2217://[::1]:2000", true, NetworkPortKind::Rfc2217, "::1", 2000, false, 9600, ""},
        {"tcp://10.0.0.5:4001", true, NetworkPortKind::RawTcp, "10.0.0.5", 4001, false, 9600, ""},
        {"tcp://10.0.0.5:4001?baud=38400&cts=off", true, NetworkPortKind::RawTcp, "10.0.0.5",
         4001, true, 38400, ""},
        {"rfc2217s://reg.example:2001?ca=/etc/shop-ca.pem&cert=c.pem&key=k.pem", true,
         NetworkPortKind::Rfc2217Tls, "reg.example", 2001, false, 9600, ""},
        {"rfc2217s://reg.example:2001?cert=c.pem", false, {}, "", 0, false, 0,
         "needs both cert= and key="},
        {"rfc2217://reg.example:2001?ca=x.pem", false, {}, "", 0, false, 0, "'ca' is unknown"},
        {"rfc2217://host", false, {}, "", 0, false, 0, "lacks its port"},
        {"rfc2217://:2000", false, {}, "", 0, false, 0, "lacks its host"},
        {"rfc2217://host:0", false, {}, "", 0, false, 0, "1 to 65535"},
        {"rfc2217://host:65536", false, {}, "", 0, false, 0, "1 to 65535"},
        {"rfc2217://host:20x0", false, {}, "", 0, false, 0, "1 to 65535"},
        {"rfc2217://::1:2000", false, {}, "", 0, false, 0, "brackets"},
        {"rfc2217://[::1:2000", false, {}, "", 0, false, 0, "']'"},
        {"rfc2217://host:2000?cts=maybe", false, {}, "", 0, false, 0, "cts takes on or off"},
        {"rfc2217://host:2000?baud=38400", false, {}, "", 0, false, 0, "'baud' is unknown"},
        {"tcp://host:2000?baud=-1", false, {}, "", 0, false, 0, "baud takes"},
        {"telnet://host:2000", false, {}, "", 0, false, 0, "'telnet' is unknown"},
        {"rfc2217://a b:2000", false, {}, "", 0, false, 0, "no host name"},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every name in the table counts as a network port name, even those that fail to parse,
        // such as an unknown scheme; the reason then comes from ParseNetworkPort.
        EXPECT_TRUE(IsNetworkPortName(c.name));
        NetworkPortAddress address;
        const std::string problem = ParseNetworkPort(c.name, address);
        // For a refused name only the reason is checked, as a substring; the address is not
        // examined.
        if (!c.sound) {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
            continue;
        }
        EXPECT_EQ(problem, "");
        EXPECT_EQ(address.kind, c.kind);
        EXPECT_EQ(address.host, c.host);
        EXPECT_EQ(address.port, c.port);
        EXPECT_EQ(address.ctsOff, c.ctsOff);
        EXPECT_EQ(address.fixedBaudRate, c.fixedBaud);
    }
    for (const char* local : {"/dev/ttyUSB0", "ttyS0", "SIM", "COM5", "/tmp/a://b"})
        EXPECT_FALSE(IsNetworkPortName(local)) << local;
}

TEST(NetworkPortName, ARawServerRefusesAnyOtherSpeedThanItsOwn) {
    EXPECT_EQ(NetworkPortSpeedProblem("tcp://h:1", 9600), "");
    EXPECT_NE(NetworkPortSpeedProblem("tcp://h:1", 38400).find("cannot be switched to 38400"),
              std::string::npos);
    EXPECT_EQ(NetworkPortSpeedProblem("tcp://h:1?baud=38400", 38400), "");
    EXPECT_EQ(NetworkPortSpeedProblem("rfc2217://h:1", 38400), "");
    EXPECT_EQ(NetworkPortSpeedProblem("/dev/ttyS0", 38400), "");
}

TEST(TelnetFraming, DataAndCommandsAreEscapedForTheWire) {
    Bytes wire;
    // A 0xFF in data is doubled on the wire; every other byte passes as it is.
    AppendData(wire, Bytes{0x01, 0xFF, 0x1D});
    EXPECT_EQ(wire, (Bytes{0x01, 0xFF, 0xFF, 0x1D}));
    wire.clear();
    // 38400 is 0x00009600, sent as four bytes with the most significant first.
    const Bytes baud{0x00, 0x00, 0x96, 0x00};
    AppendComPortCommand(wire, ComPortCommand::SetBaudRate, baud);
    // A command frame is IAC SB, option 44, the command code (1 for the speed), the value, then
    // IAC SE.
    EXPECT_EQ(wire, (Bytes{kIac, kSb, 44, 1, 0x00, 0x00, 0x96, 0x00, kIac, kSe}));
    wire.clear();
    const Bytes mask{0xFF};
    // A 0xFF inside a command value is doubled too, so the frame carries 0xFF 0xFF after code 11.
    AppendComPortCommand(wire, ComPortCommand::SetModemStateMask, mask);
    EXPECT_EQ(wire, (Bytes{kIac, kSb, 44, 11, 0xFF, 0xFF, kIac, kSe}));
}

// data is what remains after unescaping; negotiations is a count; replies hold (command, value)
// pairs.
struct DecodeCase {
    const char* what;
    Bytes in;
    Bytes data;
    std::size_t negotiations;
    std::vector<std::pair<std::uint8_t, Bytes>> replies;
};

TEST(TelnetFraming, WhatTheServerSendsIsSplitIntoDataAndEvents) {
    // Server answers carry the client's code plus 100, so 101 is reported as command 1 and 107 as
    // command 7. Codes below 100, other options, empty subnegotiations and ones cut off by another
    // command give no reply, but the bytes after them are still data. Negotiations are counted
    // whatever their option.
    const DecodeCase cases[] = {
        {"plain data", {0x01, 0x02}, {0x01, 0x02}, 0, {}},
        {"a doubled 0xFF is one data byte", {0x41, kIac, kIac, 0x42}, {0x41, 0xFF, 0x42}, 0, {}},
        {"negotiations between data", {0x41, kIac, kDo, 44, kIac, kWill, 0, 0x42}, {0x41, 0x42},
         2, {}},
        {"a confirmed speed", {kIac, kSb, 44, 101, 0, 0, 0x96, 0, kIac, kSe}, {}, 0,
         {{1, {0, 0, 0x96, 0}}}},
        {"a modem state holding 0xFF", {kIac, kSb, 44, 107, kIac, kIac, kIac, kSe}, {}, 0,
         {{7, {0xFF}}}},
        {"a client's command is no answer", {kIac, kSb, 44, 1, 0, 0, 0x96, 0, kIac, kSe}, {}, 0,
         {}},
        {"another option's subnegotiation", {kIac, kSb, 24, 1, kIac, kSe, 0x33}, {0x33}, 0, {}},
        {"NOP and go-ahead carry nothing", {kIac, 241, 0x31, kIac, 249}, {0x31}, 0, {}},
        {"a stray SE", {kIac, kSe, 0x32}, {0x32}, 0, {}},
        {"an empty subnegotiation", {kIac, kSb, kIac, kSe, 0x34}, {0x34}, 0, {}},
        {"a subnegotiation broken off by a negotiation",
         {kIac, kSb, 44, 107, 0x10, kIac, kDo, 3, 0x35},
         {0x35},
         1,
         {}},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole, and byte by byte: a command may arrive in pieces.
        for (const bool piecewise : {false, true}) {
            TelnetDecoder decoder;
            Bytes data;
            TelnetDecoder::Events events;
            if (piecewise) {
                for (const std::uint8_t byte : c.in) decoder.Feed(Bytes{byte}, data, events);
            } else {
                decoder.Feed(c.in, data, events);
            }
            EXPECT_EQ(data, c.data);
            EXPECT_EQ(events.negotiations.size(), c.negotiations);
            ASSERT_EQ(events.replies.size(), c.replies.size());
            for (std::size_t i = 0; i < c.replies.size(); ++i) {
                EXPECT_EQ(events.replies[i].command, c.replies[i].first);
                EXPECT_EQ(events.replies[i].value, c.replies[i].second);
            }
        }
    }
}

TEST(TelnetFraming, AnEndlessSubnegotiationIsDroppedWithoutGrowing) {
    TelnetDecoder decoder;
    Bytes data;
    TelnetDecoder::Events events;
    // A modem-state subnegotiation whose value runs to 100000 bytes before IAC SE.
    Bytes in{kIac, kSb, 44, 107};
    in.insert(in.end(), 100000, 0x10);
    in.insert(in.end(), {kIac, kSe, 0x36});
    decoder.Feed(in, data, events);
    // The oversized value is dropped without a reply, while the byte after IAC SE is still
    // delivered as data.
    EXPECT_TRUE(events.replies.empty());
    EXPECT_EQ(data, Bytes{0x36});
}

}  // namespace
