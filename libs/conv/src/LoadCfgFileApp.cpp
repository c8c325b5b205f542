/*
 * Loads the name and value pairs of an application configuration file from a work directory and
 * answers lookups on them. LoadFileAppCfgInfo() builds the path and runs LoadAppCfgFile, which
 * checks that the file opens, drops the pairs held and rereads: the scan moves m_pStream to the
 * BeginAppCfg line and GetFileAppInfo reads pairs from there until EndAppCfg, after which a debug
 * dump is written. Pairs are owned by m_ptrCfgFilesApp and GetCfgFileApp finds them without regard
 * to case. All reading shares the single m_pStream, which each open closes first and the
 * destructor closes last.
 */
#include "conv/LoadCfgFileApp.h"

#include <span>

#include "LoadCfgText.h"
#include "conv/ConvStrings.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"

using namespace vlconv;
using namespace vlconv::loadcfg;

namespace {

// Piece size handed to ReadPiece for every read of the file.
constexpr std::size_t kPieceChars = 249;
// A 251st section line before EndAppCfg fails the load.
constexpr int kMaxPairs = 250;
constexpr const char* kBeginKeyword = "BeginAppCfg";
constexpr const char* kEndKeyword = "EndAppCfg";

}  // namespace

CLoadCfgFileApp::CLoadCfgFileApp(tm_platform::PromptOwner owner, std::string workDir,
                                 std::string fileName)
    : m_NameWorkDir(std::move(workDir)), m_FileCfgApp(std::move(fileName)), m_HWnd(owner) {}

CLoadCfgFileApp::~CLoadCfgFileApp() {
    CloseStream();
}

int CLoadCfgFileApp::LoadFileAppCfgInfo() {
    const std::string path = tm_platform::PathText(FilePath(m_NameWorkDir, m_FileCfgApp));
    if (!LoadAppCfgFile(path)) {
        tm_platform::ShowMessage(path,
                                 "LoadFileAppCfgInfo su File:", tm_platform::PromptIcon::Error);
        return 0;
    }
    // LoadImportantInfo runs only after the pairs loaded; either failure shows a prompt and
    // returns 0.
    if (!LoadImportantInfo()) {
        tm_platform::ShowMessage("Error!", "LoadImportantInfo", tm_platform::PromptIcon::Error);
        return 0;
    }
    return 1;
}

int CLoadCfgFileApp::LoadAppCfgFile(const std::string& path) {
    if (!OpenStream(path)) {
        ShowDataError(kStrAppCfgNotOpen, path);
        return 0;
    }
    // The test open is closed and the held pairs dropped before rereading, so a failed reload
    // leaves the list empty.
    CloseStream();
    FreeCfgFileApp();
    return LoadFileAppCfgInfo(path);
}

int CLoadCfgFileApp::LoadFileAppCfgInfo(const std::string& path) {
    if (!OpenStream(path)) {
        ShowDataError(kStrAppCfgNotOpen, path);
        return 0;
    }
    // The search leaves m_pStream just after the begin line, where GetFileAppInfo must start;
    // every exit below closes the stream.
    if (!SerchKeyWordInFile(path, kBeginKeyword)) {
        CloseStream();
        ShowDataError(kStrAppCfgBadData, path, kBeginKeyword);
        return 0;
    }
    const int complete = GetFileAppInfo();
    CloseStream();
    if (!complete) {
        ShowDataError(kStrAppCfgBadData, path, kEndKeyword);
        return 0;
    }
    // The dump's result is ignored, so a dump that cannot be written still leaves the load
    // successful.
    DebugAppCfgFile();
    return 1;
}

int CLoadCfgFileApp::GetCfgFileApp(const std::string& name, std::string* value) {
    // The first pair whose name matches without regard to case wins, so a later duplicate name is
    // never returned.
    for (const auto& pair : m_ptrCfgFilesApp) {
        if (EqualNoCase(pair->name, name)) {
            if (value) *value = pair->value;
            return 1;
        }
    }
    // On a miss the output is cleared and a prompt names the key and the configuration file; 0 is
    // returned whichever button is chosen.
    if (value) value->clear();
    tm_platform::ShowMessage(
        ConvString(kStrKeyWordNotFound) + name + ConvString(kStrVerifyIntegrity) + m_FileCfgApp,
        "GetCfgFileApp()", tm_platform::PromptIcon::None, tm_platform::PromptButtons::OkCancel,
        m_HWnd);
    return 0;
}

int CLoadCfgFileApp::LoadImportantInfo() {
    return 1;
}

int CLoadCfgFileApp::SerchKeyWordInFile(const std::string& fileName, const std::string& keyword) {
    // An already open stream is searched from its current position, not from the start of the
    // file.
    if (m_pStream == nullptr && !OpenStream(fileName)) return 0;
    std::string line;
    while (ReadPiece(m_pStream, kPieceChars, &line)) {
        if (IsBeginLine(line, keyword)) return 1;
    }
    return 0;
}

int CLoadCfgFileApp::SerchKeyWordInStr(const std::string& text, const std::string& keyword) {
    return ContainsNoCase(text, keyword) ? 1 : 0;
}

int CLoadCfgFileApp::GetFileAppInfo() {
    std::string raw;
    int pairs = 0;
    while (ReadPiece(m_pStream, kPieceChars, &raw)) {
        if (!IsSectionLine(raw)) continue;
        const std::string line = SqueezeLine(raw);
        // The end keyword is tested before the limit, so EndAppCfg is still found after 250 pairs;
        // a stream that ends first returns 0.
        if (SerchKeyWordInStr(line, kEndKeyword)) return 1;
        if (pairs == kMaxPairs) return 0;
        // Every counted section line uses up the limit, those that give no pieces too.
        ++pairs;
        const std::vector<std::string> pieces = Split(line, "$=");
        // A line with no name carries no pair; a name without a value has an empty one.
        if (pieces.empty()) continue;
        NewCfgFileApp(pieces[0], pieces.size() > 1 ? pieces[1] : std::string());
    }
    return 0;
}

int CLoadCfgFileApp::NewCfgFileApp(const std::string& name, const std::string& value) {
    auto pair = std::make_unique<CfgFileApp>();
    pair->name = name;
    pair->value = value;
    m_ptrCfgFilesApp.push_back(std::move(pair));
    return 1;
}

int CLoadCfgFileApp::FreeCfgFileApp() {
    m_ptrCfgFilesApp.clear();
    return 1;
}

int CLoadCfgFileApp::DebugAppCfgFile() {
    std::string text;
    // Each pair becomes a line "$name = value", in file order.
    for (const auto& pair : m_ptrCfgFilesApp) text += "\n$" + pair->name + " = " + pair->value;
    const std::filesystem::path dump = DumpPath(m_NameWorkDir, "DebugFile\\DebugAppCfgFileApp.dbg");
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    if (!tm_platform::WriteFileAtomically(dump, bytes)) {
        tm_platform::ShowMessage(tm_platform::FormatTableText(ConvString(kStrAppCfgDebugNotOpen),
                                                              tm_platform::PathText(dump).c_str()),
                                 ConvString(kStrDebugOpenErrorCaption),
                                 tm_platform::PromptIcon::Warning, tm_platform::PromptButtons::Ok,
                                 m_HWnd);
        return 0;
    }
    return 1;
}

bool CLoadCfgFileApp::OpenStream(const std::string& path) {
    CloseStream();
    // FilePath gets an empty directory, so path is used as given; the file is opened in binary
    // mode.
    m_pStream = tm_platform::OpenFile(FilePath(std::string(), path), "rb");
    return m_pStream != nullptr;
}

void CLoadCfgFileApp::CloseStream() {
    if (m_pStream != nullptr) std::fclose(m_pStream);
    m_pStream = nullptr;
}

void CLoadCfgFileApp::ShowDataError(unsigned textId, const std::string& argument,
                                    const std::string& keyword) {
    // Without a keyword the one-argument form of the text is used.
    const std::string text =
        keyword.empty()
            ? tm_platform::FormatTableText(ConvString(textId), argument.c_str())
            : tm_platform::FormatTableText(ConvString(textId), argument.c_str(), keyword.c_str());
    tm_platform::ShowMessage(text, ConvString(kStrAppCfgErrorCaption),
                             tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                             m_HWnd);
}
