#pragma once
// What every fuzz target needs around the reader it drives: a prompt that answers without
// keeping anything, a clock that stands still at a fixed date, a scratch installation directory
// with the shipped configuration files, and a way to stop the run when a property breaks.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Prompt.h"

class CTillmateDoc;
struct DocumentEnvironment;

namespace tm_fuzz {

// Answers every box with its first button and keeps nothing: a run shows millions of them.
class QuietPrompt : public tm_platform::Prompt {
  public:
    tm_platform::PromptAnswer Show(const tm_platform::PromptRequest& request) override;
    void ShowAssertionReport(const tm_platform::AssertionReport& report) override;
};

// The wall time every save stamps (2025-01-10 09:30 UTC), so that two saves of one content agree.
inline constexpr std::time_t kFixedWallTime = 1736501400;

// A manual clock at the fixed wall time, installed for one input. A fresh one per input keeps
// its record of waits from growing over a run.
class InputClock {
  public:
    InputClock();
    tm_platform::ManualClock& Clock() { return m_clock; }

  private:
    tm_platform::ManualClock m_clock;
    tm_platform::ScopedClock m_scoped{m_clock};
};

// A scratch installation directory for this process: CfgFile with the shipped configuration
// files, a data directory (TILLMATE_DATA_DIR) and, when asked for, DebugFile (the loaders then
// write their dumps; without it they only warn, which is quicker). Removed at exit.
class Install {
  public:
    // Made on the first call, with the quiet prompt installed and the time zone set to UTC.
    static Install& Get(bool withDebugFiles);

    // The installation directory with its trailing separator, as the "Path" setting holds it.
    std::string AppDir() const;
    const std::filesystem::path& Root() const { return m_root; }
    // A file of this process's scratch space (on a memory file system where there is one).
    std::filesystem::path Scratch(const std::string& name) const;
    // An environment for documents of this installation, with plain settings.
    DocumentEnvironment Environment() const;

    ~Install();

  private:
    explicit Install(bool withDebugFiles);
    std::filesystem::path m_root;
};

// Writes bytes to path, replacing it (the readers of files take a path).
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// A property of the reader does not hold: says what, with the two texts or byte strings when
// given, and aborts so that the fuzzer keeps the input.
[[noreturn]] void Fail(const std::string& what);
[[noreturn]] void FailDiffer(const std::string& what, std::span<const std::uint8_t> first,
                             std::span<const std::uint8_t> second);
[[noreturn]] void FailDiffer(const std::string& what, const std::string& first,
                             const std::string& second);

// The nationality names a document can have, in code order (ITALY 10 ... FRANCE 60).
const std::vector<std::string>& Nationalities();
// The data versions a document can have, oldest first.
const std::vector<std::string>& Versions();

// A new document of this nationality as the program makes it: currency "Euro", version 2.2.
std::unique_ptr<CTillmateDoc> NewDocument(const std::string& nationality);

}  // namespace tm_fuzz
