#pragma once
// A simulated register on an in-process serial line, the device configuration and the
// program's port object, with the manual clock and a recording prompt: the stage of every
// transfer test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "conv/LoadCfgPrnFile.h"
#include "document/TillmateDocData.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SerialDevice.h"
#include "sim/CommandSet.h"
#include "sim/FaultRule.h"
#include "sim/Kx400Register.h"
#include "sim/RegisterPeer.h"
#include "transfer/BasicTransferContext.h"
#include "transfer/PrintersKx400.h"

namespace transfertest {

namespace fs = std::filesystem;

// A work directory (the installation directory of the program) with CfgFile and DebugFile.
class TempInstallDir {
  public:
    TempInstallDir() {
        m_path = fs::temp_directory_path() /
                 ("tillmate-transfer-" + std::to_string(::getpid()) + "-" + std::to_string(++s_n));
        fs::remove_all(m_path);
        fs::create_directories(m_path / "CfgFile");
        fs::create_directories(m_path / "DebugFile");
        for (const char* name : {"Kx400.cfg", "Kx400EspPor.cfg"})
            fs::copy_file(fs::path(TM_CFG_DIR) / name, m_path / "CfgFile" / name);
        ::setenv("TILLMATE_DATA_DIR", (m_path / "data").c_str(), 1);
    }
    ~TempInstallDir() {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    std::string Dir() const { return m_path.string() + "/"; }
    const fs::path& Path() const { return m_path; }

    // Writes a variant of a configuration file with one line replaced (or removed when
    // replacement is empty); returns its name relative to the directory.
    std::string VariantCfg(const std::string& source, const std::string& line,
                           const std::string& replacement) {
        std::ifstream in(m_path / "CfgFile" / source);
        std::stringstream text;
        text << in.rdbuf();
        std::string all = text.str();
        const auto at = all.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos) {
            const auto endOfLine = all.find('\n', at);
            all.replace(at, endOfLine - at + 1, replacement.empty() ? "" : replacement + "\n");
        }
        const std::string name = "Variant" + std::to_string(++s_n) + ".cfg";
        std::ofstream(m_path / "CfgFile" / name) << all;
        return "CfgFile\\" + name;
    }

  private:
    static inline int s_n = 0;
    fs::path m_path;
};

// The line's far end: the register behind its peer, plus two disturbances a real line shows
// that the register itself does not offer: noise ahead of an answer, and a register that drops
// back to its power-on line settings (as after a brown-out).
class TestLinePeer : public tm_platform::SerialPeer {
  public:
    TestLinePeer(tm_sim::Kx400Register& reg, std::mutex& lock)
        : m_register(reg), m_lock(lock), m_peer(reg, lock) {}

    void Opened(const tm_platform::SerialSettings& settings) override {
        m_settings = settings;
        m_peer.Opened(settings);
    }
    void Closed() override { m_peer.Closed(); }
    void SettingsChanged(const tm_platform::SerialSettings& settings) override {
        m_settings = settings;
        m_peer.SettingsChanged(settings);
    }
    void Received(std::span<const std::uint8_t> bytes) override {
        if (alterEachByte) {
            std::vector<std::uint8_t> changed(bytes.begin(), bytes.end());
            for (std::uint8_t& byte : changed) {
                alterEachByte(byte, m_sent);
                m_sent.push_back(byte);
            }
            m_peer.Received(changed);
        } else {
            m_sent.insert(m_sent.end(), bytes.begin(), bytes.end());
            m_peer.Received(bytes);
        }
        if (resetLineNow) {
            resetLineNow = false;
            FallBackNow();
        }
    }
    // The register drops back to its power-on line settings now.
    void FallBackNow() {
        std::lock_guard guard(m_lock);
        m_register.LineClosed();
        m_register.LineOpened(m_settings);
    }
    void Transmit(std::vector<std::uint8_t>& toProgram) override {
        const std::size_t before = toProgram.size();
        m_peer.Transmit(toProgram);
        if (mute) {
            toProgram.resize(before);
            return;
        }
        if (muteAfterNextAnswer && toProgram.size() > before) {
            muteAfterNextAnswer = false;
            mute = true;
        }
        if (delayNextAnswer.count() > 0 && toProgram.size() > before) {
            m_held.assign(toProgram.begin() + static_cast<std::ptrdiff_t>(before), toProgram.end());
            toProgram.resize(before);
            m_releaseAt = tm_platform::CurrentClock().Now() + delayNextAnswer;
            delayNextAnswer = {};
        }
        if (!m_held.empty()) {
            if (tm_platform::CurrentClock().Now() < m_releaseAt) return;
            toProgram.insert(toProgram.end(), m_held.begin(), m_held.end());
            m_held.clear();
        }
        if (!noiseBeforeNextAnswer.empty() && toProgram.size() > before) {
            toProgram.insert(toProgram.begin() + static_cast<std::ptrdiff_t>(before),
                             noiseBeforeNextAnswer.begin(), noiseBeforeNextAnswer.end());
            noiseBeforeNextAnswer.clear();
        }
        if (alterNextAnswer && toProgram.size() > before) {
            std::vector<std::uint8_t> answer(
                toProgram.begin() + static_cast<std::ptrdiff_t>(before), toProgram.end());
            alterNextAnswer(answer);
            alterNextAnswer = nullptr;
            toProgram.resize(before);
            toProgram.insert(toProgram.end(), answer.begin(), answer.end());
        }
    }
    bool Cts() override { return m_peer.Cts(); }
    bool Connected() override { return m_peer.Connected(); }

    // Set from the register's event sink; acted on once the frame has been taken.
    bool resetLineNow = false;
    std::vector<std::uint8_t> noiseBeforeNextAnswer;
    // Changes the next answer on its way (a line that corrupts what carries no checksum).
    std::function<void(std::vector<std::uint8_t>&)> alterNextAnswer;
    // Changes bytes the program sends on their way to the register; before: all it sent.
    std::function<void(std::uint8_t& byte, const std::vector<std::uint8_t>& before)> alterEachByte;
    // The register's answers never reach the program (from after the next one).
    bool mute = false;
    bool muteAfterNextAnswer = false;
    // The next answer reaches the program this long after the register gave it.
    std::chrono::milliseconds delayNextAnswer{0};

  private:
    tm_sim::Kx400Register& m_register;
    std::mutex& m_lock;
    tm_sim::RegisterPeer m_peer;
    tm_platform::SerialSettings m_settings;
    std::vector<std::uint8_t> m_held;
    std::vector<std::uint8_t> m_sent;
    tm_platform::Clock::Steady m_releaseAt{};
};

// A job context that keeps what the job showed: its log lines, the block steps, the activity
// bar, the port texts; and that raises the stop request when the block bar reaches a step.
class RecordingContext : public tm_transfer::BasicTransferContext {
  public:
    explicit RecordingContext(bool autoset38400) : BasicTransferContext(nullptr, autoset38400) {}

    void StepBlockBar() override {
        BasicTransferContext::StepBlockBar();
        ++totalSteps;
        if (stopAtStep && totalSteps == *stopAtStep) RequestStop();
    }
    void ResetBars() override {
        BasicTransferContext::ResetBars();
        ++resets;
    }
    void StartActivityBar() override {
        BasicTransferContext::StartActivityBar();
        activity.push_back("start");
    }
    void StopActivityBar() override {
        BasicTransferContext::StopActivityBar();
        activity.push_back("stop");
    }
    void PortTextChanged(const std::string& text) override {
        BasicTransferContext::PortTextChanged(text);
        portTexts.push_back(text);
    }
    void Log(const std::string& line) override { log.push_back(line); }
    tm_platform::PromptAnswer Ask(const tm_platform::PromptRequest& request) override {
        if (onAsk) onAsk(request);
        return BasicTransferContext::Ask(request);
    }
    // Called with every box the job shows, before it is shown.
    std::function<void(const tm_platform::PromptRequest&)> onAsk;

    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    int CountLogged(const std::string& line) const {
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }

    std::vector<std::string> log;
    std::vector<std::string> activity;
    std::vector<std::string> portTexts;
    int totalSteps = 0;
    int resets = 0;
    std::optional<int> stopAtStep;
    // The user presses Stop at this time of the clock.
    std::optional<tm_platform::Clock::Steady> stopAtTime;

    bool StopRequested() override {
        if (stopAtTime && tm_platform::CurrentClock().Now() >= *stopAtTime) {
            stopAtTime.reset();
            RequestStop();
        }
        return BasicTransferContext::StopRequested();
    }
};

// How the register reads: all at once (the simulator's own way), or as a busy register does,
// in bursts with pauses, thinking before it answers, bytes no faster than the wire.
enum class Reader { Fast, Slow };

inline tm_sim::LineBehaviour LineOf(Reader reader) {
    tm_sim::LineBehaviour line;
    if (reader == Reader::Slow) {
        tm_sim::LineBehaviour::ParsePauses("20-200", line, nullptr);
        line.replyDelay = std::chrono::milliseconds(30);
        line.paceInput = true;
    }
    return line;
}

inline std::string ReaderName(Reader reader) {
    return reader == Reader::Slow ? "SlowReader" : "FastReader";
}

// Gives a document's record set the tables a new document of this nationality has.
inline void SizeLikeNewDocument(CTillmateDocData& doc, int nationality, const std::string& dir,
                                const std::string& version) {
    doc.m_strDirApp = dir;
    doc.m_nCodNazionalita = nationality;
    doc.m_strVersione = version;
    const bool groupA = CTillmateDocData::IsGroupA(nationality);
    doc.m_pPlu.assign(groupA ? 300 : 600, RecPlu{});
    doc.m_pSocieta.assign(groupA ? 10 : 0, RecSocieta{});
    doc.m_pAliquoteIva.assign(5, RecAliquotaIva{});
    doc.m_pClienti.assign(100, RecCliente{});
    doc.m_pConvenzioni.assign(30, RecConvenzione{});
    doc.m_pModificatori.assign(4, RecModificatore{});
    doc.m_pOperatori.assign(15, RecOperatore{});
    doc.m_pReparti.assign(20, RecReparto{});
}

// Rewrites the address of one entry of a raw address index (5 bytes an entry: id, address).
inline void MoveIndexEntry(std::vector<std::uint8_t>& raw, unsigned id, unsigned address) {
    for (std::size_t at = 0; at + 5 <= raw.size(); at += 5) {
        if ((raw[at] << 8 | raw[at + 1]) != static_cast<int>(id)) continue;
        raw[at + 2] = static_cast<std::uint8_t>(address >> 16);
        raw[at + 3] = static_cast<std::uint8_t>(address >> 8);
        raw[at + 4] = static_cast<std::uint8_t>(address);
    }
}

// The simulated register of one nationality and release on the port "TSIM", and the
// program's side: configuration, port object and a document shell sized for the
// nationality.
class RegisterStage : public ::testing::Test {
  protected:
    static constexpr const char* kPort = "TSIM";

    void SetUp() override {
        m_scopedClock = std::make_unique<tm_platform::ScopedClock>(clock);
        m_scopedPrompt = std::make_unique<tm_platform::ScopedPrompt>(prompt);
    }

    void TearDown() override {
        printer.reset();
        tm_platform::UnregisterSimulatedPort(kPort);
    }

    static std::string CfgFor(int nationality) {
        return CTillmateDocData::IsGroupA(nationality) ? "CfgFile\\Kx400.cfg"
                                                       : "CfgFile\\Kx400EspPor.cfg";
    }

    // The register; faults may be added to it before the port opens.
    tm_sim::Kx400Register& MakeRegister(int nationality, const std::string& release = "",
                                        const tm_sim::LineBehaviour& lineBehaviour = {}) {
        std::string error;
        const auto commands = tm_sim::CommandSet::Load(
            dir.Path() / (CTillmateDocData::IsGroupA(nationality) ? "CfgFile/Kx400.cfg"
                                                                  : "CfgFile/Kx400EspPor.cfg"),
            dir.Path(), &error);
        EXPECT_TRUE(commands.has_value()) << error;
        tm_sim::RegisterOptions options;
        options.nationality = nationality;
        options.release = release;
        options.line = lineBehaviour;
        options.paceOutput = lineBehaviour.paceInput;
        reg = std::make_unique<tm_sim::Kx400Register>(options, *commands);
        reg->SetEventSink([this](const std::string& event) {
            events.push_back(event);
            if (onEvent) onEvent(event);
        });
        tm_platform::RegisterSimulatedPort(kPort, [this] {
            auto peer = std::make_shared<TestLinePeer>(*reg, regLock);
            line = peer.get();
            return peer;
        });
        return *reg;
    }

    void AddFault(const std::string& text) {
        std::string error;
        auto rule = tm_sim::FaultRule::Parse(text, &error);
        ASSERT_TRUE(rule.has_value()) << error;
        std::lock_guard guard(regLock);
        reg->AddFault(*rule);
    }

    // Loads the configuration and opens the port for a document of this nationality.
    void OpenPort(int nationality, const std::string& cfgName = "") {
        const std::string name = cfgName.empty() ? CfgFor(nationality) : cfgName;
        ASSERT_EQ(cfg.InitCCfgFl(nullptr, dir.Dir(), name), 1);
        printer = std::make_unique<CPrintersKx400>();
        ASSERT_EQ(printer->InitPrinterKx400(nullptr, kPort, 1, PortLogPath(), &cfg, nationality), 1)
            << ::testing::PrintToString(prompt.Texts());
        prompt.Clear();
        events.clear();
    }

    std::string PortLogPath() const { return dir.Dir() + "Kx400log.log"; }

    std::vector<std::string> PortLogLines() const {
        std::ifstream in(PortLogPath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    int CountPortLog(const std::string& text) const {
        int n = 0;
        for (const std::string& line : PortLogLines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    int CountEvents(const std::string& prefix) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(),
                          [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> EventsStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& e : events)
            if (e.rfind(prefix, 0) == 0) found.push_back(e);
        return found;
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& entry : prompt.Entries()) captions.push_back(entry.request.caption);
        return captions;
    }
    int CountPrompts(const std::string& text) const {
        const auto texts = prompt.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }

    std::vector<std::uint8_t> RegisterImage() {
        std::lock_guard guard(regLock);
        return reg->Memory().Image();
    }

    tm_platform::ManualClock clock;
    tm_platform::RecordingPrompt prompt;
    TempInstallDir dir;
    std::mutex regLock;
    std::unique_ptr<tm_sim::Kx400Register> reg;
    TestLinePeer* line = nullptr;
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;
    CLoadCfgPrnFile cfg;
    std::unique_ptr<CPrintersKx400> printer;

  private:
    std::unique_ptr<tm_platform::ScopedClock> m_scopedClock;
    std::unique_ptr<tm_platform::ScopedPrompt> m_scopedPrompt;
};

}  // namespace transfertest
