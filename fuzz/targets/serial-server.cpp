// What a serial server on the network sends (telnet with the COM-PORT-OPTION), in pieces of
// every size: read without a crash or a hang, never more data than came, no answer longer than
// the reader keeps, and the same reading whatever the pieces; and the same bytes taken as a
// port's name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "TelnetComPort.h"
#include "platform/NetworkPort.h"

using tm_platform::net_detail::TelnetDecoder;

namespace {

struct Reading {
    std::vector<std::uint8_t> data;
    std::size_t negotiations = 0;
    std::vector<std::vector<std::uint8_t>> values;
};

Reading Read(const std::uint8_t* bytes, std::size_t size, std::size_t piece) {
    TelnetDecoder decoder;
    Reading reading;
    for (std::size_t at = 0; at < size; at += piece) {
        TelnetDecoder::Events events;
        std::vector<std::uint8_t> data;
        const std::size_t length = std::min(piece, size - at);
        decoder.Feed({bytes + at, length}, data, events);
        if (data.size() > length) std::abort();
        reading.data.insert(reading.data.end(), data.begin(), data.end());
        reading.negotiations += events.negotiations.size();
        for (const auto& reply : events.replies) {
            if (reply.value.size() > TelnetDecoder::kLongestValue) std::abort();
            if (reply.dataBefore > data.size()) std::abort();
            reading.values.push_back(reply.value);
        }
    }
    return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Reading whole = Read(data, size, size == 0 ? 1 : size);
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}}) {
        const Reading pieces = Read(data, size, piece);
        if (pieces.data != whole.data || pieces.negotiations != whole.negotiations ||
            pieces.values != whole.values)
            std::abort();
    }
    tm_platform::NetworkPortAddress address;
    const std::string name(reinterpret_cast<const char*>(data), size);
    if (tm_platform::ParseNetworkPort(name, address).empty() &&
        (address.host.empty() || address.port == 0))
        std::abort();
    return 0;
}
