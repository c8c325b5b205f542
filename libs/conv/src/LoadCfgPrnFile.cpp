/*
 * Loads a printer configuration file of four keyword-bounded sections (files, options, commands,
 * default configuration) into lists of owned entries and answers lookups on them by name. Each
 * LoadXxxInfo goes through LoadSection: it opens the file on the shared m_pStream, scans to the
 * section's begin keyword, lets the matching Get parser read until the end keyword, closes the
 * stream and writes a debug dump. LoadCfgFile reloads only options and commands; LoadCfgFileTest
 * clears all four lists and reloads them in order, stopping at the first failing section. MessageS
 * overloads fill string-table texts and show error prompts owned by m_hWndParent.
 */
#include "conv/LoadCfgPrnFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <span>

#include "LoadCfgText.h"
#include "conv/ConvStrings.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"

using namespace vlconv;
using namespace vlconv::loadcfg;

namespace {

// Pieces of one line: 149 characters (and the terminator), 249 in the default configuration.
constexpr std::size_t kPieceChars = 149;
constexpr std::size_t kDefaultConfigPieceChars = 249;
// Each limit counts section lines before the end keyword; one line more than the limit fails the
// whole section.
constexpr int kMaxFileEntries = 149;
constexpr int kMaxCommandEntries = 149;
constexpr int kMaxDefaultConfigEntries = 249;
// Options count every line read, skipped ones included, so EndOption must come within 150 lines of
// BeginOption.
constexpr int kOptionSectionLines = 150;

// A files or options line splits into a name and a value.
constexpr const char* kOptionDelimiters = "$=";
// A command line splits into a name, a byte count, a reply count and the comma-separated
// hexadecimal bytes.
constexpr const char* kCommandDelimiters = "$&%\xA3";

// Options whose value is a number.
constexpr const char* kNumericOptions[] = {"Rxbufdim", "Dot/line", "Char/line", "GSIrelease",
                                           "GSImodel", "NLoghi",   "DotX",      "DotY"};
// This option keeps its number and also the text between carets, under kind 0 rather than a
// letter.
constexpr const char* kNumericTextOption = "AGSImodel";

// Begin and end keyword of one section, as LoadSection picks them.
struct SectionWords {
    const char* begin;
    const char* end;
};

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A decimal number as the C library reads one (leading blanks, a sign, the digits that
// follow; anything else gives 0), kept within 32 bits.
std::uint32_t DecimalValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Digits past INT_MAX stop the scan at INT_MAX, or at INT_MIN once negated: "-3000000000" ends
    // as 0x80000000.
    long long number = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        number = number * 10 + (text[i] - '0');
        if (number > INT_MAX) {
            number = static_cast<long long>(INT_MAX) + (negative ? 1 : 0);
            break;
        }
    }
    // The signed result is kept as its 32-bit pattern: "  -12abc" gives -12, stored as 4294967284.
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(negative ? -number : number));
}

// A count of a command entry: decimal digits only, blanks around them allowed. Numbers
// beyond 32 bits are kept as the largest value, so they are always too big.
bool CountValue(const std::string& text, std::uint32_t* value) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    const std::size_t first = i;
    unsigned long long number = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        // Capping at 2^32 keeps number * 10 + 9 well inside 64 bits, while any capped value still
        // reads as too large.
        number = std::min<unsigned long long>(number * 10 + (text[i] - '0'), 0xFFFFFFFFull + 1);
    }
    // No digits, as in an empty or "x1" piece, or anything but blanks after them, as in "12a",
    // makes the count invalid.
    if (i == first) return false;
    while (i < text.size() && IsSpace(text[i])) ++i;
    if (i != text.size()) return false;
    *value = number > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(number);
    return true;
}

// One byte of a command: a hexadecimal number from 0 to FF (an 0x in front is allowed).
bool IsHexByte(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    // "0x1F", " ff " and "7" pass; "100" is capped at 0x100 and fails, and a bare "0x" has no
    // digits and fails.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
    const std::size_t first = i;
    unsigned value = 0;
    for (; i < text.size() && HexDigit(text[i]) >= 0; ++i) {
        value = std::min(value * 16 + static_cast<unsigned>(HexDigit(text[i])), 0x100u);
    }
    if (i == first || value > 0xFF) return false;
    while (i < text.size() && IsSpace(text[i])) ++i;
    return i == text.size();
}

// The text between the line's first and second '^' (to the end when there is no second),
// without line ends; empty when the line has none.
std::string CaretText(const std::string& rawLine) {
    // A raw line ending in "^Port one^" gives "Port one"; the raw piece is used, not the squeezed
    // line.
    const std::size_t open = rawLine.find('^');
    if (open == std::string::npos) return std::string();
    const std::size_t close = rawLine.find('^', open + 1);
    const std::string text =
        rawLine.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    return RemoveChars(text, "\n\r");
}

template <typename Entry>
Entry* FindByName(const std::vector<std::unique_ptr<Entry>>& list, const std::string& name) {
    // The first match wins, compared without regard to case, so later duplicates are never found.
    for (const auto& entry : list) {
        if (EqualNoCase(entry->name, name)) return entry.get();
    }
    return nullptr;
}

// The byte array of a command as a terminated text: up to its first 0, at most all 15.
std::string CommandBytesText(const CLoadCfgPrnFile::CommandEntry& entry) {
    const auto* bytes = reinterpret_cast<const char*>(entry.bytes);
    // A zero byte inside a command ends the dumped text there; the bytes after it are not shown.
    const void* zero = std::memchr(bytes, 0, CLoadCfgPrnFile::kMaxCommandBytes);
    const std::size_t length =
        zero ? static_cast<const char*>(zero) - bytes : CLoadCfgPrnFile::kMaxCommandBytes;
    return std::string(bytes, length);
}

}  // namespace

CLoadCfgPrnFile::CLoadCfgPrnFile() = default;

CLoadCfgPrnFile::~CLoadCfgPrnFile() {
    CloseStream();
}

int CLoadCfgPrnFile::InitCCfgFl(tm_platform::PromptOwner parent, const std::string& workDir,
                                const std::string& fileName) {
    // The owner, work directory and file name kept here are used later by messages, file entries
    // and dumps.
    m_hWndParent = parent;
    m_strWorkDir = workDir;
    m_strFileName = fileName;
    m_strFullPath = tm_platform::PathText(FilePath(workDir, fileName));
    return LoadCfgFile(m_strFullPath);
}

// Same load as LoadCfgFile: options and commands only.
int CLoadCfgPrnFile::LoadPublicCfgFile(const std::string& path) {
    return LoadCfgFile(path);
}

int CLoadCfgPrnFile::LoadCfgFile(const std::string& path) {
    // m_strFileName now holds the path as given, which the error messages quote.
    m_strFileName = path;
    if (!OpenStream(path)) {
        MessageS(kStrCfgNotOpen, kStrVlConvCaption, path.c_str());
        return 0;
    }
    // The test open only proves the file opens; the lists are dropped before parsing, so a failed
    // load leaves them empty, and commands are read only after options succeed. The files and
    // default configuration lists are kept.
    CloseStream();
    FreeCommandPrinters();
    FreeOptionPrinters();
    if (!LoadOptionInfo(path)) return 0;
    return LoadCommandInfo(path);
}

int CLoadCfgPrnFile::LoadCfgFileTest(const std::string& path) {
    m_strFileName = path;
    if (!OpenStream(path)) {
        MessageS(kStrCfgNotOpen, kStrVlConvCaption, path.c_str());
        return 0;
    }
    // Every list is dropped before any section is read, so a failure leaves the later sections
    // empty.
    CloseStream();
    FreeFilesPrinters();
    FreeOptionPrinters();
    FreeCommandPrinters();
    FreeDefaultConfig();
    // && stops at the first failing section, so sections after it are not read at all.
    return LoadFileInfo(path) && LoadOptionInfo(path) && LoadCommandInfo(path) &&
                   LoadDefaultConfigInfo(path)
               ? 1
               : 0;
}

int CLoadCfgPrnFile::LoadFileInfo(const std::string& path) {
    return LoadSection(path, Section::Files);
}

int CLoadCfgPrnFile::LoadOptionInfo(const std::string& path) {
    return LoadSection(path, Section::Options);
}

int CLoadCfgPrnFile::LoadCommandInfo(const std::string& path) {
    return LoadSection(path, Section::Commands);
}

int CLoadCfgPrnFile::LoadDefaultConfigInfo(const std::string& path) {
    return LoadSection(path, Section::DefaultConfig);
}

int CLoadCfgPrnFile::LoadSection(const std::string& path, Section section) {
    static constexpr SectionWords kWords[] = {{"BeginFile", "EndFile"},
                                              {"BeginOption", "EndOption"},
                                              {"BeginCommand", "EndCommand"},
                                              {"BeginDefaultConfig", "EndDefaultConfig"}};
    // Rows are chosen by the integer value of section, so their order must follow Section's
    // enumerators.
    const SectionWords& words = kWords[static_cast<int>(section)];
    m_strFileName = path;
    if (!OpenStream(path)) {
        MessageS(kStrCfgNotOpen, kStrVlConvCaption, path.c_str());
        return 0;
    }
    // The search leaves m_pStream just after the begin line, where the section's parser continues.
    if (!SerchKeyWordInFile(path, words.begin)) {
        CloseStream();
        ReportNoValidData();
        return 0;
    }
    int complete = 0;
    switch (section) {
        case Section::Files:
            complete = GetFileInfo(path);
            break;
        case Section::Options:
            complete = GetOptionInfo(path);
            break;
        case Section::Commands:
            complete = GetCommandInfo(path);
            break;
        case Section::DefaultConfig:
            complete = GetDefaultConfigInfo(path);
            break;
    }
    CloseStream();
    if (!complete) {
        // Only the files section names the missing end keyword; the others give the general
        // invalid-data text.
        if (section == Section::Files) {
            MessageS(kStrKeyWordNotLoaded, kStrVlConvCaption, words.end, m_strFileName.c_str());
        } else {
            ReportNoValidData();
        }
        return 0;
    }
    // The files section writes no dump, and a dump that fails does not fail the load.
    switch (section) {
        case Section::Files:
            break;
        case Section::Options:
            DebugOptionInfo();
            break;
        case Section::Commands:
            DebugCommandInfo();
            break;
        case Section::DefaultConfig:
            DebugDefaultConfigInfo();
            break;
    }
    return 1;
}

bool CLoadCfgPrnFile::OpenStream(const std::string& path) {
    CloseStream();
    m_pStream = tm_platform::OpenFile(FilePath(std::string(), path), "rb");
    return m_pStream != nullptr;
}

void CLoadCfgPrnFile::CloseStream() {
    if (m_pStream != nullptr) std::fclose(m_pStream);
    m_pStream = nullptr;
}

int CLoadCfgPrnFile::SerchKeyWordInFile(const std::string& fileName, const std::string& keyword) {
    if (m_pStream == nullptr && !OpenStream(fileName)) return 0;
    std::string line;
    while (ReadPiece(m_pStream, kPieceChars, &line)) {
        if (IsBeginLine(line, keyword)) return 1;
    }
    return 0;
}

int CLoadCfgPrnFile::SerchKeyWordInStr(const std::string& text, const std::string& keyword) {
    return ContainsNoCase(text, keyword) ? 1 : 0;
}

int CLoadCfgPrnFile::GetFileInfo(const std::string&) {
    std::string raw;
    int entries = 0;
    while (ReadPiece(m_pStream, kPieceChars, &raw)) {
        if (!IsSectionLine(raw)) continue;
        const std::string line = SqueezeLine(raw);
        if (SerchKeyWordInStr(line, "EndFile")) return 1;
        // Lines rejected below still use up the limit.
        if (entries == kMaxFileEntries) return 0;
        ++entries;
        const std::vector<std::string> pieces = Split(line, kOptionDelimiters);
        // Tabs are removed from the name; a line without a name or value is reported and skipped
        // without ending the section.
        const std::string name = pieces.empty() ? std::string() : RemoveChars(pieces[0], "\t");
        if (pieces.size() < 2 || name.empty()) {
            ReportNoValidData();
            continue;
        }
        // The value is a file name joined to m_strWorkDir.
        NewFilesPrinters(name, pieces[1]);
    }
    return 0;
}

int CLoadCfgPrnFile::GetOptionInfo(const std::string&) {
    std::string raw;
    for (int lines = 0; lines < kOptionSectionLines; ++lines) {
        // A read that fails before EndOption fails the section.
        if (!ReadPiece(m_pStream, kPieceChars, &raw)) return 0;
        if (!IsSectionLine(raw)) continue;
        const std::string line = SqueezeLine(raw);
        if (SerchKeyWordInStr(line, "EndOption")) return 1;
        const std::vector<std::string> pieces = Split(line, kOptionDelimiters);
        const std::string name = pieces.empty() ? std::string() : RemoveChars(pieces[0], "\t");
        // An option without its value is as invalid as one with an unknown value.
        if (pieces.size() < 2 || name.empty()) return 0;
        const std::string& value = pieces[1];
        bool numeric = false;
        // Names are compared without regard to case; listed options get kind 'Y' and their number.
        for (const char* known : kNumericOptions) numeric = numeric || EqualNoCase(name, known);
        if (numeric) {
            NewOptionPrinters(name, 'Y', DecimalValue(value));
        } else if (EqualNoCase(name, kNumericTextOption)) {
            NewOptionPrinters(name, 0, DecimalValue(value), CaretText(raw));
        } else {
            // The first letter of the value decides: S, Y or P store 'Y', N or A store 'N', O
            // stores 'O' with the caret text, and any other letter fails the whole section.
            switch (value.front()) {
                case 'S':
                case 's':
                case 'Y':
                case 'y':
                case 'P':
                case 'p':
                    NewOptionPrinters(name, 'Y', 0);
                    break;
                case 'N':
                case 'n':
                case 'A':
                case 'a':
                    NewOptionPrinters(name, 'N', 0);
                    break;
                case 'O':
                case 'o':
                    NewOptionPrinters(name, 'O', 0, CaretText(raw));
                    break;
                default:
                    return 0;
            }
        }
    }
    // Reached when 150 lines pass without EndOption.
    return 0;
}

int CLoadCfgPrnFile::GetCommandInfo(const std::string&) {
    std::string raw;
    int entries = 0;
    while (ReadPiece(m_pStream, kPieceChars, &raw)) {
        if (!IsSectionLine(raw)) continue;
        const std::string line = SqueezeLine(raw);
        if (SerchKeyWordInStr(line, "EndCommand")) return 1;
        // Malformed entries are reported inside ReadCommandEntry but still use up the limit and
        // never end the section.
        if (entries == kMaxCommandEntries) return 0;
        ++entries;
        ReadCommandEntry(line, false, &m_ptrPrnComando);
    }
    return 0;
}

int CLoadCfgPrnFile::GetDefaultConfigInfo(const std::string&) {
    std::string raw;
    int entries = 0;
    // Default configuration lines are read in larger pieces and keep tabs in their names.
    while (ReadPiece(m_pStream, kDefaultConfigPieceChars, &raw)) {
        if (!IsSectionLine(raw)) continue;
        const std::string line = SqueezeLine(raw);
        if (SerchKeyWordInStr(line, "EndDefaultConfig")) return 1;
        if (entries == kMaxDefaultConfigEntries) return 0;
        ++entries;
        ReadCommandEntry(line, true, &m_ptrPrnDefConfig);
    }
    return 0;
}

void CLoadCfgPrnFile::ReadCommandEntry(const std::string& line, bool keepNameTabs,
                                       std::vector<std::unique_ptr<CommandEntry>>* list) {
    const std::vector<std::string> pieces = Split(line, kCommandDelimiters);
    std::uint32_t byteCount = 0;
    std::uint32_t replyCount = 0;
    const std::string name = pieces.empty() ? std::string()
                             : keepNameTabs ? pieces[0]
                                            : RemoveChars(pieces[0], "\t");
    // Pieces "Reset", "2", "0" and "1B,40" give two bytes 0x1B and 0x40 and no reply bytes; fewer
    // than three pieces, an empty name or a bad count is reported and the entry dropped.
    if (pieces.size() < 3 || name.empty() || !CountValue(pieces[1], &byteCount) ||
        !CountValue(pieces[2], &replyCount)) {
        ReportNoValidData();
        return;
    }
    // Counts above kMaxCommandBytes get their own message naming the command and the file, and the
    // entry is dropped.
    if (byteCount > kMaxCommandBytes) {
        MessageS(kStrBadCommandSize, kStrVlConvCaption, name.c_str(), m_strFileName.c_str());
        return;
    }
    const std::string hexText = pieces.size() > 3 ? pieces[3] : std::string();
    // The bytes that will be taken must be bytes; numbers past the count are ignored.
    const std::vector<std::string> numbers = Split(hexText, ",");
    // A positive count needs at least one number; fewer numbers than the count still pass, and
    // only those present are written.
    if (byteCount > 0 && numbers.empty()) {
        ReportNoValidData();
        return;
    }
    for (std::size_t i = 0; i < numbers.size() && i < byteCount; ++i) {
        if (!IsHexByte(numbers[i])) {
            ReportNoValidData();
            return;
        }
    }
    // The hexadecimal text goes whole to AppendCommand, which converts it.
    AppendCommand(list, name, byteCount, replyCount, hexText);
}

int CLoadCfgPrnFile::CommandExToUchar(const std::string& hexText, unsigned char* bytes,
                                      std::uint32_t count) {
    const std::vector<std::string> numbers = Split(hexText, ",");
    for (std::size_t i = 0; i < numbers.size() && i < count; ++i) {
        // strtoul with base 16 also accepts a leading 0x, as IsHexByte does; numbers past count
        // are ignored.
        bytes[i] = static_cast<unsigned char>(std::strtoul(numbers[i].c_str(), nullptr, 16));
    }
    return 1;
}

int CLoadCfgPrnFile::NewFilesPrinters(const std::string& name, const std::string& fileText) {
    auto entry = std::make_unique<FileEntry>();
    entry->name = name;
    entry->path = tm_platform::PathText(FilePath(m_strWorkDir, fileText));
    m_ptrPrnFiles.push_back(std::move(entry));
    return 1;
}

int CLoadCfgPrnFile::NewOptionPrinters(const std::string& name, char kind, std::uint32_t value) {
    return NewOptionPrinters(name, kind, value, std::string());
}

int CLoadCfgPrnFile::NewOptionPrinters(const std::string& name, char kind, std::uint32_t value,
                                       const std::string& text) {
    auto entry = std::make_unique<OptionEntry>();
    entry->name = name;
    entry->kind = kind;
    entry->value = value;
    entry->text = text;
    m_ptrOptionPrinters.push_back(std::move(entry));
    return 1;
}

int CLoadCfgPrnFile::NewCommandPrinters(const std::string& name, std::uint32_t byteCount,
                                        std::uint32_t replyCount, const std::string& hexText) {
    return AppendCommand(&m_ptrPrnComando, name, byteCount, replyCount, hexText);
}

int CLoadCfgPrnFile::NewDefaultConfig(const std::string& name, std::uint32_t byteCount,
                                      std::uint32_t replyCount, const std::string& hexText) {
    return AppendCommand(&m_ptrPrnDefConfig, name, byteCount, replyCount, hexText);
}

int CLoadCfgPrnFile::AppendCommand(std::vector<std::unique_ptr<CommandEntry>>* list,
                                   const std::string& name, std::uint32_t byteCount,
                                   std::uint32_t replyCount, const std::string& hexText) {
    // The size is checked again because NewCommandPrinters and NewDefaultConfig reach here without
    // ReadCommandEntry.
    if (byteCount > kMaxCommandBytes) return 0;
    auto entry = std::make_unique<CommandEntry>();
    entry->name = name;
    entry->byteCount = byteCount;
    entry->replyCount = replyCount;
    // InitVector runs over all kMaxCommandBytes before the conversion fills the first byteCount
    // bytes.
    InitVector(entry->bytes, kMaxCommandBytes);
    CommandExToUchar(hexText, entry->bytes, byteCount);
    list->push_back(std::move(entry));
    return 1;
}

int CLoadCfgPrnFile::FreeFilesPrinters() {
    m_ptrPrnFiles.clear();
    return 1;
}

int CLoadCfgPrnFile::FreeOptionPrinters() {
    m_ptrOptionPrinters.clear();
    return 1;
}

int CLoadCfgPrnFile::FreeCommandPrinters() {
    m_ptrPrnComando.clear();
    return 1;
}

int CLoadCfgPrnFile::FreeDefaultConfig() {
    m_ptrPrnDefConfig.clear();
    return 1;
}

int CLoadCfgPrnFile::DebugOptionInfo() {
    std::string text;
    for (const auto& option : m_ptrOptionPrinters) {
        text += "\n$" + option->name + " = ";
        text += option->kind;
        // The value is printed as signed, so a negative number read by DecimalValue shows as
        // negative.
        text += " oppure " + std::to_string(static_cast<std::int32_t>(option->value)) +
                " ed opzionale " + option->text;
    }
    return WriteDump("DebugOptPrnInf.dbg", text);
}

int CLoadCfgPrnFile::DebugCommandInfo() {
    return WriteCommandDump("DebugCommandInf.dbg", m_ptrPrnComando);
}

int CLoadCfgPrnFile::DebugDefaultConfigInfo() {
    return WriteCommandDump("DebugDefConfigInf.dbg", m_ptrPrnDefConfig);
}

int CLoadCfgPrnFile::WriteCommandDump(const char* dumpName,
                                      const std::vector<std::unique_ptr<CommandEntry>>& list) {
    std::string text;
    for (const auto& command : list) {
        // One line per command: name, byte count, reply count and the bytes as text.
        text +=
            "\n$" + command->name + "  num. byte Command:" + std::to_string(command->byteCount) +
            " num. byte resi: " + std::to_string(static_cast<std::int32_t>(command->replyCount)) +
            " Comando: " + CommandBytesText(*command);
    }
    return WriteDump(dumpName, text);
}

int CLoadCfgPrnFile::WriteDump(const char* dumpName, const std::string& text) {
    const std::filesystem::path dump =
        DumpPath(m_strWorkDir, std::string("DebugFile\\") + dumpName);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    if (!tm_platform::WriteFileAtomically(dump, bytes)) {
        MessageS(kStrDebugNotOpen, kStrVlConvCaption, tm_platform::PathText(dump).c_str());
        return 0;
    }
    return 1;
}

void CLoadCfgPrnFile::ReportNoValidData() {
    // m_strFileName names the file of the last load.
    MessageS(kStrCfgNoValidData, kStrVlConvCaption, m_strFileName.c_str());
}

int CLoadCfgPrnFile::GetOptionPrintersToTest(const std::string& name, char* kind,
                                             std::uint32_t* value) {
    const OptionEntry* option = FindByName(m_ptrOptionPrinters, name);
    if (option == nullptr) {
        MessageS(kStrOptionNotLoaded, kStrVlConvCaption, name.c_str(), m_strFileName.c_str());
        // On a miss both outputs become 0.
        if (kind) *kind = 0;
        if (value) *value = 0;
        return 0;
    }
    if (kind) *kind = option->kind;
    if (value) *value = option->value;
    return 1;
}

int CLoadCfgPrnFile::GetOptionPrintersToTest(const std::string& name, int* flag) {
    const OptionEntry* option = FindByName(m_ptrOptionPrinters, name);
    if (option == nullptr) {
        MessageS(kStrOptionNotLoaded, kStrVlConvCaption, name.c_str(), m_strFileName.c_str());
        if (flag) *flag = -1;
        return 0;
    }
    // The flag is written only for kinds 'Y' and 'N'; for 'O' or kind 0 it keeps the caller's
    // value, and a miss sets -1.
    if (flag && option->kind == 'Y') *flag = 1;
    if (flag && option->kind == 'N') *flag = 0;
    return 1;
}

int CLoadCfgPrnFile::GetOptionPrintersToTest(const std::string& name, std::uint32_t* value) {
    const OptionEntry* option = FindByName(m_ptrOptionPrinters, name);
    if (option == nullptr) {
        MessageS(kStrOptionNotLoaded, kStrVlConvCaption, name.c_str(), m_strFileName.c_str());
        // A miss writes 0xFFFFFFFF, not 0, to value.
        if (value) *value = 0xFFFFFFFFu;
        return 0;
    }
    if (value) *value = option->value;
    return 1;
}

int CLoadCfgPrnFile::GetOptionPrintersToTest(int index, std::string* name, char* kind,
                                             std::uint32_t* value, std::string* text) {
    // The index lookup shows no message; out of range it returns 0 with the outputs untouched.
    if (index < 0 || index >= Get_ptrOptionPrintersSize()) return 0;
    const OptionEntry& option = *m_ptrOptionPrinters[static_cast<std::size_t>(index)];
    if (name) *name = option.name;
    if (kind) *kind = option.kind;
    if (value) *value = option.value;
    if (text) *text = option.text;
    return 1;
}

int CLoadCfgPrnFile::GetCommandPrinters(const std::string& name, unsigned char* bytes,
                                        std::uint32_t* byteCount, std::uint32_t* replyCount) {
    const CommandEntry* command = FindByName(m_ptrPrnComando, name);
    if (command == nullptr) {
        MessageS(kStrOptionNotLoaded, kStrVlConvCaption, name.c_str(), m_strFileName.c_str());
        if (bytes) bytes[0] = 0;
        if (byteCount) *byteCount = 0;
        if (replyCount) *replyCount = 0;
        return 0;
    }
    // Exactly byteCount bytes are copied with no terminator, so bytes must hold up to
    // kMaxCommandBytes; on a miss only bytes[0] is written.
    if (bytes) std::memcpy(bytes, command->bytes, command->byteCount);
    if (byteCount) *byteCount = command->byteCount;
    if (replyCount) *replyCount = command->replyCount;
    return 1;
}

int CLoadCfgPrnFile::GetNumBytePrintersComando(const std::string& name, std::uint32_t* byteCount,
                                               std::uint32_t* replyCount) {
    // Same search and message as GetCommandPrinters, returning only the two counts.
    const CommandEntry* command = FindByName(m_ptrPrnComando, name);
    if (command == nullptr) {
        MessageS(kStrOptionNotLoaded, kStrVlConvCaption, name.c_str(), m_strFileName.c_str());
        if (byteCount) *byteCount = 0;
        if (replyCount) *replyCount = 0;
        return 0;
    }
    if (byteCount) *byteCount = command->byteCount;
    if (replyCount) *replyCount = command->replyCount;
    return 1;
}

int CLoadCfgPrnFile::GetCommandDefConfigPrn(const std::string& name, unsigned int* index,
                                            unsigned char* bytes, std::uint32_t* byteCount,
                                            std::uint32_t* replyCount) {
    // index is both the start of the search and, on success, the position of the match, so passing
    // that position plus one finds the next entry of the same name; a miss resets it to 0 and
    // shows no message.
    const std::size_t start = index ? *index : 0;
    for (std::size_t i = start; i < m_ptrPrnDefConfig.size(); ++i) {
        const CommandEntry& command = *m_ptrPrnDefConfig[i];
        if (!EqualNoCase(command.name, name)) continue;
        if (bytes) std::memcpy(bytes, command.bytes, command.byteCount);
        if (byteCount) *byteCount = command.byteCount;
        if (replyCount) *replyCount = command.replyCount;
        if (index) *index = static_cast<unsigned int>(i);
        return 1;
    }
    if (index) *index = 0;
    if (bytes) bytes[0] = 0;
    if (byteCount) *byteCount = 0;
    if (replyCount) *replyCount = 0;
    return 0;
}

int CLoadCfgPrnFile::GetFilePrinters(const std::string& name, std::string* path) {
    const FileEntry* file = FindByName(m_ptrPrnFiles, name);
    if (file == nullptr) {
        MessageS(kStrOptionNotLoaded, kStrVlConvCaption, name.c_str(), m_strFileName.c_str());
        return 0;
    }
    // On a miss path is left untouched.
    if (path) *path = file->path;
    return 1;
}

void CLoadCfgPrnFile::MessageS(int textId, int captionId, int argument) {
    // The int overloads turn string-table ids into texts and pass them to the text overloads.
    MessageS(ConvString(static_cast<unsigned>(textId)),
             ConvString(static_cast<unsigned>(captionId)), argument);
}

void CLoadCfgPrnFile::MessageS(int textId, int captionId, const char* argument) {
    MessageS(ConvString(static_cast<unsigned>(textId)),
             ConvString(static_cast<unsigned>(captionId)), argument);
}

void CLoadCfgPrnFile::MessageS(int textId, int captionId, const char* first, const char* second) {
    // Null arguments become empty texts before formatting.
    MessageS(tm_platform::FormatTableText(ConvString(static_cast<unsigned>(textId)),
                                          first ? first : "", second ? second : ""),
             ConvString(static_cast<unsigned>(captionId)));
}

void CLoadCfgPrnFile::MessageS(const std::string& format, const std::string& caption,
                               const char* argument) {
    MessageS(tm_platform::FormatTableText(format, argument ? argument : ""), caption);
}

void CLoadCfgPrnFile::MessageS(const std::string& format, const std::string& caption,
                               int argument) {
    MessageS(tm_platform::FormatTableText(format, argument), caption);
}

void CLoadCfgPrnFile::MessageS(const std::string& text, const std::string& caption) {
    // Every message ends here as an error prompt with a single OK button owned by m_hWndParent.
    tm_platform::ShowMessage(text, caption, tm_platform::PromptIcon::Error,
                             tm_platform::PromptButtons::Ok, m_hWndParent);
}
