#pragma once
// The register's side of a line as a script of replies, and the line peers that play or record
// one. A script is a flags byte, then chunks:
//   h < 0xF0        a reply of h bytes follows
//   0xF0 hi lo      a reply of hi * 256 + lo bytes follows
//   0xF1 n          CTS reads low for the next n looks at it
//   0xF2 n          the cable is out for the next n looks at the line
// The player hands out one reply each time the program, having written since the last reply,
// looks for input: one reply per frame sent. Control chunks act at once and the reply after
// them goes out in the same turn. When the script ends the register falls silent. A port opened
// again goes on where the script stood.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/SerialDevice.h"

namespace tm_fuzz {

inline constexpr std::uint8_t kChunkLong = 0xF0;
inline constexpr std::uint8_t kChunkCtsLow = 0xF1;
inline constexpr std::uint8_t kChunkCableOut = 0xF2;

// Appends one reply chunk (short or long form) to script.
void AppendReply(std::vector<std::uint8_t>& script, std::span<const std::uint8_t> reply);

// Where a script stands, shared by every opening of the port.
struct ScriptCursor {
    // chunks: the script after its flags byte; it must outlive the cursor.
    explicit ScriptCursor(std::span<const std::uint8_t> script) : chunks(script) {}
    std::span<const std::uint8_t> chunks;
    std::size_t at = 0;
    int ctsLowLooks = 0;
    int cableOutLooks = 0;
};

class ScriptedRegisterPeer : public tm_platform::SerialPeer {
  public:
    explicit ScriptedRegisterPeer(std::shared_ptr<ScriptCursor> cursor)
        : m_cursor(std::move(cursor)) {}

    void Received(std::span<const std::uint8_t> bytes) override;
    void Transmit(std::vector<std::uint8_t>& toProgram) override;
    bool Cts() override;
    bool Connected() override;

  private:
    // Acts on control chunks and hands out the next reply, if any.
    void NextTurn(std::vector<std::uint8_t>& toProgram);

    std::shared_ptr<ScriptCursor> m_cursor;
    bool m_written = false;
};

// Stands between the program and another peer (a simulated register) and writes down what
// that peer answers, turn by turn, as script chunks.
class RecordingPeer : public tm_platform::SerialPeer {
  public:
    RecordingPeer(std::shared_ptr<tm_platform::SerialPeer> inner, std::vector<std::uint8_t>& out)
        : m_inner(std::move(inner)), m_out(out) {}
    ~RecordingPeer() override;

    void Opened(const tm_platform::SerialSettings& settings) override;
    void Closed() override;
    void SettingsChanged(const tm_platform::SerialSettings& settings) override;
    void Received(std::span<const std::uint8_t> bytes) override;
    void Transmit(std::vector<std::uint8_t>& toProgram) override;
    bool Cts() override { return m_inner->Cts(); }
    bool Connected() override { return m_inner->Connected(); }

  private:
    void Flush();

    std::shared_ptr<tm_platform::SerialPeer> m_inner;
    std::vector<std::uint8_t>& m_out;
    std::vector<std::uint8_t> m_reply;
    bool m_written = false;
    bool m_turnOpen = false;
};

}  // namespace tm_fuzz
