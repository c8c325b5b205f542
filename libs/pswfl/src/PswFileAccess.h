#pragma once
// Shared by the readers and writers of upgrade files: bounded, checked reads and the single
// header bytes that are rewritten in place. Not installed.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/Prompt.h"

class CLogFile;
class CReleaseAssertion;

namespace pswfl::detail {

// Where a check is made, as the release-assertion report names it.
struct Place {
    const char* module;
    const char* className;
};

// A read-only binary input whose reads must return the full count; a short read raises the
// release assertion with the caller's step label.
class PswInput {
  public:
    bool Open(const std::string& path);
    void Close() { m_file.close(); }
    void ReadChecked(unsigned char* destination, std::size_t count, const Place& place,
                     const std::string& label);
    void ReadAt(std::uint64_t offset, unsigned char* destination, std::size_t count,
                const Place& place, const std::string& label);
    unsigned char ReadByteAt(std::uint64_t offset, const Place& place, const std::string& label);

  private:
    std::ifstream m_file;
};

// Shows message id (with the path) through the log object's box, unless show is 0, and writes
// it to the log. Without a log object the box goes straight to the prompt.
void ReportByLog(CLogFile* log, unsigned id, const std::string& path, int show = 1);
// Shows message id (with the path) in an error box owned by owner.
void ReportByPrompt(unsigned id, const std::string& path, tm_platform::PromptOwner owner);
// Notes a caught release assertion in the log (the report itself was already shown).
void LogAssertion(CLogFile* log, const CReleaseAssertion& failure);

// The opening of a header's load: opens path into input, reporting 63002 through the log object
// when it cannot. 1 when open, else 0.
int OpenForLoad(PswInput& input, const std::string& path, CLogFile* log);
// As OpenForLoad, then checks that byte 0 (read under label) is the printer marker, reporting
// 63003 through the log object when it is not. 1 when the file can be read on, else 0.
int OpenPrinterFile(PswInput& input, const std::string& path, CLogFile* log, const Place& place,
                    const std::string& label);

// The labels of one single-byte operation: "1) <function>" checks byte 0, "2) <function>" the
// byte itself.
struct ByteAccess {
    std::string path;
    tm_platform::PromptOwner owner = nullptr;
    Place place;
    const char* function;
};

// Opens the file, checks byte 0 and reads the byte at offset into *value (0 on any failure).
// 1 on success; 0 after 63002, 63003 or the release-assertion report.
int ReadHeaderByte(const ByteAccess& access, std::uint32_t offset, unsigned char* value);
// Checks byte 0 as ReadHeaderByte, then writes value at offset of the existing file.
// A write that fails is reported with failId. 1 on success, else 0.
int WriteHeaderByte(const ByteAccess& access, std::uint32_t offset, unsigned char value,
                    unsigned failId);

}  // namespace pswfl::detail
