#pragma once
// One TCP connection to a serial server, without blocking: connect with a deadline and a stop
// request, wait, send and receive what is possible now. Each system's calls stand in its own
// file (NetworkSocketPosix.cpp, NetworkSocketWin32.cpp).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/SerialDevice.h"

namespace tm_platform::net_detail {

class NetworkSocket {
  public:
    enum class Wait { Ready, TimedOut, Failed };

    virtual ~NetworkSocket() = default;

    // Waits up to timeout for data to read (forWrite false) or room to write.
    virtual Wait WaitFor(bool forWrite, std::chrono::milliseconds timeout) = 0;
    // What could be sent now (0 when the system buffer is full), or -1 on failure.
    virtual long Send(const std::uint8_t* data, std::size_t length) = 0;
    // What has come (0 with Closed() set when the server closed the connection; 0 alone when
    // nothing waits), or -1 on failure.
    virtual long Receive(std::uint8_t* data, std::size_t length) = 0;
    // Bytes sent but not yet taken by the server; 0 where the system does not say.
    virtual std::size_t Unacknowledged() const = 0;
    virtual bool Closed() const = 0;
    // The system's error number and text of the last failure.
    virtual int LastError() const = 0;
    virtual std::string LastErrorText() const = 0;
};

// Connects to host:port within timeout, asking stop at least every kStopLook. Null, with the
// reason (naming the address as `shown`) in error, when the host is unknown, the connection
// is refused or does not come in time, or stop answered true.
std::unique_ptr<NetworkSocket> ConnectSocket(const std::string& host, std::uint16_t port,
                                             const std::string& shown,
                                             std::chrono::milliseconds timeout,
                                             const StopCheck& stop, SerialError& error);

// The same connection with TLS over it: the handshake within timeout, the server's certificate
// checked against caFile (empty: the system's authorities) and the host name, and the client's
// own certificate when certFile and keyFile are given. Null, with the reason in error, when the
// check or the handshake fails: nothing is sent over a link that was not checked.
struct TlsOptions {
    std::string host;
    std::string caFile;
    std::string certFile;
    std::string keyFile;
};
std::unique_ptr<NetworkSocket> StartTls(std::unique_ptr<NetworkSocket> plain,
                                        const TlsOptions& options, const std::string& shown,
                                        std::chrono::milliseconds timeout, SerialError& error);

}  // namespace tm_platform::net_detail
