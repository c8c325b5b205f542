// TCP connections on POSIX sockets.

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#if __has_include(<linux/sockios.h>)
#include <linux/sockios.h>
#endif

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "NetworkSocket.h"

namespace tm_platform::net_detail {

namespace {

using Ms = std::chrono::milliseconds;

// poll takes an int and treats a negative timeout as waiting forever, so the wait is clamped: -5
// ms becomes 0, and anything above INT_MAX ms becomes INT_MAX.
int PollMilliseconds(Ms wait) {
    return static_cast<int>(std::clamp<Ms::rep>(wait.count(), 0, INT_MAX));
}

// Owns one non-blocking socket descriptor and closes it on destruction; copying is deleted so the
// descriptor is closed exactly once. Failures store errno for LastError and LastErrorText.
class PosixSocket final : public NetworkSocket {
  public:
    explicit PosixSocket(int fd) : m_fd(fd) {}
    ~PosixSocket() override { ::close(m_fd); }
    PosixSocket(const PosixSocket&) = delete;
    PosixSocket& operator=(const PosixSocket&) = delete;

    Wait WaitFor(bool forWrite, Ms timeout) override {
        pollfd entry{m_fd, static_cast<short>(forWrite ? POLLOUT : POLLIN), 0};
        while (true) {
            const int result = ::poll(&entry, 1, PollMilliseconds(timeout));
            // A signal that interrupts poll restarts it with the full timeout again.
            if (result < 0 && errno == EINTR) continue;
            if (result < 0) return Failed(errno);
            if (result == 0) return Wait::TimedOut;
            // A hang-up or an error is for Receive or Send to say.
            return Wait::Ready;
        }
    }

    long Send(const std::uint8_t* data, std::size_t length) override {
        while (true) {
            // MSG_NOSIGNAL makes a write to a closed connection fail with an error instead of
            // raising SIGPIPE.
            const ssize_t sent = ::send(m_fd, data, length, MSG_NOSIGNAL);
            if (sent >= 0) return static_cast<long>(sent);
            if (errno == EINTR) continue;
            // The socket is non-blocking, so a full send buffer is not a failure: 0 bytes are sent
            // now.
            if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
            Failed(errno);
            return -1;
        }
    }

    long Receive(std::uint8_t* data, std::size_t length) override {
        while (true) {
            const ssize_t got = ::recv(m_fd, data, length, 0);
            if (got > 0) return static_cast<long>(got);
            // recv returning 0 is the server's orderly close; only m_closed tells it apart from an
            // empty non-blocking read (EAGAIN below).
            if (got == 0) {
                m_closed = true;
                return 0;
            }
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
            Failed(errno);
            return -1;
        }
    }

    std::size_t Unacknowledged() const override {
#ifdef SIOCOUTQ
        int queued = 0;
        if (ioctl(m_fd, SIOCOUTQ, &queued) != 0 || queued < 0) return 0;
        return static_cast<std::size_t>(queued);
#else
        return 0;
#endif
    }

    bool Closed() const override { return m_closed; }
    int LastError() const override { return m_error; }
    std::string LastErrorText() const override { return std::strerror(m_error); }

  private:
    Wait Failed(int code) {
        m_error = code;
        return Wait::Failed;
    }

    int m_fd;
    int m_error = 0;
    bool m_closed = false;
};

// Waits for a non-blocking connect to finish: 0 connected, else the error number.
int AwaitConnect(int fd, Clock::Steady deadline, const StopCheck& stop) {
    // Polls in slices of at most kStopLook so that stop is asked between them, against a deadline
    // the caller shares across all addresses. Once the socket is writable, SO_ERROR holds the
    // connect result, which is 0 on success.
    while (true) {
        if (stop && stop()) return ECANCELED;
        const auto now = CurrentClock().Now();
        if (now >= deadline) return ETIMEDOUT;
        const Ms wait = std::min(std::chrono::ceil<Ms>(deadline - now), kStopLook);
        pollfd entry{fd, POLLOUT, 0};
        const int result = ::poll(&entry, 1, PollMilliseconds(wait));
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return errno;
        if (result == 0) {
            // A clock that stands still in a test must not make this endless.
            if (CurrentClock().Now() == now) CurrentClock().Sleep(wait);
            continue;
        }
        int code = 0;
        socklen_t size = sizeof code;
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &code, &size) != 0) return errno;
        return code;
    }
}

// Turns the codes that connect and AwaitConnect produce into a sentence that names the address as
// shown.
std::string ConnectFailureText(const std::string& shown, int code) {
    switch (code) {
        case ECONNREFUSED:
            return shown + " refused the connection: no serial server listens there.";
        case ETIMEDOUT:
            return shown + " did not answer: the connection could not be made in time.";
        case ECANCELED:
            return shown + ": stopped on request.";
        default:
            return shown + " cannot be reached: " + std::string(std::strerror(code)) + ".";
    }
}

}  // namespace

std::unique_ptr<NetworkSocket> ConnectSocket(const std::string& host, std::uint16_t port,
                                             const std::string& shown, Ms timeout,
                                             const StopCheck& stop, SerialError& error) {
    addrinfo hints{};
    // AF_UNSPEC returns both IPv4 and IPv6 addresses. A lookup failure is recorded with errno only
    // for EAI_SYSTEM; otherwise it is recorded as EHOSTUNREACH with the resolver's text.
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int code = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); code != 0) {
        error = SerialError{code == EAI_SYSTEM ? errno : EHOSTUNREACH,
                            shown + ": the host " + host + " is unknown (" +
                                gai_strerror(code) + ")."};
        return nullptr;
    }
    // One deadline covers every address tried, so timeout bounds the whole connect rather than
    // each attempt.
    const auto deadline = CurrentClock().Now() + timeout;
    int lastCode = ECONNREFUSED;
    for (addrinfo* address = found; address != nullptr; address = address->ai_next) {
        // Created non-blocking so that connect returns at once with EINPROGRESS and AwaitConnect
        // can honour the deadline and stop; close-on-exec keeps the descriptor out of programs
        // started with exec.
        const int fd = ::socket(address->ai_family,
                                address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                address->ai_protocol);
        if (fd < 0) {
            lastCode = errno;
            continue;
        }
        int code = 0;
        if (::connect(fd, address->ai_addr, address->ai_addrlen) != 0)
            code = errno == EINPROGRESS ? AwaitConnect(fd, deadline, stop) : errno;
        if (code == 0) {
            freeaddrinfo(found);
            // Frames go out as they are written, not gathered; a dead server is noticed.
            const int on = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
            return std::make_unique<PosixSocket>(fd);
        }
        ::close(fd);
        lastCode = code;
        // A stop request or a spent deadline ends the search. A refusal or any other error moves
        // on to the next address, and the last code becomes the reported reason.
        if (code == ECANCELED || code == ETIMEDOUT) break;
    }
    freeaddrinfo(found);
    error = SerialError{lastCode, ConnectFailureText(shown, lastCode)};
    return nullptr;
}

}  // namespace tm_platform::net_detail
