/*
 * Reads the logo section that follows the software blocks, one 32-byte block per logo. The first
 * block holds logo number 1 and the total count. Each entry becomes a heap object in m_Entries.
 * Entries are looked up by index, with range checks. A file without logos loads with a count of 0,
 * optionally warning through m_ShowWarningMessage.
 */
#include "pswfl/HeaderLoghiPsw.h"

#include <cstring>
#include <new>

#include "PswFileAccess.h"
#include "conv/ReleaseAssertion.h"
#include "pswfl/PswStrings.h"

using namespace pswfl;

namespace {

const detail::Place kPlace{"HeaderLoghiPsw", "CHeaderLoghiPsw"};

std::string LoaderLabel(int step) {
    return std::to_string(step) + ") LoaderData()";
}
std::string StructLabel(int step) {
    return std::to_string(step) + ") LoadStruct()";
}

}  // namespace

CHeaderLoghiPsw::CHeaderLoghiPsw(CLogFile* pLogObj) : m_pLogObj(pLogObj) {}

CHeaderLoghiPsw::~CHeaderLoghiPsw() = default;

int CHeaderLoghiPsw::Init(const std::string& _NomeFilePsw, unsigned _NumBlocchiHSW) {
    m_strNomeFilePsw = _NomeFilePsw;
    // The offset skips the printer block and each software block. For example, 4 software blocks
    // give 32 × 5 = 160.
    m_uiSectionOffset = kBlockSize * (_NumBlocchiHSW + 1);
    m_Entries.clear();
    m_ucNumTotLoghi = 0;
    try {
        return LoaderData();
    } catch (const CReleaseAssertion& failure) {
        detail::LogAssertion(m_pLogObj, failure);
    } catch (const std::bad_alloc&) {
    }
    // Any exception leaves the count and entries empty, so no half-read section survives.
    m_ucNumTotLoghi = 0;
    m_Entries.clear();
    m_tDataLoad = 0;
    return 0;
}

int CHeaderLoghiPsw::LoaderData() {
    detail::PswInput input;
    if (!detail::OpenPrinterFile(input, m_strNomeFilePsw, m_pLogObj, kPlace, LoaderLabel(1))) {
        m_tDataLoad = 0;
        return 0;
    }
    const unsigned char marker = input.ReadByteAt(m_uiSectionOffset, kPlace, LoaderLabel(2));
    // If the font, 'C' or '@' marker appears where logos would start, the file has no logos. The
    // call returns 1 so loading continues with a count of 0.
    if (marker == kMarkerFont || marker == kMarkerC || marker == kMarkerBinary) {
        // No logos in this file: not an error.
        detail::ReportByLog(m_pLogObj, kIdsNoLogos, m_strNomeFilePsw, m_ShowWarningMessage);
        m_tDataLoad = 0;
        return 1;
    }
    if (marker != kMarkerLogo) {
        detail::ReportByLog(m_pLogObj, kIdsWrongVersion, m_strNomeFilePsw);
        m_tDataLoad = 0;
        return 0;
    }
    unsigned char first = 0;
    input.ReadChecked(&first, 1, kPlace, LoaderLabel(3));
    // The first block must carry logo number 1. Otherwise the throw is caught by Init.
    MYThrow(first == 1, kPlace.module, kPlace.className, LoaderLabel(3));
    // Byte 2 of the first block gives the number of blocks read below. A count of 0 reads no
    // entries.
    input.ReadChecked(&m_ucNumTotLoghi, 1, kPlace, LoaderLabel(4));
    for (unsigned k = 0; k < m_ucNumTotLoghi; ++k) {
        auto entry = std::make_unique<_headerLogo>();
        // Each entry is read from the start of its own 32-byte block: marker, number, count, 2 + 2
        // attribute bytes, the 3-byte index and the colour count, 11 bytes in all.
        input.ReadAt(m_uiSectionOffset + std::uint64_t{kBlockSize} * k, &entry->ucMarker, 1, kPlace,
                     StructLabel(1));
        input.ReadChecked(&entry->ucNumLogo, 1, kPlace, StructLabel(2));
        input.ReadChecked(&entry->ucNumTotLoghi, 1, kPlace, StructLabel(3));
        input.ReadChecked(entry->ucAttr1, 2, kPlace, StructLabel(4));
        input.ReadChecked(entry->ucAttr2, 2, kPlace, StructLabel(5));
        input.ReadChecked(entry->ucIndLogoInBinFile, 3, kPlace, StructLabel(6));
        input.ReadChecked(&entry->ucNumColori, 1, kPlace, StructLabel(7));
        m_Entries.push_back(std::move(entry));
    }
    m_tDataLoad = 1;
    return 1;
}

unsigned char CHeaderLoghiPsw::GetNumLogo(int _indLogo) {
    // An out-of-range index throws.
    MYThrow(_indLogo >= 0 && _indLogo < static_cast<int>(m_Entries.size()), kPlace.module,
            kPlace.className, "1) GetNumLogo(int _indLogo)");
    return m_Entries[static_cast<std::size_t>(_indLogo)]->ucNumLogo;
}

unsigned char CHeaderLoghiPsw::GetNumColoriLogo(int _indLogo) {
    MYThrow(_indLogo >= 0 && _indLogo < static_cast<int>(m_Entries.size()), kPlace.module,
            kPlace.className, "1) GetNumColoriLogo(int _indLogo)");
    return m_Entries[static_cast<std::size_t>(_indLogo)]->ucNumColori;
}

void CHeaderLoghiPsw::GetIndLogoInBinFile(unsigned char* destination, int _indLogo) const {
    // A bad index gives three zero bytes instead of throwing.
    if (_indLogo >= 0 && static_cast<std::size_t>(_indLogo) < m_Entries.size())
        std::memcpy(destination, m_Entries[static_cast<std::size_t>(_indLogo)]->ucIndLogoInBinFile,
                    3);
    else
        std::memset(destination, 0, 3);
}
