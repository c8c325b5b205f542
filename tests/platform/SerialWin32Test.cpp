// The Win32 backend's write over a driver that keeps what it took in its transmit queue, as
// USB adapters and virtual ports do: written means gone from the port, and a write that gives
// up (time-out, stop request) takes its own unsent tail back out of the queue.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <deque>
#include <vector>

#include "SerialWin32Calls.h"
#include "platform/SerialDevice.h"

using namespace tm_platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The driver under the port: WriteFile queues everything at once; each look at the queue
// (ClearCommError) finds that some more has left for the line, until the line stalls.
struct QueuingDriver {
    std::deque<std::uint8_t> queue;
    Bytes line;
    std::size_t leavesPerLook = 0;
    std::size_t looksBeforeStall = SIZE_MAX;
    std::size_t looks = 0;
    int purges = 0;
};
QueuingDriver* g_driver = nullptr;

HANDLE WINAPI OpenPort(LPCWSTR, DWORD, DWORD, LPSECURITY_ATTRIBUTES, DWORD, DWORD, HANDLE) {
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(0x5150));
}
BOOL WINAPI ClosePort(HANDLE) { return TRUE; }
DWORD WINAPI CharacterDevice(HANDLE) { return FILE_TYPE_CHAR; }
BOOL WINAPI GetState(HANDLE, LPDCB dcb) {
    dcb->BaudRate = 9600;
    dcb->ByteSize = 8;
    dcb->Parity = NOPARITY;
    dcb->StopBits = ONESTOPBIT;
    return TRUE;
}
BOOL WINAPI SetState(HANDLE, LPDCB) { return TRUE; }
BOOL WINAPI GetTimeouts(HANDLE, LPCOMMTIMEOUTS timeouts) {
    *timeouts = COMMTIMEOUTS{};
    return TRUE;
}
BOOL WINAPI SetTimeouts(HANDLE, LPCOMMTIMEOUTS) { return TRUE; }
BOOL WINAPI SizeQueues(HANDLE, DWORD, DWORD) { return TRUE; }
BOOL WINAPI LineState(HANDLE, LPDWORD errors, LPCOMSTAT state) {
    QueuingDriver& driver = *g_driver;
    if (driver.looks++ < driver.looksBeforeStall) {
        for (std::size_t i = 0; i < driver.leavesPerLook && !driver.queue.empty(); ++i) {
            driver.line.push_back(driver.queue.front());
            driver.queue.pop_front();
        }
    }
    if (errors) *errors = 0;
    *state = COMSTAT{};
    state->cbOutQue = static_cast<DWORD>(driver.queue.size());
    return TRUE;
}
BOOL WINAPI Purge(HANDLE, DWORD flags) {
    if (flags & PURGE_TXCLEAR) g_driver->queue.clear();
    ++g_driver->purges;
    return TRUE;
}
BOOL WINAPI Take(HANDLE, LPCVOID data, DWORD length, LPDWORD taken, LPOVERLAPPED) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    g_driver->queue.insert(g_driver->queue.end(), bytes, bytes + length);
    *taken = length;
    return TRUE;
}

class SerialWin32Test : public ::testing::Test {
  protected:
    void SetUp() override {
        serial_detail::Win32CommCalls& calls = serial_detail::CommCalls();
        m_saved = calls;
        calls.createFile = OpenPort;
        calls.closeHandle = ClosePort;
        calls.getFileType = CharacterDevice;
        calls.getCommState = GetState;
        calls.setCommState = SetState;
        calls.getCommTimeouts = GetTimeouts;
        calls.setCommTimeouts = SetTimeouts;
        calls.setupComm = SizeQueues;
        calls.clearCommError = LineState;
        calls.purgeComm = Purge;
        calls.writeFile = Take;
        g_driver = &m_driver;
    }
    void TearDown() override {
        serial_detail::CommCalls() = m_saved;
        g_driver = nullptr;
    }

    QueuingDriver m_driver;
    serial_detail::Win32CommCalls m_saved;
};

Bytes Frame(std::size_t length) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return bytes;
}

struct QueueCase {
    const char* name;
    std::size_t leavesPerLook;
    std::size_t looksBeforeStall;
    std::size_t stopAfterLooks;  // SIZE_MAX: no stop request
    std::uint32_t writeTotal;    // ms
    bool succeeds;
    int error;
    std::size_t written;
};

TEST_F(SerialWin32Test, AWriteWaitsForTheQueueAndTakesBackItsOwnTailWhenItGivesUp) {
    const QueueCase cases[] = {
        {"the queue empties in time", 250, SIZE_MAX, SIZE_MAX, 5000, true, 0, 1000},
        {"the line stalls until the time-out", 250, 2, SIZE_MAX, 300, false, ETIMEDOUT, 500},
        {"a stop request while bytes wait", 250, 1, 3, 0, false, ECANCELED, 250},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_driver = QueuingDriver{};
        m_driver.leavesPerLook = c.leavesPerLook;
        m_driver.looksBeforeStall = c.looksBeforeStall;
        SerialError error;
        auto port = OpenSerialDevice("COM9", &error);
        ASSERT_TRUE(port) << error.text;
        ASSERT_TRUE(port->SetTimeouts({0, 0, 0, 0, c.writeTotal, 0, 0}));
        if (c.stopAfterLooks != SIZE_MAX)
            port->SetCancel([this, &c] { return m_driver.looks >= c.stopAfterLooks; });

        const Bytes frame = Frame(1000);
        std::size_t written = 0;
        EXPECT_EQ(port->Write(frame.data(), frame.size(), written), c.succeeds)
            << port->LastErrorText();
        if (!c.succeeds) {
            EXPECT_EQ(port->LastError(), c.error);
        }
        EXPECT_EQ(written, c.written);
        // What the port says has gone is exactly what reached the line, and nothing of this
        // write is left to follow later.
        EXPECT_TRUE(m_driver.queue.empty());
        EXPECT_EQ(m_driver.line, Bytes(frame.begin(), frame.begin() + c.written));
        EXPECT_EQ(m_driver.purges, c.succeeds ? 0 : 1);
        port->SetCancel(nullptr);
    }
}

}  // namespace
