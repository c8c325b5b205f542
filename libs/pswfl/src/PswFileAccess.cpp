/*
 * Provides the message texts of the upgrade-file library and the checked input used to read files.
 * PswInput wraps a binary ifstream whose reads must deliver the full count, otherwise a release
 * assertion carrying the caller's Place and step label is raised. Loaders open files through
 * OpenForLoad and OpenPrinterFile and report through the log object. ReadHeaderByte and
 * WriteHeaderByte each handle a single header byte, report through message boxes and turn a
 * release assertion into a return of 0.
 */
#include "PswFileAccess.h"

#include <filesystem>
#include <system_error>

#include "conv/Conversioni.h"
#include "conv/ReleaseAssertion.h"
#include "logfl/LogFile.h"
#include "platform/StringTable.h"
#include "pswfl/PswLayout.h"
#include "pswfl/PswStrings.h"

namespace pswfl {

const tm_platform::StringTable& PswStrings() {
    // Built once, on the first call, as a function-local static, and shared by every later lookup.
    static const tm_platform::StringTable table{
        {kIdsCaption, "VlPswFl.dll Error"},
        {kIdsNotOpen, "File: %s not open. Veryfy if the path file is correct."},
        {kIdsWrongVersion,
         "The file %s is not a right version and not contain the informations needed."},
        {kIdsNoLogos, "The file %s not contain the informations about the device logos."},
        {kIdsNoFonts, "The file %s not contain the informations about the device fonts."},
        {kIdsEmpty, "File: %s is empty."},
        {kIdsShortRead, "Not all byte are succesfully load from file %s."},
        {kIdsByteRewrite,
         "Problem encountered during manipulation byte in to file: %s. Opeartion aborted!"},
        {kIdsGsiRewrite,
         "Problem encountered during manipulation byte GSI in to file: %s. Operation aborted."},
    };
    return table;
}

std::string PswStringText(unsigned id) {
    return PswStrings().Get(id);
}

std::string PswMessageText(unsigned id, const std::string& path) {
    return tm_platform::FormatTableText(PswStrings().Get(id), path.c_str());
}

namespace detail {

bool PswInput::Open(const std::string& path) {
    m_file.open(std::filesystem::path(path), std::ios::in | std::ios::binary);
    return m_file.is_open();
}

void PswInput::ReadChecked(unsigned char* destination, std::size_t count, const Place& place,
                           const std::string& label) {
    m_file.read(reinterpret_cast<char*>(destination), static_cast<std::streamsize>(count));
    const auto got = static_cast<std::size_t>(m_file.gcount());
    // A count of 0 always passes, since gcount is then 0 as well.
    CConversioni::MYThrow(got == count, place.module, place.className, label);
}

void PswInput::ReadAt(std::uint64_t offset, unsigned char* destination, std::size_t count,
                      const Place& place, const std::string& label) {
    // Clearing first lets the seek work after an earlier read hit end of file and left the stream
    // failed, so each ReadAt starts from a clean stream.
    m_file.clear();
    m_file.seekg(static_cast<std::streamoff>(offset), std::ios::beg);
    ReadChecked(destination, count, place, label);
}

unsigned char PswInput::ReadByteAt(std::uint64_t offset, const Place& place,
                                   const std::string& label) {
    unsigned char value = 0;
    ReadAt(offset, &value, 1, place, label);
    return value;
}

void ReportByLog(CLogFile* log, unsigned id, const std::string& path, int show) {
    const std::string text = PswMessageText(id, path);
    const std::string caption = PswStringText(kIdsCaption);
    // Without a log object the text reaches the user only through a box, and when show is 0
    // nothing is shown or recorded.
    if (log == nullptr) {
        if (show) tm_platform::ShowMessage(text, caption, tm_platform::PromptIcon::Error);
        return;
    }
    if (show) log->MessageS(text, caption);
    // The log file gets the text whether or not it was shown.
    log->LogToFile(text.c_str());
}

void ReportByPrompt(unsigned id, const std::string& path, tm_platform::PromptOwner owner) {
    tm_platform::ShowMessage(PswMessageText(id, path), PswStringText(kIdsCaption),
                             tm_platform::PromptIcon::Error, tm_platform::PromptButtons::Ok, owner);
}

void LogAssertion(CLogFile* log, const CReleaseAssertion& failure) {
    if (log == nullptr) return;
    log->LogToFile(failure.what());
}

int OpenForLoad(PswInput& input, const std::string& path, CLogFile* log) {
    if (input.Open(path)) return 1;
    ReportByLog(log, kIdsNotOpen, path);
    return 0;
}

int OpenPrinterFile(PswInput& input, const std::string& path, CLogFile* log, const Place& place,
                    const std::string& label) {
    if (!OpenForLoad(input, path, log)) return 0;
    // Byte 0 of a usable file holds the printer marker; any other value is reported as the wrong
    // version.
    if (input.ReadByteAt(0, place, label) == kMarkerPrinter) return 1;
    ReportByLog(log, kIdsWrongVersion, path);
    return 0;
}

namespace {

std::string Label(int step, const char* function) {
    return std::to_string(step) + ") " + function;
}

// Opens path read-only and checks byte 0; reports and returns 0 when it cannot be used.
int OpenAndCheckFirstByte(const ByteAccess& access, PswInput& input) {
    if (!input.Open(access.path)) {
        ReportByPrompt(kIdsNotOpen, access.path, access.owner);
        return 0;
    }
    const unsigned char first = input.ReadByteAt(0, access.place, Label(1, access.function));
    if (first != kMarkerPrinter) {
        ReportByPrompt(kIdsWrongVersion, access.path, access.owner);
        return 0;
    }
    return 1;
}

}  // namespace

int ReadHeaderByte(const ByteAccess& access, std::uint32_t offset, unsigned char* value) {
    *value = 0;
    try {
        PswInput input;
        if (!OpenAndCheckFirstByte(access, input)) return 0;
        *value = input.ReadByteAt(offset, access.place, Label(2, access.function));
        return 1;
    } catch (const CReleaseAssertion&) {
        *value = 0;
        return 0;
    }
}

int WriteHeaderByte(const ByteAccess& access, std::uint32_t offset, unsigned char value,
                    unsigned failId) {
    try {
        {
            PswInput input;
            if (!OpenAndCheckFirstByte(access, input)) return 0;
        }
        std::fstream output(std::filesystem::path(access.path),
                            std::ios::in | std::ios::out | std::ios::binary);
        if (!output.is_open()) {
            ReportByPrompt(kIdsNotOpen, access.path, access.owner);
            return 0;
        }
        // Never grow a file that ends before the byte: that is not an upgrade file.
        output.seekg(0, std::ios::end);
        const std::streamoff length = output.tellg();
        // The file must extend past offset: writing at offset 10 needs a length of at least 11, so
        // the put overwrites a byte and never appends.
        CConversioni::MYThrow(length > static_cast<std::streamoff>(offset), access.place.module,
                              access.place.className, Label(2, access.function));
        output.seekp(static_cast<std::streamoff>(offset), std::ios::beg);
        output.put(static_cast<char>(value));
        // Flushing before testing the stream makes a failed write show here as a failed state
        // instead of surfacing only at close.
        output.flush();
        if (!output) {
            ReportByPrompt(failId, access.path, access.owner);
            return 0;
        }
        output.close();
        // Closing is checked too and reported with the same failId.
        if (output.fail()) {
            ReportByPrompt(failId, access.path, access.owner);
            return 0;
        }
        return 1;
    } catch (const CReleaseAssertion&) {
        return 0;
    }
}

}  // namespace detail

}  // namespace pswfl
