#include "platform/NetworkPort.h"

#include <charconv>
#include <string_view>

namespace tm_platform {

namespace {

constexpr std::string_view kSeparator = "://";

bool ReadNumber(std::string_view text, std::uint64_t limit, std::uint64_t& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits within limit: an empty text, a sign, trailing characters or an
    // out-of-range value all fail, and "65536" with limit 65535 fails.
    return error == std::errc() && end == text.data() + text.size() && value <= limit;
}

std::string ReadOption(std::string_view option, NetworkPortAddress& address) {
    // Without '=' the value is empty, so a bare "cts" is refused and a bare "ca" asks for a file
    // name.
    const auto equals = option.find('=');
    const std::string_view key = option.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : option.substr(equals + 1);
    if (key == "cts") {
        if (value == "off") {
            address.ctsOff = true;
            return {};
        }
        if (value == "on") {
            address.ctsOff = false;
            return {};
        }
        return "cts takes on or off";
    }
    if (address.kind == NetworkPortKind::Rfc2217Tls &&
        (key == "ca" || key == "cert" || key == "key")) {
        if (value.empty()) return std::string(key) + " takes a file name";
        std::string& file = key == "ca" ? address.caFile
                            : key == "cert" ? address.certFile
                                            : address.keyFile;
        file = std::string(value);
        return {};
    }
    if (key == "baud" && address.kind == NetworkPortKind::RawTcp) {
        std::uint64_t baud = 0;
        if (!ReadNumber(value, 4000000, baud) || baud < 50)
            return "baud takes a speed from 50 to 4000000";
        address.fixedBaudRate = static_cast<std::uint32_t>(baud);
        return {};
    }
    return "the option '" + std::string(key) + "' is unknown";
}

}  // namespace

bool IsNetworkPortName(const std::string& name) {
    const auto separator = name.find(kSeparator);
    return separator != std::string::npos && separator > 0 &&
           name.find('/') == separator + 1;  // no path before the scheme
}

std::string ParseNetworkPort(const std::string& name, NetworkPortAddress& address) {
    // The address is reset first, so fields from an earlier parse never survive a failure or a
    // shorter name.
    address = NetworkPortAddress{};
    const auto separator = name.find(kSeparator);
    if (!IsNetworkPortName(name)) return name + " is no network address";
    const std::string scheme = name.substr(0, separator);
    if (scheme == "rfc2217")
        address.kind = NetworkPortKind::Rfc2217;
    else if (scheme == "rfc2217s")
        address.kind = NetworkPortKind::Rfc2217Tls;
    else if (scheme == "tcp")
        address.kind = NetworkPortKind::RawTcp;
    else
        return name + ": the kind of port '" + scheme +
               "' is unknown (rfc2217://, rfc2217s:// or tcp://)";

    std::string_view rest = std::string_view(name).substr(separator + kSeparator.size());
    std::string_view options;
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        options = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    std::string_view portText;
    if (!rest.empty() && rest.front() == '[') {
        const auto close = rest.find(']');
        if (close == std::string_view::npos) return name + ": the address lacks its ']'";
        address.host = std::string(rest.substr(1, close - 1));
        if (rest.size() < close + 2 || rest[close + 1] != ':')
            return name + ": the address lacks its port (HOST:PORT)";
        portText = rest.substr(close + 2);
    } else {
        // The last colon splits off the port, so any colon left in the host means an unbracketed
        // IPv6 address: "::1:80" gives host "::1" and is refused.
        const auto colon = rest.rfind(':');
        if (colon == std::string_view::npos) return name + ": the address lacks its port (HOST:PORT)";
        address.host = std::string(rest.substr(0, colon));
        portText = rest.substr(colon + 1);
        if (address.host.find(':') != std::string::npos)
            return name + ": an IPv6 address stands in brackets ([::1]:PORT)";
    }
    if (address.host.empty()) return name + ": the address lacks its host";
    if (address.host.find_first_of("/ \t") != std::string::npos)
        return name + ": the host '" + address.host + "' is no host name";
    std::uint64_t port = 0;
    if (!ReadNumber(portText, 65535, port) || port == 0)
        return name + ": the port must be a number from 1 to 65535";
    address.port = static_cast<std::uint16_t>(port);

    // "cts=on&&cts=off" yields an empty option between the ampersands, which ReadOption reports as
    // unknown; a trailing '?' leaves no options at all.
    while (!options.empty()) {
        const auto amp = options.find('&');
        const std::string_view option = options.substr(0, amp);
        if (std::string problem = ReadOption(option, address); !problem.empty())
            return name + ": " + problem;
        options = amp == std::string_view::npos ? std::string_view() : options.substr(amp + 1);
    }
    if (address.certFile.empty() != address.keyFile.empty())
        return name + ": a client certificate needs both cert= and key=";
    return {};
}

std::string NetworkPortSpeedProblem(const std::string& name, std::uint32_t baudRate) {
    NetworkPortAddress address;
    // Names that are not network ports, that do not parse, or that are not raw TCP give no speed
    // problem.
    if (!IsNetworkPortName(name) || !ParseNetworkPort(name, address).empty()) return {};
    if (address.kind != NetworkPortKind::RawTcp || address.fixedBaudRate == baudRate) return {};
    return name + " is a raw TCP serial server that runs at its own " +
           std::to_string(address.fixedBaudRate) + " baud; it cannot be switched to " +
           std::to_string(baudRate) + " baud. Use rfc2217:// for a server that can.";
}

}  // namespace tm_platform
