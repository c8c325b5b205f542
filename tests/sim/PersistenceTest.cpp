// The register's memory outlives the register: a send and a later load agree.

#include <gtest/gtest.h>

#include <fstream>

#include "SimTestSupport.h"
#include "sim/MemoryFile.h"

namespace {

using simtest::Bytes;
using tm_sim::CommandRole;
using tm_sim::Kx400Register;
using tm_sim::NvrLayout;

// Each test installs a manual clock and a recording prompt for its own lifetime, and keeps files
// in a temporary data directory. The clock is declared before its scope object, so it is built
// first and destroyed last.
class PersistenceTest : public ::testing::Test {
  protected:
    tm_sim::RegisterOptions Options(int nationality = 10, std::string release = std::string()) {
        tm_sim::RegisterOptions options;
        options.nationality = nationality;
        options.release = std::move(release);
        // The memory file is the default path for the nationality, so a later instance with the
        // same nationality finds the same file.
        options.memoryFile = tm_sim::MemoryFile::DefaultPath(nationality);
        return options;
    }
    std::unique_ptr<Kx400Register> Make(const tm_sim::RegisterOptions& options) {
        return std::make_unique<Kx400Register>(
            options, simtest::ShippedCommands(options.nationality, m_data.Path()));
    }
    // One exchange: the register takes all the bytes, then everything it has queued is drained.
    // The clock does not move.
    Bytes Send(Kx400Register& reg, const Bytes& bytes) {
        reg.Receive(bytes);
        Bytes out;
        reg.Transmit(out);
        return out;
    }
    Bytes Send(Kx400Register& reg, CommandRole role) {
        return Send(reg, reg.Commands().Find(role)->bytes);
    }

    simtest::TempDataDir m_data;
    tm_platform::ManualClock m_clock;
    tm_platform::ScopedClock m_scoped{m_clock};
    tm_platform::RecordingPrompt m_prompt;
    tm_platform::ScopedPrompt m_scopedPrompt{m_prompt};
};

TEST_F(PersistenceTest, SecondInstanceReadsWhatTheFirstWasSent) {
    const Bytes data = simtest::Text("PIZZA MARGHERITA");
    {
        // This instance is destroyed at the closing brace, before the second one loads.
        auto first = Make(Options());
        first->LineOpened({});
        const std::uint32_t plu = first->Memory().Layout().Find(NvrLayout::kIdPlu)->address;
        EXPECT_EQ(Send(*first, simtest::WriteFrame(plu + 42, data)), Bytes{Kx400Register::kAck});
        Send(*first, simtest::ClockFrame("2512251830"));
        first->LineClosed();
    }
    EXPECT_TRUE(std::filesystem::exists(m_data.Path() / "Kx400Sim-ITALY.nvr"));
    auto second = Make(Options());
    second->LineOpened({});
    // No startup notes means the saved file was accepted as it was.
    EXPECT_TRUE(second->StartupNotes().empty());
    const std::uint32_t plu = second->Memory().Layout().Find(NvrLayout::kIdPlu)->address;
    // The frame's end address is inclusive: 42 to 57 covers 16 bytes, the length of the text. Only
    // those bytes are compared, since the answer may carry more.
    const Bytes back = Send(*second, simtest::ReadFrame(plu + 42, plu + 42 + 15));
    EXPECT_EQ(Bytes(back.begin(), back.begin() + 16), data);
    EXPECT_EQ(Send(*second, CommandRole::ClockRead), simtest::Text("2512251830"));
    // Each nationality keeps its own memory.
    auto spanish = Make(Options(40));
    // The two nationalities have images of different sizes, so each needs its own file.
    EXPECT_NE(spanish->Memory().Image().size(), second->Memory().Image().size());
}

TEST_F(PersistenceTest, ReleaseAfterAnUpgradeIsKept) {
    {
        // An empty release chooses none, so a release loaded from a file is free to win.
        auto reg = Make(Options(10, ""));
        reg->LineOpened({});
        const Bytes bank(64, 1);
        Send(*reg, simtest::AnnounceFrame(bank));
        // The program frame carries the byte sum of the announced 64-byte bank. On success the
        // register answers 0xAA and its release moves up one step, from 2.20 to 2.21.
        EXPECT_EQ(Send(*reg, simtest::ProgramFrame(simtest::ByteSum(bank), 0)), Bytes{0xAA});
        EXPECT_EQ(reg->Release(), "2.21");
    }
    // A new instance with no chosen release takes the release stored in the file.
    EXPECT_EQ(Make(Options())->Release(), "2.21");
    EXPECT_EQ(Make(Options(10, "2.10"))->Release(), "2.10") << "a chosen release wins";
}

TEST_F(PersistenceTest, UnusableFilesGiveTheFactoryMemoryAndSayWhy) {
    const auto path = tm_sim::MemoryFile::DefaultPath(10);
    // The factory image serves as the reference for every spoiled case.
    const auto factory = Make(tm_sim::RegisterOptions{})->Memory().Image();
    struct Case {
        const char* name;
        std::function<void()> spoil;
        const char* note;
    };
    const std::vector<Case> cases{
        {"not ours", [&] { std::ofstream(path) << "hello"; }, "not used"},
        {"cut short", [&] { std::filesystem::resize_file(path, 1000); }, "not used"},
        {"other nationality",
         [&] {
             auto file = *tm_sim::MemoryFile::Load(path);
             file.nationality = 40;
             file.Save(path);
         },
         "another nationality"},
        {"other layout",
         [&] {
             auto file = *tm_sim::MemoryFile::Load(path);
             file.image.resize(file.image.size() - 2);
             file.Save(path);
         },
         "another layout"},
    };
    for (const Case& c : cases) {
        // Each case starts from a freshly saved good file, so spoiling one case does not carry
        // over to the next.
        Make(Options())->Save();  // a good file first
        c.spoil();
        auto reg = Make(Options());
        // Each unusable file gives exactly one note naming the reason, and the register falls back
        // to the factory memory.
        ASSERT_EQ(reg->StartupNotes().size(), 1u) << c.name;
        EXPECT_NE(reg->StartupNotes()[0].find(c.note), std::string::npos)
            << c.name << ": " << reg->StartupNotes()[0];
        EXPECT_EQ(reg->Memory().Image(), factory) << c.name;
    }
}

}  // namespace
