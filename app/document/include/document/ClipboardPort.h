#pragma once
// ClipboardPort: the system clipboard as the sheet exchange uses it. The program's window
// system provides one; the tests keep the data in memory.

#include <cstdint>
#include <optional>
#include <vector>

namespace tm_document {

class ClipboardPort {
  public:
    virtual ~ClipboardPort() = default;

    // Opens the clipboard for the exchange's window; false when it cannot be had.
    virtual bool Open() = 0;
    // Drops what the clipboard holds, so that the next data is all it holds; false on failure.
    virtual bool Empty() = 0;
    // Hands data to the clipboard under format; what the system accepted, or null.
    virtual void* SetData(const char* format, std::vector<std::uint8_t> data) = 0;
    // The data the clipboard holds under format; nullopt when it holds none.
    virtual std::optional<std::vector<std::uint8_t>> GetData(const char* format) = 0;
    virtual void Close() = 0;
};

// Open for the length of a scope: the clipboard is closed on every path after it was opened.
class ClipboardOpen {
  public:
    explicit ClipboardOpen(ClipboardPort& port) : m_port(port), m_bOpen(port.Open()) {}
    ~ClipboardOpen() {
        if (m_bOpen) m_port.Close();
    }
    ClipboardOpen(const ClipboardOpen&) = delete;
    ClipboardOpen& operator=(const ClipboardOpen&) = delete;
    explicit operator bool() const { return m_bOpen; }

  private:
    ClipboardPort& m_port;
    bool m_bOpen;
};

}  // namespace tm_document
