/*
 * Encodes the register's side of a line as a chunk script, and plays or records it.
 * ScriptedRegisterPeer reads chunks through a ScriptCursor that every opening of the port shares.
 * A nonempty write arms it, and the next look for input gets one reply. RecordingPeer forwards
 * every call to another peer and uses AppendReply to cut that peer's output into one chunk per
 * turn, so a recording plays back turn for turn.
 */
#include "ReplyScript.h"

#include <algorithm>

namespace tm_fuzz {

void AppendReply(std::vector<std::uint8_t>& script, std::span<const std::uint8_t> reply) {
    // Below 0xF0 the length is the head byte itself; longer replies take the long form, capped at
    // 0xFFFF: 300 bytes give F0 01 2C then the bytes, 70000 give F0 FF FF and only the first
    // 65535. An empty reply is the single byte 00.
    if (reply.size() < kChunkLong) {
        script.push_back(static_cast<std::uint8_t>(reply.size()));
    } else {
        const std::size_t size = std::min<std::size_t>(reply.size(), 0xFFFF);
        script.push_back(kChunkLong);
        script.push_back(static_cast<std::uint8_t>(size >> 8));
        script.push_back(static_cast<std::uint8_t>(size));
        reply = reply.first(size);
    }
    script.insert(script.end(), reply.begin(), reply.end());
}

void ScriptedRegisterPeer::Received(std::span<const std::uint8_t> bytes) {
    if (!bytes.empty()) m_written = true;
}

void ScriptedRegisterPeer::Transmit(std::vector<std::uint8_t>& toProgram) {
    if (!m_written) return;
    // Clearing the flag first means further looks without a new write get nothing, so each burst
    // of writes earns one reply.
    m_written = false;
    NextTurn(toProgram);
}

void ScriptedRegisterPeer::NextTurn(std::vector<std::uint8_t>& toProgram) {
    ScriptCursor& c = *m_cursor;
    // Past the end take yields 0, so a cut-off control chunk sets its counter to 0 and a cut-off
    // long head gives a short or empty reply.
    const auto take = [&c] { return c.at < c.chunks.size() ? static_cast<int>(c.chunks[c.at++]) : 0; };
    while (c.at < c.chunks.size()) {
        const std::uint8_t head = c.chunks[c.at++];
        std::size_t length = 0;
        if (head == kChunkCtsLow) {
            c.ctsLowLooks = take();
            continue;
        }
        if (head == kChunkCableOut) {
            c.cableOutLooks = take();
            continue;
        }
        if (head == kChunkLong) {
            const int high = take();
            length = static_cast<std::size_t>(high * 256 + take());
        } else {
            length = head;
        }
        // A length beyond the script's end is clipped to the bytes that remain.
        length = std::min(length, c.chunks.size() - c.at);
        const auto from = c.chunks.begin() + static_cast<std::ptrdiff_t>(c.at);
        toProgram.insert(toProgram.end(), from, from + static_cast<std::ptrdiff_t>(length));
        c.at += length;
        return;
    }
}

bool ScriptedRegisterPeer::Cts() {
    // A count of n makes the next n looks read low; the counter sits in the shared cursor, so it
    // survives a reopening.
    if (m_cursor->ctsLowLooks > 0) {
        --m_cursor->ctsLowLooks;
        return false;
    }
    return true;
}

bool ScriptedRegisterPeer::Connected() {
    if (m_cursor->cableOutLooks > 0) {
        --m_cursor->cableOutLooks;
        return false;
    }
    return true;
}

RecordingPeer::~RecordingPeer() { Flush(); }

void RecordingPeer::Opened(const tm_platform::SerialSettings& settings) {
    m_inner->Opened(settings);
}

void RecordingPeer::Closed() {
    m_inner->Closed();
    // Closing ends the open turn, so no recorded reply spans two openings of the port.
    Flush();
}

void RecordingPeer::SettingsChanged(const tm_platform::SerialSettings& settings) {
    m_inner->SettingsChanged(settings);
}

void RecordingPeer::Received(std::span<const std::uint8_t> bytes) {
    m_inner->Received(bytes);
    if (!bytes.empty()) m_written = true;
}

void RecordingPeer::Transmit(std::vector<std::uint8_t>& toProgram) {
    const std::size_t before = toProgram.size();
    m_inner->Transmit(toProgram);
    // The player hands a reply out at the first look after a write: a new turn begins there,
    // and whatever the register says later in the turn joins that reply.
    if (m_written) {
        Flush();
        m_written = false;
        m_turnOpen = true;
    }
    // Only what the inner peer appended in this call, from before onward, is recorded.
    if (m_turnOpen) m_reply.insert(m_reply.end(), toProgram.begin() + before, toProgram.end());
}

void RecordingPeer::Flush() {
    // An open turn is written even when empty, as a 00 chunk, which the player spends as one
    // silent turn, keeping turns aligned.
    if (!m_turnOpen) return;
    AppendReply(m_out, m_reply);
    m_reply.clear();
    m_turnOpen = false;
}

}  // namespace tm_fuzz
