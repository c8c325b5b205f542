// The NVRAM dump: the image as a hexadecimal listing in a text file.

#include <cinttypes>
#include <cstdio>

#include "document/DocumentStrings.h"
#include "document/TillmateDoc.h"
#include "platform/Paths.h"
#include "platform/StringTable.h"

using namespace tm_document;

namespace {

// Bytes per listing line. The size is divided by this, so trailing bytes short of a full line are
// left out.
constexpr std::size_t kGroup = 8;

// Tab, line feed and carriage return would break the listing's lines: they show as byte 1.
char DumpChar(unsigned char byte) {
    return byte == 9 || byte == 10 || byte == 13 ? '\x01' : static_cast<char>(byte);
}

}  // namespace

// A dump needs a created index and a non-empty image copy.
bool CTillmateDoc::CanDumpNvram() const {
    return m_Data.m_GestIndNvr.IsCreated() && m_Data.m_CopiaNvr.GetSize() > 0;
}

bool CTillmateDoc::CheckDumpPassword(const std::string& typed) const {
    // The settings object, the environment's or the defaults, decides whether the typed password
    // matches.
    return Settings().DumpPasswordMatches(typed);
}

int CTillmateDoc::OnCommandDumpNvram(IDocumentQuestions& questions, tm_platform::PromptOwner view) {
    // Returns 0 without a message when there is nothing to dump or the question is cancelled. A
    // wrong password shows an error owned by view.
    if (!CanDumpNvram()) return 0;
    const std::optional<std::string> typed = questions.AskDumpPassword();
    if (!typed) return 0;
    if (!CheckDumpPassword(*typed)) {
        tm_platform::ShowMessage(DocString(kStrPasswordWrong), DocString(kStrPasswordCaption),
                                 tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok,
                                 view);
        return 0;
    }
    return ScriviDumpNvram(view);
}

int CTillmateDoc::ScriviDumpNvram(tm_platform::PromptOwner view) {
    // Builds the whole listing in memory, then writes it in one call. Each line shows the group's
    // in-memory address, the register address (index base plus offset), eight hex bytes and the
    // same eight bytes as characters. With base 0x1000, line g = 2 shows 0X1010.
    WaitCursor(true);
    const std::filesystem::path path = Settings().DumpFilePath();
    const std::string pathText = tm_platform::PathText(path);

    std::string text = "*** Velmar Kx400 NvRam Dump Memory File: '" + pathText + "' ***\n\n";
    const unsigned char* image = m_CopiaNvr.GetpBuf();
    const std::size_t groups = m_CopiaNvr.GetSize() / kGroup;
    const auto base = static_cast<unsigned>(m_GestIndNvr.GetBaseAddress());
    for (std::size_t g = 0; g < groups; ++g) {
        const unsigned char* group = image + g * kGroup;
        char head[64];
        std::snprintf(head, sizeof head, "\n 0X%" PRIXPTR " - 0X%X - ",
                      reinterpret_cast<std::uintptr_t>(group),
                      base + static_cast<unsigned>(g * kGroup));
        text += head;
        for (std::size_t i = 0; i < kGroup; ++i) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%02X ", group[i]);
            text += hex;
        }
        text += " - ";
        for (std::size_t i = 0; i < kGroup; ++i) text += DumpChar(group[i]);
    }

    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!tm_platform::WriteFileAtomically(path, {bytes, text.size()})) {
        tm_platform::ShowMessage(
            tm_platform::FormatTableText(DocString(kStrDumpNotCreated), pathText.c_str()),
            tm_platform::FormatTableText(DocString(kStrDumpNotCreatedCaption), pathText.c_str()),
            tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok, view);
        // The wait cursor is cleared on both paths before the message box.
        WaitCursor(false);
        return 0;
    }
    WaitCursor(false);
    tm_platform::ShowMessage(
        tm_platform::FormatTableText(DocString(kStrDumpCreated), pathText.c_str()),
        tm_platform::FormatTableText(DocString(kStrDumpCreatedCaption), pathText.c_str()),
        tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok, view);
    return 1;
}
