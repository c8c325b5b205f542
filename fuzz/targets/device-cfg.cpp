// The device configuration file: all four sections as the full load reads them, the load the
// program uses, every lookup the port object makes, and the simulated register's reading of the
// same file. What the parser keeps must answer for itself: each option and command found by its
// own name gives what the list holds for the first entry of that name.

#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "conv/LoadCfgPrnFile.h"
#include "conv/ReleaseAssertion.h"
#include "sim/CommandSet.h"

namespace {

// The full load is protected: the program itself never runs it.
class FullLoad : public CLoadCfgPrnFile {
  public:
    int LoadAll(const std::string& path) { return LoadCfgFileTest(path); }
};

// Names compare without regard to the case of the letters A to Z.
bool SameName(const std::string& a, const std::string& b) {
    const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

void CheckOptions(CLoadCfgPrnFile& cfg) {
    for (int i = 0; i < cfg.Get_ptrOptionPrintersSize(); ++i) {
        std::string name, text;
        char kind = 0;
        std::uint32_t value = 0;
        if (cfg.GetOptionPrintersToTest(i, &name, &kind, &value, &text) != 1)
            tm_fuzz::Fail("option " + std::to_string(i) + " of the list cannot be read");
        // The first option of the name answers a lookup by name.
        int first = i;
        for (int j = 0; j < i; ++j) {
            std::string other, otherText;
            char otherKind = 0;
            std::uint32_t otherValue = 0;
            cfg.GetOptionPrintersToTest(j, &other, &otherKind, &otherValue, &otherText);
            if (SameName(other, name)) {
                first = j;
                break;
            }
        }
        if (first != i) continue;
        char foundKind = 0;
        std::uint32_t foundValue = 0;
        if (cfg.GetOptionPrintersToTest(name, &foundKind, &foundValue) != 1 ||
            foundKind != kind || foundValue != value)
            tm_fuzz::Fail("option \"" + name + "\" is not found as listed");
    }
}

void CheckCommands(CLoadCfgPrnFile& cfg) {
    for (const char* name : {"Cmodel", "Crelease", "Dataoraread", "Loadnumind", "C0384XXnoP8bt",
                             "Noprintoutput", "LF", "Leftprntext", "Centerprntext",
                             "Rightprntext"}) {
        unsigned char bytes[CLoadCfgPrnFile::kMaxCommandBytes] = {};
        std::uint32_t byteCount = 0;
        std::uint32_t replyCount = 0;
        if (cfg.GetCommandPrinters(name, bytes, &byteCount, &replyCount) == 1 &&
            byteCount > CLoadCfgPrnFile::kMaxCommandBytes)
            tm_fuzz::Fail(std::string("command ") + name + " holds " + std::to_string(byteCount) +
                          " bytes");
    }
    // The default configuration, walked entry by entry as the detection walks it.
    for (const auto& entry : cfg.Get_ptrPrnDefConfig()) {
        unsigned int index = 0;
        unsigned char bytes[CLoadCfgPrnFile::kMaxCommandBytes] = {};
        std::uint32_t byteCount = 0;
        std::uint32_t replyCount = 0;
        while (cfg.GetCommandDefConfigPrn(entry->name, &index, bytes, &byteCount, &replyCount) ==
               1) {
            if (byteCount > CLoadCfgPrnFile::kMaxCommandBytes)
                tm_fuzz::Fail("a default-configuration entry holds too many bytes");
            ++index;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tm_fuzz::Install& install = tm_fuzz::Install::Get(true);
    tm_fuzz::InputClock clock;
    const std::string name = "CfgFile\\Fuzz.cfg";
    const std::filesystem::path path = install.Root() / "app" / "CfgFile" / "Fuzz.cfg";
    tm_fuzz::WriteFile(path, {data, size});

    try {
        FullLoad full;
        full.InitCCfgFl(nullptr, install.AppDir(), name);
        full.LoadAll(path.string());
        CheckOptions(full);
        CheckCommands(full);

        CLoadCfgPrnFile cfg;
        if (cfg.InitCCfgFl(nullptr, install.AppDir(), name) == 1) {
            CheckOptions(cfg);
            CheckCommands(cfg);
            std::uint32_t model = 0;
            cfg.GetOptionPrintersToTest("GSImodel", &model);
        }
    } catch (const CReleaseAssertion&) {
        // A failed internal check is reported and ends the load in order.
    }

    std::string error;
    tm_sim::CommandSet::Load(path, install.Root() / "app", &error);
    return 0;
}
