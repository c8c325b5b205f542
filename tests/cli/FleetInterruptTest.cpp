// Ctrl+C in a fleet run: at the one question it is the safe answer and stops every register;
// during a register's job it stops the job before anything is written.

#include <csignal>

#include "CliFixture.h"
#include "sim/Kx400Register.h"
#include "sim/SimPort.h"

namespace tm_cli_test {
namespace {

using ::testing::HasSubstr;

class FleetInterruptTest : public CliFixture {
  protected:
    // The built-in SIM register and a port nobody has, each sent a new document.
    std::string Fleet() {
        NewDocument("ITALY", "shop.kxn");
        WriteText(File("fleet.csv"),
                  "name,port,document\nsim,SIM,shop.kxn\ngone,/dev/no-such-register,shop.kxn\n");
        return File("fleet.csv");
    }
};

TEST_F(FleetInterruptTest, CtrlCAtTheQuestionAnswersNoAndStopsAll) {
    ASSERT_EQ(Run({"ports"}).status, 0);  // registers SIM for this test's installation
    const std::string fleet = Fleet();
    ScriptedTerminal terminal({ScriptedTerminal::kCtrlC});
    std::istream in(&terminal);
    const CliResult result = RunWith(in, {"fleet", "send", fleet, "--report", File("r.json")}, true);
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("Send the changes above to the registers that have them?"));
    EXPECT_THAT(result.out, HasSubstr("sim   SIM                    skipped"));
    EXPECT_THAT(result.out, HasSubstr("gone  /dev/no-such-register  failed"));
}

TEST_F(FleetInterruptTest, CtrlCDuringAJobStopsItBeforeAnythingIsWritten) {
    ASSERT_EQ(Run({"ports"}).status, 0);
    const std::string fleet = Fleet();
    int reads = 0;
    int writes = 0;
    ASSERT_TRUE(tm_sim::WithSimRegister(10, [&](tm_sim::Kx400Register& reg) {
        reg.SetEventSink([&](const std::string& event) {
            if (event.rfind("read ", 0) == 0 && ++reads == 5) std::raise(SIGINT);
            if (event.rfind("write ", 0) == 0) ++writes;
        });
    }));
    const CliResult result = Run({"--yes", "fleet", "send", fleet});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.out, HasSubstr("skipped"));
    EXPECT_THAT(result.out, HasSubstr("stopped: "));
    EXPECT_EQ(writes, 0);
}

}  // namespace
}  // namespace tm_cli_test
