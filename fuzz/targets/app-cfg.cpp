// The application configuration file: its one section of name-value pairs, the pick of values
// a derived class makes, and lookups by name: the first pair of each name answers for it.

#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "conv/LoadCfgFileApp.h"
#include "conv/ReleaseAssertion.h"

namespace {

// A program's pick of its values, as the class is meant to be used.
class ProgramCfg : public CLoadCfgFileApp {
  public:
    using CLoadCfgFileApp::CLoadCfgFileApp;

  protected:
    int LoadImportantInfo() override {
        std::string value;
        if (GetCfgFileApp("Printer", &value)) Set_m_NomeModelloPrn(value);
        if (GetCfgFileApp("Port", &value)) Set_m_ComPort(value);
        if (GetCfgFileApp("CfgFile", &value)) Set_m_NomeFileCfgPrn(value);
        if (GetCfgFileApp("Avi", &value)) Set_m_NomeFileAvi(value);
        if (GetCfgFileApp("LogDir", &value)) Set_m_DirLogFile(value);
        return 1;
    }
};

// Names compare without regard to the case of the letters A to Z.
bool SameName(const std::string& a, const std::string& b) {
    const auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tm_fuzz::Install& install = tm_fuzz::Install::Get(true);
    tm_fuzz::InputClock clock;
    tm_fuzz::WriteFile(install.Root() / "app" / "App.cfg", {data, size});

    try {
        ProgramCfg cfg(nullptr, install.AppDir(), "App.cfg");
        if (cfg.LoadFileAppCfgInfo() != 1) return 0;
        const auto& pairs = cfg.Getp_m_ptrCfgFilesApp();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            bool first = true;
            for (std::size_t j = 0; j < i && first; ++j)
                first = !SameName(pairs[j]->name, pairs[i]->name);
            if (!first) continue;
            std::string value;
            if (cfg.GetCfgFileApp(pairs[i]->name, &value) != 1 || value != pairs[i]->value)
                tm_fuzz::Fail("the pair \"" + pairs[i]->name + "\" is not found as listed");
        }
    } catch (const CReleaseAssertion&) {
    }
    return 0;
}
