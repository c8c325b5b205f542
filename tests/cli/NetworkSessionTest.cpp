// The register on the network, end to end: tillmate-cli reaches kx400-sim through a real
// ser2net on the loopback (RFC 2217, and raw TCP) for the clock, loads and sends at 9600 and
// 38400 and an upgrade; and a server that refuses, never answers or goes away mid-load ends
// the job with a clear message and exit 1.

#include <netinet/in.h>
#include <sys/socket.h>

#include <fstream>
#include <thread>

#include "ProgramFixture.h"
#include "SimProcess.h"

namespace tm_cli_test {
namespace {

#if defined(KX400SIM_PROGRAM) && defined(TILLMATE_CLI_PROGRAM)

using ::testing::HasSubstr;
using namespace std::chrono_literals;

// A TCP port of the loopback that nobody listens on now.
int FreePort() {
    // The value-initialized address leaves sin_port at zero, so bind asks the kernel for any
    // unused loopback port. getsockname reads back the number it chose. Closing the probe unbinds
    // it again, leaving a port that ser2net can take or that a client is refused on.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);
    return ntohs(address.sin_port);
}

// Makes a blocking connect to the loopback port and closes it at once. The result is true only if
// something accepted the handshake, so it serves as a readiness poll for ser2net.
bool Listening(int port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool ok = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    return ok;
}

// Looks only in these two install places. An empty result makes SetUp fail the test and makes the
// Ser2netProcess constructor return without starting anything.
std::string Ser2netProgram() {
    for (const char* path : {"/usr/sbin/ser2net", "/usr/bin/ser2net"})
        if (access(path, X_OK) == 0) return path;
    return std::string();
}

// ser2net serving one pseudo-terminal on a loopback port, as telnet with RFC 2217 or raw.
class Ser2netProcess {
  public:
    // tls: the server's certificate and key, for an accepter behind TLS.
    Ser2netProcess(const fs::path& folder, const std::string& device, bool rfc2217,
                   const std::pair<fs::path, fs::path>& tls = {})
        : m_port(FreePort()) {
        // The configuration sits in the test folder beside the pseudo-terminal's state, so each
        // test writes its own.
        const fs::path config = folder / "ser2net.yaml";
        std::string layers = rfc2217 ? "telnet(rfc2217)," : "";
        if (!tls.first.empty())
            layers += "ssl(cert=" + tls.first.string() + ",key=" + tls.second.string() + "),";
        // The temporary ofstream is flushed and closed at the end of this statement, before
        // ser2net is started and reads the file. The serial side is fixed at 9600n81. kickolduser
        // lets each new CLI connection take the device from one still open.
        std::ofstream(config) << "connection: &register\n"
                              << "  accepter: " << layers << "tcp"
                              << ",127.0.0.1," << m_port << "\n"
                              << "  connector: serialdev," << device << ",9600n81,local\n"
                              << "  options:\n    kickolduser: true\n";
        const std::string program = Ser2netProgram();
        // With no ser2net, m_pid stays -1. Ready() then reports false and Stop() does nothing.
        if (program.empty()) return;
        m_pid = fork();
        if (m_pid == 0) {
            const int devnull = open("/dev/null", O_WRONLY);
            // The child's output goes to /dev/null so ser2net's messages do not mix into the test
            // log.
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            // No pid file and no mDNS: a second server of the same machine must not collide.
            execl(program.c_str(), program.c_str(), "-n", "-c", config.c_str(), "-P",
                  (folder / "ser2net.pid").c_str(), static_cast<char*>(nullptr));
            // Reached only if execl failed. _exit leaves the child without running the parent's
            // exit handlers or test destructors.
            _exit(127);
        }
        // Polls every 50 ms, up to 100 times (about 5 seconds), until the port accepts. A server
        // that never comes up is not an error here; Ready() reports it to the test.
        for (int i = 0; i < 100 && !Listening(m_port); ++i) std::this_thread::sleep_for(50ms);
    }
    ~Ser2netProcess() { Stop(); }
    // Stop() can be called twice, from a test thread and again from the destructor. The SIGKILL is
    // followed by waitpid so no zombie is left, and m_pid is reset to -1 so the second call
    // returns at once.
    void Stop() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    // Requires both a child and a listening port, so a child whose exec failed, or a server
    // already stopped, counts as not ready.
    bool Ready() const { return m_pid > 0 && Listening(m_port); }
    int Port() const { return m_port; }

  private:
    // Chosen once in the constructor's initializer, before the configuration that names it is
    // written.
    int m_port;
    pid_t m_pid = -1;
};

// A certificate authority made for the test and a server certificate for 127.0.0.1 that it
// signed: the names of the authority's certificate, the server's certificate and its key.
struct TestCertificates {
    fs::path ca;
    fs::path cert;
    fs::path key;
};

TestCertificates MakeCertificates(const fs::path& folder, const std::string& name) {
    const fs::path base = folder / name;
    const std::string b = base.string();
    const std::string script =
        "set -e; cd '" + folder.string() + "'; "
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout '" + b + "-ca.key' -out '" + b +
        "-ca.pem' -days 2 -subj '/CN=" + name + " test authority' 2>/dev/null; "
        "openssl req -newkey rsa:2048 -nodes -keyout '" + b + "-server.key' -out '" + b +
        "-server.csr' -subj '/CN=127.0.0.1' 2>/dev/null; "
        "printf 'subjectAltName=IP:127.0.0.1\\n' > '" + b + "-ext.cnf'; "
        "openssl x509 -req -in '" + b + "-server.csr' -CA '" + b + "-ca.pem' -CAkey '" + b +
        "-ca.key' -CAcreateserial -out '" + b + "-server.pem' -days 2 -extfile '" + b +
        "-ext.cnf' 2>/dev/null";
    // set -e stops the script at the first failing openssl step. The empty result that follows is
    // what callers detect through ca.empty().
    if (std::system(script.c_str()) != 0) return {};
    return {b + "-ca.pem", b + "-server.pem", b + "-server.key"};
}

class NetworkSessionTest : public ProgramFixture {
  protected:
    void SetUp() override {
        CliFixture::SetUp();
        // Fails rather than skips when ser2net is missing, so a machine without it does not pass
        // silently.
        ASSERT_FALSE(Ser2netProgram().empty()) << "ser2net is not installed (scripts/install-deps)";
    }

    static std::string Telnet(int port) {
        return "rfc2217://127.0.0.1:" + std::to_string(port) + "?cts=off";
    }
};

TEST_F(NetworkSessionTest, ClockLoadSendAndUpgradeThroughSer2net) {
    SimProcess sim(m_install, m_root / "register.nvr");
    ASSERT_FALSE(sim.Device().empty()) << "kx400-sim did not start";
    Ser2netProcess server(m_root, sim.Device(), true);
    ASSERT_TRUE(server.Ready()) << "ser2net did not start";
    const std::string port = Telnet(server.Port());

    // A short exchange first: the clock is set over the same telnet path before any bulk transfer.
    const CliResult clock = Program({"--yes", "clock", "set", "--port", port});
    ASSERT_EQ(clock.status, 0) << clock.err;

    const std::string doc = File("shop.kxn");
    // One pass at 9600 and one with --fast at 38400, each loading, editing, sending and reading
    // back.
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "38400" : "9600");
        std::vector<std::string> load = {"--yes", "load", "-o", doc, "--port", port};
        if (fast) load.push_back("--fast");
        const CliResult loaded = Program(load);
        ASSERT_EQ(loaded.status, 0) << loaded.err;
        EXPECT_THAT(loaded.err, HasSubstr("Loading: 100%\n"));

        const std::string csv = File("plu.csv");
        // Each pass writes a different price: 1,75 and then 2,50. The register, reloaded into doc
        // at the start of the pass, always differs from the imported price, so every send has a
        // change to carry. The quotes keep the decimal comma inside one CSV field.
        WriteText(csv, fast ? "number,price\n1,\"2,50\"\n" : "number,price\n1,\"1,75\"\n");
        ASSERT_EQ(Program({"import", doc, "plu", csv}).status, 0);
        std::vector<std::string> send = {"--yes", "send", doc, "--port", port};
        if (fast) send.push_back("--fast");
        const CliResult sent = Program(send);
        ASSERT_EQ(sent.status, 0) << sent.err;
        EXPECT_THAT(sent.out, HasSubstr("Sent " + doc + " to " + port));

        // Reading the register back into a second document and diffing proves the send stored
        // exactly what doc holds.
        const CliResult back = Program({"--yes", "load", "-o", File("back.kxn"), "--port", port});
        ASSERT_EQ(back.status, 0) << back.err;
        const CliResult diff = Program({"diff", doc, File("back.kxn")});
        EXPECT_EQ(diff.out, "No differences\n");
    }

    // 70000 bytes whose values cycle from 0 to 250, enough to be packed into more than two
    // firmware banks.
    std::string firmware(70000, '\0');
    for (std::size_t i = 0; i < firmware.size(); ++i) firmware[i] = static_cast<char>(i % 251);
    WriteText(File("fw.bin"), firmware);
    ASSERT_EQ(
        Program({"psw", "pack", File("fw.bin"), "-o", File("fw.psw"), "--release-sw", "221"})
            .status,
        0);
    const CliResult upgraded = Program({"--yes", "upgrade", File("fw.psw"), "--port", port});
    EXPECT_EQ(upgraded.status, 0) << upgraded.err;
    EXPECT_THAT(upgraded.err, HasSubstr("Upgrade operation succesfully completed."));
}

TEST_F(NetworkSessionTest, OverTlsTheServerIsCheckedBeforeAnythingIsSent) {
    const TestCertificates good = MakeCertificates(m_root, "good");
    const TestCertificates other = MakeCertificates(m_root, "other");
    ASSERT_FALSE(good.ca.empty() || other.ca.empty()) << "openssl did not make the certificates";
    SimProcess sim(m_install, m_root / "register.nvr");
    ASSERT_FALSE(sim.Device().empty());
    Ser2netProcess server(m_root, sim.Device(), true, {good.cert, good.key});
    ASSERT_TRUE(server.Ready());
    const std::string address = "rfc2217s://127.0.0.1:" + std::to_string(server.Port());

    // The ca= parameter names the only authority the client accepts; here it is the one that
    // signed the server's certificate.
    const CliResult loaded = Program({"--yes", "load", "-o", File("shop.kxn"), "--port",
                                      address + "?cts=off&ca=" + good.ca.string(), "--fast"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_THAT(loaded.err, HasSubstr("Loading: 100%\n"));

    // Each address must fail before any exchange: one uses the wrong authority, one the system's
    // own store, and one names an authority file that does not exist.
    const std::pair<std::string, std::string> refused[] = {
        {address + "?cts=off&ca=" + other.ca.string(), "certificate was refused"},
        {address + "?cts=off", "certificate was refused"},  // the system knows no test authority
        {address + "?cts=off&ca=" + File("none.pem"), "cannot be read"},
    };
    for (const auto& [port, text] : refused) {
        SCOPED_TRACE(port);
        // clock get is enough, since the failure must come from the TLS check and not from the
        // register.
        const CliResult result = Program({"--yes", "clock", "get", "--port", port});
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, HasSubstr(text));
    }
}

TEST_F(NetworkSessionTest, ARawServerCarriesASendAtItsSpeedAndRefusesTheFastOne) {
    SimProcess sim(m_install, m_root / "register.nvr");
    ASSERT_FALSE(sim.Device().empty());
    Ser2netProcess server(m_root, sim.Device(), false);
    ASSERT_TRUE(server.Ready());
    const std::string port = "tcp://127.0.0.1:" + std::to_string(server.Port());
    const std::string doc = File("shop.kxn");
    ASSERT_EQ(Program({"--yes", "load", "-o", doc, "--port", port}).status, 0);
    const CliResult sent = Program({"--yes", "send", doc, "--port", port});
    EXPECT_EQ(sent.status, 0) << sent.err;
    const CliResult fast = Program({"--yes", "send", doc, "--port", port, "--fast"});
    EXPECT_EQ(fast.status, 1);
    EXPECT_THAT(fast.err, HasSubstr("cannot be switched to 38400 baud"));
}

TEST_F(NetworkSessionTest, ASlowRegisterBehindTheServerIsProgrammedRight) {
    // The simulator is started with read pauses and a reply delay, and the data must still arrive
    // intact through ser2net at 38400.
    SimProcess sim(m_install, m_root / "register.nvr",
                   {"--read-pauses", "10-60", "--reply-delay", "10"});
    ASSERT_FALSE(sim.Device().empty());
    Ser2netProcess server(m_root, sim.Device(), true);
    ASSERT_TRUE(server.Ready());
    const std::string port = Telnet(server.Port());
    const std::string doc = File("shop.kxn");
    ASSERT_EQ(Program({"new", "ITALY", "-o", doc}).status, 0);
    WriteText(File("plu.csv"), "number,price\n3,420\n");
    ASSERT_EQ(Program({"import", doc, "plu", File("plu.csv")}).status, 0);
    const CliResult sent = Program({"--yes", "send", doc, "--port", port, "--fast", "--no-backup"});
    ASSERT_EQ(sent.status, 0) << sent.err;
    const CliResult back =
        Program({"--yes", "load", "-o", File("back.kxn"), "--port", port, "--fast"});
    ASSERT_EQ(back.status, 0) << back.err;
    // Exported lines end in CR LF. PLU 3 keeps its default description and the price 420 sent
    // earlier.
    EXPECT_THAT(Program({"export", File("back.kxn"), "plu"}).out,
                HasSubstr("\r\n3,Description 3,420,"));
}

TEST_F(NetworkSessionTest, AServerThatRefusesOrNeverAnswersEndsTheJobClearly) {
    // Listening, so the connection is made, but never accepted nor answered.
    const int mute = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(mute, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(mute, 4);
    socklen_t size = sizeof address;
    getsockname(mute, reinterpret_cast<sockaddr*>(&address), &size);
    // A port from FreePort has no listener, so the connection is refused. The mute port connects
    // but never negotiates. A name under the reserved .invalid domain never resolves.
    const std::pair<std::string, std::string> cases[] = {
        {"rfc2217://127.0.0.1:" + std::to_string(FreePort()), "refused the connection"},
        {"rfc2217://127.0.0.1:" + std::to_string(ntohs(address.sin_port)),
         "did not answer the telnet negotiation"},
        {"rfc2217://no-such-register.invalid:2000", "is unknown"},
    };
    for (const auto& [port, text] : cases) {
        SCOPED_TRACE(port);
        const CliResult result = Program({"--yes", "load", "-o", File("x.kxn"), "--port", port});
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, HasSubstr(text));
        // A failed load leaves no partial document behind.
        EXPECT_FALSE(fs::exists(File("x.kxn")));
    }
    // Closed only after the loop, so the mute port listens through every case.
    close(mute);
}

TEST_F(NetworkSessionTest, AServerThatGoesAwayMidLoadIsAHangUp) {
    SimProcess sim(m_install, m_root / "register.nvr", {"--pace"});
    ASSERT_FALSE(sim.Device().empty());
    Ser2netProcess server(m_root, sim.Device(), true);
    ASSERT_TRUE(server.Ready());
    const std::string port = Telnet(server.Port());
    // Kills ser2net from another thread three seconds into the load, while Program is still
    // blocked. Both capture by reference, which is fine because the join below comes before server
    // and sim leave scope.
    std::thread cut([&] {
        std::this_thread::sleep_for(3s);
        server.Stop();
    });
    const auto start = std::chrono::steady_clock::now();
    const CliResult result = Program({"--yes", "load", "-o", File("x.kxn"), "--port", port});
    cut.join();
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("the connection to the serial server was lost"));
    EXPECT_FALSE(fs::exists(File("x.kxn")));
    // A load in --pace mode runs for minutes. Ending within 30 seconds shows the client saw the
    // lost connection rather than waiting for the full load.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s) << "a paced load takes minutes";
}

#endif

}  // namespace
}  // namespace tm_cli_test
