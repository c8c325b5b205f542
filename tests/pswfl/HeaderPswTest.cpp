/*
 * Tests CHeaderPsw loading of a PSW header built by the PswTest fixture: a first block, software
 * blocks, optional logo and font blocks, and a binary header before the payload. Init(path) either
 * returns 1 and fills the section objects reached through the Get_c accessors, or returns 0 with
 * the sizes left at 0 after showing a message or an assertion report, each of which also reaches
 * the log. Bad inputs are table-driven, one spoiled byte or cut length per case, with the exact
 * list of shown texts expected. The last test rewrites single header bytes through a loaded
 * header.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "PswTestSupport.h"
#include "conv/ReleaseAssertion.h"
#include "pswfl/HeaderPsw.h"

using namespace pswtest;

namespace {

// These build the exact shown texts, caption first, with the file's path put in.
std::string WrongVersion(const std::string& path) {
    return kCaption + ": The file " + path +
           " is not a right version and not contain the informations needed.";
}
std::string NoLogos(const std::string& path) {
    return kCaption + ": The file " + path +
           " not contain the informations about the device logos.";
}
std::string NoFonts(const std::string& path) {
    return kCaption + ": The file " + path +
           " not contain the informations about the device fonts.";
}

}  // namespace

using HeaderPsw = PswTest;

// Loads the file with logos and fonts under key 0x37 and checks each field read back.
TEST_F(HeaderPsw, LoadsEveryFieldOfAFileWithLogosAndFonts) {
    const std::string path = Write("full.psw", Build(SpecWithLogosAndFonts(0x37), Firmware(100)));
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(path), 1);
    EXPECT_TRUE(Shown().empty());

    EXPECT_EQ(header.GetstrNomePswFile(), path);
    EXPECT_EQ(header.GetNomestampante(), "KX400IT");
    EXPECT_EQ(header.GetReleaseSw(), "210");
    EXPECT_EQ(header.GetReleaseHw(), "02");
    EXPECT_EQ(header.GetData(), "150325");
    EXPECT_EQ(header.Get_ScrByte(), 0x37);
    EXPECT_EQ(header.GetuiNumBanchi(), 2u);
    EXPECT_EQ(header.GetuiDimBancoBin(), 64u);
    EXPECT_EQ(header.GetuiDimFileBin(), 128u);
    // 6 * 32 + 40 is 232, the payload offset listed above the bad-input cases.
    EXPECT_EQ(header.GetuiDimHeaderPsw(), 6u * 32 + 40);

    const CHeaderPrnPsw& printer = *header.Get_cHeaderPrnPsw();
    EXPECT_EQ(printer.GetnumBancoInitUp(), 4);
    EXPECT_EQ(printer.GetIndDatiBin(), 4);
    EXPECT_EQ(printer.GetGsiModel(), 0x3C);  // descrambled
    EXPECT_EQ(printer.GetTipoComPort(), 2);
    EXPECT_EQ(printer.Getm_tDataLoad(), 1);

    const CHeaderSwPsw& software = *header.Get_cHeaderSwPsw();
    ASSERT_EQ(software.GetNumTotBanchi(), 2);
    // Gets three size bytes; Read24 joins them big-endian, so the second bank starts 64 bytes into
    // the binary data.
    unsigned char position[3];
    EXPECT_EQ(software.GetNumBanco(1), 5);
    software.GetIndBancoInBinFile(position, 1);
    EXPECT_EQ(pswfl::Read24(position), 64u);

    CHeaderLoghiPsw& logos = *header.Get_cHeaderLoghiPsw();
    ASSERT_EQ(logos.GetNumTotLoghi(), 2);
    // Index 1 is the second entry; indices run from 0 to the count less one.
    EXPECT_EQ(logos.GetNumLogo(1), 7);  // the number stored in the second block
    EXPECT_EQ(logos.GetNumColoriLogo(0), 4);
    logos.GetIndLogoInBinFile(position, 1);
    EXPECT_EQ(pswfl::Read24(position), 0x012345u);
    EXPECT_EQ(logos.Getm_tDataLoad(), 1);

    CHeaderFontPsw& fonts = *header.Get_cHeaderFontPsw();
    ASSERT_EQ(fonts.GetNumTotFont(), 2);
    EXPECT_EQ(fonts.GetNumFont(1), 3);
    const _headerFont* font = fonts.GetIesimFontStruct(1);
    ASSERT_NE(font, nullptr);
    // The second font entry is compared raw, 16 bytes as stored in its block.
    const unsigned char expected[16] = {'F',  3,    2,  11, 12, 13, 14, 0xAB,
                                        0xCD, 0xEF, 15, 16, 17, 18, 19, 20};
    EXPECT_EQ(std::memcmp(font, expected, 16), 0);
}

// An index of 2 with two entries, or of -1, throws CReleaseAssertion, and each throw adds its
// report to what Shown returns, in order.
TEST_F(HeaderPsw, EntryIndexChecksRaiseTheReleaseAssertion) {
    const std::string path = Write("full.psw", Build(SpecWithLogosAndFonts(), Firmware(100)));
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(path), 1);
    EXPECT_THROW(header.Get_cHeaderLoghiPsw()->GetNumLogo(2), CReleaseAssertion);
    EXPECT_THROW(header.Get_cHeaderLoghiPsw()->GetNumColoriLogo(-1), CReleaseAssertion);
    EXPECT_THROW(header.Get_cHeaderFontPsw()->GetNumFont(2), CReleaseAssertion);
    EXPECT_EQ(Shown(), (std::vector<std::string>{
                           "assertion HeaderLoghiPsw/CHeaderLoghiPsw/1) GetNumLogo(int _indLogo)",
                           "assertion HeaderLoghiPsw/CHeaderLoghiPsw/1) GetNumColoriLogo(int "
                           "_indLogo)",
                           "assertion HeaderFontPsw/CHeaderFontPsw/1) GetNumFont(int _indFont)"}));
}

// Without logo and font blocks Init still returns 1; the font warning is always shown, the logo
// warning only when Setm_ShowWarningMessage is 1, yet both reach the log either way.
TEST_F(HeaderPsw, FileWithoutLogosAndFontsLoadsWithItsWarnings) {
    for (const int showWarning : {1, 0}) {
        SCOPED_TRACE(showWarning);
        m_prompt.Clear();
        const std::string path = Write("plain" + std::to_string(showWarning) + ".psw",
                                       Build(SmallSpec(), Firmware(128)));
        CHeaderPsw header(&m_log);
        header.Get_cHeaderLoghiPsw()->Setm_ShowWarningMessage(showWarning);
        ASSERT_EQ(header.Init(path), 1);

        std::vector<std::string> expected{NoFonts(path)};
        if (showWarning) expected.insert(expected.begin(), NoLogos(path));
        EXPECT_EQ(Shown(), expected);
        const std::string log = LogText();
        // Logged lines lack the caption and its ": ", so those kCaption.size() + 2 characters are
        // cut before searching.
        EXPECT_NE(log.find(NoLogos(path).substr(kCaption.size() + 2)), std::string::npos);
        EXPECT_NE(log.find(NoFonts(path).substr(kCaption.size() + 2)), std::string::npos);

        // The binary header follows the software blocks directly.
        EXPECT_EQ(header.GetuiDimHeaderPsw(), 2u * 32 + 40);
        EXPECT_EQ(header.GetuiDimFileBin(), 128u);
        EXPECT_EQ(header.Get_cHeaderLoghiPsw()->GetNumTotLoghi(), 0);
        EXPECT_EQ(header.Get_cHeaderLoghiPsw()->Getm_tDataLoad(), 0);
        EXPECT_EQ(header.Get_cHeaderFontPsw()->Getm_tDataLoad(), 0);
        // The loaded flags show which sections Init read: here only the binary header, not logos
        // or fonts.
        EXPECT_EQ(header.Get_cHeaderBinPsw()->Getm_tDataLoad(), 1);
    }
}

TEST_F(HeaderPsw, SizeBytesAreBigEndian) {
    struct Case {
        std::uint8_t bytes[3];
        std::uint32_t value;
    };
    const Case cases[] = {{{0x01, 0x00, 0x00}, 65536},
                          {{0x00, 0x80, 0x00}, 32768},
                          {{0x00, 0x00, 0x01}, 1},
                          {{0xFF, 0xFF, 0xFF}, 16777215}};
    Bytes file = Build(SmallSpec(), Firmware(128));
    const std::size_t bin = 3 * 32;  // binary header of a file without logos and fonts
    for (const Case& c : cases) {
        // The same three bytes are written as binary size and bank size; 00 80 00 reads 32768 and
        // 00 00 01 reads 1, so the first byte is the most significant.
        std::copy(c.bytes, c.bytes + 3, file.begin() + bin + 1);  // binary size
        std::copy(c.bytes, c.bytes + 3, file.begin() + bin + 5);  // bank size
        const std::string path = Write("sizes.psw", file);
        CHeaderPsw header(&m_log);
        ASSERT_EQ(header.Init(path), 1);
        EXPECT_EQ(header.GetuiDimFileBin(), c.value);
        EXPECT_EQ(header.GetuiDimBancoBin(), c.value);
    }
}

// With key 0 the GSI byte 0xA5 at offset 21 is read back as stored.
TEST_F(HeaderPsw, ScrambleByteZeroLeavesTheGsiByteAsStored) {
    pswfl::PswFileSpec spec = SmallSpec(0);
    spec.gsiModel = 0xA5;
    const Bytes file = Build(spec, Firmware(128));
    EXPECT_EQ(file[21], 0xA5);
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(Write("plain.psw", file)), 1);
    EXPECT_EQ(header.Get_ScrByte(), 0);
    EXPECT_EQ(header.Get_cHeaderPrnPsw()->GetGsiModel(), 0xA5);
}

// Offsets in the file with logos and fonts: software blocks 32 and 64, logo blocks 96 and 128,
// font blocks 160 and 192, binary header 224, payload 232. Without them: binary header at 96.
struct BadHeaderCase {
    const char* name;
    // Picks the file with logos and fonts, whose offsets are listed above.
    bool withSections;
    std::function<void(Bytes&)> spoil;
    // The texts expected, in order, given the path used.
    std::function<std::vector<std::string>(const std::string& path)> shown;
};

class HeaderPswBadInput : public PswTest, public ::testing::WithParamInterface<BadHeaderCase> {};

// Each spoiled file must fail Init, leave the header and bank counts at 0, show exactly the
// expected texts, and have each of them found in the log.
TEST_P(HeaderPswBadInput, FailsInOrderWithItsMessage) {
    const BadHeaderCase& c = GetParam();
    Bytes file = c.withSections ? Build(SpecWithLogosAndFonts(), Firmware(128))
                                : Build(SmallSpec(), Firmware(128));
    c.spoil(file);
    // A one-byte file holding 0xEE marks the missing-file case: nothing is written and a path
    // never created is used.
    const std::string path =
        file.size() == 1 && file[0] == 0xEE ? PathOf("missing.psw") : Write("bad.psw", file);

    CHeaderPsw header(&m_log);
    EXPECT_EQ(header.Init(path), 0);
    EXPECT_EQ(header.GetuiDimHeaderPsw(), 0u);
    EXPECT_EQ(header.GetuiNumBanchi(), 0u);
    const std::vector<std::string> expected = c.shown(path);
    EXPECT_EQ(Shown(), expected);
    // Every message and every report also reaches the log.
    const std::string log = LogText();
    for (const std::string& line : expected) {
        // An assertion is looked up by what follows its last '/', so "assertion
        // HeaderPrnPsw/CHeaderPrnPsw/1) LoaderData()" is searched as "1) LoaderData()"; a message,
        // by its text after the caption.
        const std::string logged = line.rfind("assertion ", 0) == 0
                                       ? line.substr(line.rfind('/') + 1)
                                       : line.substr(kCaption.size() + 2);
        EXPECT_NE(log.find(logged), std::string::npos) << logged;
    }
}

std::vector<std::string> Assertion(const std::string& where) {
    return {"assertion " + where};
}

// Spoiled bytes: 34 the software count, 97 the first logo number, 98 the logo count, 161 the first
// font number, 96 and 224 markers. A logo count of 3 with two blocks is reported by the font
// loader; a 'C' at 96 without sections shows both warnings, then the wrong-version message.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderPswBadInput,
    ::testing::Values(
        BadHeaderCase{"MissingFile", true, [](Bytes& f) { f = {0xEE}; },
                      [](const std::string& p) {
                          return std::vector<std::string>{
                              kCaption + ": File: " + p +
                              " not open. Veryfy if the path file is correct."};
                      }},
        BadHeaderCase{"FirstByteNotP", true, [](Bytes& f) { f[0] = 'Q'; },
                      [](const std::string& p) { return std::vector{WrongVersion(p)}; }},
        BadHeaderCase{"EmptyFile", true, [](Bytes& f) { f.clear(); },
                      [](const std::string&) {
                          return Assertion("HeaderPrnPsw/CHeaderPrnPsw/1) LoaderData()");
                      }},
        BadHeaderCase{"EndsInsideThePrinterBlock", true, [](Bytes& f) { f.resize(10); },
                      [](const std::string&) {
                          return Assertion("HeaderPrnPsw/CHeaderPrnPsw/3) LoaderData()");
                      }},
        BadHeaderCase{"EndsAfterThePrinterBlock", true, [](Bytes& f) { f.resize(32); },
                      [](const std::string&) {
                          return Assertion("HeaderSwPsw/CHeaderSwPsw/2) LoaderData()");
                      }},
        BadHeaderCase{"SoftwareMarkerWrong", true, [](Bytes& f) { f[32] = 'T'; },
                      [](const std::string& p) { return std::vector{WrongVersion(p)}; }},
        BadHeaderCase{"EndsInsideASoftwareEntry", false, [](Bytes& f) { f.resize(64 + 4); },
                      [](const std::string&) {
                          return Assertion("HeaderSwPsw/CHeaderSwPsw/4) LoadStruct()");
                      }},
        BadHeaderCase{"SoftwareCountBelowItsBlocks", false, [](Bytes& f) { f[34] = 1; },
                      [](const std::string& p) { return std::vector{WrongVersion(p)}; }},
        BadHeaderCase{"LogoMarkerUnknown", true, [](Bytes& f) { f[96] = 'Z'; },
                      [](const std::string& p) { return std::vector{WrongVersion(p)}; }},
        BadHeaderCase{"FirstLogoNumberNotOne", true, [](Bytes& f) { f[97] = 2; },
                      [](const std::string&) {
                          return Assertion("HeaderLoghiPsw/CHeaderLoghiPsw/3) LoaderData()");
                      }},
        BadHeaderCase{"EndsInsideALogoEntry", true, [](Bytes& f) { f.resize(96 + 6); },
                      [](const std::string&) {
                          return Assertion("HeaderLoghiPsw/CHeaderLoghiPsw/5) LoadStruct()");
                      }},
        BadHeaderCase{"LogoCountBelowItsBlocks", true, [](Bytes& f) { f[98] = 1; },
                      [](const std::string& p) { return std::vector{WrongVersion(p)}; }},
        BadHeaderCase{"LogoCountAboveItsBlocks", true, [](Bytes& f) { f[98] = 3; },
                      [](const std::string&) {
                          return Assertion("HeaderFontPsw/CHeaderFontPsw/3) LoaderData()");
                      }},
        BadHeaderCase{"FirstFontNumberNotOne", true, [](Bytes& f) { f[161] = 0; },
                      [](const std::string&) {
                          return Assertion("HeaderFontPsw/CHeaderFontPsw/3) LoaderData()");
                      }},
        BadHeaderCase{"EndsInsideAFontEntry", true, [](Bytes& f) { f.resize(160 + 12); },
                      [](const std::string&) {
                          return Assertion("HeaderFontPsw/CHeaderFontPsw/11) LoadStruct()");
                      }},
        BadHeaderCase{"MarkerCWhereTheLogosStart", false, [](Bytes& f) { f[96] = 'C'; },
                      [](const std::string& p) {
                          return std::vector{NoLogos(p), NoFonts(p), WrongVersion(p)};
                      }},
        BadHeaderCase{"BinaryMarkerWrong", true, [](Bytes& f) { f[224] = '#'; },
                      [](const std::string& p) { return std::vector{WrongVersion(p)}; }},
        BadHeaderCase{"EndsInsideTheBinaryHeader", true, [](Bytes& f) { f.resize(224 + 6); },
                      [](const std::string&) {
                          return Assertion("HeaderBinPsw/CHeaderBinPsw/5) LoaderData()");
                      }}),
    [](const ::testing::TestParamInfo<BadHeaderCase>& info) { return info.param.name; });

// The setters write offsets 23 and 21 of the file but leave the loaded key at 0x5B; after the
// first byte is spoiled the write is refused with the wrong-version message, a prompt with no
// owner, and the file is left as it was.
TEST_F(HeaderPsw, RewritesSingleBytesWithoutTouchingItsOwnKey) {
    const std::string path = Write("full.psw", Build(SmallSpec(0x5B), Firmware(128)));
    CHeaderPsw header(&m_log);
    ASSERT_EQ(header.Init(path), 1);
    m_prompt.Clear();
    EXPECT_EQ(header.SetScrByteInToPswFile(0x22), 1);
    EXPECT_EQ(header.SetGsiByteNotDecodedInToPswFile(0x99), 1);
    const Bytes after = Read(path);
    EXPECT_EQ(after[23], 0x22);
    EXPECT_EQ(after[21], 0x99);
    EXPECT_EQ(header.Get_ScrByte(), 0x5B);

    Bytes spoilt = after;
    spoilt[0] = 'X';
    Write("full.psw", spoilt);
    EXPECT_EQ(header.SetScrByteInToPswFile(0x01), 0);
    ASSERT_EQ(m_prompt.Entries().size(), 1u);
    EXPECT_EQ(m_prompt.Last().request.owner, nullptr);
    EXPECT_EQ(Shown(), std::vector{WrongVersion(path)});
    EXPECT_EQ(Read(path), spoilt);
}
