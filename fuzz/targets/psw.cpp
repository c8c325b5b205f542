// The upgrade file: the header with its section readers, the banks of the payload as the
// upgrade reads them, their descrambling and the re-keying of the file. Properties: a bank
// descrambled and scrambled again is the bank as read; a file that takes a new key keeps its
// firmware (every bank descrambles to the same bytes) and its GSI model byte.

#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "conv/ReleaseAssertion.h"
#include "logfl/LogFile.h"
#include "pswfl/CrittoPswFile.h"
#include "pswfl/HeaderPsw.h"
#include "pswfl/PswBanks.h"
#include "pswfl/PswFileBuilder.h"

using Bytes = std::vector<std::uint8_t>;

namespace {

// Every getter of every section, as a caller that keeps its indexes in range uses them.
void ReadSections(const CHeaderPsw& header) {
    unsigned char three[3];
    CHeaderSwPsw& software = *header.Get_cHeaderSwPsw();
    for (int i = 0; i < software.GetNumTotBanchi(); ++i) {
        software.GetNumBanco(i);
        software.GetIndBancoInBinFile(three, i);
    }
    CHeaderLoghiPsw& logos = *header.Get_cHeaderLoghiPsw();
    for (int i = 0; i < logos.GetNumTotLoghi(); ++i) {
        logos.GetNumLogo(i);
        logos.GetNumColoriLogo(i);
        logos.GetIndLogoInBinFile(three, i);
    }
    CHeaderFontPsw& fonts = *header.Get_cHeaderFontPsw();
    for (int i = 0; i < fonts.GetNumTotFont(); ++i) {
        fonts.GetNumFont(i);
        fonts.GetIndFontInBinFile(three, i);
        fonts.GetIesimFontStruct(i);
    }
    const CHeaderPrnPsw& printer = *header.Get_cHeaderPrnPsw();
    printer.GetNomeStampante();
    printer.GetGsiModel();
    pswfl::DescribeHeaderPsw(header);
}

// The banks of the file as the upgrade reads them, descrambled with its key at their payload
// positions; checks the scrambling round trip on the way.
std::vector<Bytes> PlainBanks(const CHeaderPsw& header, CCrittoPswFile& critto) {
    const pswfl::PswBanks read = pswfl::ReadPswBanks(header);
    if (read.banks.size() > header.GetuiNumBanchi())
        tm_fuzz::Fail("more banks were read than the header announces");
    std::vector<Bytes> plain;
    int position = 0;
    for (const Bytes& bank : read.banks) {
        if (bank.size() != header.GetuiDimBancoBin())
            tm_fuzz::Fail("a bank was read with " + std::to_string(bank.size()) + " bytes");
        Bytes copy = bank;
        const int length = static_cast<int>(copy.size());
        const unsigned char key = header.Get_ScrByte();
        if (critto.DeCrittoBufferFromPswFile(copy.data(), position, length, key) != 1)
            tm_fuzz::Fail("a bank does not descramble");
        plain.push_back(copy);
        critto.CrittoBufferFromPswFile(copy.data(), position, length, key);
        if (copy != bank) tm_fuzz::FailDiffer("a bank scrambled back differs", bank, copy);
        position += length;
    }
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tm_fuzz::Install& install = tm_fuzz::Install::Get(false);
    tm_fuzz::InputClock clock;
    const std::string path = install.Scratch("upgrade.psw").string();
    tm_fuzz::WriteFile(path, {data, size});

    CLogFile log;
    try {
        CHeaderPsw header(&log);
        if (header.Init(path) != 1) return 0;
        ReadSections(header);

        CCrittoPswFile critto(nullptr, path);
        if (critto.InitCCrittoPswFile(&log) != 1) tm_fuzz::Fail("a loaded file gives no key");
        if (critto.Get_m_ScrByte() != header.Get_ScrByte())
            tm_fuzz::Fail("the key differs between the header and the scrambler");
        unsigned char gsi = 0;
        if (critto.GetGsiByteFromPswFile(&gsi, header.Get_ScrByte()) != 1 ||
            gsi != header.Get_cHeaderPrnPsw()->GetGsiModel())
            tm_fuzz::Fail("the GSI model byte differs between the header and the scrambler");
        const std::vector<Bytes> before = PlainBanks(header, critto);

        if (critto.ScambleFilePsw() != 1) return 0;
        CHeaderPsw rekeyed(&log);
        if (rekeyed.Init(path) != 1) tm_fuzz::Fail("a re-keyed file does not load");
        CCrittoPswFile again(nullptr, path);
        if (again.InitCCrittoPswFile(&log) != 1) tm_fuzz::Fail("a re-keyed file gives no key");
        if (rekeyed.Get_cHeaderPrnPsw()->GetGsiModel() != gsi)
            tm_fuzz::Fail("re-keying changed the GSI model byte");
        const std::vector<Bytes> after = PlainBanks(rekeyed, again);
        if (after != before) tm_fuzz::Fail("re-keying changed the firmware");
    } catch (const CReleaseAssertion&) {
        // A short or inconsistent file is reported and the reader fails in order.
    }
    return 0;
}
