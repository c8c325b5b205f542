/*
 * Support shared by the fuzz targets and the seed writer: a prompt that prints nothing by default
 * and answers each box with its first answer, a clock fixed at one wall time, a scratch
 * installation per process, failure reports that abort, and the lists of nationalities and
 * versions with a factory for new documents. Install is a static made on the first Get; its
 * constructor copies the configuration files, points TILLMATE_DATA_DIR and TZ at it and sets the
 * prompt, so NewDocument and Environment need it first. Fail prints and aborts, stopping a run at
 * the first broken property.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include "document/DocumentEnvironment.h"
#include "document/DocumentQuestions.h"
#include "document/DocumentRules.h"
#include "document/PlainDocumentSettings.h"
#include "document/TillmateDoc.h"

namespace tm_fuzz {

namespace fs = std::filesystem;

namespace {
// TILLMATE_FUZZ_SHOW_PROMPTS=1 prints every box, for looking into one input.
bool ShowPrompts() {
    // Read once; any value, even "0", turns the printing on.
    static const bool show = std::getenv("TILLMATE_FUZZ_SHOW_PROMPTS") != nullptr;
    return show;
}
}  // namespace

tm_platform::PromptAnswer QuietPrompt::Show(const tm_platform::PromptRequest& request) {
    if (ShowPrompts())
        std::fprintf(stderr, "[box] %s: %s\n", request.caption.c_str(), request.text.c_str());
    // Returns at once with the first of the request's buttons, so no box ever waits.
    return tm_platform::FirstAnswerOf(request.buttons);
}

void QuietPrompt::ShowAssertionReport(const tm_platform::AssertionReport& report) {
    if (ShowPrompts())
        std::fprintf(stderr, "[assertion] %s %s %s\n", report.module.c_str(),
                     report.className.c_str(), report.function.c_str());
}

InputClock::InputClock() {
    m_clock.SetWallTime(std::chrono::system_clock::from_time_t(kFixedWallTime));
}

namespace {

QuietPrompt& ThePrompt() {
    static QuietPrompt prompt;
    return prompt;
}

fs::path ScratchBase() {
    // A memory file system keeps the file-based readers from wearing the disk.
    std::error_code error;
    // The error_code keeps a failed check from throwing; without /dev/shm the system's temporary
    // directory is used.
    if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
    return fs::temp_directory_path();
}

class FuzzQuestions : public IDocumentQuestions {
  public:
    explicit FuzzQuestions(std::string nationality) : m_nationality(std::move(nationality)) {}
    std::string AskNationality() override { return m_nationality; }
    CurrencyChoice AskCurrency(int) override { return CurrencyChoice{true, true}; }
    std::optional<std::string> AskDumpPassword() override { return std::nullopt; }

  private:
    std::string m_nationality;
};

}  // namespace

Install::Install(bool withDebugFiles) {
    // The process id in the name keeps parallel processes apart; a leftover directory of the same
    // name is removed first.
    m_root = ScratchBase() / ("tillmate-fuzz-" + std::to_string(::getpid()));
    fs::remove_all(m_root);
    fs::create_directories(m_root / "app" / "CfgFile");
    fs::create_directories(m_root / "data");
    fs::create_directories(m_root / "scratch");
    if (withDebugFiles) fs::create_directories(m_root / "app" / "DebugFile");
    for (const char* name : {"Kx400.cfg", "Kx400EspPor.cfg"})
        fs::copy_file(fs::path(TILLMATE_CFG_DIR) / name, m_root / "app" / "CfgFile" / name);
    ::setenv("TILLMATE_DATA_DIR", (m_root / "data").c_str(), 1);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    tm_platform::SetPrompt(&ThePrompt());
}

Install::~Install() {
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

Install& Install::Get(bool withDebugFiles) {
    // Only the argument of the first call counts; later calls return the same installation.
    static Install install(withDebugFiles);
    return install;
}

// Ends with a slash, since callers append file names directly, as Environment does with the log
// file.
std::string Install::AppDir() const { return (m_root / "app").string() + "/"; }

fs::path Install::Scratch(const std::string& name) const { return m_root / "scratch" / name; }

DocumentEnvironment Install::Environment() const {
    // One settings object shared by every environment this returns.
    static PlainDocumentSettings settings;
    DocumentEnvironment env;
    env.strDirApp = AppDir();
    env.strLogFile = AppDir() + "Kx400log.log";
    env.pSettings = &settings;
    return env;
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write the scratch file " + path.string());
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "\n==== PROPERTY FAILED: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

void FailDiffer(const std::string& what, std::span<const std::uint8_t> first,
                std::span<const std::uint8_t> second) {
    // at stops at the first differing byte, or at the shorter length when one span is a prefix of
    // the other.
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    Fail(what + ": " + std::to_string(first.size()) + " and " + std::to_string(second.size()) +
         " bytes, first difference at offset " + std::to_string(at));
}

void FailDiffer(const std::string& what, const std::string& first, const std::string& second) {
    Fail(what + "\n---- first:\n" + first + "\n---- second:\n" + second);
}

const std::vector<std::string>& Nationalities() {
    // Built once from the document library's own list, in its order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& info : tm_document::Nationalities()) list.emplace_back(info.name);
        return list;
    }();
    return names;
}

const std::vector<std::string>& Versions() {
    static const std::vector<std::string> versions{"1.0", "1.1", "1.2", "1.3", "1.4",
                                                   "1.5", "2.0", "2.1", "2.2"};
    return versions;
}

std::unique_ptr<CTillmateDoc> NewDocument(const std::string& nationality) {
    FuzzQuestions questions(nationality);
    auto doc = CTillmateDoc::New(Install::Get(false).Environment(), questions);
    if (!doc) Fail("a new " + nationality + " document cannot be made");
    return doc;
}

}  // namespace tm_fuzz
