#pragma once
// A printer or register on a simulated line that follows the test's script: it recognises the
// commands of the test configuration file, answers them at its own baud rate only, drives CTS
// and XON/XOFF on cue, and records what it was sent. Time is the installed clock.

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/SerialDevice.h"

namespace scomam_test {

using Bytes = std::vector<std::uint8_t>;

// The command bytes of the test configuration file (kTestCfg).
inline const std::map<std::string, Bytes>& TestCommands() {
    static const std::map<std::string, Bytes> commands{
        {"Cmodel", {0x1B, 0x4D}},
        {"Crelease", {0x1B, 0x52}},
        {"Noprintoutput", {0x1B, 0x4E}},
        {"LF", {0x0A}},
        {"Leftprntext", {0x1B, 0x4C}},
        {"Centerprntext", {0x1B, 0x43}},
        {"Rightprntext", {0x1B, 0x44}},
        {"Silence", {0x1B, 0x5A}},
        {"Setcom38400", {0x1B, 0x53, 0x02, 0x00, 0xC6}},
        {"DefSwitch", {0x1B, 0x54, 0x02, 0x00, 0xC6}},
        {"DefPlain", {0x1B, 0x54, 0x01, 0x00, 0x00}},
    };
    return commands;
}

inline const char* const kTestCfg =
    "#BeginFile\n"
    "$Font = Font.bin\n"
    "#EndFile\n"
    "#BeginOption\n"
    "$GSImodel = 32\n"
    "#EndOption\n"
    "#BeginCommand\n"
    "$Cmodel $ 2 $ 1 $ 1B,4D\n"
    "$Crelease $ 2 $ 4 $ 1B,52\n"
    "$Noprintoutput $ 2 $ 0 $ 1B,4E\n"
    "$LF $ 1 $ 0 $ 0A\n"
    "$Leftprntext $ 2 $ 0 $ 1B,4C\n"
    "$Centerprntext $ 2 $ 0 $ 1B,43\n"
    "$Rightprntext $ 2 $ 0 $ 1B,44\n"
    "$Silence $ 2 $ 1 $ 1B,5A\n"
    "$Setcom38400 $ 5 $ 0 $ 1B,53,02,00,C6\n"
    "#EndCommand\n"
    "#BeginDefaultConfig\n"
    "$Defconfig $ 5 $ 1 $ 1B,54,02,00,C6\n"
    "$Defplain $ 5 $ 1 $ 1B,54,01,00,00\n"
    "#EndDefaultConfig\n";

class ScriptedDevice : public tm_platform::SerialPeer {
  public:
    // ---- The script.
    std::uint32_t baud = 9600;  // the device understands and answers at this rate only
    std::uint8_t model = 32;
    std::optional<int> modelAnswersLeft;  // after these, Cmodel answers a wrong model
    std::optional<Bytes> release = Bytes{'1', '.', '9', ' '};
    std::chrono::milliseconds replyDelay{0};
    std::uint8_t configAnswer = 0x06;  // the answer to a default-configuration command
    bool ctsNeverHigh = false;
    bool connected = true;  // false: the cable is out

    // CTS (or XOFF/XON) low for a while once the device has received some bytes.
    struct Stall {
        std::size_t afterBytes;
        std::chrono::milliseconds length;
        bool byXoff = false;
    };
    std::vector<Stall> stalls;

    // ---- What happened.
    Bytes received;                                     // every byte the device understood
    std::vector<std::string> commands;                  // recognised commands, in order
    std::map<std::uint32_t, int> modelChecksAt;         // Cmodel commands by line baud
    int garbledBytes = 0;                               // bytes sent at a rate the device is not at
    std::vector<tm_platform::SerialSettings> settings;  // every change of the line

    int CountOf(const std::string& name) const {
        int count = 0;
        for (const auto& command : commands) count += command == name;
        return count;
    }

    // ---- SerialPeer.
    void Opened(const tm_platform::SerialSettings& line) override { m_line = line; }
    void SettingsChanged(const tm_platform::SerialSettings& line) override {
        m_line = line;
        settings.push_back(line);
    }

    void Received(std::span<const std::uint8_t> bytes) override {
        for (const std::uint8_t byte : bytes) {
            CountModelChecks(byte);
            if (m_line.baudRate != baud) {
                ++garbledBytes;  // sent at a rate the device is not at: lost
                continue;
            }
            received.push_back(byte);
            StartStalls();
            m_pending.push_back(byte);
            if (m_pending.size() > 16) m_pending.erase(m_pending.begin());
            Recognise();
        }
    }

    void Transmit(std::vector<std::uint8_t>& toProgram) override {
        const auto now = tm_platform::CurrentClock().Now();
        while (!m_out.empty() && m_out.front().first <= now) {
            toProgram.push_back(m_out.front().second);
            m_out.pop_front();
        }
    }

    bool Connected() override { return connected; }

    bool Cts() override {
        if (ctsNeverHigh) return false;
        return !m_ctsLowUntil || tm_platform::CurrentClock().Now() >= *m_ctsLowUntil;
    }

  private:
    void Send(const Bytes& bytes, std::chrono::milliseconds delay) {
        const auto at = tm_platform::CurrentClock().Now() + delay;
        for (const auto byte : bytes) m_out.emplace_back(at, byte);
    }

    // Model checks the program sent, understood or not, by the line's rate.
    void CountModelChecks(std::uint8_t byte) {
        const Bytes& cmodel = TestCommands().at("Cmodel");
        m_sent.push_back(byte);
        if (m_sent.size() > cmodel.size()) m_sent.pop_front();
        if (std::equal(m_sent.begin(), m_sent.end(), cmodel.begin(), cmodel.end())) {
            ++modelChecksAt[m_line.baudRate];
            m_sent.clear();
        }
    }

    void StartStalls() {
        for (const Stall& stall : stalls) {
            if (stall.afterBytes != received.size()) continue;
            if (stall.byXoff) {
                Send({0x13}, std::chrono::milliseconds(0));
                Send({0x11}, stall.length);
            } else {
                m_ctsLowUntil = tm_platform::CurrentClock().Now() + stall.length;
            }
        }
    }

    void Recognise() {
        for (const auto& [name, bytes] : TestCommands()) {
            if (m_pending.size() < bytes.size() ||
                !std::equal(bytes.begin(), bytes.end(), m_pending.end() - bytes.size()))
                continue;
            m_pending.clear();
            commands.push_back(name);
            Answer(name);
            return;
        }
    }

    void Answer(const std::string& name) {
        if (name == "Cmodel") {
            std::uint8_t answer = model;
            if (modelAnswersLeft) {
                if (*modelAnswersLeft <= 0)
                    answer = static_cast<std::uint8_t>(model + 1);
                else
                    --*modelAnswersLeft;
            }
            Send({answer}, replyDelay);
        } else if (name == "Crelease") {
            if (release) Send(*release, replyDelay);
        } else if (name == "DefSwitch" || name == "DefPlain") {
            Send({configAnswer}, replyDelay);
            if (name == "DefSwitch") baud = 38400;
        } else if (name == "Setcom38400") {
            baud = 38400;
        }
    }

    tm_platform::SerialSettings m_line;
    Bytes m_pending;
    std::deque<std::uint8_t> m_sent;
    std::deque<std::pair<tm_platform::Clock::Steady, std::uint8_t>> m_out;
    std::optional<tm_platform::Clock::Steady> m_ctsLowUntil;
};

}  // namespace scomam_test
