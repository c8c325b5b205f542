/*
 * Builds an upgrade file in memory from a description and a firmware binary, writes it to disk,
 * and describes a loaded header as text. BuildPswFile validates the texts, bank size and entries,
 * then pads the binary to whole banks. It lays out the printer block, one block per software
 * entry, logo and font, and a closing binary block, then scrambles the payload with the key byte
 * stored in the header. WritePswFile runs the build and hands the bytes to an atomic file write.
 * DescribeHeaderPsw reads back a parsed header, escapes control characters and warns where sizes
 * disagree.
 */
#include "pswfl/PswFileBuilder.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <system_error>

#include "platform/Paths.h"
#include "pswfl/CrittoPswFile.h"
#include "pswfl/HeaderPsw.h"
#include "pswfl/PswLayout.h"

namespace pswfl {

namespace {

// Gives the builder the scrambling of the GSI byte that the readers undo.
class GsiScrambler : public CConversioni {
  public:
    // Exposes CConversioni's GSI-byte scrambling, used with the same key that is written to the
    // header.
    unsigned char Scramble(unsigned char byte, unsigned char key) {
        return CrittoGSIByte(byte, key);
    }
};

// Stores the reason when the caller asked for one and returns false, so each check can end in a
// single return.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Text is refused when it holds any NUL byte; every other byte value passes.
bool PlainText(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\0'; });
}

bool CheckTexts(const PswFileSpec& spec, std::string* error) {
    if (spec.printerName.empty() || spec.printerName.size() > kPrnNameSize ||
        !PlainText(spec.printerName))
        return Fail(error, "the printer name must have 1 to 8 characters");
    if (spec.releaseHw.size() != kPrnReleaseHwSize || !PlainText(spec.releaseHw))
        return Fail(error, "the hardware release must have 2 characters");
    // Only ASCII digits are accepted, since DescribeHeaderPsw shows "195" as 1.95 by splitting
    // after the first digit.
    if (spec.releaseSw.size() != kPrnReleaseSwSize ||
        !std::all_of(spec.releaseSw.begin(), spec.releaseSw.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return Fail(error, "the software release must have 3 digits (\"195\" is release 1.95)");
    if (spec.date.size() != kPrnDateSize || !PlainText(spec.date))
        return Fail(error, "the date must have 6 characters");
    return true;
}

bool CheckEntries(const PswFileSpec& spec, std::size_t softwareCount, std::string* error) {
    if (softwareCount == 0 || softwareCount > kMaxEntries)
        return Fail(error, "a file needs 1 to 255 software entries");
    if (spec.logos.size() > kMaxEntries) return Fail(error, "a file holds at most 255 logos");
    if (spec.fonts.size() > kMaxEntries) return Fail(error, "a file holds at most 255 fonts");
    // Only the first logo and font numbers are checked; later numbers are written as given.
    if (!spec.logos.empty() && spec.logos.front().number != 1)
        return Fail(error, "the first logo must have number 1");
    if (!spec.fonts.empty() && spec.fonts.front().number != 1)
        return Fail(error, "the first font must have number 1");
    // Positions are stored in three bytes, so any value above kMax24Bit is refused rather than
    // cut.
    const auto beyond = [](std::uint32_t position) { return position > kMax24Bit; };
    if (std::any_of(spec.software.begin(), spec.software.end(),
                    [&](const PswSoftwareEntry& e) { return beyond(e.position); }) ||
        std::any_of(spec.logos.begin(), spec.logos.end(),
                    [&](const PswLogoEntry& e) { return beyond(e.position); }) ||
        std::any_of(spec.fonts.begin(), spec.fonts.end(),
                    [&](const PswFontEntry& e) { return beyond(e.position); }))
        return Fail(error, "a position in the binary must fit 3 bytes");
    return true;
}

// Draws a key from 1 to 255; 0 is left out because DescribeHeaderPsw shows a key of 0 as not
// scrambled.
unsigned char DrawKey() {
    std::random_device source;
    std::uniform_int_distribution<int> draw(1, 255);
    return static_cast<unsigned char>(draw(source));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> BuildPswFile(const PswFileSpec& spec,
                                                      std::span<const std::uint8_t> binary,
                                                      std::string* error) {
    if (!CheckTexts(spec, error)) return std::nullopt;
    // A size of zero would divide by zero in the bank count below; DescribeHeaderPsw also warns
    // about a size that is not a multiple of the scramble period.
    if (spec.bankSize == 0 || spec.bankSize % CCrittoPswFile::kScramblePeriod != 0 ||
        spec.bankSize > kMaxBankSize) {
        Fail(error, "the bank size must be a multiple of 16 from 16 to 131056 bytes");
        return std::nullopt;
    }
    if (binary.empty()) {
        Fail(error, "the firmware binary is empty");
        return std::nullopt;
    }
    // Rounds up to whole banks: a 100000-byte binary with 65536-byte banks needs 2 banks and a
    // padded size of 131072.
    const std::size_t banks = (binary.size() + spec.bankSize - 1) / spec.bankSize;
    const std::size_t binarySize = banks * spec.bankSize;
    if (banks > kMaxEntries || binarySize > kMax24Bit) {
        Fail(error, "the firmware does not fit 255 banks of 16 MiB in all");
        return std::nullopt;
    }

    std::vector<PswSoftwareEntry> software = spec.software;
    if (software.empty()) {
        // With no entries given, one entry per bank is made, numbered from initialBank;
        // initialBank 250 with 7 banks would reach 256 and is refused.
        if (spec.initialBank + banks - 1 > 255) {
            Fail(error, "the bank numbers run past 255");
            return std::nullopt;
        }
        // Entry k gets bank initialBank + k at position k * bankSize, so initialBank 3 with 3
        // banks of 4096 gives banks 3, 4 and 5 at 0, 4096 and 8192.
        for (std::size_t k = 0; k < banks; ++k)
            software.push_back({static_cast<std::uint8_t>(spec.initialBank + k),
                                static_cast<std::uint32_t>(k * spec.bankSize)});
    }
    if (!CheckEntries(spec, software.size(), error)) return std::nullopt;

    const unsigned hsw = static_cast<unsigned>(software.size());
    const unsigned lsw = static_cast<unsigned>(spec.logos.size());
    const unsigned fsw = static_cast<unsigned>(spec.fonts.size());
    // HeaderSize gives the payload offset from the three entry counts; the file starts
    // zero-filled, so any header byte not written stays 0.
    const std::uint32_t headerSize = HeaderSize(hsw, lsw, fsw);
    // A given scrByte is used as it is, including 0; otherwise a random nonzero key is drawn.
    const unsigned char key = spec.scrByte ? *spec.scrByte : DrawKey();

    std::vector<std::uint8_t> file(headerSize + binarySize, 0);

    std::uint8_t* block = file.data();
    block[0] = kMarkerPrinter;
    std::copy(spec.printerName.begin(), spec.printerName.end(), block + kPrnNameOffset);
    std::copy(spec.releaseHw.begin(), spec.releaseHw.end(), block + kPrnReleaseHwOffset);
    std::copy(spec.releaseSw.begin(), spec.releaseSw.end(), block + kPrnReleaseSwOffset);
    std::copy(spec.date.begin(), spec.date.end(), block + kPrnDateOffset);
    block[kPrnInitBankOffset] = spec.initialBank;
    block[kGsiByteOffset] = GsiScrambler().Scramble(spec.gsiModel, key);
    block[kPrnComPortOffset] = spec.comPortType;
    block[kScrByteOffset] = key;

    // Each entry block follows the previous one by kBlockSize, in the order software, logos,
    // fonts, and byte 2 of each block repeats the count of its kind.
    for (const PswSoftwareEntry& entry : software) {
        block += kBlockSize;
        block[0] = kMarkerSoftware;
        block[1] = entry.bankNumber;
        block[2] = static_cast<std::uint8_t>(hsw);
        Write24(entry.position, block + 3);
    }
    for (const PswLogoEntry& entry : spec.logos) {
        block += kBlockSize;
        block[0] = kMarkerLogo;
        block[1] = entry.number;
        block[2] = static_cast<std::uint8_t>(lsw);
        std::copy(entry.attribute1.begin(), entry.attribute1.end(), block + 3);
        std::copy(entry.attribute2.begin(), entry.attribute2.end(), block + 5);
        Write24(entry.position, block + 7);
        block[10] = entry.colours;
    }
    for (const PswFontEntry& entry : spec.fonts) {
        block += kBlockSize;
        block[0] = kMarkerFont;
        block[1] = entry.number;
        block[2] = static_cast<std::uint8_t>(fsw);
        std::copy(entry.attributesA.begin(), entry.attributesA.end(), block + 3);
        Write24(entry.position, block + 7);
        std::copy(entry.attributesB.begin(), entry.attributesB.end(), block + 10);
    }
    // The closing block records the padded binary size, the bank count and the bank size.
    block += kBlockSize;
    block[0] = kMarkerBinary;
    Write24(static_cast<std::uint32_t>(binarySize), block + 1);
    block[4] = static_cast<std::uint8_t>(banks);
    Write24(spec.bankSize, block + 5);

    std::uint8_t* payload = file.data() + headerSize;
    std::copy(binary.begin(), binary.end(), payload);
    // The tail from the end of the binary to the last bank boundary is filled with padByte before
    // scrambling, so the padding is scrambled too.
    std::fill(payload + binary.size(), payload + binarySize, spec.padByte);
    CCrittoPswFile scrambler(nullptr, std::string());
    // Scrambles the whole padded payload in place, from offset 0 of the binary, with the key
    // written to the header.
    scrambler.CrittoBufferFromPswFile(payload, 0, static_cast<int>(binarySize), key);
    return file;
}

bool WritePswFile(const std::filesystem::path& path, const PswFileSpec& spec,
                  std::span<const std::uint8_t> binary, std::string* error) {
    const std::optional<std::vector<std::uint8_t>> file = BuildPswFile(spec, binary, error);
    if (!file) return false;
    // Nothing is written when the build fails; error then holds the builder's reason.
    return tm_platform::WriteFileAtomically(path, *file, error);
}

namespace {

// Makes header text printable: bytes below 0x20 and 0x7F become \xNN, so a control byte 0x01 shows
// as the four characters \x01.
std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            // Five bytes hold the four escape characters and the terminating NUL.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string Hex(unsigned value, int digits) {
    char text[16];
    // Zero-pads to the given number of hex digits after 0x, so 0x1A with 6 digits gives 0x00001A.
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::string Position(const unsigned char bytes[3]) {
    return Hex(Read24(bytes), 6);
}

}  // namespace

std::string DescribeHeaderPsw(const CHeaderPsw& header) {
    const CHeaderPrnPsw& printer = *header.Get_cHeaderPrnPsw();
    const CHeaderSwPsw& software = *header.Get_cHeaderSwPsw();
    const CHeaderLoghiPsw& logos = *header.Get_cHeaderLoghiPsw();
    const CHeaderFontPsw& fonts = *header.Get_cHeaderFontPsw();
    std::string text;
    const auto line = [&text](const std::string& label, const std::string& value) {
        text += label + ": " + value + "\n";
    };

    line("File", header.GetstrNomePswFile());
    line("Printer", Shown(header.GetNomestampante()));
    line("Hardware release", Shown(header.GetReleaseHw()));
    std::string release = Shown(header.GetReleaseSw());
    // A three-character release also gets a dotted form, so "195" reads "195 (1.95)".
    if (header.GetReleaseSw().size() == kPrnReleaseSwSize) {
        const std::string sw = header.GetReleaseSw();
        release += std::string(" (") + sw[0] + "." + sw.substr(1) + ")";
    }
    line("Software release", release);
    line("Date", Shown(header.GetData()));
    line("Initial bank", std::to_string(printer.GetnumBancoInitUp()));
    line("GSI model", Hex(printer.GetGsiModel(), 2));
    line("Com port type", std::to_string(printer.GetTipoComPort()));
    const unsigned key = header.Get_ScrByte();
    // A nonzero key is shown with its low bit as odd or even; a key of 0 is shown as not
    // scrambled.
    line("Scramble byte", key == 0
                              ? std::string("0 (not scrambled)")
                              : Hex(key, 2) + (key & 1 ? " (odd algorithm)" : " (even algorithm)"));

    line("Software entries", std::to_string(software.GetNumTotBanchi()));
    for (int k = 0; k < software.GetNumTotBanchi(); ++k) {
        unsigned char position[3];
        software.GetIndBancoInBinFile(position, k);
        text += "  bank " + std::to_string(software.GetNumBanco(k)) + " at " + Position(position) +
                "\n";
    }
    line("Logos", std::to_string(logos.GetNumTotLoghi()));
    for (int k = 0; k < logos.GetNumTotLoghi(); ++k) {
        unsigned char position[3];
        logos.GetIndLogoInBinFile(position, k);
        CHeaderLoghiPsw& reader = *header.Get_cHeaderLoghiPsw();
        text += "  logo " + std::to_string(reader.GetNumLogo(k)) + " at " + Position(position) +
                ", " + std::to_string(reader.GetNumColoriLogo(k)) + " colours\n";
    }
    line("Fonts", std::to_string(fonts.GetNumTotFont()));
    for (int k = 0; k < fonts.GetNumTotFont(); ++k) {
        const _headerFont* font = fonts.GetIesimFontStruct(k);
        text += "  font " + std::to_string(font->ucNumFont) + " at " +
                Position(font->ucIndFontInBinFile) + "\n";
    }

    const std::uint64_t banks = header.GetuiNumBanchi();
    const std::uint64_t bankSize = header.GetuiDimBancoBin();
    line("Binary size", std::to_string(header.GetuiDimFileBin()));
    line("Banks", std::to_string(banks) + " of " + std::to_string(bankSize) + " bytes");
    line("Header size", std::to_string(header.GetuiDimHeaderPsw()));

    std::error_code sizeError;
    const std::uintmax_t fileSize =
        std::filesystem::file_size(std::filesystem::path(header.GetstrNomePswFile()), sizeError);
    // The payload size is shown only when the file size could be read and the file holds at least
    // the header.
    if (!sizeError && fileSize >= header.GetuiDimHeaderPsw())
        line("Payload in file", std::to_string(fileSize - header.GetuiDimHeaderPsw()) + " bytes");
    // Both factors are 64-bit, so the product of bank count and bank size cannot wrap before the
    // comparison.
    if (banks * bankSize != header.GetuiDimFileBin())
        text += "Warning: " + std::to_string(banks) + " banks of " + std::to_string(bankSize) +
                " bytes do not make the binary size\n";
    if (!sizeError && fileSize < std::uint64_t{header.GetuiDimHeaderPsw()} + banks * bankSize)
        text += "Warning: the file is shorter than its banks\n";
    if (bankSize % CCrittoPswFile::kScramblePeriod != 0)
        text += "Warning: the bank size is not a multiple of 16\n";
    return text;
}

}  // namespace pswfl
