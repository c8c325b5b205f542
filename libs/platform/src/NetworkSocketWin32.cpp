// TCP connections on Winsock.

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>

#include "ErrorTextWin32.h"
#include "NetworkSocket.h"

namespace tm_platform::net_detail {

namespace {

using Ms = std::chrono::milliseconds;

// A negative count becomes 0, an immediate check, so it never reaches WSAPoll, where a negative
// time-out means waiting without end. Counts above INT_MAX are capped; for example, -5 ms gives 0.
int PollMilliseconds(Ms wait) {
    return static_cast<int>(std::clamp<Ms::rep>(wait.count(), 0, INT_MAX));
}

// Winsock is started once for the program and left running until it ends.
bool StartWinsock() {
    static std::once_flag once;
    static bool started = false;
    // call_once makes simultaneous first callers wait for the single WSAStartup. A failure is
    // remembered as well, so later calls return false without trying again.
    std::call_once(once, [] {
        WSADATA data{};
        started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
    });
    return started;
}

// The errno value that says the same as a Winsock error, as the port objects expect them.
int ErrnoOf(int code) {
    // Reset, aborted and network-reset all become EPIPE, so callers see one code for a lost
    // connection. Any code not listed, including 0, becomes EIO.
    switch (code) {
        case WSAECONNREFUSED:
            return ECONNREFUSED;
        case WSAETIMEDOUT:
            return ETIMEDOUT;
        case WSAECONNRESET:
        case WSAECONNABORTED:
        case WSAENETRESET:
            return EPIPE;
        case WSAEHOSTUNREACH:
        case WSAENETUNREACH:
            return EHOSTUNREACH;
        default:
            return EIO;
    }
}

// Owns one connected SOCKET and closes it on destruction; copying is deleted so that it is closed
// only once. Failures keep the raw Winsock code in m_error, and LastError translates it only when
// asked.
class WinsockSocket final : public NetworkSocket {
  public:
    explicit WinsockSocket(SOCKET socket) : m_socket(socket) {}
    ~WinsockSocket() override { closesocket(m_socket); }
    WinsockSocket(const WinsockSocket&) = delete;
    WinsockSocket& operator=(const WinsockSocket&) = delete;

    // One poll on one socket. A result of 0 means the time ran out, and a poll failure is recorded
    // through Failed.
    Wait WaitFor(bool forWrite, Ms timeout) override {
        WSAPOLLFD entry{m_socket, static_cast<SHORT>(forWrite ? POLLWRNORM : POLLRDNORM), 0};
        const int result = WSAPoll(&entry, 1, PollMilliseconds(timeout));
        if (result == SOCKET_ERROR) return Failed(WSAGetLastError());
        return result == 0 ? Wait::TimedOut : Wait::Ready;
    }

    // A length above INT_MAX is sent in part and the caller gets the count. WSAEWOULDBLOCK on the
    // non-blocking socket gives 0, meaning "wait and try again". -1 means a failure whose code is
    // kept.
    long Send(const std::uint8_t* data, std::size_t length) override {
        const int chunk = static_cast<int>(std::min<std::size_t>(length, INT_MAX));
        const int sent = ::send(m_socket, reinterpret_cast<const char*>(data), chunk, 0);
        if (sent != SOCKET_ERROR) return sent;
        if (WSAGetLastError() == WSAEWOULDBLOCK) return 0;
        Failed(WSAGetLastError());
        return -1;
    }

    // A return of 0 means either "nothing yet" or "the server closed the connection". Only in the
    // second case is Closed() set, and it tells the two apart.
    long Receive(std::uint8_t* data, std::size_t length) override {
        const int chunk = static_cast<int>(std::min<std::size_t>(length, INT_MAX));
        const int got = ::recv(m_socket, reinterpret_cast<char*>(data), chunk, 0);
        if (got > 0) return got;
        if (got == 0) {
            m_closed = true;
            return 0;
        }
        if (WSAGetLastError() == WSAEWOULDBLOCK) return 0;
        Failed(WSAGetLastError());
        return -1;
    }

    std::size_t Unacknowledged() const override { return 0; }  // Winsock does not say
    bool Closed() const override { return m_closed; }
    // With no failure recorded, m_error is 0 and ErrnoOf maps it to EIO.
    int LastError() const override { return ErrnoOf(m_error); }
    std::string LastErrorText() const override {
        return win32_detail::ErrorText(static_cast<unsigned long>(m_error));
    }

  private:
    // Returns Wait::Failed so WaitFor can pass it straight on; Send and Receive ignore the return.
    Wait Failed(int code) {
        m_error = code;
        return Wait::Failed;
    }

    SOCKET m_socket;
    int m_error = 0;
    bool m_closed = false;
};

// Waits for a non-blocking connect to finish: 0 connected, else the Winsock error.
int AwaitConnect(SOCKET socket, Clock::Steady deadline, const StopCheck& stop) {
    // Every pass checks the stop request first, so a stop ends the wait even well before the
    // deadline, with WSAECANCELLED.
    while (true) {
        if (stop && stop()) return WSAECANCELLED;
        const auto now = CurrentClock().Now();
        if (now >= deadline) return WSAETIMEDOUT;
        // ceil keeps a remainder under a millisecond from becoming a 0 ms poll; for example, 1.2
        // ms left polls for 2 ms. Capping at kStopLook brings the stop check round again after at
        // most that long.
        const Ms wait = std::min(std::chrono::ceil<Ms>(deadline - now), kStopLook);
        WSAPOLLFD entry{socket, POLLWRNORM, 0};
        const int result = WSAPoll(&entry, 1, PollMilliseconds(wait));
        if (result == SOCKET_ERROR) return WSAGetLastError();
        if (result == 0) {
            // If the clock reads the same after a timed-out poll, the wait is passed to the
            // clock's Sleep, so the loop does not run again at an unchanged time.
            if (CurrentClock().Now() == now) CurrentClock().Sleep(wait);
            continue;
        }
        // Writability only says the connect finished; SO_ERROR holds whether it succeeded (0) or
        // the Winsock error.
        int code = 0;
        int size = sizeof code;
        if (getsockopt(socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&code), &size) != 0)
            return WSAGetLastError();
        // A refused connection shows as an error event without SO_ERROR on older systems.
        if (code == 0 && (entry.revents & (POLLERR | POLLHUP)) != 0) return WSAECONNREFUSED;
        return code;
    }
}

// Chooses the user's message by Winsock code; any other code is described with the system's own
// text for it.
std::string ConnectFailureText(const std::string& shown, int code) {
    switch (code) {
        case WSAECONNREFUSED:
            return shown + " refused the connection: no serial server listens there.";
        case WSAETIMEDOUT:
            return shown + " did not answer: the connection could not be made in time.";
        case WSAECANCELLED:
            return shown + ": stopped on request.";
        default:
            return shown + " cannot be reached: " +
                   win32_detail::ErrorText(static_cast<unsigned long>(code)) + ".";
    }
}

}  // namespace

// Resolves the host, then tries each address in the resolver's order until one connects. Every try
// shares one deadline and one stop check. On failure it returns null with error filled in; on
// success the caller owns the socket.
std::unique_ptr<NetworkSocket> ConnectSocket(const std::string& host, std::uint16_t port,
                                             const std::string& shown, Ms timeout,
                                             const StopCheck& stop, SerialError& error) {
    if (!StartWinsock()) {
        error = SerialError{EIO, shown + ": the system's network layer cannot be started."};
        return nullptr;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    // A resolver failure is reported as EHOSTUNREACH, with the resolver's code turned into text.
    if (const int code = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); code != 0) {
        error = SerialError{EHOSTUNREACH, shown + ": the host " + host + " is unknown (" +
                                              win32_detail::ErrorText(
                                                  static_cast<unsigned long>(code)) +
                                              ")."};
        return nullptr;
    }
    // The deadline is set once, after resolving, so time spent on early addresses is taken from
    // later ones.
    const auto deadline = CurrentClock().Now() + timeout;
    // If no address gets as far as a connect, the reported error stays a refusal unless socket()
    // itself failed.
    int lastCode = WSAECONNREFUSED;
    for (addrinfo* address = found; address != nullptr; address = address->ai_next) {
        const SOCKET socket =
            ::socket(address->ai_family, address->ai_socktype, address->ai_protocol);
        if (socket == INVALID_SOCKET) {
            lastCode = WSAGetLastError();
            continue;
        }
        u_long nonBlocking = 1;
        // A non-blocking connect returns at once so AwaitConnect can enforce the deadline and the
        // stop request. The socket stays non-blocking afterwards, which is why Send and Receive
        // turn WSAEWOULDBLOCK into 0.
        ioctlsocket(socket, FIONBIO, &nonBlocking);
        int code = 0;
        if (::connect(socket, address->ai_addr, static_cast<int>(address->ai_addrlen)) != 0) {
            code = WSAGetLastError();
            if (code == WSAEWOULDBLOCK) code = AwaitConnect(socket, deadline, stop);
        }
        if (code == 0) {
            freeaddrinfo(found);
            const BOOL on = TRUE;
            // TCP_NODELAY sends small writes at once instead of holding them back; SO_KEEPALIVE
            // lets a silent dead peer eventually be noticed.
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
                       sizeof on);
            setsockopt(socket, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<const char*>(&on),
                       sizeof on);
            return std::make_unique<WinsockSocket>(socket);
        }
        closesocket(socket);
        lastCode = code;
        // A time-out or stop ends all tries, since the deadline is shared. Other errors move on to
        // the next address.
        if (code == WSAECANCELLED || code == WSAETIMEDOUT) break;
    }
    freeaddrinfo(found);
    // ErrnoOf has no entry for WSAECANCELLED (it would give EIO), so a stop is mapped to ECANCELED
    // here.
    const int errnoCode = lastCode == WSAECANCELLED ? ECANCELED : ErrnoOf(lastCode);
    error = SerialError{errnoCode, ConnectFailureText(shown, lastCode)};
    return nullptr;
}

}  // namespace tm_platform::net_detail
