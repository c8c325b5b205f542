// TLS over a serial server's connection with OpenSSL: the bytes go through the connection's
// own Send and Receive, so the time-outs and the stop request stay those of the connection.

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <cerrno>
#include <climits>

#include "NetworkSocket.h"

namespace tm_platform::net_detail {

namespace {

using Ms = std::chrono::milliseconds;

// Takes the oldest queued OpenSSL error and clears the rest, so a later call does not report a
// stale reason. Text longer than the 256-byte buffer is cut off.
std::string OpenSslError() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "no further reason given";
    char text[256] = {};
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

// The BIO that carries TLS records over a NetworkSocket.
int BioWrite(BIO* bio, const char* data, int length) {
    // The BIO's data is the plain NetworkSocket set by TlsSocket's constructor. A Send result of 0
    // (would block) sets the retry flag, so SSL_write or SSL_connect report WANT_WRITE instead of
    // failing. A negative length is sent as 0.
    auto* socket = static_cast<NetworkSocket*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    const long sent = socket->Send(reinterpret_cast<const std::uint8_t*>(data),
                                   static_cast<std::size_t>(std::max(length, 0)));
    if (sent > 0) return static_cast<int>(sent);
    if (sent == 0) BIO_set_retry_write(bio);
    return -1;
}

// Three outcomes: bytes are returned as they are; 0 while the connection is open sets retry-read
// so OpenSSL reports WANT_READ; 0 after the server's close is end of file. A failure returns -1
// with no retry flag.
int BioRead(BIO* bio, char* data, int length) {
    auto* socket = static_cast<NetworkSocket*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    const long got = socket->Receive(reinterpret_cast<std::uint8_t*>(data),
                                     static_cast<std::size_t>(std::max(length, 0)));
    if (got > 0) return static_cast<int>(got);
    if (got == 0 && !socket->Closed()) {
        BIO_set_retry_read(bio);
        return -1;
    }
    return got == 0 ? 0 : -1;
}

// Only a flush answers success. Writes go straight to Send with nothing buffered here, so there is
// nothing to flush; all other controls answer 0.
long BioControl(BIO*, int command, long, void*) {
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

// The method table is made once, on first use, and kept for the whole program. A fresh type index
// keeps it from matching any of OpenSSL's own BIO types.
BIO_METHOD* SocketBioMethod() {
    static BIO_METHOD* method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK,
                                        "tillmate serial server");
        BIO_meth_set_write(made, BioWrite);
        BIO_meth_set_read(made, BioRead);
        BIO_meth_set_ctrl(made, BioControl);
        return made;
    }();
    return method;
}

// Layers TLS over a plain connection that it owns, together with the SSL object and the context
// handed over by StartTls. The destructor body frees the SSL, and with it the BIO, before the
// member m_plain is destroyed, so the BIO's raw pointer never outlives the socket it names.
class TlsSocket final : public NetworkSocket {
  public:
    TlsSocket(std::unique_ptr<NetworkSocket> plain, SSL_CTX* context)
        : m_plain(std::move(plain)), m_context(context), m_ssl(SSL_new(context)) {
        BIO* bio = BIO_new(SocketBioMethod());
        // A raw pointer: ownership stays with m_plain.
        BIO_set_data(bio, m_plain.get());
        BIO_set_init(bio, 1);
        // One BIO serves both directions, so reads and writes both go through the plain socket.
        SSL_set_bio(m_ssl, bio, bio);
    }
    ~TlsSocket() override {
        SSL_free(m_ssl);
        SSL_CTX_free(m_context);
    }
    TlsSocket(const TlsSocket&) = delete;
    TlsSocket& operator=(const TlsSocket&) = delete;

    SSL* Ssl() { return m_ssl; }

    Wait WaitFor(bool forWrite, Ms timeout) override {
        // Bytes already decrypted and buffered inside OpenSSL would not show on the socket, so
        // polling for them could wait in vain.
        if (!forWrite && SSL_pending(m_ssl) > 0) return Wait::Ready;
        // A record half read waits for the rest; a write that had to read first waits for it.
        const bool wantsRead = !forWrite || m_wantRead;
        // m_wantRead comes from the last SSL call, through Trouble.
        const Wait ready = m_plain->WaitFor(!wantsRead, timeout);
        if (ready == Wait::Failed) Failed(m_plain->LastError(), m_plain->LastErrorText());
        return ready;
    }

    long Send(const std::uint8_t* data, std::size_t length) override {
        // A zero-length send returns 0 at once without touching the TLS state.
        if (length == 0) return 0;
        // SSL_get_error looks at the thread's error queue, so it is emptied before each call to
        // keep older errors out.
        ERR_clear_error();
        const int sent = SSL_write(m_ssl, data, static_cast<int>(std::min<std::size_t>(length, INT_MAX)));
        if (sent > 0) return sent;
        return Trouble(sent);
    }

    long Receive(std::uint8_t* data, std::size_t length) override {
        ERR_clear_error();
        const int got = SSL_read(m_ssl, data, static_cast<int>(std::min<std::size_t>(length, INT_MAX)));
        if (got > 0) return got;
        return Trouble(got);
    }

    std::size_t Unacknowledged() const override { return m_plain->Unacknowledged(); }
    bool Closed() const override { return m_closed; }
    int LastError() const override { return m_error; }
    std::string LastErrorText() const override { return m_errorText; }

  private:
    // 0 when the call must wait, -1 on a failure (and Closed() after the server's close).
    long Trouble(int result) {
        // For example, WANT_WRITE clears m_wantRead and returns 0, so the next WaitFor(true) polls
        // the socket for writing. ZERO_RETURN (the server's close_notify) or a closed plain socket
        // marks the connection closed and also returns 0. Other failures take the plain socket's
        // error if it has one, or else EPROTO with OpenSSL's text.
        const int reason = SSL_get_error(m_ssl, result);
        m_wantRead = reason == SSL_ERROR_WANT_READ;
        if (reason == SSL_ERROR_WANT_READ || reason == SSL_ERROR_WANT_WRITE) return 0;
        if (reason == SSL_ERROR_ZERO_RETURN || m_plain->Closed()) {
            m_closed = true;
            return 0;
        }
        if (m_plain->LastError() != 0)
            Failed(m_plain->LastError(), m_plain->LastErrorText());
        else
            Failed(EPROTO, "TLS: " + OpenSslError());
        return -1;
    }
    // Keeps the code and text that LastError and LastErrorText report, and returns Wait::Failed so
    // WaitFor can use it.
    Wait Failed(int code, std::string text) {
        m_error = code;
        m_errorText = std::move(text);
        return Wait::Failed;
    }

    std::unique_ptr<NetworkSocket> m_plain;
    SSL_CTX* m_context;
    SSL* m_ssl;
    bool m_wantRead = false;
    bool m_closed = false;
    int m_error = 0;
    std::string m_errorText;
};

bool IsAddress(const std::string& host) {
    return host.find_first_not_of("0123456789.") == std::string::npos ||
           host.find(':') != std::string::npos;
}

}  // namespace

// Sets up a fresh client context for this one connection: TLS 1.2 or newer, with the server's
// certificate checked against the given or system authorities, plus an optional client
// certificate. It then runs the handshake under a deadline and returns the TLS connection, or null
// with error filled in.
std::unique_ptr<NetworkSocket> StartTls(std::unique_ptr<NetworkSocket> plain,
                                        const TlsOptions& options, const std::string& shown,
                                        Ms timeout, SerialError& error) {
    // Every refusal is EPROTO. On return, whichever of plain or tls still holds the connection is
    // destroyed, which closes it.
    auto refuse = [&](const std::string& why) {
        error = SerialError{EPROTO, shown + ": " + why};
        return nullptr;
    };
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (context == nullptr) return refuse("TLS cannot be started (" + OpenSslError() + ").");
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    // With SSL_VERIFY_PEER and no callback, a certificate chain that fails verification ends the
    // handshake.
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    const bool trusted = options.caFile.empty()
                             ? SSL_CTX_set_default_verify_paths(context) == 1
                             : SSL_CTX_load_verify_locations(context, options.caFile.c_str(),
                                                             nullptr) == 1;
    if (!trusted) {
        SSL_CTX_free(context);
        return refuse("the certificate authorities " +
                      (options.caFile.empty() ? std::string("of the system") : options.caFile) +
                      " cannot be read (" + OpenSslError() + ").");
    }
    // The client certificate is used only when certFile is set. Its key is read from keyFile as
    // PEM and must match the certificate.
    if (!options.certFile.empty() &&
        (SSL_CTX_use_certificate_chain_file(context, options.certFile.c_str()) != 1 ||
         SSL_CTX_use_PrivateKey_file(context, options.keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
         SSL_CTX_check_private_key(context) != 1)) {
        SSL_CTX_free(context);
        return refuse("the client certificate " + options.certFile + " with its key " +
                      options.keyFile + " cannot be used (" + OpenSslError() + ").");
    }
    // The context now belongs to tls. Later refusals free it through tls's destructor, which is
    // why only the earlier ones call SSL_CTX_free.
    auto tls = std::make_unique<TlsSocket>(std::move(plain), context);
    SSL* ssl = tls->Ssl();
    // The certificate must name the host that was asked for.
    X509_VERIFY_PARAM* check = SSL_get0_param(ssl);
    // An address is compared with the certificate's IP entries. A name gets a host-name check and
    // is sent as SNI; an address is not sent as SNI.
    if (IsAddress(options.host)) {
        X509_VERIFY_PARAM_set1_ip_asc(check, options.host.c_str());
    } else {
        X509_VERIFY_PARAM_set1_host(check, options.host.c_str(), 0);
        SSL_set_tlsext_host_name(ssl, options.host.c_str());
    }
    // The handshake has its own deadline, starting now, separate from the connect's.
    const auto deadline = CurrentClock().Now() + timeout;
    while (true) {
        ERR_clear_error();
        const int result = SSL_connect(ssl);
        if (result == 1) return tls;
        const int reason = SSL_get_error(ssl, result);
        if (reason != SSL_ERROR_WANT_READ && reason != SSL_ERROR_WANT_WRITE) {
            // After a hard failure the verify result tells a rejected certificate apart from any
            // other handshake failure.
            const long verified = SSL_get_verify_result(ssl);
            if (verified != X509_V_OK)
                return refuse("the server's certificate was refused: " +
                              std::string(X509_verify_cert_error_string(verified)) + ".");
            return refuse("the TLS handshake failed (" + OpenSslError() + ").");
        }
        const auto now = CurrentClock().Now();
        if (now >= deadline) return refuse("the server did not complete the TLS handshake.");
        const Ms wait = std::min(std::chrono::ceil<Ms>(deadline - now), kStopLook);
        // The socket is polled for writing only when OpenSSL wants to write; otherwise it is
        // polled for reading. The clock check works as in AwaitConnect.
        if (tls->WaitFor(reason == SSL_ERROR_WANT_WRITE, wait) == NetworkSocket::Wait::TimedOut &&
            CurrentClock().Now() == now)
            CurrentClock().Sleep(wait);
    }
}

}  // namespace tm_platform::net_detail
