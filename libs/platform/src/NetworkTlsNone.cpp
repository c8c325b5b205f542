// A build without a TLS library: rfc2217s:// ports are refused with the reason.

#include <cerrno>

#include "NetworkSocket.h"

namespace tm_platform::net_detail {

std::unique_ptr<NetworkSocket> StartTls(std::unique_ptr<NetworkSocket>, const TlsOptions&,
                                        const std::string& shown, std::chrono::milliseconds,
                                        SerialError& error) {
    error = SerialError{ENOTSUP, shown + ": this build of Tillmate has no TLS; use a build "
                                         "with OpenSSL, or rfc2217:// on a trusted network."};
    return nullptr;
}

}  // namespace tm_platform::net_detail
