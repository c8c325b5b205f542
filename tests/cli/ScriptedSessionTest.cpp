// The programs themselves, end to end: tillmate-cli drives kx400-sim over a pseudo-terminal
// through new, export, an edited CSV, import, send, load and diff.

#include "ProgramFixture.h"
#include "SimProcess.h"

namespace tm_cli_test {
namespace {

#if defined(KX400SIM_PROGRAM) && defined(TILLMATE_CLI_PROGRAM)

using ScriptedSessionTest = ProgramFixture;

TEST_F(ScriptedSessionTest, NewExportEditImportSendLoadDiffAgainstKx400Sim) {
    // The simulator gets its own image file under the test root; Device() is the pseudo-terminal
    // path it printed, and it is empty when the program failed to start.
    SimProcess sim(m_install, m_root / "register.nvr");
    ASSERT_FALSE(sim.Device().empty()) << "kx400-sim did not start";
    const std::string doc = File("shop.kxn");
    const std::string csv = File("plu.csv");

    ASSERT_EQ(Program({"new", "ITALY", "-o", doc}).status, 0);
    ASSERT_EQ(Program({"export", doc, "plu", "-o", csv}).status, 0);
    std::string text = ReadText(csv);
    // Departments by the numbers the pages show: a new PLU is in department 1.
    const std::string line = "\r\n2,Description 2,0,1,0\r\n";
    // The \r\n on both sides makes the match a whole record, so it is PLU 2's line and cannot be
    // the tail of another record such as PLU 12's.
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), "\r\n2,Cappuccino,150,3,0\r\n");
    WriteText(csv, text);
    const CliResult imported = Program({"import", doc, "plu", csv});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The whole exported table goes back in: all 300 records are read, and only the edited PLU 2
    // differs.
    EXPECT_EQ(imported.out, "Imported 300 records into plu (1 changed): " + doc + "\n");

    // --yes answers the send's confirmation, and --port sends to the simulator's terminal rather
    // than the default port.
    const CliResult sent = Program({"--yes", "send", doc, "--port", sim.Device()});
    ASSERT_EQ(sent.status, 0) << sent.err;
    EXPECT_NE(sent.out.find("\nSent " + doc + " to " + sim.Device() + " (verified)\n"),
              std::string::npos)
        << sent.out;
    EXPECT_NE(sent.err.find("Sending: 100%\n"), std::string::npos) << sent.err;

    const CliResult loaded =
        Program({"--yes", "load", "-o", File("back.kxn"), "--port", sim.Device()});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_NE(loaded.err.find("Loading: 100%\n"), std::string::npos) << loaded.err;

    // The document sent and the one loaded back differ only in one option and in the messages and
    // image that a load brings, and the diff still exits 0.
    const CliResult diff = Program({"diff", doc, File("back.kxn")});
    EXPECT_EQ(diff.status, 0);
    EXPECT_EQ(diff.out,
              "options printProgressiveGross: \"1\" -> \"0\"\n"
              "messages: only in " +
                  File("back.kxn") +
                  "\n"
                  "image: only in " +
                  File("back.kxn") + "\n");
    // The edited record survives the round trip through the register and back.
    EXPECT_NE(Program({"export", File("back.kxn"), "plu"}).out.find("\r\n2,Cappuccino,150,3,0\r\n"),
              std::string::npos);
}

#endif

}  // namespace
}  // namespace tm_cli_test
