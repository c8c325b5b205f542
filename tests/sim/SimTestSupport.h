/*
 * Test helpers that stand in for a serial line to a simulated register. TempDataDir points the
 * program's data folder at a fresh temporary folder for its lifetime, ShippedCommands loads the
 * command set from the shipped configuration, and the frame builders assemble the byte sequences
 * the tests send. RegisterLine ties these together: it owns a register with a manual clock and a
 * recording prompt installed and opens its line on construction. It feeds bytes in with Send or
 * SendAtOnce and collects the register's output with Take.
 */
#pragma once
// Drives a simulated register the way a serial line does, on a manual clock, with the
// shipped configuration files.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/SerialDevice.h"
#include "sim/CommandSet.h"
#include "sim/Kx400Register.h"

namespace simtest {

using Bytes = std::vector<std::uint8_t>;

inline std::filesystem::path ResourcesDir() {
    // TILLMATE_RESOURCES_DIR must be defined when the tests are compiled.
    return TILLMATE_RESOURCES_DIR;
}

// TILLMATE_DATA_DIR pointed at a fresh folder for the life of the object.
class TempDataDir {
  public:
    // Two random numbers make the folder name, and the variable's earlier value is saved for the
    // destructor.
    TempDataDir() {
        std::random_device random;
        m_dir = std::filesystem::temp_directory_path() /
                ("tillmate-sim-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_dir);
        if (const char* old = std::getenv("TILLMATE_DATA_DIR")) m_old = old;
        setenv("TILLMATE_DATA_DIR", m_dir.c_str(), 1);
    }
    ~TempDataDir() {
        // An earlier value that was unset or empty leaves the variable unset, and removal errors
        // go into ignored instead of being thrown.
        if (m_old.empty())
            unsetenv("TILLMATE_DATA_DIR");
        else
            setenv("TILLMATE_DATA_DIR", m_old.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    const std::filesystem::path& Path() const { return m_dir; }

  private:
    std::filesystem::path m_dir;
    std::string m_old;
};

inline tm_sim::CommandSet ShippedCommands(int nationality, const std::filesystem::path& work) {
    // The model's group picks the file: Kx400.cfg for group A, Kx400EspPor.cfg otherwise. A failed
    // load is a non-fatal failure and yields an empty command set.
    const tm_sim::RegisterModel model(nationality);
    std::string error;
    auto commands = tm_sim::CommandSet::Load(
        ResourcesDir() / "CfgFile" / (model.GroupA() ? "Kx400.cfg" : "Kx400EspPor.cfg"), work,
        &error);
    EXPECT_TRUE(commands.has_value()) << error;
    return commands ? *commands : tm_sim::CommandSet();
}

inline std::uint16_t ByteSum(const Bytes& bytes, std::size_t from = 0,
                             std::size_t count = SIZE_MAX) {
    // Sums in 32 bits and keeps the low 16; count stops the sum after that many bytes, and a from
    // past the end sums nothing. Example: 300 bytes of 0xFF sum to 76500, 0x12AD4, returned as
    // 0x2AD4.
    std::uint32_t sum = 0;
    for (std::size_t i = from; i < bytes.size() && i - from < count; ++i) sum += bytes[i];
    return static_cast<std::uint16_t>(sum);
}

inline Bytes ReadFrame(std::uint32_t first, std::uint32_t last) {
    // Both addresses are inclusive and go out as three bytes, high first, so the top byte of each
    // 32-bit value is dropped: 0x012345 goes out as 01 23 45.
    return {0x1D,
            0xFE,
            std::uint8_t(first >> 16),
            std::uint8_t(first >> 8),
            std::uint8_t(first),
            std::uint8_t(last >> 16),
            std::uint8_t(last >> 8),
            std::uint8_t(last)};
}

inline Bytes WriteFrame(std::uint32_t address, const Bytes& data, int checksumError = 0) {
    // The address takes three bytes and the data length two, each high byte first; then come the
    // data and the 16-bit byte sum of the data, high first. checksumError is added to the sum so a
    // test can send a wrong one: data 10 20 gives 00 30, and with checksumError 1 gives 00 31.
    Bytes frame{0x1D,
                0xFD,
                std::uint8_t(address >> 16),
                std::uint8_t(address >> 8),
                std::uint8_t(address),
                std::uint8_t(data.size() >> 8),
                std::uint8_t(data.size())};
    frame.insert(frame.end(), data.begin(), data.end());
    const std::uint16_t sum = static_cast<std::uint16_t>(ByteSum(data) + checksumError);
    frame.push_back(std::uint8_t(sum >> 8));
    frame.push_back(std::uint8_t(sum));
    return frame;
}

inline Bytes AnnounceFrame(const Bytes& bank) {
    // Unlike the other frames, the word count goes low byte first and is half the bank size, so an
    // odd trailing byte is sent but not counted. A 4096-byte bank gives 2048 words, bytes 00 08.
    const std::size_t words = bank.size() / 2;
    Bytes frame{0x1B, 0xFD, std::uint8_t(words), std::uint8_t(words >> 8)};
    frame.insert(frame.end(), bank.begin(), bank.end());
    return frame;
}

inline Bytes ProgramFrame(std::uint16_t checksum, std::uint8_t bank) {
    return {0x1B, 0xFF, std::uint8_t(checksum >> 8), std::uint8_t(checksum), bank};
}

inline Bytes ClockFrame(const std::string& digits) {
    // The digits go out as their characters, with no count or checksum.
    Bytes frame{0x1D, 0xFC};
    frame.insert(frame.end(), digits.begin(), digits.end());
    return frame;
}

inline Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A register on a line whose far end is the test, on a manual clock.
class RegisterLine {
  public:
    explicit RegisterLine(tm_sim::RegisterOptions options = {},
                          std::unique_ptr<tm_sim::CommandSet> commands = nullptr) {
        // A given command set is copied; otherwise the shipped one for the options' nationality is
        // loaded with the temporary data folder as working place. The line opens with default
        // settings before any byte is sent.
        m_commands = commands ? *commands : ShippedCommands(options.nationality, m_data.Path());
        m_register = std::make_unique<tm_sim::Kx400Register>(options, m_commands);
        m_register->LineOpened(m_settings);
    }

    tm_sim::Kx400Register& Register() { return *m_register; }
    tm_platform::ManualClock& Clock() { return m_clock; }
    const tm_sim::CommandSet& Commands() const { return m_commands; }
    const std::filesystem::path& DataDir() const { return m_data.Path(); }

    Bytes Command(tm_sim::CommandRole role) const {
        const tm_sim::DeviceCommand* command = m_commands.Find(role);
        return command ? command->bytes : Bytes{};
    }
    // Sends bytes one at a time, as the port object writes them, and returns what came back.
    Bytes Send(const Bytes& bytes) {
        // Each byte is a separate Receive and Take runs once at the end, so every reply triggered
        // along the way comes back together.
        for (const std::uint8_t byte : bytes)
            m_register->Receive(std::span<const std::uint8_t>(&byte, 1));
        return Take();
    }
    Bytes Send(tm_sim::CommandRole role) { return Send(Command(role)); }
    // Hands the bytes over in one piece, as a port writes a frame, and returns what came back.
    Bytes SendAtOnce(const Bytes& bytes) {
        m_register->Receive(bytes);
        return Take();
    }
    Bytes Take() {
        Bytes out;
        // Transmit appends whatever the register has ready to send.
        m_register->Transmit(out);
        return out;
    }
    void SetPcBaud(std::uint32_t baud) {
        // Only the baud rate of the kept settings changes, and the register is told of the new
        // settings.
        m_settings.baudRate = baud;
        m_register->PcSettingsChanged(m_settings);
    }
    void Reopen() {
        m_register->LineClosed();
        // Reopening discards a baud rate set with SetPcBaud, because the line opens again with
        // default settings.
        m_settings = tm_platform::SerialSettings{};
        m_register->LineOpened(m_settings);
    }
    void Advance(int ms) { m_clock.Advance(std::chrono::milliseconds(ms)); }

  private:
    // The data folder and the installed clock and prompt are declared first, so they exist before
    // the constructor body loads commands and builds the register, and are torn down after it.
    TempDataDir m_data;
    tm_platform::ManualClock m_clock;
    tm_platform::ScopedClock m_scoped{m_clock};
    tm_platform::RecordingPrompt m_prompt;
    tm_platform::ScopedPrompt m_scopedPrompt{m_prompt};
    tm_sim::CommandSet m_commands;
    tm_platform::SerialSettings m_settings;
    std::unique_ptr<tm_sim::Kx400Register> m_register;
};

}  // namespace simtest
