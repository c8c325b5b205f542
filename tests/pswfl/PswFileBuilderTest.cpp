/*
 * Builds upgrade files from a spec and a firmware binary, then reads them back through the loader
 * classes and checks what comes out. Data goes through BuildPswFile, then CHeaderPsw::Init on the
 * written file, then ReadPswBanks, then CCrittoPswFile, which descrambles each bank in place. The
 * result is compared with the firmware padded to whole banks. A parameterised suite checks that
 * BuildPswFile and WritePswFile give the same message for each bad spec and that WritePswFile
 * leaves no file behind. Further tests pin the text of DescribeHeaderPsw and the failure statuses
 * of ReadPswBanks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PswTestSupport.h"
#include "pswfl/CrittoPswFile.h"
#include "pswfl/HeaderPsw.h"
#include "pswfl/PswBanks.h"
#include "pswfl/PswFileBuilder.h"

using namespace pswtest;

using PswFileBuilder = PswTest;

TEST_F(PswFileBuilder, BuiltFilesLoadAndDescrambleToTheFirmware) {
    // key left empty means the spec does not set a scramble byte, so the builder picks one; only
    // its being non-zero can be checked then.
    struct Case {
        std::uint32_t bankSize;
        std::size_t firmwareSize;
        std::optional<std::uint8_t> key;
    };
    // 100 bytes in 64-byte banks give 2 banks with a 28-byte tail; 64 × 255 bytes is the largest
    // count of banks; an explicit 0x00 key must be kept as 0.
    const Case cases[] = {
        {16, 16, 0x01}, {64, 100, std::nullopt}, {32768, 65536, 0xA4}, {64, 64 * 255, 0x00}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bank " << c.bankSize << " firmware " << c.firmwareSize);
        pswfl::PswFileSpec spec = SmallSpec();
        spec.bankSize = c.bankSize;
        spec.scrByte = c.key;
        spec.initialBank = 1;  // so 255 banks number 1..255
        const Bytes firmware = Firmware(c.firmwareSize);
        const std::string path = Write("built.psw", Build(spec, firmware));

        CHeaderPsw header(&m_log);
        header.Get_cHeaderLoghiPsw()->Setm_ShowWarningMessage(0);
        ASSERT_EQ(header.Init(path), 1);
        // Rounds up to whole banks: (100 + 63) / 64 = 2.
        const std::uint32_t banks =
            static_cast<std::uint32_t>((c.firmwareSize + c.bankSize - 1) / c.bankSize);
        EXPECT_EQ(header.GetuiNumBanchi(), banks);
        EXPECT_EQ(header.GetuiDimBancoBin(), c.bankSize);
        EXPECT_EQ(header.GetuiDimFileBin(), banks * c.bankSize);
        // SmallSpec carries no logos or fonts, so the header is 40 bytes plus one 32-byte entry
        // per bank: 2 banks give 104.
        EXPECT_EQ(header.GetuiDimHeaderPsw(), banks * 32 + 40);
        ASSERT_EQ(header.Get_cHeaderSwPsw()->GetNumTotBanchi(), banks);
        // With initialBank 1, the last entry's number equals the count of banks: 255 banks end at
        // number 255.
        EXPECT_EQ(header.Get_cHeaderSwPsw()->GetNumBanco(static_cast<int>(banks) - 1), banks);
        if (c.key)
            EXPECT_EQ(header.Get_ScrByte(), *c.key);
        else
            EXPECT_NE(header.Get_ScrByte(), 0);

        const pswfl::PswBanks read = pswfl::ReadPswBanks(header);
        ASSERT_EQ(read.status, pswfl::PswBanks::Status::Ok);
        EXPECT_EQ(read.bytesRead, header.GetuiDimFileBin());
        // Opens the file again by path and must be initialised with the log before it can
        // descramble.
        CCrittoPswFile critto(nullptr, path);
        ASSERT_EQ(critto.InitCCrittoPswFile(&m_log), 1);
        Bytes descrambled;
        // The bank is taken by value, so descrambling it in place leaves read.banks untouched.
        for (Bytes bank : read.banks) {
            // Each bank is descrambled on its own from offset 0 with the key found in the file,
            // then appended in file order.
            ASSERT_EQ(critto.DeCrittoBufferFromPswFile(
                          bank.data(), 0, static_cast<int>(bank.size()), critto.Get_m_ScrByte()),
                      1);
            descrambled.insert(descrambled.end(), bank.begin(), bank.end());
        }
        Bytes expected = firmware;
        expected.resize(banks * c.bankSize, 0xFF);  // the last bank is filled as erased flash
        EXPECT_EQ(descrambled, expected);
    }
}

TEST_F(PswFileBuilder, WritesTheSizesBigEndian) {
    pswfl::PswFileSpec spec = SmallSpec();
    spec.bankSize = 32768;
    const Bytes file = Build(spec, Firmware(65536));
    // Skips one 32-byte block and one 32-byte entry for each of the 2 banks to reach the size
    // record that starts with '@'.
    const std::size_t bin = 3 * 32;
    // 0x010000 is the binary size 65536, 2 is the bank count and 0x008000 is the bank size 32768,
    // each with its most significant byte first.
    EXPECT_EQ(Bytes(file.begin() + bin, file.begin() + bin + 8),
              (Bytes{'@', 0x01, 0x00, 0x00, 2, 0x00, 0x80, 0x00}));
}

// spoil turns a valid SmallSpec into a bad one; name becomes the generated test's suffix; error is
// the exact message expected.
struct BadSpecCase {
    const char* name;
    std::function<void(pswfl::PswFileSpec&)> spoil;
    std::size_t firmwareSize;
    const char* error;
};

// Adds the case parameter to PswTest's temporary directory and log.
class PswFileBuilderRejects : public PswTest, public ::testing::WithParamInterface<BadSpecCase> {};

TEST_P(PswFileBuilderRejects, WhatAFileCannotCarry) {
    const BadSpecCase& c = GetParam();
    pswfl::PswFileSpec spec = SmallSpec();
    c.spoil(spec);
    std::string error;
    EXPECT_FALSE(pswfl::BuildPswFile(spec, Firmware(c.firmwareSize), &error));
    EXPECT_EQ(error, c.error);
    // Clearing the message first proves that WritePswFile sets it itself and does not just leave
    // the earlier text.
    error.clear();
    EXPECT_FALSE(pswfl::WritePswFile(m_dir / "no.psw", spec, Firmware(c.firmwareSize), &error));
    EXPECT_EQ(error, c.error);
    // A rejected spec must leave no file at the target path.
    EXPECT_FALSE(fs::exists(m_dir / "no.psw"));
}

namespace {

// Leaves the spec valid, for the case where only the firmware is wrong.
void NoChange(pswfl::PswFileSpec&) {}
constexpr const char* kBankSize = "the bank size must be a multiple of 16 from 16 to 131056 bytes";

}  // namespace

// 24 is not a multiple of 16 and 131072 is above 131056; 16 × 256 bytes in 16-byte banks make 256
// banks; 128 bytes from bank 255 need banks 255 and 256; 256 logos are one past the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PswFileBuilderRejects,
    ::testing::Values(
        BadSpecCase{"EmptyName", [](auto& s) { s.printerName.clear(); }, 64,
                    "the printer name must have 1 to 8 characters"},
        BadSpecCase{"LongName", [](auto& s) { s.printerName = "KX400ITAL"; }, 64,
                    "the printer name must have 1 to 8 characters"},
        BadSpecCase{"ShortHwRelease", [](auto& s) { s.releaseHw = "1"; }, 64,
                    "the hardware release must have 2 characters"},
        BadSpecCase{"ReleaseWithPoint", [](auto& s) { s.releaseSw = "1.9"; }, 64,
                    "the software release must have 3 digits (\"195\" is release 1.95)"},
        BadSpecCase{"ShortDate", [](auto& s) { s.date = "2025"; }, 64,
                    "the date must have 6 characters"},
        BadSpecCase{"BankSizeZero", [](auto& s) { s.bankSize = 0; }, 64, kBankSize},
        BadSpecCase{"BankSizeOffThePeriod", [](auto& s) { s.bankSize = 24; }, 64, kBankSize},
        BadSpecCase{"BankTooLargeForItsWordCount", [](auto& s) { s.bankSize = 131072; }, 64,
                    kBankSize},
        BadSpecCase{"EmptyFirmware", NoChange, 0, "the firmware binary is empty"},
        BadSpecCase{"MoreThan255Banks", [](auto& s) { s.bankSize = 16; }, 16 * 256,
                    "the firmware does not fit 255 banks of 16 MiB in all"},
        BadSpecCase{"BankNumbersPast255", [](auto& s) { s.initialBank = 255; }, 128,
                    "the bank numbers run past 255"},
        BadSpecCase{"FirstLogoNotOne", [](auto& s) { s.logos = {{2}}; }, 64,
                    "the first logo must have number 1"},
        BadSpecCase{"FirstFontNotOne", [](auto& s) { s.fonts = {{0}}; }, 64,
                    "the first font must have number 1"},
        BadSpecCase{"PositionBeyondThreeBytes",
                    [](auto& s) {
                        // The third field of a font entry is its position, and 0x1000000 is the
                        // first value that needs a fourth byte.
                        s.fonts = {{1, {}, 0x1000000, {}}};
                    },
                    64, "a position in the binary must fit 3 bytes"},
        BadSpecCase{"TooManyLogos", [](auto& s) { s.logos.resize(256); }, 64,
                    "a file holds at most 255 logos"}),
    [](const ::testing::TestParamInfo<BadSpecCase>& info) { return info.param.name; });

// Key 0x37 is odd, hence "odd algorithm"; 100 bytes make 2 banks of 64 and a 128-byte binary; the
// header is 40 + 32 × 6 = 232 for 2 software entries, 2 logos and 2 fonts.
TEST_F(PswFileBuilder, DescribesAHeader) {
    const std::string path = Write("full.psw", Build(SpecWithLogosAndFonts(0x37), Firmware(100)));
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(path), 1);
    EXPECT_EQ(pswfl::DescribeHeaderPsw(header), "File: " + path +
                                                    "\n"
                                                    "Printer: KX400IT\n"
                                                    "Hardware release: 02\n"
                                                    "Software release: 210 (2.10)\n"
                                                    "Date: 150325\n"
                                                    "Initial bank: 4\n"
                                                    "GSI model: 0x3C\n"
                                                    "Com port type: 2\n"
                                                    "Scramble byte: 0x37 (odd algorithm)\n"
                                                    "Software entries: 2\n"
                                                    "  bank 4 at 0x000000\n"
                                                    "  bank 5 at 0x000040\n"
                                                    "Logos: 2\n"
                                                    "  logo 1 at 0x000100, 4 colours\n"
                                                    "  logo 7 at 0x012345, 2 colours\n"
                                                    "Fonts: 2\n"
                                                    "  font 1 at 0x000200\n"
                                                    "  font 3 at 0xABCDEF\n"
                                                    "Binary size: 128\n"
                                                    "Banks: 2 of 64 bytes\n"
                                                    "Header size: 232\n"
                                                    "Payload in file: 128 bytes\n");
}

// Key 0 is described as not scrambled; 3 announced banks of 64 make 192 bytes against a binary of
// 128, and the file holds only the 128 built bytes, so both warnings appear.
TEST_F(PswFileBuilder, DescriptionWarnsWhenSizesDisagree) {
    Bytes file = Build(SmallSpec(0), Firmware(128));
    file[3 * 32 + 4] = 3;  // three banks announced, two in the file
    file[2] = 0x01;        // a control character in the printer name
    const std::string path = Write("odd.psw", file);
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(path), 1);
    const std::string text = pswfl::DescribeHeaderPsw(header);
    // A control character in the name is printed as a \x escape, not written raw.
    EXPECT_NE(text.find("Printer: K\\x01400IT\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Scramble byte: 0 (not scrambled)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Warning: 3 banks of 64 bytes do not make the binary size\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Warning: the file is shorter than its banks\n"), std::string::npos)
        << text;
}

using PswBanksRead = PswTest;

// 3 banks of 64 bytes: banks 0 and 1 are read whole, 128 bytes, and bank 2 is one byte short, so
// it fails and is not kept in the list.
TEST_F(PswBanksRead, PayloadOneByteShortFailsAtTheLastBank) {
    Bytes file = Build(SpecWithLogosAndFonts(), Firmware(3 * 64));
    file.pop_back();
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(Write("short.psw", file)), 1);
    const pswfl::PswBanks banks = pswfl::ReadPswBanks(header);
    EXPECT_EQ(banks.status, pswfl::PswBanks::Status::ShortRead);
    EXPECT_EQ(banks.failedBank, 2u);
    EXPECT_EQ(banks.bytesRead, 128u);
    EXPECT_EQ(banks.banks.size(), 2u);
}

TEST_F(PswBanksRead, HugeAnnouncedBanksAreNotAllocated) {
    Bytes file = Build(SpecWithLogosAndFonts(), Firmware(64));
    // With 1 bank, 2 logos and 2 fonts the size record sits after 6 blocks of 32 bytes.
    const std::size_t bin = 6 * 32;
    // Announces a binary of 0xFFFFFF bytes in 255 banks of 0xFFFFF0 bytes each, far beyond what
    // the file holds.
    const std::uint8_t huge[8] = {'@', 0xFF, 0xFF, 0xFF, 255, 0xFF, 0xFF, 0xF0};
    std::copy(huge, huge + 8, file.begin() + bin);
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(Write("huge.psw", file)), 1);
    const pswfl::PswBanks banks = pswfl::ReadPswBanks(header);
    EXPECT_EQ(banks.status, pswfl::PswBanks::Status::ShortRead);
    // The read fails at the first bank and keeps no bank at all.
    EXPECT_EQ(banks.failedBank, 0u);
    EXPECT_TRUE(banks.banks.empty());
}

TEST_F(PswBanksRead, VanishedFileIsNotOpen) {
    const std::string path = Write("gone.psw", Build(SpecWithLogosAndFonts(), Firmware(64)));
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(path), 1);
    // Init succeeded while the file existed; ReadPswBanks needs it on disk again, so it reports
    // NotOpen rather than ShortRead.
    fs::remove(path);
    EXPECT_EQ(pswfl::ReadPswBanks(header).status, pswfl::PswBanks::Status::NotOpen);
}
