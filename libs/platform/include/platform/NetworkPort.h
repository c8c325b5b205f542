#pragma once
// Serial ports reached through a serial server on the network, named by address:
//   rfc2217://HOST:PORT   telnet with COM-port control (ser2net, Ethernet device servers)
//   rfc2217s://HOST:PORT  the same over TLS (ser2net's ssl layer), the server's certificate
//                         checked against the system's authorities or ?ca=FILE, with an
//                         optional client certificate (?cert=FILE&key=FILE)
//   tcp://HOST:PORT       a raw TCP serial server at its own fixed speed
// with options after '?': cts=off (the server reports no CTS; it reads high), baud=N (the fixed
// speed of a raw server, 9600 unless said). A host may be a name, an IPv4 address or an IPv6
// address in brackets.

#include <cstdint>
#include <string>

namespace tm_platform {

enum class NetworkPortKind { Rfc2217, Rfc2217Tls, RawTcp };

struct NetworkPortAddress {
    NetworkPortKind kind = NetworkPortKind::Rfc2217;
    std::string host;
    std::uint16_t port = 0;
    bool ctsOff = false;
    std::uint32_t fixedBaudRate = 9600;  // raw TCP only
    // TLS only: the authorities to trust (empty: the system's), a client certificate and key.
    std::string caFile;
    std::string certFile;
    std::string keyFile;
};

// Whether name is written as a network address ("scheme://..."), known scheme or not.
bool IsNetworkPortName(const std::string& name);

// Reads a network port name; an empty text when it is sound, else why not.
std::string ParseNetworkPort(const std::string& name, NetworkPortAddress& address);

// Why the port cannot run at baudRate, or an empty text when it can (or is no network port):
// a raw TCP server runs at its own fixed speed only.
std::string NetworkPortSpeedProblem(const std::string& name, std::uint32_t baudRate);

}  // namespace tm_platform
