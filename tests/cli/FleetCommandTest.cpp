// Many registers at once, end to end: tillmate-cli runs a fleet file against kx400-sim
// processes on pseudo-terminals, one register failing while the others go on, the one question
// for all, --jobs, the report and the exit status.

#include <nlohmann/json.hpp>

#include "ProgramFixture.h"
#include "SimProcess.h"

namespace tm_cli_test {
namespace {

#if defined(KX400SIM_PROGRAM) && defined(TILLMATE_CLI_PROGRAM)

using ::testing::HasSubstr;
using ::testing::Not;

class FleetCommandTest : public ProgramFixture {
  protected:
    void SetUp() override {
        CliFixture::SetUp();
        fs::create_directories(m_root / "fleet" / "docs");
        ASSERT_EQ(Program({"new", "ITALY", "-o", (m_root / "fleet" / "docs" / "shop.kxn").string()})
                      .status,
                  0);
    }

    // A fleet file of the registers (name, port), each sent docs/shop.kxn.
    std::string FleetFile(const std::vector<std::pair<std::string, std::string>>& registers) {
        std::string text = "name,port,document\n";
        for (const auto& [name, port] : registers) text += name + "," + port + ",docs/shop.kxn\n";
        const fs::path path = m_root / "fleet" / "fleet.csv";
        WriteText(path, text);
        return path.string();
    }

    nlohmann::json Report() { return nlohmann::json::parse(ReadText(File("report.json"))); }

    static std::string Result(const nlohmann::json& report, std::size_t k) {
        return report["registers"][k]["result"].get<std::string>();
    }
};

TEST_F(FleetCommandTest, ADeadPortFailsItsRegisterAndTheOthersAreSent) {
    SimProcess first(m_install, m_root / "r1.nvr");
    // The third reads its input in bursts and answers late, as a real register does, while the
    // first answers at once: the registers of one run must not wait for or disturb each other.
    SimProcess third(m_install, m_root / "r3.nvr",
                     {"--read-pauses", "20-200", "--reply-delay", "30", "--seed", "7"});
    ASSERT_FALSE(first.Device().empty() || third.Device().empty());
    const std::string fleet = FleetFile(
        {{"shop1", first.Device()}, {"shop2", "/dev/no-such-register"}, {"shop3", third.Device()}});

    const CliResult sent = Program({"--yes", "fleet", "send", fleet, "--report", File("report.json")});
    EXPECT_EQ(sent.status, 1) << sent.err;
    EXPECT_THAT(sent.out, HasSubstr("shop1"));
    const nlohmann::json report = Report();
    ASSERT_EQ(report["registers"].size(), 3u);
    EXPECT_EQ(Result(report, 0), "sent");
    EXPECT_EQ(Result(report, 1), "failed");
    EXPECT_EQ(Result(report, 2), "sent");
    EXPECT_THAT(report["registers"][1]["message"].get<std::string>(),
                HasSubstr("/dev/no-such-register"));
    EXPECT_THAT(report["registers"][0]["message"].get<std::string>(), HasSubstr("verified"));
    for (const std::size_t k : {0u, 2u}) {
        const std::string backup = report["registers"][k]["backup"];
        EXPECT_TRUE(fs::is_regular_file(backup)) << backup;
    }
    EXPECT_EQ(report["registers"][1]["backup"], "");

    // What was sent is there: the same fleet again writes nothing.
    const CliResult again = Program({"--yes", "fleet", "send", fleet});
    EXPECT_THAT(again.out, HasSubstr("already holds the image"));

    // A load of the live registers writes NAME.kxn for each; the dead one fails alone.
    const CliResult loaded = Program({"--yes", "fleet", "load", fleet, "--output-dir",
                                      File("loaded"), "--report", File("report.json")});
    EXPECT_EQ(loaded.status, 1) << loaded.err;
    EXPECT_TRUE(fs::is_regular_file(m_root / "loaded" / "shop1.kxn"));
    EXPECT_FALSE(fs::exists(m_root / "loaded" / "shop2.kxn"));
    EXPECT_TRUE(fs::is_regular_file(m_root / "loaded" / "shop3.kxn"));
    EXPECT_EQ(Result(Report(), 0), "loaded");
    const CliResult diff = Program({"diff", (m_root / "fleet" / "docs" / "shop.kxn").string(),
                                    (m_root / "loaded" / "shop1.kxn").string()});
    EXPECT_THAT(diff.out + diff.err, Not(HasSubstr("plu 1 ")));
}

TEST_F(FleetCommandTest, WithoutAnAnswerThePreviewsAreShownAndNothingIsWritten) {
    SimProcess first(m_install, m_root / "r1.nvr");
    SimProcess second(m_install, m_root / "r2.nvr");
    const std::string fleet = FleetFile({{"shop1", first.Device()}, {"shop2", second.Device()}});

    const CliResult asked = Program({"fleet", "send", fleet, "--report", File("report.json")});
    EXPECT_EQ(asked.status, 1);
    // Both registers reached their preview before the one question, which was answered No.
    EXPECT_THAT(asked.err, HasSubstr("shop1 (" + first.Device() + "), shop2 (" +
                                     second.Device() + "):"));
    EXPECT_THAT(asked.err, HasSubstr("Blocks to write:"));
    EXPECT_THAT(asked.err, HasSubstr("[Yes/No] No"));
    EXPECT_EQ(Result(Report(), 0), "skipped");
    EXPECT_EQ(Result(Report(), 1), "skipped");

    // Nothing was written: a send now still has blocks to write.
    const CliResult sent = Program({"--yes", "fleet", "send", fleet});
    EXPECT_EQ(sent.status, 0) << sent.err;
    EXPECT_THAT(sent.out, Not(HasSubstr("already holds")));
}

TEST_F(FleetCommandTest, OneJobTakesTheRegistersInTurnAndAllOfThemAtOnce) {
    SimProcess first(m_install, m_root / "r1.nvr");
    SimProcess second(m_install, m_root / "r2.nvr");
    const std::string fleet = FleetFile({{"shop1", first.Device()}, {"shop2", second.Device()}});

    const CliResult inTurn = Program({"--yes", "fleet", "clock-set", fleet, "--jobs", "1"});
    EXPECT_EQ(inTurn.status, 0) << inTurn.err;
    // The second register starts only after the first has ended.
    EXPECT_LT(inTurn.err.find("shop1: clock-set"), inTurn.err.find("shop2: Document"));

    const CliResult atOnce = Program({"--yes", "fleet", "clock-set", fleet});
    EXPECT_EQ(atOnce.status, 0) << atOnce.err;
    const std::size_t firstEnd = std::min(atOnce.err.find("shop1: clock-set"),
                                          atOnce.err.find("shop2: clock-set"));
    EXPECT_LT(atOnce.err.find("shop2: Document"), firstEnd);
    EXPECT_LT(atOnce.err.find("shop1: Document"), firstEnd);
}

TEST_F(FleetCommandTest, ARegisterThatAnswersWrongFailsAloneInAClockSetting) {
    SimProcess good(m_install, m_root / "r1.nvr");
    SimProcess wrong(m_install, m_root / "r2.nvr", {"--fault", "wrong-model"});
    const std::string fleet = FleetFile({{"good", good.Device()}, {"wrong", wrong.Device()}});
    const CliResult set = Program({"--yes", "fleet", "clock-set", fleet, "--report",
                                   File("report.json")});
    EXPECT_EQ(set.status, 1);
    EXPECT_EQ(Result(Report(), 0), "clock-set");
    EXPECT_EQ(Result(Report(), 1), "failed");
}

TEST_F(FleetCommandTest, AFleetFileWithProblemsTouchesNoRegister) {
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"escaping name", "name,port,document\n../../x,/dev/ttyS0,docs/shop.kxn\n",
         "line 2: the name \"../../x\" begins with a dot"},
        {"missing document", "name,port,document\nshop1,/dev/ttyS0,docs/none.kxn\n",
         "does not exist"},
        {"no document", "name,port,document\nshop1,/dev/ttyS0,\n", "has no document to send"},
        {"no header", "shop1,/dev/ttyS0,docs/shop.kxn\n", "has no column \"name\""},
    };
    for (const Case& c : cases) {
        WriteText(m_root / "fleet" / "bad.csv", c.text);
        const CliResult result = Program(
            {"--yes", "fleet", "send", (m_root / "fleet" / "bad.csv").string()});
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_THAT(result.err, HasSubstr(c.says)) << c.what;
        EXPECT_THAT(result.err, HasSubstr("nothing was done")) << c.what;
    }
}

TEST_F(FleetCommandTest, FewerJobsThanRegistersNeedYesForASend) {
    const std::string fleet = FleetFile({{"shop1", "/dev/ttyS0"}, {"shop2", "/dev/ttyS1"}});
    const CliResult result = Program({"fleet", "send", fleet, "--jobs", "1"});
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("needs --yes"));
}

#endif

}  // namespace
}  // namespace tm_cli_test
